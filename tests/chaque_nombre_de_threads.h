// SPDX-License-Identifier: MIT
#ifndef TESTS_CHAQUE_NOMBRE_DE_THREADS_H
#define TESTS_CHAQUE_NOMBRE_DE_THREADS_H

#include <cstddef>
#include <vector>

#ifdef MATHVALEURS_AVEC_TBB
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>
#endif

// f() under a cap of one thread, two, and every thread TBB offers; the first
// result is the one the others must match. Built without TBB, f() once.
template <class F>
auto a_chaque_nombre_de_threads(F f)
{
    std::vector<decltype(f())> resultats;
#ifdef MATHVALEURS_AVEC_TBB
    for (int threads : {1, 2, tbb::info::default_concurrency()}) {
        tbb::global_control const plafond(tbb::global_control::max_allowed_parallelism,
                                          static_cast<std::size_t>(threads));
        resultats.push_back(f());
    }
#else
    resultats.push_back(f());
#endif
    return resultats;
}

#endif
