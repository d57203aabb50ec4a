// SPDX-License-Identifier: MIT
#include "allocations.h"

#include <new>

namespace {
// Each thread's own: only the thread that made the counter sees it.
thread_local allocations_comptees* active = nullptr;
} // namespace

allocations_comptees::allocations_comptees(bool refuser) : refusee_(refuser ? -1 : 0)
{
    active = this;
}

allocations_comptees::allocations_comptees(refus_du refus) : refusee_(refus.rang) { active = this; }

allocations_comptees::~allocations_comptees() { active = nullptr; }

bool allocations_comptees::compte(std::size_t n)
{
    if (active == nullptr)
        return false;
    ++active->nombre_;
    active->taille_ = n;
    return active->refusee_ == -1 || active->refusee_ == active->nombre_;
}

// The replaceable array forms, on top of the single-object ones, so that
// every new[] is seen and its delete[] matches it whatever allocator
// (a sanitizer's, say) serves the single-object forms.
void* operator new[](std::size_t n)
{
    if (allocations_comptees::compte(n))
        throw std::bad_alloc();
    return ::operator new(n);
}

void operator delete[](void* p) noexcept { ::operator delete(p); }

void operator delete[](void* p, std::size_t) noexcept { ::operator delete(p); }
