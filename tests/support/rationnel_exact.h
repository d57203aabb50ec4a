// SPDX-License-Identifier: MIT
#ifndef TESTS_SUPPORT_RATIONNEL_EXACT_H
#define TESTS_SUPPORT_RATIONNEL_EXACT_H

#include <climits>
#include <cstdint>

#include <mathvaleurs/rationnel/rationnel.h>

// Exact arithmetic for products of two ints (below 2^62 in magnitude), and,
// modulo 2^64, for their sums: every target has 64-bit integers, where
// __int128 is 64-bit targets' alone.
using entier64 = std::int64_t;

// x modulo 2^64, whose sums and products wrap exactly as the low bits of the
// exact ones do.
inline std::uint64_t modulo_64(entier64 x) { return static_cast<std::uint64_t>(x); }

// n/d with any d: a zero denominator given to the constructor ends the
// process, so the fields are set through the setters.
inline rationnel fraction(int n, int d)
{
    rationnel r;
    r.modify_n(n);
    r.modify_d(d);
    return r;
}

// The low 32 bits of an exact result, read as two's complement: what the
// wrapping int arithmetic must give.
inline int bas_32(std::uint64_t x) { return static_cast<int>(static_cast<std::uint32_t>(x)); }

// The exact quotient truncated toward zero, saturated where it is no int:
// n/0 at the end of the range on n's side (0/0 is 0), INT_MIN/-1 at INT_MAX.
inline int quotient_sature(int n, int d)
{
    if (d == 0)
        return n > 0 ? INT_MAX : n < 0 ? INT_MIN : 0;
    entier64 const q = entier64{n} / d;
    return q > INT_MAX ? INT_MAX : static_cast<int>(q);
}

// -1, 0 or 1: the order of the values n1/d1 and n2/d2, as fractions brought
// to positive denominators and cross-multiplied exactly; where a denominator
// is 0 there is no value, and the order is that of the stored cross products
// n1·d2 and d1·n2.
inline int ordre_exact(int n1, int d1, int n2, int d2)
{
    entier64 g = entier64{n1} * d2, dr = entier64{d1} * n2;
    if (d1 != 0 && d2 != 0) {
        entier64 const a = d1 < 0 ? -entier64{n1} : n1, b = d1 < 0 ? -entier64{d1} : d1;
        entier64 const c = d2 < 0 ? -entier64{n2} : n2, e = d2 < 0 ? -entier64{d2} : d2;
        g = a * e;
        dr = c * b;
    }
    return (g > dr) - (g < dr);
}

#endif
