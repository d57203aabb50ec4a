// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_POLYNOME_POLYNOME_BASE_H
#define MATHVALEURS_POLYNOME_POLYNOME_BASE_H

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/complexe/noyaux/produit.h>
#include <mathvaleurs/complexe/noyaux/termes_evaluation.h>
#include <mathvaleurs/complexe/noyaux/valeurs_aux_points.h>
#include <mathvaleurs/polynome/unite_vectorielle.h>

// What this header's functions ask of the compiler where it would choose
// otherwise, for this header alone: undefined at its end, so that no macro
// of the library's stays in its users' units. A function inlined wherever it
// is called: a short path whose call, with the registers it saves, would
// cost as much as its work. clang++ alone needs telling; g++ inlines it
// already.
#if defined(__clang__)
#define MATHVALEURS_EN_LIGNE __attribute__((always_inline))
#else
#define MATHVALEURS_EN_LIGNE
#endif

/// \file
/// What both revisions of polynome share (polynome/polynome.h and
/// ponderes/polynome.h document them), and the tag segment. Include one of
/// the two revisions, not this header.

/// The integration domain of the polynomials: the segment from 0 to 1. It is a
/// tag only; nothing of it is stored or read.
struct segment {};

namespace mathvaleurs_detail {

// Whether v is z, or the n values from v share no byte with the n from z.
// Pointers into different arrays are ordered by std::less alone, which is
// total where < is unspecified.
inline bool en_place_ou_a_part(complexe const* z, complexe const* v, std::size_t n)
{
    std::less<> const avant;
    return v == z || n == 0 || !avant(v, z + n) || !avant(z, v + n);
}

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

    /// The degree the polynomial was built with, leading zeros kept: at
    /// least -1 (the zero polynomial with an empty array). A default-built
    /// polynomial reports 0 and has no array. Change it only together with
    /// coef: the pair is the polynomial.
    int degre;
    /// The degre + 1 coefficients, constant first, owned by the polynomial;
    /// write them directly after building it with its degree. Null in a
    /// default-built or moved-from polynomial, which every operation reads as
    /// the constant 0 + 0i and which must not be written through.
    complexe* coef;

    // construction

    /// Degree 0 and no array (coef is null): it may be assigned, copied and
    /// destroyed, and reads as the constant 0 + 0i, but must not be written
    /// through. Build with a degree to write coefficients.
    polynome_base() : degre(0), coef(nullptr) {}

    /// A polynomial of degree d whose d + 1 coefficients are 0 + 0i, to be
    /// written through coef. The int is a degree, not a value, and the
    /// constructor is explicit. A degree below -1 is taken as -1, the zero
    /// polynomial with an empty array; above INT_MAX - 1 it raises
    /// std::length_error before anything is allocated.
    //
    // Explicit: `p + 3` must not become a sum with a zero polynomial of
    // degree 3. Below -1 there is no polynomial, so the zero polynomial of
    // degree -1 stands in; above INT_MAX - 1 the count of coefficients is no
    // int.
    explicit polynome_base(int d) : degre(degre_possible(d)), coef(new complexe[compte()]) {}

    /// A copy of the degree and of the array (none if s has none).
    polynome_base(polynome_base const& s)
        : degre(s.degre), coef(s.coef ? new complexe[s.compte()] : nullptr)
    {
        if (coef)
            std::copy(s.coef, s.coef + compte(), coef);
    }

    /// Takes s's array; s is left array-less, of degree 0.
    //
    // A moved-from polynomial is array-less: temporaries and by-value
    // arguments made from them hand over their array instead of copying it.
    polynome_base(polynome_base&& s) noexcept : degre(s.degre), coef(s.coef)
    {
        s.degre = 0;
        s.coef = nullptr;
    }

    /// A copy of s's degree and array; should the allocation fail, the
    /// target is left as it was.
    //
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

    /// Takes s's array and releases the target's own; s is left array-less.
    polynome_base& operator=(polynome_base&& s) noexcept
    {
        if (this != &s) {
            delete[] coef;
            degre = s.degre;
            coef = s.coef;
            s.degre = 0;
            s.coef = nullptr;
        }
        return *this;
    }

    // evaluation

    /// The value at z: the sum, from the constant upwards, of coef[i]·z^i,
    /// each term's power being the previous power times z (the products
    /// rebuilding z^i from 1 + 0i would make, in that order) and each product
    /// rounded before it is added; 0 + 0i for the degree -1. Horner's scheme
    /// would give other bits. Inside the unit circle the sum stops once no
    /// term left can change a bit of it, with the bits of the full sum.
    /// `p(0.5)` does not compile: write `p(complexe(0.5, 0))`.
    //
    // The loop and its stop: valeur (termes_evaluation.h), and the stop's
    // proof beside arret_evaluation (arret_evaluation.cpp).
    complexe operator()(complexe z) const
    {
        int const n = degre_lu();
        return n < 0 ? complexe() : valeur(lus(), n, z);
    }

