// SPDX-License-Identifier: MIT
#include <iostream>

#include <mathvaleurs/anneauquad/anneauquad.h>
#include <mathvaleurs/anneauquad/anneauquad2.h>
#include <mathvaleurs/rationnel/rationnel.h>

int main()
{
    anneauquad2<int> x(1, 2, 2);
    anneauquad2<int> y(1, 3, 2);
    // Built with d = 2 up front, since assigning the sum copies only a and b: c becomes 2 + 5·√2.
    anneauquad2<int> c(0, 0, 2);
    anneauquad2<int> z(1, 3, 3);
    anneauquad2<int> w;
    c = x + y;
    // An empty line follows, because operator<< has already ended its own.
    std::cout << " valeur c" << c << std::endl;
    w = c + z; // discriminants 2 and 3: the sum says so

    anneauquad<int, 2> u(1, 2);
    anneauquad<int, 2> v(1, 3);
    anneauquad<int, 2> t(0, 0);
    anneauquad<int, 3> trois(1, 3);
    anneauquad<int, 3> trois_nul;
    // Also 2 + 5·√2, but with no run-time check: the type fixes d.
    t = u + v;

    anneauquad<int, 2> u2(1, 2);
    anneauquad<rationnel, 2> q(rationnel(1, 3), rationnel(1, 2));
    anneauquad<rationnel, 2> q_nul;
    anneauquad<int, 1> un_nul;
    return 0;
}
