// SPDX-License-Identifier: MIT
#ifndef PONDERES_POIDS_H
#define PONDERES_POIDS_H

#include <cmath>

// Weight functions of the weighted polynomials. Inline, so that their
// addresses, the template arguments, are one and the same in every unit.

inline double hermite(double x) { return std::exp(-(x * x)); }

inline double legendre(double) { return 1.0; }

#endif
