#!/usr/bin/env bash
# The layers of docs/design.md hold in the code. The table between the
# "layers:begin" and "layers:end" markers names, for each folder, the project
# headers its files may include: `plat/` (everything below plat/), an exact header
# (`items/tables.h`), or `items/<area>/` (the area the file itself belongs to).
# Every C++ file under src/, refhost/, tools/ and examples/ must lie in a folder of
# the table, and each of its includes of a project header must be one its folder
# may include; an include without a folder must be a file beside it.
#
#   layers.sh ROOT
set -uo pipefail
root="$(cd "${1:?usage: layers.sh ROOT}" && pwd)"
doc="$root/docs/design.md"
[ -f "$doc" ] || { echo "FAIL no $doc" >&2; exit 1; }
failed=0
fail() { echo "FAIL $*" >&2; failed=1; }

# The table: one line per folder, "FOLDER<tab>ALLOWED ALLOWED ...".
rules="$(awk '
  /^<!-- layers:begin -->$/ { inside = 1; next }
  /^<!-- layers:end -->$/ { inside = 0 }
  inside && /^\| `/ {
    n = split($0, cell, "|")
    folder = cell[2]; gsub(/[ `]/, "", folder)
    allowed = ""; rest = cell[n - 1]
    while (match(rest, /`[^`]+`/)) {
      allowed = allowed " " substr(rest, RSTART + 1, RLENGTH - 2)
      rest = substr(rest, RSTART + RLENGTH)
    }
    printf "%s\t%s\n", folder, allowed
  }' "$doc")"
[ -n "$rules" ] || { echo "FAIL no layer table between the layers markers of $doc" >&2; exit 1; }

# The C++ files, relative to the root; awk reads them all in one pass.
files="$(cd "$root" && find src refhost tools examples -type f \( -name '*.h' -o -name '*.cpp' \) | sort)"

# The table and the files reach awk through its environment, taken as they are. The
# top folders of project headers are listed: an include elsewhere (a system or
# library header) is none of the table's business.
result="$(cd "$root" && RULES="$rules" FILES="$files" awk '
  BEGIN {
    rules = ENVIRON["RULES"]; files = ENVIRON["FILES"]
    n = split(rules, row, "\n")
    for (i = 1; i <= n; i++) { split(row[i], part, "\t"); folder[i] = part[1]; allowed[i] = part[2] }
    nf = split(files, file, "\n")
    for (i = 1; i <= nf; i++) exists[file[i]] = 1
    split("plat host qrv model rules items methods menus relations arrays frame resources refhost", p, " ")
    for (i in p) prefix[p[i]] = 1
    for (i = 1; i <= nf; i++) check(file[i])
    printf "checked %d\n", checked
  }
  function check(path,    best, i, area, dir, line, lineNo, name, quoted, ok, k, m, a, al) {
    best = 0
    for (i = 1; i <= n; i++)
      if (index(path, folder[i]) == 1 && (!best || length(folder[i]) > length(folder[best]))) best = i
    if (!best) { printf "FAIL %s: its folder is in no row of the layer table of docs/design.md\n", path; return }
    area = ""
    if (path ~ /^src\/items\/[^\/]+\//) { area = path; sub(/^src\/items\//, "", area); sub(/\/.*/, "", area) }
    dir = path; sub(/\/[^\/]*$/, "", dir)
    m = split(allowed[best], al, " ")
    lineNo = 0
    while ((getline line < path) > 0) {
      lineNo++
      if (line !~ /^[ \t]*#[ \t]*include[ \t]*["<]/) continue
      quoted = line ~ /include[ \t]*"/
      name = line; sub(/^[^"<]*["<]/, "", name); sub(/[">].*$/, "", name)
      if (name !~ /\//) {
        if (quoted && !((dir "/" name) in exists))
          printf "FAIL %s:%d: \"%s\" is no file beside it\n", path, lineNo, name
        continue
      }
      k = name; sub(/\/.*/, "", k)
      if (!(k in prefix)) continue
      checked++
      ok = 0
      for (i = 1; i <= m; i++) {
        a = al[i]; gsub(/<area>/, area, a)
        if (a ~ /\/$/ ? index(name, a) == 1 : name == a) ok = 1
      }
      if (!ok) printf "FAIL %s:%d: includes %s, which %s may not include (docs/design.md)\n", path, lineNo, name, folder[best]
    }
    close(path)
  }
')"
checked="$(sed -n 's/^checked //p' <<<"$result")"
if grep -q '^FAIL' <<<"$result"; then
  grep '^FAIL' <<<"$result" >&2
  failed=1
fi

[ "$checked" -gt 0 ] || fail "no include of a project header found under $root"
[ "$failed" = 0 ] && echo "$checked includes of project headers keep the layers of docs/design.md"
exit $failed
