// SPDX-License-Identifier: MIT
// The evaluation does no subnormal work that its bits do not need. Wherever
// Horner's scheme on the same inputs meets no subnormal number and the value
// is normal, and the terms that change the value's bits are computed with
// normal numbers only, p(z) and evalue() raise no FE_UNDERFLOW: on Intel
// cores each product with a subnormal operand or a tiny result costs a
// microcode assist of a hundred cycles or more, and the flag shows it on any
// processor. evalue() is run on each vector unit, as in cibles_test.cpp.
#include <gtest/gtest.h>

#include <hwy/tests/hwy_gtest.h>

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <mathvaleurs/polynome/polynome.h>

#include "support/coefficients.h"

namespace {

using P = polynome<segment>;

// The grid: degrees, radii 1e-300 to 1e300, arguments on the axes and off
// them (whose parts are of one size, so that neither part alone falls out of
// the normal range long before the other), coefficients of modulus 0.5 to
// 1.4 scaled by 2^-500 to 2^500, and polynomials of a few forms.
int const degres[] = {4, 8, 16, 32, 64, 128, 256, 512, 1024};
int const echelles[] = {-500, -250, 0, 250, 500};

// Beside coefficients of one scale, the first ones zero or far below the
// others: the sum of the first terms is then far below what the later ones
// make it, and a stop asked of it, or a threshold set from it, came too late
// (p(z) = c1 z + c2 z² + ... at z = 1e-200 formed z² = 1e-400). And real
// coefficients, whose sums at a real point have a zero imaginary part that
// only the tail's zeros keep.
struct forme {
    char const* nom;
    int zeros;          // c[0], ..., c[zeros - 1] are 0
    int constante;      // otherwise, c[0] scaled by 2^constante, where not 0
    bool reels;         // the coefficients' imaginary parts are 0
    double part_dedans; // at least this part of the cells inside the circle needs no subnormal work
};
forme const formes[] = {{"one scale", 0, 0, false, 0.75},
                        {"c0 = 0", 1, 0, false, 0.75},
                        {"c0 = c1 = 0", 2, 0, false, 0.4},
                        {"|c0| near 2^-1000", 0, -1000, false, 0.75},
                        {"real, c0 = 0", 1, 0, true, 0.3}};

struct argument {
    char const* nom;
    double re, im; // z / |z|, exactly 1, i or -1 on the axes
};
argument const arguments[] = {{"1", 1, 0},
                              {"i", 0, 1},
                              {"-1", -1, 0},
                              {"e^0.7i", std::cos(0.7), std::sin(0.7)},
                              {"e^2.3i", std::cos(2.3), std::sin(2.3)},
                              {"e^-1.2i", std::cos(-1.2), std::sin(-1.2)}};

std::vector<double> rayons()
{
    std::vector<double> r;
    for (int e = -300; e <= 300; e += 20)
        r.push_back(std::pow(10.0, e));
    // And between them, where the powers' products with z first come near
    // the subnormal range after a zero term or two.
    for (double x : {1e-78, 1e-115, 1e-150, 1e-155, 1e-230, 0.5, 0.9})
        r.push_back(x);
    return r;
}

// Coefficients of one polynomial a degree, from a generator of its own, so
// that the cells are the same whatever the standard library.
P tire(int n, int echelle, forme const& f)
{
    std::uint64_t etat = 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(n + 1);
    auto uniforme = [&] { // in [0, 1)
        etat = etat * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(etat >> 11) * 0x1p-53;
    };
    P p(n);
    for (int i = 0; i <= n; ++i) {
        double const m = 0.5 + 0.9 * uniforme(), a = 6.283185307179586 * uniforme();
        p.coef[i] =
            complexe(std::ldexp(m * std::cos(a), echelle), std::ldexp(m * std::sin(a), echelle));
    }
    for (int i = 0; i < f.zeros && i <= n; ++i)
        p.coef[i] = complexe();
    if (f.reels)
        for (int i = 0; i <= n; ++i)
            p.coef[i] = complexe(p.coef[i].reel(), 0.0);
    if (f.constante != 0)
        p.coef[0] = complexe(std::ldexp(p.coef[0].reel(), f.constante - echelle),
                             std::ldexp(p.coef[0].img(), f.constante - echelle));
    return p;
}

bool normal(double x) { return std::isfinite(x) && std::fabs(x) >= DBL_MIN; }

// Whether a product takes or gives a number below the normal range.
bool sous_normal(double x, double y)
{
    if (x == 0.0 || y == 0.0)
        return false;
    double const p = x * y;
    return std::fabs(x) < DBL_MIN || std::fabs(y) < DBL_MIN || std::fabs(p) < DBL_MIN;
}

bool sous_normal(complexe a, complexe b)
{
    return sous_normal(a.reel(), b.reel()) || sous_normal(a.img(), b.img()) ||
           sous_normal(a.img(), b.reel()) || sous_normal(a.reel(), b.img());
}

// Whether the cell is one where no subnormal work is needed: Horner's scheme
// meets no subnormal number, the value is normal (its imaginary part may be
// the exact zero of a real polynomial at a real point), and in the plain loop of
// the evaluation (from the constant upwards, each power the previous one
// times z) every term from the first whose products meet one on leaves the
// sum's bits as they are.
bool sans_travail_sous_normal(P const& p, complexe z)
{
    int const n = p.degre;
    std::complex<double> const zs(z.reel(), z.img());
    std::complex<double> h = 0.0;
    for (int i = n; i >= 0; --i) {
        if (sous_normal(complexe(h.real(), h.imag()), z))
            return false;
        h = h * zs + std::complex<double>(p.coef[i].reel(), p.coef[i].img());
    }
    complexe r = complexe() + p.coef[0] * complexe(1, 0), puissance(1, 0);
    bool avant = true; // no product so far met a subnormal number
    complexe garde;
    for (int i = 1; i <= n; ++i) {
        bool const sous = sous_normal(puissance, z);
        puissance = puissance * z;
        if (avant && (sous || sous_normal(p.coef[i], puissance))) {
            avant = false;
            garde = r;
        }
        r = r + p.coef[i] * puissance;
        if (!avant && !memes_bits(r, garde))
            return false;
    }
    bool reel = z.img() == 0.0;
    for (int i = 0; i <= n; ++i)
        reel = reel && p.coef[i].img() == 0.0;
    return normal(r.reel()) && (normal(r.img()) || (reel && r.img() == 0.0));
}

struct cellule {
    char const* forme;
    int degre, echelle;
    double rayon;
    argument a;
    complexe z;
    std::string nom() const
    {
        std::ostringstream s;
        s << forme << ", degree " << degre << ", |z| = " << rayon << ", z/|z| = " << a.nom
          << ", coefficients 2^" << echelle;
        return s.str();
    }
};

// The cells of the grid where no subnormal work is needed, for one
// polynomial, and how many cells it has.
std::vector<cellule> cellules(P const& p, forme const& f, int echelle, std::size_t& toutes)
{
    std::vector<cellule> c;
    for (double r : rayons())
        for (argument const& a : arguments) {
            ++toutes;
            complexe const z(a.re * r, a.im * r);
            if (sans_travail_sous_normal(p, z))
                c.push_back({f.nom, p.degre, echelle, r, a, z});
        }
    return c;
}

// The call between the flag's clearing and its test, out of line and with a
// volatile result, so that no compiler moves its arithmetic across either.
volatile double puits;

[[gnu::noinline]] bool souleve(P const& p, complexe z)
{
    std::feclearexcept(FE_UNDERFLOW);
    complexe const v = p(z);
    puits = v.reel() + v.img();
    return std::fetestexcept(FE_UNDERFLOW) != 0;
}

[[gnu::noinline]] bool souleve(P const& p, std::vector<complexe> const& z, std::vector<complexe>& v)
{
    std::feclearexcept(FE_UNDERFLOW);
    p.evalue(z.data(), z.size(), v.data());
    puits = v[0].reel();
    return std::fetestexcept(FE_UNDERFLOW) != 0;
}

// The failures of a kind, a few named.
struct echecs {
    std::size_t nombre = 0;
    std::string premiers;
    void ajoute(std::string const& quoi)
    {
        if (nombre++ < 8)
            premiers += "\n  " + quoi;
    }
};

TEST(SousNormaux, ValueAtOnePointRaisesNoUnderflowWhereTheBitsNeedNoSubnormal)
{
    std::vector<double> const r = rayons();
    auto const rayons_dedans = static_cast<std::size_t>(
        std::count_if(r.begin(), r.end(), [](double x) { return x < 1.0; }));
    echecs e;
    std::size_t gardees = 0;
    for (forme const& f : formes) {
        std::size_t toutes = 0, dedans = 0;
        for (int n : degres)
            for (int echelle : echelles) {
                P const p = tire(n, echelle, f);
                for (cellule const& c : cellules(p, f, echelle, toutes)) {
                    ++gardees;
                    dedans += c.rayon < 1.0;
                    if (souleve(p, c.z))
                        e.ajoute(c.nom());
                }
            }
        // The grid's point: inside the circle, most cells need no subnormal
        // work, the small radii and small coefficients among them (outside
        // it, the value overflows from some degree on).
        std::size_t const cellules_dedans = toutes / r.size() * rayons_dedans;
        EXPECT_GT(static_cast<double>(dedans), f.part_dedans * static_cast<double>(cellules_dedans))
            << f.nom << ": " << dedans << " of " << cellules_dedans << " inside the circle";
    }
    EXPECT_EQ(e.nombre, 0u) << "of " << gardees << " cells:" << e.premiers;
}

// Highway's own fixture: each test once per target this processor has and
// the library was compiled for.
class ChaqueCible : public hwy::TestWithParamTarget {};
HWY_TARGET_INSTANTIATE_TEST_SUITE_P(ChaqueCible);

// The cells of each radius together, repeated to 40 points, a whole pass and
// a short one on every unit; then all the cells of a polynomial inside the
// circle together, points of every radius side by side in one pass. Below
// two tasks' worth of terms: the flags are the calling thread's.
TEST_P(ChaqueCible, ValuesAtManyPointsRaiseNoUnderflowWhereTheBitsNeedNoSubnormal)
{
    echecs e, bits;
    for (forme const& f : formes)
        for (int n : degres)
            for (int echelle : echelles) {
                P const p = tire(n, echelle, f);
                std::size_t toutes = 0;
                std::vector<cellule> const c = cellules(p, f, echelle, toutes);
                auto essaie = [&](std::vector<complexe> const& z, std::string const& quoi) {
                    std::vector<complexe> v(z.size());
                    if (souleve(p, z, v))
                        e.ajoute(quoi);
                    for (std::size_t k = 0; k < z.size(); ++k)
                        if (!memes_bits(v[k], p(z[k])))
                            bits.ajoute(quoi + ", point " + std::to_string(k));
                };
                std::vector<complexe> dedans;
                for (std::size_t debut = 0; debut < c.size();) {
                    std::size_t fin = debut + 1; // the points of c[debut]'s radius
                    while (fin < c.size() && c[fin].rayon == c[debut].rayon)
                        ++fin;
                    std::vector<complexe> z;
                    for (std::size_t k = 0; z.size() < 40; ++k)
                        z.push_back(c[debut + k % (fin - debut)].z);
                    essaie(z, c[debut].nom() + " and the other arguments");
                    if (c[debut].rayon < 1.0)
                        for (std::size_t k = debut; k < fin; ++k)
                            dedans.push_back(c[k].z);
                    debut = fin;
                }
                if (!dedans.empty())
                    essaie(dedans, std::string(f.nom) + ", degree " + std::to_string(n) +
                                       ", coefficients 2^" + std::to_string(echelle) +
                                       ", every radius inside the circle");
            }
    EXPECT_EQ(e.nombre, 0u) << e.premiers;
    EXPECT_EQ(bits.nombre, 0u) << bits.premiers;
}

} // namespace