    /// The values at the combien points z[0], z[1], ... written to v[0],
    /// v[1], ...: each with the bits p(z) gives at that point, NaN,
    /// infinities and signed zeros included, whatever the number of threads.
    /// Many points at once fill the lanes of the processor's vector unit,
    /// where p(z) is one chain of dependent products, and a long evaluation
    /// is shared among the cores.
    ///
    /// Preconditions: z and v point to combien values each (either may be
    /// null when combien is 0), and v is z itself, for values in place of
    /// their points, or overlaps it not at all; builds with assert on (no
    /// NDEBUG) check both, and anything else is undefined.
    ///
    /// It asks for no memory of its own; only the tasks that share many
    /// points at a high degree among the cores do. Should that fail,
    /// std::bad_alloc leaves the polynomial as it was and each v[k] either
    /// as it was or holding its whole value: with v == z, a point may then be
    /// gone.
    void evalue(complexe const* z, std::size_t combien, complexe* v) const
    {
        assert((combien == 0 || (z != nullptr && v != nullptr)) &&
               "evalue: a null array of points or values");
        assert(en_place_ou_a_part(z, v, combien) &&
               "evalue: the values overlap the points without being them");
        valeurs_aux_points(lus(), degre_lu(), z, combien, v);
    }

    /// The values at the points of z, in their order, as the other evalue()
    /// gives them.
    std::vector<complexe> evalue(std::vector<complexe> const& z) const
    {
        std::vector<complexe> v(z.size());
        evalue(z.data(), z.size(), v.data());
        return v;
    }

    // algebra

    /// The polynomial as one of degree n: its coefficients copied, padded
    /// with 0 + 0i above its degree. A degree below the polynomial's is
    /// refused in words only: "convertion pas possible" is written on
    /// standard output, the call returns normally, and the result keeps the
    /// coefficients that still fit. Test the degrees first to tell.
    P convert(int n) const
    {
        if (degre_lu() > n)
            refuse();
        P r(n);
        for (int i = 0; i <= std::min(degre_lu(), r.degre); ++i)
            r.coef[i] = lu(i);
        return r;
    }

    /// The sum, of the larger degree: the shorter operand is padded with
    /// 0 + 0i and the padding is added for real, so a -0 coefficient of the
    /// longer one becomes +0.
    P operator+(P q) const
    {
        P r(std::max(degre_lu(), q.degre_lu()));
        for (int i = 0; i <= r.degre; ++i)
            r.coef[i] = lu(i) + q.lu(i);
        return r;
    }

    /// The product, of degree K = m + n: coefficient k is the sum, from
    /// i = 0 upwards and starting at 0 + 0i, of a[i]·b[k - i], each product
    /// rounded before it is added, with both operands padded with 0 + 0i up
    /// to K; whatever the processor's vector unit and the number of threads,
    /// those are its bits. A degree -1 operand against one of positive degree
    /// writes the refusal line "convertion pas possible" and the product goes
    /// on at its degree. A degree K above INT_MAX - 1 raises
    /// std::length_error before anything is allocated; a failed allocation
    /// raises std::bad_alloc and leaves both operands, and whatever the
    /// product was to be assigned to, as they were.
    //
    // The definition's sum runs over the whole triangle 0 <= i <= k <= K of
    // the operands converted to degree K: padded with 0 + 0i, or cut when
    // exactly one operand has degree -1 (K is then below the other's degree,
    // and its conversion writes the refusal line).
    //
    // When every coefficient is finite, the pairs that involve a padding zero
    // change nothing and are skipped (the signed-zero padding lemma,
    // noyaux.h): produit_en_ligne and produit_si_fini visit the
    // (m + 1)(n + 1) pairs that remain, by the plain loop (produit.h). An
    // infinite or NaN coefficient times a padding zero is NaN: both then
    // decline, and the whole triangle is visited.
    //
    // The coefficients are written to the result's own array only: when an
    // allocation fails (the result's array, the copy of q taken by value, or
    // oneTBB's tasks on a long product), std::bad_alloc leaves both operands,
    // and whatever the product was to be assigned to, as they were.
    P operator*(P q) const
    {
        int const m = degre_lu();
        int const n = q.degre_lu();
        // In 64 bits: two large degrees must not overflow before they are
        // refused.
        long long const k = static_cast<long long>(m) + n;
        if (k < -1)
            return P(-1); // two zero polynomials: no degree -2
        P r(degre_possible(k));
        if (m > k || n > k)
            refuse();
        if (!produit_en_ligne(lus(), m, q.lus(), n, r.coef) &&
            !produit_si_fini(lus(), m, q.lus(), n, r.coef))
            for (int c = 0; c <= k; ++c)
                for (int i = 0; i <= c; ++i)
                    r.coef[c] = r.coef[c] + lu(i) * q.lu(c - i);
        return r;
    }

