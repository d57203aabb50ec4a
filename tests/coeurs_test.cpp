// SPDX-License-Identifier: MIT
// Products and evaluations long enough to be shared among the cores: at one
// thread, two, and every thread TBB offers, the same bits, which are those of
// the literal algorithm and of p(z).
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "chaque_nombre_de_threads.h"
#include "complexe_support.h"
#include "longs.h"
#include "oracle.h"
#include "points_multiples.h"
#include "produit_long.h"
#include <mathvaleurs/polynome/polynome.h>

namespace {

using P = polynome<segment>;

// Both operands long, so that every slice holds several passes of the
// kernel; one short and one long, for the short-operand path and its edges;
// one with more tasks than grains on a machine of more than 16 cores, where
// slices come out empty; and one whose infinite coefficient makes padding
// terms NaN, which the tasks must leave to the whole triangle as one core
// does.
TEST(Coeurs, ProductsHaveTheSameBitsAtEveryThreadCount)
{
    struct cas {
        int m, n;
        bool infini = false; // p's first coefficient is infinite
    } const table[] = {{1500, 1500}, {3000, 1100}, {1100, 3000}, {2, 200000},
                       {200000, 1},  {40, 40000},  {8192, 8192}, {1000, 1000, true}};
    oracle::hasard h(15);
    for (auto const& t : table) {
        P p = tire<P>(h, t.m);
        P const q = tire<P>(h, t.n);
        if (t.infini)
            p.coef[0] = complexe(speciaux::inf, 1.0);
        auto const r = a_chaque_nombre_de_threads([&] { return p * q; });
        for (std::size_t k = 1; k < r.size(); ++k)
            EXPECT_TRUE(memes_coefficients(r[k], r[0]))
                << "degrees " << t.m << " and " << t.n << ", thread count #" << k;
        if (t.infini) {
            EXPECT_EQ(ecart(r[0], oracle::produit(oracle::depuis(p), oracle::depuis(q)).coef), "")
                << "degrees " << t.m << " and " << t.n << ", an infinite coefficient";
        }
    }
    // And those bits are the definition's, on every core.
    EXPECT_TRUE(produit_comme_l_algorithme<P>(h, 1500, 1500, 0));
}

// Points inside the circle, where the lanes stop, and on or outside it,
// where they run to the end, at degrees whose tail is read once for all the
// tasks, one of them with a huge coefficient late in it.
TEST(Coeurs, EvaluationsHaveTheSameBitsAtEveryThreadCount)
{
    oracle::hasard h(16);
    std::vector<complexe> const z = points_de_part_et_d_autre(h, 5000);
    for (int degre : {300, 5000, 5001}) {
        P p = tire<P>(h, degre);
        if (degre == 5001)
            p.coef[4000] = complexe(1e300, -1e300); // a late coefficient that forbids the stop
        auto const v = a_chaque_nombre_de_threads([&] { return p.evalue(z); });
        for (std::size_t k = 1; k < v.size(); ++k)
            for (std::size_t i = 0; i < z.size(); ++i)
                ASSERT_TRUE(vaut(v[k][i], v[0][i]))
                    << "degree " << degre << ", thread count #" << k << ", point " << i;
        EXPECT_TRUE(comme_chaque_point(p, z)) << "degree " << degre;
    }
}

// The tails the lanes must read to their last coefficient, read here once
// for all the tasks: points enough for about four tasks' worth of terms.
TEST(Coeurs, TasksReadTheWholeTail)
{
    for (auto const& t : queues_des_lanes) {
        std::size_t const combien =
            (std::size_t{1} << 20) / (static_cast<std::size_t>(t.degre) + 1) + 1;
        P const p = polynome_de_queue<P>(t);
        std::vector<complexe> const z = points_pres_de(t.z, combien);
        auto const r = a_chaque_nombre_de_threads([&] { return comme_chaque_point(p, z); });
        for (std::size_t k = 0; k < r.size(); ++k)
            EXPECT_TRUE(r[k]) << t.quoi << ", thread count #" << k;
    }
}

// Fewer points than tasks: the slices of points are still whole pairs of
// vectors, at least one of them.
TEST(Coeurs, FewPointsAtAHighDegree)
{
    oracle::hasard h(100000);
    P const p = tire<P>(h, 100000);
    std::vector<complexe> z(100);
    for (std::size_t k = 0; k < z.size(); ++k) {
        double const rayon = k % 2 ? 0.99 : 1.0 + 1e-6;
        double const re = rayon * h.uniforme(1.0);
        z[k] = complexe(re, rayon * h.uniforme(1.0));
    }
    auto const r = a_chaque_nombre_de_threads([&] { return comme_chaque_point(p, z); });
    for (std::size_t k = 0; k < r.size(); ++k)
        EXPECT_TRUE(r[k]) << "thread count #" << k;
}

} // namespace
