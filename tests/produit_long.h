// SPDX-License-Identifier: MIT
#ifndef TESTS_PRODUIT_LONG_H
#define TESTS_PRODUIT_LONG_H

#include <gtest/gtest.h>

#include <cmath>

#include "complexe_support.h"
#include "oracle.h"

// A polynomial of the given degree whose parts are drawn from h, uniform
// over [-1, 1].
template <class P>
P tire(oracle::hasard& h, int degre)
{
    P p(degre);
    for (int i = 0; i <= degre; ++i) {
        double const re = h.uniforme(1.0);
        p.coef[i] = complexe(re, h.uniforme(1.0));
    }
    return p;
}

// p·q for p and q of degrees m and n drawn from h, of the given sort with
// every part finite (the kernel's case), against the literal algorithm,
// coefficient by coefficient.
template <class P>
::testing::AssertionResult produit_comme_l_algorithme(oracle::hasard& h, int m, int n, int sorte)
{
    auto const tire = [&h, sorte](int degre) {
        P p(degre);
        for (int i = 0; i <= degre; ++i) {
            complexe c = h.paire(sorte, sorte);
            while (!std::isfinite(c.reel()) || !std::isfinite(c.img()))
                c = h.paire(sorte, sorte);
            p.coef[i] = c;
        }
        return p;
    };
    P const p = tire(m);
    P const q = tire(n);
    P const r = p * q;
    oracle::poly const attendu = oracle::produit(oracle::depuis(p), oracle::depuis(q));
    if (r.degre + 1 != static_cast<int>(attendu.coef.size()))
        return ::testing::AssertionFailure() << "degree " << r.degre;
    for (int k = 0; k <= r.degre; ++k)
        if (auto const v = vaut(r.coef[k], attendu.coef[k]); !v)
            return ::testing::AssertionFailure() << "coefficient " << k << ": " << v.message();
    return ::testing::AssertionSuccess();
}

#endif
