// SPDX-License-Identifier: MIT
// The order of the two headers is the point.
// clang-format off
#include <mathvaleurs/ponderes/polynome.h>
#include <mathvaleurs/polynome/polynome.h>
