#!/usr/bin/env bash
# Runs the worked examples of a Markdown document with the built ddhost and checks
# their output. An example is marked by an HTML comment line
#
#   <!-- example -->            (the commands end with exit status 0)
#   <!-- example status=N -->   (the last command ends with exit status N)
#
# followed by a ```sh block of commands (written as `ddhost ...`; environment
# assignments in front and `\` continuations allowed) and a ```text block of
# expected lines. Each expected line must appear, in the given order, within the
# lines of the commands' output (standard output and errors together).
#
#   readme_examples.sh DDHOST [DOCUMENT]    DOCUMENT defaults to the README
set -uo pipefail
ddhost="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
doc="${2:-$(dirname "$0")/../../README.md}"
[ -x "$ddhost" ] || { echo "no ddhost program at $ddhost" >&2; exit 1; }
[ -f "$doc" ] || { echo "no document at $doc" >&2; exit 1; }
export QRV_EXAMPLE_DDHOST="$ddhost"
ddhost() { "$QRV_EXAMPLE_DDHOST" "$@"; }
export -f ddhost
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Splits the document into numbered examples: $work/N.sh, $work/N.expected, $work/N.status.
awk -v dir="$work" '
  /^<!-- example( status=[0-9]+)? -->$/ {
    n++; status = 0
    if (match($0, /status=[0-9]+/)) status = substr($0, RSTART + 7, RLENGTH - 7)
    print status > (dir "/" n ".status"); close(dir "/" n ".status")
    state = "want-sh"; print NR > (dir "/" n ".line"); close(dir "/" n ".line"); next
  }
  state == "want-sh" && /^```sh$/ { state = "sh"; next }
  state == "sh" && /^```$/ { state = "want-text"; next }
  state == "sh" { print > (dir "/" n ".sh"); next }
  state == "want-text" && /^```text$/ { state = "text"; next }
  state == "text" && /^```$/ { state = ""; next }
  state == "text" { print > (dir "/" n ".expected"); next }
  state == "want-sh" && NF { print "example " n ": no ```sh block after its marker" > "/dev/stderr"; bad = 1; state = "" }
  state == "want-text" && NF { print "example " n ": no ```text block after its commands" > "/dev/stderr"; bad = 1; state = "" }
  END { if (state != "") { print "example " n ": not closed" > "/dev/stderr"; bad = 1 } print n + 0 > (dir "/count"); exit bad }
' "$doc" || exit 1

count=$(cat "$work/count")
[ "$count" -gt 0 ] || { echo "no marked examples in $doc" >&2; exit 1; }
failed=0
for ((i = 1; i <= count; i++)); do
  line=$(cat "$work/$i.line")
  want=$(cat "$work/$i.status")
  if [ ! -s "$work/$i.sh" ] || [ ! -s "$work/$i.expected" ]; then
    echo "FAIL example at $doc:$line: empty commands or expected lines" >&2
    failed=1
    continue
  fi
  (cd "$work" && bash "$work/$i.sh") >"$work/$i.out" 2>&1
  got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL example at $doc:$line: exit status $got, expected $want" >&2
    sed 's/^/    /' "$work/$i.sh" >&2
    tail -5 "$work/$i.out" | sed 's/^/  | /' >&2
    failed=1
    continue
  fi
  # Each expected line, in order, as a part of an output line after the last match.
  if ! awk -v expected="$work/$i.expected" '
      BEGIN { while ((getline e < expected) > 0) if (e != "") want[++n] = e; k = 1 }
      k <= n && index($0, want[k]) { k++ }
      END { if (k <= n) { print "  missing, in this order: " want[k]; exit 1 } }
    ' "$work/$i.out" >"$work/$i.why"; then
    echo "FAIL example at $doc:$line" >&2
    sed 's/^/    /' "$work/$i.sh" >&2
    cat "$work/$i.why" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "$count examples of $doc hold"
exit $failed
