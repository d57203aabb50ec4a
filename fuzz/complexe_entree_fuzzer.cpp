// SPDX-License-Identifier: MIT
// The complex input operator on arbitrary text: it must end, whatever the
// bytes, with no memory or undefined-behaviour fault.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "octets.h"
#include "support/capture.h"
#include <mathvaleurs/complexe/complexe.h>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t taille)
{
    sortie_capturee sortie;
    std::istringstream entree(std::string(reinterpret_cast<char const*>(data), taille));
    complexe c;
    // Each read takes at least one character or fails, so this ends; the
    // bound only keeps a long input from doing the same thing forever.
    for (int i = 0; i < 256 && entree; ++i) {
        entree >> c;
        (void)c.module();
    }
    std::string const invites = sortie.prend();
    EXIGE(invites.size() % std::string(" partie reel:\n partie img:\n").size() == 0);
    return 0;
}
