// SPDX-License-Identifier: MIT
#include <mathvaleurs/anneauquad/anneauquad.h>

#include <iostream>

// Each conversion starts from the target's default value and stores a, then
// b, through its setters.

template <>
anneauquad<int, 2>::operator anneauquad<rationnel, 2>()
{
    anneauquad<rationnel, 2> r;
    r.set_a(rationnel(a, 1));
    r.set_b(rationnel(b, 1));
    return r;
}

template <>
anneauquad<long, 2>::operator anneauquad<rationnel, 2>()
{
    anneauquad<int, 2> etroit(static_cast<int>(a), static_cast<int>(b));
    // Called by name: clang++ 14 for Windows, converting implicitly, takes the
    // template's deleted declaration again and drops the int conversion from
    // the DLL's exports (test_anneauquad then fails to link).
    return etroit.operator anneauquad<rationnel, 2>();
}

template <>
anneauquad<rationnel, 2>::operator anneauquad<int, 2>()
{
    anneauquad<int, 2> r;
    r.set_a(static_cast<int>(a));
    r.set_b(static_cast<int>(b));
    return r;
}

template <>
anneauquad<int, 0> anneauquad<int, 0>::set_b(int)
{
    std::cout << "Puisque d est nul la valeur de b est arbitraire" << std::endl;
    return *this;
}
