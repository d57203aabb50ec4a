// The product of two polynomials with finite coefficients, one kernel in
// Highway's dispatch pattern: compiled once per vector unit (this file
// includes itself through foreach_target.h), run on the widest one the
// processor has, chosen at run time.
//
// What the lanes compute is the plain loop of produit_scalaire below: for
// every i, then every j, r[i + j] = r[i + j] + a[i]·b[j], complexe's product
// and sum, r starting at 0 + 0i; so each coefficient of r receives its terms
// in ascending i, as the product's definition orders them.
//
// The shorter operand S is broadcast one coefficient at a time, and the
// lanes run along the longer one, L, over independent coefficients of r. A
// block of 4V coefficients of r (V lanes a vector) is held in eight
// accumulators, real and imaginary parts apart, while the coefficients of S
// go by; L is read de-interleaved into real and imaginary parts, from a
// window on the stack padded with zeros. With (sr, si) broadcast and (Lr, Li)
// the parts of L under the lanes, a term is
//   re = sr·Lr - si·Li,   im = si·Lr + sr·Li,
// which is complexe's product a[i]·b[j] to the bit whichever operand S is:
// IEEE products commute, and so do the two addends of the imaginary part.
// Each product is rounded on its own and added after (Mul, then Add or Sub:
// never MulAdd), and this file is compiled with -ffp-contract=off
// -fno-tree-vectorize so that no compiler pass fuses them either.
//
// Order: for a fixed coefficient k the terms must come in ascending i. When S
// is a, its index is i and goes up; when S is b, its index is j = k - i and
// goes down. The padding of the window adds terms a·(+0) or (+0)·b, which are
// signed zeros: a sum that starts at +0 never becomes -0 in round-to-nearest,
// and adding a signed zero to anything else leaves it as it is, so they
// change no bit, for finite coefficients, which is why the caller keeps the
// non-finite case to itself.
//
// Scratch: the window and the staging of one block, a few kilobytes on the
// stack, whatever the degrees; the result is the only allocation.
#include <algorithm>

#include "complexe/complexe.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "complexe/produit_noyau.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace mathvaleurs_detail::HWY_NAMESPACE {
// NOLINTNEXTLINE(misc-unused-alias-decls): the one-lane targets do not use it
namespace hn = hwy::HWY_NAMESPACE;

// The statement of what the lanes compute, and the loop of the one-lane
// targets.
inline void produit_scalaire(complexe const* a, int m, complexe const* b, int n, complexe* r)
{
    for (int i = 0; i <= m; ++i)
        for (int j = 0; j <= n; ++j)
            r[i + j] = r[i + j] + a[i] * b[j];
}

#if HWY_TARGET != HWY_SCALAR && HWY_TARGET != HWY_EMU128

// fr[p], fi[p] = the parts of x[u0 + p] for p from 0 to largeur - 1, and 0
// where u0 + p is outside 0..dernier: a vector de-interleaves what lies
// inside, a plain loop does the edges.
template <class D>
void remplit(D d, complexe const* x, int dernier, int u0, int largeur, double* fr, double* fi)
{
    int const v = static_cast<int>(hn::Lanes(d));
    int p = 0;
    for (; p < largeur && u0 + p < 0; ++p)
        fr[p] = fi[p] = 0.0;
    for (; p + v <= largeur && u0 + p + v - 1 <= dernier; p += v) {
        hn::Vec<D> re, im;
        hn::LoadInterleaved2(d, reinterpret_cast<double const*>(x + u0 + p), re, im);
        hn::StoreU(re, d, fr + p);
        hn::StoreU(im, d, fi + p);
    }
    for (; p < largeur; ++p) {
        bool const dedans = u0 + p <= dernier;
        fr[p] = dedans ? x[u0 + p].reel() : 0.0;
        fi[p] = dedans ? x[u0 + p].img() : 0.0;
    }
}

constexpr int bloc_t = 128;  // coefficients of S per pass
constexpr int groupe = 128;  // coefficients of r per window
constexpr int bloc_max = 32; // 4V complex numbers, V <= 8 lanes

