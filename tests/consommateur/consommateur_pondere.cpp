// SPDX-License-Identifier: MIT
// The weighted revision and its weights, through the library as a user links
// it; the members it shares with polynome<segment> are called there.
#include <mathvaleurs/ponderes/polynome.h>

#include <cmath>

#include "verifie.h"

int main()
{
    verifie(hermite(0) == 1 && legendre(0.25) == 1, "weights");
    // The legendre norm of 1 + 2x is sqrt(10), the root of the modulus of
    // the weighted sum of |p|^2 at the ends; under hermite the end at 1
    // weighs exp(-1).
    polynome<&legendre, segment> p(1);
    p.coef[0] = complexe(1, 0);
    p.coef[1] = complexe(2, 0);
    verifie(p.norm() == std::sqrt(10.0), "legendre norm");
    complexe const i = p.integral();
    verifie(i.reel() == 4 && i.img() == 0, "legendre integral");
    polynome<&hermite, segment> h(1);
    h.coef[0] = complexe(1, 0);
    h.coef[1] = complexe(2, 0);
    verifie(std::abs(h.norm() - 2.07627) < 1e-5, "hermite norm");
    polynome<&hermite, segment> const produit = h * h, somme = h + h.conjuge();
    verifie(produit.degre == 2 && somme.coef[1].reel() == 4 && h.derivative().degre == 0,
            "weighted algebra");
    return echecs == 0 ? 0 : 1;
}
