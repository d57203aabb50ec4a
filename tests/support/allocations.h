// SPDX-License-Identifier: MIT
#ifndef TESTS_SUPPORT_ALLOCATIONS_H
#define TESTS_SUPPORT_ALLOCATIONS_H

#include <cstddef>

// The array allocations (operator new[], which every coefficient array goes
// through) asked for while an object of this class lives, counted by the
// replacement of operator new[] in allocations.cpp. Refusing, it makes each
// of them fail with std::bad_alloc before anything is allocated, so that a
// test can see an array of billions of coefficients asked for without
// getting it; or it refuses the k-th alone, so that a test can fail each
// allocation of a call in turn. One object at a time, and only the thread
// that made it counts: oneTBB's workers ask for arrays of their own as they
// start, whenever that is, and a refusal there ends the program inside TBB.
class allocations_comptees {
  public:
    explicit allocations_comptees(bool refuser = false);

    // Refuses the allocation of rang `rang` (from 1) only.
    struct refus_du {
        int rang;
    };
    explicit allocations_comptees(refus_du refus);

    ~allocations_comptees();
    allocations_comptees(allocations_comptees const&) = delete;
    allocations_comptees& operator=(allocations_comptees const&) = delete;

    int nombre() const { return nombre_; }
    std::size_t derniere_taille() const { return taille_; } // in bytes

    // For the replacement of operator new[]: counts an allocation of n bytes
    // if an object counts, and says whether to refuse it.
    static bool compte(std::size_t n);

  private:
    int refusee_; // the rank refused; 0 for none, -1 for all
    int nombre_ = 0;
    std::size_t taille_ = 0;
};

#endif
