// SPDX-License-Identifier: MIT
// Checks this build of the library against its stored exact results: every
// case of reference.txt is computed again and its bits compared (every NaN
// matching every NaN). Each result that differs is reported with its line,
// and so is each line that is not a case, a definition or a comment (an
// unknown operation or name, a number that is not one, a value missing); a
// file with no case, or whose last line has no end, is reported too. The
// status is 1 if anything is reported, 0 otherwise, and 2 when the check
// cannot start: a usage error or a file it cannot read.
//
//   verifie_reference_segment <reference.txt>    (--help says more)
//
// Built once per revision of polynome, which never share a program: without
// VERIFIE_PONDERES it checks polynome<segment>, with it polynome<&hermite,
// segment> and polynome<&legendre, segment>; both check complexe. With
// VERIFIE_REFERENCE_SANS_MAIN the file is the parser alone, verifie(), for
// a program that feeds it texts of its own (the fuzz target does).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <mathvaleurs/complexe/complexe.h>
#ifdef VERIFIE_PONDERES
#include <mathvaleurs/ponderes/polynome.h>
#else
#include <mathvaleurs/polynome/polynome.h>
#endif

#include "expressions_utilisateur.h"
#include "tirage.h"

namespace {

#ifdef VERIFIE_PONDERES
char const* const types_verifies =
    "complexe, polynome<&hermite, segment>, polynome<&legendre, segment>";
#else
char const* const types_verifies = "complexe, polynome<segment>";
#endif

// The largest degree a line may ask for: every polynomial of the reference
// has far less, and beyond it a line would ask for gigabytes, or for a
// product of hours. A fuzz target sets it lower still, so that each of its
// inputs runs in a moment.
#ifndef VERIFIE_DEGRE_MAX
#define VERIFIE_DEGRE_MAX (1 << 20)
#endif
constexpr long long degre_max = VERIFIE_DEGRE_MAX;

// The file's own name. On Windows a path may end its folders with either
// slash or a drive's colon, and a program's name ends in .exe, in any case:
// dropped, so that the usage names the check as on every other system
// (controle_ligne_de_commande.sans_argument fails under wine without it).
std::string nom_seul(std::string const& chemin)
{
#ifdef _WIN32
    std::string nom = chemin.substr(chemin.find_last_of("/\\:") + 1);
    std::size_t const n = nom.size();
    // A byte | 0x20 is a lower-case letter only if it is that letter or its capital.
    auto const lettre = [&](std::size_t i, char c) { return (nom[i] | 0x20) == c; };
    if (n > 4 && nom[n - 4] == '.' && lettre(n - 3, 'e') && lettre(n - 2, 'x') &&
        lettre(n - 1, 'e')) {
        nom.erase(n - 4);
    }
    return nom;
#else
    return chemin.substr(chemin.find_last_of('/') + 1);
#endif
}

void usage(std::ostream& o, std::string const& programme)
{
    o << "usage: " << programme << " <reference.txt>\n"
      << "       " << programme << " --help\n"
      << "\n"
      << "Checks this build of mathvaleurs, compiled with your own compiler and flags,\n"
      << "against the exact results of <reference.txt>, the file shipped beside this\n"
      << "check's sources (share/mathvaleurs/controle/reference.txt). Each stored case\n"
      << "of the types it checks is computed again and its bits compared with the\n"
      << "stored ones, every NaN matching every NaN. Types checked here:\n"
      << "  " << types_verifies << "\n"
      << "It prints each result that differs and each line of the file that is not one\n"
      << "the reference writes, then how many results it checked, the vector unit the\n"
      << "kernels run on (Highway's name, then in words), and its verdict.\n"
      << "\n"
      << "Exit status:\n"
      << "  0  every result has its stored bits\n"
      << "  1  a result differs from the stored one, or the file has a fault\n"
      << "  2  a usage error, or the file cannot be read\n";
}

// Highway's name of a vector unit, in words.
char const* en_mots(std::string_view unite)
{
    struct nom {
        std::string_view highway;
        char const* mots;
    };
    static constexpr nom noms[] = {
        {"AVX3", "AVX-512"},
        {"AVX3_DL", "AVX-512 with VNNI, VBMI2, VAES and VPCLMULQDQ (Ice Lake and later)"},
        {"AVX3_ZEN4", "AVX-512 as AMD Zen 4 has it"},
        {"AVX3_SPR", "AVX-512 with FP16 (Sapphire Rapids)"},
        {"AVX2", "AVX2"},
        {"SSE4", "SSE4.2"},
        {"SSSE3", "SSSE3"},
        {"SSE2", "SSE2"},
        {"NEON", "NEON, ARM's 128-bit Advanced SIMD"},
        {"SVE", "SVE, ARM's scalable vectors, of the length the processor has"},
        {"SVE2", "SVE2, ARM's scalable vectors, of the length the processor has"},
        {"SVE_256", "SVE with 256-bit vectors"},
        {"SVE2_128", "SVE2 with 128-bit vectors"},
        {"PPC8", "POWER8 VSX"},
        {"PPC9", "POWER9 VSX"},
        {"PPC10", "POWER10 VSX"},
        {"RVV", "RISC-V vectors"},
        {"WASM", "WebAssembly 128-bit SIMD"},
        {"WASM_EMU256", "WebAssembly SIMD, two 128-bit vectors as one"},
        {"EMU128", "128-bit vectors emulated in plain C++"},
        {"SCALAR", "no vector unit: one lane"},
    };
    for (nom const& n : noms)
        if (n.highway == unite)
            return n.mots;
    return "a vector unit this check has no words for";
}

bool memes_bits(double x, double y)
{
    if (std::isnan(x) && std::isnan(y))
        return true;
    std::uint64_t a, b;
    std::memcpy(&a, &x, sizeof a);
    std::memcpy(&b, &y, sizeof b);
    return a == b;
}

std::string hex(double x)
{
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%a", x);
    return tampon;
}

// A result as the reference writes it: degree and parts, or parts, or flags.
using valeurs = std::vector<double>;
using resultats = std::vector<std::pair<char const*, valeurs>>;

bool memes(valeurs const& a, valeurs const& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!memes_bits(a[i], b[i]))
            return false;
    return true;
}

