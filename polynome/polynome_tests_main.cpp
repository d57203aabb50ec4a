// SPDX-License-Identifier: MIT
#include <mathvaleurs/complexe/complexe.h>
#include <mathvaleurs/polynome/polynome.h>

// Runs complexe's self-tests, then polynome<segment>'s, and returns 0 whatever their outcome.
int main()
{
    complexe c;
    c.all_testsu();
    polynome<segment> p;
    p.all_testsu();
    return 0;
}
