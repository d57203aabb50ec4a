// SPDX-License-Identifier: MIT
// The first revision's half of a program that holds both.
#include "deux_revisions.h"

#include <mathvaleurs/polynome/polynome.h>

complexe integrale_segment()
{
    polynome<segment> p(1); // 1 + 2x: its integral over the segment is 2
    p.coef[0] = complexe(1.0, 0.0);
    p.coef[1] = complexe(2.0, 0.0);
    return p.integral();
}
