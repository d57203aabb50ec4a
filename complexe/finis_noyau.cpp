// Whether every part of an array of complexe is finite, one kernel in
// Highway's dispatch pattern, like the product's. The plain loop:
//   for each part x: if x is infinite or NaN, the answer is no.
// The lanes compute x - x, which is +0 for a finite x and NaN for an infinite
// or NaN one, and OR the bits together: the result holds a NaN exactly when
// some x was not finite. No multiplication, so nothing to fuse.
#include <cmath>

#include "complexe/complexe.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "complexe/finis_noyau.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace mathvaleurs_detail::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

bool TousFinis(complexe const* c, int n)
{
    hn::ScalableTag<double> const d;
    int const v = static_cast<int>(hn::Lanes(d));
    // The parts as an array of 2n doubles, read from the address of the
    // first, a standard-layout complexe's real part.
    auto const* const x = reinterpret_cast<double const*>(c);
    int const parts = 2 * n;
    auto ou0 = hn::Zero(d), ou1 = hn::Zero(d);
    int p = 0;
    for (; p + 2 * v <= parts; p += 2 * v) {
        auto const a = hn::LoadU(d, x + p), b = hn::LoadU(d, x + p + v);
        ou0 = hn::Or(ou0, hn::Sub(a, a));
        ou1 = hn::Or(ou1, hn::Sub(b, b));
    }
    bool fini = hn::AllFalse(d, hn::IsNaN(hn::Or(ou0, ou1)));
    for (; p < parts; ++p)
        fini = fini && std::isfinite(x[p]);
    return fini;
}

} // namespace mathvaleurs_detail::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace mathvaleurs_detail {

HWY_EXPORT(TousFinis);

bool tous_finis(complexe const* c, int n) { return HWY_DYNAMIC_DISPATCH(TousFinis)(c, n); }

} // namespace mathvaleurs_detail
#endif
