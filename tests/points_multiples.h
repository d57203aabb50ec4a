// SPDX-License-Identifier: MIT
#ifndef TESTS_POINTS_MULTIPLES_H
#define TESTS_POINTS_MULTIPLES_H

#include <gtest/gtest.h>

#include <cstddef>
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

#endif
