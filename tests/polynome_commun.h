// SPDX-License-Identifier: MIT
#ifndef TESTS_POLYNOME_COMMUN_H
#define TESTS_POLYNOME_COMMUN_H

// What both revisions of `polynome` share: storage, evaluation, algebra and
// the calculus that does not integrate. Each revision's test program includes
// its own header first, then this one, and instantiates these tests for its
// types, so that one set of cases shows that one implementation serves both.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "complexe_support.h"
#include "oracle.h"
#include "points_multiples.h"
#include "produit_long.h"
#include "support/affecte_a_soi.h"
#include "support/allocations.h"
#include "support/capture.h"

using namespace speciaux;

constexpr char refus[] = "convertion pas possible\n";

// Degree and every coefficient, bit for bit.
template <class P>
::testing::AssertionResult vaut(P const& p, std::vector<complexe> const& attendu)
{
    std::string const e = ecart(p, attendu);
    if (e.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << e;
}

template <class P>
bool sans_tableau(P const& p)
{
    return p.degre == 0 && p.coef == nullptr;
}

inline complexe const i1(0, 1);
inline double const tiers = 1.0 / 3;

// A = (1 + i) + (2 - i)x + x^2, the polynomial of the self-tests.
template <class P>
P a()
{
    return polynome_de<P>({{1, 1}, {2, -1}, {1, 0}});
}

template <class P>
class PolynomeCommun : public ::testing::Test {
    // A degree is not a value: no implicit polynomial from an int.
    static_assert(!std::is_convertible_v<int, P>);
    static_assert(std::is_constructible_v<P, int>);
};
TYPED_TEST_SUITE_P(PolynomeCommun);

// Instances named by their position in the list of types. Naming a generator
// also keeps the variadic instantiation macro from an empty argument list,
// which clang's -Wpedantic reports.
struct par_position {
    template <class P>
    static std::string GetName(int i)
    {
        return std::to_string(i);
    }
};

// storage

TYPED_TEST_P(PolynomeCommun, DegreeConstructorZeroes)
{
    using P = TypeParam;
    EXPECT_TRUE(vaut(P(3), {{}, {}, {}, {}}));
    P const vide(-1);
    EXPECT_EQ(vide.degre, -1);
    EXPECT_NE(vide.coef, nullptr);
    EXPECT_EQ(P(-7).degre, -1); // no degree below -1
    EXPECT_NE(P(-7).coef, nullptr);
    EXPECT_TRUE(sans_tableau(P()));
}

// Exactly at the bound: a count of coefficients that is no int is refused
// with std::length_error before any array is asked for; one below, the array
// is asked for (and refused here with std::bad_alloc, so that nothing huge is
// allocated), unless its bytes are more than a size_t holds, as on a 32-bit
// target: the C++ runtime then refuses the array itself, with
// std::bad_array_new_length, before asking for memory. A product's degree
// is the sum of two ints, which would wrap in an int. Operands of huge
// degree are faked (their array holds one coefficient), built before the
// count and moved in, never copied: only their degrees are read before the
// array is asked for.
TYPED_TEST_P(PolynomeCommun, DegreesWhoseCountIsNoIntAreRefused)
{
    using P = TypeParam;
    int const max = std::numeric_limits<int>::max();
    auto const faux = [](int degre) {
        P p(0);
        p.degre = degre;
        return p;
    };
    struct cas {
        char const* quoi;
        P (*f)(P const& a, P&& b, int d);
        int a, b, d;
        int tente; // the degree of the array asked for; -2 for none
    } const table[] = {
        {"P(d)", [](P const&, P&&, int d) { return P(d); }, 0, 0, max, -2},
        {"P(d)", [](P const&, P&&, int d) { return P(d); }, 0, 0, max - 1, max - 1},
        {"a.convert(d)", [](P const& a, P&&, int d) { return a.convert(d); }, 2, 0, max, -2},
        {"a.convert(d)", [](P const& a, P&&, int d) { return a.convert(d); }, 2, 0, max - 1,
         max - 1},
        {"a.primitive()", [](P const& a, P&&, int) { return a.primitive(); }, max - 1, 0, 0, -2},
        {"a.primitive()", [](P const& a, P&&, int) { return a.primitive(); }, max - 2, 0, 0,
         max - 1},
        {"a * b", [](P const& a, P&& b, int) { return a * std::move(b); }, max - 1, 1, 0, -2},
        {"a * b", [](P const& a, P&& b, int) { return a * std::move(b); }, 1, max - 1, 0, -2},
        {"a * b", [](P const& a, P&& b, int) { return a * std::move(b); }, max - 2, 1, 0, max - 1},
        {"a * b", [](P const& a, P&& b, int) { return a * std::move(b); }, max - 1, max - 1, 0, -2},
        {"a * b", [](P const& a, P&& b, int) { return a * std::move(b); }, max / 2, max / 2, 0,
         max - 1},
    };
    for (auto const& t : table) {
        P const a = faux(t.a);
        P b = faux(t.b);
        bool refuse = false, tente = false, trop_long = false;
        std::size_t taille = 0;
        {
            allocations_comptees allocations(true);
            try {
                (void)t.f(a, std::move(b), t.d);
            } catch (std::length_error const&) {
                refuse = allocations.nombre() == 0;
            } catch (std::bad_array_new_length const&) {
                trop_long = allocations.nombre() == 0;
            } catch (std::bad_alloc const&) {
                tente = allocations.nombre() == 1;
                taille = allocations.derniere_taille();
            }
        }
        std::string const ou = std::string(t.quoi) + ", degrees " + std::to_string(t.a) + ", " +
                               std::to_string(t.b) + ", d " + std::to_string(t.d);
        if (t.tente == -2) {
            EXPECT_TRUE(refuse) << ou << ": no std::length_error before any allocation";
        } else if (static_cast<std::size_t>(t.tente) + 1 >
                   std::numeric_limits<std::size_t>::max() / sizeof(complexe)) {
            EXPECT_TRUE(trop_long) << ou << ": no std::bad_array_new_length before any allocation";
        } else {
            EXPECT_TRUE(tente) << ou << ": no single allocation tried";
            EXPECT_EQ(taille, (static_cast<std::size_t>(t.tente) + 1) * sizeof(complexe)) << ou;
        }
    }
}

TYPED_TEST_P(PolynomeCommun, CopiesAreDeep)
{
    using P = TypeParam;
    P source = a<P>();
    P copie(source); // NOLINT(performance-unnecessary-copy-initialization): the copy under test
    P cible(5);
    cible = source;
    copie.coef[0] = complexe(9, 9);
    cible.coef[1] = complexe(8, 8);
    EXPECT_TRUE(vaut(source, {{1, 1}, {2, -1}, {1, 0}}));
    source.coef[2] = complexe(7, 7);
    EXPECT_TRUE(vaut(copie, {{9, 9}, {2, -1}, {1, 0}}));
    EXPECT_TRUE(vaut(cible, {{1, 1}, {8, 8}, {1, 0}}));
}

TYPED_TEST_P(PolynomeCommun, ArraylessSourcesGiveArraylessCopies)
{
    using P = TypeParam;
    P const vide;
    P cible = a<P>();
    cible = vide;
    EXPECT_TRUE(sans_tableau(cible));
    EXPECT_TRUE(sans_tableau(P(vide)));
}

// A move hands the array over and leaves the source array-less.
TYPED_TEST_P(PolynomeCommun, MovesHandTheArrayOver)
{
    using P = TypeParam;
    P source = a<P>();
    complexe* const tableau = source.coef;
    P cible(std::move(source));
    EXPECT_EQ(cible.coef, tableau);
    // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is the point
    EXPECT_TRUE(sans_tableau(source));
    P autre(4);
    autre = std::move(cible);
    EXPECT_EQ(autre.coef, tableau);
    // NOLINTNEXTLINE(bugprone-use-after-move): as above
    EXPECT_TRUE(sans_tableau(cible));
    EXPECT_TRUE(vaut(autre, {{1, 1}, {2, -1}, {1, 0}}));
    autre = P(-1) + P(-1); // a temporary result moves in
    EXPECT_TRUE(vaut(autre, {}));
}

TYPED_TEST_P(PolynomeCommun, SelfAssignmentKeepsEverything)
{
    using P = TypeParam;
    P p = a<P>();
    complexe* const tableau = p.coef;
    EXPECT_TRUE(affecte_a_soi(p));
    EXPECT_EQ(p.coef, tableau);
    EXPECT_TRUE(vaut(p, {{1, 1}, {2, -1}, {1, 0}}));
    // Moving into itself, through a reference, keeps the value too.
    P& meme = p;
    p = std::move(meme);
    EXPECT_EQ(p.coef, tableau);
    EXPECT_TRUE(vaut(p, {{1, 1}, {2, -1}, {1, 0}}));
}

// evaluation

TYPED_TEST_P(PolynomeCommun, ValuesAtPoints)
{
    using P = TypeParam;
    struct cas {
        P p;
        complexe z, attendu;
    } const table[] = {
        {a<P>(), i1, {1, 3}},
        {a<P>(), {0, 0}, {1, 1}},
        {a<P>(), {1, 0}, {4, 0}},
        {polynome_de<P>({{1, 0}, {2, 0}}), {0, 0}, {1, 0}},
        {polynome_de<P>({{1, 0}, {2, 0}}), {1, 0}, {3, 0}},
        {P(-1), {5, -2}, {0, 0}},
        {P(3), {5, -2}, {0, 0}},
        {P(), {5, -2}, {0, 0}},
    };
    for (auto const& t : table)
        EXPECT_TRUE(vaut(t.p(t.z), t.attendu)) << "at " << texte(t.z);
}

// Powers rebuilt for each term, terms added from the constant upwards: the
// value below is what that order rounds to (Horner's scheme gives
// 3.8531080000000006 - 13.853344i). z^0 is never a product, so a constant
// survives an infinite point.
TYPED_TEST_P(PolynomeCommun, RoundingFollowsTheTermOrder)
{
    using P = TypeParam;
    P const p = polynome_de<P>({{-7, -1}, {-6, 6}, {5, 6}, {3, -3}});
    EXPECT_TRUE(vaut(p({-0.73, 0.69}), {0x1.ed32a497fa5d0p+1, -0x1.bb4e9813879c3p+3}));
    EXPECT_TRUE(vaut(polynome_de<P>({{3, 0}})({inf, qnan}), {3, 0}));
}

// Long polynomials: inside the unit circle the evaluation stops once no term
// left can change the sum, and must still give the full sum's bits. Points
// inside, on and outside the circle, degrees on both sides of the first
// checkpoint and up to 16384, against the oracle (the literal form where it
// is fast enough, the carried powers beyond).
TYPED_TEST_P(PolynomeCommun, LongEvaluationsGiveTheFullSumsBits)
{
    using P = TypeParam;
    complexe const points[] = {
        {0.3, -0.7}, {-0.61, 0.2}, {0.6, 0.7},  {0.5, 0},   {-0.5, 0}, {0, 0.8},    {0.1, 0.1},
        {1e-3, 0},   {0, 0},       {1e-200, 0}, {0.999, 0}, {1, 0},    {-1, 0},     {0, 1},
        {0.6, 0.8},  {1.01, 0},    {1.1, -0.2}, {-2, 0.5},  {tiny, 0}, {0.7, -0.0},
    };
    oracle::hasard h(16384);
    for (int degre : {127, 128, 129, 159, 160, 161, 200, 300, 1024, 4096, 16384}) {
        P p(degre);
        for (int i = 0; i <= degre; ++i) {
            double const re = h.uniforme(1.0);
            p.coef[i] = complexe(re, h.uniforme(1.0));
        }
        oracle::poly const o = oracle::depuis(p);
        for (complexe z : points) {
            complexe const attendu =
                degre <= 300 ? oracle::valeur(o, z) : oracle::valeur_puissances_portees(o, z);
            EXPECT_TRUE(vaut(p(z), attendu)) << "degree " << degre << " at " << texte(z);
        }
    }
}

// The tails that a stop without proof gets wrong: what comes late can still
// change the sum, and a part of the sum that is zero can be kept only when
// every term left is provably zero there. Each is a polynomial of degree
// degre_hostile at its own point.
struct queue_hostile {
    char const* quoi;
    complexe z;
    complexe (*coef)(int);
};
constexpr int degre_hostile = 2000;
inline queue_hostile const queues_hostiles[] = {
    {"a late infinity", {0.5, 0.3}, [](int i) { return complexe(i == 1500 ? inf : 1.0, 0.5); }},
    {"a late NaN", {0.5, 0.3}, [](int i) { return complexe(1.0, i == 1999 ? qnan : 0.5); }},
    {"huge late coefficients",
     {0.5, 0.3},
     [](int i) { return complexe(i > 1800 ? 1e300 : 1.0, i > 1900 ? -huge : 0.25); }},
    {"growing coefficients",
     {0.6, -0.7},
     [](int i) { return complexe(std::ldexp(1.0, i / 4), 1.0); }},
    {"real coefficients at a real point",
     {0.7, 0},
     [](int i) { return complexe(1.0 / (i + 1), 0); }},
    {"at a negative real point", {-0.7, 0}, [](int i) { return complexe(1.0 / (i + 1), 0); }},
    {"with negative zeros", {-0.7, -0.0}, [](int i) { return complexe(i % 3 - 1.0, -0.0); }},
    {"imaginary coefficients at a real point",
     {0.9, 0},
     [](int i) { return complexe(0, i + 1.0); }},
    {"a zero sum, real point", {0.5, 0}, [](int i) { return complexe(0, i < 70 ? 0.0 : 1e-30); }},
    {"tiny coefficients", {0.5, 0.3}, [](int i) { return complexe(1e-300 * (i + 1), -1e-310); }},
    {"subnormal coefficients", {0.9, 0.1}, [](int i) { return complexe(tiny * (i + 1), tiny); }},
    {"zeros, then nonzero",
     {0.9, 0.2},
     [](int i) { return i == 0     ? complexe(1, 0)
                        : i < 1000 ? complexe()
                                   : complexe(1, 1); }},
    {"a sum that stays subnormal", {0.5, 0.5}, [](int i) { return complexe(1e-310, 1e-315 * i); }},
    {"at zero", {0, 0}, [](int i) { return complexe(i + 1.0, -1.0 - i); }},
    {"at zero, a late NaN", {0, 0}, [](int i) { return complexe(i == 1000 ? qnan : 1.0, 1.0); }},
    {"a huge sum", {0.5, 0.3}, [](int i) { return complexe(i == 0 ? huge : 1.0, -huge); }},
};

template <class P>
P hostile(queue_hostile const& t)
{
    P p(degre_hostile);
    for (int i = 0; i <= degre_hostile; ++i)
        p.coef[i] = t.coef(i);
    return p;
}

TYPED_TEST_P(PolynomeCommun, TailsThatForbidOrPostponeTheStop)
{
    using P = TypeParam;
    for (auto const& t : queues_hostiles) {
        P const p = hostile<P>(t);
        EXPECT_TRUE(vaut(p(t.z), oracle::valeur_puissances_portees(oracle::depuis(p), t.z)))
            << t.quoi;
    }
}

// The same tails at their edges: a hostile coefficient at the first and at
// the last position of the tail, for tails read at each of the first
// checkpoints and at a late one, and of every length from one coefficient to
// a few vectors' worth (the vector pass ends in a scalar remainder). At
// |z| = 1/2 a coefficient 2^j at position j makes a term of magnitude 1, which
// forbids the stop wherever the stop considers it: such a coefficient at each
// checkpoint before the one under test keeps the stop from reading the tail
// there, so that it reads it exactly at that checkpoint.
TYPED_TEST_P(PolynomeCommun, HostileCoefficientsAtTheEdgesOfTheTail)
{
    using P = TypeParam;
    struct sorte {
        char const* quoi;
        complexe z, premier, ordinaire;
        complexe (*hostile)(int); // at position j
    } const sortes[] = {
        // A real tail after a sum whose imaginary part is huge: only the
        // imaginary parts of the tail are zeros, and the real sum must take
        // the last term.
        {"a real tail, an imaginary sum",
         {0.5, 0},
         {1, 0x1p200},
         {1, 0},
         [](int j) { return complexe(std::ldexp(1.0, j), 0); }},
        {"a NaN", {0.5, 0}, {1, 0.5}, {1, 0.5}, [](int) { return complexe(1, qnan); }},
        {"a NaN, imaginary point",
         {0, 0.5},
         {1, 0.5},
         {1, 0.5},
         [](int) { return complexe(1, qnan); }},
        {"a huge coefficient",
         {0.5, 0},
         {1, 0.5},
         {1, 0.5},
         [](int j) { return complexe(std::ldexp(1.0, j), std::ldexp(-1.0, j)); }},
        {"a huge coefficient, imaginary point",
         {0, 0.5},
         {1, 0.5},
         {1, 0.5},
         [](int j) { return complexe(std::ldexp(-1.0, j), std::ldexp(1.0, j)); }},
    };
    for (auto const& s : sortes)
        for (int arret : {128, 160, 192, 992})
            for (int longueur : {1, 2, 3, 4, 5, 7, 8, 9, 16, 17, 33})
                for (bool au_bout : {false, true}) {
                    int const n = arret + longueur - 1;
                    P p(n);
                    p.coef[0] = s.premier;
                    for (int j = 1; j <= n; ++j)
                        p.coef[j] = j < arret && j >= 128 && j % 32 == 0
                                        ? complexe(std::ldexp(1.0, j), 0)
                                        : s.ordinaire;
                    p.coef[au_bout ? n : arret] = s.hostile(au_bout ? n : arret);
                    EXPECT_TRUE(
                        vaut(p(s.z), oracle::valeur_puissances_portees(oracle::depuis(p), s.z)))
                        << s.quoi << ", tail of " << longueur << " read at " << arret << ", "
                        << (au_bout ? "last" : "first") << " position";
                }
}

// A stop taken one bound too soon: the sum is (1, 1), at the bottom edge of
// its parts' binades, where a term of either part beyond a quarter ulp
// towards zero changes it, and one coefficient's term is swept by halves of
// a binade across that quarter ulp, at the first position, the ask's, the
// last and between, for short tails and one past them, at points whose
// first ask comes before term 1, 3, 8 or 25; by p(z), and by 64 points at
// once, where every lane of every vector unit holds the same point. Its
// directions make a part of the term as large as the bound on its
// coefficient and power allows.
TYPED_TEST_P(PolynomeCommun, ATermAtTheEdgeOfTheSumsLastBit)
{
    using P = TypeParam;
    struct point {
        int e; // |z| is about 2^e
        complexe direction;
    } const points[] = {
        {-62, {1, 0}}, {-62, {1, -1}}, {-20, {0.6, 0.8}}, {-8, {1, -1}}, {-3, {1, 0}}};
    complexe const sens[] = {{-1, -1}, {-1, 1}};
    for (point const& pt : points) {
        complexe const z(std::ldexp(pt.direction.reel(), pt.e),
                         std::ldexp(pt.direction.img(), pt.e));
        double const rayon = std::hypot(pt.direction.reel(), pt.direction.img());
        for (int n : {1, 3, 8, 32, 33})
            for (int m : {1, 2, 3, 7, 8, 24, 25, 32, 33}) {
                if (m > n || pt.e * m < -1000)
                    continue;
                // |z^m| = (rayon 2^e)^m, to a rounding
                double const puissance_m = std::pow(rayon, m) * std::ldexp(1.0, pt.e * m);
                for (complexe const& s : sens)
                    for (int j = -60; j <= -48; ++j)
                        for (double mantisse : {1.0, 1.5}) {
                            P p(n);
                            p.coef[0] = complexe(1, 1);
                            double const echelle = std::ldexp(mantisse, j) / puissance_m;
                            p.coef[m] = complexe(s.reel() * echelle, s.img() * echelle);
                            EXPECT_TRUE(vaut(p(z), oracle::valeur(oracle::depuis(p), z)))
                                << "degree " << n << ", term " << m << " of 2^" << j << " * "
                                << mantisse << " at " << texte(z);
                            EXPECT_TRUE(comme_chaque_point(p, std::vector<complexe>(64, z)))
                                << "64 points, degree " << n << ", term " << m << " of 2^" << j
                                << " * " << mantisse << " at " << texte(z);
                        }
            }
    }
}

// Many points at once: each value has the bits of p(z) at its point. Points
// inside the circle first, so that whole vectors of them stop, then on and
// outside it, and values that are not finite; degrees from -1 to 16384, on
// both sides of the first checkpoint, and the hostile tails at their own
// points among others. Every count of points and every vector unit is in
// cibles_test.cpp.
TYPED_TEST_P(PolynomeCommun, ManyPointsGiveEachPointsBits)
{
    using P = TypeParam;
    std::vector<complexe> points = {
        {0.3, -0.7}, {-0.61, 0.2}, {0.6, 0.7},  {0.5, 0},   {-0.5, 0},   {0, 0.8},     {0.1, 0.1},
        {1e-3, 0},   {0, 0},       {1e-200, 0}, {0.999, 0}, {tiny, 0},   {0.7, -0.0},  {1, 0},
        {-1, 0},     {0, 1},       {0.6, 0.8},  {1.01, 0},  {1.1, -0.2}, {-2, 0.5},    {-0.0, -0.0},
        {qnan, 0},   {0.5, qnan},  {inf, 0},    {0, -inf},  {huge, 1},   {0.25, -0.25}};
    oracle::hasard h(1024);
    for (int degre : {-1, 0, 1, 2, 8, 127, 128, 129, 160, 161, 300, 1024, 16384}) {
        P p(degre);
        for (int i = 0; i <= degre; ++i) {
            double const re = h.uniforme(1.0);
            p.coef[i] = complexe(re, h.uniforme(1.0));
        }
        EXPECT_TRUE(comme_chaque_point(p, points)) << "degree " << degre;
    }
    EXPECT_TRUE(comme_chaque_point(P(), points)) << "array-less";
    // Signed zeros: a sum starts at +0, and -0 + -0 is -0.
    for (P const& p : {polynome_de<P>({{-0.0, -0.0}}), polynome_de<P>({{-0.0, 0.0}, {-0.0, -0.0}})})
        EXPECT_TRUE(comme_chaque_point(p, points)) << "signed zeros";
    for (auto const& t : queues_hostiles) {
        points[3] = t.z;
        EXPECT_TRUE(comme_chaque_point(hostile<P>(t), points)) << t.quoi;
    }
}

// algebra

TYPED_TEST_P(PolynomeCommun, ConversionPadsOrRefuses)
{
    using P = TypeParam;
    P const un_deux_x = polynome_de<P>({{1, 0}, {2, 0}});
    struct cas {
        P p;
        int n;
        std::vector<complexe> attendu;
        bool refuse;
    } const table[] = {
        {un_deux_x, 3, {{1, 0}, {2, 0}, {}, {}}, false},
        {un_deux_x, 1, {{1, 0}, {2, 0}}, false},
        {a<P>(), 1, {{1, 1}, {2, -1}}, true},
        {a<P>(), -1, {}, true},
        {a<P>(), -5, {}, true},
        {P(-1), 2, {{}, {}, {}}, false},
        {P(-1), -3, {}, true},
        {P(), 2, {{}, {}, {}}, false},
        {P(), -1, {}, true},
    };
    for (auto const& t : table) {
        sortie_capturee sortie;
        P const r = t.p.convert(t.n);
        EXPECT_TRUE(vaut(r, t.attendu)) << "to degree " << t.n;
        EXPECT_EQ(sortie.texte(), t.refuse ? refus : "") << "to degree " << t.n;
    }
}

TYPED_TEST_P(PolynomeCommun, SumsKeepTheLargerDegree)
{
    using P = TypeParam;
    P const un_deux_x = polynome_de<P>({{1, 0}, {2, 0}});
    P const trois_i = polynome_de<P>({{0, 3}});
    struct cas {
        P p, q;
        std::vector<complexe> attendu;
    } const table[] = {
        {un_deux_x, trois_i, {{1, 3}, {2, 0}}},
        {trois_i, un_deux_x, {{1, 3}, {2, 0}}},
        {polynome_de<P>({{1, 0}, {1, 0}}), polynome_de<P>({{-1, 0}, {-1, 0}}), {{}, {}}},
        {P(-1), a<P>(), {{1, 1}, {2, -1}, {1, 0}}},
        {a<P>(), P(-1), {{1, 1}, {2, -1}, {1, 0}}},
        {P(-1), P(-1), {}},
        {P(), un_deux_x, {{1, 0}, {2, 0}}},
        {P(), P(), {{}}},
        // The padding is added for real: -0 + +0 is +0.
        {polynome_de<P>({{1, 0}, {-0.0, -0.0}}), polynome_de<P>({{1, 0}}), {{2, 0}, {0.0, 0.0}}},
    };
    sortie_capturee sortie;
    for (auto const& t : table)
        EXPECT_TRUE(vaut(t.p + t.q, t.attendu));
    EXPECT_EQ(sortie.texte(), "");
}

TYPED_TEST_P(PolynomeCommun, ProductsVisitTheWholeTriangle)
{
    using P = TypeParam;
    P const x = polynome_de<P>({{}, {1, 0}});
    struct cas {
        P p, q;
        std::vector<complexe> attendu;
        bool refuse;
    } const table[] = {
        {polynome_de<P>({{1, 0}, {1, 0}}),
         polynome_de<P>({{1, 0}, {-1, 0}}),
         {{1, 0}, {0, 0}, {-1, 0}},
         false},
        {x, x, {{}, {}, {1, 0}}, false},
        {polynome_de<P>({{2, 0}}), polynome_de<P>({{0, 3}}), {{0, 6}}, false},
        {P(-1), x, {{}}, true},
        {x, P(-1), {{}}, true},
        {P(-1), P(-1), {}, false},
        {P(), x, {{}, {}}, false},
        // A padding zero times infinity is NaN: coefficient 2 of
        // (1 + x)(inf + x) is 1*0 + 1*1 + 0*inf.
        {polynome_de<P>({{1, 0}, {1, 0}}),
         polynome_de<P>({{inf, 0}, {1, 0}}),
         {{inf, qnan}, {inf, qnan}, {qnan, qnan}},
         false},
    };
    for (auto const& t : table) {
        sortie_capturee sortie;
        EXPECT_TRUE(vaut(t.p * t.q, t.attendu));
        EXPECT_EQ(sortie.texte(), t.refuse ? refus : "");
    }
}

// Products long enough for every path of the vector kernel: several passes
// over the shorter operand, several windows of the result, blocks cut short
// at the end, either operand the shorter; ordinary coefficients, and finite
// extremes (signed zeros, subnormals, huge values) whose sums overflow. Short
// operands, on every vector unit, are in cibles_test.cpp.
TYPED_TEST_P(PolynomeCommun, LongProductsAsTheLiteralAlgorithm)
{
    using P = TypeParam;
    struct cas {
        int m, n, sorte;
    } const table[] = {
        {127, 0, 0},   {128, 1, 0},     {129, 129, 0},   {300, 200, 0}, {5, 700, 0},
        {700, 5, 0},   {1000, 1000, 0}, {0, 1000, 0},    {257, 256, 3}, {200, 301, 1},
        {301, 200, 1}, {1100, 1030, 0}, {1030, 1100, 3},
    };
    oracle::hasard h(4096);
    for (auto const& t : table)
        EXPECT_TRUE(produit_comme_l_algorithme<P>(h, t.m, t.n, t.sorte))
            << "degrees " << t.m << " and " << t.n;
}

TYPED_TEST_P(PolynomeCommun, ConjugateFlipsEveryImaginaryPart)
{
    using P = TypeParam;
    EXPECT_TRUE(vaut(polynome_de<P>({{1, 1}, {2, -1}}).conjuge(), {{1, -1}, {2, 1}}));
    EXPECT_TRUE(vaut(polynome_de<P>({{2, 0}}).conjuge(), {{2, -0.0}}));
    EXPECT_TRUE(vaut(P(-1).conjuge(), {}));
    EXPECT_TRUE(vaut(P().conjuge(), {{0, -0.0}}));
}

TYPED_TEST_P(PolynomeCommun, OperandsAreLeftAlone)
{
    using P = TypeParam;
    P const p = a<P>();
    P const vide;
    sortie_capturee sortie;
    (void)(p + vide);
    (void)(p * vide);
    (void)p.convert(0);
    (void)(p, vide);
    EXPECT_TRUE(vaut(p, {{1, 1}, {2, -1}, {1, 0}}));
    EXPECT_TRUE(sans_tableau(vide));
}

// calculus

TYPED_TEST_P(PolynomeCommun, DerivativeAndPrimitive)
{
    using P = TypeParam;
    struct cas {
        P p;
        std::vector<complexe> derivee, primitive;
    } const table[] = {
        {a<P>(), {{2, -1}, {2, 0}}, {{}, {1, 1}, {1, -0.5}, {tiers, 0}}},
        {polynome_de<P>({{1, 0}, {2, 0}}), {{2, 0}}, {{}, {1, 0}, {1, 0}}},
        {polynome_de<P>({{1, 0}, {1, 0}, {1, 0}, {1, 0}}),
         {{1, 0}, {2, 0}, {3, 0}},
         {{}, {1, 0}, {0.5, 0}, {tiers, 0}, {0.25, 0}}},
        {polynome_de<P>({{5, 2}}), {}, {{}, {5, 2}}},
        {P(-1), {}, {{}}},
        {P(), {}, {{}, {}}},
    };
    for (auto const& t : table) {
        EXPECT_TRUE(vaut(t.p.derivative(), t.derivee));
        EXPECT_TRUE(vaut(t.p.primitive(), t.primitive));
    }
}

// 1/3 is rounded before it multiplies: (1/3) * 5 is not 5/3.
TYPED_TEST_P(PolynomeCommun, PrimitiveMultipliesByTheRoundedReciprocal)
{
    using P = TypeParam;
    P p(2);
    p.coef[2] = complexe(5, 0);
    EXPECT_TRUE(vaut(p.primitive().coef[3], {tiers * 5.0, 0}));
    EXPECT_NE(tiers * 5.0, 5.0 / 3.0);
}

TYPED_TEST_P(PolynomeCommun, DerivativeOfPrimitiveIsThePolynomial)
{
    using P = TypeParam;
    P const p = polynome_de<P>({{1, -2}, {0.5, 3}, {-4, 0.25}, {2, 2}});
    P const d = p.primitive().derivative();
    ASSERT_EQ(d.degre, p.degre);
    for (int i = 0; i <= p.degre; ++i) {
        EXPECT_NEAR(d.coef[i].reel(), p.coef[i].reel(), 1e-15);
        EXPECT_NEAR(d.coef[i].img(), p.coef[i].img(), 1e-15);
    }
}

// Against the literal algorithms, bit for bit (NaN matching NaN), on random
// polynomials: the same coefficients, the same degree, and the same refusal
// lines.

template <class P>
::testing::AssertionResult comme(P const& p, oracle::poly const& o)
{
    return vaut(p, o.coef);
}

// What f writes on std::cout, and its result.
template <class F>
auto ecrit_et_rend(F f, std::string& sortie)
{
    sortie_capturee capture;
    auto r = f();
    sortie = capture.texte();
    return r;
}

constexpr int tirages = 100000;

TYPED_TEST_P(PolynomeCommun, SameAsTheLiteralAlgorithmsOnRandomPolynomials)
{
    using P = TypeParam;
    oracle::hasard h(20261222);
    for (int t = 0; t < tirages; ++t) {
        P const p = h.template polynome<P>();
        P const q = h.template polynome<P>();
        oracle::poly const op = oracle::depuis(p), oq = oracle::depuis(q);
        complexe const z = h.point();
        std::string dit, attendu;

        ASSERT_TRUE(vaut(p(z), oracle::valeur(op, z))) << "evaluation, draw " << t;
        ASSERT_TRUE(comme(ecrit_et_rend([&] { return p + q; }, dit),
                          ecrit_et_rend([&] { return oracle::somme(op, oq); }, attendu)))
            << "sum, draw " << t;
        ASSERT_EQ(dit, attendu);
        ASSERT_TRUE(comme(ecrit_et_rend([&] { return p * q; }, dit),
                          ecrit_et_rend([&] { return oracle::produit(op, oq); }, attendu)))
            << "product, draw " << t;
        ASSERT_EQ(dit, attendu) << "product, draw " << t;
        ASSERT_TRUE(comme(p.conjuge(), oracle::conjuge(op))) << "conjugate, draw " << t;
        ASSERT_TRUE(comme(p.derivative(), oracle::derivee(op))) << "derivative, draw " << t;
        ASSERT_TRUE(comme(p.primitive(), oracle::primitive(op))) << "primitive, draw " << t;
        ASSERT_TRUE(vaut(p.integral(), oracle::integrale(op, oracle::poids_de<P>)))
            << "integral, draw " << t;
        ASSERT_TRUE(vaut(
            ecrit_et_rend([&] { return (p, q); }, dit),
            ecrit_et_rend([&] { return oracle::produit_scalaire(op, oq, oracle::poids_de<P>); },
                          attendu)))
            << "inner product, draw " << t;
        ASSERT_EQ(dit, attendu) << "inner product, draw " << t;
        ASSERT_TRUE(vaut(p.norm2(), oracle::norme2(op, oracle::poids_de<P>)))
            << "squared norm, draw " << t;
    }
}

REGISTER_TYPED_TEST_SUITE_P(
    PolynomeCommun, MovesHandTheArrayOver, DegreesWhoseCountIsNoIntAreRefused,
    SameAsTheLiteralAlgorithmsOnRandomPolynomials, DegreeConstructorZeroes, CopiesAreDeep,
    ArraylessSourcesGiveArraylessCopies, SelfAssignmentKeepsEverything, ValuesAtPoints,
    RoundingFollowsTheTermOrder, LongEvaluationsGiveTheFullSumsBits,
    TailsThatForbidOrPostponeTheStop, HostileCoefficientsAtTheEdgesOfTheTail,
    ATermAtTheEdgeOfTheSumsLastBit, ManyPointsGiveEachPointsBits, ConversionPadsOrRefuses,
    SumsKeepTheLargerDegree, ProductsVisitTheWholeTriangle, LongProductsAsTheLiteralAlgorithm,
    ConjugateFlipsEveryImaginaryPart, OperandsAreLeftAlone, DerivativeAndPrimitive,
    PrimitiveMultipliesByTheRoundedReciprocal, DerivativeOfPrimitiveIsThePolynomial);

#endif
