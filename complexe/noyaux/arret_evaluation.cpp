// SPDX-License-Identifier: MIT
#include <mathvaleurs/complexe/noyaux/arret_evaluation.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// evaluation that stops early
//
// The evaluation adds t_j = c_j·p_j to r, from j = 0 upwards, where p_0 = 1
// and p_j = p_(j-1)·z, each a complexe product. At a checkpoint i it holds r,
// the sum of the terms below i, and p_(i-1). It may stop there, returning r,
// when it can prove that adding each of t_i, ..., t_n leaves both parts of r
// unchanged: then r stays what it is, term after term, and is the full sum
// to the bit. Rounding is to nearest, ties to even; u = 2^-53 and
// eta = 2^-1074, the smallest subnormal.
//
// 1. One rounded product. A double product x·y rounds to x·y·(1 + d) + e with
//    |d| <= u, |e| <= eta/2 (e is the absolute error of the subnormal range,
//    where rounding is no longer relative), and a sum or difference of two
//    doubles to s·(1 + d) (a subnormal result is exact). For w = a·z computed
//    as complexe does, each part is fl(x1 -+ x2) of two rounded products, and
//    the part's error is at most u(|a.re z.re| + |a.im z.im|) + eta for the
//    products plus u(|x1| + |x2|) for the sum; by Cauchy-Schwarz,
//    |a.re z.re| + |a.im z.im| <= |a||z|, so each part is off by at most
//    (2u + u²)|a||z| + (1 + u)eta, and |w| <= |a||z|(1 + 3u) + 1.5 eta.
//
// 2. The powers. By 1, |p_(j+1)| <= rho·|p_j| + 2 eta for any rho >=
//    |z|(1 + 3u). When rho < 1 and B >= 2 eta / (1 - rho), |p_j| <= B gives
//    |p_(j+1)| <= rho·B + 2 eta <= B; so B = max(|p_k|, a*) with
//    a* = 2 eta / (1 - rho) bounds p_k and every power after it. The
//    evaluation hands in p_k for k = i, the power of the first term still to
//    come, already computed and not yet multiplied by its coefficient, or an
//    earlier one, which bounds no less. The powers do not fall geometrically
//    below a*: in the subnormal range the absolute term keeps them near eta,
//    and B says so.
//
// 3. The terms. With C the largest magnitude of a part of c_i, ..., c_n
//    (|c_j| <= sqrt 2·C), step 1 gives for every part x of every term still to
//    come |x| <= |t_j| <= sqrt 2·C·B(1 + 3u) + 1.5 eta. The bound T computed
//    below, fl(fl(fl(2C)·B)·(1 + 2^-40) + 4 eta), is above that: each of its
//    roundings loses at most a factor (1 - u) and eta/2, which the factor
//    sqrt 2 / 1 and the spare 2.5 eta more than pay for. Where 2C·B is below
//    2^-1020 (read from the exponents: 2C < 2^(e_C + 2), B < 2^(e_B + 1)),
//    T is below 2^-1019 and that is the bound taken, without the product.
//
// 4. A part R of r that is finite and normal is left unchanged by adding any
//    x with |x| < ulp(R)/4, where ulp(R) is the spacing of the doubles in R's
//    binade [2^k, 2^(k+1)). Its neighbours lie ulp(R) away from it, or
//    ulp(R)/2 on the side of zero when |R| = 2^k, the edge of the binade; so
//    the nearest midpoint is at least ulp(R)/4 away, and R + x, strictly
//    closer, rounds to R. A quarter, not a half, because of that edge; and a
//    strict test, since a tie at a midpoint could round either way.
//
// 5. A part that is zero cannot be kept by a bound: any nonzero term, however
//    small, changes it. By the signed-zero padding lemma (noyaux.h), r is
//    never -0 and terms that are signed zeros leave it as it is; so a +0 part
//    is kept exactly when every term still to come has a signed zero in that
//    part. That is provable in two cases: the power has become exactly 0
//    (then every later power and term is a product of signed zeros with
//    finite numbers); or z and the power are real and so are all the
//    coefficients left (their imaginary parts stay signed zeros), and
//    likewise for real parts of purely imaginary coefficients at a real
//    point. Without this, real polynomials at real points would never stop.
//    By the same lemma these cases keep any part that is not NaN. Subnormal
//    and NaN parts of r are never kept by the bound.
//
// 6. Infinities and NaN. A coefficient left that is infinite or NaN can turn a
//    vanishing power into NaN or infinity (inf·0, inf·eta), so one anywhere in
//    the tail forbids the stop; so does a z that is not finite. A bound that
//    overflows is infinite and keeps nothing. All of the above assumes
//    round-to-nearest, which is the only mode the library supports.
//
// 7. No subnormal work of its own. While the power and the sum are normal,
//    the stop itself neither takes a subnormal operand nor rounds a tiny
//    result: rho comes from squares that stay normal (or from the larger
//    part alone, when the smaller one's square would not), a* is a power of
//    two built from its bits, T's product is taken only where it is normal
//    (step 3), and the quarter ulp is built from R's bits. An evaluation
//    that asks before its powers leave the normal range thus stops there
//    raising no FE_UNDERFLOW.
//
// When to ask. The evaluation asks before term i once the larger part of
// p_i has fallen below seuil(), first 2^-58, where a sum of the size of the
// coefficients can first keep T below its quarter ulp. An ask that does not
// stop sets the next threshold from what it found: where T would pass below
// the quarter ulp, T falling with p_i (at least 2 bits lower, so that the
// asks stay few), or 32 bits lower when the part cannot be kept by a bound
// (zero, subnormal, lowest binades), or 0, never again, when it never can
// (a NaN or infinite part, a tail or z that is not finite, rho >= 1). An ask
// about fewer terms than it costs (cout_demande) is not made, unless the
// powers of those terms could fall below 2^-460, near enough to the
// subnormal range that the products with small coefficients would reach it.
// rho is computed at the first ask, and on or outside the unit circle,
// where the powers never fall below the first threshold, there is none. The
// tail is read once, in one vector pass (parcours_complet), when the current
// coefficient suggests that a stop is near; a tail whose later coefficients
// are larger only postpones the stop.

