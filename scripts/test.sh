#!/usr/bin/env bash
# Builds and runs every test: once in the normal build and once under
# AddressSanitizer + UndefinedBehaviorSanitizer. In CI (CI=true) warnings are errors.
# JOBS sets the number of parallel build and test jobs (default: the number of
# processors).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="${JOBS:-$(nproc)}"
suffix=""
[ "${CI:-}" = "true" ] && suffix="-ci"
for preset in "default$suffix" "asan$suffix"; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j "$jobs"
done
