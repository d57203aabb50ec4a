// SPDX-License-Identifier: MIT
// Sequences of rationnel operations on arbitrary ints, against exact
// arithmetic: every field is the low 32 bits of the exact result, and signs
// and comparisons are those of the exact values.
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "octets.h"
#include "support/capture.h"
#include "support/rationnel_exact.h"
#include <mathvaleurs/rationnel/rationnel.h>

namespace {

using exact = entier64; // a product of two ints, exactly

// The low 32 bits of a sum or difference of two such products: modulo 2^64,
// where the exact sum may pass what 64 bits hold.
int bas_somme(exact a, exact b) { return bas_32(modulo_64(a) + modulo_64(b)); }
int bas_difference(exact a, exact b) { return bas_32(modulo_64(a) - modulo_64(b)); }

// Through the constructor wherever it returns: a zero denominator given to
// it ends the process by design.
rationnel construit(int n, int d) { return d != 0 ? rationnel(n, d) : fraction(n, d); }

bool tient(rationnel r, int n, int d) { return r.num() == n && r.dem() == d; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t taille)
{
    octets in(data, taille);
    sortie_capturee sortie;
    rationnel pool[4] = {rationnel(), rationnel(1, 2), construit(-1, 0), rationnel(INT_MIN, -1)};
    for (int pas = 0; pas < 64 && !in.vide(); ++pas) {
        unsigned const op = in.choix(13);
        rationnel& x = pool[in.choix(4)];
        rationnel& y = pool[in.choix(4)];
        int const xn = x.num(), xd = x.dem(), yn = y.num(), yd = y.dem();
        switch (op) {
        case 0: {
            int const n = in.lit<int>(), d = in.lit<int>();
            x = construit(n, d);
            EXIGE(tient(x, n, d));
            break;
        }
        case 1:
            EXIGE(tient(x + y, bas_somme(exact{xn} * yd, exact{xd} * yn), bas_32(exact{xd} * yd)));
            break;
        case 2:
            EXIGE(tient(x - y, bas_difference(exact{xn} * yd, exact{xd} * yn),
                        bas_32(exact{xd} * yd)));
            break;
        case 3:
            EXIGE(tient(x * y, bas_32(exact{xn} * yn), bas_32(exact{xd} * yd)));
            break;
        case 4:
            EXIGE(tient(x / y, bas_32(exact{xn} * yd), bas_32(exact{xd} * yn)));
            break;
        case 5: {
            int const k = in.lit<int>();
            EXIGE(tient(k * x, bas_32(exact{k} * xn), xd));
            break;
        }
        case 6: {
            int const o = ordre_exact(xn, xd, yn, yd);
            EXIGE((x < y) == (o < 0));
            EXIGE((x > y) == (o > 0));
            EXIGE((x == y) == (o == 0));
            break;
        }
        case 7: {
            EXIGE(static_cast<int>(x) == quotient_sature(xn, xd));
            auto const v = static_cast<double>(x);
            double const attendu = static_cast<double>(xn) / static_cast<double>(xd);
            EXIGE(v == attendu || (std::isnan(v) && std::isnan(attendu)));
            break;
        }
        case 8: {
            exact const s = exact{xn} * xd;
            EXIGE(x.positif() == (s > 0));
            EXIGE(x.negatif() == (s < 0));
            break;
        }
        case 9: {
            int const v = in.lit<int>();
            rationnel copie = in.choix(2) ? x.modify_n(v) : x.modify_d(v);
            copie.modify_n(copie.num() ^ 1); // a copy: the object does not move
            EXIGE(x.num() == v || x.dem() == v);
            EXIGE(x.num() != copie.num());
            break;
        }
        case 10: {
            std::string const champs = std::to_string(xn) + " d: " + std::to_string(xd);
            sortie.prend();
            std::cout << x;
            EXIGE(sortie.prend() == std::to_string(xn) + "/" + std::to_string(xd));
            plot_r().plot(x);
            EXIGE(sortie.prend() == ">>> Sortie par classe amis. n: " + champs + "\n");
            plot_values(x);
            EXIGE(sortie.prend() == ">>> n: " + champs + "\n");
            plot_objet(x);
            plot_objet2(x);
            EXIGE(sortie.prend() == ">>> objet rationnel \n>>> objet rationnel \n");
            break;
        }
        case 11: {
            rationnel copie(x);
            y = copie;
            rationnel& meme = x;
            x = meme;
            EXIGE(tient(x, xn, xd) && tient(y, xn, xd));
            break;
        }
        default: {
            sortie.prend();
            EXIGE(x.all_testsu() == 0);
            EXIGE(sortie.prend() == "Tests unitaires réussis, classe rationnel: 3/3\n");
            EXIGE(tient(x, xn, xd));
        }
        }
    }
    return 0;
}
