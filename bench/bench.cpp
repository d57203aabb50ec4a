// SPDX-License-Identifier: MIT
// What the library's operations cost, side by side with what a user would
// otherwise pick: the literal algorithms (the oracle), the
// standard library's complex numbers, plain loops on raw numbers, and Boost
// where its headers are installed. bench/run turns the output into ratios and
// a plot.
#include <benchmark/benchmark.h>
#include <hwy/targets.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#ifdef MATHVALEURS_AVEC_TBB
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>
#endif

#include "oracle.h"
#include "pic.h"
#include "support/allocations.h"
#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/polynome/polynome.h>
#include <mathvaleurs/rationnel/rationnel.h>

#ifdef MATHVALEURS_BOOST
#include <boost/math/tools/polynomial.hpp>
#include <boost/rational.hpp>
#endif

namespace {

using poly = polynome<segment>;
using cplx = std::complex<double>;

// Finite coefficients of modulus about 1, so that no power overflows.
std::vector<cplx> tirage(int degre, unsigned graine)
{
    std::mt19937_64 gen(graine);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<cplx> c(static_cast<std::size_t>(degre + 1));
    // Two statements: the order of a call's arguments is the compiler's, and
    // the data must be the same whichever built the benchmark.
    for (cplx& x : c) {
        double const re = u(gen);
        x = cplx(re, u(gen));
    }
    return c;
}

poly en_polynome(std::vector<cplx> const& c)
{
    poly p(static_cast<int>(c.size()) - 1);
    for (std::size_t i = 0; i < c.size(); ++i)
        p.coef[i] = complexe(c[i].real(), c[i].imag());
    return p;
}

cplx const point(0.6, 0.7); // |z| < 1: the powers shrink, nothing overflows
complexe const point_complexe(point.real(), point.imag());

// evaluation

void evaluation_bibliotheque(benchmark::State& etat)
{
    poly const p = en_polynome(tirage(static_cast<int>(etat.range(0)), 1));
    for (auto _ : etat)
        benchmark::DoNotOptimize(p(point_complexe));
}

void evaluation_oracle(benchmark::State& etat)
{
    oracle::poly const p = oracle::depuis(en_polynome(tirage(static_cast<int>(etat.range(0)), 1)));
    for (auto _ : etat)
        benchmark::DoNotOptimize(oracle::valeur(p, point_complexe));
}

// Horner's scheme on std::complex, the peer of every evaluation row.
cplx horner(std::vector<cplx> const& c, cplx z)
{
    cplx h = 0.0;
    for (std::size_t i = c.size(); i-- > 0;)
        h = h * z + c[i];
    return h;
}

// p(z) and Horner's scheme each called from a function of its own, as a
// user's code calls them, for the plane's rows: inlined into a row's loop,
// g++ gave p(z)'s sum a register that it never gives it in a function (1.6
// times Horner's time at degree 1024 on the unit circle, out of line, when
// the inlined row showed 0.9).
#if defined(__GNUC__) || defined(__clang__)
#define HORS_LIGNE __attribute__((noinline))
#else
#define HORS_LIGNE
#endif
HORS_LIGNE complexe pz_hors_ligne(poly const& p, complexe z) { return p(z); }
HORS_LIGNE cplx horner_hors_ligne(std::vector<cplx> const& c, cplx z) { return horner(c, z); }

void evaluation_horner_std(benchmark::State& etat)
{
    std::vector<cplx> const c = tirage(static_cast<int>(etat.range(0)), 1);
    for (auto _ : etat)
        benchmark::DoNotOptimize(horner(c, point));
}

// Evaluation at points inside, on and outside the unit circle, where it
// stops early, cannot, or never may; range(1) indexes points_cercle.
cplx const points_cercle[] = {{0.3, -0.7}, {-0.61, 0.2}, {0.8, 0.0},  {0.6, 0.7}, {1.0, 0.0},
                              {0.6, 0.8},  {-1.0, 0.0},  {1.01, 0.0}, {1.0, 0.05}};

void evaluation_cercle(benchmark::State& etat)
{
    poly const p = en_polynome(tirage(static_cast<int>(etat.range(0)), 6));
    cplx const z = points_cercle[etat.range(1)];
    complexe const zc(z.real(), z.imag());
    for (auto _ : etat)
        benchmark::DoNotOptimize(p(zc));
}

void evaluation_cercle_horner(benchmark::State& etat)
{
    std::vector<cplx> const c = tirage(static_cast<int>(etat.range(0)), 6);
    cplx const z = points_cercle[etat.range(1)];
    for (auto _ : etat)
        benchmark::DoNotOptimize(horner(c, z));
}

void points_et_degres(benchmark::internal::Benchmark* b)
{
    for (int n : {256, 1024, 4096, 16384})
        for (int z = 0; z < static_cast<int>(std::size(points_cercle)); ++z)
            b->Args({n, z});
}

// Evaluation at 1024 points of a ring: |z| = 0.8 (range(1) = 0), inside the
// circle, where p(z) stops early, or |z| = 1 (range(1) = 1), where it cannot.
// The library's many-point form, a loop of p(z), and a loop of Horner's
// scheme on std::complex.
constexpr int points_par_anneau = 1024;

std::vector<cplx> anneau(double rayon, int combien)
{
    std::vector<cplx> z;
    for (int k = 0; k < combien; ++k)
        z.push_back(std::polar(rayon, 0.1 + k * (6.283185307179586 / combien)));
    return z;
}

std::vector<cplx> anneau(benchmark::State const& etat)
{
    return anneau(etat.range(1) == 0 ? 0.8 : 1.0, points_par_anneau);
}

std::vector<complexe> en_complexes(std::vector<cplx> const& z)
{
    std::vector<complexe> r;
    for (cplx const& x : z)
        r.emplace_back(x.real(), x.imag());
    return r;
}

// The threads the rows of all cores run on: TBB's, or one without it.
int threads_des_coeurs()
{
#ifdef MATHVALEURS_AVEC_TBB
    return tbb::info::default_concurrency();
#else
    return 1;
#endif
}

// f(0), ..., f(threads - 1), each on a thread of its own, all at once.
template <class F>
void sur_chaque_thread(int threads, F const& f)
{
    std::vector<std::thread> t;
    for (int k = 0; k < threads; ++k)
        t.emplace_back(f, k);
    for (auto& x : t)
        x.join();
}

// One core, or every core TBB offers; the count is reported as the row's
// "threads".
class coeurs {
  public:
    coeurs(benchmark::State& etat, bool un_seul)
    {
        int threads = 1;
#ifdef MATHVALEURS_AVEC_TBB
        threads = un_seul ? 1 : threads_des_coeurs();
        plafond_.emplace(tbb::global_control::max_allowed_parallelism,
                         static_cast<std::size_t>(threads));
#else
        (void)un_seul;
#endif
        etat.counters["threads"] = threads;
    }

