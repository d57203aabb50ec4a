// SPDX-License-Identifier: MIT
// The pass over a tail of coefficients that the evaluation stop reads
// (parcours-inl.h), in Highway's dispatch pattern, like the product.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "mathvaleurs/complexe/noyaux/parcours.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include <mathvaleurs/complexe/noyaux/parcours-inl.h>

HWY_BEFORE_NAMESPACE();
namespace mathvaleurs_detail::HWY_NAMESPACE {

bilan_parcours parcours_complet(complexe const* c, int n)
{
    return parcours_parties<etendue_parcours::tout>(c, n);
}

} // namespace mathvaleurs_detail::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace mathvaleurs_detail {

HWY_EXPORT(parcours_complet);

bilan_parcours parcours_complet(complexe const* c, int n)
{
    return HWY_DYNAMIC_DISPATCH(parcours_complet)(c, n);
}

} // namespace mathvaleurs_detail
#endif
