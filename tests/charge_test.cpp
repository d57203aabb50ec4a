// SPDX-License-Identifier: MIT
// Long products and many-point evaluations under the concurrency users bring
// themselves: many threads of their own at once, calls from inside their own
// tbb::parallel_for, caps of theirs set and lifted while other threads are in
// a call. Every result has the bits of the same job run alone on one thread.
// The work is fixed: nothing here waits on a clock.
#include <gtest/gtest.h>

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "longs.h"
#include "oracle.h"
#include "produit_long.h"
#include <mathvaleurs/polynome/polynome.h>

namespace {

using P = polynome<segment>;

// Each job goes to tasks at any thread count above one: the operands of the
// two long paths of the product (the window, and the short operand on
// either side), and evaluations whose tail the tasks share, one of them with
// a late coefficient that forbids the stop.
struct produit {
    char const* nom;
    int m, n;
};
produit const produits[] = {{"both long", 1500, 1500},
                            {"short first", 3, 300000},
                            {"short second", 300000, 2},
                            {"one long, one of 41", 40, 40000}};

struct evaluation {
    char const* nom;
    int degre;
    std::size_t points;
};
evaluation const evaluations[] = {{"degree 300", 300, 5000},
                                  {"degree 128, the tail from the first stop", 128, 5000},
                                  {"degree 5001, a huge late coefficient", 5001, 600}};

constexpr int n_produits = sizeof produits / sizeof produits[0];
constexpr int n_evaluations = sizeof evaluations / sizeof evaluations[0];

// The operands, and each job's result on one thread, drawn and computed once
// for all the tests; only read afterwards, from any thread.
struct travaux {
    std::vector<P> a, b, produit_seul;
    std::vector<P> p;
    std::vector<std::vector<complexe>> z, valeurs_seules;

    travaux()
    {
        oracle::hasard h(27);
        tbb::global_control const un(tbb::global_control::max_allowed_parallelism, 1);
        for (auto const& t : produits) {
            a.push_back(tire<P>(h, t.m));
            b.push_back(tire<P>(h, t.n));
            produit_seul.push_back(a.back() * b.back());
        }
        for (auto const& t : evaluations) {
            p.push_back(tire<P>(h, t.degre));
            if (t.degre > 4000)
                p.back().coef[4000] = complexe(1e300, -1e300);
            z.push_back(points_de_part_et_d_autre(h, t.points));
            valeurs_seules.push_back(p.back().evalue(z.back()));
        }
    }
};

travaux const& les_travaux()
{
    static travaux const t;
    return t;
}

// Job j (products first, then evaluations), against its result on one
// thread: empty when the bits are the same.
std::string ecart_du_travail(int j)
{
    travaux const& t = les_travaux();
    if (j < n_produits) {
        auto const u = static_cast<std::size_t>(j);
        if (auto const r = memes_coefficients(t.a[u] * t.b[u], t.produit_seul[u]); !r)
            return std::string(produits[j].nom) + ": " + r.message();
        return {};
    }
    auto const u = static_cast<std::size_t>(j - n_produits);
    if (auto const r = memes_valeurs(t.p[u].evalue(t.z[u]), t.valeurs_seules[u]); !r)
        return std::string(evaluations[u].nom) + ": " + r.message();
    return {};
}

// f(0), ..., f(threads - 1), each on a thread of its own, all released at
// once; their reports in order of thread.
template <class F>
std::vector<std::string> sur_des_threads(int threads, F const& f)
{
    std::mutex m;
    std::condition_variable depart;
    bool partez = false;
    std::vector<std::string> rapports(static_cast<std::size_t>(threads));
    std::vector<std::thread> fils;
    fils.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i)
        fils.emplace_back([&, i] {
            {
                std::unique_lock<std::mutex> verrou(m);
                depart.wait(verrou, [&] { return partez; });
            }
            rapports[static_cast<std::size_t>(i)] = f(i);
        });
    {
        std::lock_guard<std::mutex> const verrou(m);
        partez = true;
    }
    depart.notify_all();
    for (auto& t : fils)
        t.join();
    return rapports;
}

// Every job in turn from the i-th, so that threads started together run
// different jobs at once; the first difference.
std::string chaque_travail_depuis(int i)
{
    constexpr int n = n_produits + n_evaluations;
    for (int k = 0; k < n; ++k)
        if (std::string e = ecart_du_travail((i + k) % n); !e.empty())
            return e;
    return {};
}

int coeurs() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

::testing::AssertionResult aucun_ecart(std::vector<std::string> const& rapports)
{
    for (std::size_t i = 0; i < rapports.size(); ++i)
        if (!rapports[i].empty())
            return ::testing::AssertionFailure() << "thread " << i << ", " << rapports[i];
    return ::testing::AssertionSuccess();
}

TEST(Charge, ManyUserThreadsAtOnce)
{
    les_travaux();
    EXPECT_TRUE(aucun_ecart(sur_des_threads(4 * coeurs(), chaque_travail_depuis)));
}

// Inside a user's parallel_for, where a call that blocked its thread to wait
// for its own tasks could wait for ever on tasks queued behind it.
TEST(Charge, CalledFromInsideAUsersParallelFor)
{
    les_travaux();
    constexpr int n = n_produits + n_evaluations;
    std::vector<std::string> rapports(static_cast<std::size_t>(2 * n));
    tbb::parallel_for(
        0, 2 * n, [&](int i) { rapports[static_cast<std::size_t>(i)] = ecart_du_travail(i % n); });
    EXPECT_TRUE(aucun_ecart(rapports));
}

// One user thread sets a cap and runs every job under it, then lifts it,
// while the others run every job across the moments it is set and lifted.
TEST(Charge, UnderAUsersCapWhileOtherThreadsRun)
{
    les_travaux();
    for (std::size_t plafond : {1, 2}) {
        auto const rapports = sur_des_threads(2 * coeurs() + 1, [plafond](int i) {
            if (i > 0)
                return chaque_travail_depuis(i);
            tbb::global_control const cap(tbb::global_control::max_allowed_parallelism, plafond);
            return chaque_travail_depuis(0);
        });
        EXPECT_TRUE(aucun_ecart(rapports)) << "cap " << plafond;
    }
}

} // namespace
