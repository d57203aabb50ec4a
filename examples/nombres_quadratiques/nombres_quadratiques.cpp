// SPDX-License-Identifier: MIT
// Quadratic numbers a + b·sqrt(d): with d in the type (anneauquad), sums of
// different d do not compile; with d in each value (anneauquad2), they are
// computed and said to be invalid.
#include <mathvaleurs/anneauquad/anneauquad.h>
#include <mathvaleurs/anneauquad/anneauquad2.h>

#include <iostream>

// (a, b) for a + b·sqrt(d).
template <class T, int d>
std::ostream& operator<<(std::ostream& os, anneauquad<T, d> const& x)
{
    return os << "(" << x.a << ", " << x.b << ")";
}

int main()
{
    // Z[sqrt 2], and its conversions to and from rational components, which
    // exist for d = 2 only.
    anneauquad<int, 2> const u(1, 2);
    anneauquad<int, 2> const v(3, -5);
    // No member is const: a const left operand is copied first.
    anneauquad<int, 2> s = anneauquad<int, 2>(u) + v;
    std::cout << "(1, 2) + (3, -5) = " << s << "\n";

    anneauquad<rationnel, 2> q = s;
    std::cout << "as rationals: " << q << "\n";
    anneauquad<rationnel, 2> const moitie(rationnel(7, 2), rationnel(-7, 2));
    anneauquad<int, 2> t = anneauquad<rationnel, 2>(moitie);
    std::cout << "(7/2, -7/2) in integers: " << t << "\n";

    // Setters return a changed copy: chaining them changes the copy.
    anneauquad<int, 2> w(1, 1);
    anneauquad<int, 2> const copie = w.set_a(10).set_b(20);
    std::cout << "w = " << w << ", the copy " << copie << "\n";

    // A sum of equal d keeps it; assignment copies a and b and keeps the
    // target's d.
    anneauquad2<int> x(1, 2, 2);
    anneauquad2<int> const y(1, 3, 2);
    std::cout << "the sum itself: " << x + y;
    anneauquad2<int> c(0, 0, 2);
    c = x + y;
    std::cout << "assigned to c:  " << c;
    anneauquad2<int> const z(1, 3, 3);
    // Different d: the sum writes its message, adds all the same, and has
    // d = 0. Nothing but the message tells the program.
    anneauquad2<int> mixte = c + z;
    std::cout << "the mixed sum:  " << mixte;
    return 0;
}
