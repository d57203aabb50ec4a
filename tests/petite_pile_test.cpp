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

// A product of several passes and windows of the kernel, long enough for
// tasks, and points on both sides of the unit circle, where the lanes stop
// and where they run to the end.
TEST(PetitePile, LongJobsFitAThreadOfASmallStack)
{
#ifdef PETITE_PILE_POSIX
    oracle::hasard h(128);
    P const p = tire<P>(h, 1500);
    P const q = tire<P>(h, 1100);
    std::vector<complexe> const z = points_de_part_et_d_autre(h, 3000);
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
