// SPDX-License-Identifier: MIT
#ifndef TESTS_SUPPORT_BITS_H
#define TESTS_SUPPORT_BITS_H

#include <cstdint>
#include <cstring>

inline std::uint64_t bits(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// Whether x is a NaN, read from its bits: the answer holds in a unit built
// with flags that let the compiler assume there is no NaN.
inline bool nan_par_bits(double x) { return (bits(x) & 0x7fffffffffffffffu) > 0x7ff0000000000000u; }

// Bit-for-bit equality, where every NaN matches every NaN.
inline bool memes_bits(double x, double y)
{
    return (nan_par_bits(x) && nan_par_bits(y)) || bits(x) == bits(y);
}

#endif
