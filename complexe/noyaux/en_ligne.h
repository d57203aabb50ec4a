// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_EN_LIGNE_H
#define MATHVALEURS_COMPLEXE_NOYAUX_EN_LIGNE_H

// What the compiler inlines, or keeps out of line, where it would choose
// otherwise.

namespace mathvaleurs_detail {

// A function the compiler keeps out of line wherever it is called: a rare,
// long path whose state, inlined, would share the registers and stack slots
// of the common short one.
#if defined(__GNUC__) || defined(__clang__)
#define MATHVALEURS_HORS_LIGNE __attribute__((noinline))
#else
#define MATHVALEURS_HORS_LIGNE
#endif

// And one inlined wherever it is called: a short path whose call, with the
// registers it saves, would cost as much as its work. clang++ alone needs
// telling; g++ inlines it already.
#if defined(__clang__)
#define MATHVALEURS_EN_LIGNE __attribute__((always_inline))
#else
#define MATHVALEURS_EN_LIGNE
#endif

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
