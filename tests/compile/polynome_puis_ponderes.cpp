// The order of the two headers is the point.
// clang-format off
#include "polynome/polynome.h"
#include "ponderes/polynome.h"
