#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The arm64 builds of Highway, oneTBB and GoogleTest, for .ci/arm.sh and
# cmake/aarch64-linux-gnu.cmake (.ci/sysroot.sh does it for any architecture).
#   bash .ci/sysroot_arm64.sh <folder>
set -euo pipefail
exec bash "$(dirname "$0")/sysroot.sh" arm64 "$1"
