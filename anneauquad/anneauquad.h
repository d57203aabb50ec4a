// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_ANNEAUQUAD_ANNEAUQUAD_H
#define MATHVALEURS_ANNEAUQUAD_ANNEAUQUAD_H

#include <mathvaleurs/rationnel/modulo.h>
#include <mathvaleurs/rationnel/rationnel.h>

/// \file
/// Quadratic numbers whose discriminant is part of the type, anneauquad<T, d>.

/// a + b·√d, with d fixed by the type: numbers of different discriminants are
/// different types, so mixing them is refused when the program is built.
///
/// T must be default-constructible, copyable, assignable and have +. Sums of
/// integer components wrap modulo 2^N. Every store goes through T's own
/// assignment.
///
/// No member is const, as for the rationnel components it holds.
///
/// Conversions exist for d = 2 only: from int and long components to
/// rationnel ones, and from rationnel back to int. Any other is a compile
/// error.
template <class T, int d>
class anneauquad {
  public:
    // Invariant: none; the value is a + b·√d.

    /// The rational part.
    T a;
    /// The coefficient of √d.
    T b;

    // construction

    /// 0 + 0·√d, each component value-initialised.
    anneauquad() : a(), b() {}
    /// a0 + b0·√d.
    anneauquad(T a0, T b0)
    {
        a = a0;
        b = b0;
    }
    /// A copy of both components.
    anneauquad(anneauquad const& s)
    {
        a = s.a;
        b = s.b;
    }
    /// Nothing of its own to release.
    ~anneauquad() {}

    /// Copies both components, through T's assignment.
    anneauquad& operator=(anneauquad const& s)
    {
        if (this != &s) {
            a = s.a;
            b = s.b;
        }
        return *this;
    }

    // access: each setter hands back a copy, not a reference

    /// Sets a and returns a copy of the changed number, not a reference.
    anneauquad set_a(T x)
    {
        a = x;
        return *this;
    }

    /// Sets b and returns a copy of the changed number, not a reference.
    /// For anneauquad<int, 0>, b is refused (see its specialisation).
    anneauquad set_b(T x)
    {
        b = x;
        return *this;
    }

    // arithmetic

    /// The sum of the components, wrapping modulo 2^N for integer ones.
    anneauquad operator+(anneauquad r)
    {
        return anneauquad(mathvaleurs_detail::somme(a, r.a), mathvaleurs_detail::somme(b, r.b));
    }

    // conversion
    //
    // Only three exist, each specialised below for its exact source type:
    // int and long components to rationnel ones, and back from rationnel to
    // int. Any other source type refuses them when the program is built.
    /// Defined for anneauquad<int, 2> and anneauquad<long, 2> only (below):
    /// to rationnel components.
    operator anneauquad<rationnel, 2>() = delete;
    /// Defined for anneauquad<rationnel, 2> only (below): to int components.
    operator anneauquad<int, 2>() = delete;
};

/// a/1 and b/1.
template <>
MATHVALEURS_EXPORT anneauquad<int, 2>::operator anneauquad<rationnel, 2>();

/// As for int, once each component is narrowed to its low 32 bits.
template <>
MATHVALEURS_EXPORT anneauquad<long, 2>::operator anneauquad<rationnel, 2>();

/// Each component's quotient, truncated toward zero, as rationnel's own
/// conversion to int gives it (saturated where the quotient does not exist).
template <>
MATHVALEURS_EXPORT anneauquad<rationnel, 2>::operator anneauquad<int, 2>();

/// With d = 0, b does not count: it is refused with a message on standard
/// output and not stored; a copy of the unchanged number is returned.
template <>
MATHVALEURS_EXPORT anneauquad<int, 0> anneauquad<int, 0>::set_b(int x);

#endif
