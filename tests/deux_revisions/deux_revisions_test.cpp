// SPDX-License-Identifier: MIT
// Both revisions of polynome in one program: two templates, each defined
// once, whose members of the same name and signature stay apart even where
// the linker merges what it takes for one definition (-flto).
#include <gtest/gtest.h>

#include "deux_revisions.h"

namespace {

TEST(DeuxRevisions, EachKeepsItsOwnMembers)
{
    double const e_1 = 0x1.78b56362cef38p-2; // exp(-1)
    EXPECT_EQ(integrale_segment().reel(), 2.0);
    EXPECT_EQ(integrale_hermite().reel(), 3.0 * e_1 + 1.0);
    EXPECT_EQ(integrale_segment().img(), 0.0);
    EXPECT_EQ(integrale_hermite().img(), 0.0);
}

} // namespace
