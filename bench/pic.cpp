// SPDX-License-Identifier: MIT
// The probes of pic.h, in Highway's dispatch pattern like the kernels, so
// that they run on the unit the kernels run on, at its width and at the
// clock it keeps (a core may lower its clock for wide vectors). Each product
// is rounded on its own and added after (Mul, then Add or Sub), and this file
// is compiled with -ffp-contract=off, as the kernels are: a fused probe
// would state a peak the kernels may not reach.
//
// Independent work: every product reads operands that an empty asm has just
// declared changed, so the compiler recomputes each of them and hoists none
// out of the loop; the only chains are the sums into the accumulators, one
// sum a step each, across four vectors, so that the pipes and not a latency
// bound the step.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "pic.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include "pic.h"

HWY_BEFORE_NAMESPACE();
namespace pic::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Declares x changed, with no instruction: the next product that reads it is
// computed anew. Where no register constraint fits the vector, through
// memory, a store and a load that use no arithmetic pipe.
template <class V>
HWY_INLINE void opaque(V& x)
{
#if HWY_TARGET != HWY_EMU128 && HWY_ARCH_X86 && (defined(__GNUC__) || defined(__clang__))
    __asm__("" : "+v"(x.raw));
#elif HWY_TARGET != HWY_EMU128 && HWY_ARCH_ARM_A64 && (defined(__GNUC__) || defined(__clang__))
    __asm__("" : "+w"(x.raw));
#else
    __asm__ volatile("" : "+m"(x));
#endif
}

// Keeps x computed, with no instruction: a value that only the next term
// would read, as a power of the many-point evaluation.
template <class V>
HWY_INLINE void garde(V const& x)
{
#if HWY_TARGET != HWY_EMU128 && HWY_ARCH_X86 && (defined(__GNUC__) || defined(__clang__))
    __asm__ volatile("" : : "v"(x.raw));
#elif HWY_TARGET != HWY_EMU128 && HWY_ARCH_ARM_A64 && (defined(__GNUC__) || defined(__clang__))
    __asm__ volatile("" : : "w"(x.raw));
#else
    __asm__ volatile("" : : "m"(x));
#endif
}

constexpr int vecteurs = 4;

// One vector of terms into the accumulators re and im. A complex
// multiply-add as the product's kernel computes it: four products, their
// difference and sum, added to the two parts. A point-term as the many-point
// evaluation computes one: four products more, for the power, whose
// difference and sum only the next term would read.
enum class melange { multiplication_addition, point_terme };

// x·y, after which x is declared changed.
template <class V>
HWY_INLINE V produit(V& x, V y)
{
    V const p = hn::Mul(x, y);
    opaque(x);
    return p;
}

template <melange M, class V>
HWY_INLINE void terme(V& x, V y, V w, V& re, V& im)
{
    if constexpr (M == melange::point_terme) {
        V const a = produit(x, y), b = produit(x, w), c = produit(x, y), e = produit(x, w);
        garde(hn::Sub(a, b));
        garde(hn::Add(c, e));
    }
    V const a = produit(x, y), b = produit(x, w), c = produit(x, y), e = produit(x, w);
    re = hn::Add(re, hn::Sub(a, b));
    im = hn::Add(im, hn::Add(c, e));
}

// pas steps of `vecteurs` vectors of terms.
template <melange M>
HWY_INLINE mesure sonde(std::int64_t pas)
{
    hn::ScalableTag<double> const d;
    using V = hn::Vec<decltype(d)>;
    // Normal operands and sums that stay normal: no step meets a subnormal.
    V x = hn::Set(d, 1.25);
    V const y = hn::Set(d, 0.75), w = hn::Set(d, 0.5);
    V r0 = hn::Zero(d), i0 = r0, r1 = r0, i1 = r0, r2 = r0, i2 = r0, r3 = r0, i3 = r0;
    for (std::int64_t k = 0; k < pas; ++k) {
        terme<M>(x, y, w, r0, i0);
        terme<M>(x, y, w, r1, i1);
        terme<M>(x, y, w, r2, i2);
        terme<M>(x, y, w, r3, i3);
    }
    V const s = hn::Add(hn::Add(hn::Add(r0, i0), hn::Add(r1, i1)),
                        hn::Add(hn::Add(r2, i2), hn::Add(r3, i3)));
    return {pas * vecteurs * static_cast<std::int64_t>(hn::Lanes(d)),
            hn::GetLane(hn::SumOfLanes(d, s))};
}

mesure multiplications_additions(std::int64_t pas)
{
    return sonde<melange::multiplication_addition>(pas);
}
mesure points_termes(std::int64_t pas) { return sonde<melange::point_terme>(pas); }

char const* unite() { return hwy::TargetName(HWY_TARGET); }

} // namespace pic::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace pic {

HWY_EXPORT(multiplications_additions);
HWY_EXPORT(points_termes);
HWY_EXPORT(unite);

mesure multiplications_additions(std::int64_t pas)
{
    return HWY_DYNAMIC_DISPATCH(multiplications_additions)(pas);
}
mesure points_termes(std::int64_t pas) { return HWY_DYNAMIC_DISPATCH(points_termes)(pas); }
char const* unite() { return HWY_DYNAMIC_DISPATCH(unite)(); }

} // namespace pic
#endif
