// SPDX-License-Identifier: MIT
#include <mathvaleurs/complexe/noyaux/arret_evaluation.h>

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
//    and B says so. When the power handed in is at least one before the
//    first term's, the next one bounds the rest too, and is bounded from the
//    exponents alone: rho < 2^(e_rho + 1) and |p_k| <= sqrt 2·p_max <
//    2^(e_p + 1.5), p_max being p_k's larger part, so |p_(k+1)| < 2^(e_rho +
//    e_p + 3) + 2 eta <= 2^max(e_rho + e_p + 4, -1072), and B may be the
//    smaller of that and 2·p_max, still no less than a*: p_k alone is loose
//    by |z|, which near the subnormal range is the whole of the stop.
//
// 3. The terms. With C the largest magnitude of a part of c_i, ..., c_n
//    (|c_j| <= sqrt 2·C), step 1 gives for every part x of every term still to
//    come |x| <= |t_j| <= sqrt 2·C·B(1 + 3u) + 1.5 eta. The bound T computed
//    below, fl(fl(fl(2C)·B)·(1 + 2^-40) + 4 eta), is above that: each of its
//    roundings loses at most a factor (1 - u) and eta/2, which the factor
//    sqrt 2 / 1 and the spare 2.5 eta more than pay for. Where 2C·B may be
//    below 2^-1020, or B is subnormal (read from the exponents: 2C <
//    2^(e_C + 2), B < 2^(e_B + 1), so 2C·B < 2^(e_C + e_B + 3)), T is
//    2^(e_C + e_B + 4), or 2^-1070 where that is smaller, without the
//    product: twice 2^(e_C + e_B + 3) covers the factor and the 4 eta.
//
// 4. A part R of r that is finite and normal is left unchanged by adding any
//    x with |x| < ulp(R)/4, where ulp(R) is the spacing of the doubles in R's
//    binade [2^k, 2^(k+1)). Its neighbours lie ulp(R) away from it, or
//    ulp(R)/2 on the side of zero when |R| = 2^k, the edge of the binade; so
//    the nearest midpoint is at least ulp(R)/4 away, and R + x, strictly
//    closer, rounds to R. A quarter, not a half, because of that edge; and a
//    strict test, since a tie at a midpoint could round either way. Down to
//    2^-1022 the spacing below R is still ulp(R), the subnormals' own; in
//    the two lowest binades the quarter ulp is below eta, and R is not kept
//    (T being at least 16 eta, a bound keeps R from the binade of 2^-1015).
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
//    And where every product of the terms to come is below eta/2 in
//    magnitude, C·B < 2^(e_C + e_B + 2) <= 2^-1075, each rounds to a signed
//    zero, and so does each part of each term. By the same lemma these cases
//    keep any part that is not NaN. Subnormal and NaN parts of r are never
//    kept by the bound.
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
//    part alone, when the smaller one's square would not), a* and the bounds
//    of step 2 taken from the exponents are powers of two built from their
//    bits, T's product is taken only where its operands and result are normal
//    (step 3), and the quarter ulp is built from R's bits; those of them that
//    are subnormal are only compared. An evaluation
//    that asks before its powers leave the normal range thus stops there
//    raising no FE_UNDERFLOW.
//
// When to ask. The evaluation asks before term i once the larger part of
// p_i has fallen below seuil(), first 2^-58, where a sum of the size of the
// coefficients can first keep T below its quarter ulp. An ask that does not
// stop sets the next threshold from what it found: where T would pass below
// the quarter ulp, T falling with p_i (at least 2 bits lower, so that the
// asks stay few, and at most 64, since a sum that far below the terms to
// come is not yet the one they leave), or 32 bits lower when the part cannot be kept by a bound
// (zero, subnormal, lowest binades), or 0, never again, when it never can
// (a NaN or infinite part, a tail or z that is not finite, rho >= 1). An ask
// about fewer terms than it costs (cout_demande) is not made, unless their
// products could come within 32 bits of the subnormal range, or the
// current coefficient is 0 and says nothing of their scale. Where an ask
// of p(z)'s does not stop and the next power, a product with z, could come
// that near, p(z) adds one term alone and asks again, with the bound of step
// 2 from the exponents (termes_evaluation.h).
// rho is computed at the first ask, and on or outside the unit circle,
// where the powers never fall below the first threshold, there is none. A
// short tail is read a coefficient at a time at the first ask; a long one once, in one
// vector pass (parcours_complet), when the current coefficient suggests that
// a stop is near; a tail whose later coefficients are larger only postpones
// the stop.

// The stop's code is inline, in arret_evaluation.h, but for this call.

namespace mathvaleurs_detail {

void arret_evaluation::lit_queue(complexe const* c, int reste)
{
    queue_ = parcours_complet(c, reste);
    parcouru_ = true;
}

} // namespace mathvaleurs_detail
