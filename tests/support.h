#ifndef TESTS_SUPPORT_H
#define TESTS_SUPPORT_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

// Everything written on std::cout while the object lives, and nothing of it on
// the real standard output. Shared by the tests and the fuzz targets.
class sortie_capturee {
  public:
    sortie_capturee() : ancien_(std::cout.rdbuf(flux_.rdbuf())) {}
    ~sortie_capturee() { std::cout.rdbuf(ancien_); }
    sortie_capturee(sortie_capturee const&) = delete;
    sortie_capturee& operator=(sortie_capturee const&) = delete;

    std::string texte() const { return flux_.str(); }

    // What was written since the last call.
    std::string prend()
    {
        std::string s = flux_.str();
        flux_.str("");
        return s;
    }

  private:
    std::ostringstream flux_; // built before ancien_ takes its buffer
    std::streambuf* ancien_;
};

// x = x hands back x itself; the caller checks that the value is unchanged.
// (Through a reference, so that no compiler sees a self-assignment to warn of.)
template <class T>
bool affecte_a_soi(T& x)
{
    T& meme = x;
    return &(x = meme) == &x;
}

// Exact oracle arithmetic for products of two ints and their sums.
__extension__ using entier128 = __int128;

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

// The special values every arithmetic test walks through.
namespace speciaux {
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double qnan = std::numeric_limits<double>::quiet_NaN();
constexpr double tiny = std::numeric_limits<double>::denorm_min();
constexpr double huge = std::numeric_limits<double>::max();
constexpr double valeurs[] = {0.0, -0.0, 1.0, -1.0, tiny, -tiny, huge, -huge, inf, -inf, qnan};
} // namespace speciaux

#endif
