// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_TERMES_EVALUATION_H
#define MATHVALEURS_COMPLEXE_NOYAUX_TERMES_EVALUATION_H

// The evaluation's plain loop: what p(z) runs (polynome_base.h), what the
// many-point kernel's lanes compute and what its one-lane targets run
// (valeurs_aux_points.cpp). The terms are added from the constant upwards,
// r = 0 + c[0]·(1 + 0i), then for i from 1 to n the power p = p·z and
// r = r + c[i]·p, with complexe's product and sum.

#include <algorithm>
#include <cmath>

#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/complexe/noyaux/arret_evaluation.h>
#include <mathvaleurs/complexe/noyaux/en_ligne.h>
#include <mathvaleurs/complexe/noyaux/registre.h>

namespace mathvaleurs_detail {

// The evaluation's running state: the power of z of the next term and the
// sum so far, in plain doubles. Held in complexe objects passed by
// reference, g++ kept them in memory and reloaded them at every term, a
// store-to-load delay on the chain of dependent products (degree 8 took 2.3
// times Horner's time; the evaluation_bibliotheque rows at degrees 2 to 32
// guard it): the loop below works on a copy of its own.
struct somme_partielle {
    double pr, pi; // the power of z of the next term
    double rr, ri; // the sum of the terms added
    complexe puissance() const { return complexe(pr, pi); }
    complexe somme() const { return complexe(rr, ri); }
};

// Terms debut to n, s holding the power of term debut: for each term i the
// power of term i + 1, when there is one, then r = r + c[i]·p_i. The power
// and the sum are kept in plain doubles, the same operations in the same
// order, and pinned in registers, where a vectoriser would keep a complexe
// in memory or pack the power's parts into one vector (clang++ did, at 1.3
// times the time from degree 512); the evaluation_bibliotheque rows guard
// it.
//
// Each turn computes the next term's power before it adds this term: the
// power's products are then older than the term's, which become ready with
// them, and the processor, oldest first, no longer makes the chain of powers
// wait behind the term's products (a multiply, an add and the bypass between
// them, 6 cycles a term on Zen 5, took 9 to 10; the evaluation_bibliotheque
// rows guard it).
//
// Before term i, when the larger part of p_i is below seuil, it returns i,
// s holding p_i and the sum of the terms below i: the evaluation asks its
// stop there (arret_evaluation.h), before any product of p_i. Otherwise it
// returns 0 once term n is added. The comparison is off the chain of powers,
// and a NaN compares false.
inline int ajoute_termes(complexe const* c, int debut, int n, complexe z, somme_partielle& etat,
                         double seuil)
{
    somme_partielle s = etat;
    double const zr = z.reel(), zi = z.img();
    for (int i = debut;; ++i) {
        if (std::max(std::fabs(s.pr), std::fabs(s.pi)) < seuil) {
            etat = s;
            return i;
        }
        double qr = s.pr, qi = s.pi; // the power of term i + 1, when there is one
        if (i < n) {
            qr = produit_reel(s.pr, s.pi, zr, zi);
            qi = produit_img(s.pr, s.pi, zr, zi);
        }
        double const cr = c[i].reel(), ci = c[i].img();
        s.rr = s.rr + produit_reel(cr, ci, s.pr, s.pi);
        s.ri = s.ri + produit_img(cr, ci, s.pr, s.pi);
        en_registre_scalaire(s.rr);
        en_registre_scalaire(s.ri);
        if (i == n) { // n + 1 is not formed: n may be INT_MAX
            etat = s;
            return 0;
        }
        s.pr = qr;
        s.pi = qi;
        en_registre_scalaire(s.pr);
        en_registre_scalaire(s.pi);
    }
}

// The evaluation from term i on, once its power has fallen below the first
// threshold: the stop asked, then the terms up to the next threshold, and so
// on. A state of its own, never inlined: inlined, g++ gave its state and the
// short evaluation's one stack slot, live across the call to the stop, and
// reloaded the short sum from memory at every term; and p(z), too long to
// inline, was a call with six saved registers and its start and result
// through memory (degree 2 took 1.8 times Horner's time at -O2, 2.6 at -O3;
// the evaluation_bibliotheque rows at degrees 2 to 32 guard it).
MATHVALEURS_HORS_LIGNE inline complexe valeur_arretee(complexe const* c, int n, complexe z,
                                                      somme_partielle s, int i)
{
    arret_evaluation arret(z);
    while (!arret.reste_negligeable(s.somme(), s.puissance(), c + i, n - i + 1)) {
        i = ajoute_termes(c, i, n, z, s, arret.seuil());
        if (i == 0)
            break;
    }
    return s.somme();
}

// The value at z of the polynomial of degree n >= 0 whose coefficients are
// c[0] to c[n]: p(z) (polynome_base.h), and each point of the many-point
// kernel's one-lane targets (valeurs_aux_points.cpp).
inline complexe valeur(complexe const* c, int n, complexe z)
{
    complexe const r0 = complexe() + c[0] * complexe(1.0, 0.0);
    if (n == 0)
        return r0;
    double const zr = z.reel(), zi = z.img();
    somme_partielle s{produit_reel(1.0, 0.0, zr, zi), produit_img(1.0, 0.0, zr, zi), r0.reel(),
                      r0.img()};
    int const i = ajoute_termes(c, 1, n, z, s, arret_evaluation::premier_seuil);
    return i == 0 ? s.somme() : valeur_arretee(c, n, z, s, i);
}

} // namespace mathvaleurs_detail

#endif
