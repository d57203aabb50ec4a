// SPDX-License-Identifier: MIT
#ifndef TESTS_DEUX_REVISIONS_H
#define TESTS_DEUX_REVISIONS_H

#include <mathvaleurs/complexe/complexe.h>

// The same member, integral(), of 1 + 2x in each revision, from a unit of
// its own.
complexe integrale_segment();
complexe integrale_hermite();

#endif
