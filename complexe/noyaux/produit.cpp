// SPDX-License-Identifier: MIT
// The product of two polynomials with finite coefficients, one kernel in
// Highway's dispatch pattern: compiled once per vector unit (this file
// includes itself through foreach_target.h), run on the widest one the
// processor has, chosen at run time.
//
// What the lanes compute is the product's plain loop, produit_boucle
// (produit.h), to the bit.
//
// The shorter operand S is broadcast one coefficient at a time, and the
// lanes run along the longer one, L, over independent coefficients of r. A
// block of 4V coefficients of r (V lanes a vector) is held in eight
// accumulators, real and imaginary parts apart, while the coefficients of S
// go by; L is read de-interleaved into real and imaginary parts, from a
// window on the stack padded with zeros. With (sr, si) broadcast and (Lr, Li)
// the parts of L under the lanes, a term is
//   re = sr·Lr - si·Li,   im = si·Lr + sr·Li,
// which is complexe's product a[i]·b[j] to the bit whichever operand S is,
// by the product's symmetries (complexe.h).
//
// No product is fused into a sum, in this kernel or the other vector ones:
// each product is rounded on its own and added after (Mul, then Add or Sub:
// never MulAdd), and the kernels' files are compiled with -ffp-contract=off
// -fno-tree-vectorize (CMakeLists.txt) so that no compiler pass fuses them
// either. CI's scan of the disassembly for fused instructions
// (.ci/fusions.sh, in every cell of .ci/matrice.sh and of the cross builds)
// fails on any.
//
// Order: for a fixed coefficient k the terms must come in ascending i. When S
// is a, its index is i and goes up; when S is b, its index is j = k - i and
// goes down. The padding of the window adds terms a·(+0) or (+0)·b, which
// change no bit by the signed-zero padding lemma (noyaux.h), for finite
// coefficients: produit_si_fini checks them first and leaves the non-finite
// case to the caller.
//
// A short S (produit_court) takes another layout of the lanes, with the same
// order and the same padding argument.
//
// Scratch: the window and the staging of one block, 35 kilobytes on the
// stack whatever the degrees (the frame of every x86 target), within the
// smallest stacks threads are given by default (musl's 128 kilobytes, which
// petite_pile_test.cpp gives one); the result is the only allocation.
#include <algorithm>
#include <cassert>
#include <type_traits>

#include <mathvaleurs/complexe/noyaux/en_ligne.h>
#include <mathvaleurs/complexe/noyaux/parallele.h>
#include <mathvaleurs/complexe/noyaux/produit.h>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "mathvaleurs/complexe/noyaux/produit.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include <mathvaleurs/complexe/noyaux/parcours-inl.h>

