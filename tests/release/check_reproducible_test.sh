#!/usr/bin/env bash
# The comparison of scripts/check-reproducible on small trees of artifacts:
# it names each differing artifact and, inside archives (a .deb's members
# too), the first differing entry, and fails on an artifact one tree lacks.
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
checks=0

expect() {  # expect <status> <text the output must hold> -- <command...>
  local want_status=$1 want_text=$2 output status=0
  shift 3
  checks=$((checks + 1))
  output=$("$@" 2>&1) || status=$?
  if [ "$status" -ne "$want_status" ] || ! grep -qF -- "$want_text" <<< "$output"; then
    echo "FAILED: $* gave status $status, wanted $want_status and \"$want_text\"; it printed:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

# One tree of artifacts: a tar.gz, a zip and a .deb (made of two tar.gz).
make_tree() {  # make_tree <dir> <time of b.txt in the tar> <text of b.txt in the zip> <data of the deb>
  local tree=$1 files=$1.files
  mkdir -p "$tree" "$files/data"
  printf 'a\n' > "$files/a.txt"
  printf 'b\n' > "$files/b.txt"
  touch -d @1700000000 "$files/a.txt"
  touch -d "@$2" "$files/b.txt"
  tar --sort=name --owner=0 --group=0 --numeric-owner -C "$files" -czf "$tree/pack.tar.gz" a.txt b.txt
  # Written first and dated after, so that two trees made in different
  # seconds hold the same zip.
  printf '%s\n' "$3" > "$files/b.txt"
  touch -d @1700000000 "$files/b.txt"
  (cd "$files" && TZ=UTC zip -X -q "$tree/pack.zip" a.txt b.txt)
  printf '%s\n' "$4" > "$files/data/program"
  touch -d @1700000000 "$files/data/program" "$files/a.txt"
  tar --owner=0 --group=0 --numeric-owner --mtime=@1700000000 -C "$files" -czf "$files/control.tar.gz" a.txt
  tar --owner=0 --group=0 --numeric-owner --mtime=@1700000000 -C "$files/data" -czf "$files/data.tar.gz" program
  printf '2.0\n' > "$files/debian-binary"
  (cd "$files" && ar rcD "$tree/pack.deb" debian-binary control.tar.gz data.tar.gz)
}

make_tree "$work/same1" 1700000000 b b
make_tree "$work/same2" 1700000000 b b
expect 0 "identical: 3 artifacts" -- "$check" "$work/same1" "$work/same2"

make_tree "$work/time" 1700000099 b b
expect 1 "DIFFERS: pack.tar.gz: b.txt" -- "$check" "$work/same1" "$work/time"

make_tree "$work/text" 1700000000 c b
expect 1 "DIFFERS: pack.zip: b.txt" -- "$check" "$work/same1" "$work/text"

make_tree "$work/data" 1700000000 b other
expect 1 "DIFFERS: pack.deb: data.tar.gz: program" -- "$check" "$work/same1" "$work/data"

make_tree "$work/missing" 1700000000 b b
rm "$work/missing/pack.zip"
expect 1 "DIFFERS: pack.zip is missing from the second build" -- "$check" "$work/same1" "$work/missing"
expect 1 "DIFFERS: pack.zip is missing from the first build" -- "$check" "$work/missing" "$work/same1"

mkdir "$work/empty1" "$work/empty2"
expect 1 "no artifacts to compare" -- "$check" "$work/empty1" "$work/empty2"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
