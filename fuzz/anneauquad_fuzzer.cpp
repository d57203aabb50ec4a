// SPDX-License-Identifier: MIT
// Sums, setters and conversions of the quadratic numbers on arbitrary ints
// and longs: integer sums wrap, the long conversion keeps the low 32 bits,
// the rational one truncates or saturates, and anneauquad2 keeps or drops d as
// its operands agree.
#include <climits>
#include <cstddef>
#include <cstdint>

#include "octets.h"
#include "support/capture.h"
#include "support/rationnel_exact.h"
#include <mathvaleurs/anneauquad/anneauquad.h>
#include <mathvaleurs/anneauquad/anneauquad2.h>
#include <mathvaleurs/rationnel/rationnel.h>

namespace {

using exact = entier64; // a sum of two ints, exactly

// The sum of two longs as long arithmetic wraps it: modulo 2^N, N the width
// of long.
long somme_long(long a, long b)
{
    // Signed overflow is undefined in C++, so the sum is formed in unsigned long and converted
    // back: LONG_MAX + 1 comes out as LONG_MIN.
    return static_cast<long>(static_cast<unsigned long>(a) + static_cast<unsigned long>(b));
}

} // namespace

// Each step reads four ints and a byte that picks a case, performs the operation, and compares it
// with a result computed apart from the class. Reads past the end give zeros, so a step begun on
// the last byte still completes. A case that expects a message must take it from sortie before the
// step ends.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t taille)
{
    octets in(data, taille);
    sortie_capturee sortie;
    for (int pas = 0; pas < 64 && !in.vide(); ++pas) {
        // Declarators are evaluated left to right, so the same bytes always fill the same
        // variables; function arguments would not promise that order.
        int const a1 = in.lit<int>(), b1 = in.lit<int>(), a2 = in.lit<int>(), b2 = in.lit<int>();
        // choix(7) gives 0 to 6, and 6 falls to default. Once the input runs out the byte is 0,
        // hence case 0.
        switch (in.choix(7)) {
        case 0: {
            anneauquad<int, 2> x(a1, b1), y(a2, b2);
            anneauquad<int, 2> const s = x + y;
            // Widening first keeps the expected sum free of overflow: INT_MAX + 1 is 2147483648 in
            // 64 bits, and its low 32 bits read as INT_MIN.
            EXIGE(s.a == bas_32(exact{a1} + a2) && s.b == bas_32(exact{b1} + b2));
            EXIGE(x.a == a1 && x.b == b1 && y.a == a2 && y.b == b2);
            break;
        }
        case 1: {
            long const la = in.lit<long>(), lb = in.lit<long>();
            // The components are swapped between x and y, so both sums equal la + lb.
            anneauquad<long, 3> x(la, lb), y(lb, la);
            anneauquad<long, 3> const s = x + y;
            EXIGE(s.a == somme_long(la, lb) && s.b == s.a);
            anneauquad<long, 2> grand(la, lb);
            anneauquad<rationnel, 2> r = grand;
            EXIGE(r.a.num() == bas_32(la) && r.a.dem() == 1 && r.b.num() == bas_32(lb) &&
                  r.b.dem() == 1);
            break;
        }
        case 2: {
            anneauquad<int, 2> x(a1, b1);
            anneauquad<int, 2> copie = in.choix(2) ? x.set_a(a2) : x.set_b(b2);
            // The setter changes copie itself, and flipping the lowest bit guarantees a different
            // value; if copie shared its state with x, the two would still be equal.
            copie.set_a(copie.a ^ 1);
            EXIGE(x.a != copie.a);
            anneauquad<rationnel, 2> r = x;
            EXIGE(r.a.num() == x.a && r.b.num() == x.b && r.a.dem() == 1 && r.b.dem() == 1);
            break;
        }
        case 3: {
            anneauquad<rationnel, 2> r(fraction(a1, b1), fraction(a2, b2));
            anneauquad<int, 2> const x = r;
            EXIGE(x.a == quotient_sature(a1, b1) && x.b == quotient_sature(a2, b2));
            break;
        }
        case 4: {
            anneauquad<int, 0> x(a1, b1);
            anneauquad<int, 0> const copie = x.set_b(b2);
            // With d = 0 the setter writes this message and leaves b alone, in x and in the
            // returned copy.
            EXIGE(sortie.prend() == "Puisque d est nul la valeur de b est arbitraire\n");
            EXIGE(x.a == a1 && x.b == b1 && copie.a == a1 && copie.b == b1);
            break;
        }
        case 5: {
            // Two arbitrary ints would seldom be equal, so half the choices reuse d1 to reach the
            // matching branch.
            int const d1 = in.lit<int>(), d2 = in.choix(2) ? d1 : in.lit<int>();
            anneauquad2<int> x(a1, b1, d1), y(a2, b2, d2);
            anneauquad2<int> const s = x + y;
            EXIGE(
                sortie.prend() ==
                (d1 == d2
                     ? ""
                     : " les nombres d ne sont pas egaux, l'addition interne n'est pas valide \n"));
            EXIGE(s.a == bas_32(exact{a1} + a2) && s.b == bas_32(exact{b1} + b2));
            EXIGE(s.d == (d1 == d2 ? d1 : 0));
            break;
        }
        default: {
            anneauquad2<int> x(a1, b1, a2), cible(0, 0, b2);
            cible = x;
            // Assignment takes a and b from x but leaves d at b2, which the printed text must show
            // too.
            EXIGE(cible.a == a1 && cible.b == b1 && cible.d == b2);
            std::cout << cible;
            EXIGE(sortie.prend() == std::to_string(a1) + " + sqrt(" + std::to_string(b2) + ") " +
                                        std::to_string(b1) + "\n");
        }
        }
        // Text left over here means a case wrote something it did not expect.
        EXIGE(sortie.prend().empty());
    }
    return 0;
}
