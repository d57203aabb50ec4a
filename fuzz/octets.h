// SPDX-License-Identifier: MIT
#ifndef FUZZ_OCTETS_H
#define FUZZ_OCTETS_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>

// Reads the fuzzer's bytes as a stream of values; past the end, zeros.
class octets {
  public:
    octets(std::uint8_t const* data, std::size_t taille) : data_(data), reste_(taille) {}

    bool vide() const { return reste_ == 0; }

    template <class T>
    T lit()
    {
        T x{};
        std::size_t const n = reste_ < sizeof x ? reste_ : sizeof x;
        std::memcpy(&x, data_, n);
        data_ += n;
        reste_ -= n;
        return x;
    }

    // A value from 0 to n - 1.
    unsigned choix(unsigned n) { return lit<std::uint8_t>() % n; }

  private:
    std::uint8_t const* data_;
    std::size_t reste_;
};

// A broken invariant is a crash, for the fuzzer to report.
#define EXIGE(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::cerr << __FILE__ << ":" << __LINE__ << ": " #condition "\n";                      \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

#endif
