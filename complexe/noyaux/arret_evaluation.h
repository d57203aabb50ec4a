// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_ARRET_EVALUATION_H
#define MATHVALEURS_COMPLEXE_NOYAUX_ARRET_EVALUATION_H

// The evaluation stop (arret_evaluation.cpp, with its proof) and the
// checkpoints every evaluation asks it at.

#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/complexe/noyaux/parcours.h>
#include <mathvaleurs/export.h>

namespace mathvaleurs_detail {

// Decides, during the evaluation of a polynomial at z, when the terms still to
// come provably change no bit of the sum: the evaluation then stops with the
// bits of the full sum. The argument is beside the code, in
// arret_evaluation.cpp. One object serves one evaluation, and is consulted
// every few terms; where it can never fire (z on or outside the unit circle,
// or not finite) it says so once and is not consulted again.
// Only the public members are exported: the library's own steps stay its own.
class arret_evaluation {
  public:
    explicit arret_evaluation(complexe z) : z_(z) {}

    // Where an evaluation first asks whether it may stop, and how often
    // after that: below, or between, the cost of asking would show (the
    // evaluation_bibliotheque and evaluation_cercle rows guard both).
    static constexpr int premier_arret = 128;
    static constexpr int pas_arret = 32;

    bool actif() const { return actif_; }

    // Whether adding the terms c[j]·z^(i + j), for j from 0 to reste - 1,
    // where `puissance` is z^(i - 1) as the evaluation computed it, leaves
    // both parts of r as they are.
    MATHVALEURS_EXPORT bool reste_negligeable(complexe r, complexe puissance, complexe const* c,
                                              int reste);

    // The same, for a tail already read: q is the pass over coefficients
    // among which are all those still to come (more of them bound them no
    // less).
    bool reste_negligeable(complexe r, complexe puissance, bilan_parcours const& q);

  private:
    // Sets rho_ and a_etoile_, once; false where no stop can come.
    bool prepare();

    complexe z_;
    bool actif_ = true;
    bool prepare_ = false;   // rho_ and a_etoile_ are set
    bool parcouru_ = false;  // the tail was read into queue_
    double rho_ = 0.0;       // |z|, rounded up with room to spare
    double a_etoile_ = 0.0;  // where the bound on the powers settles
    bilan_parcours queue_{}; // the pass over the tail
};

// The last term of the batch that begins at term i, of an evaluation of
// degree n: batches of pas_arret terms from premier_arret on, the last one
// shorter.
constexpr int fin_du_lot(int i, int n)
{
    return n - i < arret_evaluation::pas_arret ? n : i + arret_evaluation::pas_arret - 1;
}

// The terms premier_arret to n of an evaluation at z, a batch at a time,
// arret(i) asked before term i of each batch whether the evaluation ends
// there: the checkpoints of p(z) (polynome_base.h), which the many-point
// kernel's lanes share, so that they ask where p(z) does. (The lanes write
// this loop out: their lambdas, compiled for their vector unit, cannot be
// inlined into a function compiled for the baseline.)
template <class Arret, class Termes>
inline void termes_aux_arrets(int n, Arret arret, Termes termes)
{
    for (int i = arret_evaluation::premier_arret;;) { // i: the next term
        if (arret(i))
            return;
        int const fin = fin_du_lot(i, n);
        termes(i, fin);
        if (fin == n)
            return; // n + 1 is not formed: n may be INT_MAX
        i = fin + 1;
    }
}

} // namespace mathvaleurs_detail

#endif
