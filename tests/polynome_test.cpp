// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "polynome_commun.h"
#include <mathvaleurs/polynome/polynome.h>

using poly = polynome<segment>;

// Runs every shared case for this one type; par_position names the instance 0, by its place in the
// list.
INSTANTIATE_TYPED_TEST_SUITE_P(Segment, PolynomeCommun, poly, par_position);

namespace {

// calculus

TEST(PolynomeIntegrale, PrimitiveFromZeroToOne)
{
    // Expected values are built from tiers because vaut compares bits and the primitive multiplies
    // by the rounded 1/3. For A, (1 + i) + (2 - i)/2 + 1/3 gives 2 + 1/3 + 0.5i.
    struct cas {
        poly p;
        complexe integrale;
    } const table[] = {
        {a<poly>(), {2 + tiers, 0.5}},
        {polynome_de<poly>({{1, 0}, {2, 0}}), {2, 0}},
        {polynome_de<poly>({{}, {}, {1, 0}}), {tiers, 0}},
        {polynome_de<poly>({{1, 0}, {4, 0}, {4, 0}}), {3 + 4 * tiers, 0}}, // 13/3
        {polynome_de<poly>({{5, 2}}), {5, 2}},
        {poly(-1), {}},
        {poly(), {}},
    };
    for (auto const& t : table)
        EXPECT_TRUE(vaut(t.p.integral(), t.integrale));
}

// inner product

TEST(PolynomeProduitScalaire, ValuesOfTheIntegral)
{
    poly const x = polynome_de<poly>({{}, {1, 0}});
    poly const un = polynome_de<poly>({{1, 0}});
    poly const i = polynome_de<poly>({i1});
    // The second operand is conjugated: (i, 1) is i but (1, i) is -i. For 1 + 2x against 2, the
    // integral of 2 + 4x is 4.
    struct cas {
        poly p, q;
        complexe attendu;
    } const table[] = {
        {polynome_de<poly>({{1, 0}, {2, 0}}), polynome_de<poly>({{2, 0}}), {4, 0}},
        {i, un, {0, 1}},
        {un, i, {0, -1}},
        {x, un, {0.5, 0}},
    };
    sortie_capturee sortie;
    for (auto const& t : table) {
        // The inner parentheses make t.p, t.q the overloaded comma operator; without them vaut
        // would receive three arguments.
        EXPECT_TRUE(vaut((t.p, t.q), t.attendu));
        // Swapping the operands conjugates the result (a zero's sign aside).
        complexe const echange = (t.q, t.p);
        EXPECT_EQ(echange.reel(), t.attendu.reel());
        EXPECT_EQ(echange.img(), -t.attendu.img());
    }
    EXPECT_EQ(sortie.texte(), "");
}

TEST(PolynomeProduitScalaire, SquaredNorms)
{
    // For (1 - i) + 2x, the product with the conjugate is 2 + 4x + 4x^2, which integrates to 2 +
    // 4/2 + 4/3.
    struct cas {
        poly p;
        complexe attendu;
    } const table[] = {
        {polynome_de<poly>({{}, {1, 0}}), {tiers, 0}},
        {polynome_de<poly>({{1, -1}, {2, 0}}), {2 + 4.0 * 0.5 + 4.0 * tiers, 0}},
        {polynome_de<poly>({{2, 0}}), {4, 0}},
        {polynome_de<poly>({{1, 0}, i1}), {1 + tiers, 0}},
        {poly(-1), {}},
        {poly(), {}},
    };
    sortie_capturee sortie;
    for (auto const& t : table)
        EXPECT_TRUE(vaut(t.p.norm2(), t.attendu));
    // Even poly(-1) prints nothing here: a product refuses when just one operand has degree -1,
    // not when both do.
    EXPECT_EQ(sortie.texte(), "");
    // 16/3 against 4.
    EXPECT_TRUE(polynome_de<poly>({{1, -1}, {2, 0}}).norm2() > polynome_de<poly>({{2, 0}}).norm2());
}

TEST(PolynomeProduitScalaire, ZeroPolynomialOnOneSideRefusesOnce)
{
    poly const x = polynome_de<poly>({{}, {1, 0}});
    for (bool zero_a_gauche : {true, false}) {
        // A fresh capture for each order, so that each must print the refusal exactly once.
        sortie_capturee sortie;
        complexe const v = zero_a_gauche ? (poly(-1), x) : (x, poly(-1));
        EXPECT_TRUE(vaut(v, {0, 0}));
        EXPECT_EQ(sortie.texte(), refus);
    }
}

// self-tests

TEST(PolynomeAutotests, EachTestLeavesItsValue)
{
    poly p = a<poly>();
    EXPECT_EQ(p.testu_1(), 0);
    // Fatal on failure, since the reads below go up to coef[4].
    ASSERT_EQ(p.degre, 4);
    EXPECT_TRUE(vaut(p.coef[0], {3, 1}));
    EXPECT_TRUE(vaut(p.coef[1], {8, -1}));
    EXPECT_TRUE(vaut(p.coef[2], {9.5, -3}));
    // Thirds are compared within a tolerance, the exactly representable coefficients above bit for
    // bit.
    EXPECT_NEAR(p.coef[3].reel(), 14.0 / 3, 1e-14);
    EXPECT_NEAR(p.coef[3].img(), -4.0 / 3, 1e-14);
    EXPECT_NEAR(p.coef[4].reel(), 2.0 / 3, 1e-15);
    EXPECT_EQ(p.testu_2(), 0);
    EXPECT_TRUE(vaut(p, {{1, 0}, {2, 0}}));
    EXPECT_EQ(p.testu_3(), 0);
    EXPECT_TRUE(vaut(p, {{1, -1}, {2, 0}}));
}

TEST(PolynomeAutotests, RunnerPrintsOneLineAndLeavesTheObject)
{
    poly p = a<poly>();
    sortie_capturee sortie;
    EXPECT_EQ(p.all_testsu(), 0);
    // Each self-test overwrites the object it is called on, yet the runner must leave p equal to
    // A.
    EXPECT_TRUE(vaut(p, {{1, 1}, {2, -1}, {1, 0}}));
    EXPECT_EQ(sortie.texte(), "Tests unitaires réussis, classe polynome: 3/3\n");
}

} // namespace
