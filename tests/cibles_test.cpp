// SPDX-License-Identifier: MIT
// The vector kernels on every unit this processor has, not only the widest,
// which is all that dispatch would otherwise pick here: each narrower target
// has lane counts, edges and fallbacks of its own, and must give the same
// bits.
#include <gtest/gtest.h>

#include <hwy/tests/hwy_gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "chaque_nombre_de_threads.h"
#include "complexe_support.h"
#include "oracle.h"
#include "points_multiples.h"
#include "produit_long.h"
#include <mathvaleurs/complexe/noyaux/parallele.h>
#include <mathvaleurs/complexe/noyaux/produit.h>
#include <mathvaleurs/complexe/noyaux/valeurs_aux_points.h>
#include <mathvaleurs/polynome/polynome.h>

namespace {

using P = polynome<segment>;
using namespace speciaux;

// Highway's own fixture: each test once per target this processor has and
// the library was compiled for, forced through Highway's switch, and failed
// if no dynamic dispatch ran.
class ChaqueCible : public hwy::TestWithParamTarget {};
HWY_TARGET_INSTANTIATE_TEST_SUITE_P(ChaqueCible);

TEST_P(ChaqueCible, IsTheOneThatRuns)
{
    EXPECT_STREQ(unite_vectorielle(), hwy::TargetName(GetParam()));
}

// Short operands of 1 to 18 coefficients, on both sides of the length at
// which the kernel changes method (4), against longer ones whose middle is
// shorter than, equal to or longer than a few vectors; then long ones, one
// long enough to be cut into slices among the cores, each slice a range of
// r's coefficients that the unit's loop must keep to, and two with a shorter
// operand of more coefficients than a pass holds (1024), as either operand.
// Ordinary coefficients, and finite extremes whose sums overflow.
TEST_P(ChaqueCible, ProductsAsTheLiteralAlgorithm)
{
    struct cas {
        int m, n, sorte;
    };
    std::vector<cas> table = {{129, 129, 0},   {300, 200, 3},   {200, 301, 1},  {1000, 17, 0},
                              {1030, 1100, 3}, {1100, 1030, 1}, {1500, 1500, 0}};
    for (int s : {0, 1, 2, 3, 4, 7, 15, 16, 17})
        for (int l : {s, s + 1, s + 3, s + 8, s + 9, 2 * s + 40, 300}) {
            table.push_back({s, l, s % 2 ? 3 : 0});
            table.push_back({l, s, s % 2 ? 1 : 0});
        }
    oracle::hasard h(2612);
    for (auto const& t : table)
        EXPECT_TRUE(produit_comme_l_algorithme<P>(h, t.m, t.n, t.sorte))
            << "degrees " << t.m << " and " << t.n;
}

// The product declines exactly when a part of an operand is not finite, at
// every place of arrays of every length up to a few vectors.
TEST_P(ChaqueCible, ProductsDeclineNonFiniteOperands)
{
    oracle::hasard h(1222);
    for (int n = 0; n <= 37; ++n) {
        std::vector<complexe> c(static_cast<std::size_t>(n));
        for (complexe& x : c)
            x = h.paire(0, 0);
        complexe const un(1, 0);
        std::vector<complexe> r(static_cast<std::size_t>(n) + 1);
        EXPECT_TRUE(mathvaleurs_detail::produit_si_fini(c.data(), n - 1, &un, 0, r.data())) << n;
        for (int partie = 0; partie < 2 * n; ++partie)
            for (double special : {inf, -inf, qnan}) {
                std::vector<complexe> d = c;
                complexe& x = d[static_cast<std::size_t>(partie / 2)];
                x = partie % 2 ? complexe(x.reel(), special) : complexe(special, x.img());
                EXPECT_FALSE(mathvaleurs_detail::produit_si_fini(&un, 0, d.data(), n - 1, r.data()))
                    << n << ", " << partie;
            }
    }
}

// Every count of points from none to three groups of the widest unit's
// vectors and a ragged end, so that each lane and each edge of a group holds
// a value: points inside the circle, whose lanes stop at different terms, and
// points on or outside it, which run to the end. Degrees below the first
// checkpoint, and past it.
TEST_P(ChaqueCible, ManyPointsAtEveryCount)
{
    oracle::hasard h(2112);
    constexpr int groupe = static_cast<int>(mathvaleurs_detail::points_par_passe_max);
    complexe const sortes[] = {{0.3, -0.7}, {0.05, 0.1}, {-0.9, 0.2}, {0, 0},    {1, 0},
                               {0.6, 0.8},  {1.2, -0.1}, {0.5, 0},    {0, -0.0}, {-0.8, 0}};
    for (int degre : {0, 3, 160, 400}) {
        P p(degre);
        for (int i = 0; i <= degre; ++i) {
            double const re = h.uniforme(1.0);
            p.coef[i] = complexe(re, h.uniforme(1.0));
        }
        for (bool interieur : {true, false})
            for (int n = 0; n <= 3 * groupe + 1; ++n) {
                std::vector<complexe> z(static_cast<std::size_t>(n));
                for (int k = 0; k < n; ++k)
                    z[static_cast<std::size_t>(k)] =
                        interieur
                            ? complexe(sortes[k % 3].reel() * (1 + k % 5) / 8, sortes[k % 3].img())
                            : sortes[(k * 7) % 10];
                EXPECT_TRUE(comme_chaque_point(p, z)) << "degree " << degre << ", " << n
                                                      << (interieur ? " points inside" : " points");
            }
    }
}

// Few points at high degrees, where the work is shared among tasks: every
// count of points from none to three vectors of the widest unit and one
// more, on both sides of the degree at which the work is shared, and at
// degrees whose tasks outnumber the points (the slices must still hold at
// least a point each), at one thread, two and all. Inside the circle, where
// each value stops early; each against p(z), bit for bit.
TEST_P(ChaqueCible, FewPointsAtHighDegrees)
{
    constexpr long long partage = 2 * mathvaleurs_detail::termes_par_tache; // terms a job, at least
    constexpr int points_max =
        3 * static_cast<int>(mathvaleurs_detail::points_par_passe_max / 2) + 1;
    oracle::hasard h(1221);
    std::vector<complexe> z(static_cast<std::size_t>(points_max));
    for (complexe& x : z) {
        double const re = h.uniforme(0.7);
        x = complexe(re, h.uniforme(0.7));
    }
    // Every count, from none, below and at the first degree its job is
    // shared at; then, for the degrees whose tasks outnumber any count of
    // points, every count up to a vector of the widest unit and one more,
    // and a few beyond.
    struct cas {
        int degre, points;
    };
    std::vector<cas> table;
    for (int n = 0; n <= points_max; ++n) {
        long long const premier = n == 0 ? 0 : (partage + n - 1) / n - 1;
        for (long long d : {premier - 1, premier})
            table.push_back({static_cast<int>(std::max(d, 0LL)), n});
    }
    for (int degre : {1 << 18, (1 << 19) - 1, (1 << 21) - 1})
        for (int n = 0; n <= points_max; n += n <= 33 ? 1 : 31)
            table.push_back({degre, n});
    std::sort(table.begin(), table.end(), [](cas a, cas b) {
        return a.degre < b.degre || (a.degre == b.degre && a.points < b.points);
    });
    P p;
    std::vector<complexe> attendu;
    for (auto const& t : table) {
        if (t.degre != p.degre || !p.coef) {
            p = tire<P>(h, t.degre);
            attendu.clear();
        }
        auto const n = static_cast<std::size_t>(t.points);
        while (attendu.size() < n)
            attendu.push_back(p(z[attendu.size()]));
        std::vector<complexe> const points(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(n));
        auto const v = a_chaque_nombre_de_threads([&] { return p.evalue(points); });
        for (std::size_t k = 0; k < v.size(); ++k)
            for (std::size_t i = 0; i < n; ++i)
                ASSERT_TRUE(vaut(v[k][i], attendu[i]))
                    << "degree " << t.degre << ", " << n << " points, thread count #" << k
                    << ", point " << i;
    }
}

// The tails the lanes must read to their last coefficient, at a few points,
// on each unit.
TEST_P(ChaqueCible, LanesReadTheWholeTail)
{
    for (auto const& t : queues_des_lanes)
        EXPECT_TRUE(comme_chaque_point(polynome_de_queue<P>(t), points_pres_de(t.z, 37))) << t.quoi;
}

} // namespace
