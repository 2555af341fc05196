#!/usr/bin/env bash
# The Windows tests' emulator against a stand-in for Wine that fails to start
# a program as Wine can, with its client's error or without a word: such a run
# is made once more and said so; a failure after the program wrote a line
# stands as it came, and so does one that repeats.
#   run_under_wine_test.sh RUN_UNDER_WINE
set -euo pipefail
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The stand-in fails as its first argument says, on its first run only
# ("always" on every run).
cat >"$work/wine" <<'STAND_IN'
#!/usr/bin/env bash
state=$(dirname "$0")/ran-before
if [ "$1" = always ]; then
  echo "err:module:import_dll Library not found" >&2
  exit 53
fi
if [ ! -e "$state" ]; then
  touch "$state"
  case $1 in
    client) echo "wine client error:3c: read: Connection reset by peer" >&2; exit 1 ;;
    program) echo "Error opening input XML file x"; echo "wine client error:3c: later" >&2; exit 1 ;;
    silent) exit 1 ;;
  esac
fi
echo "ran $1 é"
printf 'to stderr\r\n' >&2
STAND_IN
chmod +x "$work/wine"

expect() {  # failure, status, stdout, note
  rm -f "$work/ran-before"
  local status=0
  "$runner" "$work/wine" "$1" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = "$2" ] || { echo "$1: status $status, expected $2"; exit 1; }
  [ "$(cat "$work/out")" = "$3" ] || { echo "$1: stdout $(cat "$work/out")"; exit 1; }
  local notes
  notes=$(grep -c "^note: Wine did not start $1 " "$work/err" || true)
  [ "$notes" = "$4" ] || { echo "$1: $notes notes, expected $4"; cat "$work/err"; exit 1; }
}

expect client 0 "ran client é" 1
expect silent 0 "ran silent é" 1
expect program 1 "Error opening input XML file x" 0
expect always 53 "" 1
grep -q "^err:module:import_dll" "$work/err" || { echo "always: the second run's errors are not passed on"; exit 1; }
echo "a run that Wine did not start is made once more; every failure after a line was written stands"
