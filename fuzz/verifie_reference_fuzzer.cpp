// SPDX-License-Identifier: MIT
// The check users run on their own build, given any text for a reference:
// it ends with status 0 or 1 and one line that says why, never with a
// signal or an exception. Its parser is compiled in from its own source, as
// the program has it; only the largest degree a line may ask for is lower,
// so that each input runs in a moment.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "octets.h"

#define VERIFIE_REFERENCE_SANS_MAIN
#define VERIFIE_DEGRE_MAX 5000
// Its command line (the usage, the program's name) is compiled, unused.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#include "verifie_reference.cpp" // NOLINT(bugprone-suspicious-include): the program's own parser
#pragma clang diagnostic pop

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t taille)
{
    std::string const texte(reinterpret_cast<char const*>(data), taille);
    std::ostringstream rapport;
    conclusion const c = verifie(texte, "entree.txt", rapport);
    EXIGE(c.statut == 0 || c.statut == 1);
    EXIGE(!c.raison.empty() && c.raison.find('\n') == std::string::npos);
    // The verdict, the report's last line, says what the status says.
    std::string const r = rapport.str();
    std::string const bon = "every result has its stored bits\n";
    bool const dit_bon =
        r.size() >= bon.size() && r.compare(r.size() - bon.size(), bon.size(), bon) == 0;
    EXIGE(dit_bon == (c.statut == 0));
    return 0;
}