    /// The polynomial whose coefficients are the conjugates of these
    /// (complexe::conjuge()).
    //
    // From the coefficients as read, which hold every i up to the degree
    // read, rather than lu(i) and its test for each: clang++ 19 for SVE
    // (Debian 13) never ends vectorising a negation behind that test.
    P conjuge() const
    {
        P r(degre_lu());
        complexe const* const c = lus();
        for (int i = 0; i <= r.degre; ++i)
            r.coef[i] = c[i].conjuge();
        return r;
    }

    // calculus

    /// The derivative, of degree one less: coefficient i is (i + 1)·coef[i + 1],
    /// the scalar on the left. The derivative of the zero polynomial of
    /// degree -1 is itself.
    P derivative() const
    {
        P r(degre_lu() - 1);
        for (int i = 0; i <= r.degre; ++i)
            r.coef[i] = static_cast<double>(i + 1) * lu(i + 1);
        return r;
    }

    /// The primitive whose constant term is 0 + 0i, of degree one more:
    /// coefficient i + 1 is (1 / (i + 1))·coef[i], the reciprocal rounded
    /// before it multiplies, so it is not the quotient by i + 1. A degree of
    /// INT_MAX - 1 raises std::length_error.
    P primitive() const
    {
        P r(degre_possible(static_cast<long long>(degre_lu()) + 1));
        for (int i = 0; i <= degre_lu(); ++i) {
            double const inverse = 1.0 / (i + 1.0);
            r.coef[i + 1] = inverse * lu(i);
        }
        r.coef[0] = complexe();
        return r;
    }

    // inner product

    /// The inner product (p, q): the integral (the revision's own integral())
    /// of the product p·conj(q), linear in p and conjugate-linear in q.
    /// Written `(p, q)`, in parentheses of its own; as a function argument,
    /// `f((p, q))`.
    complexe operator,(P q) const
    {
        P c = q.conjuge();
        P const l = soi() * std::move(c);
        return l.integral();
    }

    /// The inner product (p, p), as a complexe; no square root is taken.
    complexe norm2() const
    {
        P copie(soi());
        return soi().operator,(std::move(copie));
    }

    /// \cond
  protected:
    // d as a degree whose array can exist: at least -1, and at most
    // INT_MAX - 1, so that the count d + 1 is an int too.
    static int degre_possible(long long d)
    {
        if (d > std::numeric_limits<int>::max() - 1LL)
            throw std::length_error(
                "polynome: degree too large, its coefficients cannot be counted");
        return d < -1 ? -1 : static_cast<int>(d);
    }

    // Not a polymorphic base: only the revisions are destroyed.
    ~polynome_base() { delete[] coef; }

    // The degree as read: the array-less state is the constant of degree 0.
    int degre_lu() const { return coef ? degre : 0; }

    // The coefficients as read, degre_lu() + 1 of them: the array-less state
    // reads as one 0 + 0i.
    complexe const* lus() const
    {
        static constexpr complexe zero{};
        return coef ? coef : &zero;
    }

    // Coefficient i as read: 0 + 0i above the degree (the padding of a
    // conversion upwards) and in the array-less state.
    complexe lu(int i) const { return coef && i <= degre ? coef[i] : complexe(); }

  private:
    // The product of operands with few coefficients, here in the header:
    // the call to the kernel, its dispatch, its pass over the operands and
    // its test for a parallel size would cost more than the terms
    // themselves (the product at (2, 2) took 1.6 times the plain loop that
    // copies its right operand; measured by the produit_bibliotheque rows (2, 2) to
    // (8, 1)). It runs the plain loop (produit.h), as
    // produit_si_fini's lanes compute it, for finite coefficients. False, r
    // left alone, above produit_en_ligne_max pairs or when a coefficient is
    // not finite. Inlined into the product: clang++ kept it a call, at a few
    // nanoseconds of the (2, 2) row's 50.
    static constexpr long long produit_en_ligne_max = 32;

    MATHVALEURS_EN_LIGNE static bool produit_en_ligne(complexe const* a, int m, complexe const* b,
                                                      int n, complexe* r)
    {
        if ((m + 1LL) * (n + 1LL) > produit_en_ligne_max || !finis(a, m) || !finis(b, n))
            return false;
        produit_boucle(a, m, b, n, r);
        return true;
    }

    // Whether both parts of c[0] to c[n] are finite (fini, parcours.h). One
    // pass with no branch, where a test of each part took a branch each
    // (measured by the produit_bibliotheque rows (2, 2) to (1, 8)).
    static bool finis(complexe const* c, int n)
    {
        unsigned tous = 1; // & rather than &&: no branch
        for (int k = 0; k <= n; ++k)
            tous &=
                static_cast<unsigned>(fini(c[k].reel())) & static_cast<unsigned>(fini(c[k].img()));
        return tous != 0;
    }

    std::size_t compte() const { return static_cast<std::size_t>(degre) + 1; }

    P const& soi() const { return static_cast<P const&>(*this); }

    static void refuse() { std::cout << "convertion pas possible" << std::endl; }
    /// \endcond
};

} // namespace mathvaleurs_detail

#undef MATHVALEURS_EN_LIGNE

#endif
