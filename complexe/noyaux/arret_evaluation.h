// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_COMPLEXE_NOYAUX_ARRET_EVALUATION_H
#define MATHVALEURS_COMPLEXE_NOYAUX_ARRET_EVALUATION_H

// The evaluation stop and when an evaluation asks it; its proof is in
// arret_evaluation.cpp, whose steps the code cites.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/complexe/noyaux/bits.h>
#include <mathvaleurs/complexe/noyaux/parcours.h>
#include <mathvaleurs/export.h>

namespace mathvaleurs_detail {

// The stop's steps (arret_evaluation.cpp, which has the proof they follow).
namespace arret {

// The longest tail read a coefficient at a time, without vectors.
constexpr int queue_courte = 32;

constexpr std::uint64_t sans_signe = 0x7fffffffffffffffULL;
constexpr double eta = 0x1p-1074;

// floor(log2 |x|) for a finite nonzero x, -1075 for a zero: from the bits,
// with no floating-point operation to raise a flag.
inline int exposant(double x)
{
    std::uint64_t b = bits_de(x) & sans_signe;
    int const e = static_cast<int>(b >> 52);
    if (e != 0)
        return e - 1023;
    int k = -1075; // subnormal: b·2^-1074
    for (; b != 0; b >>= 1)
        ++k;
    return k;
}

// 2^e, built from its bits: 0 below 2^-1074. e is at most 1023.
inline double deux_puissance(int e)
{
    if (e >= -1022)
        return de_bits(static_cast<std::uint64_t>(e + 1023) << 52);
    return e >= -1074 ? de_bits(std::uint64_t{1} << (e + 1074)) : 0.0;
}

// Step 3's T in exponents alone, 2^e_t for the exponents e_c of C and e_b
// of B: never below the T of the product 2C·B, and at most 8 times it.
inline int exposant_des_termes(int e_c, int e_b) { return std::max(e_c + e_b + 4, -1070); }

// The bound T of step 3 on every part of the terms to come.
inline double borne_des_termes(double c_max, double b)
{
    int const e_c = exposant(c_max), e_b = exposant(b);
    // 2C·B < 2^(e_c + e_b + 3), not multiplied (step 7)
    if (e_c + e_b <= -1023 || e_b < -1022)
        return deux_puissance(exposant_des_termes(e_c, e_b));
    return arrondi(arrondi((2.0 * c_max) * b) * (1.0 + 0x1p-40)) + 4.0 * eta;
}

// Whether T = 2^e_t keeps a part of r, as manque() would say 0 without step
// 5: a finite part of biased exponent e has the quarter ulp 2^(e - 1077)
// in every binade, and T, at least 2^-1070, passes below none of the three
// lowest.
inline bool garde_en_exposants(double partie, int e_t)
{
    int const e = static_cast<int>((bits_de(partie) & sans_signe) >> 52);
    return e < 0x7ff && e_t < e - 1077;
}

// Whether a part of r lies in a binade where no bound keeps it (step 4):
// zero, subnormal, or one of the two lowest normal binades, whose quarter
// ulp is below eta.
inline bool binade_basse(double partie) { return ((bits_de(partie) & sans_signe) >> 52) < 3; }

// Whether every product of a coefficient of largest part c_max with a
// power bounded by B rounds to a signed zero: C·B < 2^(e_C + e_B + 2) <=
// 2^-1075 (step 5).
inline bool produits_nuls(double c_max, double b) { return exposant(c_max) + exposant(b) <= -1077; }

// How many bits a power's larger part falls before the next ask, where
// manque() said the sum was that many short: at least 2 and at most 64, as
// arret_evaluation.cpp's "When to ask" says why (uncapped, p(z) = 2^-1000 +
// c1 z + ... at z = 1e-80, coefficients 2^-500, formed c2·z² = 2^-1031).
inline int chute_du_seuil(int manque) { return std::min(std::max(manque, 2), 64); }

// How far a part of r is from being kept (steps 4 and 5, `nul` saying that
// every term to come has a signed zero in this part): 0 when it is kept;
// otherwise the bits by which T must fall before it can be, 32 when no
// bound keeps it yet, or -1 when nothing ever will.
inline int manque(double partie, double t, bool nul)
{
    std::uint64_t const e = (bits_de(partie) & sans_signe) >> 52; // biased exponent
    if (e == 0x7ff)
        return nul && !std::isnan(partie) ? 0 : -1; // NaN stays NaN; inf may become NaN
    if (nul)
        return 0;
    // The quarter ulp is built from its bits, subnormal in the binades below
    // 2^-968, and only compared; T, at least 16 eta, passes below it from
    // the binade of 2^-1015.
    if (binade_basse(partie))
        return 32;
    // 2^(k - 54) = ulp(R) / 4, subnormal below biased exponent 55.
    double const quart_ulp = de_bits(e >= 55 ? (e - 54) << 52 : std::uint64_t{1} << (e - 3));
    if (t < quart_ulp)
        return 0;
    return exposant(t) - exposant(quart_ulp) + 1; // t < 2^(e_t + 1)
}

// What the power p_k says of the terms to come: B of step 2 bounds the
// powers, and step 5 needs to know whether it is zero, or real at a real z.
struct puissances {
    bool finie;
    double p_max; // its larger part
    double borne;
    bool nulle;
    bool reelles;
};

// rho where p_k is at least one power before the first term's, 0 where it
// may be that power itself: then B bounds rho·|p_k| as well (step 2), from
// the exponents alone.
inline puissances bornes(complexe z, complexe puissance, double a_etoile, double rho)
{
    if (!fini(puissance.reel()) || !fini(puissance.img()))
        return {false, 0.0, 0.0, false, false};
    double const p_max = std::max(std::fabs(puissance.reel()), std::fabs(puissance.img()));
    double b = 2.0 * p_max; // >= |p|
    if (rho > 0.0 && p_max > 0.0)
        b = std::min(b, deux_puissance(std::max(exposant(rho) + exposant(p_max) + 4, -1072)));
    return {true, p_max, std::max(b, a_etoile), p_max == 0.0,
            z.img() == 0.0 && puissance.img() == 0.0};
}

// A short tail, of at most queue_courte coefficients, read a coefficient at
// a time: its vector pass, and a first guess from the current coefficient,
// would cost more than its parts.
inline bilan_parcours lit_queue_courte(complexe const* c, int reste)
{
    parties_lues l;
    l.lit(reinterpret_cast<double const*>(c), 0, 2 * static_cast<std::ptrdiff_t>(reste));
    return l.bilan(false);
}

// How far each part of r is from being kept, as manque() says, once the
// tail's pass q and the power are known (rho as bornes() takes it): the
// stop's whole test (steps 3 to 6). Both -1 where the tail or the power is
// not finite.
struct ecarts {
    int reel;
    int img;
    double p_max; // the power's larger part
    double borne; // B
};

// Whether a part of r is one that no bound keeps (manque() says 32) and no
// tail could keep as step 5 does: the power finite, not zero and not real
// at a real z, and `temoin`, one of the coefficients to come, too large for
// all their products with the powers' bound (bornes(), a_etoile and rho as
// it takes them) to round to zero. The ask then cannot stop, whatever the
// tail, which is not read (p(z) = c2 z² + ... asks twice with r = 0, and
// read its tail each time: at degree 16 and |z| = 1e-80, 1575 instructions
// a call, 1112 without the reads; counted by callgrind).
inline bool garde_impossible(complexe z, complexe puissance, complexe temoin, double a_etoile,
                             double rho)
{
    puissances const p = bornes(z, puissance, a_etoile, rho);
    double const c = std::max(std::fabs(temoin.reel()), std::fabs(temoin.img()));
    return p.finie && !p.nulle && !p.reelles && !produits_nuls(c, p.borne);
}

inline bool partie_sans_garde(complexe z, complexe r, complexe puissance, complexe temoin,
                              double a_etoile, double rho)
{
    return (binade_basse(r.reel()) || binade_basse(r.img())) &&
           garde_impossible(z, puissance, temoin, a_etoile, rho);
}

// One of the `reste` coefficients from c[0] on, not zero where one of the
// first two is not: what partie_sans_garde() takes.
inline complexe temoin(complexe const* c, int reste)
{
    return c[0].reel() != 0.0 || c[0].img() != 0.0 || reste < 2 ? c[0] : c[1];
}

inline ecarts ecarts_de(complexe z, complexe r, complexe puissance, double a_etoile, double rho,
                        bilan_parcours const& q)
{
    puissances const p = bornes(z, puissance, a_etoile, rho);
    if (q.non_finie || !p.finie)
        return {-1, -1, p.p_max, p.borne};
    double const t = borne_des_termes(q.c_max, p.borne);
    // Step 5: at a real point with a real power, a term's real part is
    // c.re·p.re - c.im·p.im, a signed zero when every c.re is; its imaginary
    // part c.im·p.re + c.re·p.im, when every c.im is.
    return {manque(r.reel(), t, p.nulle || (p.reelles && q.reels_nuls)),
            manque(r.img(), t, p.nulle || (p.reelles && q.img_nuls)), p.p_max, p.borne};
}

} // namespace arret

// Decides, during the evaluation of a polynomial at z, when the terms still to
// come provably change no bit of the sum: the evaluation then stops with the
// bits of the full sum. The argument is in arret_evaluation.cpp, each step
// cited where it is used. One object serves one evaluation.
//
// The evaluation asks before a term once the largest part of that term's
// power has fallen below seuil(): a comparison a term, off the chain of
// powers, so that nothing is asked while the powers are large (on or outside
// the unit circle, never), and the stop is asked before the powers leave the
// normal range, where each product would cost a subnormal operation and
// raise FE_UNDERFLOW (sous_normaux_test.cpp guards that none is raised
// where the bits do not need it). Each ask that does not stop lowers the
// threshold to where the bound it found would allow the stop, or sets it to
// 0, never to be asked again, where no stop can come or none would pay.
// All of it is inline, so that an ask costs p(z) no call into the library
// but for the vector pass over a long tail (measured by timing p(z) at
// degree 4 and |z| = 1e-6 on Zen 5: with the call, and a vector pass over
// its 2 coefficients left, an ask passed by took 38 ns, inline 14).
class arret_evaluation {
  public:
    // cout_demande: what an ask costs, in terms of the evaluation asking;
    // fewer terms left than that are summed rather than asked about, unless
    // their products could fall near the subnormal range.
    explicit arret_evaluation(complexe z, int cout_demande = cout_un_point)
        : z_(z), cout_demande_(cout_demande)
    {
    }

