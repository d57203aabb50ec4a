// SPDX-License-Identifier: MIT
#ifndef CONSOMMATEUR_VERIFIE_H
#define CONSOMMATEUR_VERIFIE_H

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

// Counts what fails and says it; the program's status is the verdict.
inline int echecs = 0;

inline void verifie(bool tenu, char const* quoi)
{
    if (!tenu) {
        std::cerr << "FAILED: " << quoi << "\n";
        ++echecs;
    }
}

// What f writes to standard output, which the library's printers, messages
// and self-tests write to.
template <class F>
std::string sortie_de(F f)
{
    std::ostringstream texte;
    std::streambuf* const avant = std::cout.rdbuf(texte.rdbuf());
    f();
    std::cout.rdbuf(avant);
    return texte.str();
}

#endif
