// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "support/affecte_a_soi.h"
#include "support/capture.h"
#include "support/rationnel_exact.h"
#include "support/speciaux.h"
#include <mathvaleurs/rationnel/rationnel.h>

namespace {

// The stored fields, not the value: nothing may be reduced or normalised.
::testing::AssertionResult tient(rationnel r, int n, int d)
{
    // Compares num() and dem() one by one because operator== cross-multiplies: 1/2 == 3/6 holds,
    // so an unwanted reduction would pass unseen.
    if (r.num() == n && r.dem() == d)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "holds " << r << ", expected " << n << "/" << d;
}

// Takes the text from operator<< itself, in a fresh stream with default formatting, so one call
// leaves nothing for the next.
std::string ecrit(rationnel const& r)
{
    std::ostringstream s;
    s << r;
    return s.str();
}

// Ints at the edges of the range and around 2^16, where products leave it.
int const bords[] = {INT_MIN, INT_MIN + 1, -65536, -3,    -2,          -1,     0,
                     1,       2,           3,      65536, INT_MAX - 1, INT_MAX};

// construction and access

TEST(RationnelAcces, DefaultIsZeroOverOne)
{
    rationnel r;
    EXPECT_TRUE(tient(r, 0, 1));
    // Both sign tests are strict: zero is neither positive nor negative.
    EXPECT_FALSE(r.positif());
    EXPECT_FALSE(r.negatif());
    EXPECT_EQ(static_cast<double>(r), 0.0);
}

TEST(RationnelAcces, FieldsAreKeptAsGiven)
{
    rationnel r(2, -4);
    EXPECT_TRUE(tient(r, 2, -4));
    EXPECT_TRUE(r.negatif());
    // -0.5 truncates toward zero, so the int is 0 and not -1.
    EXPECT_EQ(static_cast<int>(r), 0);
    EXPECT_EQ(static_cast<double>(r), -0.5);
}

TEST(RationnelAcces, SettersChangeTheObjectAndReturnACopy)
{
    rationnel r(1, 2);
    // The 40 written to copie must not reach r, which keeps the -1 set by the same call that made
    // the copy.
    rationnel copie = r.modify_n(-1);
    copie.modify_n(40);
    EXPECT_TRUE(tient(r, -1, 2));
    // The copy handed back already holds the new denominator; the line after checks that r itself
    // changed too.
    EXPECT_TRUE(tient(r.modify_d(-2), -1, -2));
    EXPECT_TRUE(tient(r, -1, -2));
    EXPECT_TRUE(r.positif());
    EXPECT_TRUE(tient(r.modify_d(0), -1, 0)); // accepted without a word
    // A chain sets the denominator on the copy, never on the object.
    r.modify_n(5).modify_d(7);
    // modify_n(5) changed r and returned a temporary, which alone received the 7; the 0 is the
    // denominator set just before the chain.
    EXPECT_TRUE(tient(r, 5, 0));
}

TEST(RationnelAcces, SelfAssignmentKeepsTheValue)
{
    rationnel r(3, -7);
    // This checks only the reference returned by the assignment, so the fields need the check that
    // follows.
    EXPECT_TRUE(affecte_a_soi(r));
    EXPECT_TRUE(tient(r, 3, -7));
}

// The signs of n·d are exact: 32-bit products would say INT_MIN·-1 < 0 and
// 65536·65536 == 0.
TEST(RationnelAcces, SignsAreExactOverTheWholeRange)
{
    // A zero in either field makes n·d zero, so 0/-5 and 3/0 have neither sign.
    struct cas {
        int n, d;
        bool positif, negatif;
    } const table[] = {
        {-1, -2, true, false},           {1, -2, false, true},         {-1, 2, false, true},
        {0, -5, false, false},           {INT_MIN, -1, true, false},   {65536, 65536, true, false},
        {INT_MIN, INT_MAX, false, true}, {-65536, 65536, false, true}, {3, 0, false, false},
    };
    for (auto const& t : table) {
        // Built by fraction, since the constructor would end the process on the 3/0 row.
        rationnel r = fraction(t.n, t.d);
        EXPECT_EQ(r.positif(), t.positif) << t.n << "/" << t.d;
        EXPECT_EQ(r.negatif(), t.negatif) << t.n << "/" << t.d;
    }
}

// conversion

TEST(RationnelConversion, ToIntTruncatesAndSaturates)
{
    // INT_MIN/-1 is 2^31, one past the largest int, and saturates; (INT_MIN + 1)/-1 is exactly
    // INT_MAX and gets there without saturating. With a zero denominator the numerator's sign
    // picks the end of the range.
    struct cas {
        int n, d, attendu;
    } const table[] = {
        {7, 2, 3},
        {-7, 2, -3},
        {7, -2, -3},
        {1, 3, 0},
        {5, 0, INT_MAX},
        {-5, 0, INT_MIN},
        {0, 0, 0},
        {INT_MIN, -1, INT_MAX},
        {INT_MIN, 1, INT_MIN},
        {INT_MAX, -1, -INT_MAX},
        // Only -1 overflows: every other quotient of INT_MIN is an int.
        {INT_MIN, -2, 1073741824},
        {INT_MIN, 2, -1073741824},
        {INT_MIN, INT_MIN, 1},
        {INT_MIN + 1, -1, INT_MAX},
    };
    for (auto const& t : table)
        EXPECT_EQ(static_cast<int>(fraction(t.n, t.d)), t.attendu) << t.n << "/" << t.d;
}

TEST(RationnelConversion, ToDoubleDividesInDouble)
{
    using speciaux::inf;
    EXPECT_EQ(static_cast<double>(rationnel(1, 4)), 0.25);
    // Not exact in float: a division in float would give 0x1.555556p-2.
    EXPECT_EQ(static_cast<double>(rationnel(1, 3)), 0x1.5555555555555p-2);
    EXPECT_EQ(static_cast<double>(rationnel(-2, 3)), -0x1.5555555555555p-1);
    EXPECT_EQ(static_cast<double>(fraction(1, 0)), inf);
    EXPECT_EQ(static_cast<double>(fraction(-1, 0)), -inf);
    // A NaN equals nothing, itself included, so isnan takes the place of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(static_cast<double>(fraction(0, 0))));
    // 2^31 is exact in double, so this conversion has no need of the saturation that the int one
    // applies to the same fraction.
    EXPECT_EQ(static_cast<double>(rationnel(INT_MIN, -1)), 2147483648.0);
}

// arithmetic

TEST(RationnelArithmetique, NothingIsReduced)
{
    rationnel a(1, 2), b(1, 3), c(-2, 5), q(3, 4);
    // (1·2 + 2·1)/(2·2): the denominators are multiplied even when they are equal.
    EXPECT_TRUE(tient(a + a, 4, 4));
    EXPECT_TRUE(tient(a - a, 0, 4));
    // Division multiplies crosswise, 1·4 over 2·3, and leaves the common factor 2 in place.
    EXPECT_TRUE(tient(a / q, 4, 6));
    EXPECT_TRUE(tient(a * c, -2, 10));
    // The chain of the first self-test, step by step.
    rationnel r = a + b;
    // 1·3 + 2·1 = 5 over 2·3 = 6.
    EXPECT_TRUE(tient(r, 5, 6));
    r = r * c;
    EXPECT_TRUE(tient(r, -10, 30));
    r = r / a;
    // -10·2 over 30·1.
    EXPECT_TRUE(tient(r, -20, 30));
    r = r - b;
    // -20·3 - 30·1 = -90 over 30·3 = 90; the value is -1, yet the fields stay as computed.
    EXPECT_TRUE(tient(r, -90, 90));
    EXPECT_TRUE(tient(a, 1, 2)); // operands unchanged
}

TEST(RationnelArithmetique, ScalarOnTheLeftMultipliesTheNumeratorOnly)
{
    EXPECT_TRUE(tient(3 * rationnel(1, 2), 3, 2));
    EXPECT_TRUE(tient(2 * rationnel(-1, 4), -2, 4));
    // A zero numerator does not normalise the fraction: the denominator keeps its value and its
    // sign.
    EXPECT_TRUE(tient(0 * rationnel(5, -7), 0, -7));
    // Exact, then wrapped: 3·INT_MAX = 2^32 + 2^31 - 3.
    EXPECT_TRUE(tient(3 * rationnel(INT_MAX, 1), INT_MAX - 2, 1));
    // The exact product 2^31 wraps back to INT_MIN.
    EXPECT_TRUE(tient(-1 * rationnel(INT_MIN, 1), INT_MIN, 1));
    // 65536·65536 is 2^32, whose low 32 bits are all zero; the denominator is untouched.
    EXPECT_TRUE(tient(65536 * rationnel(65536, 3), 0, 3));
}

// A zero denominator reached by division is kept, with no message.
TEST(RationnelArithmetique, DivisionByAZeroNumeratorGivesAZeroDenominator)
{
    // Must be alive before the division, so that anything the operator or the construction of its
    // result wrote on std::cout would be caught.
    sortie_capturee sortie;
    rationnel r = rationnel(1, 2) / rationnel(0, 1);
    EXPECT_TRUE(tient(r, 1, 0));
    EXPECT_EQ(static_cast<double>(r), speciaux::inf);
    EXPECT_EQ(sortie.texte(), "");
}

// Every field is the low 32 bits of the exact integer result.
TEST(RationnelArithmetique, ArithmeticWrapsModulo2To32)
{
    for (int n1 : bords)
        for (int d1 : bords)
            for (int n2 : {INT_MIN, -1, 2, INT_MAX})
                for (int d2 : {INT_MIN, -3, 1, INT_MAX}) {
                    rationnel a = fraction(n1, d1), b = fraction(n2, d2);
                    // Each product fits in a signed 64-bit integer, but their sum may not: with
                    // all four fields at INT_MIN it is 2^62 + 2^62 = 2^63. Hence the unsigned
                    // type, where the sum wraps by definition and keeps the right low bits.
                    std::uint64_t const n1d2 = modulo_64(entier64{n1} * d2);
                    std::uint64_t const d1n2 = modulo_64(entier64{d1} * n2);
                    std::uint64_t const d1d2 = modulo_64(entier64{d1} * d2);
                    EXPECT_TRUE(tient(a + b, bas_32(n1d2 + d1n2), bas_32(d1d2)));
                    EXPECT_TRUE(tient(a - b, bas_32(n1d2 - d1n2), bas_32(d1d2)));
                    EXPECT_TRUE(tient(a * b, bas_32(modulo_64(entier64{n1} * n2)), bas_32(d1d2)));
                    // The quotient's denominator is d1·n2 with its sign as it falls: no minus is
                    // moved to the numerator.
                    EXPECT_TRUE(tient(a / b, bas_32(n1d2), bas_32(d1n2)));
                }
}

// comparison

TEST(RationnelComparaison, CrossMultiplication)
{
    // Rows with one negative denominator catch a comparison of raw cross products: for 1/-2 and
    // 1/3 these are 3 and -2, which would put -1/2 above 1/3.
    struct cas {
        rationnel a, b;
        bool inf, sup, egal;
    } const table[] = {
        {{1, 2}, {3, 6}, false, false, true},     {{1, 2}, {-1, -2}, false, false, true},
        {{0, 1}, {0, 5}, false, false, true},     {{1, 3}, {1, 2}, true, false, false},
        {{1, 2}, {1, 3}, false, true, false},     {{1, 2}, {1, 2}, false, false, true},
        {{-1, -3}, {-1, -2}, true, false, false}, {{1, -2}, {1, 3}, true, false, false},
        {{1, 3}, {1, -2}, false, true, false},    {{-1, 2}, {1, -2}, false, false, true},
    };
    for (auto t : table) {
        EXPECT_EQ(t.a < t.b, t.inf) << t.a << " < " << t.b;
        EXPECT_EQ(t.a > t.b, t.sup) << t.a << " > " << t.b;
        EXPECT_EQ(t.a == t.b, t.egal) << t.a << " == " << t.b;
    }
}

// The true order of the values over the whole int range, and the order of
// the stored cross products where a denominator is 0, against exact
// arithmetic.
TEST(RationnelComparaison, ExactOrderOverTheWholeRange)
{
    for (int n1 : bords)
        for (int d1 : bords)
            for (int n2 : bords)
                for (int d2 : bords) {
                    rationnel x = fraction(n1, d1), y = fraction(n2, d2);
                    // One order serves the three operators, so for each pair exactly one of them
                    // must hold, zero denominators included.
                    int const o = ordre_exact(n1, d1, n2, d2);
                    EXPECT_EQ(x < y, o < 0) << x << " < " << y;
                    EXPECT_EQ(x > y, o > 0) << x << " > " << y;
                    EXPECT_EQ(x == y, o == 0) << x << " == " << y;
                }
}

// No value to order: the stored fields are cross-multiplied as they stand,
// in 64 bits.
TEST(RationnelComparaison, ZeroDenominatorsCompareTheStoredFields)
{
    rationnel un_sur_zero = fraction(1, 0), moins_un_sur_zero = fraction(-1, 0);
    rationnel const demi(1, 2);
    EXPECT_TRUE(un_sur_zero > demi);               // 1·2 > 0·1
    EXPECT_TRUE(moins_un_sur_zero < demi);         // -1·2 < 0·1
    EXPECT_TRUE(un_sur_zero == moins_un_sur_zero); // 1·0 == 0·-1
    // INT_MIN·-1 is 2^31 > 0, where a 32-bit product would wrap to INT_MIN.
    EXPECT_TRUE(fraction(INT_MIN, 0) > rationnel(INT_MAX, -1));
}

// printers

TEST(RationnelSortie, StreamForm)
{
    EXPECT_EQ(ecrit(rationnel(1, 2)), "1/2");
    EXPECT_EQ(ecrit(rationnel(-1, -2)), "-1/-2");
    EXPECT_EQ(ecrit(fraction(7, 0)), "7/0");
    std::ostringstream s;
    s << rationnel(1, 2) << rationnel(3, 4);
    // No separator is written after a fraction, so two in a row run together.
    EXPECT_EQ(s.str(), "1/23/4");
}

TEST(RationnelSortie, PrinterLines)
{
    rationnel r(-1, -2);
    {
        // Each block has a capture of its own: its end gives std::cout its buffer back, and the
        // next text starts empty.
        sortie_capturee sortie;
        plot_r().plot(rationnel(1, 2));
        EXPECT_EQ(sortie.texte(), ">>> Sortie par classe amis. n: 1 d: 2\n");
    }
    {
        sortie_capturee sortie;
        plot_values(r);
        EXPECT_EQ(sortie.texte(), ">>> n: -1 d: -2\n");
    }
    {
        sortie_capturee sortie;
        plot_objet(r);
        plot_objet2(r);
        // Both functions print the same line, with a space before the newline that the comparison
        // requires.
        EXPECT_EQ(sortie.texte(), ">>> objet rationnel \n>>> objet rationnel \n");
    }
    EXPECT_TRUE(tient(r, -1, -2));
}

// self-tests

TEST(RationnelAutotests, EachTestLeavesItsValue)
{
    // 5/7 is none of the values expected below, so a self-test that left its object alone would be
    // noticed.
    rationnel r(5, 7);
    EXPECT_EQ(r.testu_1(), 0);
    // The same fields as the chain worked step by step in NothingIsReduced.
    EXPECT_TRUE(tient(r, -90, 90));
    EXPECT_EQ(r.testu_2(), 0);
    EXPECT_TRUE(tient(r, -1, -2));
    EXPECT_EQ(r.testu_3(), 0);
    EXPECT_TRUE(tient(r, 1, 2));
}

TEST(RationnelAutotests, RunnerPrintsOneLineAndLeavesTheObject)
{
    rationnel r(5, 7);
    sortie_capturee sortie;
    EXPECT_EQ(r.all_testsu(), 0);
    // Run one by one the self-tests overwrite their object; through the runner the caller's fields
    // must survive.
    EXPECT_TRUE(tient(r, 5, 7));
    // The whole output is compared, so the single tests must print nothing of their own, and the é
    // must be encoded alike here and in the library.
    EXPECT_EQ(sortie.texte(), "Tests unitaires réussis, classe rationnel: 3/3\n");
}

} // namespace
