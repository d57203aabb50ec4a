// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_TERMES_EVALUATION_H
#define MATHVALEURS_COMPLEXE_NOYAUX_TERMES_EVALUATION_H

// The evaluation's plain loop: what p(z) runs (polynome_base.h), what the
// many-point kernel's lanes compute and what its one-lane targets run
// (valeurs_aux_points.cpp). The terms are added from the constant upwards,
// r = 0 + c[0]·(1 + 0i), then for i from 1 to n the power p = p·z and
// r = r + c[i]·p, with complexe's product and sum.

#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/complexe/noyaux/arret_evaluation.h>

namespace mathvaleurs_detail {

// The evaluation's running state: the last power of z and the sum so far, in
// plain doubles, handed in and out by value. Held in complexe objects passed
// by reference, g++ kept them in memory and reloaded them at every term, a
// store-to-load delay on the chain of dependent products (degree 8 took 2.3
// times Horner's time; the evaluation_bibliotheque rows at degrees 2 to 32
// guard it).
struct somme_partielle {
    double pr, pi; // the power of z of the last term added
    double rr, ri; // the sum of the terms added
    complexe puissance() const { return complexe(pr, pi); }
    complexe somme() const { return complexe(rr, ri); }
};

// The state after term 0: the power 1 + 0i, the sum 0 + c0·(1 + 0i).
inline somme_partielle premier_terme(complexe c0)
{
    complexe const r0 = complexe() + c0 * complexe(1.0, 0.0);
    return {1.0, 0.0, r0.reel(), r0.img()};
}

// Terms debut to fin: puissance = puissance·z, then r = r + c[i]·puissance.
// The power and the sum are kept in plain doubles, the same operations in the
// same order, and pinned in registers, where a vectoriser would keep a
// complexe in memory or pack the power's parts into one vector (clang++ did,
// at 1.3 times the time from degree 512); the evaluation_bibliotheque rows
// guard it.
//
// Each turn computes the next term's power before it adds this term: the
// power's products are then older than the term's, which become ready with
// them, and the processor, oldest first, no longer makes the chain of powers
// wait behind the term's products (a multiply, an add and the bypass between
// them, 6 cycles a term on Zen 5, took 9 to 10; the evaluation_bibliotheque
// rows guard it).
inline somme_partielle ajoute_termes(complexe const* c, int debut, int fin, complexe z,
                                     somme_partielle s)
{
    if (debut > fin)
        return s;
    double const zr = z.reel(), zi = z.img();
    double const pr0 = produit_reel(s.pr, s.pi, zr, zi);
    s.pi = produit_img(s.pr, s.pi, zr, zi);
    s.pr = pr0; // the power of term debut
    for (int i = debut;; ++i) {
        double qr = s.pr, qi = s.pi; // the power of term i + 1, when there is one
        if (i < fin) {
            qr = produit_reel(s.pr, s.pi, zr, zi);
            qi = produit_img(s.pr, s.pi, zr, zi);
        }
        double const cr = c[i].reel(), ci = c[i].img();
        s.rr = s.rr + produit_reel(cr, ci, s.pr, s.pi);
        s.ri = s.ri + produit_img(cr, ci, s.pr, s.pi);
        epingle(s.rr);
        epingle(s.ri);
        if (i == fin)
            return s; // fin + 1 is not formed: fin may be INT_MAX
        s.pr = qr;
        s.pi = qi;
        epingle(s.pr);
        epingle(s.pi);
    }
}

// Terms 1 to n, for n >= premier_arret, stopped at p(z)'s checkpoints once
// negligeable(s, i) says that terms i to n change no bit of s's sum: the
// full sum's bits (arret_evaluation.cpp).
template <class Negligeable>
inline somme_partielle termes_arretes(complexe const* c, int n, complexe z, somme_partielle s,
                                      Negligeable negligeable)
{
    s = ajoute_termes(c, 1, arret_evaluation::premier_arret - 1, z, s);
    termes_aux_arrets(
        n, [&](int i) { return negligeable(s, i); },
        [&](int debut, int fin) { s = ajoute_termes(c, debut, fin, z, s); });
    return s;
}

} // namespace mathvaleurs_detail

#endif
