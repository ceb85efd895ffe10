#!/usr/bin/env bash
# Builds the component and the command-line host, then describes the whole device in
# its default state (every registered item, one attribute request each) as JSON.
# Extra arguments go to `ddhost describe` (e.g. --trace, item names, --set X=1).
# Build output goes to stderr, so stdout is the JSON alone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default >&2
cmake --build --preset default -j"$(nproc)" --target ddhost >&2
exec build/default/bin/ddhost describe --json "$@"
