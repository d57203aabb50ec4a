// SPDX-License-Identifier: MIT
#include <mathvaleurs/polynome/polynome.h>

// Exits with 0 when a new degree-1 polynomial evaluates to real part 0.
int main() { return polynome<segment>(1)(complexe(1.0, 0.0)).reel() == 0.0 ? 0 : 1; }