HWY_BEFORE_NAMESPACE();
namespace mathvaleurs_detail::HWY_NAMESPACE {
// NOLINTNEXTLINE(misc-unused-alias-decls): the one-lane targets do not use it
namespace hn = hwy::HWY_NAMESPACE;

// Coefficients of r per window. Each window fills L's coefficients under
// its own, and the t1 - t0 + bloc before and after them, again: at 128 a
// window filled L 8 times over, a fiftieth of the time of (4096, 4096),
// where 512 fills it under 3 times (0.0672 to 0.0649 ns a term at (4096,
// 4096) with passes of 512, one core; measured by the produit_bibliotheque
// rows).
inline constexpr int groupe = 512;

// Coefficients of r per grain of a long product's slices, which begin at
// grain boundaries (debut_de_tranche, which reads the static target's). Finer
// than a window, so that the shares of 16 tasks a core stay even: a share of
// a (16384, 16384) product on 15 cores is some 70 coefficients, which grains
// of 128 made 0 or 128 (15 threads, from 128 to 32: 1.67 to 1.64 ms, and
// 6.09 to 6.01 at (32768, 32768); measured by the produit_coeurs rows). A
// multiple of the block up to 512-bit vectors, so that a slice's blocks are
// whole; wider SVE vectors may take a slice's last block short, which costs
// its terms a shorter loop and no bit.
inline constexpr int grain_de_tranche = 32;

#if MATHVALEURS_NOYAUX_VECTORIELS

// Keeps a loaded vector in its register: on x86, whose arithmetic takes a
// memory operand, the compiler may otherwise fold the load into each
// instruction that uses it, and load it again there. The arithmetic's pin
// (epingle, arrondi.h) cannot hold it: compiled for the baseline, outside
// the targets' attributes, it takes no AVX-512 operand under clang++ ("invalid
// output size"); this one is compiled for each target.
//
// Not under clang++ on x86's 128-bit units, which fold no unaligned load:
// there the pin makes it keep one of the block's eight sums in memory and
// back at every term (5.63 to 4.59 ms at (4096, 4096) on SSE4), where g++
// runs 4 % faster with it (measured by the produit_bibliotheque rows, with
// MATHVALEURS_CIBLE=SSE4).
template <class V>
HWY_INLINE void charge_une_fois(V& x)
{
#if HWY_ARCH_X86 && (defined(__GNUC__) || defined(__clang__)) &&                                   \
    !(defined(__clang__) && HWY_MAX_BYTES == 16)
    __asm__("" : "+v"(x.raw));
#else
    (void)x;
#endif
}

// fr[p] = fi[p] = 0 for p from p0 to p1 - 1: whole vectors, then the rest
// one by one.
template <class D>
HWY_INLINE void zeros(D d, int p0, int p1, double* fr, double* fi)
{
    int const v = static_cast<int>(hn::Lanes(d));
    int p = p0;
    for (; p + v <= p1; p += v) {
        hn::StoreU(hn::Zero(d), d, fr + p);
        hn::StoreU(hn::Zero(d), d, fi + p);
    }
    for (; p < p1; ++p)
        fr[p] = fi[p] = 0.0;
}

// fr[p], fi[p] = the parts of x[u0 + p] for p from 0 to largeur - 1, and 0
// where u0 + p is outside 0..dernier: vectors de-interleave what lies inside
// and write the zeros on either side, which a window at either end of a
// pass holds by the hundred; a plain loop does the last few inside.
template <class D>
void remplit(D d, complexe const* x, int dernier, int u0, int largeur, double* fr, double* fi)
{
    int const v = static_cast<int>(hn::Lanes(d));
    // In long long: near the end of a product of degree INT_MAX - 1 the
    // window's last index passes INT_MAX.
    auto borne = [&](long long p) {
        return static_cast<int>(std::min<long long>(std::max<long long>(p, 0), largeur));
    };
    int const debut = borne(-static_cast<long long>(u0)); // the first p inside
    int const fin = std::max(debut, borne(dernier - static_cast<long long>(u0) + 1)); // past it
    zeros(d, 0, debut, fr, fi);
    int p = debut;
    for (; p + v <= fin; p += v) {
        hn::Vec<D> re, im;
        hn::LoadInterleaved2(d, reinterpret_cast<double const*>(x + (u0 + p)), re, im);
        hn::StoreU(re, d, fr + p);
        hn::StoreU(im, d, fi + p);
    }
    for (; p < fin; ++p) {
        fr[p] = x[u0 + p].reel();
        fi[p] = x[u0 + p].img();
    }
    zeros(d, fin, largeur, fr, fi);
}

// Coefficients of S per pass: each block of r is loaded, and stored, once a
// pass, and its term loop entered and left once, so longer passes spread
// that over more terms. S's pass and the part of the window that a block
// reads come to 33 kilobytes, read in order, block after block: within a
// first-level cache of 48 kilobytes, where this was measured (Zen 5), and a
// stream from the second level where the first holds 32 (from 128 to 512:
// 0.293 to 0.283 cycle a multiply-add at (4096, 4096); from 512 to 1024,
// with windows of 512, 0.0649 to 0.0644 ns a term, and 0.0711 to 0.0692 at
// (512, 512), in one pass; measured by the produit_bibliotheque rows).
constexpr int bloc_t = 1024;
constexpr int vecteurs_par_bloc = 4; // a block of r is 4V coefficients, V lanes a vector

// The widest window the passes below form with v lanes a vector. A window
// spans g1 - g0 + 1 coefficients of r: g1 is g0 + groupe - 1, or fin when
// that is less than a block further, so at most groupe + bloc - 1; then the
// t1 - t0 coefficients of L before them, at most bloc_t - 1 since a pass
// holds at most bloc_t coefficients of S (passes = s / bloc_t + 1, so
// s + 1 <= passes · bloc_t); then a block after them.
constexpr int largeur_max(int v)
{
    int const bloc = vecteurs_par_bloc * v;
    return (groupe + bloc - 1) + (bloc_t - 1) + bloc;
}

// The scratch of one target, on the stack, of a fixed size for every target:
// the window and the staging of one block. Each target checks, where it is
// compiled, that the most lanes its vectors can have (up to 32 doubles with
// 2048-bit SVE, whatever the processor that runs it) stay within it.
struct brouillon {
    static constexpr int fenetre = 2048; // doubles a part
    static constexpr int bloc_max = 128; // doubles a part: 4 vectors of 2048 bits

