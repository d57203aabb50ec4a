// SPDX-License-Identifier: MIT
// A polynomial evaluated at many points, one kernel in Highway's dispatch
// pattern, like the product (produit.cpp): compiled once per vector
// unit, run on the widest one the processor has.
//
// What the lanes compute, for each point z, is the evaluation's plain loop
// (termes_evaluation.h): r = 0 + c[0]·(1 + 0i), then for i from 1 to n the
// power p = p·z and r = r + c[i]·p, with complexe's product and sum. That is
// p(z) without its stop; the stop is exact (arret_evaluation.cpp), so the
// full sum and the stopped one have the same bits, and a lane may stop where
// p(z) would, later, or never.
//
// Points go in the lanes, real and imaginary parts apart; each term's
// coefficient is broadcast. With (zr, zi), (pr, pi) and (rr, ri) the parts
// under the lanes and (cr, ci) the coefficient,
//   pr' = pr·zr - pi·zi,   pi' = pi·zr + pr·zi,
//   rr  = rr + (cr·pr' - ci·pi'),   ri = ri + (ci·pr' + cr·pi'),
// complexe's products and sums operand for operand, each product rounded on
// its own and added after, as in produit.cpp, and for the same reasons.
//
// Several vectors of points go side by side: one power is a chain of a
// product and a sum per term, and one chain alone leaves the pipes idle.
//
// The stop: a lane asks its own arret_evaluation when the larger part of its
// power falls below the stop's threshold (arret_evaluation.h). The lanes
// compare every few terms, as many as keep the fastest falling power of the
// pass within 64 bits of the threshold, rather than at every term, which
// would cost a third of a term's products; at or outside the unit circle
// they never compare. All the lanes of a call share one pass over the tail
// (a pass over more coefficients than are left bounds them no less). A lane
// that stops keeps its sum aside and runs on with z = 0, its powers and terms
// then exact zeros, so that it meets no subnormal operand; once every lane
// has stopped, the pass ends.
//
// Scratch: the lanes' parts and stop decisions, on the stack; no allocation.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>

#include <mathvaleurs/complexe/noyaux/arret_evaluation.h>
#include <mathvaleurs/complexe/noyaux/en_ligne.h>
#include <mathvaleurs/complexe/noyaux/parallele.h>
#include <mathvaleurs/complexe/noyaux/termes_evaluation.h>
#include <mathvaleurs/complexe/noyaux/valeurs_aux_points.h>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "mathvaleurs/complexe/noyaux/valeurs_aux_points.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include <mathvaleurs/complexe/noyaux/parcours-inl.h>

HWY_BEFORE_NAMESPACE();
namespace mathvaleurs_detail::HWY_NAMESPACE {
// NOLINTNEXTLINE(misc-unused-alias-decls): the one-lane targets do not use it
namespace hn = hwy::HWY_NAMESPACE;

// The pass over the tail c[1..n], read once per call, when a lane first asks:
// it bounds the coefficients left wherever a lane asks.
struct queue_partagee {
    complexe const* c;
    int n;
    bool lue;
    bilan_parcours q;

