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

// A function kept out of line wherever it is called: a rare, long path whose
// state, inlined, would share the registers and stack slots of the common
// short one. Undefined at this header's end, so that it stays out of users'
// units.
#if defined(__GNUC__) || defined(__clang__)
#define MATHVALEURS_HORS_LIGNE __attribute__((noinline))
#else
#define MATHVALEURS_HORS_LIGNE
#endif

namespace mathvaleurs_detail {

// The evaluation's running state: the power of z of the next term and the
// sum so far, in plain doubles. Held in complexe objects passed by
// reference, g++ kept them in memory and reloaded them at every term, a
// store-to-load delay on the chain of dependent products (degree 8 took 2.3
// times Horner's time; measured by the evaluation_bibliotheque rows at degrees 2 to 32
//): the loop below works on plain doubles of its own.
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
// times the time from degree 512); measured by the evaluation_bibliotheque rows.
//
// Each turn computes the next term's power before it adds this term: the
// power's products are then older than the term's, which become ready with
// them, and the processor, oldest first, no longer makes the chain of powers
// wait behind the term's products (a multiply, an add and the bypass between
// them, 6 cycles a term on Zen 5, took 9 to 10; measured by the evaluation_bibliotheque
// rows).
//
// Before term i, when the larger part of p_i is below seuil, it returns i,
// with p_i and the sum of the terms below i: the evaluation asks its
// stop there (arret_evaluation.h), before any product of p_i. Otherwise it
// returns 0 once term n is added. The comparison is off the chain of powers,
// and a NaN compares false.
struct etape {
    somme_partielle s;
    int suivant; // the term before which it stopped, or 0
};

inline etape ajoute_termes(complexe const* c, int debut, int n, complexe z, somme_partielle etat,
                           double seuil)
{
    double pr = etat.pr, pi = etat.pi, rr = etat.rr, ri = etat.ri;
    double const zr = z.reel(), zi = z.img();
    int suivant = 0;
    for (int i = debut;; ++i) {
        if (std::max(std::fabs(pr), std::fabs(pi)) < seuil) {
            suivant = i;
            break;
        }
        double qr = pr, qi = pi; // the power of term i + 1, when there is one
        if (i < n) {
            qr = produit_reel(pr, pi, zr, zi);
            qi = produit_img(pr, pi, zr, zi);
        }
        double const cr = c[i].reel(), ci = c[i].img();
        rr = rr + produit_reel(cr, ci, pr, pi);
        ri = ri + produit_img(cr, ci, pr, pi);
        epingle(rr);
        epingle(ri);
        if (i == n) // n + 1 is not formed: n may be INT_MAX
            break;
        pr = qr;
        pi = qi;
        epingle(pr);
        epingle(pi);
    }
    return {{pr, pi, rr, ri}, suivant};
}

// The evaluation from term i on, once its power has fallen below the first
// threshold: the stop asked, then the terms up to the next threshold, and so
// on. A state of its own, never inlined: inlined, g++ gave its state and the
// short evaluation's one stack slot, live across the call to the stop, and
// reloaded the short sum from memory at every term; and p(z), too long to
// inline, was a call with six saved registers and its start and result
// through memory (degree 2 took 1.8 times Horner's time at -O2, 2.6 at -O3;
// measured by the evaluation_bibliotheque rows at degrees 2 to 32).
MATHVALEURS_HORS_LIGNE inline complexe valeur_arretee(complexe const* c, int n, double zr,
                                                      double zi, double pr, double pi, double rr,
                                                      double ri, int i)
{
    complexe const z(zr, zi);
    somme_partielle s{pr, pi, rr, ri};
    // An ask that cannot pay is passed by before any object is made.
    if (!arret_evaluation::vaut_la_peine(z, s.puissance(), c[i], n - i + 1, n - i,
                                         arret_evaluation::cout_un_point))
        return ajoute_termes(c, i, n, z, s, 0.0).s.somme();
    std::optional<bilan_parcours> lue;
    if (arret_evaluation::negligeable_d_emblee(z, s.somme(), s.puissance(), c + i, n - i + 1, lue))
        return s.somme();
    arret_evaluation arret(z);
    if (lue)
        arret.prend_queue(*lue);
    // The plain loop forms p_(i+1) before it adds term i. Where an ask
    // before term i does not stop and that product could come within 32
    // bits of the subnormal range (p_i below `bas`), term i is added alone
    // and the stop asked of the terms after it with p_i, which bounds
    // p_(i+1) by rho·|p_i| (step 2) where p_i alone was too loose by |z|: at
    // p(z) = c1 z + c2 z² + ..., z = 1e-200, the stop then comes before z² is
    // formed (sous_normaux_test.cpp's polynomials of zero constant). Once an
    // evaluation, so that an ask that cannot stop there costs it one more at
    // most, but while the sum has a part that no bound keeps, where the asks
    // read no tail (arret::partie_sans_garde).
    int const e_z = arret::exposant(std::max(std::fabs(zr), std::fabs(zi)));
    double const bas = arret::deux_puissance(-990 - e_z);
    bool seul = true; // whether a term may still be added alone
    while (!arret.reste_negligeable(s.somme(), s.puissance(), false, c + i, n - i + 1)) {
        if (seul && i < n && arret.seuil() > 0.0 &&
            std::max(std::fabs(s.pr), std::fabs(s.pi)) < bas) {
            double const cr = c[i].reel(), ci = c[i].img();
            s.rr = s.rr + produit_reel(cr, ci, s.pr, s.pi);
            s.ri = s.ri + produit_img(cr, ci, s.pr, s.pi);
            if (arret.reste_negligeable(s.somme(), s.puissance(), true, c + i + 1, n - i))
                break;
            // A zero term, or one that left a part of the sum that no bound
            // keeps, leaves the next ask no better placed: the next term may
            // come alone as well (c = 0, 0, 2^500, ... at z = 1e-150·e^0.7i
            // formed p_3 = 2^-1495 otherwise).
            seul = (cr == 0.0 && ci == 0.0) ||
                   arret::partie_sans_garde(z, s.somme(), s.puissance(), c[i + 1], 0.0, 0.0);
            double const qr = produit_reel(s.pr, s.pi, zr, zi);
            s.pi = produit_img(s.pr, s.pi, zr, zi);
            s.pr = qr;
            ++i;
        }
        etape const e = ajoute_termes(c, i, n, z, s, arret.seuil());
        s = e.s;
        i = e.suivant;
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
    // 0 + c[0]·(1 + 0i), complexe's sum and product, in plain doubles: a
    // complexe here shared its stack slot with the loop's sum, stored and
    // reloaded at every term. Each part pinned on its own: g++ packed the
    // two sums into one vector, kept it in the slot of p(z)'s result and
    // carried the loop's sum there, a store and a load at every term (p(z)
    // out of line took 1.6 times Horner's time at degree 1024 on the unit
    // circle, 0.9 with the pins; measured by the plan_pz rows).
    double const c0r = c[0].reel(), c0i = c[0].img();
    double rr = 0.0 + produit_reel(c0r, c0i, 1.0, 0.0);
    double ri = 0.0 + produit_img(c0r, c0i, 1.0, 0.0);
    epingle(rr);
    epingle(ri);
    if (n == 0)
        return complexe(rr, ri);
    double const zr = z.reel(), zi = z.img();
    somme_partielle const s{produit_reel(1.0, 0.0, zr, zi), produit_img(1.0, 0.0, zr, zi), rr, ri};
    etape const e = ajoute_termes(c, 1, n, z, s, arret_evaluation::premier_seuil);
    // z and the state handed on in plain doubles, which a call takes in
    // registers, where a somme_partielle would be copied through memory and
    // a complexe packed there, two stores and a load that spans them, which
    // no store forwards (measured by timing p(z) at degree 4 and |z| = 1e-6
    // on Zen 5: an ask passed by took 36 ns with it, 17 without).
    if (e.suivant == 0)
        return e.s.somme();
    return valeur_arretee(c, n, zr, zi, e.s.pr, e.s.pi, e.s.rr, e.s.ri, e.suivant);
}

} // namespace mathvaleurs_detail

#undef MATHVALEURS_HORS_LIGNE

#endif
