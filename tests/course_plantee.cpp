// SPDX-License-Identifier: MIT
// A job shared among tasks as the library shares its long products and
// evaluations (en_parallele): each task writes its own slice of one array.
// Built with COURSE_PLANTEE, each task writes the first element of the next
// slice too, so that two slices write one element, as a slip in a kernel's
// slicing would; the race mode must report it under its own suppressions
// (.ci/courses.sh runs both programs). The job runs a few times over in an
// arena of four threads, whatever the machine has, for the tasks to land on
// different threads.
#include <cstdio>
#include <vector>

#include <mathvaleurs/complexe/noyaux/parallele.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/task_arena.h>

#ifndef COURSE_PLANTEE
#define COURSE_PLANTEE 0
#endif

int main()
{
    constexpr int taches = 64;
    constexpr int tranche = 4096;
    std::vector<double> valeurs(static_cast<std::size_t>(taches) * tranche + 1, 0.0);
    tbb::global_control const threads(tbb::global_control::max_allowed_parallelism, 4);
    tbb::task_arena arene(4);
    arene.execute([&] {
        for (int fois = 0; fois < 20; ++fois)
            mathvaleurs_detail::en_parallele(taches, [&](int t) {
                std::size_t const debut = static_cast<std::size_t>(t) * tranche;
                std::size_t const fin = debut + tranche + (COURSE_PLANTEE ? 1 : 0);
                for (std::size_t i = debut; i < fin; ++i)
                    valeurs[i] = valeurs[i] * 0.5 + static_cast<double>(i);
            });
    });
    std::printf("%a\n", valeurs[tranche]);
    return 0;
}
