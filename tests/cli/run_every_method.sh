#!/usr/bin/env bash
# Runs every registered method once through ddhost, in the device's default state:
# each run must end without a request error (a run the method aborts itself is
# fine) and print its record.
set -euo pipefail
ddhost="$1"
methods=$("$ddhost" registry --json | sed -n '/"METHOD": \[/,/\]/p' | grep -o '"[^"]*"' | tail -n +2 | tr -d '"')
[ -n "$methods" ] || { echo "no methods registered" >&2; exit 1; }
failed=0
for m in $methods; do
  if ! out=$("$ddhost" run "$m" --json 2>&1); then
    echo "FAILED: ddhost run $m" >&2
    echo "$out" | tail -5 >&2
    failed=1
  elif ! grep -q '"record": "method-run"' <<<"$out"; then
    echo "NO RECORD: ddhost run $m" >&2
    failed=1
  fi
done
exit $failed