    // The first threshold: the terms of coefficients of one scale can first
    // be negligible below it (a power of 2^-58 against a sum of the
    // coefficients' own size).
    static constexpr double premier_seuil = 0x1p-58;
    // An ask costs about as much as this many terms of one point, or of one
    // lane of many points (measured by timing asks against terms on Zen 5).
    static constexpr int cout_un_point = 16;
    static constexpr int cout_une_voie = 256;

    double seuil() const { return seuil_; }

    // Whether an ask about `reste` terms of an evaluation at z, c_ici the
    // first one's coefficient, can pay, the last power being `puissance`
    // times z^facteurs: before any object is made, so that p(z) passes by
    // the asks that cannot at the cost of a few comparisons.
    static bool vaut_la_peine(complexe z, complexe puissance, complexe c_ici, int reste,
                              int facteurs, int cout_demande);

    // Whether the products of those terms could come near the subnormal
    // range, whatever their number: vaut_la_peine's reason to ask about
    // fewer terms than an ask costs.
    static bool pres_des_sous_normaux(complexe z, complexe puissance, complexe c_ici, int facteurs);

    // The first ask of the first reste_negligeable() below, answered at
    // once where it can be: a short tail, at a z whose parts' magnitudes
    // add up to at most a quarter, where rho < 1 and a* = 4 eta (prepare).
    // True exactly where that ask would stop; false leaves the answer to
    // it, and `lue`, where it read the tail, the pass for the object's asks
    // (prend_queue). No object is made, no rho computed and no threshold
    // kept (p(z) at degree 4 and |z| = 1e-300 ran 517 instructions through
    // the object, 321 without, counted by callgrind; 9.2 ns against
    // Horner's 4.8 on Zen 5, measured by the plan_pz rows).
    static bool negligeable_d_emblee(complexe z, complexe r, complexe puissance, complexe const* c,
                                     int reste, std::optional<bilan_parcours>& lue);

