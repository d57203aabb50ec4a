#include <mathvaleurs/anneauquad/anneauquad.h>
#include <mathvaleurs/anneauquad/anneauquad2.h>
#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/polynome/polynome.h>
#include <mathvaleurs/rationnel/rationnel.h>

#include <sstream>

#include "verifie.h"

int main()
{
    // complexe: the squared modulus of the divisor comes from its rounded root.
    complexe const q = complexe(1, 1) / complexe(1, 1);
    verifie(q.reel() == 1 - 0x1p-52 && q.img() == 0, "complexe quotient");

    // polynome<segment>: the integral of 1 + 2x over the segment is 2.
    polynome<segment> p(1);
    p.coef[0] = complexe(1, 0);
    p.coef[1] = complexe(2, 0);
    complexe const i = p.integral();
    verifie(i.reel() == 2 && i.img() == 0, "polynome integral");

    // rationnel: nothing is reduced.
    rationnel s = rationnel(1, 2) + rationnel(1, 2);
    verifie(s.num() == 4 && s.dem() == 4, "rationnel sum");

    // anneauquad: component sums, and the conversion to rationals.
    anneauquad<int, 2> u = anneauquad<int, 2>(1, 2) + anneauquad<int, 2>(1, 3);
    anneauquad<rationnel, 2> r = u;
    verifie(r.a.num() == 2 && r.b.num() == 5 && r.b.dem() == 1, "anneauquad conversion");

    // anneauquad2: the sum of two numbers of Q(sqrt 2) stays in it.
    std::ostringstream texte;
    texte << anneauquad2<int>(1, 2, 2) + anneauquad2<int>(1, 3, 2);
    verifie(texte.str() == "2 + sqrt(2) 5\n", "anneauquad2 sum");

    return echecs == 0 ? 0 : 1;
}