void Produit(complexe const* a, int m, complexe const* b, int n, complexe* r)
{
    using D = hn::ScalableTag<double>;
    D const d;
    using V = hn::Vec<D>;
    int const v = static_cast<int>(hn::Lanes(d));
    int const bloc = 4 * v; // coefficients of r held in the accumulators
    bool const s_est_a = m <= n;
    complexe const* const sc = s_est_a ? a : b;
    complexe const* const lc = s_est_a ? b : a;
    int const s = s_est_a ? m : n; // degree of S
    int const l = s_est_a ? n : m; // degree of L
    int const k_max = m + n;
    HWY_ALIGN double fr[groupe + bloc_t + bloc_max], fi[groupe + bloc_t + bloc_max];
    HWY_ALIGN double tr[bloc_max], ti[bloc_max];
    int const passes = s / bloc_t + 1;
    for (int passe = 0; passe < passes; ++passe) {
        // S's coefficients t0 to t1; when S is b, the passes run downwards.
        int const q = s_est_a ? passe : passes - 1 - passe;
        int const t0 = q * bloc_t;
        int const t1 = std::min(s, t0 + bloc_t - 1);
        for (int g0 = t0; g0 <= std::min(k_max, t1 + l); g0 += groupe) {
            int const g1 = std::min(k_max, g0 + groupe - 1);
            // The window: L's coefficients g0 - t1 on, zero outside 0..l.
            int const u0 = g0 - t1;
            int const largeur = g1 - g0 + 1 + (t1 - t0) + bloc;
            remplit(d, lc, l, u0, largeur, fr, fi);
            for (int k0 = g0; k0 <= g1; k0 += bloc) {
                int const valides = std::min(bloc, k_max - k0 + 1);
                // The block's sums so far: still 0 + 0i on the first pass.
                V ar0 = hn::Zero(d), ar1 = ar0, ar2 = ar0, ar3 = ar0;
                V ai0 = ar0, ai1 = ar0, ai2 = ar0, ai3 = ar0;
                if (passe > 0) {
                    remplit(d, r + k0, valides - 1, 0, bloc, tr, ti);
                    ar0 = hn::Load(d, tr);
                    ar1 = hn::Load(d, tr + v);
                    ar2 = hn::Load(d, tr + 2 * v);
                    ar3 = hn::Load(d, tr + 3 * v);
                    ai0 = hn::Load(d, ti);
                    ai1 = hn::Load(d, ti + v);
                    ai2 = hn::Load(d, ti + 2 * v);
                    ai3 = hn::Load(d, ti + 3 * v);
                }
                // The coefficients of S that reach this block.
                int const bas = std::max(t0, k0 - l);
                int const haut = std::min(t1, k0 + bloc - 1);
                for (int e = 0; e <= haut - bas; ++e) {
                    int const t = s_est_a ? bas + e : haut - e;
                    V const sr = hn::Set(d, sc[t].reel()), si = hn::Set(d, sc[t].img());
                    double const* const pr = fr + (k0 - t - u0);
                    double const* const pi = fi + (k0 - t - u0);
                    auto terme = [&](V& acc_r, V& acc_i, int o) {
                        V const lr = hn::LoadU(d, pr + o), li = hn::LoadU(d, pi + o);
                        acc_r = hn::Add(acc_r, hn::Sub(hn::Mul(sr, lr), hn::Mul(si, li)));
                        acc_i = hn::Add(acc_i, hn::Add(hn::Mul(si, lr), hn::Mul(sr, li)));
                    };
                    terme(ar0, ai0, 0);
                    terme(ar1, ai1, v);
                    terme(ar2, ai2, 2 * v);
                    terme(ar3, ai3, 3 * v);
                }
                if (valides == bloc) {
                    double* const z = reinterpret_cast<double*>(r + k0);
                    hn::StoreInterleaved2(ar0, ai0, d, z);
                    hn::StoreInterleaved2(ar1, ai1, d, z + 2 * v);
                    hn::StoreInterleaved2(ar2, ai2, d, z + 4 * v);
                    hn::StoreInterleaved2(ar3, ai3, d, z + 6 * v);
                } else {
                    hn::Store(ar0, d, tr);
                    hn::Store(ar1, d, tr + v);
                    hn::Store(ar2, d, tr + 2 * v);
                    hn::Store(ar3, d, tr + 3 * v);
                    hn::Store(ai0, d, ti);
                    hn::Store(ai1, d, ti + v);
                    hn::Store(ai2, d, ti + 2 * v);
                    hn::Store(ai3, d, ti + 3 * v);
                    for (int c = 0; c < valides; ++c)
                        r[k0 + c] = complexe(tr[c], ti[c]);
                }
            }
        }
    }
}

#else

void Produit(complexe const* a, int m, complexe const* b, int n, complexe* r)
{
    produit_scalaire(a, m, b, n, r);
}

#endif

char const* Cible() { return hwy::TargetName(HWY_TARGET); }

} // namespace mathvaleurs_detail::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace mathvaleurs_detail {

HWY_EXPORT(Produit);
HWY_EXPORT(Cible);

void produit_fini(complexe const* a, int m, complexe const* b, int n, complexe* r)
{
    HWY_DYNAMIC_DISPATCH(Produit)(a, m, b, n, r);
}

char const* cible_du_produit() { return HWY_DYNAMIC_DISPATCH(Cible)(); }

} // namespace mathvaleurs_detail
#endif
