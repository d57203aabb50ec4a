#ifndef CONSOMMATEUR_VERIFIE_H
#define CONSOMMATEUR_VERIFIE_H

#include <cstdlib>
#include <iostream>

// Counts what fails and says it; the program's status is the verdict.
inline int echecs = 0;

inline void verifie(bool tenu, char const* quoi)
{
    if (!tenu) {
        std::cerr << "FAILED: " << quoi << "\n";
        ++echecs;
    }
}

#endif
