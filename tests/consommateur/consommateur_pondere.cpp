#include <mathvaleurs/ponderes/polynome.h>

#include <cmath>

#include "verifie.h"

int main()
{
    // The legendre norm of 1 + 2x is sqrt(10).
    polynome<&legendre, segment> p(1);
    p.coef[0] = complexe(1, 0);
    p.coef[1] = complexe(2, 0);
    verifie(p.norm() == std::sqrt(10.0), "weighted norm");
    return echecs == 0 ? 0 : 1;
}
