// SPDX-License-Identifier: MIT
// Builds a rationnel with a zero denominator, over the numerator NUMERATEUR
// (3 unless the build says otherwise); nothing after it may run.
#include <iostream>

#include <mathvaleurs/rationnel/rationnel.h>

#ifndef NUMERATEUR
#define NUMERATEUR 3
#endif

int main()
{
    rationnel r(NUMERATEUR, 0);
    std::cout << "after the construction: " << r << std::endl;
    return 0;
}
