// SPDX-License-Identifier: MIT
#ifndef COMPLEXE_COMPLEXE_H
#define COMPLEXE_COMPLEXE_H

#include <cmath>
#include <iosfwd>

#include <mathvaleurs/complexe/arrondi.h>
#include <mathvaleurs/export.h>

// A complex number of two doubles.
//
// Invariant: none. Any pair of doubles is a value, infinities and NaN
// included, and nothing is ever normalised.
//
// The comparisons look at the moduli alone: 3 + 4i == 5 + 0i. They are an
// ordering of magnitudes, not of values, and that is what the polynomial norms
// are compared with.
//
// Every product is rounded before it is added, whatever the compiler or its
// flags (see arrondi.h), so results are the same bit for bit on every target.
class MATHVALEURS_EXPORT complexe {
  public:
    // construction

    constexpr complexe() : partie_reel(0.0), partie_img(0.0) {}
    constexpr complexe(double reel, double img) : partie_reel(reel), partie_img(img) {}
    complexe(complexe const&) = default;
    // Trivial, so that arrays of complexe copy like arrays of doubles. Assigning
    // a value to itself copies each part onto itself, which changes nothing.
    complexe& operator=(complexe const& b) = default;

    // access

    double reel() const { return partie_reel; }
    double img() const { return partie_img; }
    // Setters hand back a copy, not a reference: changing what they return
    // never reaches the object.
    complexe modify_reel(double x);
    complexe modify_img(double x);
    bool reel_pure() const;
    bool img_pure() const;

    // arithmetic
    //
    // Defined inline below, so that it compiles into the loops that call it:
    // a call per complex product would cost several times the product itself.

    double module() const;
    complexe conjuge() const;
    complexe operator+(complexe b) const;
    complexe operator-(complexe b) const;
    complexe operator*(complexe b) const;
    complexe operator/(complexe b) const;

    // comparison, of moduli only

    bool operator<(complexe b) const;
    bool operator>(complexe b) const;
    bool operator==(complexe b) const;

    // self-tests

    int testu_1();
    int testu_2();
    int testu_3();
    int all_testsu();

    friend std::ostream& operator<<(std::ostream& os, complexe const& c);
    friend std::istream& operator>>(std::istream& is, complexe& c);

  private:
    double partie_reel;
    double partie_img;
};

complexe operator*(double s, complexe const& c);
MATHVALEURS_EXPORT std::ostream& operator<<(std::ostream& os, complexe const& c);
MATHVALEURS_EXPORT std::istream& operator>>(std::istream& is, complexe& c);

// inline arithmetic
//
// Each product goes through arrondi(): it is rounded on its own, then added.

// No scaling: when a square overflows, the modulus is infinite. Callers rely
// on the plain formula's rounding, so hypot() is not a substitute.
inline double complexe::module() const
{
    using mathvaleurs_detail::arrondi;
    return std::sqrt(arrondi(partie_reel * partie_reel) + arrondi(partie_img * partie_img));
}

// Negation, not subtraction from zero: +0 becomes -0 and -0 becomes +0.
inline complexe complexe::conjuge() const { return complexe(partie_reel, -partie_img); }

inline complexe complexe::operator+(complexe b) const
{
    return complexe(partie_reel + b.partie_reel, partie_img + b.partie_img);
}

inline complexe complexe::operator-(complexe b) const
{
    return complexe(partie_reel - b.partie_reel, partie_img - b.partie_img);
}

namespace mathvaleurs_detail {

// The two parts of (ar + i·ai)(br + i·bi) as complexe's product forms them,
// for loops that keep their complex numbers in plain doubles.
//
// The product's symmetries. Its bits are kept by any arrangement that only
// swaps the factors of a product or the two addends of the imaginary part
// (IEEE products and sums commute), or that moves a sign onto a factor:
// (-x)·y is exactly -(x·y), since rounding to nearest is symmetric, and
// x - y is x + (-y) by definition, signed zeros included. So
// produit_reel(br, bi, ar, ai) is produit_reel(ar, ai, br, bi), and
// ar·br + (-ai)·bi is produit_reel(ar, ai, br, bi) to the bit.
inline double produit_reel(double ar, double ai, double br, double bi)
{
    return arrondi(ar * br) - arrondi(ai * bi);
}

inline double produit_img(double ar, double ai, double br, double bi)
{
    return arrondi(ai * br) + arrondi(ar * bi);
}

} // namespace mathvaleurs_detail

// The products as produit_reel and produit_img form them, in pairs:
// (ar·br, ai·br) and (ai·bi, ar·bi).
inline complexe complexe::operator*(complexe b) const
{
    using mathvaleurs_detail::produits;
    auto const p = produits(partie_reel, b.partie_reel, partie_img, b.partie_reel);
    auto const q = produits(partie_img, b.partie_img, partie_reel, b.partie_img);
    return complexe(p.premier - q.premier, p.second + q.second);
}

inline complexe operator*(double s, complexe const& c)
{
    // Stored as they are, but a caller may add them next.
    auto const p = mathvaleurs_detail::produits(s, c.reel(), s, c.img());
    return complexe(p.premier, p.second);
}

// The squared modulus of the divisor is rebuilt from its rounded square root
// rather than taken from re*re + im*im: (1 + i) / (1 + i) is therefore
// 1 - 2^-52, not 1. Division by 0 + 0i is not special-cased: 0/0 gives NaN in
// both parts, as IEEE arithmetic says.
//
// The numerators (b.re·a.re + a.im·b.im) and (b.re·a.im - a.re·b.im) are the
// parts of a·conj(b), to the bit, by the product's symmetries. Going through
// the product also keeps a vectoriser from recognising the two sums as a
// fused conjugate multiply, which it may do when they are written out.
inline complexe complexe::operator/(complexe b) const
{
    double const m = b.module();
    double const d = m * m;
    complexe const n = *this * b.conjuge();
    return complexe(n.partie_reel / d, n.partie_img / d);
}

#endif
