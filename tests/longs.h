// SPDX-License-Identifier: MIT
#ifndef TESTS_LONGS_H
#define TESTS_LONGS_H

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "complexe_support.h"
#include "oracle.h"

// Points, and comparisons of whole results, for the jobs long enough to be
// shared among the cores.

// Points inside the unit circle, where the lanes stop, and on or just
// outside it, where they run to the end.
inline std::vector<complexe> points_de_part_et_d_autre(oracle::hasard& h, std::size_t combien)
{
    std::vector<complexe> z(combien);
    for (std::size_t k = 0; k < combien; ++k) {
        double const rayon =
            k % 3 ? 0.9 * static_cast<double>(k % 7) / 7 : 1.0 + 1e-3 * static_cast<double>(k % 2);
        double const re = rayon * h.uniforme(1.0);
        z[k] = complexe(re, rayon * h.uniforme(1.0));
    }
    return z;
}

template <class P>
::testing::AssertionResult memes_coefficients(P const& p, P const& q)
{
    if (p.degre != q.degre)
        return ::testing::AssertionFailure() << "degrees " << p.degre << " and " << q.degre;
    for (int k = 0; k <= p.degre; ++k)
        if (auto const v = vaut(p.coef[k], q.coef[k]); !v)
            return ::testing::AssertionFailure() << "coefficient " << k << ": " << v.message();
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult memes_valeurs(std::vector<complexe> const& v,
                                                std::vector<complexe> const& attendu)
{
    if (v.size() != attendu.size())
        return ::testing::AssertionFailure()
               << v.size() << " values, " << attendu.size() << " expected";
    for (std::size_t k = 0; k < v.size(); ++k)
        if (auto const r = vaut(v[k], attendu[k]); !r)
            return ::testing::AssertionFailure() << "point " << k << ": " << r.message();
    return ::testing::AssertionSuccess();
}

#endif
