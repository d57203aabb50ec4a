// SPDX-License-Identifier: MIT
// The kernels' pass over the parts of an array, compiled here for every
// target from its own source (parcours-inl.h), as the kernels compile it,
// and run on each vector unit the processor has: one infinite or NaN part,
// at every place of arrays of every length up to a few vectors, is seen; and
// on finite arrays, the largest magnitude and the zero parts are what a
// plain loop finds.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "parcours_test.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>
#include <hwy/tests/hwy_gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "oracle.h"
#include "support/bits.h"
#include "support/speciaux.h"
#include <mathvaleurs/complexe/noyaux/parcours-inl.h>

HWY_BEFORE_NAMESPACE();
namespace mathvaleurs_detail::HWY_NAMESPACE {

void PassesSeeEveryPart()
{
    using namespace speciaux;
    oracle::hasard h(1222);
    for (int n = 0; n <= 37; ++n) {
        std::vector<complexe> c(static_cast<std::size_t>(n));
        for (complexe& x : c)
            x = h.paire(0, 0);
        EXPECT_FALSE(parcours_parties<etendue_parcours::finitude>(c.data(), n).non_finie) << n;
        for (int partie = 0; partie < 2 * n; ++partie)
            for (double special : {inf, -inf, qnan}) {
                std::vector<complexe> d = c;
                complexe& x = d[static_cast<std::size_t>(partie / 2)];
                x = partie % 2 ? complexe(x.reel(), special) : complexe(special, x.img());
                EXPECT_TRUE(parcours_parties<etendue_parcours::finitude>(d.data(), n).non_finie)
                    << n << ", " << partie;
                EXPECT_TRUE(parcours_parties<etendue_parcours::tout>(d.data(), n).non_finie)
                    << n << ", " << partie;
            }
        // Zero parts, of either sign, in one half then the other.
        for (int nuls = 0; nuls < 3; ++nuls) {
            std::vector<complexe> d = c;
            double c_max = 0.0;
            for (int k = 0; k < n; ++k) {
                complexe& x = d[static_cast<std::size_t>(k)];
                double const zero = k % 3 ? 0.0 : -0.0;
                x = nuls == 1 ? complexe(zero, x.img()) : nuls == 2 ? complexe(x.reel(), zero) : x;
                c_max = std::max({c_max, std::fabs(x.reel()), std::fabs(x.img())});
            }
            auto const q = parcours_parties<etendue_parcours::tout>(d.data(), n);
            EXPECT_FALSE(q.non_finie);
            EXPECT_TRUE(memes_bits(q.c_max, c_max)) << n;
            EXPECT_EQ(q.reels_nuls, n == 0 || nuls == 1) << n;
            EXPECT_EQ(q.img_nuls, n == 0 || nuls == 2) << n;
        }
    }
}

} // namespace mathvaleurs_detail::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace mathvaleurs_detail {
HWY_BEFORE_TEST(Parcours);
HWY_EXPORT_AND_TEST_P(Parcours, PassesSeeEveryPart);
} // namespace mathvaleurs_detail
#endif
