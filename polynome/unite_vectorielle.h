// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_POLYNOME_UNITE_VECTORIELLE_H
#define MATHVALEURS_POLYNOME_UNITE_VECTORIELLE_H

#include <mathvaleurs/export.h>

/// \file
/// The vector unit that the polynomials' long operations run on.

/// The vector unit on which the product of polynomials and the evaluation at
/// many points run in this process, as Highway names it: "AVX3" (AVX-512),
/// "AVX2", "SSE4", "NEON", "SVE", "EMU128" (no vector unit: one lane at a
/// time)... It is the widest unit that both the processor has and the
/// library was built for, chosen at run time. The results have the same
/// bits on every unit; only the time differs. The string is static: it is
/// never to be freed.
MATHVALEURS_EXPORT char const* unite_vectorielle();

#endif
