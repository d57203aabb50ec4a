// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "complexe_support.h"
#include "oracle.h"
#include "support/affecte_a_soi.h"
#include "support/capture.h"
#include <mathvaleurs/complexe/complexe.h>

using namespace speciaux;

namespace {

// With the stream's default formatting.
std::string ecrit(complexe const& c)
{
    std::ostringstream s;
    s << c;
    return s.str();
}

// arithmetic

TEST(ComplexeArithmetique, SumDifferenceAndProducts)
{
    EXPECT_TRUE(vaut(complexe(1, 1) * complexe(1, -1), 2, 0));
    EXPECT_TRUE(vaut(2.0 * complexe(1, -0.5), 2, -1));
    EXPECT_TRUE(vaut(complexe(1, 2) + complexe(3, -5), 4, -3));
    EXPECT_TRUE(vaut(complexe(1, 2) - complexe(3, -5), -2, 7)); // object minus argument
    EXPECT_TRUE(vaut(complexe(0, 1) * complexe(0, 1), -1, 0));
}

// The squared modulus of the divisor is rebuilt from its rounded square root.
TEST(ComplexeArithmetique, QuotientRoundsThroughTheModulus)
{
    EXPECT_TRUE(vaut(complexe(1, 1) / complexe(1, 1), 1 - 0x1p-52, 0));
    EXPECT_TRUE(vaut(complexe(3, 4) / complexe(3, 4), 1, 0));
    EXPECT_TRUE(vaut(complexe(2, 0) / complexe(0, 0), qnan, qnan));
    EXPECT_TRUE(vaut(complexe(1, 0) / complexe(0, 2), 0, -0.5));
}

// No scaling: a square that overflows or underflows shows in the modulus.
TEST(ComplexeArithmetique, ModulusIsThePlainFormula)
{
    EXPECT_EQ(complexe(3, 4).module(), 5.0);
    EXPECT_EQ(complexe(huge, 0).module(), inf);
    EXPECT_EQ(complexe(tiny, tiny).module(), 0.0);
    EXPECT_EQ(complexe(-inf, 1).module(), inf);
    EXPECT_TRUE(std::isnan(complexe(-inf, qnan).module()));
}

TEST(ComplexeArithmetique, ConjugateFlipsTheSignOfZero)
{
    EXPECT_TRUE(vaut(complexe(2, 0).conjuge(), 2, -0.0));
    EXPECT_TRUE(vaut(complexe(2, -0.0).conjuge(), 2, 0.0));
    EXPECT_TRUE(vaut(complexe(1, 1).conjuge(), 1, -1));
    complexe const c(2, 0);
    c.conjuge();
    EXPECT_TRUE(vaut(c, 2, 0));
}

// Every operation on every pair of special parts, against the oracle's own
// arithmetic on plain doubles, bit for bit.
TEST(ComplexeArithmetique, SpecialValuesAsTheOracleComputesThem)
{
    for (double ar : valeurs)
        for (double ai : valeurs)
            for (double br : valeurs)
                for (double bi : {0.0, -1.0, tiny, huge, qnan}) {
                    complexe const a(ar, ai), b(br, bi);
                    EXPECT_TRUE(vaut(a + b, oracle::somme(a, b)));
                    EXPECT_TRUE(vaut(a - b, oracle::difference(a, b)));
                    EXPECT_TRUE(vaut(a * b, oracle::produit(a, b)));
                    EXPECT_TRUE(vaut(a / b, oracle::quotient(a, b)));
                    EXPECT_TRUE(vaut(br * a, oracle::multiple(br, a)));
                    EXPECT_TRUE(memes_bits(a.module(), oracle::module(a)));
                }
}

// access

TEST(ComplexeAcces, PurityTestsCompareWithZero)
{
    struct cas {
        double reel, img;
        bool reel_pure, img_pure;
    } const table[] = {
        {5, 0, true, false},    {0, 0, true, true},     {0, 3, false, true},
        {2, -0.0, true, false}, {-0.0, 1, false, true}, {qnan, qnan, false, false},
    };
    for (auto const& t : table) {
        complexe const c(t.reel, t.img);
        EXPECT_EQ(c.reel_pure(), t.reel_pure) << t.reel << ", " << t.img;
        EXPECT_EQ(c.img_pure(), t.img_pure) << t.reel << ", " << t.img;
    }
    EXPECT_TRUE(complexe(2, 0).conjuge().reel_pure());
}

TEST(ComplexeAcces, SettersChangeTheObjectAndReturnACopy)
{
    complexe c(1, 2);
    complexe copie = c.modify_reel(7);
    EXPECT_TRUE(vaut(c, 7, 2));
    EXPECT_TRUE(vaut(copie, 7, 2));
    copie.modify_img(-1);
    EXPECT_TRUE(vaut(c, 7, 2));
    EXPECT_TRUE(vaut(c.modify_img(-3), 7, -3));
    EXPECT_TRUE(vaut(c, 7, -3));
    // A chain sets the second part on the copy, never on the object.
    c.modify_reel(5).modify_img(8);
    EXPECT_TRUE(vaut(c, 5, -3));
}

TEST(ComplexeAcces, SelfAssignmentKeepsTheValue)
{
    complexe c(1.5, -2.5);
    EXPECT_TRUE(affecte_a_soi(c));
    EXPECT_TRUE(vaut(c, 1.5, -2.5));
}

// comparison

TEST(ComplexeComparaison, OnlyModuliAreCompared)
{
    struct cas {
        complexe a, b;
        bool inf, sup, egal;
    } const table[] = {
        {{1, 0}, {0, 1}, false, false, true},  {{3, 4}, {5, 0}, false, false, true},
        {{-2, 0}, {2, 0}, false, false, true}, {{1, 0}, {0, 2}, true, false, false},
        {{0, 3}, {1, 1}, false, true, false},
    };
    for (auto const& t : table) {
        EXPECT_EQ(t.a < t.b, t.inf) << texte(t.a) << " < " << texte(t.b);
        EXPECT_EQ(t.a > t.b, t.sup) << texte(t.a) << " > " << texte(t.b);
        EXPECT_EQ(t.a == t.b, t.egal) << texte(t.a) << " == " << texte(t.b);
    }
}

// Over every pair of special parts: exactly one of <, >, == holds, unless a
// modulus is NaN, when none does.
TEST(ComplexeComparaison, SpecialValuesGiveOneAnswerOrNone)
{
    for (double ar : valeurs)
        for (double ai : valeurs)
            for (double br : {0.0, 1.0, inf, qnan}) {
                complexe const a(ar, ai), b(br, 1.0);
                int const vrais = int(a < b) + int(a > b) + int(a == b);
                bool const nan_en_jeu = std::isnan(a.module()) || std::isnan(b.module());
                EXPECT_EQ(vrais, nan_en_jeu ? 0 : 1) << texte(a) << " vs " << texte(b);
            }
}

// console

TEST(ComplexeConsole, OutputForms)
{
    struct cas {
        complexe c;
        char const* texte;
    } const table[] = {
        {{3, -1}, "3+i -1"},
        {{0.5, 2}, "0.5+i 2"},
        {{1e-7, 0}, "1e-07+i 0"},
        {complexe(2, 0).conjuge(), "2+i -0"},
        {{1.0 / 3, -inf}, "0.333333+i -inf"},
    };
    for (auto const& t : table)
        EXPECT_EQ(ecrit(t.c), t.texte);
}

TEST(ComplexeConsole, InputPromptsOnStandardOutputWhileReadingAnotherStream)
{
    sortie_capturee sortie;
    std::istringstream entree("1.5 \n -2");
    complexe c(9, 9);
    EXPECT_EQ(&(entree >> c), &entree);
    EXPECT_TRUE(vaut(c, 1.5, -2));
    EXPECT_EQ(sortie.texte(), " partie reel:\n partie img:\n");
}

// A failed read is left for the caller to see, and the second prompt still
// comes.
TEST(ComplexeConsole, InputDoesNotStopOnAFailedRead)
{
    sortie_capturee sortie;
    std::istringstream entree("abc 4");
    complexe c(9, 9);
    entree >> c;
    EXPECT_TRUE(entree.fail());
    EXPECT_EQ(sortie.texte(), " partie reel:\n partie img:\n");
    // The failed extraction stores 0; the second one, on a failed stream,
    // extracts nothing and leaves the part alone.
    EXPECT_TRUE(vaut(c, 0, 9));
}

// What standard output has been flushed with each time the stream being read
// asks for a character: one at a time, so that each read shows what was
// flushed before it began.
class entree_temoin : public std::streambuf {
  public:
    entree_temoin(std::string texte, std::ostringstream const& vide)
        : texte_(std::move(texte)), vide_(vide)
    {
    }

