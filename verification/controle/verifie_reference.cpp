// Checks this build of the library against its stored exact results: every
// case of reference.txt is computed again and its bits compared (every NaN
// matching every NaN). Each result that differs is reported with its line;
// the status is 1 if one does, 0 otherwise.
//
//   verifie_reference [reference.txt]
//
// Built once per revision of polynome, which never share a program: without
// VERIFIE_PONDERES it checks polynome<segment>, with it polynome<&hermite,
// segment> and polynome<&legendre, segment>; both check complexe.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <mathvaleurs/complexe/complexe.h>
#ifdef VERIFIE_PONDERES
#include <mathvaleurs/ponderes/polynome.h>
#else
#include <mathvaleurs/polynome/polynome.h>
#endif

#ifndef MATHVALEURS_REFERENCE
#define MATHVALEURS_REFERENCE "reference.txt"
#endif

namespace {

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

double lit_double(std::istream& in)
{
    std::string mot;
    in >> mot;
    return std::strtod(mot.c_str(), nullptr);
}

complexe lit_complexe(std::istream& in)
{
    double const re = lit_double(in);
    return {re, lit_double(in)};
}

class verification {
  public:
    explicit verification(std::ostream& rapport) : rapport_(rapport) {}

    void ligne(std::string const& contenu, int numero)
    {
        std::istringstream in(contenu);
        std::string op;
        if (!(in >> op) || op[0] == '#')
            return;
        if (op == "p") {
            std::string nom;
            entree e;
            in >> nom >> e.degre;
            for (int i = 0; i <= e.degre; ++i)
                e.coef.push_back(lit_complexe(in));
            polys_[nom] = e;
            return;
        }
        if (op == "z") {
            std::string nom;
            in >> nom;
            points_[nom] = lit_complexe(in);
            return;
        }
        std::string const gauche = contenu.substr(0, contenu.find(" = "));
        std::istringstream attendu_texte(contenu.substr(contenu.find(" = ") + 3));
        valeurs attendu;
        for (std::string mot; attendu_texte >> mot;)
            attendu.push_back(std::strtod(mot.c_str(), nullptr));
        resultats obtenus;
        calcule(op, in, obtenus); // none for a case of the other revision
        for (auto const& [ou, obtenu] : obtenus) {
            ++verifies_;
            if (!memes(obtenu, attendu)) {
                ++differents_;
                rapport_ << "reference.txt:" << numero << ": " << gauche << " (" << ou << "): got "
                         << texte(obtenu) << ", expected " << texte(attendu) << "\n";
            }
        }
    }

    int verifies() const { return verifies_; }
    int differents() const { return differents_; }

  private:
    // What the library gives for one case, in each type that has it; nothing
    // for a case of the other revision.
    void calcule(std::string const& op, std::istream& in, resultats& r)
    {
        valeurs v;
        if (complexes(op, in, v)) {
            r.emplace_back("complexe", v);
            return;
        }
        std::string rev;
        if (op == "integral" || op == "norm2" || op == "norm" || op == "scalaire")
            in >> rev;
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
        if ((this->*f)(op, in, v))
            r.emplace_back(ou, v);
    }

    static std::string lit_reste(std::istream& in)
    {
        std::string s, mot;
        while (in >> mot)
            s += mot + " ";
        return s;
    }

    bool complexes(std::string const& op, std::istream& in, valeurs& r)
    {
        std::string a, b;
        if (op == "module") {
            in >> a;
            r = {points_[a].module()};
        } else if (op == "conjuge_c") {
            in >> a;
            r = de(points_[a].conjuge());
        } else if (op == "cs") {
            double const s = lit_double(in);
            in >> a;
            r = de(s * points_[a]);
        } else if (op == "c+" || op == "c-" || op == "c*" || op == "c/" || op == "compare") {
            in >> a >> b;
            complexe const x = points_[a], y = points_[b];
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
        } else {
            return false;
        }
        return true;
    }

    // Evaluation, algebra and the calculus that does not integrate.
    template <class P>
    bool commun(std::string const& op, std::istream& in, valeurs& r)
    {
        std::string a, b;
        in >> a;
        P const p = polys_[a].template en<P>();
        if (op == "valeur") {
            in >> b;
            r = de(p(points_[b]));
        } else if (op == "somme" || op == "produit") {
            in >> b;
            P const q = polys_[b].template en<P>();
            r = de(op == "somme" ? p + q : p * q);
        } else if (op == "conjuge") {
            r = de(p.conjuge());
        } else if (op == "convert") {
            int n = 0;
            in >> n;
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
        std::string a, b;
        in >> a;
        P const p = polys_[a].template en<P>();
        if (op == "integral") {
            r = de(p.integral());
        } else if (op == "norm2") {
            r = de(p.norm2());
        } else if (op == "scalaire") {
            in >> b;
            r = de((p, polys_[b].template en<P>()));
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
    std::map<std::string, entree> polys_;
    std::map<std::string, complexe> points_;
    int verifies_ = 0;
    int differents_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    char const* const chemin = argc > 1 ? argv[1] : MATHVALEURS_REFERENCE;
    std::ifstream fichier(chemin);
    if (!fichier) {
        std::cerr << "cannot read " << chemin << "\n";
        return 2;
    }
    // The report goes to the real standard output; what the operations write
    // there themselves (the refusal line of a conversion) is dropped.
    std::ostream rapport(std::cout.rdbuf());
    std::ostringstream ecarte;
    std::cout.rdbuf(ecarte.rdbuf());
    verification v(rapport);
    int numero = 0;
    for (std::string ligne; std::getline(fichier, ligne);)
        v.ligne(ligne, ++numero);
    std::cout.rdbuf(rapport.rdbuf());
#ifdef VERIFIE_PONDERES
    char const* const quoi = "complexe, polynome<&hermite, segment>, polynome<&legendre, segment>";
#else
    char const* const quoi = "complexe, polynome<segment>";
#endif
    rapport << quoi << ": " << v.verifies() << " results checked, " << v.differents()
            << " differ from the stored ones\n";
    return v.differents() == 0 && v.verifies() > 0 ? 0 : 1;
}
