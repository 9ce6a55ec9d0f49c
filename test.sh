#!/usr/bin/env bash
# Builds everything and runs every test (offscreen, no display needed).
#   ./test.sh [CTEST_OPTION...]
#   ./test.sh --sanitize [CTEST_OPTION...]   the same with AddressSanitizer and
#                                            UndefinedBehaviorSanitizer, in build-asan/
# While the tests run, a build into the same folder (./run.sh) waits for them to end.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/build-lock.sh"
build=$root/build
if [[ ${1:-} == --sanitize ]]; then
  shift
  build=$root/build-asan
  "$root/tools/setup.sh" "$build" -DZEPHYRANE_SANITIZE=ON
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:suppressions=$root/tools/asan.supp
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp
else
  "$root/tools/setup.sh"
fi
lock_build_folder "$build"
cd "$build"
# The tests spend most of their time waiting for the program's timers: twice as many run as
# there are processors. Sanitized, they keep the processors busy: one each.
jobs=$(($(nproc) * 2))
[[ $build == "$root/build-asan" ]] && jobs=$(nproc)
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" "$@" {build_lock}>&-
