#!/usr/bin/env bash
# Builds the component, the command-line host and the example host of
# docs/host-integration.md, then describes the whole device in its default state
# (every registered item, one attribute request each) as JSON.
# Extra arguments go to `ddhost describe` (e.g. --trace, item names, --set X=1).
#
# Piped or redirected, standard output is the JSON alone (build output goes to
# stderr). At a terminal the JSON (about a megabyte) goes to a file,
# build/default/device.json, and a short summary is printed instead.
#
# Environment: JOBS, the number of parallel build jobs (default: the number of
# processors); DDHOST, a ddhost program already built, to use as it is instead of
# building (its JSON file is then written beside its bin/ directory).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${DDHOST:-}" ]; then
  ddhost="$DDHOST"
  [ -x "$ddhost" ] || { echo "run.sh: DDHOST=$ddhost is no program" >&2; exit 1; }
else
  scripts/deps.sh
  cmake --preset default >&2
  cmake --build --preset default -j"${JOBS:-$(nproc)}" --target ddhost own_host >&2
  ddhost=build/default/bin/ddhost
fi

if [ ! -t 1 ]; then
  exec "$ddhost" describe --json "$@"
fi

json="$(cd "$(dirname "$ddhost")/.." && pwd)/device.json"
"$ddhost" describe --json "$@" >"$json"
"$ddhost" overview
echo
echo "The whole device in its default state, as JSON: $json"
echo "Next, try:"
echo "  $ddhost describe root_menu            # the root menu's entries"
echo "  $ddhost describe PressureUpperRangeValue PRESSURE_1_UNIT   # a variable's attributes and its unit relation"
echo "  $ddhost --help                        # every command and option"
