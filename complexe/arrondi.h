// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_ARRONDI_H
#define MATHVALEURS_COMPLEXE_ARRONDI_H

// The library's results are defined to the bit: every product is rounded to
// double before it is added, in the order the algorithms give. Its arithmetic
// is inline and compiles in its users' units, under their flags, so it defends
// that here rather than by asking them for a flag.

// These flags license the compiler to change values (reassociate, assume no
// infinity or NaN, drop signed zeros): under them the bits cannot be kept, so
// the build stops rather than give other results silently.
#if defined(__FAST_MATH__)
#error                                                                                             \
    "mathvaleurs: -ffast-math (or -Ofast) lets the compiler change floating-point results; the library's results are defined to the bit, so build this unit without it"
#endif
#if defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
#error                                                                                             \
    "mathvaleurs: -ffinite-math-only lets the compiler assume there is no infinity or NaN; the library's results depend on them, so build this unit without it"
#endif
// Doubles evaluated in a wider format (x87 without SSE) round twice.
#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0 && __FLT_EVAL_METHOD__ != -1
#error                                                                                             \
    "mathvaleurs: doubles are evaluated in a wider format here (FLT_EVAL_METHOD != 0); build with SSE2 arithmetic (-mfpmath=sse) for results defined to the bit"
#endif

namespace mathvaleurs_detail {

// The register pin of the library's inline arithmetic: x, a double or a
// pair of them, is held in a register of its own by an empty asm, which no
// pass of the compiler sees through and which costs no instruction. Behind
// it the compiler can neither fuse x into a multiply-add nor pack it with
// its neighbours into one vector. A pair is pinned on x86-64 and 64-bit ARM
// only (produits() below). On a processor whose floating-point registers it
// does not name here, x goes through memory, at a store and a load: still
// opaque.
template <class T>
inline void epingle(T& x)
{
#if defined(__GNUC__) || defined(__clang__)
#if defined(__x86_64__) || defined(__i386__)
    __asm__("" : "+x"(x)); // an SSE register, where doubles are computed
#elif defined(__aarch64__) || (defined(__arm__) && defined(__ARM_FP) && (__ARM_FP & 8))
    __asm__("" : "+w"(x)); // a SIMD and floating-point (VFP) register
#elif defined(__powerpc__)
    __asm__("" : "+d"(x)); // a floating-point register
#elif defined(__s390__) || (defined(__riscv) && defined(__riscv_flen) && __riscv_flen >= 64) ||    \
    (defined(__mips__) && defined(__mips_hard_float))
    __asm__("" : "+f"(x)); // a floating-point register
#else
    __asm__("" : "+m"(x));
#endif
#else
    (void)x;
#endif
}

// x, rounded, as an operand that no compiler fuses into a multiply-add.
//
// g++ contracts a product and a sum into one fused multiply-add wherever the
// target has FMA, in users' units under its default -ffp-contract=fast, and
// its vectorisers do so on what they pack: a user's s * c + d, its two parts
// packed into one vector, becomes one vfmadd...pd. x is therefore pinned
// (epingle), in scalar and vector code alike: the product is rounded there,
// and only then added. __builtin_assoc_barrier is no such pin: the
// vectorisers copy it away (GCC 12), and it does not exist before GCC 12.
// The pin costs no instruction, but a loop that holds one is left to scalar
// code, and the two parts of a complexe would be split: produits() below
// keeps them together.
//
// clang++ contracts only within one expression (its default,
// -ffp-contract=on), and a call, even inlined, ends the expression: x is
// already an operand of its own, and is not pinned. An explicit
// -ffp-contract=fast under clang++, like -ffast-math, is the user's licence
// to change results.
inline double arrondi(double x)
{
#if defined(__GNUC__) && !defined(__clang__)
    epingle(x);
#endif
    return x;
}

// a0·b0 and a1·b1, each rounded, as operands that no compiler fuses.
//
// Under g++ on x86-64 and 64-bit ARM the two are one vector product, pinned
// once in its register: the two parts of a complexe then stay together, in
// one vector, as g++'s vectoriser would have packed them, and a user's
// s * c + d is one product and one sum of vectors; two scalar pins would
// make it two products and a shuffle (a user's axpy loop took 1.5 times as
// long so at -O2: the README's benchmark rows). Lane by lane a vector
// product rounds as the scalar one does. Elsewhere, two arrondi().
struct deux_produits {
    double premier;
    double second;
};

inline deux_produits produits(double a0, double b0, double a1, double b1)
{
#if defined(__GNUC__) && !defined(__clang__) && (defined(__x86_64__) || defined(__aarch64__))
    typedef double paire __attribute__((vector_size(16)));
    paire p = paire{a0, a1} * paire{b0, b1};
    epingle(p);
    return {p[0], p[1]};
#else
    return {arrondi(a0 * b0), arrondi(a1 * b1)};
#endif
}

} // namespace mathvaleurs_detail

#endif