    // The pass over the tail of the first ask, read already, for the asks
    // to come, whose tails it covers: at degree 32 and |z| = 1e-6, where
    // the first ask did not stop, p(z) read 30 coefficients twice, 69 ns a
    // call, 51 without (plan_pz rows, g++ Release, Zen 5).
    void prend_queue(bilan_parcours const& q)
    {
        queue_ = q;
        parcouru_ = true;
    }

    // Whether adding the terms c[j]·p_(i + j), for j from 0 to reste - 1,
    // leaves both parts of r as they are, where `puissance` is p_i, the
    // power of the first of them, or any earlier power, as the evaluation
    // computed it, and `precedente` says that it is an earlier one; seuil()
    // is then the next threshold.
    bool reste_negligeable(complexe r, complexe puissance, bool precedente, complexe const* c,
                           int reste);

    // The same, for a tail already read, c_ici being c[0] and `puissance`
    // p_(i-1): q is the pass over coefficients among which are all those
    // still to come (more of them bound them no less).
    bool reste_negligeable(complexe r, complexe puissance, complexe c_ici, int reste,
                           bilan_parcours const& q);

  private:
    // Sets rho_ and a_etoile_, once; false where no stop can come.
    bool prepare();
    // The stop's test once the tail's pass is known, setting seuil_; rho as
    // arret::bornes() takes it.
    bool decide(complexe r, complexe puissance, double rho, bilan_parcours const& q);
    // A long tail's vector pass into queue_, out of line.
    MATHVALEURS_EXPORT void lit_queue(complexe const* c, int reste);

