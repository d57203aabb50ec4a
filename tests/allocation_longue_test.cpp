// SPDX-License-Identifier: MIT
// Long products and evaluations at many points, large enough to go to
// oneTBB's tasks, with each of their array allocations refused in turn: the
// call fails with std::bad_alloc, leaks nothing (the sanitizer and memcheck
// modes run this test), leaves its operands and whatever it was to write as
// they were, and the next call gives the bits of a call that never failed.
// A copy assignment likewise, whose target must keep the array it owns.
//
// Only operator new[] is refused, which every coefficient array goes
// through. oneTBB allocates its tasks with its own allocator, and the
// vectors of results go through std::allocator: neither can be refused here.
// oneTBB's one array on the calling thread is out of the way too
// (tous_les_threads_lances).
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>
#include <utility>
#include <vector>

#ifdef MATHVALEURS_AVEC_TBB
#include <atomic>
#include <chrono>
#include <thread>

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_arena.h>
#endif

#include "complexe_support.h"
#include "oracle.h"
#include "produit_long.h"
#include "support/allocations.h"
#include <mathvaleurs/polynome/polynome.h>

namespace {

using P = polynome<segment>;

// What a call reads, and what it writes.
struct entrees {
    P p, q;
    std::vector<complexe> z;
};
struct sorties {
    P p;
    std::vector<complexe> v;
};

::testing::AssertionResult memes(sorties const& a, sorties const& b)
{
    std::vector<complexe> const coefficients(b.p.coef, b.p.coef + b.p.degre + 1);
    if (std::string const e = ecart(a.p, coefficients); !e.empty())
        return ::testing::AssertionFailure() << "polynomial: " << e;
    if (a.v.size() != b.v.size())
        return ::testing::AssertionFailure() << a.v.size() << " values, expected " << b.v.size();
    for (std::size_t k = 0; k < a.v.size(); ++k)
        if (auto const r = vaut(a.v[k], b.v[k]); !r)
            return ::testing::AssertionFailure() << "value " << k << ": " << r.message();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult memes(entrees const& a, entrees const& b)
{
    return memes(sorties{a.p, a.z}, sorties{b.p, b.z}) && memes(sorties{a.q, {}}, sorties{b.q, {}})
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << "an operand changed";
}

// (1000, 1000) is about four tasks' worth of terms, 3 000 points at degree
// 200 two; the points inside the circle, where the lanes stop, and outside.
entrees tirees()
{
    oracle::hasard h(27);
    entrees e{tire<P>(h, 1000), tire<P>(h, 1000), std::vector<complexe>(3000)};
    for (std::size_t k = 0; k < e.z.size(); ++k) {
        double const rayon = k % 2 ? 0.7 : 1.01;
        double const re = rayon * h.uniforme(1.0);
        e.z[k] = complexe(re, rayon * h.uniforme(1.0));
    }
    return e;
}

P courte_evaluee(entrees const& e)
{
    P p(200);
    for (int i = 0; i <= 200; ++i)
        p.coef[i] = e.p.coef[i];
    return p;
}

// What each call writes to before it runs: a value no call gives.
sorties temoin(std::size_t valeurs)
{
    P p(3);
    for (int i = 0; i <= 3; ++i)
        p.coef[i] = complexe(7, -7);
    return {p, std::vector<complexe>(valeurs, complexe(7, -7))};
}

// Whether every thread of oneTBB's pool has run, so that none is launched
// from then on. oneTBB launches its workers as jobs ask for them, a few at a
// time, and the thread that launches one first copies its affinity mask into
// an array of operator new[]'s. That thread can be the caller, in any job
// that finds a worker not yet launched: refused there, the array made an
// evaluation fail after another thread had written its slice of the values
// (on a CI machine), or left oneTBB waiting for a worker that never started.
// A thread made to wait here for all the others is a thread launched.
// Built without oneTBB, there is no pool.
bool tous_les_threads_lances()
{
#ifdef MATHVALEURS_AVEC_TBB
    int const threads = tbb::this_task_arena::max_concurrency();
    std::atomic<int> arrives{0};
    // A pool capped below the machine would never bring them all.
    auto const limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    tbb::parallel_for(
        0, threads,
        [&](int) {
            ++arrives;
            while (arrives.load() < threads && std::chrono::steady_clock::now() < limite)
                std::this_thread::yield();
        },
        tbb::simple_partitioner());
    return arrives.load() == threads;
#else
    return true;
#endif
}

TEST(AllocationLongue, EachRefusedAllocationLeavesEverythingAsItWas)
{
    ASSERT_TRUE(tous_les_threads_lances());
    struct cas {
        char const* quoi;
        void (*f)(entrees const& e, P const& courte, sorties& s);
        std::size_t valeurs; // the values the call writes
        bool tableaux;       // whether it asks for arrays at all
    } const table[] = {
        {"p * q", [](entrees const& e, P const&, sorties& s) { s.p = e.p * e.q; }, 0, true},
        {"(p, q)", [](entrees const& e, P const&, sorties& s) { s.v[0] = (e.p, e.q); }, 1, true},
        {"p.norm2()", [](entrees const& e, P const&, sorties& s) { s.v[0] = e.p.norm2(); }, 1,
         true},
        {"p.evalue(z, n, v)",
         [](entrees const& e, P const& courte, sorties& s) {
             courte.evalue(e.z.data(), e.z.size(), s.v.data());
         },
         3000, false},
        {"p.evalue(z)",
         [](entrees const& e, P const& courte, sorties& s) { s.v = courte.evalue(e.z); }, 3000,
         false},
    };
    entrees const e = tirees();
    P const courte = courte_evaluee(e);
    for (auto const& t : table) {
        sorties attendu = temoin(t.valeurs);
        t.f(e, courte, attendu); // the call that never failed; the pool of threads started
        int refusees = 0;
        for (int rang = 1;; ++rang) {
            // A snapshot, to see e unchanged after a refusal.
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            entrees const avant = e;
            sorties s = temoin(t.valeurs);
            bool echec = false;
            {
                allocations_comptees allocations(allocations_comptees::refus_du{rang});
                try {
                    t.f(e, courte, s);
                } catch (std::bad_alloc const&) {
                    echec = true;
                }
            }
            EXPECT_TRUE(memes(e, avant)) << t.quoi << ", allocation " << rang << " refused";
            if (!echec) {
                EXPECT_TRUE(memes(s, attendu)) << t.quoi << ", nothing refused";
                break;
            }
            ++refusees;
            EXPECT_TRUE(memes(s, temoin(t.valeurs)))
                << t.quoi << ", allocation " << rang << " refused: the result was written to";
            sorties suivant = temoin(t.valeurs);
            t.f(e, courte, suivant);
            EXPECT_TRUE(memes(suivant, attendu))
                << t.quoi << ", after allocation " << rang << " was refused";
        }
        EXPECT_EQ(refusees > 0, t.tableaux) << t.quoi << ": " << refusees << " allocations";
    }
}

// p holds attendu's degree and bits, or is array-less as attendu is.
::testing::AssertionResult tient(P const& p, P const& attendu)
{
    if (!attendu.coef || !p.coef) {
        if (p.coef || attendu.coef || p.degre != attendu.degre)
            return ::testing::AssertionFailure()
                   << "degree " << p.degre << (p.coef ? " with" : " without")
                   << " an array, expected " << attendu.degre
                   << (attendu.coef ? " with one" : " without");
        return ::testing::AssertionSuccess();
    }
    return memes(sorties{p, {}}, sorties{attendu, {}});
}

// A degree, or an array-less polynomial (one moved from) for sans_tableau.
constexpr int sans_tableau = -2;

P fait(int degre, oracle::hasard& h)
{
    P p = tire<P>(h, degre == sans_tableau ? 3 : degre);
    if (degre == sans_tableau) {
        P const pris(std::move(p));
    }
    return p; // NOLINT(bugprone-use-after-move): the array-less state is the point
}

TEST(AllocationLongue, EachRefusedAssignmentLeavesItsTargetAsItWas)
{
    struct cas {
        char const* quoi;
        int cible, source;
        bool tableaux; // whether the copy asks for an array at all
    } const table[] = {
        {"onto a longer polynomial", 1000, 3, true},
        {"onto a shorter polynomial", 3, 1000, true},
        {"of degree -1", 7, -1, true},
        {"onto an array-less polynomial", sans_tableau, 1000, true},
        {"of an array-less polynomial", 1000, sans_tableau, false},
    };
    for (auto const& t : table) {
        oracle::hasard h(41);
        P const source = fait(t.source, h);
        P const avant = fait(t.cible, h);
        int refusees = 0;
        for (int rang = 1;; ++rang) {
            P cible = avant;
            bool echec = false;
            {
                allocations_comptees allocations(allocations_comptees::refus_du{rang});
                try {
                    cible = source;
                } catch (std::bad_alloc const&) {
                    echec = true;
                }
            }
            if (!echec) {
                EXPECT_TRUE(tient(cible, source)) << t.quoi << ", nothing refused";
                break;
            }
            ++refusees;
            EXPECT_TRUE(tient(cible, avant))
                << t.quoi << ", allocation " << rang << " refused: the target changed";
            // Its array still its own: written to, copied into, then freed once
            // as it goes out of scope.
            if (cible.coef)
                cible.coef[0] = complexe(5, 5);
            // A new array, which a freed one of the target's would become.
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            P const autre = avant;
            cible = source;
            EXPECT_TRUE(tient(cible, source))
                << t.quoi << ", after allocation " << rang << " was refused";
            EXPECT_TRUE(tient(autre, avant))
                << t.quoi << ", after allocation " << rang << " was refused";
        }
        EXPECT_EQ(refusees > 0, t.tableaux) << t.quoi << ": " << refusees << " allocations";
    }
}

} // namespace
