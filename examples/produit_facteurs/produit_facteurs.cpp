// SPDX-License-Identifier: MIT
// The polynomial (x - 0.2)(x - 0.5)(x - 0.9), built as a product of linear
// factors and evaluated on a grid of the segment and at two complex points.
#include <mathvaleurs/polynome/polynome.h>

#include <iostream>

int main()
{
    double const racines[] = {0.2, 0.5, 0.9};

    // The constant 1, then one factor x - r at a time. A polynomial is built
    // with its degree and its coefficients are written in.
    polynome<segment> p(0);
    p.coef[0] = complexe(1, 0);
    for (double const r : racines) {
        polynome<segment> facteur(1);
        facteur.coef[0] = complexe(-r, 0);
        facteur.coef[1] = complexe(1, 0);
        p = p * facteur;
    }

    std::cout << "degree " << p.degre << ":";
    for (int i = 0; i <= p.degre; ++i)
        std::cout << " (" << p.coef[i] << ")";
    std::cout << "\n";

    // Points are complexe values: p(0.5) does not compile, p(complexe(0.5, 0))
    // does. The value at a root is the rounding left by the expanded sum.
    for (int k = 0; k <= 10; ++k) {
        double const x = k / 10.0;
        std::cout << "p(" << x << ") = " << p(complexe(x, 0)) << "\n";
    }
    std::cout << "p(i) = " << p(complexe(0, 1)) << "\n";
    std::cout << "p(0.5 + 0.5i) = " << p(complexe(0.5, 0.5)) << "\n";
    return 0;
}
