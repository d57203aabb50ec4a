#ifndef COMPLEXE_COMPLEXE_H
#define COMPLEXE_COMPLEXE_H

#include <cmath>
#include <iosfwd>

#include <mathvaleurs/export.h>

#include "arrondi.h"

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

namespace mathvaleurs_detail {

// Decides, during the evaluation of a polynomial at z, when the terms still to
// come provably change no bit of the sum: the evaluation then stops with the
// bits of the full sum. The argument is beside reste_negligeable, in
// complexe.cpp. One object serves one evaluation, and is consulted every few
// terms; where it can never fire (z on or outside the unit circle, or not
// finite) it says so once and is not consulted again.
class MATHVALEURS_EXPORT arret_evaluation {
  public:
    explicit arret_evaluation(complexe z) : z_(z) {}

    bool actif() const { return actif_; }

    // Whether adding the terms c[j]·z^(i + j), for j from 0 to reste - 1,
    // where `puissance` is z^(i - 1) as the evaluation computed it, leaves
    // both parts of r as they are.
    bool reste_negligeable(complexe r, complexe puissance, complexe const* c, int reste);

  private:
    complexe z_;
    bool actif_ = true;
    bool prepare_ = false;    // rho_ and a_etoile_ are set
    bool parcouru_ = false;   // the tail was read: c_max_ and the flags below hold
    bool reels_nuls_ = false; // every real part of the tail is +0 or -0
    bool img_nuls_ = false;   // every imaginary part of the tail is +0 or -0
    double rho_ = 0.0;        // |z|, rounded up with room to spare
    double a_etoile_ = 0.0;   // where the bound on the powers settles
    double c_max_ = 0.0;      // the largest magnitude of a part of the tail
};

// r = a·b for polynomials of degrees m and n: r, of m + n + 1 coefficients,
// starts at 0 + 0i, and each of its coefficients receives a[i]·b[k - i] in
// ascending i, with complexe's product and sum, as the plain loop would give
// them. Runs on the widest vector unit of the processor
// (produit_noyau.cpp). Only when every coefficient of a and b is finite: it
// returns false and leaves r alone otherwise.
MATHVALEURS_EXPORT bool produit_fini(complexe const* a, int m, complexe const* b, int n,
                                     complexe* r);

// What one vector pass over c[0] to c[n - 1] finds (parcours-inl.h).
struct queue {
    double c_max;    // the largest magnitude of a part
    bool non_finie;  // a part is infinite or NaN
    bool reels_nuls; // every real part is a signed zero
    bool img_nuls;   // every imaginary part is a signed zero
};
MATHVALEURS_EXPORT queue parcourt(complexe const* c, int n);

// The vector unit produit_fini runs on, as Highway names it ("AVX2", ...).
MATHVALEURS_EXPORT char const* cible_du_produit();

} // namespace mathvaleurs_detail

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
inline double produit_reel(double ar, double ai, double br, double bi)
{
    return arrondi(ar * br) - arrondi(ai * bi);
}

inline double produit_img(double ar, double ai, double br, double bi)
{
    return arrondi(ai * br) + arrondi(ar * bi);
}

} // namespace mathvaleurs_detail

inline complexe complexe::operator*(complexe b) const
{
    return complexe(
        mathvaleurs_detail::produit_reel(partie_reel, partie_img, b.partie_reel, b.partie_img),
        mathvaleurs_detail::produit_img(partie_reel, partie_img, b.partie_reel, b.partie_img));
}

inline complexe operator*(double s, complexe const& c)
{
    // Stored as they are, but a caller may add them next.
    using mathvaleurs_detail::arrondi;
    return complexe(arrondi(s * c.reel()), arrondi(s * c.img()));
}

// The squared modulus of the divisor is rebuilt from its rounded square root
// rather than taken from re*re + im*im: (1 + i) / (1 + i) is therefore
// 1 - 2^-52, not 1. Division by 0 + 0i is not special-cased: 0/0 gives NaN in
// both parts, as IEEE arithmetic says.
//
// The numerators (b.re·a.re + a.im·b.im) and (b.re·a.im - a.re·b.im) are the
// parts of a·conj(b), to the bit: IEEE products commute, a.im·(-b.im) is
// exactly -(a.im·b.im) since rounding to nearest is symmetric, and x - (-y)
// is x + y by definition (signed zeros included). Going through the product
// also keeps g++'s vectoriser from recognising the two sums as a fused
// conjugate multiply, which it does when they are written out.
inline complexe complexe::operator/(complexe b) const
{
    double const m = b.module();
    double const d = m * m;
    complexe const n = *this * b.conjuge();
    return complexe(n.partie_reel / d, n.partie_img / d);
}

#endif
