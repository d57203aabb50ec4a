#ifndef TESTS_ORACLE_H
#define TESTS_ORACLE_H

// The polynomial algorithms written out literally, step by step as they are
// defined, with no regard for cost: every power rebuilt from 1 + 0i, every
// pair of the product's triangle visited, converted copies made wherever the
// definition makes them. The library computes the same results by cheaper
// roads; the differential tests and the benchmark hold it against this.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <vector>

#include "complexe/complexe.h"

namespace oracle {

// A polynomial of degree degre with degre + 1 coefficients; the array-less
// state is read as the constant 0 + 0i of degree 0.
struct poly {
    int degre = 0;
    std::vector<complexe> coef{complexe()};
};

inline poly zeros(int n)
{
    poly r;
    r.degre = std::max(n, -1);
    r.coef.assign(r.degre + 1, complexe());
    return r;
}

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

inline complexe valeur(poly const& p, complexe z)
{
    complexe r;
    if (p.degre < 0)
        return r;
    for (int i = 0; i <= p.degre; ++i) {
        complexe puissance(1.0, 0.0);
        for (int j = 0; j < i; ++j)
            puissance = puissance * z;
        r = r + p.coef[i] * puissance;
    }
    return r;
}

inline poly convert(poly const& p, int n)
{
    if (p.degre > n)
        std::cout << "convertion pas possible" << std::endl;
    poly r = zeros(n);
    for (int i = 0; i <= std::min(p.degre, r.degre); ++i)
        r.coef[i] = p.coef[i];
    return r;
}

inline poly somme(poly const& p, poly const& q)
{
    int const m = p.degre, n = q.degre, d = std::max(m, n);
    poly r = zeros(d);
    if (m < n) {
        poly const a = convert(p, n);
        for (int i = 0; i <= d; ++i)
            r.coef[i] = a.coef[i] + q.coef[i];
    } else if (m > n) {
        poly const b = convert(q, m);
        for (int i = 0; i <= d; ++i)
            r.coef[i] = p.coef[i] + b.coef[i];
    } else {
        for (int i = 0; i <= d; ++i)
            r.coef[i] = p.coef[i] + q.coef[i];
    }
    return r;
}

inline poly produit(poly const& p, poly const& q)
{
    int const k = p.degre + q.degre;
    if (k < -1)
        return zeros(-1);
    poly r = zeros(k);
    poly const a = convert(p, k);
    poly const b = convert(q, k);
    for (int c = 0; c <= k; ++c)
        for (int i = 0; i <= c; ++i)
            r.coef[c] = r.coef[c] + a.coef[i] * b.coef[c - i];
    return r;
}

inline poly conjuge(poly const& p)
{
    poly r = zeros(p.degre);
    for (int i = 0; i <= p.degre; ++i)
        r.coef[i] = p.coef[i].conjuge();
    return r;
}

inline poly derivee(poly const& p)
{
    poly r = zeros(p.degre - 1);
    for (int i = 0; i <= p.degre - 1; ++i)
        r.coef[i] = static_cast<double>(i + 1) * p.coef[i + 1];
    return r;
}

inline poly primitive(poly const& p)
{
    poly r = zeros(p.degre + 1);
    for (int i = 0; i <= p.degre; ++i) {
        double const inverse = 1.0 / (i + 1.0);
        r.coef[i + 1] = inverse * p.coef[i];
    }
    r.coef[0] = complexe();
    return r;
}

inline complexe integrale(poly const& p)
{
    poly const f = primitive(p);
    return valeur(f, complexe(1.0, 0.0)) - valeur(f, complexe(0.0, 0.0));
}

inline complexe integrale_ponderee(poly const& p, double (*w)(double))
{
    complexe const a = valeur(p, complexe(1.0, 0.0));
    complexe const b = valeur(p, complexe(0.0, 0.0));
    return a * complexe(w(1.0), 0.0) + b * complexe(w(0.0), 0.0);
}

inline complexe produit_scalaire(poly const& p, poly const& q)
{
    return integrale(produit(p, conjuge(q)));
}

inline complexe produit_scalaire_pondere(poly const& p, poly const& q, double (*w)(double))
{
    return integrale_ponderee(produit(p, conjuge(q)), w);
}

inline double norme_ponderee(poly const& p, double (*w)(double))
{
    return std::sqrt(produit_scalaire_pondere(p, p, w).module());
}

// Random polynomials of degree -1 to 40, and sometimes array-less. A quarter
// are ordinary, a quarter hold signed zeros, subnormals and huge values, a
// quarter infinities and NaN among them, and the rest small integers, whose
// products are exact and whose sums cancel.
class hasard {
  public:
    explicit hasard(std::uint64_t graine) : gen_(graine) {}

    template <class P>
    P polynome()
    {
        if (entier(0, 19) == 0)
            return P();
        P p(entier(-1, 40));
        int const sorte = entier(0, 3);
        for (int i = 0; i <= p.degre; ++i)
            p.coef[i] = complexe(partie(sorte), partie(sorte));
        return p;
    }

    complexe point() { return complexe(partie(entier(0, 3)), partie(entier(0, 3))); }

  private:
    int entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }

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
                                       std::numeric_limits<double>::max()};
        constexpr double non_finis[] = {inf, -inf, std::numeric_limits<double>::quiet_NaN()};
        double const ordinaire = std::uniform_real_distribution<double>(-2.0, 2.0)(gen_);
        switch (sorte) {
        case 1:
            return entier(0, 2) ? ordinaire : extremes[entier(0, 7)];
        case 2:
            return entier(0, 9) ? ordinaire : non_finis[entier(0, 2)];
        case 3:
            return entier(-3, 3);
        default:
            return ordinaire;
        }
    }

    std::mt19937_64 gen_;
};

} // namespace oracle

#endif
