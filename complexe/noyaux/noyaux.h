// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_NOYAUX_H
#define MATHVALEURS_COMPLEXE_NOYAUX_NOYAUX_H

// The polynomial kernels: all that the templates of polynome/ and ponderes/
// call out of line. They are compiled beside the complex number, in this
// folder, so that the one object module the programs link holds them too.
// Each lies in files of its own:
//
//   produit.h, produit.cpp       produit_si_fini, the product on the vector
//                                unit, and its plain loop
//   arret_evaluation.h, .cpp     arret_evaluation, the evaluation stop, with
//                                its proof, and the thresholds it is asked at
//   termes_evaluation.h          the evaluation's plain loop, and its stop
//                                at those thresholds
//   valeurs_aux_points.h, .cpp   the evaluation at many points, on the vector
//                                unit
//   parcours.h, parcours.cpp     parcours_complet, one pass over a tail of
//                                coefficients, and fini, the test of a part
//   parcours-inl.h               that pass, compiled into each target of each
//                                kernel
//   cible.cpp                    unite_vectorielle (polynome/unite_vectorielle.h),
//                                the vector unit they run on
//   parallele.h                  how a long job is shared among the cores
//   en_ligne.h                   inlining in the kernels' lambdas
//
// Users' units include only the headers of the out-of-line entry points and
// of the plain loops that the templates inline (produit.h,
// termes_evaluation.h, valeurs_aux_points.h, and arret_evaluation.h and
// parcours.h that they need): those alone are installed. This index and the
// kernels' own headers stay in the source tree (the test
// entetes_utilisateurs fails otherwise).
//
// The vector kernels follow Highway's dispatch pattern: each is compiled once
// per vector unit, under one name inside every target's namespace and
// outside it, and runs on the widest unit the processor has, chosen at run
// time.

#include <mathvaleurs/complexe/noyaux/arret_evaluation.h>
#include <mathvaleurs/complexe/noyaux/en_ligne.h>
#include <mathvaleurs/complexe/noyaux/parcours.h>
#include <mathvaleurs/complexe/noyaux/produit.h>
#include <mathvaleurs/complexe/noyaux/termes_evaluation.h>
#include <mathvaleurs/complexe/noyaux/valeurs_aux_points.h>

namespace mathvaleurs_detail {

// lemmas
//
// The signed-zero padding lemma. In round-to-nearest, a sum that starts at +0
// is left as it is by every term that is a signed zero: it is never -0 (x + y
// is -0 only when both are -0), +0 plus a signed zero is +0, and any other x
// plus a signed zero is x (a NaN stays a NaN). A product of a finite number and a signed zero is
// a signed zero. So terms in which a finite coefficient meets a padding zero
// may be added, or skipped, without changing a bit of the sum. Not so for an
// infinite or NaN coefficient, whose product with 0 is NaN: whoever relies on
// the lemma first checks that the coefficients are finite.
//
// (The product's symmetries, which let the lanes arrange complexe's product
// otherwise with its bits, are beside the product, in complexe.h.)

} // namespace mathvaleurs_detail

#endif
