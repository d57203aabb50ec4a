// SPDX-License-Identifier: MIT
// The pass over an array of complexe that the vector kernels share, compiled
// into each of their targets (Highway's -inl.h pattern: the guard toggles
// with every target foreach_target.h compiles), so that the product checks
// its operands with no second dispatch.
//
// For each part x, without its sign, the plain loop at the end computes:
//   c_max     the largest |x|;
//   non_finie whether some x is infinite or NaN;
//   reels_nuls, img_nuls  whether every real, or every imaginary, part is a
//             signed zero (an OR of the bits of |x| that stays 0).
// The lanes take the parts as they lie in memory, real and imaginary
// alternating, so that a lane's parity is its part's. A part is not finite
// when its exponent bits are all set, as fini (parcours.h) reads them one
// part at a time and Highway's IsFinite a vector at a time (the maximum
// alone would miss a NaN). No multiplication, so nothing to fuse.

// Whether the target being compiled takes the kernels' vector code: it needs
// more than one lane, and lanes of doubles, which Highway's NEON lacks on
// 32-bit ARM. The one-lane path runs elsewhere, with the same bits. Read
// where it is used, so once per target.
#ifndef MATHVALEURS_NOYAUX_VECTORIELS
#define MATHVALEURS_NOYAUX_VECTORIELS                                                              \
    (HWY_HAVE_FLOAT64 && HWY_TARGET != HWY_SCALAR && HWY_TARGET != HWY_EMU128)
#endif

// Per-target include guard, toggled by foreach_target.h.
#if defined(MATHVALEURS_COMPLEXE_PARCOURS_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef MATHVALEURS_COMPLEXE_PARCOURS_INL_H_
#undef MATHVALEURS_COMPLEXE_PARCOURS_INL_H_
#else
#define MATHVALEURS_COMPLEXE_PARCOURS_INL_H_
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <hwy/highway.h>

#include <mathvaleurs/complexe/noyaux/parcours.h>

HWY_BEFORE_NAMESPACE();
namespace mathvaleurs_detail::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

#if HWY_HAVE_FLOAT64
// The kernels' vectors of doubles: a whole register on every unit up to
// 2048 bits (AVX-512's 8 lanes, SVE's 2 to 32: the same type as
// ScalableTag there), and at most 32 lanes on RISC-V's vector extension,
// whose registers Highway allows up to 65536 bits: the kernels' scratch
// is sized for 32 lanes, a few kilobytes on the stack.
using doubles_noyau = hn::CappedTag<double, 32>;
#endif

// What a pass computes: everything, for the evaluation stop, or only
// non_finie, for the product's check of its operands, which needs nothing
// else: half the work per part, and four parts in flight a lane.
enum class etendue_parcours { finitude, tout };

template <etendue_parcours etendue>
bilan_parcours parcours_parties(complexe const* c, int n)
{
    // The parts as an array of 2n doubles, read from the address of the
    // first, a standard-layout complexe's real part.
    auto const* const x = reinterpret_cast<double const*>(c);
    std::ptrdiff_t const parts = 2 * static_cast<std::ptrdiff_t>(n);
    parties_lues l;
    bool non_finie = false;
    std::ptrdiff_t p = 0;
#if HWY_HAVE_FLOAT64
    constexpr bool tout = etendue == etendue_parcours::tout;
    doubles_noyau const d;
    auto const v = static_cast<std::ptrdiff_t>(hn::Lanes(d));
    if (v >= 2) { // an even number of lanes: lane parity is part parity
        auto m0 = hn::Zero(d), m1 = m0, ou0 = m0, ou1 = m0;
        auto hors0 = hn::FirstN(d, 0), hors1 = hors0; // the parts not finite
        if constexpr (!tout) {
            auto hors2 = hors0, hors3 = hors0;
            for (; p + 4 * v <= parts; p += 4 * v) {
                auto const a = hn::LoadU(d, x + p), b = hn::LoadU(d, x + p + v);
                auto const e = hn::LoadU(d, x + p + 2 * v), f = hn::LoadU(d, x + p + 3 * v);
                hors0 = hn::Or(hors0, hn::Not(hn::IsFinite(a)));
                hors1 = hn::Or(hors1, hn::Not(hn::IsFinite(b)));
                hors2 = hn::Or(hors2, hn::Not(hn::IsFinite(e)));
                hors3 = hn::Or(hors3, hn::Not(hn::IsFinite(f)));
            }
            hors0 = hn::Or(hors0, hors2);
            hors1 = hn::Or(hors1, hors3);
        }
        for (; p + 2 * v <= parts; p += 2 * v) {
            auto const a = hn::Abs(hn::LoadU(d, x + p)), b = hn::Abs(hn::LoadU(d, x + p + v));
            hors0 = hn::Or(hors0, hn::Not(hn::IsFinite(a)));
            hors1 = hn::Or(hors1, hn::Not(hn::IsFinite(b)));
            if constexpr (tout) {
                m0 = hn::Max(m0, a);
                m1 = hn::Max(m1, b);
                ou0 = hn::Or(ou0, a);
                ou1 = hn::Or(ou1, b);
            }
        }
        non_finie = !hn::AllFalse(d, hn::Or(hors0, hors1));
        if constexpr (tout) {
            l.c_max = hn::GetLane(hn::MaxOfLanes(d, hn::Max(m0, m1)));
            HWY_ALIGN double lanes[hn::MaxLanes(d)];
            hn::Store(hn::Or(ou0, ou1), d, lanes);
            for (std::ptrdiff_t k = 0; k < v; ++k) {
                l.ou[k & 1] |= bits_de(lanes[k]);
            }
        }
    }
#endif
    l.lit(x, p, parts);
    return l.bilan(non_finie);
}

} // namespace mathvaleurs_detail::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif
