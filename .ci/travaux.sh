# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts: every core of the machine for the builds and the
# test runs, unless the caller sets its own count. The presets name none, so
# that they build as wide as the machine a user runs them on allows.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
