// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_CIBLE_H
#define MATHVALEURS_COMPLEXE_NOYAUX_CIBLE_H

#include <mathvaleurs/export.h>

namespace mathvaleurs_detail {

// The vector unit the kernels run on, as Highway names it ("AVX2", ...).
MATHVALEURS_EXPORT char const* cible_des_noyaux();

} // namespace mathvaleurs_detail

#endif
