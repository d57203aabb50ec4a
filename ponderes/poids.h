// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_PONDERES_POIDS_H
#define MATHVALEURS_PONDERES_POIDS_H

#include <cmath>

/// \file
/// The weight functions of the weighted polynomials (ponderes/polynome.h).
//
// Inline, so that their addresses, the template arguments, are one and the
// same in every unit.

/// exp(-x·x), the square rounded, then the C library's exp: 1 at 0, and at 1
/// whatever the library's exp(-1) gives. The weighted integral does not ask
/// it at 1: it takes the correctly rounded exp(-1) (glibc's) there.
inline double hermite(double x) { return std::exp(-(x * x)); }

/// 1, whatever x is.
inline double legendre(double) { return 1.0; }

namespace mathvaleurs_detail {

// w(1), which the weighted integral multiplies by. For hermite it is exp(-1),
// stored correctly rounded (as glibc's exp gives it) rather than asked of the
// C library, which no standard requires to round exp correctly: the weighted
// results then have the same bits on every C library. exp(-0) is 1 wherever
// exp follows IEC 60559, so w(0) is asked of W itself.
template <double (*W)(double)>
inline double poids_a_un()
{
    return W(1.0);
}

template <>
inline double poids_a_un<&hermite>()
{
    return 0x1.78b56362cef38p-2; // 0.36787944117144232159... rounded to nearest
}

} // namespace mathvaleurs_detail

#endif
