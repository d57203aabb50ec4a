// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "polynome_commun.h"
#include <mathvaleurs/ponderes/polynome.h>

using herm = polynome<&hermite, segment>;
using leg = polynome<&legendre, segment>;

using Poids = ::testing::Types<herm, leg>;
INSTANTIATE_TYPED_TEST_SUITE_P(Pondere, PolynomeCommun, Poids, par_position);

namespace {

double const e_1 = 0.36787944117144233; // exp(-1)

// weights

TEST(Poids, HermiteAndLegendre)
{
    EXPECT_EQ(hermite(0.0), 1.0);
    EXPECT_EQ(hermite(1.0), e_1);
    for (double x : {0.5, 1.0, 2.0, 30.0, inf}) {
        EXPECT_EQ(hermite(-x), hermite(x)) << x;
        EXPECT_EQ(legendre(x), 1.0) << x;
        EXPECT_EQ(legendre(-x), 1.0) << x;
    }
    EXPECT_EQ(hermite(inf), 0.0);
    // exp(-(x*x)), rounded once: 1/exp(x*x) differs in the last bit at 2
    // and 3.
    EXPECT_EQ(hermite(2.0), 0x1.2c155b8213cf4p-6);
    EXPECT_EQ(hermite(-3.0), 0x1.02cf22526545ap-13);
    EXPECT_EQ(legendre(qnan), 1.0);
}

// The weighted integral's w(1) is hermite's stored constant, which must be
// the bits of exp(-1) correctly rounded, as this C library's exp gives them
// (glibc's rounds it correctly), and legendre's own value.
TEST(Poids, ValuesAtOneOfTheWeightedIntegral)
{
    volatile double moins_un = -1.0; // asked of the library at run time
    EXPECT_TRUE(memes_bits(mathvaleurs_detail::poids_a_un<&hermite>(), std::exp(moins_un)));
    EXPECT_TRUE(memes_bits(mathvaleurs_detail::poids_a_un<&hermite>(), e_1));
    EXPECT_TRUE(memes_bits(mathvaleurs_detail::poids_a_un<&legendre>(), 1.0));
}

// weighted integral

// P(1)·w(1) + P(0)·w(0): for 1 + 4x + 4x^2, 9·w(1) + 1, where the integral
// over the segment would be 13/3.
TEST(PondereIntegrale, WeightedSumOfTheEndValues)
{
    EXPECT_TRUE(vaut(polynome_de<leg>({{1, 0}, {4, 0}, {4, 0}}).integral(), {10, 0}));
    EXPECT_TRUE(vaut(polynome_de<herm>({{1, 0}, {4, 0}, {4, 0}}).integral(), {9 * e_1 + 1, 0}));
    EXPECT_TRUE(vaut(polynome_de<herm>({{1, 2}, {-1, 0}}).integral(), {1, 2 * e_1 + 2}));
    EXPECT_TRUE(vaut(leg(-1).integral(), {}));
    EXPECT_TRUE(vaut(leg().integral(), {}));
}

// inner product and norm

// (P, Q) = w(1)·P(1)·conj(Q(1)) + w(0)·P(0)·conj(Q(0)).
TEST(PondereProduitScalaire, EndValuesOfTheProductWithTheConjugate)
{
    EXPECT_TRUE(vaut((polynome_de<leg>({i1}), polynome_de<leg>({{1, 0}})), {0, 2}));
    EXPECT_TRUE(vaut((polynome_de<herm>({{1, 0}}), polynome_de<herm>({i1})), {0, -(e_1 + 1)}));
    EXPECT_TRUE(vaut(polynome_de<leg>({{1, 0}, {2, 0}}).norm2(), {10, 0}));
    sortie_capturee sortie;
    EXPECT_TRUE(vaut((leg(-1), polynome_de<leg>({{}, {1, 0}})), {}));
    EXPECT_EQ(sortie.texte(), refus);
}

TEST(PondereNorme, NormsOfTheWorkedExamples)
{
    struct cas {
        double hermite, legendre;
    };
    auto const norme = [](std::initializer_list<complexe> c) {
        return cas{polynome_de<herm>(c).norm(), polynome_de<leg>(c).norm()};
    };
    // 1 + 2x: sqrt(9·exp(-1) + 1) and sqrt(10).
    cas const un_deux_x = norme({{1, 0}, {2, 0}});
    EXPECT_EQ(un_deux_x.hermite, std::sqrt(9 * e_1 + 1));
    EXPECT_EQ(un_deux_x.legendre, std::sqrt(10.0));
    // x - x^2 vanishes at both ends.
    cas const nul_aux_bouts = norme({{}, {1, 0}, {-1, 0}});
    EXPECT_EQ(nul_aux_bouts.hermite, 0.0);
    EXPECT_EQ(nul_aux_bouts.legendre, 0.0);
    // A constant c: |c|·sqrt(w(0) + w(1)).
    cas const constante = norme({{3, 4}});
    EXPECT_DOUBLE_EQ(constante.hermite, 5 * std::sqrt(1 + e_1));
    EXPECT_DOUBLE_EQ(constante.legendre, 5 * std::sqrt(2.0));
    // No scaling: (P, P) is 2e200, whose modulus squares it and overflows, so
    // the norm of 1e100 is infinite where a scaled one is 1.4e100; that of
    // 1e-85 is 0 where a scaled one is 1.4e-85.
    cas const grande = norme({{1e100, 0}});
    EXPECT_EQ(grande.legendre, inf);
    EXPECT_EQ(grande.hermite, inf);
    cas const petite = norme({{1e-85, 0}});
    EXPECT_EQ(petite.legendre, 0.0);
    EXPECT_EQ(petite.hermite, 0.0);
}

template <class P>
void norme_comme_l_oracle()
{
    oracle::hasard h(1222);
    for (int t = 0; t < tirages; ++t) {
        P const p = h.polynome<P>();
        double const attendu = oracle::norme(oracle::depuis(p), oracle::poids_de<P>);
        ASSERT_TRUE(memes_bits(p.norm(), attendu)) << "draw " << t;
    }
}

TEST(PondereNorme, SameAsTheLiteralAlgorithmOnRandomPolynomials)
{
    norme_comme_l_oracle<herm>();
    norme_comme_l_oracle<leg>();
}

TEST(PondereNorme, ZeroPolynomialsHaveNormZeroAndSayNothing)
{
    sortie_capturee sortie;
    EXPECT_EQ(herm(3).norm(), 0.0);
    EXPECT_EQ(leg(-1).norm(), 0.0);
    EXPECT_EQ(herm().norm(), 0.0);
    EXPECT_EQ(sortie.texte(), "");
}

} // namespace
