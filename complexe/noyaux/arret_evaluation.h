// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_ARRET_EVALUATION_H
#define MATHVALEURS_COMPLEXE_NOYAUX_ARRET_EVALUATION_H

// The evaluation stop (arret_evaluation.cpp, with its proof) and when an
// evaluation asks it.

#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/complexe/noyaux/parcours.h>
#include <mathvaleurs/export.h>

namespace mathvaleurs_detail {

// Decides, during the evaluation of a polynomial at z, when the terms still to
// come provably change no bit of the sum: the evaluation then stops with the
// bits of the full sum. The argument is beside the code, in
// arret_evaluation.cpp. One object serves one evaluation.
//
// The evaluation asks before a term once the largest part of that term's
// power has fallen below seuil(): a comparison a term, off the chain of
// powers, so that nothing is asked while the powers are large (on or outside
// the unit circle, never), and the stop is asked before the powers leave the
// normal range, where each product would cost a subnormal operation and
// raise FE_UNDERFLOW (sous_normaux_test.cpp guards that none is raised
// where the bits do not need it). Each ask that does not stop lowers the
// threshold to where the bound it found would allow the stop, or sets it to
// 0, never to be asked again, where no stop can come or none would pay.
// Only the public members are exported: the library's own steps stay its own.
class arret_evaluation {
  public:
    // cout_demande: what an ask costs, in terms of the evaluation asking;
    // fewer terms left than that are summed rather than asked about, unless
    // their powers could fall near the subnormal range.
    explicit arret_evaluation(complexe z, int cout_demande = cout_un_point)
        : z_(z), cout_demande_(cout_demande)
    {
    }

    // The first threshold: the terms of coefficients of one scale can first
    // be negligible below it (a power of 2^-58 against a sum of the
    // coefficients' own size).
    static constexpr double premier_seuil = 0x1p-58;
    // An ask costs about as much as this many terms of one point (measured
    // by the evaluation_cercle rows), or of one lane of many points.
    static constexpr int cout_un_point = 16;
    static constexpr int cout_une_voie = 96;

    double seuil() const { return seuil_; }

    // Whether adding the terms c[j]·p_(i + j), for j from 0 to reste - 1,
    // leaves both parts of r as they are, where `puissance` is p_i, the
    // power of the first of them, or any earlier power, as the evaluation
    // computed it; seuil() is then the next threshold.
    MATHVALEURS_EXPORT bool reste_negligeable(complexe r, complexe puissance, complexe const* c,
                                              int reste);

    // The same, for a tail already read: q is the pass over coefficients
    // among which are all those still to come (more of them bound them no
    // less).
    bool reste_negligeable(complexe r, complexe puissance, bilan_parcours const& q, int reste);

  private:
    // Sets rho_ and a_etoile_, once; false where no stop can come.
    bool prepare();
    // Whether an ask about `reste` terms from `puissance` on can pay.
    bool vaut_la_peine(complexe puissance, int reste) const;
    // The stop's test once the tail's pass is known, setting seuil_.
    bool decide(complexe r, complexe puissance, bilan_parcours const& q);

    complexe z_;
    int cout_demande_;
    double seuil_ = premier_seuil;
    bool actif_ = true;
    bool prepare_ = false;   // rho_ and a_etoile_ are set
    bool parcouru_ = false;  // the tail was read into queue_
    double rho_ = 0.0;       // |z|, rounded up with room to spare
    double a_etoile_ = 0.0;  // where the bound on the powers settles
    bilan_parcours queue_{}; // the pass over the tail
};

} // namespace mathvaleurs_detail

#endif