std::string texte(valeurs const& v)
{
    std::string s;
    for (double x : v)
        s += (s.empty() ? "" : " ") + hex(x);
    return s;
}

valeurs de(complexe c) { return {c.reel(), c.img()}; }

template <class P>
valeurs de(P const& p)
{
    valeurs v{static_cast<double>(p.degre)};
    for (int i = 0; p.coef && i <= p.degre; ++i) {
        v.push_back(p.coef[i].reel());
        v.push_back(p.coef[i].img());
    }
    return v;
}

struct entree {
    int degre = 0;
    std::vector<complexe> coef;

    template <class P>
    P en() const
    {
        P p(degre);
        for (int i = 0; i <= degre; ++i)
            p.coef[i] = coef[static_cast<std::size_t>(i)];
        return p;
    }
};

// A line that is not what the reference writes: what is wrong with it.
struct mal_forme {
    std::string quoi;
};

// The whole word, or the line is not the reference's: a prefix that strtod
// would take ("0x1.8p" of a line cut short) is no number.
double lit_double(std::istream& in)
{
    std::string mot;
    if (!(in >> mot))
        throw mal_forme{"a value is missing"};
    char* fin = nullptr;
    double const x = std::strtod(mot.c_str(), &fin);
    if (fin != mot.c_str() + mot.size())
        throw mal_forme{"'" + mot + "' is not a number"};
    return x;
}

// A whole word of digits (a minus sign first where allowed), as an integer.
long long lit_entier(std::istream& in, bool signe)
{
    std::string mot;
    if (!(in >> mot))
        throw mal_forme{"a value is missing"};
    std::size_t const debut = signe && mot[0] == '-' ? 1 : 0;
    if (mot.size() == debut || mot.size() - debut > 18 ||
        mot.find_first_not_of("0123456789", debut) != std::string::npos)
        throw mal_forme{"'" + mot + "' is not an integer"};
    return std::stoll(mot);
}

std::string lit_mot(std::istream& in)
{
    std::string mot;
    if (!(in >> mot))
        throw mal_forme{"an operand is missing"};
    return mot;
}

