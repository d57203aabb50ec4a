// SPDX-License-Identifier: MIT
#ifndef TESTS_SUPPORT_COEFFICIENTS_H
#define TESTS_SUPPORT_COEFFICIENTS_H

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "support/bits.h"
#include <mathvaleurs/complexe/complexe.h>

// Complex numbers and polynomials' coefficients compared bit for bit, NaN
// matching NaN, for the tests and the fuzz targets alike.

inline bool memes_bits(complexe a, complexe b)
{
    return memes_bits(a.reel(), b.reel()) && memes_bits(a.img(), b.img());
}

// Every digit of both parts.
inline std::string texte(complexe c)
{
    std::ostringstream s;
    s.precision(17);
    s << c;
    return s.str();
}

// The polynomial of coefficients c, the constant first.
template <class P>
P polynome_de(std::initializer_list<complexe> c)
{
    P p(static_cast<int>(c.size()) - 1);
    int i = 0;
    for (complexe const& x : c)
        p.coef[i++] = x;
    return p;
}

// What differs between p and the coefficients `attendu` (p's degree is one
// less than their count): empty when nothing does.
template <class P>
std::string ecart(P const& p, std::vector<complexe> const& attendu)
{
    if (p.coef == nullptr)
        return "no coefficient array";
    if (p.degre + 1 != static_cast<int>(attendu.size()))
        return "degree " + std::to_string(p.degre) + ", expected " +
               std::to_string(static_cast<int>(attendu.size()) - 1);
    for (int i = 0; i <= p.degre; ++i)
        if (!memes_bits(p.coef[i], attendu[static_cast<std::size_t>(i)]))
            return "coefficient " + std::to_string(i) + ": " + texte(p.coef[i]) + ", expected " +
                   texte(attendu[static_cast<std::size_t>(i)]);
    return "";
}

#endif
