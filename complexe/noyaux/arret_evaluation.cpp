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
//    |p_(j+1)| <= rho·B + 2 eta <= B; so B = max(|p_(i-1)|, a*) with
//    a* = 2 eta / (1 - rho) bounds every power still to come. The powers do
//    not fall geometrically below a*: in the subnormal range the absolute
//    term keeps them near eta, and B says so.
//
// 3. The terms. With C the largest magnitude of a part of c_i, ..., c_n
//    (|c_j| <= sqrt 2·C), step 1 gives for every part x of every term still to
//    come |x| <= |t_j| <= sqrt 2·C·B(1 + 3u) + 1.5 eta. The bound T computed
//    below, fl(fl(fl(2C)·B)·(1 + 2^-40) + 4 eta), is above that: each of its
//    roundings loses at most a factor (1 - u) and eta/2, which the factor
//    sqrt 2 / 1 and the spare 2.5 eta more than pay for.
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
// Cost: rho is computed once, at the first checkpoint; on or outside the
// unit circle rho >= 1 and the evaluation is told not to ask again. The tail
// is read once, in one vector pass (parcours_complet), when the current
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

// The bound T of step 3 on every part of the terms to come.
double borne_des_termes(double c_max, double b)
{
    return arrondi(arrondi((2.0 * c_max) * b) * (1.0 + 0x1p-40)) + 4.0 * eta;
}

// Step 4 for a nonzero part, step 5 when `nul` says every term to come has a
// signed zero in this part.
bool garde(double partie, double t, bool nul)
{
    if (nul)
        return !std::isnan(partie);
    std::uint64_t const e = (bits_de(partie) & sans_signe) >> 52; // biased exponent
    // Zero, subnormal, infinite and NaN parts are not kept; nor the lowest
    // binades, whose quarter ulp would be subnormal.
    if (e == 0x7ff || e < 55)
        return false;
    double const quart_ulp = de_bits((e - 54) << 52); // 2^(k - 54) = ulp(R) / 4
    return t < quart_ulp;
}

// What the power p_(i-1) says of the terms to come: B of step 2 bounds the
// powers, and step 5 needs to know whether it is zero, or real at a real z.
struct puissances {
    bool finie;
    double borne;
    bool nulle;
    bool reelles;
};

puissances bornes(complexe z, complexe puissance, double a_etoile)
{
    if (!std::isfinite(puissance.reel()) || !std::isfinite(puissance.img()))
        return {false, 0.0, false, false};
    double const p_max = std::max(std::fabs(puissance.reel()), std::fabs(puissance.img()));
    return {true, std::max(2.0 * p_max, a_etoile), // 2 max >= |p|
            p_max == 0.0, z.img() == 0.0 && puissance.img() == 0.0};
}

} // namespace

bool arret_evaluation::prepare()
{
    if (!prepare_) {
        prepare_ = true;
        double const a = std::fabs(z_.reel()), b = std::fabs(z_.img());
        if (!std::isfinite(a) || !std::isfinite(b)) {
            actif_ = false;
            return false;
        }
        // rho >= |z|(1 + 3u) (step 2): the computed modulus is within 3u of
        // |z| when neither square underflows far, and 2^-40 covers that; a z
        // below 2^-500 in both parts has |z| < 2^-400.
        rho_ = std::max(a, b) >= 0x1p-500 ? z_.module() * (1.0 + 0x1p-40) : 0x1p-400;
        if (!(rho_ < 1.0)) {
            actif_ = false;
            return false;
        }
        // Above 2 eta / (1 - rho), whatever the roundings of this line.
        a_etoile_ = 4.0 * eta / (1.0 - rho_);
    }
    return actif_;
}

bool arret_evaluation::reste_negligeable(complexe r, complexe puissance, complexe const* c,
                                         int reste)
{
    if (!prepare())
        return false;
    if (!parcouru_) {
        puissances const p = bornes(z_, puissance, a_etoile_);
        if (!p.finie)
            return false;
        // Whether the current coefficient, as if it were the largest left,
        // would allow the stop; if not, reading the tail is not worth it yet.
        double const c_ici = std::max(std::fabs(c[0].reel()), std::fabs(c[0].img()));
        double const t = borne_des_termes(c_ici, p.borne);
        bool const nul_reel = p.nulle || (p.reelles && c[0].reel() == 0.0);
        bool const nul_img = p.nulle || (p.reelles && c[0].img() == 0.0);
        if (!garde(r.reel(), t, nul_reel) || !garde(r.img(), t, nul_img))
            return false;
        queue_ = parcours_complet(c, reste);
        parcouru_ = true;
    }
    return reste_negligeable(r, puissance, queue_);
}

// A pass over more coefficients than are left is as good a bound: their
// largest part is no smaller (step 3), their parts are signed zeros only if
// those left are too (step 5), and a non-finite one among them forbids no more
// than it must not (step 6).
bool arret_evaluation::reste_negligeable(complexe r, complexe puissance, bilan_parcours const& q)
{
    if (!prepare())
        return false;
    if (q.non_finie) {
        actif_ = false; // step 6
        return false;
    }
    puissances const p = bornes(z_, puissance, a_etoile_);
    if (!p.finie)
        return false;
    double const t = borne_des_termes(q.c_max, p.borne);
    // Step 5: at a real point with a real power, a term's real part is
    // c.re·p.re - c.im·p.im, a signed zero when every c.re is; its imaginary
    // part c.im·p.re + c.re·p.im, when every c.im is.
    bool const nul_reel = p.nulle || (p.reelles && q.reels_nuls);
    bool const nul_img = p.nulle || (p.reelles && q.img_nuls);
    return garde(r.reel(), t, nul_reel) && garde(r.img(), t, nul_img);
}

} // namespace mathvaleurs_detail
