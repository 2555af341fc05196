#!/usr/bin/env bash
# A working folder the user may not write to: the Cheats folder cannot be
# made, and the account gives the cause the system gave for the folder,
# permission_denied, not "other". As root, which may write anywhere, the
# program runs as another user through setpriv; a missing setpriv fails.
#   folder_not_permitted_test.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
printf '<cheat desc="-= S =-"/>\n<cheat desc="A">\n' >"$work/in.xml"
chmod 644 "$work/in.xml"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
else
  chmod 555 "$work"
fi
status=0
json=$(cd "$work" && "${as_user[@]}" "$program" --report=json in.xml 2>&1 >/dev/null) || status=$?
if [ "$status" -ne 1 ]; then
  echo "exit status $status, not 1: $json" >&2
  exit 1
fi
if [ -e "$work/Cheats" ]; then
  echo "a Cheats folder was made where the user may not write" >&2
  exit 1
fi
case $json in
  *'"section_file_not_created":{"severity":"error","needs_look":true,"scope":"line","count":1,"first":[{"line":1,'*'"cause":"permission_denied"'*)
    echo "the cause is permission_denied" ;;
  *)
    echo "the cause is not permission_denied: $json" >&2
    exit 1 ;;
esac
