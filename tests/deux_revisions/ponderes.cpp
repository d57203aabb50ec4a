// SPDX-License-Identifier: MIT
// The weighted revision's half of a program that holds both.
#include "deux_revisions.h"

#include <mathvaleurs/ponderes/polynome.h>

complexe integrale_hermite()
{
    polynome<&hermite, segment> p(1); // 1 + 2x: 3·exp(-1) + 1·1
    p.coef[0] = complexe(1.0, 0.0);
    p.coef[1] = complexe(2.0, 0.0);
    return p.integral();
}