void fin_de_ligne(std::istream& in)
{
    std::string mot;
    if (in >> mot)
        throw mal_forme{"'" + mot + "' follows the operands"};
}

bool parmi(std::string const& mot, std::initializer_list<std::string_view> liste)
{
    return std::any_of(liste.begin(), liste.end(), [&](std::string_view m) { return mot == m; });
}

complexe lit_complexe(std::istream& in)
{
    double const re = lit_double(in);
    return {re, lit_double(in)};
}

class verification {
  public:
    verification(std::ostream& rapport, std::string fichier)
        : rapport_(rapport), fichier_(std::move(fichier))
    {
    }

    void ligne(std::string const& contenu, int numero)
    {
        try {
            lit(contenu, numero);
        } catch (mal_forme const& m) {
            signale(numero, m.quoi + ": " + contenu);
        }
    }

    void signale(int numero, std::string const& quoi)
    {
        ++mal_formes_;
        std::string lieu = fichier_;
        if (numero > 0)
            lieu += ":" + std::to_string(numero);
        rapporte(lieu + ": " + quoi);
    }

    int verifies() const { return verifies_; }
    int differents() const { return differents_; }
    int mal_formes() const { return mal_formes_; }
    std::string const& premier() const { return premier_; } // what was reported first

  private:
    void rapporte(std::string const& ligne)
    {
        if (premier_.empty())
            premier_ = ligne;
        rapport_ << ligne << "\n";
    }

    void lit(std::string const& contenu, int numero)
    {
        std::istringstream in(contenu);
        std::string op;
        if (!(in >> op) || op[0] == '#')
            return;
        if (op == "p") {
            std::string const nom = lit_mot(in);
            entree e;
            if (!(in >> e.degre) || e.degre < -1)
                throw mal_forme{"no degree"};
            for (int i = 0; i <= e.degre; ++i)
                e.coef.push_back(lit_complexe(in));
            fin_de_ligne(in);
            polys_[nom] = e;
            return;
        }
        if (op == "g") { // drawn coefficients, then some set by hand
            std::string const nom = lit_mot(in);
            long long const degre = lit_entier(in, true);
            if (degre < -1 || degre > degre_max)
                throw mal_forme{"no degree"};
            auto const graine = static_cast<std::uint64_t>(lit_entier(in, false));
            std::string const sorte = lit_mot(in);
            if (!parmi(sorte, {"complexe", "reel"}))
                throw mal_forme{"unknown kind of coefficients '" + sorte + "'"};
            entree e;
            e.degre = static_cast<int>(degre);
            e.coef = controle::coefficients_tires(e.degre, graine, sorte == "reel");
            while (in >> std::ws, !in.eof()) {
                long long const i = lit_entier(in, false);
                if (i > degre)
                    throw mal_forme{"no coefficient " + std::to_string(i)};
                e.coef[static_cast<std::size_t>(i)] = lit_complexe(in);
            }
            polys_[nom] = e;
            return;
        }
        if (op == "z") {
            std::string const nom = lit_mot(in);
            complexe const z = lit_complexe(in);
            fin_de_ligne(in);
            points_[nom] = z;
            return;
        }
        auto const egal = contenu.find(" = ");
        if (egal == std::string::npos)
            throw mal_forme{"no result"};
        std::string const gauche = contenu.substr(0, egal);
        std::istringstream attendu_texte(contenu.substr(egal + 3));
        valeurs attendu;
        while (attendu_texte >> std::ws, !attendu_texte.eof())
            attendu.push_back(lit_double(attendu_texte));
        std::istringstream operandes(gauche);
        operandes >> op;
        resultats obtenus;
        calcule(op, operandes, obtenus); // none for a case of the other revision
        for (auto const& [ou, obtenu] : obtenus) {
            ++verifies_;
            if (!memes(obtenu, attendu)) {
                ++differents_;
                rapporte(fichier_ + ":" + std::to_string(numero) + ": " + gauche + " (" + ou +
                         "): got " + texte(obtenu) + ", expected " + texte(attendu));
            }
        }
    }

