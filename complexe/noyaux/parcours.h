// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_PARCOURS_H
#define MATHVALEURS_COMPLEXE_NOYAUX_PARCOURS_H

// One pass over a tail of coefficients (parcours.cpp, parcours-inl.h).

#include <cstdint>
#include <cstring>

#include <mathvaleurs/complexe/complexe.h>

namespace mathvaleurs_detail {

// Whether x is finite, read from its bits: its exponent bits are not all
// set. Bits, because no floating-point flag of the caller's unit lets the
// compiler fold them, where std::isfinite(x), or x - x being +0, was folded
// to true by clang++ under -fno-honor-nans (sans_nan_test.cpp guards it).
inline bool fini(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return (b & 0x7ff0000000000000u) != 0x7ff0000000000000u;
}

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
