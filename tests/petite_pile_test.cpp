// SPDX-License-Identifier: MIT
// Long products and many-point evaluations on a thread of a small stack, as
// users' threads may have: musl gives its threads 128 kilobytes. The vector
// kernels keep their scratch on the stack (produit.cpp's window, the lanes'
// state of valeurs_aux_points.cpp); a scratch grown past such a stack
// crashes this test. The results have the bits of the same calls on the
// main thread.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <pthread.h>
#define PETITE_PILE_POSIX 1
#endif

#include "longs.h"
#include "oracle.h"
#include "produit_long.h"
#include <mathvaleurs/complexe/noyaux/parallele.h>
#include <mathvaleurs/polynome/polynome.h>

namespace {

using P = polynome<segment>;

#ifdef PETITE_PILE_POSIX
constexpr std::size_t petite_pile = 128 * 1024;

// f() on a thread of its own, whose stack is petite_pile bytes; false where
// the system gives no such thread.
template <class F>
bool sur_une_petite_pile(F& f)
{
    pthread_attr_t attributs;
    if (pthread_attr_init(&attributs) != 0)
        return false;
    pthread_t fil;
    bool const lance =
        pthread_attr_setstacksize(&attributs, petite_pile) == 0 && pthread_create(
                                                                       &fil, &attributs,
                                                                       [](void* g) -> void* {
                                                                           (*static_cast<F*>(g))();
                                                                           return nullptr;
                                                                       },
                                                                       &f) == 0;
    pthread_attr_destroy(&attributs);
    return lance && pthread_join(fil, nullptr) == 0;
}
#endif

// A product over several windows of the kernel, and points on both sides of
// the unit circle, where the lanes stop and where they run to the end: each
// job short of two tasks' worth of terms (parallele.h), so that the thread
// of the small stack runs the kernel itself rather than leave it to
// oneTBB's workers.
TEST(PetitePile, LongJobsFitAThreadOfASmallStack)
{
#ifdef PETITE_PILE_POSIX
    constexpr int m = 1100, n = 400, points = 300;
    static_assert((m + 1LL) * (n + 1) < 2 * mathvaleurs_detail::termes_par_tache &&
                      points * (m + 1LL) < 2 * mathvaleurs_detail::termes_par_tache,
                  "each job is one task, on the calling thread");
    oracle::hasard h(128);
    P const p = tire<P>(h, m);
    P const q = tire<P>(h, n);
    std::vector<complexe> const z = points_de_part_et_d_autre(h, points);
    P produit;
    std::vector<complexe> valeurs;
    auto calcule = [&] {
        produit = p * q;
        valeurs = p.evalue(z);
    };
    ASSERT_TRUE(sur_une_petite_pile(calcule)) << "no thread of " << petite_pile << " bytes";
    EXPECT_TRUE(memes_coefficients(produit, p * q));
    EXPECT_TRUE(memes_valeurs(valeurs, p.evalue(z)));
#else
    GTEST_SKIP() << "no POSIX threads to give a stack size to";
#endif
}

} // namespace