    complexe z_;
    int cout_demande_;
    double seuil_ = premier_seuil;
    bool actif_ = true;
    bool prepare_ = false;   // rho_ and a_etoile_ are set
    bool parcouru_ = false;  // the tail was read into queue_
    double rho_ = 0.0;       // |z|, rounded up with room to spare
    double a_etoile_ = 0.0;  // where the bound on the powers settles
    bilan_parcours queue_{}; // the pass over the tail
};

inline bool arret_evaluation::prepare()
{
    using namespace arret;
    if (!prepare_) {
        prepare_ = true;
        double const a = std::fabs(z_.reel()), b = std::fabs(z_.img());
        double const m = std::max(a, b), s = std::min(a, b);
        if (!fini(a) || !fini(b) || !(m < 1.0)) {
            actif_ = false;
            return false;
        }
        // rho >= |z|(1 + 3u) (step 2). A z below 2^-400 in both parts has
        // |z| < 2^-399.5. Below a quarter, |z| <= a + b, whose rounded sum
        // loses less than 2^-40 covers, and then 2 eta / (1 - rho) < 4 eta:
        // no square root. Otherwise the computed modulus is within 3u of |z|
        // when neither square underflows, and 2^-40 covers that; when the
        // smaller part is below 2^-500, |z| <= m(1 + 2^-200). No square is
        // formed where it would be subnormal (step 7).
        double const somme = a + b;
        if (m < 0x1p-400 || somme <= 0.25) {
            rho_ = m < 0x1p-400 ? 0x1p-300 : arrondi(somme * (1.0 + 0x1p-40));
            a_etoile_ = 4.0 * eta;
            return true;
        }
        // Each product rounded on its own (arrondi): 1 - rho below must be
        // taken from the rho the proof holds, in the user's unit too.
        rho_ = arrondi((s < 0x1p-500 ? m : z_.module()) * (1.0 + 0x1p-40));
        if (!(rho_ < 1.0)) {
            actif_ = false;
            return false;
        }
        // 1 - rho >= 2^E, so 2 eta / (1 - rho) <= 2^(1 - 1074 - E): twice
        // that, as a power of two built from its bits.
        a_etoile_ = deux_puissance(2 - 1074 - exposant(1.0 - rho_));
    }
    return actif_;
}

inline bool arret_evaluation::vaut_la_peine(complexe z, complexe puissance, complexe c_ici,
                                            int reste, int facteurs, int cout_demande)
{
    return reste >= cout_demande || pres_des_sous_normaux(z, puissance, c_ici, facteurs);
}

inline bool arret_evaluation::pres_des_sous_normaux(complexe z, complexe puissance, complexe c_ici,
                                                    int facteurs)
{
    using namespace arret;
    // The smallest products left are those of the last power, about
    // |p_n|·min(1, |c|), with the current coefficient for the others. p_n is
    // the power times z^facteurs, and its larger part at least
    // 2^(e_p + facteurs·e_z - 1), |z| being at least 2^e_z and the larger
    // part of a power at least its modulus over sqrt 2, while the powers
    // stay normal: near, unless that stays 32 bits above the subnormal range
    // (facteurs below 2^20, where facteurs·e_z fits an int: the asks pass
    // fewer terms than an ask costs, 256 at most, and the lanes fewer than
    // 72; with a cap here, p(z) at degree 4 and |z| = 1e-30 took 9.7 ns
    // under g++ -O2, 8.3 without, plan_pz rows). A zero c_ici says nothing
    // of the others' scale: near (p(z) = c2 z² + ... at z = 1e-60,
    // coefficients 2^-500, formed c3·z³ = 2^-1098 without the ask).
    auto plus_grande = [](complexe x) { return std::max(std::fabs(x.reel()), std::fabs(x.img())); };
    if (plus_grande(c_ici) == 0.0)
        return true;
    int const e_c = std::min(exposant(plus_grande(c_ici)), 0);
    return exposant(plus_grande(puissance)) + facteurs * exposant(plus_grande(z)) + e_c - 2 < -990;
}

inline bool arret_evaluation::negligeable_d_emblee(complexe z, complexe r, complexe puissance,
                                                   complexe const* c, int reste,
                                                   std::optional<bilan_parcours>& lue)
{
    using namespace arret;
    if (reste > queue_courte || !(std::fabs(z.reel()) + std::fabs(z.img()) <= 0.25) ||
        partie_sans_garde(z, r, puissance, temoin(c, reste), 4.0 * eta, 0.0))
        return false;
    // decide()'s test on the pass the first ask makes, with the a* that
    // prepare() sets at such a z; first in exponents alone, with
    // exposant_des_termes(): what it keeps, the product's keeps (p(z) at
    // degree 4 and |z| = 1e-200, 318 instructions a call, 369 through the
    // product alone; at degree 32 and |z| = 1e-3, whose first ask the
    // exponents leave to the product, 878 against 821; counted by
    // callgrind).
    bilan_parcours const q = lit_queue_courte(c, reste);
    double const p_max = std::max(std::fabs(puissance.reel()), std::fabs(puissance.img()));
    if (!q.non_finie && (bits_de(p_max) & sans_signe) < bits_de(0x1p1023)) {
        int const e_b = std::max(exposant(p_max) + 1, -1072); // B = max(2 p_max, 4 eta), finite
        int const e_t = exposant_des_termes(exposant(q.c_max), e_b);
        if (garde_en_exposants(r.reel(), e_t) && garde_en_exposants(r.img(), e_t))
            return true;
    }
    lue = q;
    ecarts const e = ecarts_de(z, r, puissance, 4.0 * eta, 0.0, q);
    return e.reel == 0 && e.img == 0;
}

inline bool arret_evaluation::reste_negligeable(complexe r, complexe puissance, bool precedente,
                                                complexe const* c, int reste)
{
    using namespace arret;
    if (!vaut_la_peine(z_, puissance, c[0], reste, precedente ? reste : reste - 1, cout_demande_) ||
        !prepare()) {
        seuil_ = 0.0;
        return false;
    }
    if (partie_sans_garde(z_, r, puissance, temoin(c, reste), a_etoile_, precedente ? rho_ : 0.0)) {
        // no lower than decide() would set it
        double const p_max = std::max(std::fabs(puissance.reel()), std::fabs(puissance.img()));
        seuil_ = deux_puissance(std::max(exposant(p_max) - 32, -1074));
        return false;
    }
    if (!parcouru_ && reste <= queue_courte) {
        queue_ = lit_queue_courte(c, reste);
        parcouru_ = true;
    }
    if (!parcouru_) {
        // Whether the current coefficient, as if it were the largest left,
        // would allow the stop; if not, reading the tail is not worth it yet.
        double const c_ici = std::max(std::fabs(c[0].reel()), std::fabs(c[0].img()));
        bilan_parcours const ici{c_ici, false, c[0].reel() == 0.0, c[0].img() == 0.0};
        if (!decide(r, puissance, precedente ? rho_ : 0.0, ici))
            return false;
        lit_queue(c, reste);
    }
    return decide(r, puissance, precedente ? rho_ : 0.0, queue_);
}

inline bool arret_evaluation::reste_negligeable(complexe r, complexe puissance, complexe c_ici,
                                                int reste, bilan_parcours const& q)
{
    using namespace arret;
    if (!vaut_la_peine(z_, puissance, c_ici, reste, reste, cout_demande_) || !prepare()) {
        seuil_ = 0.0;
        return false;
    }
    return decide(r, puissance, rho_, q);
}

// A pass over more coefficients than are left is as good a bound: their
// largest part is no smaller (step 3), their parts are signed zeros only if
// those left are too (step 5), and a non-finite one among them forbids no more
// than it must not (step 6).
inline bool arret_evaluation::decide(complexe r, complexe puissance, double rho,
                                     bilan_parcours const& q)
{
    using namespace arret;
    ecarts const e = ecarts_de(z_, r, puissance, a_etoile_, rho, q);
    if (e.reel == 0 && e.img == 0)
        return true;
    // Step 5: where every product of the terms to come is below eta/2, C·B <
    // 2^(e_C + e_B + 2), each term is a signed zero and keeps any finite part
    // (the quick first answer leaves such rare tails to this one).
    if (e.reel >= 0 && e.img >= 0 && produits_nuls(q.c_max, e.borne))
        return true;
    if (e.reel < 0 || e.img < 0) {
        actif_ = !q.non_finie; // step 6: a non-finite coefficient stays in the tail
        seuil_ = 0.0;
        return false;
    }
    // The next ask once p's larger part has fallen by that many bits.
    int const chute = chute_du_seuil(std::max(e.reel, e.img));
    seuil_ = deux_puissance(std::max(exposant(e.p_max) - chute, -1074));
    return false;
}

} // namespace mathvaleurs_detail

#endif
