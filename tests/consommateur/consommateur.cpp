// SPDX-License-Identifier: MIT
// Every public member and free function of every class but the weighted
// polynomials (consommateur_pondere.cpp), called through the library as a
// user links it: with a shared library, a symbol that lost its export mark
// fails this program's link.
#include <mathvaleurs/anneauquad/anneauquad.h>
#include <mathvaleurs/anneauquad/anneauquad2.h>
#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/polynome/polynome.h>
#include <mathvaleurs/rationnel/rationnel.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "verifie.h"

namespace {

std::string texte_de(complexe const& c)
{
    // A new stream for each call, so the text has the default formatting whatever was written
    // before: 3 prints as "3", not "3.000000".
    std::ostringstream t;
    t << c;
    return t.str();
}

void complexe_entier()
{
    complexe const z(3, 4);
    complexe c(z);
    c = z;
    verifie(c.reel() == 3 && c.img() == 4 && complexe().reel() == 0, "complexe parts");
    complexe const copie = c.modify_reel(1);
    // A setter changes c itself and returns its new value, so both copie and c read 1 here.
    verifie(copie.reel() == 1 && c.reel() == 1 && c.modify_img(2).img() == 2, "complexe setters");
    verifie(complexe(2, 0).reel_pure() && complexe(0, 2).img_pure() && !z.reel_pure(),
            "complexe pure parts");
    verifie(z.module() == 5 && z.conjuge().img() == -4, "complexe modulus and conjugate");
    complexe const s = z + complexe(1, 1), d = z - complexe(1, 1), p = z * complexe(0, 1);
    verifie(s.reel() == 4 && s.img() == 5 && d.reel() == 2 && d.img() == 3, "complexe sum");
    // (3 + 4i)i = -4 + 3i; the real factor 2 doubles each part, 4 giving 8.
    verifie(p.reel() == -4 && p.img() == 3 && (2.0 * z).img() == 8, "complexe products");
    // The squared modulus of the divisor comes from its rounded root.
    complexe const q = complexe(1, 1) / complexe(1, 1);
    // sqrt(2) rounds up, and its square comes to 2 + 2^-51, so 2 divided by it gives 1 - 2^-52 and
    // not 1. The exact comparison pins that rounding.
    verifie(q.reel() == 1 - 0x1p-52 && q.img() == 0, "complexe quotient");
    // Only moduli count: 3 + 4i equals 5 because both have modulus 5, though no part agrees; then
    // 5 < 6 and 5 > 1.
    verifie(z == complexe(5, 0) && z < complexe(0, 6) && z > complexe(1, 0),
            "complexe comparisons of moduli");
    verifie(texte_de(z) == "3+i 4", "complexe output");
    complexe lu;
    std::istringstream entree("1.5 -2");
    // The read happens inside the capture and fills lu as a side effect, so this line must come
    // before the check of its parts.
    std::string const invites = sortie_de([&] { entree >> lu; });
    verifie(lu.reel() == 1.5 && lu.img() == -2 && invites == " partie reel:\n partie img:\n",
            "complexe input");
    complexe t;
    verifie(t.testu_1() == 0 && t.testu_2() == 0 && t.testu_3() == 0, "complexe self-tests");
    verifie(sortie_de([&] { verifie(t.all_testsu() == 0, "complexe runner"); }) ==
                "Tests unitaires réussis, classe complexe: 3/3\n",
            "complexe report line");
}

polynome<segment> un_deux_x()
{
    polynome<segment> p(1);
    p.coef[0] = complexe(1, 0);
    p.coef[1] = complexe(2, 0);
    return p;
}

void polynome_entier()
{
    polynome<segment> const p = un_deux_x();
    polynome<segment> vide;
    // Degree 0 does not imply a coefficient here: coef is null until something is assigned, so
    // coef[0] must not be read yet.
    verifie(vide.degre == 0 && vide.coef == nullptr, "polynome default");
    polynome<segment> copie(p);
    vide = copie;
    polynome<segment> deplace(std::move(copie));
    // Assigning to copie after it was moved from checks that a moved-from polynomial can take a
    // value again. At i, 1 + 2x is 1 + 2i, hence the 2 below.
    copie = std::move(deplace);
    verifie(vide.degre == 1 && copie(complexe(0, 1)).img() == 2, "polynome copies and evaluation");
    // The integral of 1 + 2x over the segment is 2, of its square 13/3.
    complexe const i = p.integral();
    verifie(i.reel() == 2 && i.img() == 0, "polynome integral");
    // The comma is the class's own operator, the inner product; the inner parentheses keep it from
    // separating two arguments of verifie. 13/3 has no exact double, so the two ways to the
    // squared norm are compared with each other.
    verifie((p, p).reel() == p.norm2().reel() && p.norm2().img() == 0, "polynome inner product");
    // The derivative of 1 + 2x is 2, and its primitive x + x^2, whose last coefficient is 2/2 = 1.
    verifie(p.derivative().coef[0].reel() == 2 && p.primitive().coef[2].reel() == 1,
            "polynome calculus");
    // The coefficients are real, so the conjugate changes no value: the product is 1 + 4x + 4x^2,
    // its middle term 1*2 + 2*1.
    polynome<segment> const produit = p * p.conjuge(), somme = p + p;
    verifie(produit.degre == 2 && produit.coef[1].reel() == 4 && somme.coef[1].reel() == 4,
            "polynome sum and product");
    verifie(p.convert(3).degre == 3 &&
                sortie_de([&] { p.convert(0); }) == "convertion pas possible\n",
            "polynome conversion");
    // A long polynomial evaluated inside the unit circle: the evaluation stop
    // runs, in the library.
    polynome<segment> g(300);
    for (int k = 0; k <= g.degre; ++k)
        g.coef[k] = complexe(1, 0);
    complexe const v = g(complexe(0.5, 0));
    // The full sum is 2 - 2^-300, which rounds to 2; the range also admits a sum stopped a little
    // early.
    verifie(v.reel() > 1.99 && v.reel() <= 2 && v.img() == 0, "polynome long evaluation");
    // At many points, in the library, each value with the bits of p(z).
    std::vector<complexe> const points = {complexe(0.5, 0), complexe(0, 1), complexe(-0.25, 3)};
    std::vector<complexe> const valeurs = g.evalue(points);
    complexe en_place[3] = {points[0], points[1], points[2]};
    // Input and output are the same array, so the points are overwritten; the loop below takes
    // them from the untouched vector instead.
    p.evalue(en_place, 3, en_place);
    bool memes = valeurs.size() == 3;
    // The size test comes first and memes guards the loop, so valeurs is not indexed when its
    // length is wrong.
    for (std::size_t k = 0; memes && k < 3; ++k)
        memes =
            valeurs[k].reel() == g(points[k]).reel() && valeurs[k].img() == g(points[k]).img() &&
            en_place[k].reel() == p(points[k]).reel() && en_place[k].img() == p(points[k]).img();
    verifie(memes, "polynome evaluation at many points");
    char const* const unite = unite_vectorielle();
    // The name depends on the processor, so no particular text can be expected.
    verifie(unite != nullptr && *unite != '\0', "the vector unit has a name");
    polynome<segment> t;
    verifie(t.testu_1() == 0 && t.testu_2() == 0 && t.testu_3() == 0, "polynome self-tests");
    verifie(sortie_de([&] { verifie(t.all_testsu() == 0, "polynome runner"); }) ==
                "Tests unitaires réussis, classe polynome: 3/3\n",
            "polynome report line");
}

void rationnel_entier()
{
    rationnel r(1, 2);
    rationnel copie(r);
    copie = r;
    verifie(copie.num() == 1 && copie.dem() == 2 && rationnel().dem() == 1, "rationnel parts");
    verifie(copie.modify_n(-3).num() == -3 && copie.modify_d(4).dem() == 4, "rationnel setters");
    // The setters left -3/4 in copie, while r is still 1/2: the copy shares nothing with it.
    verifie(copie.negatif() && !copie.positif() && r.positif(), "rationnel signs");
    verifie(static_cast<int>(rationnel(7, 2)) == 3 && static_cast<double>(r) == 0.5,
            "rationnel conversions");
    // Nothing is reduced.
    rationnel s = r + r, d = r - rationnel(1, 3), p = r * rationnel(2, 3), q = r / rationnel(1, 4);
    // Plain cross-multiplication: 1/2 + 1/2 = (2 + 2)/4 and 1/2 - 1/3 = (3 - 2)/6.
    verifie(s.num() == 4 && s.dem() == 4 && d.num() == 1 && d.dem() == 6, "rationnel sums");
    verifie(p.num() == 2 && p.dem() == 6 && q.num() == 4 && q.dem() == 2, "rationnel products");
    rationnel k = 3 * r;
    verifie(k.num() == 3 && k.dem() == 2, "rationnel scalar product");
    // Equality is of values, not of parts: 1/2 equals the unreduced 2/4.
    verifie(r == rationnel(2, 4) && r < rationnel(2, 3) && r > rationnel(1, 3),
            "rationnel comparisons");
    std::ostringstream texte;
    texte << r;
    verifie(texte.str() == "1/2", "rationnel output");
    plot_r traceur;
    // The four printers share one capture, so their order must follow that of the expected text.
    std::string const traces = sortie_de([&] {
        traceur.plot(r);
        plot_objet(r);
        plot_objet2(r);
        plot_values(r);
    });
    verifie(traces == ">>> Sortie par classe amis. n: 1 d: 2\n>>> objet rationnel \n"
                      ">>> objet rationnel \n>>> n: 1 d: 2\n",
            "rationnel printers");
    rationnel t;
    std::string const rapport = sortie_de([&] {
        verifie(t.testu_1() == 0 && t.testu_2() == 0 && t.testu_3() == 0, "rationnel self-tests");
        verifie(t.all_testsu() == 0, "rationnel runner");
    });
    std::string const ligne = "Tests unitaires réussis, classe rationnel: 3/3\n";
    // Only the end of the output is compared, so earlier lines may vary. The size test must come
    // first: the subtraction is unsigned and would wrap on a shorter text.
    verifie(rapport.size() >= ligne.size() &&
                rapport.compare(rapport.size() - ligne.size(), ligne.size(), ligne) == 0,
            "rationnel report line");
}

void anneauquad_entier()
{
    anneauquad<int, 2> u(1, 2);
    anneauquad<int, 2> copie(u);
    copie = u;
    anneauquad<int, 2> const somme = copie + anneauquad<int, 2>(1, 3);
    verifie(somme.a == 2 && somme.b == 5 && anneauquad<int, 2>().a == 0, "anneauquad sum");
    verifie(copie.set_a(7).a == 7 && copie.set_b(8).b == 8, "anneauquad setters");
    anneauquad<rationnel, 2> r = u;
    verifie(r.a.num() == 1 && r.b.num() == 2 && r.b.dem() == 1, "anneauquad int to rationnel");
    anneauquad<rationnel, 2> l = anneauquad<long, 2>(3, 4);
    verifie(l.a.num() == 3 && l.b.num() == 4, "anneauquad long to rationnel");
    anneauquad<int, 2> e = anneauquad<rationnel, 2>(rationnel(7, 2), rationnel(-9, 2));
    // The conversion cuts toward zero: 7/2 gives 3, and -9/2 gives -4, not -5.
    verifie(e.a == 3 && e.b == -4, "anneauquad rationnel to int");
    anneauquad<int, 0> z(1, 0);
    // With d = 0 the term in b vanishes, so set_b prints its message and b keeps its 0 instead of
    // taking 5.
    verifie(sortie_de([&] { z.set_b(5); }) == "Puisque d est nul la valeur de b est arbitraire\n" &&
                z.b == 0,
            "anneauquad set_b with d = 0");

    // Here d is a constructor argument and not a template parameter, so a mismatch can only show
    // at run time, as in the last check, where 2 meets 3.
    anneauquad2<int> x(1, 2, 2);
    anneauquad2<int> y(x);
    y = x;
    std::ostringstream texte;
    texte << x + anneauquad2<int>(1, 3, 2);
    verifie(texte.str() == "2 + sqrt(2) 5\n" && anneauquad2<int>().d == 0, "anneauquad2 sum");
    verifie(sortie_de([&] { y + anneauquad2<int>(1, 1, 3); }) ==
                " les nombres d ne sont pas egaux, l'addition interne n'est pas valide \n",
            "anneauquad2 sum of different d");
}

} // namespace

int main()
{
    complexe_entier();
    polynome_entier();
    rationnel_entier();
    anneauquad_entier();
    // The status is reduced to 0 or 1: POSIX systems pass on only the low eight bits, and 256
    // would read as success.
    return echecs == 0 ? 0 : 1;
}
