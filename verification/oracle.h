// SPDX-License-Identifier: MIT
#ifndef VERIFICATION_ORACLE_H
#define VERIFICATION_ORACLE_H

// The polynomial and complex algorithms written out literally, step by step as
// they are defined, with no regard for cost: every power rebuilt from 1 + 0i,
// every pair of the product's triangle visited, converted copies made wherever
// the definition makes them.
//
// The oracle does its own arithmetic on plain doubles, in its own unit, and
// never calls the library's operators: a compiler that rewrote the library's
// arithmetic in a test's unit (fusing a product and a sum, say) would rewrite
// an oracle compiled beside it the same way, and the two would agree on the
// wrong bits. Only complexe's storage is shared, to hand values back and forth.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/ponderes/poids.h>

#include "controle/tirage.h" // splitmix64, which the shipped check draws with too

namespace oracle {

// A polynomial of degree degre with degre + 1 coefficients; the array-less
// state is read as the constant 0 + 0i of degree 0.
struct poly {
    int degre = 0;
    std::vector<complexe> coef{complexe()};
};

// Which integral a revision of polynome takes: over the segment, or the
// weighted sum of the end values.
enum class poids { segment, hermite, legendre };

// poids_de<P>: the integral of the revision P. The weighted revision,
// polynome<&w, S>, is told by the shape of its template, so that this header
// names neither revision (a unit can hold only one of them), and its weight
// as a template argument: compared as values, two functions' addresses are
// no constant under the sanitizers.
template <double (*W)(double)>
struct poids_de_la_fonction;
template <>
struct poids_de_la_fonction<&hermite> {
    static constexpr poids valeur = poids::hermite;
};
template <>
struct poids_de_la_fonction<&legendre> {
    static constexpr poids valeur = poids::legendre;
};
constexpr poids poids_du(void const*) { return poids::segment; }
template <template <double (*)(double), class> class T, double (*W)(double), class S>
constexpr poids poids_du(T<W, S> const*)
{
    return poids_de_la_fonction<W>::valeur;
}
template <class P>
constexpr poids poids_de = poids_du(static_cast<P const*>(nullptr));

poly zeros(int n);

template <class P>
poly depuis(P const& p)
{
    poly r;
    if (p.coef) {
        r.degre = p.degre;
        r.coef.assign(p.coef, p.coef + p.degre + 1);
    }
    return r;
}

// complex arithmetic
complexe somme(complexe a, complexe b);
complexe difference(complexe a, complexe b);
complexe produit(complexe a, complexe b);
complexe quotient(complexe a, complexe b);
complexe multiple(double s, complexe c);
complexe conjuge(complexe c);
double module(complexe c);

// polynomials
complexe valeur(poly const& p, complexe z);
// The same value with each power carried to the next term: the very products
// in the same order, so the same bits, at n products rather than n²/2; for
// the long polynomials, where the literal form would take minutes.
complexe valeur_puissances_portees(poly const& p, complexe z);
poly convert(poly const& p, int n); // writes the refusal line as the library does
poly somme(poly const& p, poly const& q);
poly produit(poly const& p, poly const& q);
poly conjuge(poly const& p);
poly derivee(poly const& p);
poly primitive(poly const& p);
double hermite(double x);
complexe integrale(poly const& p, poids w);
complexe produit_scalaire(poly const& p, poly const& q, poids w);
complexe norme2(poly const& p, poids w);
double norme(poly const& p, poids w);

// Random draws for the differential tests and the stored reference, from
// splitmix64: the same draws under every compiler and standard library.
//
// Random polynomials have degree -1 to 40, and are sometimes array-less. A
// quarter are ordinary, a quarter hold signed zeros, subnormals and huge
// values, a quarter infinities and NaN among them, and the rest small
// integers, whose products are exact and whose sums cancel.
class hasard {
  public:
    explicit hasard(std::uint64_t graine) : etat_(graine) {}

    template <class P>
    P polynome()
    {
        if (entier(0, 19) == 0)
            return P();
        P p(entier(-1, 40));
        int const sorte = entier(0, 3);
        for (int i = 0; i <= p.degre; ++i)
            p.coef[i] = paire(sorte, sorte);
        return p;
    }

    complexe point()
    {
        int const sorte_reel = entier(0, 3);
        double const reel = partie(sorte_reel);
        return complexe(reel, partie(entier(0, 3)));
    }

    // The real part drawn first, then the imaginary one: the order in which
    // a call's arguments are evaluated is the compiler's choice, and the
    // draws must not depend on it.
    complexe paire(int sorte_reel, int sorte_img)
    {
        double const reel = partie(sorte_reel);
        return complexe(reel, partie(sorte_img));
    }

    std::uint64_t suivant() { return controle::suivant(etat_); }

    // From a to b, both included.
    int entier(int a, int b)
    {
        return a + static_cast<int>(suivant() % static_cast<std::uint64_t>(b - a + 1));
    }

    // Uniform in [-l, l), exactly: a 53-bit integer times a power of two.
    double uniforme(double l)
    {
        double const u = static_cast<double>(suivant() >> 11) * 0x1p-53;
        return (2.0 * u - 1.0) * l;
    }

    // A part of the given kind (0 to 3, as above).
    double partie(int sorte)
    {
        constexpr double inf = std::numeric_limits<double>::infinity();
        constexpr double extremes[] = {0.0,
                                       -0.0,
                                       std::numeric_limits<double>::denorm_min(),
                                       -std::numeric_limits<double>::denorm_min(),
                                       std::numeric_limits<double>::min(),
                                       1e300,
                                       -1e300,
                                       std::numeric_limits<double>::max(),
                                       1e100,
                                       1e-85,
                                       1.5e-160,
                                       -1e-200};
        constexpr int n_extremes = sizeof extremes / sizeof extremes[0];
        constexpr double non_finis[] = {inf, -inf, std::numeric_limits<double>::quiet_NaN()};
        double const ordinaire = uniforme(2.0);
        switch (sorte) {
        case 1:
            return entier(0, 2) ? ordinaire : extremes[entier(0, n_extremes - 1)];
        case 2:
            return entier(0, 9) ? ordinaire : non_finis[entier(0, 2)];
        case 3:
            return entier(-3, 3);
        default:
            return ordinaire;
        }
    }

  private:
    std::uint64_t etat_;
};

} // namespace oracle

#endif
