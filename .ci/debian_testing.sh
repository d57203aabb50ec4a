#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Debian testing, the newest toolchains users of rolling distributions have,
# in a chroot made and kept as Debian 13's is (.ci/debian13.sh, given the
# release): what runs in Debian 13's (.ci/chroot_debian.sh), with the cells
# at -O2 -march=x86-64-v4 too, then at -O2 under each other compiler
# the release ships (.ci/compilateurs.sh asks its archive), the API reference
# with no warning of any kind, and the installed package from a separate
# project.
#
# Cost on 2 cores (taskset, on a shared machine): 9 min 19 s wall and 8 min
# 42 s CPU once the chroot holds its packages, the test suite's build most of
# it; the first run, with debootstrap and every package downloaded, took
# 12 min 35 s wall and 9 min 39 s CPU.
#   bash .ci/debian_testing.sh [command...]     the command instead, in the chroot
# Run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" != --dans-le-chroot ]; then
    (($#)) || set -- bash .ci/debian_testing.sh --dans-le-chroot
    MATHVALEURS_DEBIAN=testing bash .ci/debian13.sh "$@"
    exit
fi

bash .ci/chroot_debian.sh "-O2 -march=x86-64-v4"
source .ci/compilateurs.sh
echo "### the other compilers of the release: ${autres_compilateurs[*]:-none}"
((${#autres_compilateurs[@]} == 0)) || bash .ci/install.sh "${autres_paquets[@]}"
# The release's oneTBB is built by its default g++, and an older g++ links
# against a libstdc++ of its own that may lack what that build calls
# (__cxa_call_terminate, CXXABI_1.3.15, for g++ 12 and 13 on testing): such a
# compiler's cells build on one core, which has the same bits. CMake reads a
# toolchain file named in the environment for each new build folder.
printf '#include <tbb/parallel_for.h>\nint main() { tbb::parallel_for(0, 2, [](int) {}); }\n' \
    >/tmp/essai_tbb.cpp
printf 'set(MATHVALEURS_TBB OFF CACHE BOOL "")\n' >/tmp/sans_tbb.cmake
# A compiler newer than the release's Highway may not build its dispatch at
# all (clang 22 and Highway 1.3.0: "always_inline function '_mm512_loadu_pd'
# requires target feature 'avx512f'"): nor then would the library, for any
# user. Such a compiler is named, with the error, and its cells left out.
cat >/tmp/essai_hwy.cpp <<'FIN'
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "/tmp/essai_hwy.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>
HWY_BEFORE_NAMESPACE();
namespace essai {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;
double somme(double const* p)
{
    hn::ScalableTag<double> const d;
    return hn::GetLane(hn::Add(hn::LoadU(d, p), hn::LoadU(d, p)));
}
} // namespace HWY_NAMESPACE
} // namespace essai
HWY_AFTER_NAMESPACE();
#if HWY_ONCE
namespace essai {
HWY_EXPORT(somme);
}
int main()
{
    double x[64] = {1};
    return HWY_DYNAMIC_DISPATCH(essai::somme)(x) == 2 ? 0 : 1;
}
#endif
FIN
sans_highway=()
for cxx in "${autres_compilateurs[@]}"; do
    if ! "$cxx" -std=c++17 -O2 /tmp/essai_hwy.cpp -lhwy -o /tmp/essai_hwy >/tmp/essai_hwy.log 2>&1; then
        echo "### $cxx does not build the release's Highway: $(grep -m1 'error:' /tmp/essai_hwy.log)"
        sans_highway+=("$cxx")
    elif "$cxx" -std=c++17 /tmp/essai_tbb.cpp -ltbb -o /tmp/essai_tbb >/tmp/essai_tbb.log 2>&1; then
        bash .ci/matrice.sh "$cxx" -- -O2
    else
        echo "### $cxx does not link the release's oneTBB: $(grep -m1 -o 'undefined reference to .*' /tmp/essai_tbb.log)"
        CMAKE_TOOLCHAIN_FILE=/tmp/sans_tbb.cmake bash .ci/matrice.sh "$cxx" -- -O2
    fi
done
echo "### the API reference"
bash .ci/docs.sh
echo "### the installed package, from a separate project"
bash .ci/consumer.sh
cmake --version | head -1
dpkg-query -W -f '${Package} ${Version}\n' libhwy-dev libtbb-dev doxygen
if ((${#sans_highway[@]})); then
    echo "not checked, the release's Highway does not build with them: ${sans_highway[*]}"
fi
