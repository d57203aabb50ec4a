// SPDX-License-Identifier: MIT
// This unit is built with -fno-honor-nans, which lets the compiler assume
// that no value of its own is a NaN. The short product runs inline in it, and
// must still see its operands' infinities and NaNs and hand them to the
// library, whose units are built with their own flags: its test of
// finiteness reads bits, not floating-point results the flag lets the
// compiler fold.
#include <gtest/gtest.h>

#include "oracle.h"
#include "support/coefficients.h"
#include "support/speciaux.h"
#include <mathvaleurs/polynome/polynome.h>

namespace {

using namespace speciaux;
using P = polynome<segment>;

TEST(SansNan, ShortProductsOfNonFiniteOperandsAsTheLiteralAlgorithm)
{
    struct cas {
        char const* nom;
        P p, q;
    } const table[] = {
        {"infinite constant on the right", polynome_de<P>({{1, 0}, {1, 0}}),
         polynome_de<P>({{inf, 0}, {1, 0}})},
        {"infinite constant on the left", polynome_de<P>({{inf, 0}, {1, 0}}),
         polynome_de<P>({{1, 0}, {1, 0}})},
        {"NaN last on the right", polynome_de<P>({{1, 0}, {2, 0}, {3, 0}}),
         polynome_de<P>({{1, 0}, {0, qnan}})},
        {"minus infinity in the middle", polynome_de<P>({{1, 0}, {-inf, 1}, {1, 0}}),
         polynome_de<P>({{2, 0}, {0, 1}, {1, 1}})},
    };
    for (auto const& t : table) {
        auto const attendu = oracle::produit(oracle::depuis(t.p), oracle::depuis(t.q));
        EXPECT_EQ(ecart(t.p * t.q, attendu.coef), "") << t.nom;
    }
}

} // namespace