    HWY_ALIGN double fr[fenetre];
    HWY_ALIGN double fi[fenetre];
    HWY_ALIGN double tr[bloc_max];
    HWY_ALIGN double ti[bloc_max];
};
constexpr int lanes_max = static_cast<int>(hn::MaxLanes(doubles_noyau()));
static_assert(largeur_max(lanes_max) <= brouillon::fenetre,
              "this target's widest window passes the scratch");
static_assert(vecteurs_par_bloc * lanes_max <= brouillon::bloc_max,
              "this target's widest block passes the scratch");
static_assert(lanes_max > 8 || grain_de_tranche % (vecteurs_par_bloc * lanes_max) == 0,
              "a slice's grain holds whole blocks of this target's");

// Four vectors from, or to, p, p + V, p + 2V and p + 3V. The sums of a block
// are eight vectors that the caller holds, named, so that they live in
// registers: no struct may hold a sizeless SVE vector.
template <class D>
HWY_INLINE void charge4(D d, double const* p, hn::Vec<D>& x0, hn::Vec<D>& x1, hn::Vec<D>& x2,
                        hn::Vec<D>& x3)
{
    int const v = static_cast<int>(hn::Lanes(d));
    x0 = hn::Load(d, p);
    x1 = hn::Load(d, p + v);
    x2 = hn::Load(d, p + 2 * v);
    x3 = hn::Load(d, p + 3 * v);
}

template <class D>
HWY_INLINE void range4(D d, double* p, hn::Vec<D> x0, hn::Vec<D> x1, hn::Vec<D> x2, hn::Vec<D> x3)
{
    int const v = static_cast<int>(hn::Lanes(d));
    hn::Store(x0, d, p);
    hn::Store(x1, d, p + v);
    hn::Store(x2, d, p + 2 * v);
    hn::Store(x3, d, p + 3 * v);
}

// Adds the terms of `combien` coefficients of S to the vectors q0 to q1 of
// the block, starting from *st and stepping by `pas` (+1 when S is a, -1 when
// S is b, so that each coefficient of r still receives its terms in
// ascending i); pr and pi are the window's parts under the block's first
// lane for that first term, and step the other way.
template <int pas, int q0, int q1, class D, class V = hn::Vec<D>>
HWY_INLINE void termes_du_bloc(D d, complexe const* st, double const* pr, double const* pi,
                               int combien, V& r0, V& r1, V& r2, V& r3, V& i0, V& i1, V& i2, V& i3)
{
    int const v = static_cast<int>(hn::Lanes(d));
    // Indices, not stepped pointers: a pointer stepped past the last term
    // would leave its array.
    for (int e = 0; e < combien; ++e) {
        complexe const c = st[e * pas];
        V const sr = hn::Set(d, c.reel()), si = hn::Set(d, c.img());
        auto terme = [&](V& acc_r, V& acc_i, int o) {
            V lr = hn::LoadU(d, pr + (o - e * pas)), li = hn::LoadU(d, pi + (o - e * pas));
            // Each part is read once into a register for its two products;
            // folded into both, the loads outnumber what the load ports take
            // (measured by the produit_bibliotheque rows of degrees (n, n)).
            charge_une_fois(lr);
            charge_une_fois(li);
            acc_r = hn::Add(acc_r, hn::Sub(hn::Mul(sr, lr), hn::Mul(si, li)));
            acc_i = hn::Add(acc_i, hn::Add(hn::Mul(si, lr), hn::Mul(sr, li)));
        };
        if constexpr (q0 <= 0 && 0 <= q1)
            terme(r0, i0, 0);
        if constexpr (q0 <= 1 && 1 <= q1)
            terme(r1, i1, v);
        if constexpr (q0 <= 2 && 2 <= q1)
            terme(r2, i2, 2 * v);
        if constexpr (q0 <= 3 && 3 <= q1)
            terme(r3, i3, 3 * v);
    }
}

// The terms of S's coefficients bas to haut for the block of r at k0, each
// vector only over the coefficients of S that give one of its lanes a term
// inside L.
//
// The triangle's edges. Lane k receives from S's coefficient t the term of
// L's coefficient k - t, which lies inside L for k - l <= t <= k. Vector q
// of the block holds the lanes k0 + qV to k0 + qV + V - 1, so some lane of
// it has a term for t in [k0 - l + qV, k0 + qV + V - 1], and the four
// vectors' ranges are staggered by V. When l >= 2V they meet in that order,
// and the ranges of S's coefficients between their ends (below, in
// ascending t) are taken by the vectors named beside them:
//
//   [A, A + V)        0           A = k0 - l
//   [A + V, A + 2V)   0, 1
//   [A + 2V, A + 3V)  0, 1, 2
//   [A + 3V, B]       0, 1, 2, 3  B = k0 + V - 1
//   (B, B + V]        1, 2, 3
//   (B + V, B + 2V]   2, 3
//   (B + 2V, B + 3V]  3
//
// A vector left out of a range would have received there only terms of a
// padding zero, which change no bit of its sums (the signed-zero padding
// lemma, noyaux.h), so leaving them out changes nothing but the time. With
// every vector over every term, the blocks across the edges computed up to
// 4V - 1 such terms a lane: on AVX-512, 1.48 terms for each useful one at
// (64, 64) and 1.06 at (512, 512), against 1.11 and 1.014 now (0.59 to 0.53
// cycle a multiply-add at (64, 64) under g++, 0.32 to 0.317 at (512, 512);
// measured by the produit_bibliotheque rows). Below l = 2V the ranges no longer
// meet in that order, and every vector takes every term.
template <int pas, class D, class V = hn::Vec<D>>
HWY_INLINE void termes_par_bords(D d, complexe const* sc, double const* fr, double const* fi, int o,
                                 int k0, int l, int bas, int haut, V& r0, V& r1, V& r2, V& r3,
                                 V& i0, V& i1, V& i2, V& i3)
{
    int const v = static_cast<int>(hn::Lanes(d));
    // The terms of t from ta to tb, clipped to bas..haut, in S's order.
    auto plage = [&](auto q0, auto q1, long long ta, long long tb) MATHVALEURS_LAMBDA_EN_LIGNE {
        int const debut = static_cast<int>(std::max<long long>(ta, bas));
        int const fin = static_cast<int>(std::min<long long>(tb, haut));
        if (debut > fin)
            return;
        int const t = pas > 0 ? debut : fin;
        termes_du_bloc<pas, decltype(q0)::value, decltype(q1)::value>(
            d, sc + t, fr + (o - t), fi + (o - t), fin - debut + 1, r0, r1, r2, r3, i0, i1, i2, i3);
    };
    using Q0 = std::integral_constant<int, 0>;
    using Q1 = std::integral_constant<int, 1>;
    using Q2 = std::integral_constant<int, 2>;
    using Q3 = std::integral_constant<int, 3>;
    if (l < 2 * v)
        return plage(Q0(), Q3(), bas, haut);
    // In long long: B + 3V may pass INT_MAX.
    long long const a = static_cast<long long>(k0) - l, b = k0 + v - 1LL;
    if (pas > 0) {
        plage(Q0(), Q0(), a, a + v - 1);
        plage(Q0(), Q1(), a + v, a + 2 * v - 1);
        plage(Q0(), Q2(), a + 2 * v, a + 3 * v - 1);
        plage(Q0(), Q3(), a + 3 * v, b);
        plage(Q1(), Q3(), b + 1, b + v);
        plage(Q2(), Q3(), b + v + 1, b + 2 * v);
        plage(Q3(), Q3(), b + 2 * v + 1, b + 3 * v);
    } else { // S's coefficients, and so the ranges, come down
        plage(Q3(), Q3(), b + 2 * v + 1, b + 3 * v);
        plage(Q2(), Q3(), b + v + 1, b + 2 * v);
        plage(Q1(), Q3(), b + 1, b + v);
        plage(Q0(), Q3(), a + 3 * v, b);
        plage(Q0(), Q2(), a + 2 * v, a + 3 * v - 1);
        plage(Q0(), Q1(), a + v, a + 2 * v - 1);
        plage(Q0(), Q0(), a, a + v - 1);
    }
}

// A short S, of N <= 4 coefficients: the window and the passes would cost
// more than its terms (the produit_bibliotheque rows of degrees (n, 1) and
// (8, 8) guard where the line lies). The lanes then take the numbers as they
// lie in memory, V/2 complex numbers a vector, real parts in the even lanes.
// With x = (xr, xi) a coefficient of L, x' = (xi, xr) its parts swapped
// within their pair, and for S's coefficient (sr, si) the vectors (sr, sr)
// and (-si, si), a term is
//   (sr, sr)·x + (-si, si)·x' = (sr·xr + (-si)·xi, sr·xi + si·xr),
// complexe's product to the bit, by the product's symmetries (complexe.h).
//
// Four vectors of r at a time receive all of S's terms, in ascending t when S
// is a and descending when S is b, which is ascending i. N is known at
// compile time, so the loop over S unrolls and S's vectors stay in
// registers. Where the four vectors reach past either end of L, they read a
// copy padded with zeros, as the window does (the signed-zero padding lemma).
template <int N, class D>
void produit_court(D d, complexe const* sc, complexe const* lc, int l, bool s_est_a, complexe* r,
                   int k_debut, int k_fin)
{
    using V = hn::Vec<D>;
    constexpr int s = N - 1;
    constexpr int pas_max = 2 * lanes_max; // a step's complex numbers, at most
    int const v = static_cast<int>(hn::Lanes(d));
    int const pas = 2 * v; // 4 vectors of V/2 complex numbers
    int const k_max = std::min(s + l, k_fin);
    // S's coefficients in the order they are added, as (sr, sr) and (-si, si).
    HWY_ALIGN double sr[N * lanes_max], sx[N * lanes_max];
    for (int e = 0; e < N; ++e) {
        complexe const c = sc[s_est_a ? e : s - e];
        V const i = hn::Set(d, c.img());
        hn::Store(hn::Set(d, c.reel()), d, sr + e * v);
        hn::Store(hn::OddEven(i, hn::Neg(i)), d, sx + e * v);
    }
    // The e-th term of r's coefficient k comes from L's coefficient k - t,
    // found 2(s - t) doubles after L's coefficient k - s.
    int const decalage = s_est_a ? 2 * s : 0;
    int const pas_e = s_est_a ? -2 : 2;
    HWY_ALIGN double copie[2 * (s + pas_max)];
    HWY_ALIGN double reste[2 * pas_max];
    // No index past k_max is formed: k_max may be INT_MAX - 1.
    for (int k0 = k_debut; k0 <= k_max; k0 = k_max - k0 < pas ? k_max + 1 : k0 + pas) {
        // L's coefficients k0 - s to k0 + pas - 1, from L itself or the copy.
        double const* x = copie;
        if (k0 - s >= 0 && l - k0 >= pas - 1) {
            x = reinterpret_cast<double const*>(lc + (k0 - s));
        } else {
            for (int u = 0; u < s + pas; ++u) {
                long long const w = k0 - s + static_cast<long long>(u);
                bool const dedans = 0 <= w && w <= l;
                copie[2 * u] = dedans ? lc[w].reel() : 0.0;
                copie[2 * u + 1] = dedans ? lc[w].img() : 0.0;
            }
        }
        V a0 = hn::Zero(d), a1 = a0, a2 = a0, a3 = a0;
        HWY_UNROLL(4)
        for (int e = 0; e < N; ++e) {
            double const* const p = x + (decalage + e * pas_e);
            V const vr = hn::Load(d, sr + e * v), vx = hn::Load(d, sx + e * v);
            auto terme = [&](V& acc, int o) {
                // Not held in a register, unlike the window's parts: folded
                // into the product and the swap, the load costs two reads
                // but one instruction less, and here the instructions, not
                // the load ports, are what runs out (measured by the rows of degrees
                // (n, 1)).
                V const xv = hn::LoadU(d, p + o);
                acc = hn::Add(acc, hn::Add(hn::Mul(vr, xv), hn::Mul(vx, hn::Reverse2(d, xv))));
            };
            terme(a0, 0);
            terme(a1, v);
            terme(a2, 2 * v);
            terme(a3, 3 * v);
        }
        // Two branches, not one store to a chosen address, which a compiler
        // may turn into four chosen addresses at every step (measured by the rows of
        // degrees (n, 1)).
        if (k_max - k0 >= pas - 1) {
            auto* const z = reinterpret_cast<double*>(r + k0);
            hn::StoreU(a0, d, z);
            hn::StoreU(a1, d, z + v);
            hn::StoreU(a2, d, z + 2 * v);
            hn::StoreU(a3, d, z + 3 * v);
        } else {
            hn::Store(a0, d, reste);
            hn::Store(a1, d, reste + v);
            hn::Store(a2, d, reste + 2 * v);
            hn::Store(a3, d, reste + 3 * v);
            for (int c = 0; c <= k_max - k0; ++c)
                r[k0 + c] = complexe(reste[2 * c], reste[2 * c + 1]);
        }
    }
}

// The coefficients k_debut to k_fin of r, each whole, for finite operands:
// the whole product, or one task's slice of it.
void produit_par_lanes(complexe const* a, int m, complexe const* b, int n, complexe* r, int k_debut,
                       int k_fin)
{
    using D = doubles_noyau;
    D const d;
    int const v = static_cast<int>(hn::Lanes(d));
    int const bloc = vecteurs_par_bloc * v; // coefficients of r held in the accumulators
    bool const s_est_a = m <= n;
    complexe const* const sc = s_est_a ? a : b;
    complexe const* const lc = s_est_a ? b : a;
    int const s = s_est_a ? m : n; // degree of S
    int const l = s_est_a ? n : m; // degree of L
    if (s < 0)
        return; // an operand of degree -1 has no coefficient: no term at all
    if (v >= 2 && s <= 3) {
        switch (s) {
        case 0:
            return produit_court<1>(d, sc, lc, l, s_est_a, r, k_debut, k_fin);
        case 1:
            return produit_court<2>(d, sc, lc, l, s_est_a, r, k_debut, k_fin);
        case 2:
            return produit_court<3>(d, sc, lc, l, s_est_a, r, k_debut, k_fin);
        default:
            return produit_court<4>(d, sc, lc, l, s_est_a, r, k_debut, k_fin);
        }
    }
    int const k_max = std::min(m + n, k_fin);
    brouillon w;
    // As few passes as hold S, of even lengths: a last pass of a few
    // coefficients would cost its blocks' loads and stores for as few terms.
    int const passes = s / bloc_t + 1;
    auto debut_de_passe = [&](int q) {
        return static_cast<int>(static_cast<long long>(q) * (s + 1LL) / passes);
    };
    for (int passe = 0; passe < passes; ++passe) {
        // S's coefficients t0 to t1; when S is b, the passes run downwards.
        int const q = s_est_a ? passe : passes - 1 - passe;
        int const t0 = debut_de_passe(q);
        int const t1 = debut_de_passe(q + 1) - 1;
        int const fin = std::min(k_max, t1 + l); // the last coefficient of r they reach
        for (int g0 = std::max(t0, k_debut), g1 = 0; g0 <= fin; g0 = g1 + 1) {
            // A window less than a block short of the end takes the end too:
            // a window of its own would cost a fill for a few terms.
            g1 = static_cast<int>(std::min<long long>(fin, g0 + groupe - 1LL));
            if (fin - g1 < bloc)
                g1 = fin;
            // The window: L's coefficients g0 - t1 on, zero outside 0..l.
            int const u0 = g0 - t1;
            int const largeur = g1 - g0 + 1 + (t1 - t0) + bloc;
            assert(largeur <= largeur_max(v));
            remplit(d, lc, l, u0, largeur, w.fr, w.fi);
            // No index past g1 is formed: g1 may be INT_MAX - 1.
            for (int k0 = g0; k0 <= g1; k0 = g1 - k0 < bloc ? g1 + 1 : k0 + bloc) {
                int const valides = std::min(bloc, k_max - k0 + 1);
                // The block's sums so far: still 0 + 0i on the first pass.
                hn::Vec<D> r0, r1, r2, r3, i0, i1, i2, i3;
                if (passe > 0) {
                    remplit(d, r + k0, valides - 1, 0, bloc, w.tr, w.ti);
                    charge4(d, w.tr, r0, r1, r2, r3);
                    charge4(d, w.ti, i0, i1, i2, i3);
                } else {
                    r0 = r1 = r2 = r3 = i0 = i1 = i2 = i3 = hn::Zero(d);
                }
                // The coefficients of S that reach this block.
                int const bas = std::max(t0, k0 - l);
                auto const haut = static_cast<int>(std::min<long long>(t1, k0 + bloc - 1LL));
                int const o = k0 - u0;
                if (s_est_a)
                    termes_par_bords<1>(d, sc, w.fr, w.fi, o, k0, l, bas, haut, r0, r1, r2, r3, i0,
                                        i1, i2, i3);
                else
                    termes_par_bords<-1>(d, sc, w.fr, w.fi, o, k0, l, bas, haut, r0, r1, r2, r3, i0,
                                         i1, i2, i3);
                if (valides == bloc) {
                    auto* const z = reinterpret_cast<double*>(r + k0);
                    hn::StoreInterleaved2(r0, i0, d, z);
                    hn::StoreInterleaved2(r1, i1, d, z + 2 * v);
                    hn::StoreInterleaved2(r2, i2, d, z + 4 * v);
                    hn::StoreInterleaved2(r3, i3, d, z + 6 * v);
                } else {
                    range4(d, w.tr, r0, r1, r2, r3);
                    range4(d, w.ti, i0, i1, i2, i3);
                    for (int c = 0; c < valides; ++c)
                        r[k0 + c] = complexe(w.tr[c], w.ti[c]);
                }
            }
        }
    }
}

#else

// One lane: the plain loop itself.
void produit_par_lanes(complexe const* a, int m, complexe const* b, int n, complexe* r, int k_debut,
                       int k_fin)
{
    produit_boucle<true>(a, m, b, n, r, k_debut, k_fin);
}

#endif

// The padding terms change no bit only when every coefficient is finite: the
// caller visits the whole triangle otherwise.
bool operandes_finis(complexe const* a, int m, complexe const* b, int n)
{
    return !parcours_parties<etendue_parcours::finitude>(a, m + 1).non_finie &&
           !parcours_parties<etendue_parcours::finitude>(b, n + 1).non_finie;
}

bool produit_si_fini(complexe const* a, int m, complexe const* b, int n, complexe* r)
{
    if (!operandes_finis(a, m, b, n))
        return false;
    produit_par_lanes(a, m, b, n, r, 0, m + n);
    return true;
}

} // namespace mathvaleurs_detail::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace mathvaleurs_detail {

