// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

#include "support/affecte_a_soi.h"
#include "support/capture.h"
#include "support/rationnel_exact.h"
#include <mathvaleurs/anneauquad/anneauquad.h>
#include <mathvaleurs/anneauquad/anneauquad2.h>
#include <mathvaleurs/rationnel/rationnel.h>

namespace {

// Exercises numbers a + b sqrt(d) in two forms: d fixed as a template argument, or stored in each
// object beside a and b. The tient overloads compare the stored parts exactly and put them in the
// failure message, so the tests pin representations, not just values. Messages printed on standard
// output are read back through sortie_capturee, which has to exist before the call that prints.
// Static assertions cover which types may be added or converted.
template <class T, int d>
::testing::AssertionResult tient(anneauquad<T, d> x, T a, T b)
{
    if (x.a == a && x.b == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "holds (" << x.a << ", " << x.b << ")";
}

::testing::AssertionResult tient(anneauquad<rationnel, 2> x, int an, int ad, int bn, int bd)
{
    // Numerator and denominator are compared separately, so 4/4 does not pass for 1/1: an
    // unreduced result is part of what is tested.
    if (x.a.num() == an && x.a.dem() == ad && x.b.num() == bn && x.b.dem() == bd)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "holds (" << x.a << ", " << x.b << ")";
}

::testing::AssertionResult tient(anneauquad2<int> const& x, int a, int b, int d)
{
    if (x.a == a && x.b == b && x.d == d)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "holds (" << x.a << ", " << x.b << ", " << x.d << ")";
}

std::string ecrit(anneauquad2<int> const& x)
{
    std::ostringstream s;
    s << x;
    return s.str();
}

constexpr char mauvais_d[] =
    " les nombres d ne sont pas egaux, l'addition interne n'est pas valide \n";

// The discriminant is in the type: different ones do not mix, and the three
// conversions exist for their exact source types only.
template <class X, class Y, class = void>
constexpr bool additionnables = false;
// Chosen only when x + y compiles for an lvalue x; otherwise substitution fails quietly and the
// primary template's false stands.
template <class X, class Y>
constexpr bool additionnables<X, Y, std::void_t<decltype(std::declval<X&>() + std::declval<Y>())>> =
    true;
static_assert(additionnables<anneauquad<int, 2>, anneauquad<int, 2>>);
static_assert(!additionnables<anneauquad<int, 2>, anneauquad<int, 3>>);
static_assert(std::is_convertible_v<anneauquad<int, 2>, anneauquad<rationnel, 2>>);
static_assert(std::is_convertible_v<anneauquad<long, 2>, anneauquad<rationnel, 2>>);
static_assert(std::is_convertible_v<anneauquad<rationnel, 2>, anneauquad<int, 2>>);
static_assert(!std::is_convertible_v<anneauquad<int, 3>, anneauquad<rationnel, 2>>);
static_assert(!std::is_convertible_v<anneauquad<long, 2>, anneauquad<int, 2>>);

// fixed discriminant

TEST(Anneauquad, DefaultsAreTheElementDefaults)
{
    EXPECT_TRUE(tient(anneauquad<int, 2>(), 0, 0));
    // T is deduced from the object and from both values, so a plain 0 would conflict with long.
    EXPECT_TRUE(tient(anneauquad<long, 3>(), 0L, 0L));
    EXPECT_TRUE(tient(anneauquad<rationnel, 2>(), 0, 1, 0, 1));
}

TEST(Anneauquad, SumLeavesTheOperands)
{
    anneauquad<int, 2> x(1, 2), y(1, 3);
    EXPECT_TRUE(tient(x + y, 2, 5));
    EXPECT_TRUE(tient(x, 1, 2));
    EXPECT_TRUE(tient(y, 1, 3));
    anneauquad<rationnel, 2> p(rationnel(1, 2), rationnel(1, 3)),
        q(rationnel(1, 2), rationnel(-1, 3));
    // Sums are not reduced: 1/2 + 1/2 gives (2 + 2)/(2 * 2) = 4/4, and 1/3 - 1/3 gives (3 - 3)/(3
    // * 3) = 0/9.
    EXPECT_TRUE(tient(p + q, 4, 4, 0, 9));
}

// Int components wrap modulo 2^32, long ones at the width of long (2^64 on
// 64-bit Linux, 2^32 on 32-bit targets).
TEST(Anneauquad, IntegerSumsWrap)
{
    EXPECT_TRUE(
        tient(anneauquad<int, 2>(INT_MAX, INT_MIN) + anneauquad<int, 2>(1, -1), INT_MIN, INT_MAX));
    EXPECT_TRUE(tient(anneauquad<long, 2>(LONG_MAX, 0) + anneauquad<long, 2>(1, 0), LONG_MIN, 0L));
}

TEST(Anneauquad, SettersReturnCopies)
{
    anneauquad<int, 2> x(1, 2);
    // The copy is taken after the change, so it holds 5 as well; from here on the two objects are
    // independent.
    anneauquad<int, 2> copie = x.set_a(5);
    EXPECT_TRUE(tient(x, 5, 2));
    EXPECT_TRUE(tient(copie, 5, 2));
    copie.set_b(7);
    EXPECT_TRUE(tient(copie, 5, 7));
    EXPECT_TRUE(tient(x, 5, 2));
    // A chain sets b on the copy, never on the object.
    x.set_a(6).set_b(9);
    EXPECT_TRUE(tient(x, 6, 2));
    anneauquad<rationnel, 2> r;
    EXPECT_TRUE(tient(r.set_b(rationnel(2, 3)), 0, 1, 2, 3));
    EXPECT_TRUE(tient(r, 0, 1, 2, 3));
}

TEST(Anneauquad, SetBWithZeroDiscriminantIsRefused)
{
    anneauquad<int, 0> x(1, 4);
    sortie_capturee sortie;
    // With d = 0 the setter prints its message and keeps b, so both the object and the returned
    // copy still hold 4, not 9.
    anneauquad<int, 0> copie = x.set_b(9);
    EXPECT_EQ(sortie.texte(), "Puisque d est nul la valeur de b est arbitraire\n");
    EXPECT_TRUE(tient(x, 1, 4));
    EXPECT_TRUE(tient(copie, 1, 4));
}

TEST(Anneauquad, SelfAssignmentKeepsTheValue)
{
    anneauquad<rationnel, 2> x(rationnel(1, -3), rationnel(2, 5));
    EXPECT_TRUE(affecte_a_soi(x));
    // The minus sign stays in the denominator, as it was given.
    EXPECT_TRUE(tient(x, 1, -3, 2, 5));
}

// Long components are narrowed to their low 32 bits first, which on a target
// whose long has 32 bits leaves them as they are: each width is tested where
// it is long's (the branch of the other is never instantiated).
template <class L>
void longs_vers_rationnels()
{
    using limites = std::numeric_limits<L>;
    // digits leaves out the sign bit: 63 for a 64-bit long, 31 for a 32-bit one. The shift by 32
    // below is valid only in the wide case.
    if constexpr (limites::digits > 32) {
        L const deux_32 = L{1} << 32;
        // 2^32 + 5 keeps 5; -2^32 - 1 has its low 32 bits all set, which reads as -1.
        EXPECT_TRUE(tient(anneauquad<L, 2>(deux_32 + 5, -deux_32 - 1), 5, 1, -1, 1));
        // The minimum, -2^63, has only zeros in its low half; 2^31 sets just the sign bit of an
        // int, hence INT_MIN.
        EXPECT_TRUE(tient(anneauquad<L, 2>(limites::min(), L{INT_MAX} + 1), 0, 1, INT_MIN, 1));
    } else {
        EXPECT_TRUE(
            tient(anneauquad<L, 2>(limites::min(), limites::max()), INT_MIN, 1, INT_MAX, 1));
    }
}

TEST(AnneauquadConversion, IntegersToRationals)
{
    EXPECT_TRUE(tient(anneauquad<int, 2>(3, -4), 3, 1, -4, 1));
    longs_vers_rationnels<long>();
}

TEST(AnneauquadConversion, RationalsToIntegersTruncate)
{
    // Truncation is toward zero: 7/2 gives 3 and -7/2 gives -3. A zero denominator saturates by
    // the numerator's sign, 0/0 gives 0, and INT_MIN/-1, which is 2^31, is held at INT_MAX.
    struct cas {
        rationnel a, b;
        int attendu_a, attendu_b;
    } const table[] = {
        {rationnel(7, 2), rationnel(-7, 2), 3, -3},
        {rationnel(1, 3), rationnel(1, 2), 0, 0},
        {fraction(5, 0), fraction(-5, 0), INT_MAX, INT_MIN}, // saturated
        {fraction(0, 0), rationnel(INT_MIN, -1), 0, INT_MAX},
    };
    for (auto const& t : table) {
        anneauquad<int, 2> const x = anneauquad<rationnel, 2>(t.a, t.b);
        EXPECT_TRUE(tient(x, t.attendu_a, t.attendu_b));
    }
}

// run-time discriminant

TEST(Anneauquad2, SumWithEqualDiscriminantsKeepsThem)
{
    sortie_capturee sortie;
    anneauquad2<int> x(1, 2, 2), y(1, 3, 2);
    anneauquad2<int> const s = x + y;
    EXPECT_TRUE(tient(s, 2, 5, 2));
    EXPECT_EQ(ecrit(s), "2 + sqrt(2) 5\n");
    // Copy construction takes d along, unlike assignment to an existing object.
    EXPECT_TRUE(tient(anneauquad2<int>(s), 2, 5, 2));
    EXPECT_TRUE(tient(x, 1, 2, 2));
    EXPECT_EQ(sortie.texte(), "");
}

TEST(Anneauquad2, SumWithDifferentDiscriminantsSaysSo)
{
    sortie_capturee sortie;
    anneauquad2<int> x(2, 5, 2), z(1, 3, 3);
    anneauquad2<int> w;
    w = x + z;
    // Read before the second x + z below, which would print the message again.
    EXPECT_EQ(sortie.texte(), mauvais_d);
    EXPECT_TRUE(tient(w, 3, 8, 0));
    // Checks the sum itself: w started with d = 0 and assignment keeps the target's d, so w alone
    // could not show what d the sum carries.
    EXPECT_TRUE(tient(x + z, 3, 8, 0));
}

TEST(Anneauquad2, AssignmentKeepsTheTargetsDiscriminant)
{
    anneauquad2<int> c(0, 0, 2);
    // Only 4 and 5 are copied; the source's 7 is dropped.
    c = anneauquad2<int>(4, 5, 7);
    EXPECT_TRUE(tient(c, 4, 5, 2));
    EXPECT_TRUE(affecte_a_soi(c));
    EXPECT_TRUE(tient(c, 4, 5, 2));
}

TEST(Anneauquad2, OutputForm)
{
    EXPECT_EQ(ecrit(anneauquad2<int>()), "0 + sqrt(0) 0\n");
    EXPECT_EQ(ecrit(anneauquad2<int>(-1, -2, 5)), "-1 + sqrt(5) -2\n");
    EXPECT_EQ(ecrit(anneauquad2<int>(2, 5, 2)), "2 + sqrt(2) 5\n"); // a, d, b
}

TEST(Anneauquad2, SumsWrap)
{
    anneauquad2<int> x(INT_MAX, INT_MIN, 1), y(1, -1, 1);
    // INT_MAX + 1 and INT_MIN - 1 wrap into each other, while the shared d = 1 is kept.
    EXPECT_TRUE(tient(x + y, INT_MIN, INT_MAX, 1));
}

} // namespace
