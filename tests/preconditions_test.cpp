// SPDX-License-Identifier: MIT
// evalue's preconditions, which a build with assert on checks: this unit is
// built without NDEBUG whatever the build type.
#include <gtest/gtest.h>

#include <vector>

#include <mathvaleurs/polynome/polynome.h>

namespace {

using P = polynome<segment>;

TEST(EvaluePreconditions, NullArraysWithPointsAndOverlapsAreRefused)
{
    P const p(3);
    std::vector<complexe> z(8, complexe(0.5, 0.25));
    EXPECT_DEATH(p.evalue(nullptr, 1, z.data()), "a null array of points or values");
    EXPECT_DEATH(p.evalue(z.data(), 1, nullptr), "a null array of points or values");
    EXPECT_DEATH(p.evalue(z.data(), 4, z.data() + 1), "overlap the points without being them");
    EXPECT_DEATH(p.evalue(z.data() + 3, 4, z.data()), "overlap the points without being them");
}

TEST(EvaluePreconditions, WhatTheyAllow)
{
    P p(2);
    p.coef[0] = complexe(1, 0);
    p.coef[2] = complexe(0, 1);
    std::vector<complexe> z(8, complexe(2, 0));
    p.evalue(nullptr, 0, nullptr);       // nothing to read or write
    p.evalue(z.data(), 4, z.data() + 4); // side by side
    p.evalue(z.data(), 4, z.data());     // in place
    for (complexe const& v : z) {        // 1 + i·2^2
        EXPECT_EQ(v.reel(), 1.0);
        EXPECT_EQ(v.img(), 4.0);
    }
}

} // namespace
