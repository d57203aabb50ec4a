// The pass over an array of complexe that evaluation uses to decide when to
// stop (parcours-inl.h), in Highway's dispatch pattern, like the product.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "complexe/parcours_noyau.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include "complexe/parcours-inl.h"

HWY_BEFORE_NAMESPACE();
namespace mathvaleurs_detail::HWY_NAMESPACE {

queue Parcourt(complexe const* c, int n) { return parcours<true>(c, n); }

} // namespace mathvaleurs_detail::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace mathvaleurs_detail {

HWY_EXPORT(Parcourt);

queue parcourt(complexe const* c, int n) { return HWY_DYNAMIC_DISPATCH(Parcourt)(c, n); }

} // namespace mathvaleurs_detail
#endif