  private:
#ifdef MATHVALEURS_AVEC_TBB
    std::optional<tbb::global_control> plafond_;
#endif
};

// evalue(), which computes `combien` values, on one core or on all.
template <class F>
void points(benchmark::State& etat, bool un_seul, std::size_t combien, F evalue)
{
    coeurs const c(etat, un_seul);
    for (auto _ : etat) {
        evalue();
        benchmark::ClobberMemory();
    }
    etat.SetItemsProcessed(etat.iterations() * static_cast<std::int64_t>(combien));
}

// A polynomial of the many-point rows' draw, the points of a ring and room
// for the values: the same for every row that evaluates them, and for every
// thread of points_coeurs_separes.
struct points_tires {
    poly p;
    std::vector<complexe> z;
    std::vector<complexe> v;

    points_tires(int degre, std::vector<cplx> const& anneau)
        : p(en_polynome(tirage(degre, 9))), z(en_complexes(anneau)), v(z.size())
    {
    }
    void evalue() { p.evalue(z.data(), z.size(), v.data()); }
};

void points_bibliotheque(benchmark::State& etat)
{
    points_tires t(static_cast<int>(etat.range(0)), anneau(etat));
    points(etat, etat.range(2) == 1, t.z.size(), [&] { t.evalue(); });
    etat.SetLabel(unite_vectorielle());
}

// Counts of points that whole passes do not hold (8 and 40 on AVX-512's
// passes of 32, beside 64 that they do), at degree 4096 and |z| = 1, on one
// core: the last points of a call take a pass of as few vectors as hold them.
void points_en_reste(benchmark::State& etat)
{
    points_tires t(4096, anneau(1.0, static_cast<int>(etat.range(0))));
    points(etat, true, t.z.size(), [&] { t.evalue(); });
    etat.SetLabel(unite_vectorielle());
}

void points_boucle(benchmark::State& etat)
{
    points_tires t(static_cast<int>(etat.range(0)), anneau(etat));
    points(etat, etat.range(2) == 1, t.z.size(), [&] {
        for (std::size_t k = 0; k < t.z.size(); ++k)
            t.v[k] = t.p(t.z[k]);
    });
}

// Horner's scheme at each point of z, the peer of the many-point rows, with
// the coefficients of their draw.
void horner_aux_points(benchmark::State& etat, int degre, std::vector<cplx> const& z, bool un_seul)
{
    std::vector<cplx> const c = tirage(degre, 9);
    std::vector<cplx> v(z.size());
    points(etat, un_seul, z.size(), [&] {
        for (std::size_t k = 0; k < z.size(); ++k)
            v[k] = horner(c, z[k]);
    });
}

void points_horner(benchmark::State& etat)
{
    horner_aux_points(etat, static_cast<int>(etat.range(0)), anneau(etat), etat.range(2) == 1);
}

// Degree, ring, and one core (1) or all (0): the loops of p(z) and of
// Horner's scheme run on one core whatever the cap.
void anneaux_et_degres(benchmark::internal::Benchmark* b)
{
    b->ArgsProduct({{8, 64, 512, 4096, 16384}, {0, 1}, {1, 0}});
}

void anneaux_et_degres_un_coeur(benchmark::internal::Benchmark* b)
{
    b->ArgsProduct({{8, 64, 512, 4096, 16384}, {0, 1}, {1}});
}

// The whole plane: p(z) and the many-point evaluation against Horner's
// scheme, over the degrees 4 to 1024 and radii from 1e-300 to 1e300, where
// the powers of z leave the normal range early or late. Each row gives its
// degree and radius as counters, for the report's heat map; range(0) is the
// degree, range(1) indexes rayons_plan, range(2) directions_plan.
double const rayons_plan[] = {1e-300, 1e-250, 1e-200, 1e-150, 1e-100, 1e-80, 1e-60, 1e-40,
                              1e-30,  1e-20,  1e-15,  1e-10,  1e-6,   1e-3,  1e-2,  0.1,
                              0.5,    0.8,    0.9,    0.99,   1.0,    1.01,  10.0,  1e3,
                              1e6,    1e10,   1e20,   1e40,   1e100,  1e200, 1e300};
// Four arguments of p(z)'s point, of modulus 1 to a rounding: on the real
// axis, and off it in three quadrants (the last as 0.001 - 0.001i).
cplx const directions_plan[] = {
    {1.0, 0.0}, {0.6, 0.8}, {-0.8, 0.6}, {0.7071067811865476, -0.7071067811865476}};

void plan_compteurs(benchmark::State& etat, double rayon)
{
    etat.counters["degre"] = static_cast<double>(etat.range(0));
    etat.counters["rayon"] = rayon;
}

cplx point_du_plan(benchmark::State const& etat)
{
    return rayons_plan[etat.range(1)] * directions_plan[etat.range(2)];
}

void plan_pz(benchmark::State& etat)
{
    poly const p = en_polynome(tirage(static_cast<int>(etat.range(0)), 6));
    cplx const z = point_du_plan(etat);
    complexe const zc(z.real(), z.imag());
    for (auto _ : etat)
        benchmark::DoNotOptimize(pz_hors_ligne(p, zc));
    plan_compteurs(etat, rayons_plan[etat.range(1)]);
}

void plan_pz_horner(benchmark::State& etat)
{
    std::vector<cplx> const c = tirage(static_cast<int>(etat.range(0)), 6);
    cplx const z = point_du_plan(etat);
    for (auto _ : etat)
        benchmark::DoNotOptimize(horner_hors_ligne(c, z));
    plan_compteurs(etat, rayons_plan[etat.range(1)]);
}

// 1024 points on the circle of radius rayons_plan[range(1)], on one core.
void plan_points(benchmark::State& etat)
{
    double const r = rayons_plan[etat.range(1)];
    points_tires t(static_cast<int>(etat.range(0)), anneau(r, points_par_anneau));
    points(etat, true, t.z.size(), [&] { t.evalue(); });
    plan_compteurs(etat, r);
    etat.SetLabel(unite_vectorielle());
}

void plan_points_horner(benchmark::State& etat)
{
    double const r = rayons_plan[etat.range(1)];
    horner_aux_points(etat, static_cast<int>(etat.range(0)), anneau(r, points_par_anneau), true);
    plan_compteurs(etat, r);
}

void degres_plan(benchmark::internal::Benchmark* b, bool directions)
{
    for (int n = 4; n <= 1024; n *= 2)
        for (int r = 0; r < static_cast<int>(std::size(rayons_plan)); ++r) {
            if (!directions)
                b->Args({n, r});
            for (int a = 0; directions && a < static_cast<int>(std::size(directions_plan)); ++a)
                b->Args({n, r, a});
        }
    // Short runs: the plane has some thousand rows, and the report takes
    // the fastest of the repetitions.
    b->MinTime(0.002);
}

// The cells of the plane where p(z) was found slowest against Horner's
// scheme, at the points there named, and where the many-point evaluation
// inside the circle was found dearest against the same call on the circle.
// range(0) indexes the table; the label names the case.
struct falaise_pz_cas {
    char const* nom;
    int degre;
    cplx z;
};
falaise_pz_cas const falaises_pz[] = {
    {"degree 4 at 1e-100 (0.6+0.8i)", 4, {0.6e-100, 0.8e-100}},
    {"degree 8 at 1e-40 (0.6+0.8i)", 8, {0.6e-40, 0.8e-40}},
    {"degree 32 at 1e-20+1e-20i", 32, {1e-20, 1e-20}},
    {"degree 64 at 1e-6+1e-6i", 64, {1e-6, 1e-6}},
    {"degree 128 at 1e-3 (0.6+0.8i)", 128, {0.6e-3, 0.8e-3}},
    {"degree 256 at 0.001-0.001i", 256, {0.001, -0.001}},
};

void falaise_pz(benchmark::State& etat)
{
    falaise_pz_cas const& f = falaises_pz[etat.range(0)];
    poly const p = en_polynome(tirage(f.degre, 6));
    complexe const z(f.z.real(), f.z.imag());
    for (auto _ : etat)
        benchmark::DoNotOptimize(pz_hors_ligne(p, z));
    etat.SetLabel(f.nom);
}

void falaise_pz_horner(benchmark::State& etat)
{
    falaise_pz_cas const& f = falaises_pz[etat.range(0)];
    std::vector<cplx> const c = tirage(f.degre, 6);
    for (auto _ : etat)
        benchmark::DoNotOptimize(horner_hors_ligne(c, f.z));
    etat.SetLabel(f.nom);
}

struct falaise_points_cas {
    char const* nom;
    int degre;
    double rayon;
};
falaise_points_cas const falaises_points[] = {
    {"degree 128, |z| = 0.5", 128, 0.5},
    {"degree 256, |z| = 0.99", 256, 0.99},
    {"degree 512, |z| = 0.8", 512, 0.8},
};

// 1024 points of the case's radius (range(1) = 0) or of the unit circle (1),
// on one core.
void falaise_points(benchmark::State& etat)
{
    falaise_points_cas const& f = falaises_points[etat.range(0)];
    points_tires t(f.degre, anneau(etat.range(1) == 0 ? f.rayon : 1.0, points_par_anneau));
    points(etat, true, t.z.size(), [&] { t.evalue(); });
    etat.SetLabel(f.nom);
}

// The arithmetic peak, on the kernels' unit (pic.h): on one core, and on
// every thread the rows of all cores use, at once, since a processor lowers
// its clock as more cores run. Each thread's probe is long enough that
// starting the threads is lost in it.
template <pic::mesure (*Sonde)(std::int64_t)>
void pic_un_coeur(benchmark::State& etat)
{
    pic::mesure m{};
    for (auto _ : etat) {
        m = Sonde(1024);
        benchmark::DoNotOptimize(m.somme);
    }
    etat.counters["termes"] = static_cast<double>(m.termes);
    etat.SetLabel(pic::unite());
}

template <pic::mesure (*Sonde)(std::int64_t)>
void pic_coeurs(benchmark::State& etat)
{
    int const threads = threads_des_coeurs();
    std::vector<pic::mesure> m(static_cast<std::size_t>(threads));
    for (auto _ : etat) {
        sur_chaque_thread(threads, [&](int k) { m[static_cast<std::size_t>(k)] = Sonde(1 << 21); });
        benchmark::DoNotOptimize(m.data());
    }
    etat.counters["termes"] = static_cast<double>(m[0].termes);
    etat.counters["threads"] = threads;
    etat.SetLabel(pic::unite());
}

void pic_produit(benchmark::State& e) { pic_un_coeur<pic::multiplications_additions>(e); }
void pic_points(benchmark::State& e) { pic_un_coeur<pic::points_termes>(e); }
void pic_produit_coeurs(benchmark::State& e) { pic_coeurs<pic::multiplications_additions>(e); }
void pic_points_coeurs(benchmark::State& e) { pic_coeurs<pic::points_termes>(e); }

// products, of degrees (n, n) and (n, 1)

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
void chaine_d_additions(long additions)
{
    unsigned long x = 0;
    for (long i = 0; i < additions / 4; ++i)
        __asm__ volatile("add $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0" : "+r"(x));
    benchmark::DoNotOptimize(x);
}

// The clock the products run at, for their cycles per multiply-add: a chain
// of dependent integer additions takes one cycle each, whereas the frequency
// the benchmark library reports is the nominal one, which turbo exceeds.
constexpr int additions = 4000;
void horloge(benchmark::State& etat)
{
    for (auto _ : etat)
        chaine_d_additions(additions);
    etat.counters["additions"] = additions;
}

// The clock with every core busy, which the speed-ups on all cores meet: a
// processor lowers it as more cores run (the turbo of one core is not that
// of all). A chain a thread, as many threads as the cores' rows run, long
// enough that starting them is lost in it.
constexpr long additions_coeurs = 1L << 24;
void horloge_coeurs(benchmark::State& etat)
{
    int const threads = threads_des_coeurs();
    for (auto _ : etat)
        sur_chaque_thread(threads, [](int) { chaine_d_additions(additions_coeurs); });
    etat.counters["additions"] = static_cast<double>(additions_coeurs);
    etat.counters["threads"] = threads;
}
#endif

int second_degre(benchmark::State const& etat) { return static_cast<int>(etat.range(1)); }

// On one core, labelled with the vector unit the kernel runs on: these rows
// measure the kernel (its cycles per multiply-add at (512, 512) and
// (4096, 4096)), and produit_coeurs the sharing among the cores.
void produit_bibliotheque(benchmark::State& etat)
{
    poly const p = en_polynome(tirage(static_cast<int>(etat.range(0)), 2));
    poly const q = en_polynome(tirage(second_degre(etat), 3));
    coeurs const c(etat, true);
    for (auto _ : etat)
        benchmark::DoNotOptimize(p * q);
    etat.SetLabel(unite_vectorielle());
}

// Square products on one core (range(1) = 1) and on every core (0).
void produit_coeurs(benchmark::State& etat)
{
    int const n = static_cast<int>(etat.range(0));
    poly const p = en_polynome(tirage(n, 2));
    poly const q = en_polynome(tirage(n, 3));
    coeurs const c(etat, etat.range(1) == 1);
    for (auto _ : etat)
        benchmark::DoNotOptimize(p * q);
}

// What every core gives when nothing is shared, which bounds the speed-ups
// of the rows of all cores from above on this machine, its clock and its
// neighbours included: the many-point evaluation of points_bibliotheque
// (1024 points, degree 4096, |z| = 1), alone on each of as many threads at
// once as those rows use (TBB capped to one), against the same on one core.
// It writes into arrays of its own and allocates nothing: a product would
// allocate its result each time, and 15 threads allocating at once measured
// the allocator (5.8 times one core, below the 8.6 of one product shared
// among the cores). Several evaluations a thread, so that starting the
// threads is lost in them.
constexpr int evaluations_par_thread = 16;
void points_coeurs_separes(benchmark::State& etat)
{
    int const threads = threads_des_coeurs();
    std::vector<points_tires> t(
        static_cast<std::size_t>(threads),
        points_tires(static_cast<int>(etat.range(0)), anneau(1.0, points_par_anneau)));
    coeurs const c(etat, true);
    for (auto _ : etat) {
        sur_chaque_thread(threads, [&](int k) {
            for (int i = 0; i < evaluations_par_thread; ++i)
                t[static_cast<std::size_t>(k)].evalue();
        });
        benchmark::ClobberMemory();
    }
    etat.counters["threads"] = threads;
    etat.counters["evaluations"] = evaluations_par_thread;
}

// Many points on all cores: 16 times the rows' 1024 at degree 4096, |z| = 1,
// enough passes for every core to the end. The rows' 1024 points are 32
// passes of AVX-512's 32 points, which 15 threads take in 3 rounds: at most
// 32/45 of their peak, however fast each pass.
constexpr int points_nombreux_par_anneau = 16 * points_par_anneau;
void points_nombreux(benchmark::State& etat)
{
    points_tires t(static_cast<int>(etat.range(0)), anneau(1.0, points_nombreux_par_anneau));
    points(etat, false, t.z.size(), [&] { t.evalue(); });
    etat.SetLabel(unite_vectorielle());
}

void produit_oracle(benchmark::State& etat)
{
    oracle::poly const p = oracle::depuis(en_polynome(tirage(static_cast<int>(etat.range(0)), 2)));
    oracle::poly const q = oracle::depuis(en_polynome(tirage(second_degre(etat), 3)));
    for (auto _ : etat)
        benchmark::DoNotOptimize(oracle::produit(p, q));
}

void produit_boucle_std(benchmark::State& etat)
{
    std::vector<cplx> const a = tirage(static_cast<int>(etat.range(0)), 2);
    std::vector<cplx> const b = tirage(second_degre(etat), 3);
    for (auto _ : etat) {
        std::vector<cplx> r(a.size() + b.size() - 1);
        for (std::size_t i = 0; i < a.size(); ++i)
            for (std::size_t j = 0; j < b.size(); ++j)
                r[i + j] += a[i] * b[j];
        benchmark::DoNotOptimize(r.data());
    }
}

// The plain loop that first copies its right operand, as the library's
// product receives it by value: the floor of a small product, two
// allocations where the plain loop makes one.
void produit_boucle_copie(benchmark::State& etat)
{
    std::vector<cplx> const a = tirage(static_cast<int>(etat.range(0)), 2);
    std::vector<cplx> const b = tirage(second_degre(etat), 3);
    for (auto _ : etat) {
        std::vector<cplx> const copie(b);
        std::vector<cplx> r(a.size() + copie.size() - 1);
        for (std::size_t i = 0; i < a.size(); ++i)
            for (std::size_t j = 0; j < copie.size(); ++j)
                r[i + j] += a[i] * copie[j];
        benchmark::DoNotOptimize(r.data());
    }
}

#ifdef MATHVALEURS_BOOST
void produit_boost(benchmark::State& etat)
{
    std::vector<cplx> const a = tirage(static_cast<int>(etat.range(0)), 2);
    std::vector<cplx> const b = tirage(second_degre(etat), 3);
    boost::math::tools::polynomial<cplx> const p(a.begin(), a.end());
    boost::math::tools::polynomial<cplx> const q(b.begin(), b.end());
    for (auto _ : etat)
        benchmark::DoNotOptimize(p * q);
}
#endif

// complex numbers: 1024 independent operations a pass

struct deux_doubles {
    double re, im;
};

template <class T>
std::vector<T> nombres(unsigned graine)
{
    std::vector<T> v;
    for (cplx const& c : tirage(1023, graine))
        v.push_back(T{c.real(), c.imag()});
    return v;
}

// One block for the operands and the result, laid out the same for every T,
// so that the peers differ in their arithmetic and not in where the heap put
// their arrays.
template <class T, class Op>
void complexes(benchmark::State& etat, Op op)
{
    std::vector<T> const a0 = nombres<T>(4), b0 = nombres<T>(5);
    std::size_t const n = a0.size(), pas = n + 8;
    std::vector<T> bloc(3 * pas);
    std::copy(a0.begin(), a0.end(), bloc.begin());
    std::copy(b0.begin(), b0.end(), bloc.begin() + static_cast<std::ptrdiff_t>(pas));
    T const* const a = bloc.data();
    T const* const b = a + pas;
    // Not a const pointer: Google Benchmark 1.8 on deprecates DoNotOptimize of
    // a const object, which the compiler may take as unchanged by it.
    T* r = bloc.data() + 2 * pas;
    for (auto _ : etat) {
        for (std::size_t i = 0; i < n; ++i)
            r[i] = op(a[i], b[i]);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
    etat.SetItemsProcessed(static_cast<std::int64_t>(etat.iterations() * n));
}

void somme_complexe(benchmark::State& e)
{
    complexes<complexe>(e, [](complexe x, complexe y) { return x + y; });
}
void somme_std(benchmark::State& e)
{
    complexes<cplx>(e, [](cplx x, cplx y) { return x + y; });
}
void somme_doubles(benchmark::State& e)
{
    auto const somme = [](deux_doubles x, deux_doubles y) {
        return deux_doubles{x.re + y.re, x.im + y.im};
    };
    complexes<deux_doubles>(e, somme);
}
void produit_complexe(benchmark::State& e)
{
    complexes<complexe>(e, [](complexe x, complexe y) { return x * y; });
}
void produit_std(benchmark::State& e)
{
    complexes<cplx>(e, [](cplx x, cplx y) { return x * y; });
}
void produit_doubles(benchmark::State& e)
{
    complexes<deux_doubles>(e, [](deux_doubles x, deux_doubles y) {
        return deux_doubles{x.re * y.re - x.im * y.im, x.im * y.re + x.re * y.im};
    });
}
// A user's own axpy loop, r = s·x + y: the scalar product and the sum come
// from two operators, which the user's compiler combines as it will.
void axpy_complexe(benchmark::State& e)
{
    complexes<complexe>(e, [](complexe x, complexe y) { return 0.7 * x + y; });
}
void axpy_std(benchmark::State& e)
{
    complexes<cplx>(e, [](cplx x, cplx y) { return 0.7 * x + y; });
}
void axpy_doubles(benchmark::State& e)
{
    complexes<deux_doubles>(e, [](deux_doubles x, deux_doubles y) {
        return deux_doubles{0.7 * x.re + y.re, 0.7 * x.im + y.im};
    });
}
void quotient_complexe(benchmark::State& e)
{
    complexes<complexe>(e, [](complexe x, complexe y) { return x / y; });
}
void quotient_std(benchmark::State& e)
{
    complexes<cplx>(e, [](cplx x, cplx y) { return x / y; });
}
void quotient_doubles(benchmark::State& e)
{
    complexes<deux_doubles>(e, [](deux_doubles x, deux_doubles y) {
        double const m = std::sqrt(y.re * y.re + y.im * y.im);
        double const d = m * m;
        return deux_doubles{(y.re * x.re + x.im * y.im) / d, (y.re * x.im - x.re * y.im) / d};
    });
}

// rational numbers: sums, products and comparisons of 1024 pairs a pass

struct deux_entiers {
    int n, d;
};

template <class R, class Fait, class Somme, class Produit, class Inferieur>
void rationnels(benchmark::State& etat, Fait fait, Somme somme, Produit produit,
                Inferieur inferieur)
{
    std::mt19937 gen(6);
    std::uniform_int_distribution<int> u(1, 1000);
    std::vector<R> a, b;
    for (int i = 0; i < 1024; ++i) {
        for (std::vector<R>* v : {&a, &b}) {
            int const n = u(gen); // drawn first, whichever compiler built this
            v->push_back(fait(n, u(gen)));
        }
    }
    std::vector<R> s(a.size()), p(a.size());
    for (auto _ : etat) {
        int vrais = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            s[i] = somme(a[i], b[i]);
            p[i] = produit(a[i], b[i]);
            vrais += inferieur(a[i], b[i]);
        }
        benchmark::DoNotOptimize(vrais);
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(p.data());
        benchmark::ClobberMemory();
    }
    etat.SetItemsProcessed(static_cast<std::int64_t>(etat.iterations() * a.size()));
}

void chaines_rationnel(benchmark::State& e)
{
    rationnels<rationnel>(
        e, [](int n, int d) { return rationnel(n, d); },
        [](rationnel x, rationnel y) { return x + y; },
        [](rationnel x, rationnel y) { return x * y; },
        [](rationnel x, rationnel y) { return x < y; });
}

void chaines_entiers(benchmark::State& e)
{
    auto const valeur = [](int n, int d) { return deux_entiers{n, d}; };
    auto const somme = [](deux_entiers x, deux_entiers y) {
        return deux_entiers{x.n * y.d + x.d * y.n, x.d * y.d};
    };
    auto const produit = [](deux_entiers x, deux_entiers y) {
        return deux_entiers{x.n * y.n, x.d * y.d};
    };
    auto const avant = [](deux_entiers x, deux_entiers y) { return x.n * y.d < x.d * y.n; };
    rationnels<deux_entiers>(e, valeur, somme, produit, avant);
}

#ifdef MATHVALEURS_BOOST
void chaines_boost(benchmark::State& e)
{
    using br = boost::rational<int>;
    rationnels<br>(
        e, [](int n, int d) { return br(n, d); }, [](br x, br y) { return x + y; },
        [](br x, br y) { return x * y; }, [](br x, br y) { return x < y; });
}
#endif

// allocations per operation, for lvalue and temporary operands

template <class Op>
void allocations_de(benchmark::State& etat, Op op)
{
    poly const p = en_polynome(tirage(16, 7));
    poly const q = en_polynome(tirage(9, 8));
    std::size_t comptees = 0;
    for (auto _ : etat) {
        poly temporaire(q); // not counted: the caller's temporary
        allocations_comptees const compteur;
        benchmark::DoNotOptimize(op(p, q, std::move(temporaire)));
        comptees += static_cast<std::size_t>(compteur.nombre());
    }
    etat.counters["allocations"] =
        benchmark::Counter(static_cast<double>(comptees), benchmark::Counter::kAvgIterations);
}

void allocations_somme_lvalue(benchmark::State& e)
{
    allocations_de(e, [](poly const& p, poly const& q, poly&&) { return p + q; });
}
void allocations_somme_temporaire(benchmark::State& e)
{
    allocations_de(e, [](poly const& p, poly const&, poly&& t) { return p + std::move(t); });
}
void allocations_produit_lvalue(benchmark::State& e)
{
    allocations_de(e, [](poly const& p, poly const& q, poly&&) { return p * q; });
}
void allocations_produit_temporaire(benchmark::State& e)
{
    allocations_de(e, [](poly const& p, poly const&, poly&& t) { return p * std::move(t); });
}
void allocations_conjugue_lvalue(benchmark::State& e)
{
    allocations_de(e, [](poly const&, poly const& q, poly&&) { return q.conjuge(); });
}
void allocations_conjugue_temporaire(benchmark::State& e)
{
    allocations_de(e, [](poly const&, poly const&, poly&& t) { return std::move(t).conjuge(); });
}
void allocations_derivee_lvalue(benchmark::State& e)
{
    allocations_de(e, [](poly const&, poly const& q, poly&&) { return q.derivative(); });
}
void allocations_derivee_temporaire(benchmark::State& e)
{
    allocations_de(e, [](poly const&, poly const&, poly&& t) { return std::move(t).derivative(); });
}
void allocations_primitive_lvalue(benchmark::State& e)
{
    allocations_de(e, [](poly const&, poly const& q, poly&&) { return q.primitive(); });
}
void allocations_primitive_temporaire(benchmark::State& e)
{
    allocations_de(e, [](poly const&, poly const&, poly&& t) { return std::move(t).primitive(); });
}
void allocations_scalaire_lvalue(benchmark::State& e)
{
    allocations_de(e, [](poly const& p, poly const& q, poly&&) { return (p, q); });
}
void allocations_scalaire_temporaire(benchmark::State& e)
{
    allocations_de(e, [](poly const& p, poly const&, poly&& t) { return (p, std::move(t)); });
}
// A temporary result assigned to a polynomial that already has an array.
void allocations_affectation_temporaire(benchmark::State& e)
{
    poly x(3);
    allocations_de(e, [&x](poly const& p, poly const&, poly&& t) {
        x = p + std::move(t);
        return x.degre;
    });
}

} // namespace

