#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "polynome/polynome.h"
#include "support.h"

using namespace speciaux;
using poly = polynome<segment>;

namespace {

constexpr char refus[] = "convertion pas possible\n";

poly fait(std::initializer_list<complexe> c)
{
    poly p(static_cast<int>(c.size()) - 1);
    int i = 0;
    for (complexe const& x : c)
        p.coef[i++] = x;
    return p;
}

std::string texte(complexe c)
{
    std::ostringstream s;
    s.precision(17);
    s << c;
    return s.str();
}

// Parts compared bit for bit, NaN matching NaN.
::testing::AssertionResult vaut(complexe c, complexe attendu)
{
    if (memes_bits(c.reel(), attendu.reel()) && memes_bits(c.img(), attendu.img()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << texte(c) << ", expected " << texte(attendu);
}

// Degree and every coefficient, bit for bit.
::testing::AssertionResult vaut(poly const& p, std::vector<complexe> const& attendu)
{
    if (p.degre + 1 != static_cast<int>(attendu.size()))
        return ::testing::AssertionFailure()
               << "degree " << p.degre << ", expected " << attendu.size() - 1;
    if (p.coef == nullptr)
        return ::testing::AssertionFailure() << "no coefficient array";
    for (int i = 0; i <= p.degre; ++i)
        if (!vaut(p.coef[i], attendu[i]))
            return ::testing::AssertionFailure() << "coefficient " << i << ": " << texte(p.coef[i])
                                                 << ", expected " << texte(attendu[i]);
    return ::testing::AssertionSuccess();
}

bool sans_tableau(poly const& p) { return p.degre == 0 && p.coef == nullptr; }

complexe const i1(0, 1);
double const tiers = 1.0 / 3;

// A = (1 + i) + (2 - i)x + x^2, the polynomial of the self-tests.
poly a() { return fait({{1, 1}, {2, -1}, {1, 0}}); }

// storage

TEST(PolynomeStockage, DegreeConstructorZeroes)
{
    EXPECT_TRUE(vaut(poly(3), {{}, {}, {}, {}}));
    poly const vide(-1);
    EXPECT_EQ(vide.degre, -1);
    EXPECT_NE(vide.coef, nullptr);
    EXPECT_EQ(poly(-7).degre, -1); // no degree below -1
    EXPECT_NE(poly(-7).coef, nullptr);
    EXPECT_TRUE(sans_tableau(poly()));
}

// A degree is not a value: no implicit polynomial from an int.
static_assert(!std::is_convertible_v<int, poly>);
static_assert(std::is_constructible_v<poly, int>);

TEST(PolynomeStockage, CopiesAreDeep)
{
    poly source = a();
    poly copie(source);
    poly cible(5);
    cible = source;
    copie.coef[0] = complexe(9, 9);
    cible.coef[1] = complexe(8, 8);
    EXPECT_TRUE(vaut(source, {{1, 1}, {2, -1}, {1, 0}}));
    source.coef[2] = complexe(7, 7);
    EXPECT_TRUE(vaut(copie, {{9, 9}, {2, -1}, {1, 0}}));
    EXPECT_TRUE(vaut(cible, {{1, 1}, {8, 8}, {1, 0}}));
}

TEST(PolynomeStockage, ArraylessSourcesGiveArraylessCopies)
{
    poly const vide;
    poly cible = a();
    cible = vide;
    EXPECT_TRUE(sans_tableau(cible));
    EXPECT_TRUE(sans_tableau(poly(vide)));
}

TEST(PolynomeStockage, SelfAssignmentKeepsEverything)
{
    poly p = a();
    complexe* const tableau = p.coef;
    poly& meme = p;
    EXPECT_EQ(&(p = meme), &p);
    EXPECT_EQ(p.coef, tableau);
    EXPECT_TRUE(vaut(p, {{1, 1}, {2, -1}, {1, 0}}));
}

// evaluation

TEST(PolynomeEvaluation, ValuesAtPoints)
{
    struct cas {
        poly p;
        complexe z, attendu;
    } const table[] = {
        {a(), i1, {1, 3}},
        {a(), {0, 0}, {1, 1}},
        {a(), {1, 0}, {4, 0}},
        {fait({{1, 0}, {2, 0}}), {0, 0}, {1, 0}},
        {fait({{1, 0}, {2, 0}}), {1, 0}, {3, 0}},
        {poly(-1), {5, -2}, {0, 0}},
        {poly(3), {5, -2}, {0, 0}},
        {poly(), {5, -2}, {0, 0}},
    };
    for (auto const& t : table)
        EXPECT_TRUE(vaut(t.p(t.z), t.attendu)) << "at " << texte(t.z);
}

// Powers rebuilt for each term, terms added from the constant upwards: the
// value below is what that order rounds to (Horner's scheme gives
// 3.8531080000000006 - 13.853344i). z^0 is never a product, so a constant
// survives an infinite point.
TEST(PolynomeEvaluation, RoundingFollowsTheTermOrder)
{
    poly const p = fait({{-7, -1}, {-6, 6}, {5, 6}, {3, -3}});
    EXPECT_TRUE(vaut(p({-0.73, 0.69}), {0x1.ed32a497fa5d0p+1, -0x1.bb4e9813879c3p+3}));
    EXPECT_TRUE(vaut(fait({{3, 0}})({inf, qnan}), {3, 0}));
}

// algebra

TEST(PolynomeAlgebre, ConversionPadsOrRefuses)
{
    poly const un_deux_x = fait({{1, 0}, {2, 0}});
    struct cas {
        poly p;
        int n;
        std::vector<complexe> attendu;
        bool refuse;
    } const table[] = {
        {un_deux_x, 3, {{1, 0}, {2, 0}, {}, {}}, false},
        {un_deux_x, 1, {{1, 0}, {2, 0}}, false},
        {a(), 1, {{1, 1}, {2, -1}}, true},
        {a(), -1, {}, true},
        {a(), -5, {}, true},
        {poly(-1), 2, {{}, {}, {}}, false},
        {poly(-1), -3, {}, true},
        {poly(), 2, {{}, {}, {}}, false},
        {poly(), -1, {}, true},
    };
    for (auto const& t : table) {
        sortie_capturee sortie;
        poly const r = t.p.convert(t.n);
        EXPECT_TRUE(vaut(r, t.attendu)) << "to degree " << t.n;
        EXPECT_EQ(sortie.texte(), t.refuse ? refus : "") << "to degree " << t.n;
    }
}

TEST(PolynomeAlgebre, SumsKeepTheLargerDegree)
{
    poly const un_deux_x = fait({{1, 0}, {2, 0}});
    poly const trois_i = fait({{0, 3}});
    struct cas {
        poly p, q;
        std::vector<complexe> attendu;
    } const table[] = {
        {un_deux_x, trois_i, {{1, 3}, {2, 0}}},
        {trois_i, un_deux_x, {{1, 3}, {2, 0}}},
        {fait({{1, 0}, {1, 0}}), fait({{-1, 0}, {-1, 0}}), {{}, {}}},
        {poly(-1), a(), {{1, 1}, {2, -1}, {1, 0}}},
        {a(), poly(-1), {{1, 1}, {2, -1}, {1, 0}}},
        {poly(-1), poly(-1), {}},
        {poly(), un_deux_x, {{1, 0}, {2, 0}}},
        {poly(), poly(), {{}}},
        // The padding is added for real: -0 + +0 is +0.
        {fait({{1, 0}, {-0.0, -0.0}}), fait({{1, 0}}), {{2, 0}, {0.0, 0.0}}},
    };
    sortie_capturee sortie;
    for (auto const& t : table)
        EXPECT_TRUE(vaut(t.p + t.q, t.attendu));
    EXPECT_EQ(sortie.texte(), "");
}

TEST(PolynomeAlgebre, ProductsVisitTheWholeTriangle)
{
    poly const x = fait({{}, {1, 0}});
    struct cas {
        poly p, q;
        std::vector<complexe> attendu;
        bool refuse;
    } const table[] = {
        {fait({{1, 0}, {1, 0}}), fait({{1, 0}, {-1, 0}}), {{1, 0}, {0, 0}, {-1, 0}}, false},
        {x, x, {{}, {}, {1, 0}}, false},
        {fait({{2, 0}}), fait({{0, 3}}), {{0, 6}}, false},
        {poly(-1), x, {{}}, true},
        {x, poly(-1), {{}}, true},
        {poly(-1), poly(-1), {}, false},
        {poly(), x, {{}, {}}, false},
        // A padding zero times infinity is NaN: coefficient 2 of
        // (1 + x)(inf + x) is 1*0 + 1*1 + 0*inf.
        {fait({{1, 0}, {1, 0}}), fait({{inf, 0}, {1, 0}}), {{inf, qnan}, {inf, qnan}, {qnan, qnan}},
         false},
    };
    for (auto const& t : table) {
        sortie_capturee sortie;
        EXPECT_TRUE(vaut(t.p * t.q, t.attendu));
        EXPECT_EQ(sortie.texte(), t.refuse ? refus : "");
    }
}

TEST(PolynomeAlgebre, ConjugateFlipsEveryImaginaryPart)
{
    EXPECT_TRUE(vaut(fait({{1, 1}, {2, -1}}).conjuge(), {{1, -1}, {2, 1}}));
    EXPECT_TRUE(vaut(fait({{2, 0}}).conjuge(), {{2, -0.0}}));
    EXPECT_TRUE(vaut(poly(-1).conjuge(), {}));
    EXPECT_TRUE(vaut(poly().conjuge(), {{0, -0.0}}));
}

TEST(PolynomeAlgebre, OperandsAreLeftAlone)
{
    poly const p = a();
    poly const vide;
    sortie_capturee sortie;
    (void)(p + vide);
    (void)(p * vide);
    (void)p.convert(0);
    (void)(p, vide);
    EXPECT_TRUE(vaut(p, {{1, 1}, {2, -1}, {1, 0}}));
    EXPECT_TRUE(sans_tableau(vide));
}

// calculus

TEST(PolynomeCalcul, DerivativePrimitiveIntegral)
{
    struct cas {
        poly p;
        std::vector<complexe> derivee, primitive;
        complexe integrale;
    } const table[] = {
        {a(), {{2, -1}, {2, 0}}, {{}, {1, 1}, {1, -0.5}, {tiers, 0}}, {2 + tiers, 0.5}},
        {fait({{1, 0}, {2, 0}}), {{2, 0}}, {{}, {1, 0}, {1, 0}}, {2, 0}},
        {fait({{}, {}, {1, 0}}), {{}, {2, 0}}, {{}, {}, {}, {tiers, 0}}, {tiers, 0}},
        {fait({{1, 0}, {1, 0}, {1, 0}, {1, 0}}),
         {{1, 0}, {2, 0}, {3, 0}},
         {{}, {1, 0}, {0.5, 0}, {tiers, 0}, {0.25, 0}},
         {1 + 0.5 + tiers + 0.25, 0}},
        {fait({{5, 2}}), {}, {{}, {5, 2}}, {5, 2}},
        {poly(-1), {}, {{}}, {}},
        {poly(), {}, {{}, {}}, {}},
    };
    for (auto const& t : table) {
        EXPECT_TRUE(vaut(t.p.derivative(), t.derivee));
        EXPECT_TRUE(vaut(t.p.primitive(), t.primitive));
        EXPECT_TRUE(vaut(t.p.integral(), t.integrale));
    }
}

// 1/3 is rounded before it multiplies: (1/3) * 5 is not 5/3.
TEST(PolynomeCalcul, PrimitiveMultipliesByTheRoundedReciprocal)
{
    poly p(2);
    p.coef[2] = complexe(5, 0);
    EXPECT_TRUE(vaut(p.primitive().coef[3], {tiers * 5.0, 0}));
    EXPECT_NE(tiers * 5.0, 5.0 / 3.0);
}

TEST(PolynomeCalcul, DerivativeOfPrimitiveIsThePolynomial)
{
    poly const p = fait({{1, -2}, {0.5, 3}, {-4, 0.25}, {2, 2}});
    poly const d = p.primitive().derivative();
    ASSERT_EQ(d.degre, p.degre);
    for (int i = 0; i <= p.degre; ++i) {
        EXPECT_NEAR(d.coef[i].reel(), p.coef[i].reel(), 1e-15);
        EXPECT_NEAR(d.coef[i].img(), p.coef[i].img(), 1e-15);
    }
}

// inner product

TEST(PolynomeProduitScalaire, ValuesOfTheIntegral)
{
    poly const x = fait({{}, {1, 0}});
    poly const un = fait({{1, 0}});
    poly const i = fait({i1});
    struct cas {
        poly p, q;
        complexe attendu;
    } const table[] = {
        {fait({{1, 0}, {2, 0}}), fait({{2, 0}}), {4, 0}},
        {i, un, {0, 1}},
        {un, i, {0, -1}},
        {x, un, {0.5, 0}},
    };
    sortie_capturee sortie;
    for (auto const& t : table) {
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
    struct cas {
        poly p;
        complexe attendu;
    } const table[] = {
        {fait({{}, {1, 0}}), {tiers, 0}},
        {fait({{1, -1}, {2, 0}}), {2 + 4.0 * 0.5 + 4.0 * tiers, 0}},
        {fait({{2, 0}}), {4, 0}},
        {fait({{1, 0}, i1}), {1 + tiers, 0}},
        {poly(-1), {}},
        {poly(), {}},
    };
    sortie_capturee sortie;
    for (auto const& t : table)
        EXPECT_TRUE(vaut(t.p.norm2(), t.attendu));
    EXPECT_EQ(sortie.texte(), "");
    EXPECT_TRUE(fait({{1, -1}, {2, 0}}).norm2() > fait({{2, 0}}).norm2());
}

TEST(PolynomeProduitScalaire, ZeroPolynomialOnOneSideRefusesOnce)
{
    poly const x = fait({{}, {1, 0}});
    for (bool zero_a_gauche : {true, false}) {
        sortie_capturee sortie;
        complexe const v = zero_a_gauche ? (poly(-1), x) : (x, poly(-1));
        EXPECT_TRUE(vaut(v, {0, 0}));
        EXPECT_EQ(sortie.texte(), refus);
    }
}

// self-tests

TEST(PolynomeAutotests, EachTestLeavesItsValue)
{
    poly p = a();
    EXPECT_EQ(p.testu_1(), 0);
    ASSERT_EQ(p.degre, 4);
    EXPECT_TRUE(vaut(p.coef[0], {3, 1}));
    EXPECT_TRUE(vaut(p.coef[1], {8, -1}));
    EXPECT_TRUE(vaut(p.coef[2], {9.5, -3}));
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
    poly p = a();
    sortie_capturee sortie;
    EXPECT_EQ(p.all_testsu(), 0);
    EXPECT_TRUE(vaut(p, {{1, 1}, {2, -1}, {1, 0}}));
    EXPECT_EQ(sortie.texte(), "Tests unitaires réussis, classe polynome: 3/3\n");
}

} // namespace
