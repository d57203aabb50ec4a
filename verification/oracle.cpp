// SPDX-License-Identifier: MIT
#include "oracle.h"

#include <cmath>
#include <iostream>

namespace oracle {

namespace {

// Every product goes through a volatile double: it is rounded to double there,
// and no compiler, whatever its flags, can fuse it with the sum that follows.
double fois(double a, double b)
{
    double volatile p = a * b;
    return p;
}

} // namespace

// complex arithmetic

complexe somme(complexe a, complexe b) { return {a.reel() + b.reel(), a.img() + b.img()}; }

complexe difference(complexe a, complexe b) { return {a.reel() - b.reel(), a.img() - b.img()}; }

complexe produit(complexe a, complexe b)
{
    return {fois(a.reel(), b.reel()) - fois(a.img(), b.img()),
            fois(a.img(), b.reel()) + fois(a.reel(), b.img())};
}

double module(complexe c) { return std::sqrt(fois(c.reel(), c.reel()) + fois(c.img(), c.img())); }

// The divisor is the rounded modulus squared again, not the plain sum of squares, and the two can
// differ in the last bit: for b = 1 + 1i, m is the rounded root of 2 and d comes out just above 2.
// A zero b makes d zero, so a finite a gives NaN in both parts.
complexe quotient(complexe a, complexe b)
{
    double const m = module(b);
    double const d = fois(m, m);
    return {(fois(b.reel(), a.reel()) + fois(a.img(), b.img())) / d,
            (fois(b.reel(), a.img()) - fois(a.reel(), b.img())) / d};
}

complexe multiple(double s, complexe c) { return {fois(s, c.reel()), fois(s, c.img())}; }

complexe conjuge(complexe c) { return {c.reel(), -c.img()}; }

// polynomials

poly zeros(int n)
{
    poly r;
    // Any n below -1 becomes -1, the degree of an array with no coefficients, so the size below is
    // never negative.
    r.degre = std::max(n, -1);
    r.coef.assign(static_cast<std::size_t>(r.degre) + 1, complexe());
    return r;
}

complexe valeur(poly const& p, complexe z)
{
    complexe r;
    if (p.degre < 0)
        return r;
    for (int i = 0; i <= p.degre; ++i) {
        complexe puissance(1.0, 0.0);
        // Even the first power is a product by 1 + 0i, not a copy of z: an infinite real part
        // meets the 0 and makes the imaginary part NaN.
        for (int j = 0; j < i; ++j)
            puissance = produit(puissance, z);
        r = somme(r, produit(p.coef[i], puissance));
    }
    return r;
}

complexe valeur_puissances_portees(poly const& p, complexe z)
{
    complexe r;
    if (p.degre < 0)
        return r;
    complexe puissance(1.0, 0.0);
    for (int i = 0; i <= p.degre; ++i) {
        if (i > 0)
            puissance = produit(puissance, z);
        r = somme(r, produit(p.coef[i], puissance));
    }
    return r;
}

poly convert(poly const& p, int n)
{
    // The refusal is only a printed line: the copy goes on and keeps the terms up to degree n.
    if (p.degre > n)
        std::cout << "convertion pas possible" << std::endl;
    poly r = zeros(n);
    for (int i = 0; i <= std::min(p.degre, r.degre); ++i)
        r.coef[i] = p.coef[i];
    return r;
}

poly somme(poly const& p, poly const& q)
{
    int const m = p.degre, n = q.degre, d = std::max(m, n);
    poly r = zeros(d);
    // The shorter operand is padded and really added, since -0.0 plus the padding's 0.0 is 0.0,
    // which a plain copy would miss.
    if (m < n) {
        poly const a = convert(p, n);
        for (int i = 0; i <= d; ++i)
            r.coef[i] = somme(a.coef[i], q.coef[i]);
    } else if (m > n) {
        poly const b = convert(q, m);
        for (int i = 0; i <= d; ++i)
            r.coef[i] = somme(p.coef[i], b.coef[i]);
    } else {
        for (int i = 0; i <= d; ++i)
            r.coef[i] = somme(p.coef[i], q.coef[i]);
    }
    return r;
}

poly produit(poly const& p, poly const& q)
{
    // Only two operands of degree -1 give k = -2. With degrees -1 and 3, k is 2, so converting q
    // prints the refusal line and drops its top term.
    int const k = p.degre + q.degre;
    if (k < -1)
        return zeros(-1);
    poly r = zeros(k);
    poly const a = convert(p, k);
    poly const b = convert(q, k);
    for (int c = 0; c <= k; ++c)
        for (int i = 0; i <= c; ++i)
            r.coef[c] = somme(r.coef[c], produit(a.coef[i], b.coef[c - i]));
    return r;
}

poly conjuge(poly const& p)
{
    poly r = zeros(p.degre);
    for (int i = 0; i <= p.degre; ++i)
        r.coef[i] = conjuge(p.coef[i]);
    return r;
}

poly derivee(poly const& p)
{
    poly r = zeros(p.degre - 1);
    for (int i = 0; i <= p.degre - 1; ++i)
        r.coef[i] = multiple(static_cast<double>(i + 1), p.coef[i + 1]);
    return r;
}

poly primitive(poly const& p)
{
    poly r = zeros(p.degre + 1);
    for (int i = 0; i <= p.degre; ++i) {
        // Multiplying by the rounded inverse is not the same as dividing: 5 times 1/3 ends one bit
        // below 5/3.
        double const inverse = 1.0 / (i + 1.0);
        r.coef[i + 1] = multiple(inverse, p.coef[i]);
    }
    r.coef[0] = complexe();
    return r;
}

double hermite(double x) { return std::exp(-fois(x, x)); }

namespace {
double poids_en(poids w, double x) { return w == poids::hermite ? hermite(x) : 1.0; }
} // namespace

complexe integrale(poly const& p, poids w)
{
    if (w == poids::segment) {
        poly const f = primitive(p);
        return difference(valeur(f, complexe(1.0, 0.0)), valeur(f, complexe(0.0, 0.0)));
    }
    complexe const a = valeur(p, complexe(1.0, 0.0));
    complexe const b = valeur(p, complexe(0.0, 0.0));
    // Each weight is a full complex factor with a zero imaginary part, so an infinite end value
    // turns into NaN here.
    return somme(produit(a, complexe(poids_en(w, 1.0), 0.0)),
                 produit(b, complexe(poids_en(w, 0.0), 0.0)));
}

complexe produit_scalaire(poly const& p, poly const& q, poids w)
{
    return integrale(produit(p, conjuge(q)), w);
}

complexe norme2(poly const& p, poids w) { return produit_scalaire(p, p, w); }

// For the constant 3 + 4i, norme2 is 25 over the segment and the norm 5; with the legendre weight
// both ends count, giving the root of 50.
double norme(poly const& p, poids w) { return std::sqrt(module(norme2(p, w))); }

} // namespace oracle
