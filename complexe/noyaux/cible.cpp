// SPDX-License-Identifier: MIT
// Which vector unit dispatch chose, in Highway's pattern like the kernels
// themselves: every kernel is compiled for the same targets and picks the
// same one.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "mathvaleurs/complexe/noyaux/cible.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include <mathvaleurs/polynome/unite_vectorielle.h>

HWY_BEFORE_NAMESPACE();
namespace mathvaleurs_detail::HWY_NAMESPACE {

char const* cible_des_noyaux() { return hwy::TargetName(HWY_TARGET); }

} // namespace mathvaleurs_detail::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace mathvaleurs_detail {

HWY_EXPORT(cible_des_noyaux);

static char const* cible_choisie() { return HWY_DYNAMIC_DISPATCH(cible_des_noyaux)(); }

} // namespace mathvaleurs_detail

char const* unite_vectorielle() { return mathvaleurs_detail::cible_choisie(); }
#endif