    bilan_parcours const& lit()
    {
        if (!lue) {
            q = parcours_parties<etendue_parcours::tout>(c + 1, n);
            lue = true;
        }
        return q;
    }
};

#if MATHVALEURS_NOYAUX_VECTORIELS

// The vectors of points a pass holds. One power is a chain of a product and a
// sum each term (5 cycles on Zen 5), against 4 cycles of the two multiply
// pipes for one vector's 8 products: two vectors side by side left the pipes
// idle a third of the time on AVX-512 (0.71 cycle a point and term on 8
// lanes, the limit being 0.5), four fill them (0.51 to 0.56). Below AVX-512,
// x86's 16 registers cannot hold four vectors' 24 parts and the compilers
// spill some, yet four still beat three there (AVX2 kept on Zen 5, degree
// 4096: g++ 1.06 to 1.13 cycles against 1.14 to 1.22, clang++ 1.17 against
// 1.33, the limit being 1.0; SSE4: 5 % faster). Measured by the points_bibliotheque
// rows of |z| = 1.
constexpr int vecteurs_voulus = 4;

// As many as the widest vectors of the target leave in points_par_passe_max.
template <class D>
constexpr int vecteurs_par_passe()
{
    constexpr int lanes_max = static_cast<int>(hn::MaxLanes(D()));
    constexpr int tiennent = static_cast<int>(points_par_passe_max) / lanes_max;
    static_assert(tiennent >= 2,
                  "a pass of this target holds more points than the slices are cut for");
    return vecteurs_voulus < tiennent ? vecteurs_voulus : tiennent;
}

// The lanes of the vector of points from lane o on that hold real points,
// the first `combien` of the pass.
template <class D>
hn::Mask<D> voies_reelles(D d, int combien, int o)
{
    int const nv = static_cast<int>(hn::Lanes(d));
    return hn::FirstN(d, static_cast<std::size_t>(std::max(0, std::min(combien - o, nv))));
}

// The stop's test (arret_evaluation.h) for all the lanes of a pass at once,
// in vectors, in its commonest case: each point within a + b <= 1/4 of 0
// (its parts' magnitudes), where rho needs no square root and a* is 4 eta
// (prepare), every part of every sum normal and kept by T against its
// quarter ulp (steps 3 and 4 of arret_evaluation.cpp), a finite tail: 0
// when every real lane passes. Where each lane is in that case but T is not
// yet low enough in some, or a part of a sum is zero where the lane's power
// is not real (at least 32 bits, as manque() says of a zero part), the bits
// by which T must still fall, as manque() says for one lane; otherwise -1,
// and the lanes ask one by one, as in every other case. B is raised, if need be, to where 2C·B is
// normal, so that no product is tiny (step 7): a larger B bounds the powers no less. The sums are
// those of the terms before the next one, the powers the last ones added, which bound the powers to
// come as well (step 2), and so does 2^(e_s + 5)·max(p_max, 2^-1022 / 2^(e_s + 5)), every point's a
// + b being below 2^(e_s + 1), so that rho < 2^(e_s + 2), and the factor 2^(e_s + 5) at least twice
// 2^(e_s + 2.5) > sqrt 2·rho, the other half of the larger term covering the 2 eta: at |z| =
// 1e-200, p(z) = c1 z + ... stops there after one term, where each lane asked alone (398
// instructions a point at degree 16, 71 now, counted by callgrind). Both are read as the pass
// stored them, kv lanes of each: handed the pass's own vectors, through `chaque`, clang++ kept them
// in memory through all of the pass's terms (1024 points at degree 512 on the unit circle took 193
// µs, 75 without; measured by the points_bibliotheque rows).
template <class D>
int manque_des_voies(D d, bool pres, int e_s, double const* p_r, double const* p_i,
                     double const* r_r, double const* r_i, int kv, bilan_parcours const& q,
                     int combien)
{
    using V = hn::Vec<D>;
    hn::RebindToUnsigned<D> const du;
    if (!pres || q.non_finie || !(q.c_max <= 0x1p1000))
        return -1;
    double const deux_c = 2.0 * q.c_max;
    double const beta = arret::deux_puissance(std::max(-1021 - arret::exposant(deux_c), -1022));
    V const c2 = hn::Set(d, deux_c), b_min = hn::Set(d, std::max(beta, 4.0 * arret::eta));
    V const deux = hn::Set(d, 2.0);
    V const marge = hn::Set(d, 1.0 + 0x1p-40), quatre_eta = hn::Set(d, 4.0 * arret::eta);
    V const plus_petite = hn::Set(d, 0x1p-968), infini = hn::Set(d, HUGE_VAL), zero = hn::Zero(d);
    auto const exposants = hn::Set(du, 0x7ff0000000000000ULL);
    auto const decalage = hn::Set(du, std::uint64_t{54} << 52);
    auto const un = hn::Set(du, std::uint64_t{1});
    // The power's larger part times 2^(e_s + 5), from no lower than where
    // that product is normal, and so exact.
    V const pas = hn::Set(d, arret::deux_puissance(e_s + 5));
    V const bas = hn::Set(d, arret::deux_puissance(std::max(-1022 - (e_s + 5), -1022)));
    auto manque = hn::Zero(du);
    int const nv = static_cast<int>(hn::Lanes(d));
    for (int o = 0; o < kv; o += nv) {
        auto const reelles = voies_reelles(d, combien, o);
        V const p_max = hn::Max(hn::Abs(hn::Load(d, p_r + o)), hn::Abs(hn::Load(d, p_i + o)));
        V const b =
            hn::Max(hn::Min(hn::Mul(deux, p_max), hn::Mul(hn::Max(p_max, bas), pas)), b_min);
        V const t = hn::Add(hn::Mul(hn::Mul(c2, b), marge), quatre_eta);
        // |R| in [2^-968, inf): a biased exponent of 55 or more, its quarter
        // ulp 2^(e - 54) built from its bits; the smaller of the two parts'
        // is the one T must pass below. A zero part is one for which T must
        // fall 32 bits at least, as manque() says, where the power is not
        // real: a real one may be a real z's, whose zero parts only the
        // tail's zeros keep (step 5), which a lane's own ask reads.
        V const a_r = hn::Abs(hn::Load(d, r_r + o)), a_i = hn::Abs(hn::Load(d, r_i + o));
        auto normale = [&](V a) MATHVALEURS_LAMBDA_EN_LIGNE {
            return hn::And(hn::Ge(a, plus_petite), hn::Lt(a, infini));
        };
        auto quart_ulp = [&](V a) MATHVALEURS_LAMBDA_EN_LIGNE {
            return hn::BitCast(d, hn::Sub(hn::And(hn::BitCast(du, a), exposants), decalage));
        };
        V q_ulp = hn::Min(quart_ulp(a_r), quart_ulp(a_i));
        if (!hn::AllTrue(d, hn::Or(hn::And(normale(a_r), normale(a_i)), hn::Not(reelles)))) {
            auto const nulle_r = hn::Eq(a_r, zero), nulle_i = hn::Eq(a_i, zero);
            auto const non_reelle = hn::Ne(hn::Load(d, p_i + o), zero);
            auto lue = [&](V a, hn::Mask<D> nulle) MATHVALEURS_LAMBDA_EN_LIGNE {
                return hn::Or(normale(a), hn::And(nulle, non_reelle));
            };
            if (!hn::AllTrue(
                    d, hn::Or(hn::And(lue(a_r, nulle_r), lue(a_i, nulle_i)), hn::Not(reelles))))
                return -1;
            q_ulp = hn::Min(hn::IfThenElse(nulle_r, infini, quart_ulp(a_r)),
                            hn::IfThenElse(nulle_i, infini, quart_ulp(a_i)));
            auto const nulles = hn::RebindMask(du, hn::And(reelles, hn::Or(nulle_r, nulle_i)));
            manque = hn::Max(manque, hn::IfThenElseZero(nulles, hn::Set(du, std::uint64_t{32})));
        }
        // Where T is not below it, the bits by which T must fall, as manque()
        // counts them: the parts not zero are normal, their exponents read
        // from their bits.
        auto const court = hn::RebindMask(du, hn::And(reelles, hn::Ge(t, q_ulp)));
        auto const ecart = hn::Add(hn::Sub(hn::ShiftRight<52>(hn::BitCast(du, t)),
                                           hn::ShiftRight<52>(hn::BitCast(du, q_ulp))),
                                   un);
        manque = hn::Max(manque, hn::IfThenElseZero(court, ecart));
    }
    return static_cast<int>(hn::GetLane(hn::MaxOfLanes(du, manque)));
}

// The same test in exponents alone, tried first, in the same case and on
// the same vectors: true where every real lane's sum is its value. B is
// step 2's bound from the exponents, rho being below 2^(e_s + 2), or twice
// the larger part, from the largest part of a power over the real lanes; T
// arret::exposant_des_termes(), which must pass below the smallest part
// of a sum (arret::garde_en_exposants). The powers inside the disk are
// finite; a sum may not be, which an ordered comparison says wherever Min
// would not. No product is formed (1024 points at degree 4 and |z| =
// 1e-150: 67.3 instructions a point through manque_des_voies alone, 59.7
// with this first; the unit circle's 33.4; counted by callgrind, kernels
// on AVX2).
template <class D>
bool gardees_en_exposants(D d, bool pres, int e_s, double const* p_r, double const* p_i,
                          double const* r_r, double const* r_i, int kv, bilan_parcours const& q,
                          int combien)
{
    using V = hn::Vec<D>;
    if (!pres || q.non_finie)
        return false;
    V const infini = hn::Set(d, HUGE_VAL);
    V p_haut = hn::Zero(d), r_bas = infini;
    bool finies = true;
    int const nv = static_cast<int>(hn::Lanes(d));
    for (int o = 0; o < kv; o += nv) {
        auto const reelles = voies_reelles(d, combien, o);
        V const a = hn::Abs(hn::Load(d, r_r + o)), b = hn::Abs(hn::Load(d, r_i + o));
        p_haut =
            hn::Max(p_haut, hn::Max(hn::Abs(hn::Load(d, p_r + o)), hn::Abs(hn::Load(d, p_i + o))));
        r_bas = hn::Min(r_bas, hn::IfThenElse(reelles, hn::Min(a, b), infini));
        finies = finies && hn::AllTrue(d, hn::Or(hn::Not(reelles),
                                                 hn::And(hn::Lt(a, infini), hn::Lt(b, infini))));
    }
    if (!finies)
        return false;
    int const e_p = arret::exposant(hn::GetLane(hn::MaxOfLanes(d, p_haut)));
    int const e_b = std::max(std::min(e_p + 1, e_s + e_p + 5), -1072);
    return arret::garde_en_exposants(hn::GetLane(hn::MinOfLanes(d, r_bas)),
                                     arret::exposant_des_termes(arret::exposant(q.c_max), e_b));
}

// The smallest larger part of a power over the real lanes, read as
// manque_des_voies reads them; infinity where one is not finite.
template <class D>
double plus_petite_puissance(D d, double const* p_r, double const* p_i, int kv, int combien)
{
    using V = hn::Vec<D>;
    int const nv = static_cast<int>(hn::Lanes(d));
    V const infini = hn::Set(d, HUGE_VAL);
    V p_min = infini;
    for (int o = 0; o < kv; o += nv) {
        auto const reelles = voies_reelles(d, combien, o);
        V const p_max = hn::Max(hn::Abs(hn::Load(d, p_r + o)), hn::Abs(hn::Load(d, p_i + o)));
        p_min = hn::Min(p_min, hn::IfThenElse(reelles, p_max, infini));
    }
    return hn::GetLane(hn::MinOfLanes(d, p_min));
}

// Whether a lane of the pass may still ask: arret_evaluation::vaut_la_peine
// for the whole pass, from its smallest power p_min and its point of
// smallest larger part, m (a lane's own ask would cost more than these few
// comparisons save).
inline bool demandes_utiles(double p_min, complexe c_ici, int reste, double m)
{
    return reste >= arret_evaluation::cout_une_voie || !(p_min < HUGE_VAL) ||
           arret_evaluation::vaut_la_peine(complexe(m, 0.0), complexe(p_min, 0.0), c_ici, reste,
                                           reste, arret_evaluation::cout_une_voie);
}

// The all-lanes tests' costs, in terms left. The full one costs about 6
// terms of the pass on AVX-512 (1024 points at degree 16 and |z| = 0.01,
// where it failed with 7 terms left: 2950 ns with it, 2400 without); the
// one in exponents, tried first where every point's a + b is below 2^-7,
// its bound on the powers then a 16th of twice the larger part or less,
// about half as much (timed on Zen 5). Nearer the circle the one in
// exponents failed where the other did too (at |z| = 0.01: 136.8
// instructions a point, 127.0 without it; callgrind).
constexpr int cout_toutes_voies = 8, cout_en_exposants = 4;

// Whether the test in exponents is tried first: every point's a + b below
// 2^-7, e_s being the exponent of the largest.
inline bool en_exposants_d_abord(int e_s) { return e_s < -7; }

// The fewest terms left for which a test of all the lanes is made, where
// their products stay far from the subnormal range.
inline int termes_d_un_test(int e_s)
{
    return en_exposants_d_abord(e_s) ? cout_en_exposants : cout_toutes_voies;
}

// Whether the products of a pass of degree n stay far from the subnormal
// range, by the ask's own test, `suivant` being the coefficient of its
// first comparison: the last power's larger part is at least 2^(n·e_m - 1),
// m_plus_petit being at least 2^e_m, what the power 1/2 with n factors says
// to it. Out of line: inlined, its scalars took the pass's registers (1024
// points on the unit circle at degree 4, where it is not called: 33.2
// instructions a point before it, 34.1 inlined, 33.4 out of line;
// callgrind, AVX2).
HWY_NOINLINE inline bool loin_des_sous_normaux(double m_plus_petit, complexe suivant, int n)
{
    return !arret_evaluation::pres_des_sous_normaux(complexe(m_plus_petit, 0.0), complexe(0.5, 0.0),
                                                    suivant, n);
}

// One pass: K vectors of points, KV of them; `combien` (at most KV) are real,
// the rest of the lanes run on z = 0 and are dropped. The vectors are named,
// not an array, which no sizeless SVE vector may form: `chaque` hands each
// set of them, and its first point, to what is done to all. K is at most
// vecteurs_par_passe: fewer for the last points of a slice, which would
// otherwise pay for a whole pass (8 points at degree 4096 on AVX-512 took
// 10.8 µs in one vector, 19.1 in four; measured by the points_en_reste rows).
template <int K, class D>
void une_passe(D d, complexe const* c, int n, complexe const* z, int combien, complexe* v,
               queue_partagee& queue)
{
    static_assert(K >= 1 && K <= vecteurs_par_passe<D>() && K <= 4, "the pass names 4 vectors");
    using V = hn::Vec<D>;
    constexpr int lanes_max = static_cast<int>(hn::MaxLanes(d));
    int const nv = static_cast<int>(hn::Lanes(d));
    HWY_ALIGN double tr[K * lanes_max], ti[K * lanes_max];
    // The parts of z, of the power and of the sum, for each vector of points.
    V zr0, zi0, pr0, pi0, rr0, ri0, zr1, zi1, pr1, pi1, rr1, ri1;
    V zr2, zi2, pr2, pi2, rr2, ri2, zr3, zi3, pr3, pi3, rr3, ri3;
    auto chaque = [&](auto&& f) MATHVALEURS_LAMBDA_EN_LIGNE {
        f(zr0, zi0, pr0, pi0, rr0, ri0, 0);
        if constexpr (K > 1)
            f(zr1, zi1, pr1, pi1, rr1, ri1, nv);
        if constexpr (K > 2)
            f(zr2, zi2, pr2, pi2, rr2, ri2, 2 * nv);
        if constexpr (K > 3)
            f(zr3, zi3, pr3, pi3, rr3, ri3, 3 * nv);
    };
    if (combien < K * nv) {
        for (int k = 0; k < K * nv; ++k) {
            tr[k] = k < combien ? z[k].reel() : 0.0;
            ti[k] = k < combien ? z[k].img() : 0.0;
        }
    }
    // The first term: c[0] times the power 1 + 0i, added to 0 + 0i.
    V const zero = hn::Zero(d);
    V const cr0 = hn::Set(d, c[0].reel()), ci0 = hn::Set(d, c[0].img());
    chaque([&](V& zr, V& zi, V& pr, V& pi, V& rr, V& ri, int o) MATHVALEURS_LAMBDA_EN_LIGNE {
        if (combien == K * nv) {
            hn::LoadInterleaved2(d, reinterpret_cast<double const*>(z + o), zr, zi);
        } else {
            zr = hn::Load(d, tr + o);
            zi = hn::Load(d, ti + o);
        }
        pr = hn::Set(d, 1.0);
        pi = zero;
        rr = hn::Add(zero, hn::Sub(hn::Mul(cr0, pr), hn::Mul(ci0, pi)));
        ri = hn::Add(zero, hn::Add(hn::Mul(ci0, pr), hn::Mul(cr0, pi)));
    });
    auto termes = [&](int debut, int fin) MATHVALEURS_LAMBDA_EN_LIGNE {
        for (int i = debut; i <= fin; ++i) {
            V const cr = hn::Set(d, c[i].reel()), ci = hn::Set(d, c[i].img());
            chaque([&](V zr, V zi, V& pr, V& pi, V& rr, V& ri, int) MATHVALEURS_LAMBDA_EN_LIGNE {
                V const npr = hn::Sub(hn::Mul(pr, zr), hn::Mul(pi, zi));
                pi = hn::Add(hn::Mul(pi, zr), hn::Mul(pr, zi));
                pr = npr;
                rr = hn::Add(rr, hn::Sub(hn::Mul(cr, pr), hn::Mul(ci, pi)));
                ri = hn::Add(ri, hn::Add(hn::Mul(ci, pr), hn::Mul(cr, pi)));
            });
        }
    };
    // The sums into tr and ti.
    auto range_sommes = [&]() MATHVALEURS_LAMBDA_EN_LIGNE {
        chaque([&](V, V, V, V, V rr, V ri, int o) MATHVALEURS_LAMBDA_EN_LIGNE {
            hn::Store(rr, d, tr + o);
            hn::Store(ri, d, ti + o);
        });
    };
    // The lanes that stopped, their sums kept aside.
    bool arretee[K * lanes_max];
    HWY_ALIGN double vr[K * lanes_max], vi[K * lanes_max];
    int arretees = 0;
    if (n >= 1) {
        // The smallest larger part of a point, over the points not zero:
        // the fastest fall of a power, at most -e bits a term below 2^e.
        V const un = hn::Set(d, 1.0);
        V m_min = un;
        // Whether every point is within a + b <= 1/4 of 0, its parts'
        // magnitudes: manque_des_voies's case (the lanes beyond combien are 0).
        V const quart = hn::Set(d, 0.25);
        bool pres = true;
        V s_max = zero; // and the largest a + b
        chaque([&](V zr, V zi, V&, V&, V&, V&, int) MATHVALEURS_LAMBDA_EN_LIGNE {
            V const m = hn::Max(hn::Abs(zr), hn::Abs(zi));
            m_min = hn::Min(m_min, hn::IfThenElse(hn::And(hn::Lt(m, un), hn::Gt(m, zero)), m, un));
            V const somme = hn::Add(hn::Abs(zr), hn::Abs(zi));
            pres = pres && hn::AllTrue(d, hn::Le(somme, quart));
            s_max = hn::Max(s_max, somme);
        });
        int const e_s = arret::exposant(hn::GetLane(hn::MaxOfLanes(d, s_max)));
        double const m_plus_petit = hn::GetLane(hn::MinOfLanes(d, m_min));
        // Terms a batch at a time, the lanes compared after each; the
        // exponent from the bits, where std::ilogb was a call into the C
        // library at every pass.
        int const e_m = arret::exposant(m_plus_petit);
        int const pas = m_plus_petit < 1.0 ? std::max(1, 64 / -e_m) : n;
        // One batch where no power falls, or where the first comparison
        // would leave fewer terms than a test of all the lanes is made for
        // and their products stay far from the subnormal range: nothing
        // could be asked there, and the lanes would sum the rest (1024
        // points at degree 4 and |z| = 1e-30 took 1.69 times the unit
        // circle's time, their lanes set up and compared for 3 terms, now
        // 1.19; plan_points rows). Where n·e_m is -900 or less, near that
        // range or not, the pass keeps its comparisons without the call;
        // n - pas < 8 there, so that n·e_m is far within an int.
        bool const un_lot = n - 1 < pas || (n - pas < termes_d_un_test(e_s) && n * e_m > -900 &&
                                            loin_des_sous_normaux(m_plus_petit, c[pas + 1], n));
        if (un_lot) {
            termes(1, n); // no lane compares
        } else {
            // Each lane's stop, made at its first ask (`faite`) in storage
            // left unset: an array of std::optional set every lane's flag at
            // every pass, and the lanes' state below is set only before the
            // first comparison, which a pass that ends within its first batch
            // never makes (1024 points at degree 4 on the unit circle took
            // 52.4 instructions a point, now 33.4, and 31.4 outside the
            // circle, where no lane compares; counted by callgrind, kernels
            // on AVX2).
            union arret_de_voie {
                arret_evaluation a;
                arret_de_voie() {} // leaves a unmade, where = default would be deleted
            } arrets[K * lanes_max];
            bool faite[K * lanes_max];
            HWY_ALIGN double seuils[K * lanes_max], porte[K * lanes_max];
            HWY_ALIGN double pr[K * lanes_max], pi[K * lanes_max];
            bool voies_pretes = false;
            int demandent = combien; // the lanes whose threshold is not 0
            // Every lane's next threshold, where T must still fall `manque`
            // bits in some lane: once its power's larger part has fallen by
            // that many, and at least 2, as one lane's ask sets it
            // (arret_evaluation::decide), in place of an ask in each lane (1024
            // points at degree 32 and |z| = 1e-20 took 16.3 µs with the asks, 4.1
            // without; measured by the plan_points rows). Only where the powers, and
            // their products with coefficients of c_ici's scale, stay 32 bits
            // above the subnormal range until the next one: a power below a
            // threshold falls by at most a batch of terms before it is seen,
            // 64 bits, or one term's, m_plus_petit, where that is more
            // (sous_normaux_test.cpp's polynomials of small first
            // coefficients raise FE_UNDERFLOW without this test).
            auto seuils_des_voies = [&](int manque, double p_min, complexe c_ici, double m) {
                // As decide() sets one lane's: at most 64 bits lower; and a
                // zero c_ici says nothing of the others' scale.
                double const c_max = std::max(std::fabs(c_ici.reel()), std::fabs(c_ici.img()));
                int const e_c = std::min(arret::exposant(c_max), 0);
                int const chute = arret::chute_du_seuil(manque);
                if (!(p_min < HUGE_VAL) || c_max == 0.0 ||
                    arret::exposant(p_min) - chute - std::max(64, -arret::exposant(m)) + e_c - 2 <
                        -990)
                    return false;
                // 2^(e - chute) for each power's larger part 2^e: normal, by
                // the test above, and so built by lowering its exponent bits.
                hn::RebindToUnsigned<D> const du;
                auto const exposants = hn::Set(du, 0x7ff0000000000000ULL);
                auto const baisse = hn::Set(du, static_cast<std::uint64_t>(chute) << 52);
                for (int o = 0; o < K * nv; o += nv) {
                    V const p_max =
                        hn::Max(hn::Abs(hn::Load(d, pr + o)), hn::Abs(hn::Load(d, pi + o)));
                    V const s =
                        hn::BitCast(d, hn::Sub(hn::And(hn::BitCast(du, p_max), exposants), baisse));
                    V const avant = hn::Load(d, seuils + o); // 0: the lane asks no more
                    hn::Store(hn::IfThenZeroElse(hn::Eq(avant, zero), s), d, seuils + o);
                }
                return true;
            };
            for (int i = 1;;) { // i: the next term
                int const fin = n - i < pas ? n : i + pas - 1;
                termes(i, fin);
                if (fin == n)
                    break; // n + 1 is not formed: n may be INT_MAX
                i = fin + 1;
                if (!voies_pretes) {
                    // In vectors: a loop over the lanes took 13 ns a pass at
                    // degree 4 and |z| = 1e-150, on AVX-512 (a third of the
                    // call; timed on Zen 5).
                    std::fill_n(arretee, K * nv, false);
                    std::fill_n(faite, K * nv, false);
                    V const premier = hn::Set(d, arret_evaluation::premier_seuil);
                    for (int o = 0; o < K * nv; o += nv) {
                        auto const reelles = voies_reelles(d, combien, o);
                        hn::Store(hn::IfThenElseZero(reelles, premier), d, seuils + o);
                        hn::Store(hn::Set(d, 1.0), d, porte + o);
                    }
                    voies_pretes = true;
                }
                bool sous = false;
                chaque([&](V, V, V p_r, V p_i, V, V, int o) MATHVALEURS_LAMBDA_EN_LIGNE {
                    V const m = hn::Max(hn::Abs(p_r), hn::Abs(p_i));
                    sous = sous || !hn::AllFalse(d, hn::Lt(m, hn::Load(d, seuils + o)));
                });
                if (!sous)
                    continue;
                range_sommes();
                chaque([&](V, V, V p_r, V p_i, V, V, int o) MATHVALEURS_LAMBDA_EN_LIGNE {
                    hn::Store(p_r, d, pr + o);
                    hn::Store(p_i, d, pi + o);
                });
                // The all-lanes tests, made only where more terms are left
                // than they cost (termes_d_un_test), or where their products
                // could come near the subnormal range (`proche`).
                double const p_min = plus_petite_puissance(d, pr, pi, K * nv, combien);
                int const reste = n - i + 1;
                bool const utile = arretees == 0 && p_min < HUGE_VAL;
                auto proche = [&] {
                    return arret_evaluation::pres_des_sous_normaux(
                        complexe(m_plus_petit, 0.0), complexe(p_min, 0.0), c[i], reste);
                };
                bool const tester = utile && (reste >= cout_toutes_voies || proche());
                bool const vite =
                    utile && en_exposants_d_abord(e_s) && (reste >= cout_en_exposants || proche());
                int const manque = vite && gardees_en_exposants(d, pres, e_s, pr, pi, tr, ti,
                                                                K * nv, queue.lit(), combien)
                                       ? 0
                                   : tester ? manque_des_voies(d, pres, e_s, pr, pi, tr, ti, K * nv,
                                                               queue.lit(), combien)
                                            : -1;
                if (manque == 0)
                    break; // every lane's sum is its value
                // A test short by fewer bits than a zero part's 32 is made
                // again once the powers have fallen by them, where the next
                // batch leaves one to make, even where no lane's own ask
                // would pay (1024 points at degree 128 and |z| = 0.01, whose
                // first test was a few bits short: 11.9 µs when the lanes
                // then summed every term, 4.2 now, the unit circle's 16.0;
                // timed on Zen 5). A zero part stays 32 bits short however
                // far the powers fall, and is left to the lanes' asks.
                bool const utiles = demandes_utiles(p_min, c[i], reste, m_plus_petit);
                int const apres = reste - pas;
                bool const encore = manque > 0 && manque < 32 && apres >= termes_d_un_test(e_s);
                if ((encore || (utiles && manque > 0)) &&
                    seuils_des_voies(manque, p_min, c[i], m_plus_petit))
                    continue;
                if (!utiles) {
                    termes(i, n); // no lane asks again
                    break;
                }
                int const avant = arretees;
                for (int k = 0; k < combien; ++k) {
                    if (!(std::max(std::fabs(pr[k]), std::fabs(pi[k])) < seuils[k]))
                        continue;
                    // An ask that cannot pay, passed by before the lane's
                    // stop is made (its threshold then 0 for good).
                    if (!faite[k] && !arret_evaluation::vaut_la_peine(
                                         z[k], complexe(pr[k], pi[k]), c[i], n - i + 1, n - i + 1,
                                         arret_evaluation::cout_une_voie)) {
                        seuils[k] = 0.0;
                        --demandent;
                        continue;
                    }
                    if (!faite[k]) {
                        ::new (&arrets[k].a)
                            arret_evaluation(z[k], arret_evaluation::cout_une_voie);
                        faite[k] = true;
                    }
                    arret_evaluation& a = arrets[k].a;
                    // p_(i-1), an earlier power than term i's, bounds it
                    // and those after it no less.
                    if (a.reste_negligeable(complexe(tr[k], ti[k]), complexe(pr[k], pi[k]), c[i],
                                            n - i + 1, queue.lit())) {
                        arretee[k] = true;
                        vr[k] = tr[k];
                        vi[k] = ti[k];
                        porte[k] = 0.0;
                        ++arretees;
                    }
                    seuils[k] = arretee[k] ? 0.0 : a.seuil();
                    demandent -= seuils[k] == 0.0;
                }
                if (arretees == combien)
                    break;
                if (arretees != avant) {
                    // The stopped lanes on to z = 0: their z is finite, and
                    // so their powers and terms are exact zeros from here.
                    chaque([&](V& zr, V& zi, V&, V&, V&, V&, int o) MATHVALEURS_LAMBDA_EN_LIGNE {
                        V const g = hn::Load(d, porte + o);
                        zr = hn::Mul(zr, g);
                        zi = hn::Mul(zi, g);
                    });
                }
                if (demandent == 0) {
                    termes(i, n); // no lane asks again
                    break;
                }
            }
        }
    }
    if (arretees == 0 && combien == K * nv) {
        chaque([&](V, V, V, V, V rr, V ri, int o) MATHVALEURS_LAMBDA_EN_LIGNE {
            hn::StoreInterleaved2(rr, ri, d, reinterpret_cast<double*>(v + o));
        });
    } else {
        range_sommes();
        for (int k = 0; k < combien; ++k)
            v[k] = arretees != 0 && arretee[k] ? complexe(vr[k], vi[k]) : complexe(tr[k], ti[k]);
    }
}

// A pass of the fewest vectors, K at most, that hold `combien` points.
template <int K, class D>
void passe_courte(D d, complexe const* c, int n, complexe const* z, int combien, complexe* v,
                  queue_partagee& queue)
{
    if constexpr (K > 1) {
        if (combien <= (K - 1) * static_cast<int>(hn::Lanes(d)))
            return passe_courte<K - 1>(d, c, n, z, combien, v, queue);
    }
    une_passe<K>(d, c, n, z, combien, v, queue);
}

// The points a whole pass of this target takes.
std::size_t points_d_une_passe()
{
    return static_cast<std::size_t>(vecteurs_par_passe<doubles_noyau>()) *
           hn::Lanes(doubles_noyau());
}

void valeurs_aux_points(complexe const* c, int n, complexe const* z, std::size_t combien,
                        complexe* v, bilan_parcours const* lue)
{
    using D = doubles_noyau;
    D const d;
    std::size_t const par = points_d_une_passe();
    queue_partagee queue{c, n, lue != nullptr, lue ? *lue : bilan_parcours{}};
    for (std::size_t k = 0; k < combien; k += par)
        passe_courte<vecteurs_par_passe<D>()>(
            d, c, n, z + k, static_cast<int>(std::min(par, combien - k)), v + k, queue);
}

#else

// One lane: p(z) itself at each point, its own tail read where it asks.
std::size_t points_d_une_passe() { return 1; }

void valeurs_aux_points(complexe const* c, int n, complexe const* z, std::size_t combien,
                        complexe* v, bilan_parcours const*)
{
    for (std::size_t k = 0; k < combien; ++k)
        v[k] = valeur(c, n, z[k]);
}

#endif

} // namespace mathvaleurs_detail::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace mathvaleurs_detail {

