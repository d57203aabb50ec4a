// The order of the two headers is the point.
// clang-format off
#include "ponderes/polynome.h"
#include "polynome/polynome.h"
