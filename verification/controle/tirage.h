// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_CONTROLE_TIRAGE_H
#define MATHVALEURS_CONTROLE_TIRAGE_H

// The long inputs of the stored reference are drawn, not written out: a
// polynomial of degree 4 000 takes 180 kB as hexadecimal literals and its
// seed a few bytes. The reference's generator and the check draw them with
// these functions, whose draws are exact under any compiler and flags (a
// 52-bit integer times a power of two, less 1, all exact). A long result is
// stored as a digest of its bits in the same way.

#include <cstdint>
#include <cstring>
#include <vector>

#include <mathvaleurs/complexe/complexe.h>

namespace controle {

// splitmix64: the same draws everywhere.
inline std::uint64_t suivant(std::uint64_t& etat)
{
    std::uint64_t z = (etat += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// In [-1, 1), on a grid of 2^-52: (u - 2^52)·2^-52 for a 52-bit u, the
// difference taken in integers so that no sum follows the product, which a
// user's flags could fuse with it (harmless here, every step being exact,
// but a fused instruction in the check is one too many).
inline double partie_tiree(std::uint64_t& etat)
{
    auto const u = static_cast<std::int64_t>(suivant(etat) >> 12);
    return static_cast<double>(u - (std::int64_t{1} << 52)) * 0x1p-52;
}

// Coefficients 0 to degre, the real part drawn before the imaginary one; a
// real polynomial's imaginary parts are +0, which lets a real point's
// evaluation stop on its own grounds.
inline std::vector<complexe> coefficients_tires(int degre, std::uint64_t graine, bool reels)
{
    std::vector<complexe> c;
    for (int i = 0; i <= degre; ++i) {
        double const re = partie_tiree(graine);
        c.emplace_back(re, reels ? 0.0 : partie_tiree(graine));
    }
    return c;
}

// 52 bits of a digest of the doubles' bits, every NaN as one NaN (no result
// fixes a NaN's sign or payload): a double holds them exactly, so the digest
// is stored and compared like any value. Each double goes through a
// bijective mix, so a change to one of them changes the digest.
inline double empreinte(std::vector<double> const& x)
{
    std::uint64_t h = x.size();
    for (double d : x) {
        std::uint64_t b;
        std::memcpy(&b, &d, sizeof b);
        if ((b & 0x7fffffffffffffffULL) > 0x7ff0000000000000ULL) // read from the bits,
            b = 0x7ff8000000000000ULL; // which no flag of the user's lets the compiler fold
        std::uint64_t etat = h ^ b;
        h = suivant(etat);
    }
    return static_cast<double>(h >> 12);
}

} // namespace controle

#endif
