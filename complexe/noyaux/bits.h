// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_BITS_H
#define MATHVALEURS_COMPLEXE_NOYAUX_BITS_H

// A double's bits, read and written with no floating-point operation: none
// raises a flag, and no flag of the caller's unit lets the compiler fold
// them.

#include <cstdint>
#include <cstring>

namespace mathvaleurs_detail {

inline std::uint64_t bits_de(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

inline double de_bits(std::uint64_t b)
{
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// Whether x is finite: its exponent bits are not all set. Bits, where
// std::isfinite(x), or x - x being +0, was folded to true by clang++ under
// -fno-honor-nans (sans_nan_test.cpp guards it).
inline bool fini(double x) { return (bits_de(x) & 0x7ff0000000000000u) != 0x7ff0000000000000u; }

} // namespace mathvaleurs_detail

#endif
