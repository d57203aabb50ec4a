// SPDX-License-Identifier: MIT
#ifndef TESTS_POINTS_MULTIPLES_H
#define TESTS_POINTS_MULTIPLES_H

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <vector>

#include "complexe_support.h"
#include "oracle.h"

// p's values at many points, against p(z) at each point and against the
// oracle's sum, bit for bit; then the same values written in place of the
// points.
template <class P>
::testing::AssertionResult comme_chaque_point(P const& p, std::vector<complexe> const& z)
{
    std::vector<complexe> const v = p.evalue(z);
    if (v.size() != z.size())
        return ::testing::AssertionFailure() << v.size() << " values for " << z.size() << " points";
    oracle::poly const o = oracle::depuis(p);
    for (std::size_t k = 0; k < z.size(); ++k) {
        if (auto const r = vaut(v[k], p(z[k])); !r)
            return ::testing::AssertionFailure()
                   << "point " << k << ", " << texte(z[k]) << ", against p(z): " << r.message();
        if (auto const r = vaut(v[k], oracle::valeur_puissances_portees(o, z[k])); !r)
            return ::testing::AssertionFailure() << "point " << k << ", " << texte(z[k])
                                                 << ", against the oracle: " << r.message();
    }
    std::vector<complexe> en_place = z;
    p.evalue(en_place.data(), en_place.size(), en_place.data());
    for (std::size_t k = 0; k < z.size(); ++k)
        if (auto const r = vaut(en_place[k], v[k]); !r)
            return ::testing::AssertionFailure() << "in place, point " << k << ": " << r.message();
    return ::testing::AssertionSuccess();
}

// Tails that the lanes' stop gets right only by reading every coefficient of
// the tail, the last one included, and by preparing its bound before it
// first uses it: a NaN as the last coefficient, where the stop would
// otherwise come at the first checkpoints (at degree 128 the tail is that one
// coefficient); and a point outside the circle, where no stop may come, after
// a constant so large that the terms look negligible at the first checkpoint
// to a bound that was never prepared. Each at points near its own.
struct queue_des_lanes {
    char const* quoi;
    int degre;
    complexe z;
    complexe (*coef)(int i, int n);
};
inline queue_des_lanes const queues_des_lanes[] = {
    {"a NaN last, degree 200",
     200,
     {0.5, 0},
     [](int i, int n) {
         return i == n ? complexe(std::numeric_limits<double>::quiet_NaN(), 0) : complexe(1, 1);
     }},
    {"a NaN last, degree 128: a tail of one coefficient",
     128,
     {0.5, 0.25},
     [](int i, int n) {
         return i == n ? complexe(0, std::numeric_limits<double>::quiet_NaN()) : complexe(1, 1);
     }},
    {"1e300 + the sum of x^k at 1.1, degree 7200",
     7200,
     {1.1, 0},
     [](int i, int) { return complexe(i == 0 ? 1e300 : 1.0, 0); }},
};

template <class P>
P polynome_de_queue(queue_des_lanes const& t)
{
    P p(t.degre);
    for (int i = 0; i <= t.degre; ++i)
        p.coef[i] = t.coef(i, t.degre);
    return p;
}

// combien points on z's ray from the origin, z first and none nearer the
// origin than z: a lane that stops too early shows only if all the lanes of
// its vectors do, and the points of one ray stop, or not, alike.
inline std::vector<complexe> points_pres_de(complexe z, std::size_t combien)
{
    std::vector<complexe> points(combien);
    for (std::size_t k = 0; k < combien; ++k)
        points[k] = (1.0 + static_cast<double>(k % 16) / 64) * z;
    return points;
}

#endif
