// SPDX-License-Identifier: MIT
// Sequences of polynomial operations, on arrays of degree -1 up to 8, on
// array-less polynomials, and on coefficients among which are signed zeros,
// subnormals, huge values, infinities and NaN. Checked after each step: the
// degree of each result, the refusal line written exactly when a conversion
// drops a degree, operands left as they were, and copies that stay apart.
//
// Every result is also held against the literal algorithms of the oracle,
// bit for bit with NaN matching NaN.
//
// Built once per revision of `polynome` (FUZZ_PONDERE for the weighted one):
// the two never share a program.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "octets.h"
#include "oracle.h"
#include "support/bits.h"
#include "support/capture.h"
#include "support/coefficients.h"

#ifdef FUZZ_PONDERE
#include <mathvaleurs/ponderes/polynome.h>
#else
#include <mathvaleurs/polynome/polynome.h>
#endif

namespace {

constexpr char refus[] = "convertion pas possible\n";

// The same degree and coefficients as the oracle's result.
template <class P>
bool comme(P const& p, oracle::poly const& o)
{
    return ecart(p, o.coef).empty();
}

double coefficient(octets& in)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double speciaux[] = {0.0,
                                   -0.0,
                                   1.0,
                                   -1.0,
                                   0.5,
                                   3.0,
                                   std::numeric_limits<double>::denorm_min(),
                                   -std::numeric_limits<double>::denorm_min(),
                                   std::numeric_limits<double>::min(),
                                   std::numeric_limits<double>::max(),
                                   -std::numeric_limits<double>::max(),
                                   inf,
                                   -inf,
                                   std::numeric_limits<double>::quiet_NaN()};
    unsigned const n = sizeof speciaux / sizeof speciaux[0];
    unsigned const c = in.choix(n + 1);
    return c < n ? speciaux[c] : in.lit<double>();
}

// The real part first, then the imaginary one: the two reads in one argument
// list would come in an order of the compiler's choosing, and an input would
// decode to other coefficients under another compiler.
complexe paire(octets& in)
{
    double const re = coefficient(in);
    return complexe(re, coefficient(in));
}

// The degree and coefficients as every operation reads them: an array-less
// polynomial is the constant 0 + 0i.
template <class P>
int degre_lu(P const& p)
{
    return p.coef ? p.degre : 0;
}

template <class P>
complexe lu(P const& p, int i)
{
    return p.coef && i <= p.degre ? p.coef[i] : complexe();
}

// Everything a polynomial holds, to see that an operation left it alone.
template <class P>
std::vector<std::uint64_t> etat(P const& p)
{
    std::vector<std::uint64_t> e{static_cast<std::uint64_t>(p.degre), p.coef != nullptr};
    for (int i = 0; p.coef && i <= p.degre; ++i) {
        e.push_back(bits(p.coef[i].reel()));
        e.push_back(bits(p.coef[i].img()));
    }
    return e;
}

template <class P>
bool a_tableau_de_degre(P const& p, int d)
{
    return p.coef != nullptr && p.degre == d;
}

