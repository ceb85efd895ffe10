#!/usr/bin/env bash
# scripts/run.sh, served with an already built ddhost (DDHOST, so nothing is
# built): piped, its output is exactly `ddhost describe --json`; at a terminal (a
# pseudo-terminal from `script`) the JSON lands in device.json beside the
# program's bin/ directory and the terminal shows the summary instead, whose hints
# run and show what they say. The build it makes otherwise takes in ddhost and
# every program of examples/.
set -euo pipefail
ddhost="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
json="$(cd "$(dirname "$ddhost")/.." && pwd)/device.json"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The build: run.sh builds every program of examples/ (the integrators' document
# says the example host is built with the project and by run.sh) beside ddhost.
targets=$(sed -n 's/^ *cmake --build .*--target \([^>]*\)>.*$/\1/p' "$root/scripts/run.sh")
[ -n "$targets" ] || fail "run.sh has no build line with --target"
for want in ddhost $(sed -n 's/^ *add_executable(\([A-Za-z0-9_]*\) .*/\1/p' "$root/examples/CMakeLists.txt"); do
  [[ " $targets " == *" $want "* ]] || fail "run.sh builds \"$targets\", not $want"
done

# Piped: the JSON alone, the same bytes as ddhost's, extra arguments passed on.
DDHOST="$ddhost" "$root/scripts/run.sh" >"$work/piped.json" 2>"$work/piped.err"
"$ddhost" describe --json >"$work/direct.json"
cmp -s "$work/piped.json" "$work/direct.json" || fail "piped run.sh output differs from ddhost describe --json"
DDHOST="$ddhost" "$root/scripts/run.sh" tag --set tag=ABC >"$work/tag.json"
"$ddhost" describe --json tag --set tag=ABC >"$work/tag-direct.json"
cmp -s "$work/tag.json" "$work/tag-direct.json" || fail "run.sh does not pass its arguments to describe"

# At a terminal: the summary on the screen, the JSON in the file.
command -v script >/dev/null || { echo "no 'script' program: terminal case skipped"; exit 77; }
rm -f "$json"
script -qec "DDHOST='$ddhost' '$root/scripts/run.sh'" /dev/null >"$work/tty.out" </dev/null ||
  fail "run.sh at a terminal ended with an error: $(tail -3 "$work/tty.out")"
tr -d '\r' <"$work/tty.out" >"$work/tty.txt"
[ -f "$json" ] || fail "no $json after a run at a terminal"
cmp -s "$json" "$work/direct.json" || fail "$json differs from ddhost describe --json"
variables=$("$ddhost" registry --json | sed -n 's/^ *"VARIABLE": \([0-9]*\),*$/\1/p' | head -1)
[ -n "$variables" ] || fail "ddhost registry --json gives no VARIABLE count"
grep -qE "^ +VARIABLE +$variables\$" "$work/tty.txt" || fail "the terminal summary lacks the $variables variables"
for want in "root_menu" "$json" "describe root_menu"; do
  grep -qF -- "$want" "$work/tty.txt" || fail "the terminal summary lacks \"$want\""
done
if grep -q '"kind"' "$work/tty.txt"; then fail "the terminal got JSON"; fi

# The hints ("  PROGRAM ARGUMENTS   # what it shows") run as printed, and each
# shows what its comment says: every word of the comment that names something
# output can show must be kept by a line of the output.
promises=(
  "entries|^  items:"
  "attributes|^  type:"
  "unit relation|^[^ ].* [(]UNIT[)]$"
  "value|^ +value: "
  "command and option|^Commands:"
)
hints=0
while IFS= read -r hint; do
  command="${hint%%#*}"
  comment="${hint#*#}"
  hints=$((hints + 1))
  # shellcheck disable=SC2086  # the hint's words are the command line
  $command >"$work/hint.out" 2>&1 || fail "the hint \"$command\" ends with an error"
  kept=0
  for p in "${promises[@]}"; do
    word="${p%%|*}"
    grep -qiw -- "$word" <<<"$comment" || continue
    kept=1
    grep -qE -- "${p#*|}" "$work/hint.out" || fail "the hint \"$hint\" promises $word, its output shows none"
  done
  [ "$kept" = 1 ] || fail "the hint \"$hint\" promises nothing this test knows to check"
done < <(grep -E "^  $ddhost .*#" "$work/tty.txt")
[ "$hints" -gt 0 ] || fail "the terminal summary shows no hint"
[ "$(wc -l <"$work/tty.txt")" -lt 40 ] || fail "the terminal summary is $(wc -l <"$work/tty.txt") lines long"
echo "run.sh: JSON when piped, summary at a terminal"
