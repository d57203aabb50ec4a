// SPDX-License-Identifier: MIT
#ifndef RATIONNEL_RATIONNEL_H
#define RATIONNEL_RATIONNEL_H

#include <cstdlib>
#include <iostream>

#include <mathvaleurs/export.h>

// A fraction of two ints, kept exactly as the operations make it: never
// reduced and never sign-normalised, so 1/2 + 1/2 is 4/4 and -1/-2 is a value
// of its own (equal to 1/2).
//
// Int arithmetic wraps modulo 2^32 rather than overflowing. Comparisons and
// signs are computed exactly, in 64 bits.
//
// No member is const: the class is used as a plain value, copied and passed
// by value everywhere.
class MATHVALEURS_EXPORT rationnel {
  public:
    // construction

    rationnel() : n(0), d(1) {}

    // A zero denominator is fatal: the message is written and the process
    // ends with a failure status; the caller never regains control.
    rationnel(int num, int den) : n(num), d(den)
    {
        if (den == 0) {
            std::cout << ">>> un dénominateur ne peut être nul" << std::endl;
            std::exit(EXIT_FAILURE);
        }
    }

    rationnel(rationnel const& r);
    ~rationnel() {}
    rationnel& operator=(rationnel const& r);

    // access

    int num();
    int dem();
    // Setters hand back a copy, not a reference. Neither checks its argument:
    // modify_d(0) is accepted without a word.
    rationnel modify_n(int num);
    rationnel modify_d(int den);
    bool positif();
    bool negatif();

    // conversion

    operator int();
    operator double();

    // arithmetic, wrapping modulo 2^32

    rationnel operator+(rationnel r);
    rationnel operator-(rationnel r);
    rationnel operator*(rationnel r);
    rationnel operator/(rationnel r);

    // comparison

    bool operator<(rationnel r);
    bool operator>(rationnel r);
    bool operator==(rationnel r);

    // self-tests

    int testu_1();
    int testu_2();
    int testu_3();
    int all_testsu();

    friend class plot_r;
    friend std::ostream& operator<<(std::ostream& os, rationnel const& r);
    friend void plot_values(rationnel r);
    friend rationnel operator*(int k, rationnel const& r);

  private:
    // Invariant: none beyond the two ints. d is not 0 when the value comes
    // from the two-int constructor, but modify_d and operator/ can make it 0.
    int n;
    int d;
};

// The numerator only is multiplied: k * (n/d) is (k*n)/d.
MATHVALEURS_EXPORT rationnel operator*(int k, rationnel const& r);
MATHVALEURS_EXPORT std::ostream& operator<<(std::ostream& os, rationnel const& r);

// printers, one line each on standard output

class MATHVALEURS_EXPORT plot_r {
  public:
    void plot(rationnel r);
};

MATHVALEURS_EXPORT void plot_objet(rationnel r);
MATHVALEURS_EXPORT void plot_objet2(rationnel& r);
MATHVALEURS_EXPORT void plot_values(rationnel r);

#endif