HWY_EXPORT(points_d_une_passe);
HWY_EXPORT(valeurs_aux_points);

// Many points are cut into slices, one task each (parallele.h): each value is
// computed whole by one task, so the bits are those of one core. The tail is
// read once for all the tasks.
void valeurs_aux_points(complexe const* c, int n, complexe const* z, std::size_t combien,
                        complexe* v)
{
    if (n < 0) { // no term
        std::fill(v, v + combien, complexe());
        return;
    }
    // Past what a long long holds, as many tasks as there can be.
    long long const par_point = n + 1LL;
    long long const termes = combien > static_cast<std::size_t>(LLONG_MAX / par_point)
                                 ? LLONG_MAX
                                 : static_cast<long long>(combien) * par_point;
    int const taches = taches_utiles(termes);
    if (taches <= 1)
        return HWY_DYNAMIC_DISPATCH(valeurs_aux_points)(c, n, z, combien, v, nullptr);
    bilan_parcours const queue = parcours_complet(c + 1, n);
    // Slices of whole passes of the unit that runs, so that only the job's
    // last pass is cut short: each slice at least one, rounded up, so that
    // taches slices or fewer cover the points however few they are (more
    // tasks than points, at a high degree). A unit's own pass, not the
    // widest one's, since the slices are few when the degree is high: 1024
    // points make 32 slices of AVX-512's 32 points, 3 rounds on 15 threads,
    // where 16 slices of 64 made 2 rounds of twice the work. Not one slice
    // a core, of whole vectors, though each thread would then run fewer
    // passes: a job of as many slices as threads leaves no slack for a
    // thread that starts late, and 15 such slices took 1.8 times as long as
    // these 32 (measured by the points_bibliotheque rows on all cores).
    std::size_t const passe = HWY_DYNAMIC_DISPATCH(points_d_une_passe)();
    std::size_t const tranche =
        par_exces(par_exces(combien, static_cast<std::size_t>(taches)), passe) * passe;
    en_parallele(static_cast<int>(par_exces(combien, tranche)), [=, &queue](int t) {
        std::size_t const debut = static_cast<std::size_t>(t) * tranche;
        HWY_DYNAMIC_DISPATCH(valeurs_aux_points)
        (c, n, z + debut, std::min(tranche, combien - debut), v + debut, &queue);
    });
}

} // namespace mathvaleurs_detail
#endif