namespace mathvaleurs_detail {

namespace {

constexpr std::uint64_t sans_signe = 0x7fffffffffffffffULL;
constexpr double eta = 0x1p-1074;

std::uint64_t bits_de(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

double de_bits(std::uint64_t b)
{
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// floor(log2 |x|) for a finite nonzero x, -1075 for a zero: from the bits,
// with no floating-point operation to raise a flag.
int exposant(double x)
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
double deux_puissance(int e)
{
    if (e >= -1022)
        return de_bits(static_cast<std::uint64_t>(e + 1023) << 52);
    return e >= -1074 ? de_bits(std::uint64_t{1} << (e + 1074)) : 0.0;
}

// The bound T of step 3 on every part of the terms to come.
double borne_des_termes(double c_max, double b)
{
    if (exposant(c_max) + exposant(b) <= -1023)
        return 0x1p-1019; // 2C·B < 2^-1020, not multiplied (step 7)
    return arrondi(arrondi((2.0 * c_max) * b) * (1.0 + 0x1p-40)) + 4.0 * eta;
}

// How far a part of r is from being kept (steps 4 and 5, `nul` saying that
// every term to come has a signed zero in this part): 0 when it is kept;
// otherwise the bits by which T must fall before it can be, 32 when no
// bound keeps it yet, or -1 when nothing ever will.
int manque(double partie, double t, bool nul)
{
    std::uint64_t const e = (bits_de(partie) & sans_signe) >> 52; // biased exponent
    if (e == 0x7ff)
        return nul && !std::isnan(partie) ? 0 : -1; // NaN stays NaN; inf may become NaN
    if (nul)
        return 0;
    // Zero and subnormal parts are not kept; nor the lowest binades, whose
    // quarter ulp would be subnormal.
    if (e < 55)
        return 32;
    double const quart_ulp = de_bits((e - 54) << 52); // 2^(k - 54) = ulp(R) / 4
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

puissances bornes(complexe z, complexe puissance, double a_etoile)
{
    if (!fini(puissance.reel()) || !fini(puissance.img()))
        return {false, 0.0, 0.0, false, false};
    double const p_max = std::max(std::fabs(puissance.reel()), std::fabs(puissance.img()));
    return {true, p_max, std::max(2.0 * p_max, a_etoile), // 2 max >= |p|
            p_max == 0.0, z.img() == 0.0 && puissance.img() == 0.0};
}

} // namespace

bool arret_evaluation::prepare()
{
    if (!prepare_) {
        prepare_ = true;
        double const a = std::fabs(z_.reel()), b = std::fabs(z_.img());
        double const m = std::max(a, b), s = std::min(a, b);
        if (!fini(a) || !fini(b) || !(m < 1.0)) {
            actif_ = false;
            return false;
        }
        // rho >= |z|(1 + 3u) (step 2): the computed modulus is within 3u of
        // |z| when neither square underflows, and 2^-40 covers that; when
        // the smaller part is below 2^-500 and the larger above 2^-400,
        // |z| <= m(1 + 2^-200); a z below 2^-400 in both parts has
        // |z| < 2^-399.5. Neither square is formed where it would be
        // subnormal (step 7).
        rho_ = m < 0x1p-400  ? 0x1p-300
               : s < 0x1p-500 ? m * (1.0 + 0x1p-40)
                              : z_.module() * (1.0 + 0x1p-40);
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

bool arret_evaluation::vaut_la_peine(complexe puissance, int reste) const
{
    if (reste >= cout_demande_)
        return true;
    // The larger part of each power left is at least 2^(e_p + reste·e_z - 1)
    // while it stays normal: |z| >= 2^e_z, and the larger part of a power
    // is at least its modulus over sqrt 2. reste is below cout_demande_.
    double const p_max = std::max(std::fabs(puissance.reel()), std::fabs(puissance.img()));
    double const z_max = std::max(std::fabs(z_.reel()), std::fabs(z_.img()));
    return exposant(p_max) + reste * exposant(z_max) - 1 < -460;
}

bool arret_evaluation::reste_negligeable(complexe r, complexe puissance, complexe const* c,
                                         int reste)
{
    if (!prepare() || !vaut_la_peine(puissance, reste)) {
        seuil_ = 0.0;
        return false;
    }
    if (!parcouru_) {
        // Whether the current coefficient, as if it were the largest left,
        // would allow the stop; if not, reading the tail is not worth it yet.
        double const c_ici = std::max(std::fabs(c[0].reel()), std::fabs(c[0].img()));
        bilan_parcours const ici{c_ici, false, c[0].reel() == 0.0, c[0].img() == 0.0};
        if (!decide(r, puissance, ici))
            return false;
        queue_ = parcours_complet(c, reste);
        parcouru_ = true;
    }
    return decide(r, puissance, queue_);
}

bool arret_evaluation::reste_negligeable(complexe r, complexe puissance, bilan_parcours const& q,
                                         int reste)
{
    if (!prepare() || !vaut_la_peine(puissance, reste)) {
        seuil_ = 0.0;
        return false;
    }
    return decide(r, puissance, q);
}

// A pass over more coefficients than are left is as good a bound: their
// largest part is no smaller (step 3), their parts are signed zeros only if
// those left are too (step 5), and a non-finite one among them forbids no more
// than it must not (step 6).
bool arret_evaluation::decide(complexe r, complexe puissance, bilan_parcours const& q)
{
    puissances const p = bornes(z_, puissance, a_etoile_);
    if (q.non_finie || !p.finie) {
        actif_ = !q.non_finie; // step 6
        seuil_ = 0.0;
        return false;
    }
    double const t = borne_des_termes(q.c_max, p.borne);
    // Step 5: at a real point with a real power, a term's real part is
    // c.re·p.re - c.im·p.im, a signed zero when every c.re is; its imaginary
    // part c.im·p.re + c.re·p.im, when every c.im is.
    int const m_reel = manque(r.reel(), t, p.nulle || (p.reelles && q.reels_nuls));
    int const m_img = manque(r.img(), t, p.nulle || (p.reelles && q.img_nuls));
    if (m_reel == 0 && m_img == 0)
        return true;
    if (m_reel < 0 || m_img < 0) {
        seuil_ = 0.0;
        return false;
    }
    // The next ask once p's larger part has fallen by that many bits, and
    // at least 2.
    seuil_ = deux_puissance(std::max(exposant(p.p_max) - std::max({m_reel, m_img, 2}), -1074));
    return false;
}

} // namespace mathvaleurs_detail
