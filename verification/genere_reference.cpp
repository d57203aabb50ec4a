// SPDX-License-Identifier: MIT
// Writes the stored reference of controle/reference.txt on standard output:
// inputs drawn from a fixed seed, and what the oracle's literal algorithms
// give for them, every double as a hexadecimal literal (%a), which is exact.
//
//   genere_reference > verification/controle/reference.txt
//   genere_reference verification/controle/reference.txt
//
// It was run once and its output checked in. Given the file, it compares
// instead, and reports the first line that differs: a test runs it so, and
// the oracle and the stored results cannot drift apart.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "controle/tirage.h"
#include "oracle.h"
#include "support/capture.h"
#include "support/speciaux.h"

namespace {

using oracle::poly;

using tirage = oracle::hasard;

// Every NaN is written "nan": its sign and payload are not part of any result
// (a compiler may swap the operands of a sum, and x86 hands on the first
// NaN), and every NaN matches every NaN.
std::string hex(double x)
{
    if (std::isnan(x))
        return "nan";
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%a", x);
    return tampon;
}

std::string texte(complexe c) { return hex(c.reel()) + " " + hex(c.img()); }

std::string texte(poly const& p)
{
    std::string s = std::to_string(p.degre);
    for (int i = 0; i <= p.degre; ++i)
        s += " " + texte(p.coef[static_cast<std::size_t>(i)]);
    return s;
}

std::string texte(double x) { return hex(x); }

poly poly_de(std::vector<complexe> const& c)
{
    poly p = oracle::zeros(static_cast<int>(c.size()) - 1);
    p.coef = c;
    return p;
}

char const* const revisions[] = {"segment", "hermite", "legendre"};
oracle::poids const poids[] = {oracle::poids::segment, oracle::poids::hermite,
                               oracle::poids::legendre};

struct ecrivain {
    std::ostringstream sortie;
    std::vector<poly> polys;
    std::vector<complexe> points;

    std::string p(std::size_t i) { return "P" + std::to_string(i); }
    std::string z(std::size_t i) { return "Z" + std::to_string(i); }

    std::size_t ajoute(poly const& x)
    {
        sortie << "p " << p(polys.size()) << " " << texte(x) << "\n";
        polys.push_back(x);
        return polys.size() - 1;
    }

    std::size_t ajoute(complexe c)
    {
        sortie << "z " << z(points.size()) << " " << texte(c) << "\n";
        points.push_back(c);
        return points.size() - 1;
    }