// Degrees 2 to 32: the small sizes, where the call and the loop's set-up
// show beside Horner's scheme.
#define DEGRES_EVALUATION Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Arg(512)->Arg(4096)
BENCHMARK(evaluation_bibliotheque)->DEGRES_EVALUATION;
BENCHMARK(evaluation_oracle)->DEGRES_EVALUATION;
BENCHMARK(evaluation_horner_std)->DEGRES_EVALUATION;
BENCHMARK(evaluation_cercle)->Apply(points_et_degres);
BENCHMARK(evaluation_cercle_horner)->Apply(points_et_degres);
BENCHMARK(points_bibliotheque)->Apply(anneaux_et_degres);
BENCHMARK(points_en_reste)->Arg(8)->Arg(40)->Arg(64);
BENCHMARK(points_coeurs_separes)->Arg(4096)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(points_nombreux)->Arg(4096);
BENCHMARK(points_boucle)->Apply(anneaux_et_degres_un_coeur);
BENCHMARK(points_horner)->Apply(anneaux_et_degres_un_coeur);
BENCHMARK(plan_pz)->Apply([](auto* b) { degres_plan(b, true); });
BENCHMARK(plan_pz_horner)->Apply([](auto* b) { degres_plan(b, true); });
BENCHMARK(plan_points)->Apply([](auto* b) { degres_plan(b, false); });
BENCHMARK(plan_points_horner)->Apply([](auto* b) { degres_plan(b, false); });
BENCHMARK(falaise_pz)->DenseRange(0, static_cast<int>(std::size(falaises_pz)) - 1);
BENCHMARK(falaise_pz_horner)->DenseRange(0, static_cast<int>(std::size(falaises_pz)) - 1);
BENCHMARK(falaise_points)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(falaises_points)) - 1,
                                               1),
                   {0, 1}});
