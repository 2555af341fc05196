#!/usr/bin/env bash
# The Windows tests' emulator against a stand-in for Wine whose client dies
# as Wine's can: such a run is made once more and said so; a failure with
# output, or of any other cause, stands as it came.
#   run_under_wine_test.sh RUN_UNDER_WINE
set -euo pipefail
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The stand-in fails as its first argument says, on its first run only.
cat >"$work/wine" <<'STAND_IN'
#!/usr/bin/env bash
state=$(dirname "$0")/ran-before
if [ ! -e "$state" ]; then
  touch "$state"
  case $1 in
    client) echo "wine client error:3c: read: Connection reset by peer" >&2; exit 1 ;;
    program) echo "Error opening input XML file x"; echo "wine client error:3c: later" >&2; exit 1 ;;
    other) echo "err:module:import_dll Library not found" >&2; exit 53 ;;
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
  if [ "$4" = yes ]; then
    grep -q "^note: Wine's client died before client ran" "$work/err" || { echo "$1: no note"; exit 1; }
  elif grep -q "^note:" "$work/err"; then
    echo "$1: retried"; exit 1
  fi
}

expect client 0 "ran client é" yes
expect program 1 "Error opening input XML file x" no
expect other 53 "" no
echo "a run that Wine's client ended is made once more; every other failure stands"