template <class P>
void sequence(octets& in)
{
    sortie_capturee sortie;
    // Four named polynomials rather than an array of them: clang's analyser
    // does not follow the destructors of array elements and sees a leak.
    P p0, p1(-1), p2(0), p3(2);
    P* const pool[4] = {&p0, &p1, &p2, &p3};
    for (int pas = 0; pas < 32 && !in.vide(); ++pas) {
        unsigned const op = in.choix(13);
        P& x = *pool[in.choix(4)];
        P& y = *pool[in.choix(4)];
        int const m = degre_lu(x), n = degre_lu(y);
        auto const ex = etat(x), ey = etat(y);
        oracle::poly const ox = oracle::depuis(x), oy = oracle::depuis(y);
        bool const un_seul_nul = (m == -1) != (n == -1);
        bool inchanges = true; // the operands after a read-only operation
        switch (op) {
        case 0: {
            int const d = static_cast<int>(in.choix(12)) - 3;
            x = P(d);
            EXIGE(a_tableau_de_degre(x, d < -1 ? -1 : d));
            for (int i = 0; i <= x.degre; ++i) {
                EXIGE(memes_bits(x.coef[i], complexe()));
                x.coef[i] = paire(in);
            }
            inchanges = false;
            break;
        }
        case 1:
            x = P();
            EXIGE(x.coef == nullptr && x.degre == 0);
            inchanges = false;
            break;
        case 2: {
            // Copies and assignments are deep: writing one never reaches the
            // other.
            P copie(x);
            EXIGE(etat(copie) == ex);
            P cible(3);
            cible = x;
            EXIGE(etat(cible) == ex);
            if (copie.coef && copie.degre >= 0) {
                copie.coef[0] = complexe(7.0, 7.0);
                cible.coef[cible.degre] = complexe(-7.0, 7.0);
            }
            EXIGE(etat(x) == ex);
            x = copie;
            EXIGE(copie.coef == nullptr || x.coef != copie.coef);
            inchanges = false;
            break;
        }
        case 3: {
            int const k = static_cast<int>(in.choix(14)) - 3;
            P const r = x.convert(k);
            EXIGE(sortie.prend() == (m > k ? refus : ""));
            EXIGE(a_tableau_de_degre(r, k < -1 ? -1 : k));
            for (int i = 0; i <= r.degre; ++i)
                EXIGE(memes_bits(r.coef[i], lu(x, i)));
            EXIGE(comme(r, oracle::convert(ox, k)));
            EXIGE(sortie.prend() == (m > k ? refus : ""));
            break;
        }
        case 4: {
            P const r = x + y;
            EXIGE(a_tableau_de_degre(r, m > n ? m : n));
            EXIGE(comme(r, oracle::somme(ox, oy)));
            break;
        }
        case 5: {
            P const r = x * y;
            EXIGE(sortie.prend() == (un_seul_nul ? refus : ""));
            EXIGE(a_tableau_de_degre(r, m + n < -1 ? -1 : m + n));
            EXIGE(comme(r, oracle::produit(ox, oy)));
            EXIGE(sortie.prend() == (un_seul_nul ? refus : ""));
            break;
        }
        case 6: {
            P const r = x.conjuge();
            EXIGE(a_tableau_de_degre(r, m));
            for (int i = 0; i <= m; ++i)
                EXIGE(memes_bits(r.coef[i], complexe(lu(x, i).reel(), -lu(x, i).img())));
            EXIGE(comme(r, oracle::conjuge(ox)));
            break;
        }
        case 7: {
            P const d = x.derivative();
            EXIGE(a_tableau_de_degre(d, m < 0 ? -1 : m - 1));
            P const p = x.primitive();
            EXIGE(a_tableau_de_degre(p, m + 1));
            EXIGE(memes_bits(p.coef[0], complexe()));
            EXIGE(comme(d, oracle::derivee(ox)));
            EXIGE(comme(p, oracle::primitive(ox)));
            break;
        }
        case 8:
            EXIGE(memes_bits(x.integral(), oracle::integrale(ox, oracle::poids_de<P>)));
            break;
        case 9: {
            complexe const v = (x, y);
            EXIGE(sortie.prend() == (un_seul_nul ? refus : ""));
            EXIGE(memes_bits(v, oracle::produit_scalaire(ox, oy, oracle::poids_de<P>)));
            EXIGE(sortie.prend() == (un_seul_nul ? refus : ""));
            break;
        }
        case 10:
            EXIGE(memes_bits(x.norm2(), oracle::norme2(ox, oracle::poids_de<P>)));
#ifdef FUZZ_PONDERE
            {
                double const v = x.norm();
                EXIGE(!(v < 0));
                EXIGE(memes_bits(v, oracle::norme(ox, oracle::poids_de<P>)));
            }
#endif
            break;
        case 11: {
            // A long polynomial, past the checkpoints where the evaluation may
            // stop: a short pattern of coefficients repeated and scaled down
            // or up by powers of two, with a coefficient of the input's
            // choosing placed late, at a point of modulus about 1 or below.
            int const blocs = static_cast<int>(in.choix(16)); // read apart, as paire()
            int const degre = 64 + blocs * 64 + static_cast<int>(in.choix(64));
            P longue(degre);
            complexe motif[4];
            for (complexe& m : motif)
                m = paire(in);
            int const pente = static_cast<int>(in.choix(9)) - 4;
            for (int i = 0; i <= degre; ++i) {
                double const echelle = std::ldexp(1.0, pente * (i / 64));
                longue.coef[i] = echelle * motif[i % 4];
            }
            complexe const tard = paire(in);
            longue.coef[degre - static_cast<int>(in.choix(64))] = tard;
            double const rayon = (1 + in.choix(255)) / 256.0;
            double const angle = in.choix(256) * (6.283185307179586 / 256);
            complexe const z = in.choix(4)
                                   ? complexe(rayon * std::cos(angle), rayon * std::sin(angle))
                                   : complexe(coefficient(in), 0.0);
            complexe const v = longue(z);
            EXIGE(memes_bits(v, oracle::valeur_puissances_portees(oracle::depuis(longue), z)));
            // Among points of other moduli, whose lanes stop elsewhere or never.
            std::vector<complexe> points = {z, complexe(rayon, 0.0), complexe(0.0, 1.0)};
            points.resize(1 + in.choix(20), z);
            std::vector<complexe> const valeurs = longue.evalue(points);
            for (std::size_t k = 0; k < points.size(); ++k)
                EXIGE(memes_bits(valeurs[k], longue(points[k])));
            EXIGE(memes_bits(valeurs[0], v));
            break;
        }
        default: {
            complexe const z = paire(in);
            complexe const v = x(z);
            if (m < 0)
                EXIGE(memes_bits(v, complexe()));
            EXIGE(memes_bits(v, oracle::valeur(ox, z)));
            // The many-point form, z among points of the input's choosing.
            std::vector<complexe> points(1 + in.choix(20), z);
            for (std::size_t k = 1; k < points.size(); ++k)
                if (in.choix(2))
                    points[k] = paire(in);
            std::vector<complexe> const valeurs = x.evalue(points);
            EXIGE(memes_bits(valeurs[0], v));
            for (std::size_t k = 1; k < points.size(); ++k)
                EXIGE(memes_bits(valeurs[k], oracle::valeur(ox, points[k])));
            break;
        }
        }
        // Only the conversion, the product and the inner product ever write,
        // and each was checked above.
        EXIGE(sortie.prend().empty());
        if (inchanges) {
            EXIGE(etat(x) == ex);
            EXIGE(etat(y) == ey);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t taille)
{
    octets in(data, taille);
#ifdef FUZZ_PONDERE
    if (in.choix(2))
        sequence<polynome<&hermite, segment>>(in);
    else
        sequence<polynome<&legendre, segment>>(in);
#else
    sequence<polynome<segment>>(in);
#endif
    return 0;
}