HWY_EXPORT(produit_si_fini);
HWY_EXPORT(operandes_finis);
HWY_EXPORT(produit_par_lanes);

// Terms a[i]·b[k - i] that the coefficients 0 to k - 1 of r receive, the
// pairs with a padding zero left out: coefficient j has min(j, m) + 1 pairs
// with i <= j, less the max(0, j - n) whose b index passes n. Summed in
// closed form, with j < k <= m + n + 1 and m, n < 2^31: below 2^62.
static long long termes_avant(int m, int n, long long k)
{
    long long const m1 = m + 1LL;
    long long const avec_i = k <= m1 ? k * (k + 1) / 2 : m1 * (m1 + 1) / 2 + (k - m1) * m1;
    long long const passe_n = k <= n + 1LL ? 0 : (k - n - 1) * (k - n) / 2;
    return avec_i - passe_n;
}

// Where slice t of `taches` begins: the first grain boundary before which at
// least t shares of the terms lie, found by bisection. Coefficients hold
// fewest terms at both ends, so slices of equal length would give the middle
// ones twice the average work, and the cores that drew them would finish
// last (measured by the produit_coeurs rows). Slice taches begins one past
// the last coefficient.
static int debut_de_tranche(int m, int n, int taches, int t)
{
    int const k_fin = m + n + 1;
    if (t >= taches)
        return k_fin;
    long long const part = (m + 1LL) * (n + 1LL) / taches * t;
    constexpr long long g = HWY_NAMESPACE::grain_de_tranche;
    // Grains: W(bas·g) < part <= W(haut·g).
    long long bas = 0, haut = par_exces<long long>(k_fin, g);
    while (bas < haut) {
        long long const milieu = (bas + haut) / 2;
        if (termes_avant(m, n, std::min<long long>(milieu * g, k_fin)) >= part)
            haut = milieu;
        else
            bas = milieu + 1;
    }
    return static_cast<int>(std::min<long long>(bas * g, k_fin));
}

// A long product is cut into slices of whole coefficients of r, one task
// each (parallele.h): every coefficient still receives its terms in ascending
// i, so the bits are those of the product on one core. Where one grain
// holds several shares, slices come out empty and are skipped.
bool produit_si_fini(complexe const* a, int m, complexe const* b, int n, complexe* r)
{
    int const taches = taches_utiles((m + 1LL) * (n + 1LL));
    if (taches <= 1)
        return HWY_DYNAMIC_DISPATCH(produit_si_fini)(a, m, b, n, r);
    if (!HWY_DYNAMIC_DISPATCH(operandes_finis)(a, m, b, n))
        return false;
    en_parallele(taches, [=](int t) {
        int const debut = debut_de_tranche(m, n, taches, t);
        int const suivant = debut_de_tranche(m, n, taches, t + 1);
        if (debut < suivant)
            HWY_DYNAMIC_DISPATCH(produit_par_lanes)(a, m, b, n, r, debut, suivant - 1);
    });
    return true;
}

} // namespace mathvaleurs_detail
#endif
