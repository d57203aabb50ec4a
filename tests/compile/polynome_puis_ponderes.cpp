#include "polynome/polynome.h"
#include "ponderes/polynome.h"
