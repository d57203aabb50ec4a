// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_PARCOURS_H
#define MATHVALEURS_COMPLEXE_NOYAUX_PARCOURS_H

// One pass over a tail of coefficients (parcours.cpp, parcours-inl.h).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/complexe/noyaux/bits.h>

namespace mathvaleurs_detail {

// What one pass over the parts of c[0] to c[n - 1] finds.
struct bilan_parcours {
    double c_max;    // the largest magnitude of a part
    bool non_finie;  // a part is infinite or NaN
    bool reels_nuls; // every real part is a signed zero
    bool img_nuls;   // every imaginary part is a signed zero
};
bilan_parcours parcours_complet(complexe const* c, int n);

// The same pass, one coefficient at a time, over the parts x[debut] to
// x[fin - 1] of an array of parts, real and imaginary alternating, debut and
// fin even: the vector pass's last parts, and a short tail, whose vector
// pass would cost more than its parts. The largest part is found from the
// bits: of magnitudes, the larger has the larger bits, and NaN's are above
// infinity's, so that one maximum says both how large and whether finite.
struct parties_lues {
    double c_max = 0.0;
    bool non_finie = false;
    std::uint64_t ou[2] = {0, 0}; // the bits of the real parts, of the imaginary ones

    void lit(double const* x, std::ptrdiff_t debut, std::ptrdiff_t fin)
    {
        constexpr std::uint64_t sans_signe = 0x7fffffffffffffffu;
        std::uint64_t plus_grand = 0, ou_reels = 0, ou_img = 0;
        for (std::ptrdiff_t p = debut; p < fin; p += 2) {
            std::uint64_t const re = bits_de(x[p]) & sans_signe;
            std::uint64_t const im = bits_de(x[p + 1]) & sans_signe;
            ou_reels |= re;
            ou_img |= im;
            plus_grand = std::max(plus_grand, std::max(re, im));
        }
        ou[0] |= ou_reels;
        ou[1] |= ou_img;
        double const grand = de_bits(plus_grand);
        non_finie = non_finie || !fini(grand);
        c_max = std::max(c_max, grand);
    }
    bilan_parcours bilan(bool non_finie_aussi) const
    {
        return {c_max, non_finie || non_finie_aussi || !fini(c_max), ou[0] == 0, ou[1] == 0};
    }
};

} // namespace mathvaleurs_detail

#endif