BENCHMARK(pic_produit);
BENCHMARK(pic_points);
BENCHMARK(pic_produit_coeurs)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(pic_points_coeurs)->UseRealTime()->Unit(benchmark::kMillisecond);

// The small products (2, 2) to (1, 8) are where the call, the dispatch and
// the finiteness pass would show beside the plain loop.
#define DEGRES_PRODUIT                                                                             \
    Args({2, 2})                                                                                   \
        ->Args({4, 4})                                                                             \
        ->Args({1, 8})                                                                             \
        ->ArgsProduct({{8, 64, 512}, {1}})                                                         \
        ->Args({1, 512})                                                                           \
        ->Args({8, 8})                                                                             \
        ->Args({64, 64})                                                                           \
        ->Args({512, 512})
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
BENCHMARK(horloge);
BENCHMARK(horloge_coeurs)->UseRealTime()->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(produit_bibliotheque)->DEGRES_PRODUIT->Args({4096, 4096});
BENCHMARK(produit_oracle)->DEGRES_PRODUIT;
BENCHMARK(produit_coeurs)
    ->ArgsProduct({{512, 1024, 4096, 16384, 32768}, {1, 0}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(produit_boucle_std)->DEGRES_PRODUIT->Args({4096, 4096});
BENCHMARK(produit_boucle_copie)->DEGRES_PRODUIT;
#ifdef MATHVALEURS_BOOST
BENCHMARK(produit_boost)->DEGRES_PRODUIT->Args({4096, 4096});
#endif

BENCHMARK(somme_complexe);
BENCHMARK(somme_std);
BENCHMARK(somme_doubles);
BENCHMARK(produit_complexe);
BENCHMARK(produit_std);
BENCHMARK(produit_doubles);
BENCHMARK(axpy_complexe);
BENCHMARK(axpy_std);
BENCHMARK(axpy_doubles);
BENCHMARK(quotient_complexe);
BENCHMARK(quotient_std);
BENCHMARK(quotient_doubles);

BENCHMARK(chaines_rationnel);
BENCHMARK(chaines_entiers);
#ifdef MATHVALEURS_BOOST
BENCHMARK(chaines_boost);
#endif

BENCHMARK(allocations_somme_lvalue);
BENCHMARK(allocations_somme_temporaire);
BENCHMARK(allocations_produit_lvalue);
BENCHMARK(allocations_produit_temporaire);
BENCHMARK(allocations_conjugue_lvalue);
BENCHMARK(allocations_conjugue_temporaire);
BENCHMARK(allocations_derivee_lvalue);
BENCHMARK(allocations_derivee_temporaire);
BENCHMARK(allocations_primitive_lvalue);
BENCHMARK(allocations_primitive_temporaire);
BENCHMARK(allocations_scalaire_lvalue);
BENCHMARK(allocations_scalaire_temporaire);
BENCHMARK(allocations_affectation_temporaire);

// MATHVALEURS_CIBLE=AVX2 (any unit Highway names) keeps the kernels on that
// unit or a narrower one: a processor with AVX-512 then measures what an
// AVX2 processor's kernels do, with its own latencies.
int main(int argc, char** argv)
{
    if (char const* voulue = std::getenv("MATHVALEURS_CIBLE")) {
        bool trouvee = false;
        for (std::int64_t cible : hwy::SupportedAndGeneratedTargets())
            if (std::strcmp(hwy::TargetName(cible), voulue) == 0) {
                hwy::DisableTargets(cible - 1); // every wider unit: a lower bit
                trouvee = true;
            }
        if (!trouvee) {
            std::fprintf(stderr, "MATHVALEURS_CIBLE=%s: not a unit this processor runs\n", voulue);
            return 2;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
