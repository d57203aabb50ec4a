// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_H
#define MATHVALEURS_COMPLEXE_NOYAUX_H

#include <algorithm>
#include <cstddef>

#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/export.h>

// The polynomial kernels: all that the templates of polynome/ and ponderes/
// call out of line, and the register pin of their evaluation loop. They are
// compiled beside the complex number, so that the one object module the
// programs link holds them too. Each lies in a file of its own:
//
//   produit_noyau.cpp     produit_si_fini, the product on the vector unit
//   arret_evaluation.cpp  arret_evaluation, the evaluation stop, with its proof
//   evaluation_noyau.cpp  valeurs_aux_points, the evaluation at many points, on
//                         the vector unit
//   parcours_noyau.cpp    parcours_complet, one pass over a tail of coefficients
//   parcours-inl.h        that pass, compiled into each target of each kernel
//   cible_noyaux.cpp      cible_des_noyaux, the vector unit they run on
//
// The vector kernels follow Highway's dispatch pattern: each is compiled once
// per vector unit, under one name inside every target's namespace and
// outside it, and runs on the widest unit the processor has, chosen at run
// time.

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

// the product

// r = a·b for polynomials of degrees m and n: r, of m + n + 1 coefficients,
// starts at 0 + 0i, and each of its coefficients receives a[i]·b[k - i] in
// ascending i, with complexe's product and sum, as the plain loop would give
// them; the pairs with a padding zero are left out (the signed-zero padding
// lemma). Only when every coefficient of a and b is finite: it returns false
// and leaves r alone otherwise.
MATHVALEURS_EXPORT bool produit_si_fini(complexe const* a, int m, complexe const* b, int n,
                                        complexe* r);

// A loop left to one pair of operands a step. clang++ would otherwise
// vectorise the inner loop of a short product two pairs at a time: each
// vector of r it stores is then loaded again by the next row, a chain through
// memory that the plain loop has not, and each row tests its arrays for
// overlap first (the product at (8, 1) took 1.46 times the plain loop that
// copies its right operand; the produit_bibliotheque rows (2, 2) to (1, 8)
// guard it). g++ does not vectorise across the product's pin.
#if defined(__clang__)
#define MATHVALEURS_BOUCLE_SCALAIRE _Pragma("clang loop vectorize(disable)")
#else
#define MATHVALEURS_BOUCLE_SCALAIRE
#endif

// The product's plain loop, what produit_si_fini's lanes compute, what the
// header's short product and the kernel's one-lane targets run: for every i,
// then every j, r[i + j] = r[i + j] + a[i]·b[j], with complexe's product and
// sum, r holding 0 + 0i before; so each coefficient of r receives its terms
// in ascending i. A slice computes the coefficients k_debut to k_fin of r
// alone, when tasks share r; the whole product bounds nothing (the rows of
// degrees (8, 1) guard it). a[i] is held in a local: r could overlap it, and
// it would be read again for every pair.
template <bool tranche = false>
inline void produit_boucle(complexe const* a, int m, complexe const* b, int n, complexe* r,
                           int k_debut = 0, int k_fin = 0)
{
    for (int i = 0; i <= m; ++i) {
        complexe const x = a[i];
        int const j_debut = tranche ? std::max(0, k_debut - i) : 0;
        int const j_fin = tranche ? std::min(n, k_fin - i) : n;
        MATHVALEURS_BOUCLE_SCALAIRE
        for (int j = j_debut; j <= j_fin; ++j)
            r[i + j] = r[i + j] + x * b[j];
    }
}

// the pass

// What one pass over the parts of c[0] to c[n - 1] finds.
struct bilan_parcours {
    double c_max;    // the largest magnitude of a part
    bool non_finie;  // a part is infinite or NaN
    bool reels_nuls; // every real part is a signed zero
    bool img_nuls;   // every imaginary part is a signed zero
};
bilan_parcours parcours_complet(complexe const* c, int n);

// the evaluation stop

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

// The terms premier_arret to n of an evaluation at z, pas_arret at a time,
// arret(i) asked before term i of each batch whether the evaluation ends
// there: the
// checkpoints of p(z) (polynome_base.h), which the many-point kernel's lanes
// share, so that they ask where p(z) does.
template <class Arret, class Termes>
inline void termes_aux_arrets(int n, Arret arret, Termes termes)
{
    for (int i = arret_evaluation::premier_arret;;) { // i: the next term
        if (arret(i))
            return;
        int const fin =
            n - i < arret_evaluation::pas_arret ? n : i + arret_evaluation::pas_arret - 1;
        termes(i, fin);
        if (fin == n)
            return;
        i = fin + 1;
    }
}

// the evaluation at many points

// v[k] = the value at z[k] of the polynomial of degree n whose coefficients
// are c[0] to c[n], for k from 0 to combien - 1, each with the bits of
// polynome_base's evaluation at that point (0 + 0i everywhere when n is -1).
// v may be z itself; it overlaps z in no other way.
MATHVALEURS_EXPORT void valeurs_aux_points(complexe const* c, int n, complexe const* z,
                                           std::size_t combien, complexe* v);

// The most points one pass of valeurs_aux_points holds: two vectors of the
// widest unit Highway has, 2048-bit SVE and RVV, of 32 doubles each. Each
// target checks its own vectors against it where it is compiled.
constexpr std::size_t points_par_passe_max = 64;

// the target

// The vector unit the kernels run on, as Highway names it ("AVX2", ...).
MATHVALEURS_EXPORT char const* cible_des_noyaux();

// inlining

// A function the compiler keeps out of line wherever it is called: a rare,
// long path whose state, inlined, would share the registers and stack slots
// of the common short one.
#if defined(__GNUC__) || defined(__clang__)
#define MATHVALEURS_HORS_LIGNE __attribute__((noinline))
#else
#define MATHVALEURS_HORS_LIGNE
#endif

// And one inlined wherever it is called: a short path whose call, with the
// registers it saves, would cost as much as its work. clang++ alone needs
// telling; g++ inlines it already.
#if defined(__clang__)
#define MATHVALEURS_EN_LIGNE __attribute__((always_inline))
#else
#define MATHVALEURS_EN_LIGNE
#endif

// the register pin

// Keeps x in a register of its own, opaque to the optimiser, at no cost: a
// loop-carried pair of doubles that a vectoriser would pack into one vector,
// kept in memory and reloaded at every turn, stays two registers.
inline void en_registre_scalaire(double& x)
{
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
    __asm__("" : "+x"(x));
#elif (defined(__GNUC__) || defined(__clang__)) && defined(__aarch64__)
    __asm__("" : "+w"(x));
#else
    (void)x;
#endif
}

} // namespace mathvaleurs_detail

#endif
