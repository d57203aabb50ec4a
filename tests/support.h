#ifndef TESTS_SUPPORT_H
#define TESTS_SUPPORT_H

#include <limits>

#include "verification/bits.h"
#include "verification/capture.h"

// x = x hands back x itself; the caller checks that the value is unchanged.
// (Through a reference, so that no compiler sees a self-assignment to warn of.)
template <class T>
bool affecte_a_soi(T& x)
{
    T& meme = x;
    return &(x = meme) == &x;
}

// The special values every arithmetic test walks through.
namespace speciaux {
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double qnan = std::numeric_limits<double>::quiet_NaN();
constexpr double tiny = std::numeric_limits<double>::denorm_min();
constexpr double huge = std::numeric_limits<double>::max();
constexpr double valeurs[] = {0.0, -0.0, 1.0, -1.0, tiny, -tiny, huge, -huge, inf, -inf, qnan};
} // namespace speciaux

#endif
