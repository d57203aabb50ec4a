// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_VALEURS_AUX_POINTS_H
#define MATHVALEURS_COMPLEXE_NOYAUX_VALEURS_AUX_POINTS_H

// The evaluation at many points on the vector unit (valeurs_aux_points.cpp).

#include <cstddef>

#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/export.h>

namespace mathvaleurs_detail {

// v[k] = the value at z[k] of the polynomial of degree n whose coefficients
// are c[0] to c[n], for k from 0 to combien - 1, each with the bits of
// polynome_base's evaluation at that point (0 + 0i everywhere when n is -1).
// v may be z itself; it overlaps z in no other way.
MATHVALEURS_EXPORT void valeurs_aux_points(complexe const* c, int n, complexe const* z,
                                           std::size_t combien, complexe* v);

// The most points one pass of valeurs_aux_points holds: two vectors of the
// widest unit Highway has, 2048-bit SVE and RVV, of 32 doubles each, or four
// of 512 bits. Each target checks its own pass against it where it is
// compiled.
constexpr std::size_t points_par_passe_max = 64;

} // namespace mathvaleurs_detail

#endif
