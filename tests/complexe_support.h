// SPDX-License-Identifier: MIT
#ifndef TESTS_COMPLEXE_SUPPORT_H
#define TESTS_COMPLEXE_SUPPORT_H

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/coefficients.h"
#include "support/speciaux.h"
#include <mathvaleurs/complexe/complexe.h>

// Parts compared bit for bit, NaN matching NaN.
inline ::testing::AssertionResult vaut(complexe c, complexe attendu)
{
    // Unlike ==, this tells 0.0 from -0.0 and accepts an expected NaN.
    if (memes_bits(c, attendu))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << texte(c) << ", expected " << texte(attendu);
}

// Lets a test give the expected parts as plain numbers; a negative zero, as in vaut(c, 2, -0.0),
// still counts.
inline ::testing::AssertionResult vaut(complexe c, double reel, double img)
{
    return vaut(c, complexe(reel, img));
}

#endif
