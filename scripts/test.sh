#!/usr/bin/env bash
# Builds and runs every test: once in the normal build and once under
# AddressSanitizer + UndefinedBehaviorSanitizer. In CI (CI=true) warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
suffix=""
[ "${CI:-}" = "true" ] && suffix="-ci"
for preset in "default$suffix" "asan$suffix"; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$(nproc)"
  ctest --preset "$preset"
done
