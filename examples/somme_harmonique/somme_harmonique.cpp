// SPDX-License-Identifier: MIT
// The harmonic sums 1 + 1/2 + ... + 1/n in rationnel. Nothing is reduced, so
// the denominator is n! and leaves the int range at n = 13, where the int
// arithmetic wraps modulo 2^32. Reducing each partial sum by hand keeps it
// exact up to n = 19; at n = 20 its products leave the range too.
#include <mathvaleurs/rationnel/rationnel.h>

#include <cstdlib>
#include <iostream>
#include <numeric>

// rationnel has no reduction of its own (its definition keeps every
// representation), and its accessors are not const: work on a copy.
rationnel reduit(rationnel r)
{
    int const n = r.num();
    int const d = r.dem();
    int const g = std::gcd(n, d);
    return g > 1 ? rationnel(n / g, d / g) : r;
}

int main()
{
    rationnel brut;    // 0/1
    rationnel reduite; // 0/1
    for (int n = 1; n <= 20; ++n) {
        brut = brut + rationnel(1, n);
        reduite = reduit(reduite + rationnel(1, n));
        std::cout << "H(" << n << ") = " << brut << " = " << static_cast<double>(brut)
                  << ", reduced " << reduite << " = " << static_cast<double>(reduite) << "\n";
    }
    return 0;
}
