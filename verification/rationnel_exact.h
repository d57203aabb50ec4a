#ifndef VERIFICATION_RATIONNEL_EXACT_H
#define VERIFICATION_RATIONNEL_EXACT_H

#include <climits>
#include <cstdint>

#include <mathvaleurs/rationnel/rationnel.h>

// Exact arithmetic for products of two ints and their sums.
__extension__ using entier128 = __int128;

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
inline int bas_32(entier128 x) { return static_cast<int>(static_cast<std::uint32_t>(x)); }

// The exact quotient truncated toward zero, saturated where it is no int:
// n/0 at the end of the range on n's side (0/0 is 0), INT_MIN/-1 at INT_MAX.
inline int quotient_sature(int n, int d)
{
    if (d == 0)
        return n > 0 ? INT_MAX : n < 0 ? INT_MIN : 0;
    entier128 const q = entier128{n} / d;
    return q > INT_MAX ? INT_MAX : static_cast<int>(q);
}

#endif
