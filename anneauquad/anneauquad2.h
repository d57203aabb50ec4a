// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_ANNEAUQUAD_ANNEAUQUAD2_H
#define MATHVALEURS_ANNEAUQUAD_ANNEAUQUAD2_H

#include <iostream>

#include <mathvaleurs/rationnel/modulo.h>

/// \file
/// Quadratic numbers that hold their discriminant, anneauquad2<T>.

/// a + b·√d, with d held in each object: numbers of different discriminants
/// share one type, so the sum itself has to notice a mismatch.
///
/// No member is const, like anneauquad.
template <class T>
class anneauquad2 {
  public:
    // Invariant: none. d is set when the object is built and never changed
    // by assignment: a sum is stored into an object that already carries the
    // wanted d.

    /// The rational part.
    T a;
    /// The coefficient of √d.
    T b;
    /// The discriminant, set when the object is built; assignment keeps it.
    int d;

    // construction

    /// a0 + b0·√d0.
    anneauquad2(T a0, T b0, int d0) : a(a0), b(b0), d(d0) {}
    /// 0 + 0·√0, each component value-initialised.
    anneauquad2() : a(), b(), d(0) {}
    /// A copy of a, b and d.
    anneauquad2(anneauquad2 const& s) : a(s.a), b(s.b), d(s.d) {}
    /// Nothing of its own to release.
    ~anneauquad2() {}

    /// Copies a and b only: the target keeps its own d.
    anneauquad2& operator=(anneauquad2 const& s)
    {
        if (this != &s) {
            a = s.a;
            b = s.b;
        }
        return *this;
    }

    // arithmetic

    /// The sum of the components, wrapping modulo 2^N for integer ones. With
    /// equal discriminants the sum keeps theirs. Numbers of different
    /// discriminants do not add up: " les nombres d ne sont pas egaux,
    /// l'addition interne n'est pas valide " is written on standard output,
    /// and the component sums are returned all the same, with d = 0. Compare
    /// the two d first to tell.
    anneauquad2 operator+(anneauquad2 r)
    {
        anneauquad2 s;
        if (d != r.d)
            std::cout << " les nombres d ne sont pas egaux, l'addition interne n'est pas valide "
                      << std::endl;
        else
            s.d = d;
        s.a = mathvaleurs_detail::somme(a, r.a);
        s.b = mathvaleurs_detail::somme(b, r.b);
        return s;
    }
};

/// Writes a, then d, then b: "2 + sqrt(2) 5" for a = 2, b = 5, d = 2. The
/// line is ended here, so a caller that ends it again gets an empty line.
template <class T>
std::ostream& operator<<(std::ostream& os, anneauquad2<T> const& x)
{
    return os << x.a << " + sqrt(" << x.d << ") " << x.b << std::endl;
}

#endif
