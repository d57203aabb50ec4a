// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_PONDERES_POLYNOME_H
#define MATHVALEURS_PONDERES_POLYNOME_H

// Both revisions of the template are named `polynome`: one unit can hold only
// one of them.
#ifdef MATHVALEURS_POLYNOME_POLYNOME_H
#error "polynome/ and ponderes/ both define polynome: include one of them per unit"
#endif

#include <cmath>
#include <utility>

#include <mathvaleurs/polynome/polynome_base.h>
#include <mathvaleurs/ponderes/poids.h>

/// \file
/// Polynomials measured with a weight at the ends of the segment:
/// polynome<&hermite, segment> and polynome<&legendre, segment>. A unit
/// includes this header or polynome/polynome.h, never both.

// In a namespace of its own, as the first revision is (polynome/polynome.h).
/// The namespace of the weighted revisions, which this header names
/// `polynome` in the global namespace: write `polynome<&hermite, segment>`.
namespace mathvaleurs_ponderes {

/// Polynomials measured with the weight W at the two ends of the segment, used
/// as polynome<&hermite, segment> and polynome<&legendre, segment>. S names the
/// segment and is not read.
///
/// Construction, copies and every operation but integral() and norm() are
/// those of polynome<segment> (mathvaleurs_polynome::polynome):
/// `polynome<&hermite, segment> p(d)` makes a polynomial of degree d, its
/// coefficients 0 + 0i, to be written through coef.
//
// All the shared machinery is in polynome_base; this revision adds its
// weighted integral and a real norm.
template <double (*W)(double), class S>
class polynome : public mathvaleurs_detail::polynome_base<polynome<W, S>> {
    using base = mathvaleurs_detail::polynome_base<polynome<W, S>>;

  public:
    using base::base;

    /// The weighted values at the ends, not the integral over the segment:
    /// P(1)·w(1) + P(0)·w(0), neither halved nor scaled by the length, with
    /// the value on the left of each product and the end 1 on the left of the
    /// sum. w(0) is W(0); w(1) is W(1), but for hermite the correctly rounded
    /// exp(-1), whatever the C library's exp gives.
    complexe integral() const
    {
        complexe const a = (*this)(complexe(1.0, 0.0));
        complexe const b = (*this)(complexe(0.0, 0.0));
        return a * complexe(mathvaleurs_detail::poids_a_un<W>(), 0.0) + b * complexe(W(0.0), 0.0);
    }

    /// The square root of the modulus of the inner product with itself:
    /// sqrt(norm2().module()).
    double norm() const
    {
        polynome copie(*this);
        return std::sqrt(this->operator,(std::move(copie)).module());
    }
};

} // namespace mathvaleurs_ponderes

using mathvaleurs_ponderes::polynome;

#endif
