#ifndef POLYNOME_POLYNOME_BASE_H
#define POLYNOME_POLYNOME_BASE_H

#include <algorithm>
#include <iostream>

#include "../complexe/complexe.h"

// The integration domain of the polynomials: the segment from 0 to 1. It is a
// tag only; nothing of it is stored or read.
struct segment {};

// Everything the two revisions of `polynome` have in common: storage, copies,
// evaluation, algebra, degree conversion, calculus and the inner product.
//
// P is the revision deriving from this class. Each operation builds and
// returns a P, and the inner product integrates with P's own `integral()`,
// which is where the revisions differ.
//
// An array-less polynomial (default-built) reads as the constant 0 + 0i of
// degree 0 wherever coefficients are read, and is never written through.
template <class P>
class polynome_base {
  public:
    // Invariant: degre >= -1, and coef is either null (the array-less state,
    // with degre 0) or an array of exactly degre + 1 coefficients, in
    // ascending powers, owned by this object alone. Leading zeros are kept:
    // the degree is the one the polynomial was built with.
    //
    // Both are public: callers build a polynomial of the wanted degree and
    // write its coefficients directly.
    int degre;
    complexe* coef;

    // construction

    polynome_base() : degre(0), coef(nullptr) {}

    // A degree, not a value: `p + 3` must not become a sum with a zero
    // polynomial of degree 3. Below -1 there is no polynomial, so the zero
    // polynomial of degree -1 stands in.
    explicit polynome_base(int d) : degre(std::max(d, -1)), coef(new complexe[degre + 1]) {}

    polynome_base(polynome_base const& s)
        : degre(s.degre), coef(s.coef ? new complexe[s.degre + 1] : nullptr)
    {
        if (coef)
            std::copy(s.coef, s.coef + degre + 1, coef);
    }

    // Copy, then swap: the new array is in hand before the old one goes, so a
    // failed allocation leaves the target as it was. Self-assignment is
    // caught first so that it costs nothing.
    polynome_base& operator=(polynome_base const& s)
    {
        if (this != &s) {
            polynome_base copie(s);
            std::swap(degre, copie.degre);
            std::swap(coef, copie.coef);
        }
        return *this;
    }

    // evaluation

    // Each power is rebuilt from 1 + 0i for its own term and the terms are
    // added from the constant upwards. Horner's scheme would round
    // differently, and results are compared bit for bit.
    complexe operator()(complexe z) const
    {
        complexe r;
        for (int i = 0; i <= degre_lu(); ++i) {
            complexe puissance(1.0, 0.0);
            for (int j = 0; j < i; ++j)
                puissance = puissance * z;
            r = r + lu(i) * puissance;
        }
        return r;
    }

    // algebra

    // Dropping degrees is refused in words only: the line is written and the
    // coefficients that still fit are kept.
    P convert(int n) const
    {
        if (degre_lu() > n)
            std::cout << "convertion pas possible" << std::endl;
        P r(n);
        for (int i = 0; i <= std::min(degre_lu(), r.degre); ++i)
            r.coef[i] = lu(i);
        return r;
    }

    // Both operands are read at the larger degree, the shorter one padded with
    // 0 + 0i. The padding is added for real: it turns a -0 into +0.
    P operator+(P q) const
    {
        P r(std::max(degre_lu(), q.degre_lu()));
        for (int i = 0; i <= r.degre; ++i)
            r.coef[i] = lu(i) + q.lu(i);
        return r;
    }

    // Both operands are converted to the degree K of the result and every
    // pair (i, k - i) of the triangle is visited, padding included, each
    // result coefficient summed from i = 0 upwards. A padding zero times an
    // infinite or NaN coefficient is NaN, so the padding takes part in the
    // result. When exactly one operand has degree -1, K is below the other's
    // degree, and its conversion writes the refusal line.
    P operator*(P q) const
    {
        int const k = degre_lu() + q.degre_lu();
        if (k < -1)
            return P(-1); // two zero polynomials: no degree -2
        P const a = convert(k);
        P const b = q.convert(k);
        P r(k);
        for (int n = 0; n <= k; ++n)
            for (int i = 0; i <= n; ++i)
                r.coef[n] = r.coef[n] + a.coef[i] * b.coef[n - i];
        return r;
    }

    P conjuge() const
    {
        P r(degre_lu());
        for (int i = 0; i <= r.degre; ++i)
            r.coef[i] = lu(i).conjuge();
        return r;
    }

    // calculus

    // The derivative of the zero polynomial of degree -1 is itself.
    P derivative() const
    {
        P r(degre_lu() - 1);
        for (int i = 0; i <= r.degre; ++i)
            r.coef[i] = static_cast<double>(i + 1) * lu(i + 1);
        return r;
    }

    // The constant term is 0. The reciprocal 1 / (i + 1) is rounded before it
    // multiplies, so the coefficient is not the quotient by i + 1.
    P primitive() const
    {
        P r(degre_lu() + 1);
        for (int i = 0; i <= degre_lu(); ++i) {
            double const inverse = 1.0 / (i + 1.0);
            r.coef[i + 1] = inverse * lu(i);
        }
        r.coef[0] = complexe();
        return r;
    }

    // inner product

    // Linear in the left operand, conjugate-linear in the right one, and
    // integrated with the revision's own integral.
    complexe operator,(P q) const
    {
        P const c = q.conjuge();
        P const l = soi() * c;
        return l.integral();
    }

    // The inner product with itself; no square root is taken.
    complexe norm2() const
    {
        P const copie(soi());
        return soi().operator,(copie);
    }

  protected:
    // Not a polymorphic base: only the revisions are destroyed.
    ~polynome_base() { delete[] coef; }

    // The degree as read: the array-less state is the constant of degree 0.
    int degre_lu() const { return coef ? degre : 0; }

    // Coefficient i as read: 0 + 0i above the degree (the padding of a
    // conversion upwards) and in the array-less state.
    complexe lu(int i) const { return coef && i <= degre ? coef[i] : complexe(); }

  private:
    P const& soi() const { return static_cast<P const&>(*this); }
};

#endif
