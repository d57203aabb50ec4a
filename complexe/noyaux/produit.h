// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_PRODUIT_H
#define MATHVALEURS_COMPLEXE_NOYAUX_PRODUIT_H

// The product of polynomials on the vector unit (produit.cpp), and its
// plain loop.

#include <algorithm>

#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/export.h>

namespace mathvaleurs_detail {

// r = a·b for polynomials of degrees m and n, r's m + n + 1 coefficients
// holding 0 + 0i before: the bits of produit_boucle below, on the vector
// unit and the cores. Only when every coefficient of a and b is finite: it
// returns false and leaves r alone otherwise.
MATHVALEURS_EXPORT bool produit_si_fini(complexe const* a, int m, complexe const* b, int n,
                                        complexe* r);

// The product's plain loop, what produit_si_fini's lanes compute, what the
// header's short product and the kernel's one-lane targets run: for every i,
// then every j, r[i + j] = r[i + j] + a[i]·b[j], with complexe's product and
// sum, r holding 0 + 0i before. Each coefficient of r so receives its terms
// in ascending i, as the product's definition orders them (polynome_base's
// operator*); the pairs with a padding zero, which the definition adds, are
// left out, which changes no bit for finite coefficients (the signed-zero
// padding lemma, noyaux.h). A slice computes the coefficients k_debut to
// k_fin of r alone, when tasks share r; the whole product bounds nothing
// (measured by the rows of degrees (8, 1)). a[i] is held in a local: r could
// overlap it, and it would be read again for every pair.
template <bool tranche = false>
inline void produit_boucle(complexe const* a, int m, complexe const* b, int n, complexe* r,
                           int k_debut = 0, int k_fin = 0)
{
    for (int i = 0; i <= m; ++i) {
        complexe const x = a[i];
        int const j_debut = tranche ? std::max(0, k_debut - i) : 0;
        int const j_fin = tranche ? std::min(n, k_fin - i) : n;
        // One pair of operands a step. clang++ would otherwise vectorise
        // the inner loop of a short product two pairs at a time: each vector
        // of r it stores is then loaded again by the next row, a chain
        // through memory that the plain loop has not, and each row tests its
        // arrays for overlap first (the product at (8, 1) took 1.46 times the
        // plain loop that copies its right operand; measured by the
        // produit_bibliotheque rows (2, 2) to (1, 8)). g++ does not vectorise
        // across the product's pin.
#if defined(__clang__)
#pragma clang loop vectorize(disable)
#endif
        for (int j = j_debut; j <= j_fin; ++j)
            r[i + j] = r[i + j] + x * b[j];
    }
}

} // namespace mathvaleurs_detail

#endif
