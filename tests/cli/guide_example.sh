#!/usr/bin/env bash
# The example host as docs/host-integration.md prints it, built as the document
# says. The ```cpp block between the example-host markers must be
# examples/own_host.cpp itself; the commands of the block marked own-host-build,
# run as they stand in a copy of the project's layout whose examples/own_host.cpp
# is the printed text, must compile it (warnings as errors) and run it, printing
# what the ```text block after the own-host-run marker shows, and must leave
# nothing new in the top folder (the program goes under build/).
#
#   guide_example.sh ROOT BINDIR CXX [FLAG...]
#     ROOT    the project's top folder
#     BINDIR  the build's bin folder (libqrvplatform.so, QRVPressLevel.so)
#     CXX     the compiler that the document's `c++` stands for; each FLAG is added
#             to every compile (the build's sanitizer options; empty ones are left out)
set -euo pipefail
root="$(cd "$1" && pwd)"
bindir="$(cd "$2" && pwd)"
# The compiler as a path, found before `c++` below stands for it.
cxx="$(command -v "$3")" || { echo "FAIL: no compiler $3" >&2; exit 1; }
shift 3
flags=()
for f in "$@"; do [ -n "$f" ] && flags+=("$f"); done
doc="$root/docs/host-integration.md"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The lines of the first ```KIND block after the line that starts with MARKER.
block() {
  awk -v marker="$1" -v kind="$2" '
    index($0, marker) == 1 { want = 1; next }
    want && $0 == "```" kind { inside = 1; want = 0; next }
    inside && $0 == "```" { found = 1; exit }
    inside { print }
    END { exit found ? 0 : 1 }
  ' "$doc" || fail "no \`\`\`$2 block after \"$1\" in $doc"
}

# The copy of the project's layout is $work/project; the test's own files stay
# beside it.
project="$work/project"
mkdir -p "$project/examples" "$project/build/default" "$work/tools"
block "<!-- example-host:begin" cpp >"$project/examples/own_host.cpp"
block "<!-- own-host-build -->" sh >"$work/build.sh"
block "<!-- own-host-run -->" text >"$work/expected"
[ -s "$work/build.sh" ] || fail "the own-host-build block of $doc is empty"
[ -s "$work/expected" ] || fail "the output after the own-host-run marker of $doc is empty"

if ! cmp -s "$project/examples/own_host.cpp" "$root/examples/own_host.cpp"; then
  diff -u "$root/examples/own_host.cpp" "$project/examples/own_host.cpp" | head -20 >&2 || true
  fail "the example printed in $doc is not examples/own_host.cpp (tools/host_interfaces.sh --update copies it)"
fi

# The project's layout as the commands expect it, with the printed example.
ln -s "$root/src" "$project/src"
ln -s "$bindir" "$project/build/default/bin"
top_before="$(cd "$project" && ls -A)"
# `c++` is this build's compiler, with warnings as errors.
{
  echo '#!/usr/bin/env bash'
  printf 'exec'
  printf ' %q' "$cxx" "${flags[@]}" -Werror
  printf ' "$@"\n'
} >"$work/tools/c++"
chmod +x "$work/tools/c++"

if ! (cd "$project" && PATH="$work/tools:$PATH" bash -e "$work/build.sh") >"$work/out" 2>"$work/err"; then
  sed 's/^/    /' "$work/build.sh" >&2
  tail -20 "$work/err" | sed 's/^/  | /' >&2
  fail "the commands of $doc that build and run the example failed"
fi
if ! cmp -s "$work/expected" "$work/out"; then
  diff -u "$work/expected" "$work/out" >&2 || true
  fail "the example built from $doc does not print the output the document shows"
fi
left="$(cd "$project" && ls -A | grep -vxF "$top_before" || true)"
[ -z "$left" ] || fail "the commands of $doc leave in the repository's top folder: $(echo $left) (write under build/)"
echo "the example host of $doc builds as printed and prints what the document shows"
