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
// target has FMA, in users' units under its default -ffp-contract=fast, and
// its vectorisers do so on what they pack: a user's s * c + d, its two parts
// packed into one vector, becomes one vfmadd...pd. x is therefore pinned in a
// register by an empty asm, which no pass of the compiler sees through, in
// scalar and vector code alike: the product is rounded there, and only then
// added. __builtin_assoc_barrier is no such pin: the vectorisers copy it away
// (GCC 12), and it does not exist before GCC 12. The pin costs no
// instruction, but a loop or a pair of parts that holds one is left to scalar
// code (see the README for what that costs).
//
// clang++ contracts only within one expression (its default,
// -ffp-contract=on), and a call, even inlined, ends the expression: x is
// already an operand of its own. An explicit -ffp-contract=fast under
// clang++, like -ffast-math, is the user's licence to change results.
inline double arrondi(double x)
{
#if defined(__GNUC__) && !defined(__clang__)
#if defined(__x86_64__) || defined(__i386__)
    __asm__("" : "+x"(x)); // an SSE register, where doubles are computed
#elif defined(__aarch64__)
    __asm__("" : "+w"(x)); // a SIMD and floating-point register
#else
    __asm__("" : "+m"(x)); // any other processor: through memory, at a store and a load
#endif
#endif
    return x;
}

} // namespace mathvaleurs_detail

#endif
