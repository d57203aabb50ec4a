// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_REGISTRE_H
#define MATHVALEURS_COMPLEXE_NOYAUX_REGISTRE_H

namespace mathvaleurs_detail {

// Keeps x in a register of its own, opaque to the optimiser, at no cost: a
// loop-carried pair of doubles that a vectoriser would pack into one vector,
// kept in memory and reloaded at every turn, stays two registers.
inline void en_registre_scalaire(double& x)
{
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
    __asm__("" : "+x"(x));
#elif (defined(__GNUC__) || defined(__clang__)) && defined(__aarch64__)
    __asm__("" : "+w"(x));
#else
    (void)x;
#endif
}

} // namespace mathvaleurs_detail

#endif
