// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_EN_LIGNE_H
#define MATHVALEURS_COMPLEXE_NOYAUX_EN_LIGNE_H

// What the compiler inlines where it would choose otherwise, in the kernels'
// own units. (polynome_base.h has what its templates ask, in users' units.)

namespace mathvaleurs_detail {

// A lambda inlined by both compilers: the vector kernels' lambdas take their
// vectors by reference, and one left out of line holds them in memory, a
// store and a load in each chain at every step.
#if defined(__GNUC__) || defined(__clang__)
#define MATHVALEURS_LAMBDA_EN_LIGNE __attribute__((always_inline))
#else
#define MATHVALEURS_LAMBDA_EN_LIGNE
#endif

} // namespace mathvaleurs_detail

#endif
