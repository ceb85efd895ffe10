#!/usr/bin/env bash
# The README and the documents under docs/ point only into the repository, and the
# repository paths they name exist:
#   - a link target ](...) is no address of another site and, read from the
#     document's folder, names a file or folder of the repository;
#   - a path that climbs with ../ (in text or in code) stays inside the repository,
#     read from the document's folder;
#   - no code span names an absolute path (`/home/...`; `/dev/...` excepted);
#   - a code span that starts with a top-level folder of the repository
#     (`src/frame/dispatch.cpp`, `tests/cli/`) names something that exists. Spans
#     with a placeholder (`<`, `*`, `...`) and build output (`build/...`) are left
#     alone.
#
#   doc_paths.sh ROOT
set -uo pipefail
root="$(cd "${1:?usage: doc_paths.sh ROOT}" && pwd)"
failed=0
fail() { echo "FAIL $*" >&2; failed=1; }

docs=("$root/README.md")
while IFS= read -r -d '' f; do docs+=("$f"); done < <(find "$root/docs" -name '*.md' -print0 | sort -z)

# The repository's own top-level folders, build output and version control aside.
tops=()
for d in "$root"/*/ "$root"/.[!.]*/; do
  [ -d "$d" ] || continue
  name="$(basename "$d")"
  case "$name" in build | .git) continue ;; esac
  tops+=("$name")
done

# Inside the repository: the path, resolved without following anything that does
# not exist, is the root or below it.
inside() {
  local p
  p="$(realpath -m -- "$1")"
  [ "$p" = "$root" ] || [[ "$p" == "$root"/* ]]
}

for doc in "${docs[@]}"; do
  rel="${doc#"$root"/}"
  dir="$(dirname "$doc")"
  # One line per finding: KIND <tab> LINE <tab> TEXT. Links and code spans are
  # taken outside fenced blocks; climbing paths everywhere.
  while IFS=$'\t' read -r kind line text; do
    where="$rel:$line"
    case "$kind" in
      link)
        target="${text%%#*}"
        if [[ "$text" =~ ^[A-Za-z][A-Za-z0-9+.-]*: ]]; then
          fail "$where: the link $text leads out of the repository"
        elif [ -n "$target" ]; then
          if ! inside "$dir/$target"; then fail "$where: the link $text leads out of the repository"
          elif [ ! -e "$dir/$target" ]; then fail "$where: the link $text names nothing in the repository"; fi
        fi ;;
      climb)
        inside "$dir/$text" || fail "$where: $text leads out of the repository" ;;
      span)
        if [[ "$text" =~ ^/[A-Za-z] ]] && [[ "$text" != /dev/* ]]; then
          fail "$where: \`$text\` is an absolute path"
          continue
        fi
        [[ "$text" == */* ]] || continue
        [[ "$text" == *[\<\*]* || "$text" == *...* || "$text" == *" "* ]] && continue
        top="${text%%/*}"
        known=0
        for t in "${tops[@]}"; do [ "$t" = "$top" ] && known=1; done
        [ "$known" = 1 ] || continue
        [ -e "$root/$text" ] || fail "$where: \`$text\` names nothing in the repository" ;;
    esac
  done < <(awk '
    /^[ \t]*```/ { fenced = !fenced; next }
    {
      # Paths that climb: "../" at the start of a word (not the end of "...").
      rest = $0
      while (match(rest, /(^|[^.A-Za-z0-9_\/-])\.\.\/[^ \t`"'\''),;]*/)) {
        s = substr(rest, RSTART, RLENGTH); sub(/^[^.]/, "", s)
        printf "climb\t%d\t%s\n", NR, s
        rest = substr(rest, RSTART + RLENGTH)
      }
      if (fenced) next
      rest = $0
      while (match(rest, /\]\([^) \t]+\)/)) {
        printf "link\t%d\t%s\n", NR, substr(rest, RSTART + 2, RLENGTH - 3)
        rest = substr(rest, RSTART + RLENGTH)
      }
      rest = $0
      while (match(rest, /`[^`]+`/)) {
        printf "span\t%d\t%s\n", NR, substr(rest, RSTART + 1, RLENGTH - 2)
        rest = substr(rest, RSTART + RLENGTH)
      }
    }
  ' "$doc")
done

[ "$failed" = 0 ] && echo "${#docs[@]} documents point only into the repository, at what exists"
exit $failed
