// SPDX-License-Identifier: MIT
// Weighted norms: under hermite and legendre the integral is the weighted
// sum of the values at 0 and 1, so the norm sees those two values only.
#include <mathvaleurs/ponderes/polynome.h>

#include <iostream>

// The polynomial of the given real coefficients, in ascending powers, in the
// revision of weight W.
template <double (*W)(double)>
polynome<W, segment> reel(std::initializer_list<double> coefficients)
{
    polynome<W, segment> p(static_cast<int>(coefficients.size()) - 1);
    int i = 0;
    for (double const c : coefficients)
        p.coef[i++] = complexe(c, 0);
    return p;
}

template <double (*W)(double)>
void normes(char const* poids)
{
    std::cout << poids << ":\n";
    std::cout << "  norm of 1 + 2x:    " << reel<W>({1, 2}).norm() << "\n";
    std::cout << "  norm of 3:         " << reel<W>({3}).norm() << "\n";
    // Zero at both ends, hence of norm 0 though it is not the zero polynomial.
    std::cout << "  norm of x - x^2:   " << reel<W>({0, 1, -1}).norm() << "\n";
    // The inner product is linear on the left, conjugate-linear on the right.
    polynome<W, segment> const p = reel<W>({1, 2});
    polynome<W, segment> q(0);
    q.coef[0] = complexe(0, 1);
    std::cout << "  (1 + 2x, i) =      " << (p, q) << "\n";
}

int main()
{
    normes<&hermite>("hermite");
    normes<&legendre>("legendre");
    return 0;
}
