// SPDX-License-Identifier: MIT
#ifndef TESTS_SUPPORT_BITS_H
#define TESTS_SUPPORT_BITS_H

#include <cmath>
#include <cstdint>
#include <cstring>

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

#endif
