// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_RATIONNEL_RATIONNEL_H
#define MATHVALEURS_RATIONNEL_RATIONNEL_H

#include <cstdlib>
#include <iostream>

#include <mathvaleurs/export.h>

/// \file
/// The rational number, rationnel, its free operators and its printers.

/// A fraction of two ints, kept exactly as the operations make it: never
/// reduced and never sign-normalised, so 1/2 + 1/2 is 4/4 and -1/-2 is a value
/// of its own (equal to 1/2).
///
/// Int arithmetic wraps modulo 2^32 rather than overflowing. Comparisons and
/// signs are computed exactly, in 64 bits.
///
/// No member is const, there is no `!=`, and a rationnel does not compare
/// with an int: work on a copy, write `!(r == s)`, and compare with a
/// rationnel, `r == rationnel(0, 1)`. What each means for a user's code,
/// std::map and std::set included, is in the README, A tour of the classes.
class MATHVALEURS_EXPORT rationnel {
  public:
    // construction

    /// 0/1.
    rationnel() : n(0), d(1) {}

    /// num/den, as given: neither reduced nor sign-normalised.
    /// A zero denominator is fatal: the message ">>> un dénominateur ne peut
    /// être nul" is written on standard output and the process ends with
    /// EXIT_FAILURE; the caller never regains control.
    rationnel(int num, int den) : n(num), d(den)
    {
        if (den == 0) {
            std::cout << ">>> un dénominateur ne peut être nul" << std::endl;
            std::exit(EXIT_FAILURE);
        }
    }

    /// A copy of the numerator and the denominator.
    rationnel(rationnel const& r);
    /// Nothing to release.
    ~rationnel() {}
    /// Copies the numerator and the denominator.
    rationnel& operator=(rationnel const& r);

    // access

    /// The numerator.
    int num();
    /// The denominator.
    int dem();
    /// Sets the numerator and returns a copy of the changed value.
    /// Setters hand back a copy, not a reference. Neither checks its argument:
    /// modify_d(0) is accepted without a word.
    rationnel modify_n(int num);
    /// Sets the denominator and returns a copy of the changed value; 0 is
    /// accepted without a word (see modify_n()).
    rationnel modify_d(int den);
    /// Whether n·d > 0, computed exactly in 64 bits: -1/-2 is positive.
    bool positif();
    /// Whether n·d < 0, computed exactly in 64 bits.
    bool negatif();

    // conversion

    /// The quotient n / d, truncated toward zero. Where it does not exist, it
    /// saturates: INT_MAX for a positive n over 0 and for INT_MIN / -1,
    /// INT_MIN for a negative n over 0, and 0 for 0/0.
    operator int();
    /// double(n) / double(d): a zero denominator gives an infinity, or NaN
    /// for 0/0.
    operator double();

    // arithmetic, wrapping modulo 2^32

    /// (n·r.d + d·r.n) / (d·r.d), each int operation wrapping modulo 2^32;
    /// not reduced, so 1/2 + 1/2 is 4/4. A zero denominator reached so is
    /// kept.
    rationnel operator+(rationnel r);
    /// (n·r.d - d·r.n) / (d·r.d), wrapping modulo 2^32, not reduced.
    rationnel operator-(rationnel r);
    /// (n·r.n) / (d·r.d), wrapping modulo 2^32, not reduced.
    rationnel operator*(rationnel r);
    /// (n·r.d) / (d·r.n), wrapping modulo 2^32, not reduced. Dividing by a
    /// zero numerator gives a zero denominator, kept without a word.
    rationnel operator/(rationnel r);

    // comparison

    /// Exact, in 64 bits: n·r.d against d·r.n, the two sides swapped when the
    /// denominators have opposite signs.
    bool operator<(rationnel r);
    /// Exact, as operator<.
    bool operator>(rationnel r);
    /// Exact: 1/2 == 2/4 and 1/2 == -1/-2. There is no `!=` (README, A tour
    /// of the classes).
    bool operator==(rationnel r);

    // self-tests

    /// Self-test: 1/2 + 1/3, times -2/5, divided by 1/2, minus 1/3 is -1
    /// held as -90/90, which a reducing implementation would not give. Leaves
    /// it in *this; returns 0 when it holds, 1 otherwise.
    int testu_1();
    /// Self-test of the signs through the setters: 1/2, -1/2, then -1/-2.
    /// Leaves -1/-2 in *this; returns 0 when they hold, 1 otherwise.
    int testu_2();
    /// Self-test of the comparisons: 1/3 < 1/2, 1/2 > 1/3 and 1/2 == 3/6.
    /// Leaves 1/2 in *this; returns 0 when they hold, 1 otherwise.
    int testu_3();
    /// Runs the three self-tests on a value of its own and writes
    /// "Tests unitaires réussis, classe rationnel: k/3" on standard output.
    /// Returns 0 whatever k is.
    int all_testsu();

    friend class plot_r;
    // Exported from their first declaration on, as complexe's friends are.
    friend MATHVALEURS_EXPORT std::ostream& operator<<(std::ostream& os, rationnel const& r);
    friend MATHVALEURS_EXPORT void plot_values(rationnel r);
    friend MATHVALEURS_EXPORT rationnel operator*(int k, rationnel const& r);

  private:
    // Invariant: none beyond the two ints. d is not 0 when the value comes
    // from the two-int constructor, but modify_d and operator/ can make it 0.
    int n;
    int d;
};

/// The numerator only is multiplied: k * (n/d) is (k*n)/d, the product exact
/// in 64 bits and then wrapped modulo 2^32.
MATHVALEURS_EXPORT rationnel operator*(int k, rationnel const& r);
/// Writes "n/d", as given: "-1/-2". No line is ended.
MATHVALEURS_EXPORT std::ostream& operator<<(std::ostream& os, rationnel const& r);

// printers, one line each on standard output

/// A printer of rationnel values, on standard output.
class MATHVALEURS_EXPORT plot_r {
  public:
    /// Writes ">>> Sortie par classe amis. n: <n> d: <d>" and ends the line.
    void plot(rationnel r);
};

/// Writes ">>> objet rationnel " and ends the line; the value is not written.
MATHVALEURS_EXPORT void plot_objet(rationnel r);
/// The same as plot_objet(), for a value passed by reference.
MATHVALEURS_EXPORT void plot_objet2(rationnel& r);
/// Writes ">>> n: <n> d: <d>" and ends the line.
MATHVALEURS_EXPORT void plot_values(rationnel r);

#endif
