#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when missing,
# then configures and builds. Shared by run.sh and test.sh; holds the build folder's lock
# until it ends.
#   tools/setup.sh [BUILD_FOLDER [CMAKE_OPTION...]]   (default folder: build/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/packages.sh"
source "$root/tools/build-lock.sh"

build=${1:-$root/build}
shift $(($# > 0 ? 1 : 0))
lock_build_folder "$build"
{
  install_missing "${zephyrane_packages[@]}"
  build_type=${ZEPHYRANE_BUILD_TYPE:-RelWithDebInfo}
  # Ninja starts a file's compilation as soon as what it includes is ready, where make waits
  # for whole libraries: a new build folder gets it (one made with make keeps make).
  export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
  cmake --build "$build" -j "$(nproc)"
} {build_lock}>&-
