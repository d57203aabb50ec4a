#ifndef TESTS_COMPLEXE_SUPPORT_H
#define TESTS_COMPLEXE_SUPPORT_H

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support.h"
#include <mathvaleurs/complexe/complexe.h>

// Every digit of both parts.
inline std::string texte(complexe c)
{
    std::ostringstream s;
    s.precision(17);
    s << c;
    return s.str();
}

// Parts compared bit for bit, NaN matching NaN.
inline ::testing::AssertionResult vaut(complexe c, complexe attendu)
{
    if (memes_bits(c.reel(), attendu.reel()) && memes_bits(c.img(), attendu.img()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << texte(c) << ", expected " << texte(attendu);
}

inline ::testing::AssertionResult vaut(complexe c, double reel, double img)
{
    return vaut(c, complexe(reel, img));
}

#endif