    // The flushed output when the first character of each part was read.
    std::vector<std::string> vus;

  protected:
    int_type underflow() override
    {
        if (pos_ == texte_.size())
            return traits_type::eof();
        if (texte_[pos_] != ' ')
            vus.push_back(vide_.str());
        setg(&texte_[pos_], &texte_[pos_], &texte_[pos_] + 1);
        ++pos_;
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::string texte_;
    std::size_t pos_ = 0;
    std::ostringstream const& vide_;
};

// Standard output with nothing in it until it is flushed.
class sortie_retenue : public std::streambuf {
  public:
    std::ostringstream vide;

  protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            retenu_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    int sync() override
    {
        vide << retenu_;
        retenu_.clear();
        return 0;
    }

  private:
    std::string retenu_;
};

// The prompt of each part is flushed before the part is read, from a stream
// that is not tied to standard output as std::cin is.
TEST(ComplexeConsole, EachPromptIsFlushedBeforeItsRead)
{
    sortie_retenue sortie;
    std::streambuf* const ancien = std::cout.rdbuf(&sortie);
    entree_temoin temoin("1.5 -2", sortie.vide);
    std::istream entree(&temoin);
    complexe c;
    entree >> c;
    std::cout.rdbuf(ancien);
    EXPECT_TRUE(vaut(c, 1.5, -2));
    ASSERT_EQ(temoin.vus.size(), 5U); // "1.5", then "-2"
    EXPECT_EQ(temoin.vus[0], " partie reel:\n");
    EXPECT_EQ(temoin.vus[3], " partie reel:\n partie img:\n");
}

// self-tests

TEST(ComplexeAutotests, EachTestLeavesItsValue)
{
    complexe c(5, 5);
    EXPECT_EQ(c.testu_1(), 0);
    EXPECT_TRUE(vaut(c, 20, -10));
    EXPECT_EQ(c.testu_2(), 0);
    EXPECT_TRUE(vaut(c, 1, 0));
    EXPECT_EQ(c.testu_3(), 0);
    EXPECT_TRUE(vaut(c, 1, 1));
}

TEST(ComplexeAutotests, RunnerPrintsOneLineAndLeavesTheObject)
{
    sortie_capturee sortie;
    complexe c(5, 5);
    EXPECT_EQ(c.all_testsu(), 0);
    EXPECT_TRUE(vaut(c, 5, 5));
    EXPECT_EQ(sortie.texte(), "Tests unitaires réussis, classe complexe: 3/3\n");
}

} // namespace
