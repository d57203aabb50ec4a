// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_POLYNOME_POLYNOME_H
#define MATHVALEURS_POLYNOME_POLYNOME_H

// Both revisions of the template are named `polynome`: one unit can hold only
// one of them.
#ifdef MATHVALEURS_PONDERES_POLYNOME_H
#error "polynome/ and ponderes/ both define polynome: include one of them per unit"
#endif

#include <iostream>

#include <mathvaleurs/polynome/polynome_base.h>

/// \file
/// Polynomials over the segment from 0 to 1, with the plain integral:
/// polynome<segment>. A unit includes this header or ponderes/polynome.h,
/// never both (both name polynome: including both is a compile error); a
/// program may hold units of each.

// Each revision of the template is defined in a namespace of its own and
// named `polynome` in the global one by its header: a program may hold units
// of both, each template defined once.
/// The namespace of the revision polynome<segment>, which this header names
/// `polynome` in the global namespace: write `polynome<segment>`.
namespace mathvaleurs_polynome {

/// Polynomials with complex coefficients, used as polynome<segment>: S names
/// the domain of integration, the segment from 0 to 1, and is not read.
///
/// Construction: `polynome<segment> p(d)` makes a polynomial of degree d
/// whose d + 1 coefficients are 0 + 0i, to be written through coef;
/// `polynome<segment> p;` has no array, and writing p.coef[0] crashes (the
/// constructors below say more).
//
// All the shared machinery is in polynome_base; this revision adds the plain
// integral over the segment and its self-tests.
template <class S>
class polynome : public mathvaleurs_detail::polynome_base<polynome<S>> {
    using base = mathvaleurs_detail::polynome_base<polynome<S>>;

  public:
    using base::base;
    using base::coef;

    // calculus

    /// The integral over the segment: the primitive (primitive()) at 1 minus
    /// the primitive at 0, each evaluated as operator() does.
    complexe integral() const
    {
        polynome const f = this->primitive();
        return f(complexe(1.0, 0.0)) - f(complexe(0.0, 0.0));
    }

    // self-tests

    /// Self-test of the sum, product, derivative and primitive of
    /// A = (1 + i) + (2 - i)x + x^2: *this ends as (A + A') * A'', where A' is
    /// the primitive and A'' the derivative. Returns 0 when its first two
    /// coefficients are right, 1 otherwise.
    int testu_1()
    {
        polynome const a(2);
        polynome s;
        *this = a;
        coef[0] = complexe(1.0, 1.0);
        coef[1] = complexe(2.0, -1.0);
        coef[2] = complexe(1.0, 0.0);
        polynome const d = this->derivative();
        polynome const q = this->primitive();
        s = *this + q;
        *this = s * d;
        return coef[0] == complexe(3.0, 1.0) && coef[1] == complexe(8.0, -1.0) ? 0 : 1;
    }

    /// Self-test: the inner product of 1 + 2x with its derivative 2 is 4.
    /// Leaves 1 + 2x in *this; returns 0 when it holds, 1 otherwise.
    int testu_2()
    {
        polynome un_deux_x(1);
        un_deux_x.coef[0] = complexe(1.0, 0.0);
        un_deux_x.coef[1] = complexe(2.0, 0.0);
        *this = un_deux_x;
        polynome const d = this->derivative();
        complexe const v = (*this, d);
        return v == complexe(4.0, 0.0) ? 0 : 1;
    }

    /// Self-test of squared norms ordered by modulus: (1 - i) + 2x has 16/3,
    /// its derivative 2 has 4. Leaves (1 - i) + 2x in *this; returns 0 when
    /// the three comparisons hold, 1 otherwise.
    int testu_3()
    {
        polynome p(1);
        polynome c;
        polynome d;
        p.coef[0] = complexe(1.0, -1.0);
        p.coef[1] = complexe(2.0, 0.0);
        c = p;
        *this = p;
        d = this->derivative();
        int const tenus = int(this->norm2() > d.norm2()) + int(d.norm2() < this->norm2()) +
                          int(c.norm2() == this->norm2());
        return tenus == 3 ? 0 : 1;
    }

    /// Runs the three self-tests on a polynomial of its own and writes
    /// "Tests unitaires réussis, classe polynome: k/3" on standard output.
    /// Returns 0 whatever k is.
    int all_testsu()
    {
        polynome t;
        int const echecs = t.testu_1() + t.testu_2() + t.testu_3();
        std::cout << "Tests unitaires réussis, classe polynome: " << 3 - echecs << "/3"
                  << std::endl;
        return 0;
    }
};

} // namespace mathvaleurs_polynome

using mathvaleurs_polynome::polynome;

#endif