    // What the library gives for one case, in each type that has it; nothing
    // for a case of the other revision.
    void calcule(std::string const& op, std::istream& in, resultats& r)
    {
        valeurs v;
        if (complexes(op, in, v)) {
            fin_de_ligne(in);
            r.emplace_back("complexe", v);
            return;
        }
        std::string rev;
        if (parmi(op, {"integral", "norm2", "norm", "scalaire"})) {
            rev = lit_mot(in);
            if (!parmi(rev, {"segment", "hermite", "legendre"}))
                throw mal_forme{"unknown revision '" + rev + "'"};
        } else if (!parmi(op, {"valeur", "somme", "produit", "conjuge", "convert", "derivative",
                               "primitive", "empreinte_produit", "empreinte_valeurs"})) {
            throw mal_forme{"unknown operation '" + op + "'"};
        }
        std::string const reste = lit_reste(in);
#ifdef VERIFIE_PONDERES
        using herm = polynome<&hermite, segment>;
        using leg = polynome<&legendre, segment>;
        if (rev.empty()) { // the shared operations, in both revisions
            essaie("hermite", &verification::commun<herm>, op, reste, r);
            essaie("legendre", &verification::commun<leg>, op, reste, r);
        } else if (rev == "hermite") {
            essaie("hermite", &verification::pondere<herm>, op, reste, r);
        } else if (rev == "legendre") {
            essaie("legendre", &verification::pondere<leg>, op, reste, r);
        }
#else
        using seg = polynome<segment>;
        if (rev.empty())
            essaie("segment", &verification::commun<seg>, op, reste, r);
        else if (rev == "segment")
            essaie("segment", &verification::pondere<seg>, op, reste, r);
#endif
    }

    void essaie(char const* ou,
                bool (verification::*f)(std::string const&, std::istream&, valeurs&),
                std::string const& op, std::string const& reste, resultats& r)
    {
        std::istringstream in(reste);
        valeurs v;
        if ((this->*f)(op, in, v)) {
            fin_de_ligne(in);
            r.emplace_back(ou, v);
        }
    }

    static std::string lit_reste(std::istream& in)
    {
        std::string s, mot;
        while (in >> mot)
            s += mot + " ";
        return s;
    }

    complexe point(std::istream& in)
    {
        std::string const nom = lit_mot(in);
        auto const z = points_.find(nom);
        if (z == points_.end())
            throw mal_forme{"unknown point '" + nom + "'"};
        return z->second;
    }

    template <class P>
    P polynome_nomme(std::istream& in)
    {
        std::string const nom = lit_mot(in);
        auto const p = polys_.find(nom);
        if (p == polys_.end())
            throw mal_forme{"unknown polynomial '" + nom + "'"};
        return p->second.template en<P>();
    }

    bool complexes(std::string const& op, std::istream& in, valeurs& r)
    {
        if (op == "module") {
            r = {point(in).module()};
        } else if (op == "conjuge_c") {
            r = de(point(in).conjuge());
        } else if (op == "cs") {
            double const s = lit_double(in);
            r = de(s * point(in));
        } else if (parmi(op, {"c+", "c-", "c*", "c/", "compare"})) {
            complexe const x = point(in);
            complexe const y = point(in);
            if (op == "c+")
                r = de(x + y);
            else if (op == "c-")
                r = de(x - y);
            else if (op == "c*")
                r = de(x * y);
            else if (op == "c/")
                r = de(x / y);
            else
                r = {double(x < y), double(x > y), double(x == y)};
        } else if (op == "expression") {
            r = expression(in);
        } else if (op == "boucle") {
            r = boucle(in);
        } else {
            return false;
        }
        return true;
    }

    // A user's expression, by the name of its form.
    valeurs expression(std::istream& in)
    {
        std::string const nom = lit_mot(in);
        auto const* const f = std::find_if(
            std::begin(expressions_utilisateur::formes), std::end(expressions_utilisateur::formes),
            [&](expressions_utilisateur::forme const& g) { return nom == g.nom; });
        if (f == std::end(expressions_utilisateur::formes))
            throw mal_forme{"unknown expression '" + nom + "'"};
        double s = 0.0;
        complexe z[4];
        int n = 0;
        for (char const* o = f->operandes; *o; ++o) {
            if (*o == 's')
                s = lit_double(in);
            else
                z[n++] = point(in);
        }
        complexe const r = f->f(s, z[0], z[1], z[2], z[3]);
        return f->reel ? valeurs{r.reel()} : de(r);
    }

