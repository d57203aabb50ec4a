// SPDX-License-Identifier: MIT
#include <mathvaleurs/rationnel/rationnel.h>

#include <climits>
#include <cstdint>
#include <iostream>
#include <utility>

#include <mathvaleurs/rationnel/modulo.h>

using mathvaleurs_detail::difference_modulo;
using mathvaleurs_detail::int_modulo;
using mathvaleurs_detail::produit_modulo;
using mathvaleurs_detail::somme_modulo;

namespace {

// The order of n1/d1 against n2/d2, as -1, 0 or 1.
//
// Cross-multiplying compares n1*d2 with d1*n2, that is the two values each
// multiplied by d1*d2. When d1*d2 is negative that reverses the order, so the
// two sides are swapped back: 1/-2 < 1/3 holds. In 64 bits each product is
// exact (at most 2^62 in magnitude). With a zero denominator there is no
// value to order, and the stored fields are compared as they stand.
int ordre(int n1, int d1, int n2, int d2)
{
    std::int64_t gauche = std::int64_t{n1} * d2;
    std::int64_t droite = std::int64_t{d1} * n2;
    if (d1 != 0 && d2 != 0 && (d1 < 0) != (d2 < 0))
        std::swap(gauche, droite);
    return (gauche > droite) - (gauche < droite);
}

} // namespace

// construction

rationnel::rationnel(rationnel const& r) : n(r.n), d(r.d) {}

rationnel& rationnel::operator=(rationnel const& r)
{
    if (this != &r) {
        n = r.n;
        d = r.d;
    }
    return *this;
}

// access

int rationnel::num() { return n; }
int rationnel::dem() { return d; }

rationnel rationnel::modify_n(int num)
{
    n = num;
    return *this;
}

rationnel rationnel::modify_d(int den)
{
    d = den;
    return *this;
}

// The sign of n*d, computed exactly.
bool rationnel::positif() { return std::int64_t{n} * d > 0; }
bool rationnel::negatif() { return std::int64_t{n} * d < 0; }

// conversion

// Truncation toward zero. The two quotients that do not exist in int are
// saturated rather than trapped: n/0 goes to the end of the range on n's side
// (0/0 to 0), and INT_MIN/-1 to INT_MAX.
rationnel::operator int()
{
    if (d == 0)
        return n > 0 ? INT_MAX : n < 0 ? INT_MIN : 0;
    if (n == INT_MIN && d == -1)
        return INT_MAX;
    return n / d;
}

// A zero denominator gives the IEEE quotient: an infinity, or NaN for 0/0.
rationnel::operator double() { return static_cast<double>(n) / static_cast<double>(d); }

// arithmetic

// The fields of each result are set directly: a zero denominator reached
// this way is kept, without the constructor's check.

rationnel rationnel::operator+(rationnel r)
{
    rationnel s;
    s.n = somme_modulo(produit_modulo(n, r.d), produit_modulo(d, r.n));
    s.d = produit_modulo(d, r.d);
    return s;
}

rationnel rationnel::operator-(rationnel r)
{
    rationnel s;
    s.n = difference_modulo(produit_modulo(n, r.d), produit_modulo(d, r.n));
    s.d = produit_modulo(d, r.d);
    return s;
}

rationnel rationnel::operator*(rationnel r)
{
    rationnel s;
    s.n = produit_modulo(n, r.n);
    s.d = produit_modulo(d, r.d);
    return s;
}

rationnel rationnel::operator/(rationnel r)
{
    rationnel s;
    s.n = produit_modulo(n, r.d);
    s.d = produit_modulo(d, r.n);
    return s;
}

// Exact in 64 bits, then wrapped like the other products. Wherever the
// product fits in an int this is also its value computed in double and
// truncated.
rationnel operator*(int k, rationnel const& r)
{
    rationnel s;
    s.n = int_modulo(std::int64_t{k} * r.n);
    s.d = r.d;
    return s;
}

// comparison

bool rationnel::operator<(rationnel r) { return ordre(n, d, r.n, r.d) < 0; }
bool rationnel::operator>(rationnel r) { return ordre(n, d, r.n, r.d) > 0; }
bool rationnel::operator==(rationnel r) { return ordre(n, d, r.n, r.d) == 0; }

// printers

std::ostream& operator<<(std::ostream& os, rationnel const& r) { return os << r.n << "/" << r.d; }

void plot_r::plot(rationnel r)
{
    std::cout << ">>> Sortie par classe amis."
              << " n: " << r.n << " d: " << r.d << std::endl;
}

// The label alone: the value is not written.
void plot_objet(rationnel) { std::cout << ">>> objet rationnel " << std::endl; }
void plot_objet2(rationnel& r) { plot_objet(r); }

void plot_values(rationnel r) { std::cout << ">>> n: " << r.n << " d: " << r.d << std::endl; }

// self-tests

// Four operations without normalisation: 1/2 + 1/3, times -2/5, divided by
// 1/2, minus 1/3 is -1 held as -90/90. A reducing implementation fails.
int rationnel::testu_1()
{
    rationnel a(1, 2);
    rationnel b(1, 3);
    rationnel c(-2, 5);
    *this = a + b;
    *this = *this * c;
    *this = *this / a - b;
    return num() == -90 && dem() == 90 ? 0 : 1;
}

// Signs through the setters: 1/2, -1/2, then -1/-2.
int rationnel::testu_2()
{
    rationnel a(1, 2);
    *this = a;
    bool const premier = positif();
    modify_n(-1);
    bool const deuxieme = negatif();
    modify_d(-2);
    bool const troisieme = positif();
    return premier && deuxieme && troisieme ? 0 : 1;
}

int rationnel::testu_3()
{
    rationnel a(1, 2);
    rationnel b(1, 3);
    rationnel c(3, 6);
    *this = a;
    bool const premier = b < *this;
    bool const deuxieme = *this > b;
    bool const troisieme = *this == c;
    return premier && deuxieme && troisieme ? 0 : 1;
}

int rationnel::all_testsu()
{
    rationnel t;
    int const echecs = t.testu_1() + t.testu_2() + t.testu_3();
    std::cout << "Tests unitaires réussis, classe rationnel: " << 3 - echecs << "/3" << std::endl;
    return 0;
}
