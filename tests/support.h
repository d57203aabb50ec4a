#ifndef TESTS_SUPPORT_H
#define TESTS_SUPPORT_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "complexe/complexe.h"

// Everything written on std::cout while the object lives, and nothing of it on
// the real standard output.
class sortie_capturee {
  public:
    sortie_capturee() : ancien_(std::cout.rdbuf(flux_.rdbuf())) {}
    ~sortie_capturee() { std::cout.rdbuf(ancien_); }
    sortie_capturee(sortie_capturee const&) = delete;
    sortie_capturee& operator=(sortie_capturee const&) = delete;

    std::string texte() const { return flux_.str(); }

  private:
    std::ostringstream flux_; // built before ancien_ takes its buffer
    std::streambuf* ancien_;
};

inline std::uint64_t bits(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// Bit-for-bit equality, where every NaN matches every NaN.
inline bool memes_bits(double x, double y)
{
    return (std::isnan(x) && std::isnan(y)) || bits(x) == bits(y);
}

inline std::string texte(complexe c)
{
    std::ostringstream s;
    s.precision(17);
    s << c;
    return s.str();
}

// Parts compared bit for bit, NaN matching NaN.
inline ::testing::AssertionResult vaut(complexe c, complexe attendu)
{
    if (memes_bits(c.reel(), attendu.reel()) && memes_bits(c.img(), attendu.img()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << texte(c) << ", expected " << texte(attendu);
}

inline ::testing::AssertionResult vaut(complexe c, double reel, double img)
{
    return vaut(c, complexe(reel, img));
}

// The special values every arithmetic test walks through.
namespace speciaux {
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double qnan = std::numeric_limits<double>::quiet_NaN();
constexpr double tiny = std::numeric_limits<double>::denorm_min();
constexpr double huge = std::numeric_limits<double>::max();
constexpr double valeurs[] = {0.0, -0.0, 1.0, -1.0, tiny, -tiny, huge, -huge, inf, -inf, qnan};
} // namespace speciaux

#endif
