// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_PARALLELE_H
#define MATHVALEURS_COMPLEXE_NOYAUX_PARALLELE_H

// How the vector kernels share a long job among the cores: in tasks of
// oneTBB's, whose pool belongs to TBB and to the program, never to the
// library, so that the caller's own parallelism and its caps
// (tbb::global_control) hold. Built without TBB (MATHVALEURS_TBB=OFF), every
// job is one task. Only the kernels' units include this; it is not installed.
//
// A job is split into tasks that each compute whole results (whole
// coefficients of a product, whole values of an evaluation) in the order the
// definition gives: the bits never depend on the number of tasks or threads.

#include <algorithm>

#ifdef MATHVALEURS_AVEC_TBB
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>
#endif

namespace mathvaleurs_detail {

// Complex multiply-adds a task at least: about 60 µs of a core's work, well
// above what starting a task costs.
constexpr long long termes_par_tache = 1LL << 18;

// How many tasks a job of `termes` multiply-adds is worth: one below two
// tasks' worth or when one core is allowed, and otherwise sixteen a core, so
// that cores that finish early, or run slower, take over the rest: the last
// task to end bounds the job, and with four a core it held the speed-up on
// 15 cores to about 9 (measured by the produit_coeurs rows).
inline int taches_utiles(long long termes)
{
#ifdef MATHVALEURS_AVEC_TBB
    if (termes < 2 * termes_par_tache)
        return 1;
    auto const coeurs = static_cast<long long>(std::min<std::size_t>(
        static_cast<std::size_t>(tbb::this_task_arena::max_concurrency()),
        tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism)));
    if (coeurs <= 1)
        return 1;
    return static_cast<int>(std::min(termes / termes_par_tache, 16 * coeurs));
#else
    (void)termes;
    return 1;
#endif
}

// a / b rounded up, for a >= 0 and b > 0: the length of slices that cover a
// in b of them, or the number of slices of length b that cover a, with no
// a + b - 1 formed that could pass the type's range.
template <class T>
constexpr T par_exces(T a, T b)
{
    return a / b + (a % b != 0);
}

// f(0), ..., f(taches - 1), in any order and on any thread.
template <class F>
void en_parallele(int taches, F const& f)
{
#ifdef MATHVALEURS_AVEC_TBB
    tbb::parallel_for(0, taches, f);
#else
    for (int t = 0; t < taches; ++t)
        f(t);
#endif
}

} // namespace mathvaleurs_detail

#endif
