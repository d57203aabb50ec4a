// SPDX-License-Identifier: MIT
#include <mathvaleurs/complexe/complexe.h>

#include <iostream>

// access (the arithmetic is inline in the header)

complexe complexe::modify_reel(double x)
{
    partie_reel = x;
    return *this;
}

complexe complexe::modify_img(double x)
{
    partie_img = x;
    return *this;
}

// A negative zero counts as zero and NaN does not: the floating-point
// comparison with 0.0 says exactly that.
bool complexe::reel_pure() const { return partie_img == 0.0; }
bool complexe::img_pure() const { return partie_reel == 0.0; }

// comparison

// Built-in comparisons of the two moduli: a NaN modulus makes all three false.
bool complexe::operator<(complexe b) const { return module() < b.module(); }
bool complexe::operator>(complexe b) const { return module() > b.module(); }
bool complexe::operator==(complexe b) const { return module() == b.module(); }

// console

std::ostream& operator<<(std::ostream& os, complexe const& c)
{
    return os << c.partie_reel << "+i " << c.partie_img;
}

// The prompts go to standard output whatever stream is read, and the stream's
// state is left for the caller to examine: a failed read leaves the part as
// the extraction left it and the second prompt follows regardless.
std::istream& operator>>(std::istream& is, complexe& c)
{
    std::cout << " partie reel:" << std::endl;
    is >> c.partie_reel;
    std::cout << " partie img:" << std::endl;
    is >> c.partie_img;
    return is;
}

// self-tests

namespace {
// Exact parts, not the modulus: a test must reach its value, not merely one
// of the same size.
int echec_sauf(complexe const& c, double reel, double img)
{
    return c.reel() == reel && c.img() == img ? 0 : 1;
}
} // namespace

int complexe::testu_1()
{
    *this = 10.0 * complexe(2.0, -1.0);
    return echec_sauf(*this, 20.0, -10.0);
}

// 3 + 4i has an exact modulus, so its quotient by itself is exactly 1.
int complexe::testu_2()
{
    *this = complexe(3.0, 4.0) / complexe(3.0, 4.0);
    return echec_sauf(*this, 1.0, 0.0);
}

int complexe::testu_3()
{
    *this = complexe(2.0, 0.0) - complexe(1.0, -1.0) * complexe(1.0, 0.0);
    return echec_sauf(*this, 1.0, 1.0);
}

int complexe::all_testsu()
{
    complexe t;
    int const echecs = t.testu_1() + t.testu_2() + t.testu_3();
    std::cout << "Tests unitaires réussis, classe complexe: " << 3 - echecs << "/3" << std::endl;
    return 0;
}
