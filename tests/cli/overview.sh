#!/usr/bin/env bash
# ddhost overview against what the other commands say of the same module: the
# identity of `info`, the count of every kind of `registry`, the root menu's
# entries of `describe root_menu` in their order, each with its label; and its
# failures: a usage error (2), a module that does not load (1).
set -euo pipefail
ddhost="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$ddhost" overview >"$work/overview.txt" || fail "ddhost overview ended with status $?"
"$ddhost" info --json >"$work/info.json"
"$ddhost" registry --json >"$work/registry.json"
"$ddhost" describe root_menu >"$work/menus.txt"

# Identity: the manufacturer's and device's names as KernelInformation gives them.
for key in ManufacturerName DeviceName DeviceDescription; do
  value=$(sed -n "s/^  \"$key\": \"\\(.*\\)\",*\$/\\1/p" "$work/info.json")
  [ -n "$value" ] || fail "info --json has no $key"
  grep -qF -- "$value" "$work/overview.txt" || fail "overview lacks the $key \"$value\""
done

# Counts: every kind of the registry with its count, and their sum.
total=0
while read -r kind count; do
  grep -qE "^ +$kind +$count\$" "$work/overview.txt" || fail "overview lacks \"$kind $count\""
  total=$((total + count))
done < <(sed -n '/"counts": {/,/}/s/^ *"\([A-Z_]*\)": \([0-9]*\),*$/\1 \2/p' "$work/registry.json")
[ "$total" -gt 0 ] || fail "registry --json gives no counts"
grep -qF "Items ($total)" "$work/overview.txt" || fail "overview lacks the total of $total items"

# Root menu: the entries that name an item, in the menu's order, each with the
# English section of its label (the text up to the first separator).
awk '/^root_menu /{on=1; next} /^[^ ]/{on=0} on && /ref: [A-Za-z_]/ && !/ref: Nothing/ {print $2}' "$work/menus.txt" >"$work/entries"
[ -s "$work/entries" ] || fail "describe root_menu shows no entry that names an item"
sed -n '/^Root menu/,$p' "$work/overview.txt" | awk 'NR > 1 && $1 != "..." {print $1}' >"$work/shown"
diff -u "$work/entries" "$work/shown" || fail "overview's root-menu entries differ from describe root_menu"
while read -r entry; do
  label=$("$ddhost" describe "$entry" | grep -m1 '^  label:' |
          sed 's/^  label: "//; s/^|en|//; s/|.*//; s/"$//')
  [ -n "$label" ] || fail "describe $entry shows no label"
  grep -qE "^  $entry +\\[MENU\\] +$label\$" "$work/overview.txt" || fail "overview lacks $entry with its label \"$label\""
done <"$work/entries"
unresolved=$(awk '/^root_menu /{on=1; next} /^[^ ]/{on=0} on && /ref: Nothing/' "$work/menus.txt" | wc -l)
if [ "$unresolved" -gt 0 ]; then
  grep -qF "and $unresolved entries naming no item" "$work/overview.txt" || fail "overview does not count the $unresolved unresolved entries"
fi

# Failures.
set +e
"$ddhost" overview extra >/dev/null 2>"$work/err"; status=$?
set -e
[ "$status" = 2 ] || fail "overview with an item name: status $status, not 2"
printf 'no module' >"$work/not-a-module.so"
set +e
"$ddhost" --module "$work/not-a-module.so" overview >"$work/out" 2>"$work/err"; status=$?
set -e
[ "$status" = 1 ] || fail "overview of a file that is no module: status $status, not 1"
grep -q "cannot load" "$work/err" || fail "overview of a file that is no module says: $(cat "$work/err")"
echo "overview agrees with info, registry and describe"
