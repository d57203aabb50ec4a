// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_CONTROLE_EXPRESSIONS_UTILISATEUR_H
#define MATHVALEURS_CONTROLE_EXPRESSIONS_UTILISATEUR_H

// Expressions and loops written as a user writes them over complexe, which
// the check compiles under the user's own compiler and flags: each product
// must still be rounded before the sum that follows it, here in a unit that
// is not the library's. Each is a function of its own, as in a user's code,
// where the compiler sees the whole expression or loop and may vectorise it.
// The stored results (reference.txt, "expression" and "boucle") were written
// by the oracle, with arithmetic of its own.

#include <mathvaleurs/complexe/complexe.h>

namespace expressions_utilisateur {

// A form of one expression: its operands are a double s and points a to d,
// those its signature names, in that order; its result is one complexe, or
// one double in the real part of r with r.img() unused.
struct forme {
    char const* nom;
    char const* operandes; // s, a, b, c, d
    bool reel;             // the result is a double
    complexe (*f)(double s, complexe a, complexe b, complexe c, complexe d);
};

inline forme const formes[] = {
    {"s*a+b", "sab", false,
     [](double s, complexe a, complexe b, complexe, complexe) { return s * a + b; }},
    {"s*a-b", "sab", false,
     [](double s, complexe a, complexe b, complexe, complexe) { return s * a - b; }},
    {"b+s*a", "sab", false,
     [](double s, complexe a, complexe b, complexe, complexe) { return b + s * a; }},
    {"b-s*a", "sab", false,
     [](double s, complexe a, complexe b, complexe, complexe) { return b - s * a; }},
    {"a*b+c", "abc", false,
     [](double, complexe a, complexe b, complexe c, complexe) { return a * b + c; }},
    {"a*b-c", "abc", false,
     [](double, complexe a, complexe b, complexe c, complexe) { return a * b - c; }},
    {"c+a*b", "abc", false,
     [](double, complexe a, complexe b, complexe c, complexe) { return c + a * b; }},
    {"c-a*b", "abc", false,
     [](double, complexe a, complexe b, complexe c, complexe) { return c - a * b; }},
    {"a*b+c*d", "abcd", false,
     [](double, complexe a, complexe b, complexe c, complexe d) { return a * b + c * d; }},
    {"a*b-c*d", "abcd", false,
     [](double, complexe a, complexe b, complexe c, complexe d) { return a * b - c * d; }},
    {"conj(a)+b", "ab", false,
     [](double, complexe a, complexe b, complexe, complexe) { return a.conjuge() + b; }},
    {"a*conj(b)+c", "abc", false,
     [](double, complexe a, complexe b, complexe c, complexe) { return a * b.conjuge() + c; }},
    {"a/b+c", "abc", false,
     [](double, complexe a, complexe b, complexe c, complexe) { return a / b + c; }},
    {"c-a/b", "abc", false,
     [](double, complexe a, complexe b, complexe c, complexe) { return c - a / b; }},
    {"re(a*b)+im(a*b)", "ab", true,
     [](double, complexe a, complexe b, complexe, complexe) {
         complexe const p = a * b;
         return complexe(p.reel() + p.img(), 0.0);
     }},
    {"re(s*a)-re(b)", "sab", true,
     [](double s, complexe a, complexe b, complexe, complexe) {
         return complexe((s * a).reel() - b.reel(), 0.0);
     }},
    {"|a|+|b|", "ab", true,
     [](double, complexe a, complexe b, complexe, complexe) {
         return complexe(a.module() + b.module(), 0.0);
     }},
};

// A loop over arrays x and y of n complexe, with a scalar s and a complex
// factor a, writing its result at i to r[i].
struct boucle {
    char const* nom;
    void (*f)(double s, complexe a, complexe const* x, complexe const* y, complexe* r, int n);
};

inline boucle const boucles[] = {
    // element-wise multiply-add, with a scalar and with a complex factor
    {"r=s*x+y",
     [](double s, complexe, complexe const* x, complexe const* y, complexe* r, int n) {
         for (int i = 0; i < n; ++i)
             r[i] = s * x[i] + y[i];
     }},
    {"r=a*x+y",
     [](double, complexe a, complexe const* x, complexe const* y, complexe* r, int n) {
         for (int i = 0; i < n; ++i)
             r[i] = a * x[i] + y[i];
     }},
    // accumulation into an array, one loop a term
    {"r=y,r+=a*x,r-=s*x",
     [](double s, complexe a, complexe const* x, complexe const* y, complexe* r, int n) {
         for (int i = 0; i < n; ++i)
             r[i] = y[i];
         for (int i = 0; i < n; ++i)
             r[i] = r[i] + a * x[i];
         for (int i = 0; i < n; ++i)
             r[i] = r[i] - s * x[i];
     }},
    // running sums of products, each partial sum kept
    {"t+=x*y",
     [](double, complexe, complexe const* x, complexe const* y, complexe* r, int n) {
         complexe t;
         for (int i = 0; i < n; ++i)
             r[i] = t = t + x[i] * y[i];
     }},
    {"t+=s*x",
     [](double s, complexe, complexe const* x, complexe const*, complexe* r, int n) {
         complexe t;
         for (int i = 0; i < n; ++i)
             r[i] = t = t + s * x[i];
     }},
};

} // namespace expressions_utilisateur

#endif