    // r[i] of a user's loop, which runs once over its whole arrays.
    valeurs boucle(std::istream& in)
    {
        std::string const nom = lit_mot(in);
        auto const* const b =
            std::find_if(std::begin(expressions_utilisateur::boucles),
                         std::end(expressions_utilisateur::boucles),
                         [&](expressions_utilisateur::boucle const& c) { return nom == c.nom; });
        if (b == std::end(expressions_utilisateur::boucles))
            throw mal_forme{"unknown loop '" + nom + "'"};
        double const s = lit_double(in);
        complexe const a = point(in);
        std::string const x = lit_mot(in), y = lit_mot(in);
        std::string const cle =
            nom + " " + hex(s) + " " + hex(a.reel()) + " " + hex(a.img()) + " " + x + " " + y;
        auto deja = boucles_.find(cle);
        if (deja == boucles_.end()) {
            auto const px = polys_.find(x), py = polys_.find(y);
            if (px == polys_.end() || py == polys_.end() ||
                px->second.coef.size() != py->second.coef.size())
                throw mal_forme{"no arrays '" + x + "' and '" + y + "' of one length"};
            std::vector<complexe> const& cx = px->second.coef;
            std::vector<complexe> r(cx.size());
            b->f(s, a, cx.data(), py->second.coef.data(), r.data(), static_cast<int>(r.size()));
            deja = boucles_.emplace(cle, std::move(r)).first;
        }
        std::string const i = lit_mot(in);
        std::size_t const n = deja->second.size();
        std::size_t k = n;
        if (i.find_first_not_of("0123456789") == std::string::npos && i.size() < 10)
            k = static_cast<std::size_t>(std::stoul(i));
        if (k >= n)
            throw mal_forme{"no element " + i + " in '" + x + "'"};
        return de(deja->second[k]);
    }

    // Evaluation, algebra and the calculus that does not integrate.
    template <class P>
    bool commun(std::string const& op, std::istream& in, valeurs& r)
    {
        P const p = polynome_nomme<P>(in);
        if (op == "valeur") {
            complexe const z = point(in);
            r = de(p(z));
            // The many-point form, the point in every lane of a pass and past
            // it: a value that differs from p(z) follows p(z)'s in the report.
            valeurs const une = r;
            for (complexe const v : p.evalue(std::vector<complexe>(17, z)))
                if (!memes(de(v), une)) {
                    r.push_back(v.reel());
                    r.push_back(v.img());
                    break;
                }
        } else if (op == "empreinte_produit") { // degree and digest of a long product
            valeurs const m = de(p * polynome_nomme<P>(in));
            r = {m[0], controle::empreinte(valeurs(m.begin() + 1, m.end()))};
        } else if (op == "empreinte_valeurs") {
            // Count and digest of the values at the coefficients of a
            // polynomial read as points, in one call, as users make it.
            std::string const x = lit_mot(in);
            auto const points = polys_.find(x);
            if (points == polys_.end())
                throw mal_forme{"unknown polynomial '" + x + "'"};
            valeurs v;
            for (complexe const w : p.evalue(points->second.coef)) {
                v.push_back(w.reel());
                v.push_back(w.img());
            }
            r = {static_cast<double>(points->second.coef.size()), controle::empreinte(v)};
        } else if (op == "somme" || op == "produit") {
            P const q = polynome_nomme<P>(in);
            r = de(op == "somme" ? p + q : p * q);
        } else if (op == "conjuge") {
            r = de(p.conjuge());
        } else if (op == "convert") {
            int n = 0;
            if (!(in >> n) || n > degre_max)
                throw mal_forme{"no degree"};
            r = de(p.convert(n));
        } else if (op == "derivative") {
            r = de(p.derivative());
        } else if (op == "primitive") {
            r = de(p.primitive());
        } else {
            return false;
        }
        return true;
    }

