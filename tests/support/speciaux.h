// SPDX-License-Identifier: MIT
#ifndef TESTS_SUPPORT_SPECIAUX_H
#define TESTS_SUPPORT_SPECIAUX_H

#include <limits>

// The special values every arithmetic test walks through.
namespace speciaux {
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double qnan = std::numeric_limits<double>::quiet_NaN();
constexpr double tiny = std::numeric_limits<double>::denorm_min();
constexpr double huge = std::numeric_limits<double>::max();
constexpr double valeurs[] = {0.0, -0.0, 1.0, -1.0, tiny, -tiny, huge, -huge, inf, -inf, qnan};
} // namespace speciaux

#endif
