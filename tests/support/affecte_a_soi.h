// SPDX-License-Identifier: MIT
#ifndef TESTS_SUPPORT_AFFECTE_A_SOI_H
#define TESTS_SUPPORT_AFFECTE_A_SOI_H

// x = x hands back x itself; the caller checks that the value is unchanged.
// (Through a reference, so that no compiler sees a self-assignment to warn of.)
template <class T>
bool affecte_a_soi(T& x)
{
    T& meme = x;
    return &(x = meme) == &x;
}

#endif