    // What each revision integrates in its own way.
    template <class P>
    bool pondere(std::string const& op, std::istream& in, valeurs& r)
    {
        P const p = polynome_nomme<P>(in);
        if (op == "integral") {
            r = de(p.integral());
        } else if (op == "norm2") {
            r = de(p.norm2());
        } else if (op == "scalaire") {
            r = de((p, polynome_nomme<P>(in)));
#ifdef VERIFIE_PONDERES
        } else if (op == "norm") { // only the weighted revision has it
            r = {p.norm()};
#endif
        } else {
            return false;
        }
        return true;
    }

    std::ostream& rapport_;
    std::string fichier_; // as the report names it
    std::map<std::string, entree> polys_;
    std::map<std::string, complexe> points_;
    std::map<std::string, std::vector<complexe>> boucles_;
    int verifies_ = 0;
    int differents_ = 0;
    int mal_formes_ = 0;
    std::string premier_;
};

// What is written to std::cout while it lives goes nowhere: the report has
// the real standard output, and what the operations write there themselves
// (the refusal line of a conversion) is dropped.
class sortie_ecartee {
  public:
    sortie_ecartee() : avant_(std::cout.rdbuf(ecarte_.rdbuf())) {}
    ~sortie_ecartee() { std::cout.rdbuf(avant_); }
    sortie_ecartee(sortie_ecartee const&) = delete;
    sortie_ecartee& operator=(sortie_ecartee const&) = delete;

  private:
    std::ostringstream ecarte_;
    std::streambuf* avant_;
};

// What a check of one text concluded: 0 when every result has its stored
// bits, 1 when one differs or the text has a fault; and why, in one line.
struct conclusion {
    int statut;
    std::string raison;
};

// Checks `texte`, a reference as a file holds it, named `fichier` in the
// report it writes to `rapport`. It returns for any text whatever: a line
// that is not the reference's is reported, never thrown.
conclusion verifie(std::string const& texte, std::string const& fichier, std::ostream& rapport)
{
    // The report goes where `rapport` went before std::cout was set aside,
    // when `rapport` is std::cout itself.
    std::ostream sortie(rapport.rdbuf());
    verification v(sortie, fichier);
    int numero = 0;
    {
        sortie_ecartee const ecartee;
        std::istringstream lignes(texte);
        for (std::string ligne; std::getline(lignes, ligne);)
            v.ligne(ligne, ++numero);
    }
    // Every line the reference writes ends with one: a last line without it
    // is what is left of a file cut short.
    if (!texte.empty() && texte.back() != '\n')
        v.signale(numero, "the file ends inside this line: it was cut short");
    if (v.verifies() == 0)
        v.signale(0, "no result to check in the whole file");
    rapport << types_verifies << ": " << v.verifies() << " results checked, " << v.differents()
            << " differ from the stored ones";
    if (v.mal_formes() > 0)
        rapport << ", and " << v.mal_formes() << " faults of the file itself";
    char const* const unite = unite_vectorielle();
    rapport << "\n"
            << "product kernel on " << unite << ": " << en_mots(unite) << "\n";
    bool const bon = v.differents() == 0 && v.mal_formes() == 0;
    // A verdict with no count in it, for scripts and examples to print as it
    // stands whatever the reference holds.
    rapport << types_verifies << ": "
            << (bon ? "every result has its stored bits" : "FAILED, see the lines above") << "\n";
    if (bon)
        return {0, "every result has its stored bits"};
    return {1, v.premier()};
}

} // namespace

#ifndef VERIFIE_REFERENCE_SANS_MAIN

int main(int argc, char** argv)
{
    std::string const programme = argc > 0 ? nom_seul(argv[0]) : "verifie_reference";
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        usage(std::cout, programme);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        usage(std::cerr, programme);
        return 2;
    }
    std::string const chemin = argv[1];
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) {
        std::cerr << programme << ": cannot read " << chemin << "\n";
        return 2;
    }
    std::string const texte{std::istreambuf_iterator<char>(fichier),
                            std::istreambuf_iterator<char>()};
    return verifie(texte, nom_seul(chemin), std::cout).statut;
}
#endif
