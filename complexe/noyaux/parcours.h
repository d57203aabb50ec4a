// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_PARCOURS_H
#define MATHVALEURS_COMPLEXE_NOYAUX_PARCOURS_H

// One pass over a tail of coefficients (parcours.cpp, parcours-inl.h).

#include <mathvaleurs/complexe/complexe.h>

namespace mathvaleurs_detail {

// What one pass over the parts of c[0] to c[n - 1] finds.
struct bilan_parcours {
    double c_max;    // the largest magnitude of a part
    bool non_finie;  // a part is infinite or NaN
    bool reels_nuls; // every real part is a signed zero
    bool img_nuls;   // every imaginary part is a signed zero
};
bilan_parcours parcours_complet(complexe const* c, int n);

} // namespace mathvaleurs_detail

#endif
