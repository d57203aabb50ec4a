// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_BENCH_PIC_H
#define MATHVALEURS_BENCH_PIC_H

#include <cstdint>

// The arithmetic peak of this processor's vector unit, on the unit the
// kernels dispatch to: what the kernels' rows are stated against.
namespace pic {

// What a probe computed: its terms, and a sum of its lanes to keep them.
struct mesure {
    std::int64_t termes;
    double somme;
};

// `pas` steps of independent rounded products and sums, each step as many
// terms as the unit's vectors of the probe hold lanes: a complex
// multiply-add's mix (4 products, 4 sums a term, as the product's kernel
// computes one), or a point-term's (8 products, 6 sums, as the many-point
// evaluation computes one).
mesure multiplications_additions(std::int64_t pas);
mesure points_termes(std::int64_t pas);

// The vector unit the probes ran on, in Highway's name: the same as the
// kernels' when the same targets are compiled in both.
char const* unite();

} // namespace pic

#endif
