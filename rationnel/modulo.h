// SPDX-License-Identifier: MIT
#ifndef MATHVALEURS_RATIONNEL_MODULO_H
#define MATHVALEURS_RATIONNEL_MODULO_H

#include <cstdint>
#include <type_traits>

// Integer arithmetic that wraps instead of overflowing: the low bits of the
// exact result, read as two's complement, as the narrowing of a long to an
// int already does. The work is done in the unsigned type, where wrapping is
// defined, so the compiler never sees a signed overflow; the conversion back
// is modulo 2^N (defined since C++20, and what every C++17 compiler does).

namespace mathvaleurs_detail {

template <class I>
I somme_modulo(I x, I y)
{
    using U = std::make_unsigned_t<I>;
    return static_cast<I>(static_cast<U>(x) + static_cast<U>(y));
}

template <class I>
I difference_modulo(I x, I y)
{
    using U = std::make_unsigned_t<I>;
    return static_cast<I>(static_cast<U>(x) - static_cast<U>(y));
}

// Only for types at least as wide as int: narrower unsigned operands would be
// promoted to int and could overflow there.
template <class I>
I produit_modulo(I x, I y)
{
    static_assert(sizeof(I) >= sizeof(int));
    using U = std::make_unsigned_t<I>;
    return static_cast<I>(static_cast<U>(x) * static_cast<U>(y));
}

// The low 32 bits of an exact 64-bit result.
inline int int_modulo(std::int64_t x) { return static_cast<int>(static_cast<std::uint32_t>(x)); }

// T's own sum, wrapping for the integer types.
template <class T>
T somme(T x, T y)
{
    if constexpr (std::is_integral_v<T>)
        return somme_modulo(x, y);
    else
        return x + y;
}

} // namespace mathvaleurs_detail

#endif
