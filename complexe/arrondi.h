#ifndef COMPLEXE_ARRONDI_H
#define COMPLEXE_ARRONDI_H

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

// x, rounded, as an operand that no compiler fuses into a multiply-add.
//
// g++ contracts a product and a sum into one fused multiply-add wherever the
// target has FMA, and its vectorisers do so even under -ffp-contract=off; a
// value behind __builtin_assoc_barrier is opaque to that rewriting, in scalar
// and vector code alike, and costs no instruction. clang++ contracts only
// within one expression (its default, -ffp-contract=on), and a call, even
// inlined, ends the expression. An explicit -ffp-contract=fast under clang++,
// like -ffast-math, is the user's licence to change results.
inline double arrondi(double x)
{
#if defined(__GNUC__) && !defined(__clang__)
    return __builtin_assoc_barrier(x);
#else
    return x;
#endif
}

} // namespace mathvaleurs_detail

#endif
