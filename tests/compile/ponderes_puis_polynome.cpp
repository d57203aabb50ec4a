#include "ponderes/polynome.h"
#include "polynome/polynome.h"
