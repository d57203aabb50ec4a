// SPDX-License-Identifier: MIT
// The main unit of normes_hermite_legendre and of norme_hermite, which differ
// only in the weight of the second polynomial: the build names it.
#include <iostream>

#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/ponderes/polynome.h>

#ifndef SECOND_POIDS
#define SECOND_POIDS legendre
#endif

int main()
{
    polynome<&hermite, segment> h(1);
    polynome<&SECOND_POIDS, segment> l(1);
    h.coef[0] = complexe(1.0, 0.0);
    h.coef[1] = complexe(2.0, 0.0);
    l.coef[0] = complexe(1.0, 0.0);
    l.coef[1] = complexe(2.0, 0.0);
    // The label goes out before the norm is computed.
    std::cout << " norm A>>>";
    std::cout << h.norm() << std::endl;
    std::cout << " norm A>>>";
    std::cout << l.norm() << std::endl;
    return 0;
}
