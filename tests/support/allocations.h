// SPDX-License-Identifier: MIT
#ifndef TESTS_SUPPORT_ALLOCATIONS_H
#define TESTS_SUPPORT_ALLOCATIONS_H

#include <cstddef>

// The array allocations (operator new[], which every coefficient array goes
// through) asked for while an object of this class lives, counted by the
// replacement of operator new[] in allocations.cpp. Refusing, it makes each
// of them fail with std::bad_alloc before anything is allocated, so that a
// test can see an array of billions of coefficients asked for without
// getting it. One at a time, on the thread of the test.
class allocations_comptees {
  public:
    explicit allocations_comptees(bool refuser = false);
    ~allocations_comptees();
    allocations_comptees(allocations_comptees const&) = delete;
    allocations_comptees& operator=(allocations_comptees const&) = delete;

    int nombre() const { return nombre_; }
    std::size_t derniere_taille() const { return taille_; } // in bytes

    // For the replacement of operator new[]: counts an allocation of n bytes
    // if an object counts, and says whether to refuse it.
    static bool compte(std::size_t n);

  private:
    bool refuser_;
    int nombre_ = 0;
    std::size_t taille_ = 0;
};

#endif