    template <class R>
    void cas(std::string const& quoi, R const& r)
    {
        sortie << quoi << " = " << texte(r) << "\n";
    }
};

void complexes(ecrivain& e, tirage& t)
{
    using namespace speciaux;
    double const speciaux[] = {
        0.0,  -0.0,  1.0, -1.0, 0.5,  3.0,    4.0,   tiny,     -tiny,
        huge, -huge, inf, -inf, qnan, 1e-200, 1e200, 1.5e-160, std::numeric_limits<double>::min()};
    int const n_speciaux = sizeof speciaux / sizeof speciaux[0];
    e.sortie << "# complexe: sum, difference, product, quotient, scalar product, modulus,\n"
                "# conjugate and the three comparisons\n";
    std::size_t const debut = e.points.size();
    for (complexe c : {complexe(1, 1), complexe(3, 4), complexe(2, 0), complexe(0, 0),
                       complexe(1, -1), complexe(0, 2), complexe(5, 0), complexe(-2, 0)})
        e.ajoute(c);
    for (int i = 0; i < 150; ++i) {
        auto partie = [&] {
            switch (t.entier(0, 2)) {
            case 0:
                return speciaux[t.entier(0, n_speciaux - 1)];
            case 1:
                return t.uniforme(4.0);
            default: // any magnitude
                return t.uniforme(1.0) * std::ldexp(1.0, t.entier(-1060, 1020));
            }
        };
        double const reel = partie(); // drawn first, whatever the compiler
        e.ajoute(complexe(reel, partie()));
    }
    std::size_t const fin = e.points.size();
    auto un_point = [&] {
        return debut + static_cast<std::size_t>(t.entier(0, int(fin - debut) - 1));
    };
    for (std::size_t i = debut; i < fin; ++i) {
        complexe const a = e.points[i];
        e.cas("module " + e.z(i), oracle::module(a));
        e.cas("conjuge_c " + e.z(i), oracle::conjuge(a));
        double const s = t.entier(0, 3) ? t.uniforme(8.0) : speciaux[t.entier(0, n_speciaux - 1)];
        e.cas("cs " + hex(s) + " " + e.z(i), oracle::multiple(s, a));
    }
    for (int k = 0; k < 300; ++k) {
        std::size_t const i = k < 8 ? debut + static_cast<std::size_t>(k) : un_point();
        std::size_t const j = k < 8 ? debut + static_cast<std::size_t>((k + 1) % 8) : un_point();
        complexe const a = e.points[i], b = e.points[j];
        std::string const ab = e.z(i) + " " + e.z(j);
        e.cas("c+ " + ab, oracle::somme(a, b));
        e.cas("c- " + ab, oracle::difference(a, b));
        e.cas("c* " + ab, oracle::produit(a, b));
        e.cas("c/ " + ab, oracle::quotient(a, b));
        double const ma = oracle::module(a), mb = oracle::module(b);
        e.sortie << "compare " << ab << " = " << int(ma < mb) << " " << int(ma > mb) << " "
                 << int(ma == mb) << "\n";
    }
}

// Every operation of one polynomial p, and its values at the points from
// premier on.
void seul(ecrivain& e, tirage& t, std::size_t ip, std::size_t premier)
{
    poly const& p = e.polys[ip];
    std::string const n = e.p(ip);
    int const n_points = static_cast<int>(e.points.size() - premier);
    for (int k = 0; k < 3; ++k) {
        std::size_t const iz = premier + static_cast<std::size_t>(t.entier(0, n_points - 1));
        e.cas("valeur " + n + " " + e.z(iz), oracle::valeur(p, e.points[iz]));
    }
    e.cas("conjuge " + n, oracle::conjuge(p));
    int const k = p.degre + t.entier(-2, 3);
    poly const c = [&] {
        sortie_capturee ignoree; // the refusal line is not a result
        return oracle::convert(p, k);
    }();
    e.cas("convert " + n + " " + std::to_string(k), c);
    e.cas("derivative " + n, oracle::derivee(p));
    e.cas("primitive " + n, oracle::primitive(p));
    for (int r = 0; r < 3; ++r) {
        std::string const rev = std::string(revisions[r]) + " " + n;
        e.cas("integral " + rev, oracle::integrale(p, poids[r]));
        e.cas("norm2 " + rev, oracle::norme2(p, poids[r]));
        if (r > 0)
            e.cas("norm " + rev, oracle::norme(p, poids[r]));
    }
}

void paire(ecrivain& e, std::size_t ip, std::size_t iq)
{
    poly const& p = e.polys[ip];
    poly const& q = e.polys[iq];
    std::string const pq = e.p(ip) + " " + e.p(iq);
    sortie_capturee ignoree; // the refusal lines are not results
    poly const s = oracle::somme(p, q);
    poly const m = oracle::produit(p, q);
    complexe scalaires[3];
    for (int r = 0; r < 3; ++r)
        scalaires[r] = oracle::produit_scalaire(p, q, poids[r]);
    e.cas("somme " + pq, s);
    e.cas("produit " + pq, m);
    for (int r = 0; r < 3; ++r)
        e.cas("scalaire " + std::string(revisions[r]) + " " + pq, scalaires[r]);
}

void polynomes(ecrivain& e, tirage& t)
{
    e.sortie << "# polynomials: the examples of the documentation, then random ones of degree\n"
                "# -1 to 24, and a few longer ones\n";
    std::size_t const debut = e.polys.size();
    complexe const i(0, 1);
    std::vector<std::vector<complexe>> const exemples = {
        {{1, 1}, {2, -1}, {1, 0}},
        {{1, 0}, {2, 0}},
        {{0, 0}, {1, 0}},
        {{1, 0}},
        {i},
        {{2, 0}},
        {{1, -1}, {2, 0}},
        {{1, 0}, {4, 0}, {4, 0}},
        {{0, 0}, {1, 0}, {-1, 0}},
        {{1e100, 0}},
        {{1e-85, 0}},
        {{3, 4}},
        {{-7, -1}, {-6, 6}, {5, 6}, {3, -3}},
        {},
    };
    for (auto const& c : exemples)
        e.ajoute(poly_de(c));
    for (int k = 0; k < 70; ++k) {
        int const degre = k % 12 == 11 ? t.entier(40, 64) : t.entier(-1, 24);
        int const sorte = t.entier(0, 3);
        poly p = oracle::zeros(degre);
        for (complexe& c : p.coef)
            c = t.paire(sorte, sorte);
        e.ajoute(p);
    }
    std::size_t const fin = e.polys.size();
    // Points inside, on and outside the unit circle, and special ones.
    std::size_t const premier_point = e.points.size();
    for (complexe z :
         {complexe(0, 1), complexe(0, 0), complexe(1, 0), complexe(-0.73, 0.69), complexe(0.6, 0.7),
          complexe(-1, 0), complexe(1.1, -0.2), complexe(0.3, -0.7)})
        e.ajoute(z);
    for (int k = 0; k < 16; ++k)
        e.ajoute(t.paire(k % 4, k % 4));
    for (std::size_t ip = debut; ip < fin; ++ip)
        seul(e, t, ip, premier_point);
    for (std::size_t ip = debut; ip < fin; ++ip)
        paire(e, ip, debut + static_cast<std::size_t>(t.entier(0, int(fin - debut) - 1)));
}

// Users' own expressions and loops over complexe, with the operators'
// results combined as a user combines them: each product must still be
// rounded before the sum that follows it, in the user's unit and under the
// user's flags. Moderate random parts, where a fused multiply-add changes the
// last bit about every other time, and the special points now and then.
struct forme {
    char const* nom;
    char const* operandes; // s: a double; a, b, c, d: points, in that order
    std::string (*f)(double s, complexe a, complexe b, complexe c, complexe d);
};

forme const formes[] = {
    {"s*a+b", "sab",
     [](double s, complexe a, complexe b, complexe, complexe) {
         return texte(oracle::somme(oracle::multiple(s, a), b));
     }},
    {"s*a-b", "sab",
     [](double s, complexe a, complexe b, complexe, complexe) {
         return texte(oracle::difference(oracle::multiple(s, a), b));
     }},
    {"b+s*a", "sab",
     [](double s, complexe a, complexe b, complexe, complexe) {
         return texte(oracle::somme(b, oracle::multiple(s, a)));
     }},
    {"b-s*a", "sab",
     [](double s, complexe a, complexe b, complexe, complexe) {
         return texte(oracle::difference(b, oracle::multiple(s, a)));
     }},
    {"a*b+c", "abc",
     [](double, complexe a, complexe b, complexe c, complexe) {
         return texte(oracle::somme(oracle::produit(a, b), c));
     }},
    {"a*b-c", "abc",
     [](double, complexe a, complexe b, complexe c, complexe) {
         return texte(oracle::difference(oracle::produit(a, b), c));
     }},
    {"c+a*b", "abc",
     [](double, complexe a, complexe b, complexe c, complexe) {
         return texte(oracle::somme(c, oracle::produit(a, b)));
     }},
    {"c-a*b", "abc",
     [](double, complexe a, complexe b, complexe c, complexe) {
         return texte(oracle::difference(c, oracle::produit(a, b)));
     }},
    {"a*b+c*d", "abcd",
     [](double, complexe a, complexe b, complexe c, complexe d) {
         return texte(oracle::somme(oracle::produit(a, b), oracle::produit(c, d)));
     }},
    {"a*b-c*d", "abcd",
     [](double, complexe a, complexe b, complexe c, complexe d) {
         return texte(oracle::difference(oracle::produit(a, b), oracle::produit(c, d)));
     }},
    {"conj(a)+b", "ab",
     [](double, complexe a, complexe b, complexe, complexe) {
         return texte(oracle::somme(oracle::conjuge(a), b));
     }},
    {"a*conj(b)+c", "abc",
     [](double, complexe a, complexe b, complexe c, complexe) {
         return texte(oracle::somme(oracle::produit(a, oracle::conjuge(b)), c));
     }},
    {"a/b+c", "abc",
     [](double, complexe a, complexe b, complexe c, complexe) {
         return texte(oracle::somme(oracle::quotient(a, b), c));
     }},
    {"c-a/b", "abc",
     [](double, complexe a, complexe b, complexe c, complexe) {
         return texte(oracle::difference(c, oracle::quotient(a, b)));
     }},
    {"re(a*b)+im(a*b)", "ab",
     [](double, complexe a, complexe b, complexe, complexe) {
         complexe const p = oracle::produit(a, b);
         return texte(p.reel() + p.img());
     }},
    {"re(s*a)-re(b)", "sab",
     [](double s, complexe a, complexe b, complexe, complexe) {
         return texte(oracle::multiple(s, a).reel() - b.reel());
     }},
    {"|a|+|b|", "ab",
     [](double, complexe a, complexe b, complexe, complexe) {
         return texte(oracle::module(a) + oracle::module(b));
     }},
};

// The loops a user writes over arrays x and y of n complexe, with a scalar s
// and a complex factor a; r[i] is each one's result at i.
struct boucle {
    char const* nom;
    void (*f)(double s, complexe a, complexe const* x, complexe const* y, complexe* r, int n);
};

boucle const boucles[] = {
    {"r=s*x+y",
     [](double s, complexe, complexe const* x, complexe const* y, complexe* r, int n) {
         for (int i = 0; i < n; ++i)
             r[i] = oracle::somme(oracle::multiple(s, x[i]), y[i]);
     }},
    {"r=a*x+y",
     [](double, complexe a, complexe const* x, complexe const* y, complexe* r, int n) {
         for (int i = 0; i < n; ++i)
             r[i] = oracle::somme(oracle::produit(a, x[i]), y[i]);
     }},
    {"r=y,r+=a*x,r-=s*x",
     [](double s, complexe a, complexe const* x, complexe const* y, complexe* r, int n) {
         for (int i = 0; i < n; ++i)
             r[i] = oracle::difference(oracle::somme(y[i], oracle::produit(a, x[i])),
                                       oracle::multiple(s, x[i]));
     }},
    {"t+=x*y",
     [](double, complexe, complexe const* x, complexe const* y, complexe* r, int n) {
         complexe t;
         for (int i = 0; i < n; ++i)
             r[i] = t = oracle::somme(t, oracle::produit(x[i], y[i]));
     }},
    {"t+=s*x",
     [](double s, complexe, complexe const* x, complexe const*, complexe* r, int n) {
         complexe t;
         for (int i = 0; i < n; ++i)
             r[i] = t = oracle::somme(t, oracle::multiple(s, x[i]));
     }},
};

void utilisateurs(ecrivain& e, tirage& t)
{
    e.sortie << "# users' own expressions and loops over complexe, as the check compiles them\n"
                "# with the user's flags:\n"
                "#   expression <form> <operands> = <result>\n"
                "#   boucle <loop> <s> <a> <x> <y> <i> = <r[i]>\n";
    std::size_t const debut = e.points.size(); // the points before are the earlier sections'

    for (int i = 0; i < 64; ++i)
        e.ajoute(t.paire(0, 0));
    std::size_t const fin = e.points.size();
    auto un_point = [&] {
        if (t.entier(0, 7) == 0)
            return static_cast<std::size_t>(t.entier(0, int(debut) - 1));
        return debut + static_cast<std::size_t>(t.entier(0, int(fin - debut) - 1));
    };
    auto un_scalaire = [&] { return t.entier(0, 7) ? t.uniforme(8.0) : double(t.entier(-3, 3)); };
    for (forme const& f : formes) {
        for (int k = 0; k < 32; ++k) {
            double s = 0.0;
            complexe z[4];
            std::string operandes;
            int nz = 0;
            for (char const* o = f.operandes; *o; ++o) {
                if (*o == 's') {
                    s = un_scalaire();
                    operandes += " " + hex(s);
                } else {
                    std::size_t const i = un_point();
                    z[nz++] = e.points[i];
                    operandes += " " + e.z(i);
                }
            }
            e.sortie << "expression " << f.nom << operandes << " = "
                     << f.f(s, z[0], z[1], z[2], z[3]) << "\n";
        }
    }
    // Arrays of a length that leaves a ragged end after any vector step.
    auto tableau = [&] {
        std::vector<complexe> c(103);
        for (complexe& x : c)
            x = t.paire(0, 0);
        return e.ajoute(poly_de(c));
    };
    std::size_t const ix = tableau(), iy = tableau();
    std::vector<complexe> const& x = e.polys[ix].coef;
    std::vector<complexe> const& y = e.polys[iy].coef;
    int const n = static_cast<int>(x.size());
    for (boucle const& b : boucles) {
        for (int k = 0; k < 2; ++k) {
            double const s = t.uniforme(8.0);
            std::size_t const ia =
                debut + static_cast<std::size_t>(t.entier(0, int(fin - debut) - 1));
            std::vector<complexe> r(x.size());
            b.f(s, e.points[ia], x.data(), y.data(), r.data(), n);
            std::string const gauche = std::string("boucle ") + b.nom + " " + hex(s) + " " +
                                       e.z(ia) + " " + e.p(ix) + " " + e.p(iy) + " ";
            for (int i = 0; i < n; ++i)
                e.cas(gauche + std::to_string(i), r[static_cast<std::size_t>(i)]);
        }
    }
}

// Coefficients drawn from a seed (controle/tirage.h), some then set by hand:
// "g <name> <degree> <seed> <complexe|reel> [<index> <re> <im>]...".
std::size_t tire(ecrivain& e, tirage& t, int degre, bool reels,
                 std::vector<std::pair<int, complexe>> const& poses = {})
{
    std::uint64_t const graine = t.suivant() >> 8; // 17 digits at most
    poly p = poly_de(controle::coefficients_tires(degre, graine, reels));
    e.sortie << "g " << e.p(e.polys.size()) << " " << degre << " " << graine << " "
             << (reels ? "reel" : "complexe");
    for (auto const& [i, c] : poses) {
        p.coef[static_cast<std::size_t>(i)] = c;
        e.sortie << " " << i << " " << texte(c);
    }
    e.sortie << "\n";
    e.polys.push_back(p);
    return e.polys.size() - 1;
}

std::vector<double> parties(std::vector<complexe> const& c)
{
    std::vector<double> v;
    for (complexe x : c) {
        v.push_back(x.reel());
        v.push_back(x.img());
    }
    return v;
}

// The long paths, in the user's unit too: long evaluations, where the stop
// is reached and where it is not, products
// over several windows of the kernel, and a product and an evaluation at
// many points long enough to be shared among tasks.
void longs(ecrivain& e, tirage& t)
{
    e.sortie << "# long polynomials, drawn from their seeds; the long results as a digest of\n"
                "# their bits:\n"
                "#   g <name> <degree> <seed> <complexe|reel> [<index> <re> <im>]...\n"
                "#   empreinte_produit <p> <q> = <degree> <digest>\n"
                "#   empreinte_valeurs <p> <points> = <count> <digest>\n";
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Inside the unit circle the stop is reached after a few hundred terms,
    // or nowhere below degree 4 000 (|z| near 1); then on
    // the circle and outside it, where it is never active, up to overflow.
    std::size_t const premier_point = e.points.size();
    for (complexe z : {complexe(0.5, 0.3), complexe(0.72, -0.54), complexe(-0.7, 0.7135),
                       complexe(0, 1), complexe(0.6, 0.8), complexe(-1, 0), complexe(1, 0),
                       complexe(1.01, 0.02), complexe(-0.3, 1.1), complexe(1.2, 0.1)})
        e.ajoute(z);
    std::size_t const fin_points = e.points.size();
    auto valeurs = [&](std::size_t ip, std::size_t iz) {
        e.cas("valeur " + e.p(ip) + " " + e.z(iz),
              oracle::valeur_puissances_portees(e.polys[ip], e.points[iz]));
    };
    std::size_t complexes[3];
    int const degres[3] = {200, 1000, 4000};
    for (int k = 0; k < 3; ++k) {
        complexes[k] = tire(e, t, degres[k], false);
        for (std::size_t iz = premier_point; iz < fin_points; ++iz)
            valeurs(complexes[k], iz);
    }
    // Real coefficients at real points: the stop's own grounds for a zero part.
    std::size_t const reel_un = e.ajoute(complexe(0.5, 0));
    std::size_t const reel_deux = e.ajoute(complexe(-0.95, 0));
    for (int degre : {200, 1000}) {
        std::size_t const ip = tire(e, t, degre, true);
        for (std::size_t iz : {reel_un, reel_deux, premier_point + 5, premier_point + 6})
            valeurs(ip, iz);
    }
    // A coefficient that is not finite forbids the stop: the last one, and one
    // far in a tail whose powers underflow (inf times 0 is NaN).
    std::size_t const nan_dernier = tire(e, t, 200, false, {{200, complexe(nan, 0)}});
    valeurs(nan_dernier, premier_point);
    valeurs(nan_dernier, premier_point + 1);
    std::size_t const inf_loin = tire(e, t, 4000, false, {{3000, complexe(inf, 0)}});
    valeurs(inf_loin, premier_point);
    // Outside the circle a huge constant takes the late terms' bits only:
    // a stop there would keep an earlier sum. Real, so that at a real point
    // the imaginary part, +0 throughout, would allow one.
    std::size_t const enorme = tire(e, t, 4000, true, {{0, complexe(1e290, 0)}});
    valeurs(enorme, e.ajoute(complexe(1.18, 0)));
    valeurs(enorme, e.ajoute(complexe(1.15, 0.1)));

    auto produit = [&](std::size_t ip, std::size_t iq) {
        sortie_capturee ignoree;
        poly const m = oracle::produit(e.polys[ip], e.polys[iq]);
        e.sortie << "empreinte_produit " << e.p(ip) << " " << e.p(iq) << " = " << m.degre << " "
                 << hex(controle::empreinte(parties(m.coef))) << "\n";
    };
    // Several of the kernel's windows, on one task; then pairs enough for
    // tasks, finite and with an infinite coefficient (the whole triangle).
    std::size_t const trois_cents = tire(e, t, 300, false);
    produit(trois_cents, complexes[0]);
    produit(complexes[0], trois_cents);
    std::size_t const mille_a = tire(e, t, 1023, false);
    std::size_t const mille_b = tire(e, t, 1023, false);
    produit(mille_a, mille_b);
    produit(tire(e, t, 1000, false, {{0, complexe(inf, 0)}}), complexes[1]);

    auto aux_points = [&](std::size_t ip, std::size_t ix) {
        std::vector<complexe> v;
        for (complexe z : e.polys[ix].coef)
            v.push_back(oracle::valeur_puissances_portees(e.polys[ip], z));
        e.sortie << "empreinte_valeurs " << e.p(ip) << " " << e.p(ix) << " = " << v.size() << " "
                 << hex(controle::empreinte(parties(v))) << "\n";
    };
    // Points drawn in the square around the unit circle, enough for tasks; at
    // degree 128 exactly, the first checkpoint is the last term.
    aux_points(complexes[1], tire(e, t, 1023, false));
    std::size_t const cent_vingt_huit =
        tire(e, t, 128, false); // drawn first, whatever the compiler
    aux_points(cent_vingt_huit, tire(e, t, 4999, false));
}

// Evaluations whose tiny terms change bits, so that a stop taken before them
// fails: a term c_k·z^k that is normal where z^k is subnormal, or comes after
// powers that vanish; partial sums that are zero or subnormal; signed zeros;
// z itself subnormal. And beside them the same inputs where the stop may
// come first, before the powers leave the normal range.
void petits_termes(ecrivain& e, tirage& t)
{
    e.sortie << "# evaluations whose tiny terms count\n";
    double const d = std::numeric_limits<double>::denorm_min();
    auto valeur = [&](std::size_t ip, std::size_t iz) {
        e.cas("valeur " + e.p(ip) + " " + e.z(iz),
              oracle::valeur_puissances_portees(e.polys[ip], e.points[iz]));
    };
    struct cas {
        std::vector<complexe> c;
        std::vector<complexe> z;
    };
    cas const table[] = {
        // c_2·z² normal, z² subnormal (1e-320) or its parts at the edge.
        {{{0, 0}, {0, 0}, {1e300, 0}},
         {{1e-160, 0}, {1e-160, 1e-160}, {0, 1e-160}, {-1e-155, 3e-156}}},
        {{{1, 0}, {1, 0}, {1e300, 1e300}, {1, 1}},
         {{1e-155, 0}, {1e-155, -1e-155}, {3e-160, 2e-160}, {1e-200, 1e-200}}},
        // The constant alone, the next terms far below its last bit: the
        // stop may end the evaluation before any power leaves the normal range.
        {{{1, 0.5}, {0.75, -1}, {1, 1}, {-1, 0.25}, {0.5, 0.5}},
         {{1e-100, 0}, {1e-100, 1e-100}, {0, -1e-300}, {1e-170, 1e-170}}},
        // Partial sums zero (the first terms) or subnormal, then normal terms.
        {{{0, 0}, {0, 0}, {0, 0}, {1, -1}, {2, 2}}, {{1e-100, 0}, {1e-80, 1e-80}, {0, 1e-103}}},
        {{{0x1p-1060, -0x1p-1050}, {1e-300, 0}, {1, 1}, {1, -1}},
         {{1e-10, 1e-10}, {1e-150, 0}, {1e-5, -1e-5}}},
        {{{3 * d, 0}, {0, 0}, {1, 0}, {1, 0}}, {{1e-160, 0}, {1e-100, 1e-100}}},
        // Signed zeros in the coefficients and the point.
        {{{-0.0, -0.0}, {-0.0, 0}, {1, -0.0}, {-0.0, 1}},
         {{-0.0, 1e-170}, {0, -0.0}, {-0.0, -0.0}, {1e-200, -0.0}, {-1e-160, 0}}},
        {{{1, -0.0}, {-0.0, -0.0}, {-1e300, -0.0}}, {{1e-160, -0.0}, {-1e-160, 0}}},
        // z subnormal: its products vanish or round coarsely, against large
        // coefficients whose terms are normal.
        {{{1, 0}, {0x1p1000, 0}, {0x1p1000, 0x1p1000}, {1, 1}},
         {{0x1p-1070, 0}, {0x1p-1060, -0x1p-1065}, {d, d}, {-d, 0}}},
        {{{0, 0}, {0x1p1020, 0x1p1020}, {1, 0}}, {{d, d}, {0x1p-1030, 0}}},
    };
    for (cas const& c : table) {
        std::size_t const ip = e.ajoute(poly_de(c.c));
        for (complexe z : c.z)
            valeur(ip, e.ajoute(z));
    }
    // Long ones, past the terms where the stop is first asked: a coefficient
    // of 1e300 after powers of 0.1 that are subnormal (z^310 near 1e-310);
    // coefficients of 2^-500 whose terms underflow long before the powers;
    // a sum that stays zero for the first 250 terms.
    std::size_t const z_dixieme = e.ajoute(complexe(0.1, 0));
    std::size_t const z_oblique = e.ajoute(complexe(0.07, -0.07));
    std::size_t const z_demi = e.ajoute(complexe(0.5, 0.25));
    std::size_t const grand_tard = tire(e, t, 320, false, {{310, complexe(1e300, 0)}});
    for (std::size_t iz : {z_dixieme, z_oblique, z_demi})
        valeur(grand_tard, iz);
    std::vector<complexe> petits(601);
    for (std::size_t i = 0; i < petits.size(); ++i) {
        // The step rounded on its own, as the oracle's products are: fused
        // into the sums (g++ does for 64-bit ARM), it gave other coefficients
        // than the stored ones.
        double volatile pas = 0.001 * static_cast<double>(i);
        petits[i] = complexe(std::ldexp(1.0 + pas, -500), std::ldexp(0.5 - pas, -500));
    }
    std::size_t const minuscules = e.ajoute(poly_de(petits));
    for (std::size_t iz : {z_dixieme, z_oblique, z_demi})
        valeur(minuscules, iz);
    std::vector<std::pair<int, complexe>> zeros;
    zeros.reserve(250);
    for (int i = 0; i < 250; ++i)
        zeros.emplace_back(i, complexe());
    std::size_t const nul_d_abord = tire(e, t, 300, false, zeros);
    for (std::size_t iz : {z_dixieme, z_oblique, z_demi})
        valeur(nul_d_abord, iz);
}

} // namespace

int main(int argc, char** argv)
{
    ecrivain e;
    tirage t(20261222);
    e.sortie << "# The exact results of the library's operations on fixed inputs, every double\n"
                "# written as a hexadecimal literal. Written by verification/genere_reference.\n"
                "#   p <name> <degree> <coefficients, real then imaginary part>\n"
                "#   z <name> <real part> <imaginary part>\n"
                "#   <operation> <operands> = <result>\n";
    complexes(e, t);
    polynomes(e, t);
    utilisateurs(e, t);
    longs(e, t);
    petits_termes(e, t);
    if (argc < 2) {
        std::fputs(e.sortie.str().c_str(), stdout);
        return 0;
    }
    std::ifstream stocke(argv[1]);
    std::istringstream ecrit(e.sortie.str());
    std::string a, b;
    for (int numero = 1;; ++numero) {
        bool const fin_a = !std::getline(stocke, a), fin_b = !std::getline(ecrit, b);
        if (fin_a && fin_b)
            return 0;
        if (fin_a != fin_b || a != b) {
            std::cout << argv[1] << ":" << numero << ": stored\n  " << a << "\nwritten now\n  " << b
                      << "\n";
            return 1;
        }
    }
}
