// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_COMPLEXE_H
#define MATHVALEURS_COMPLEXE_COMPLEXE_H

#include <cmath>
#include <iosfwd>

#include <mathvaleurs/complexe/arrondi.h>
#include <mathvaleurs/export.h>

/// \file
/// The complex number, complexe, and its free operators.

/// A complex number of two doubles.
///
/// Invariant: none. Any pair of doubles is a value, infinities and NaN
/// included, and nothing is ever normalised.
///
/// The comparisons look at the moduli alone: 3 + 4i == 5 + 0i. They are an
/// ordering of magnitudes, not of values, and that is what the polynomial norms
/// are compared with. There is no `!=`: write `!(a == b)` (README, A tour of
/// the classes).
///
/// Every product is rounded before it is added, whatever the compiler or its
/// flags (see arrondi.h), so results are the same bit for bit on every target.
/// What the class lacks on purpose: a product with the scalar on the right,
/// a unary minus, compound assignments and a conversion from double.
class MATHVALEURS_EXPORT complexe {
  public:
    // construction

    /// 0 + 0i, both zeros positive.
    constexpr complexe() : partie_reel(0.0), partie_img(0.0) {}
    /// reel + i·img, the two doubles stored as they are (signed zeros, NaN
    /// and infinities included).
    constexpr complexe(double reel, double img) : partie_reel(reel), partie_img(img) {}
    /// A copy of both parts, bit for bit.
    complexe(complexe const&) = default;
    /// Copies both parts, bit for bit.
    /// Trivial, so that arrays of complexe copy like arrays of doubles. Assigning
    /// a value to itself copies each part onto itself, which changes nothing.
    complexe& operator=(complexe const& b) = default;

    // access

    /// The real part.
    double reel() const { return partie_reel; }
    /// The imaginary part.
    double img() const { return partie_img; }
    /// Sets the real part to x and returns a copy of the changed number.
    /// Setters hand back a copy, not a reference: changing what they return
    /// never reaches the object, so `c.modify_reel(5).modify_img(6)` leaves
    /// the imaginary part of c as it was.
    complexe modify_reel(double x);
    /// Sets the imaginary part to x and returns a copy of the changed number,
    /// not a reference (see modify_reel()).
    complexe modify_img(double x);
    /// Whether the imaginary part equals 0 (either signed zero).
    bool reel_pure() const;
    /// Whether the real part equals 0 (either signed zero).
    bool img_pure() const;

    // arithmetic
    //
    // Defined inline below, so that it compiles into the loops that call it:
    // a call per complex product would cost several times the product itself.

    /// The modulus, sqrt(re·re + im·im): each square rounded, then added,
    /// then the square root, with no scaling. A square that overflows makes
    /// the modulus infinite, where hypot() would not; the bits are those of
    /// this formula.
    inline double module() const;
    /// re - i·im: the imaginary part negated, so +0 becomes -0 and -0
    /// becomes +0.
    inline complexe conjuge() const;
    /// The sum of the real parts and of the imaginary parts.
    inline complexe operator+(complexe b) const;
    /// The difference of the real parts and of the imaginary parts.
    inline complexe operator-(complexe b) const;
    /// (a.re·b.re - a.im·b.im) + i·(a.im·b.re + a.re·b.im), each product
    /// rounded on its own before it is added, never fused.
    inline complexe operator*(complexe b) const;
    /// The quotient through the conjugate: a·conj(b), each part divided by
    /// m·m, where m is b.module(). The divisor's squared modulus is thus
    /// rebuilt from its rounded square root: (1 + i) / (1 + i) is 1 - 2^-52,
    /// not 1. Dividing by 0 + 0i is IEEE arithmetic, not a fault: 0/0 gives
    /// NaN in both parts.
    inline complexe operator/(complexe b) const;

    // comparison, of moduli only

    /// Whether the modulus of *this is below that of b.
    bool operator<(complexe b) const;
    /// Whether the modulus of *this is above that of b.
    bool operator>(complexe b) const;
    /// Whether the two moduli are equal: 3 + 4i == 5 + 0i. A NaN part makes
    /// every comparison false.
    bool operator==(complexe b) const;

    // self-tests

    /// Self-test: 10·(2 - i) is 20 - 10i. Leaves the product in *this;
    /// returns 0 when it holds, 1 otherwise.
    int testu_1();
    /// Self-test: (3 + 4i) / (3 + 4i) is 1 + 0i. Leaves the quotient in
    /// *this; returns 0 when it holds, 1 otherwise.
    int testu_2();
    /// Self-test: 2 - (1 - i)·1 is 1 + i. Leaves the result in *this;
    /// returns 0 when it holds, 1 otherwise.
    int testu_3();
    /// Runs the three self-tests on a number of its own and writes
    /// "Tests unitaires réussis, classe complexe: k/3" on standard output.
    /// Returns 0 whatever k is.
    int all_testsu();

    // Exported from their first declaration on, which these are: a DLL's
    // attribute may not be added by a later one, nor left out of one
    // (clang++ for Windows refuses both under -Werror).
    friend MATHVALEURS_EXPORT std::ostream& operator<<(std::ostream& os, complexe const& c);
    friend MATHVALEURS_EXPORT std::istream& operator>>(std::istream& is, complexe& c);

  private:
    double partie_reel;
    double partie_img;
};

/// s·re + i·s·im, each product rounded: the scalar is on the left only
/// (write `2.0 * c`; `-1.0 * c` is the exact negation, signed zeros included).
complexe operator*(double s, complexe const& c);
/// Writes the real part, "+i ", then the imaginary part, as the stream formats
/// doubles: 1.5 - 2i is written "1.5+i -2". No line is ended.
MATHVALEURS_EXPORT std::ostream& operator<<(std::ostream& os, complexe const& c);
/// Writes the prompt " partie reel:" on standard output (whatever stream it
/// reads), reads the real part from is, then does the same for " partie img:"
/// and the imaginary part: two numbers separated by blanks. It cannot read
/// back what operator<< writes ("1.5+i -2" stops at "+i" and the stream
/// fails); to read values from a file, read two doubles and build the number.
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
