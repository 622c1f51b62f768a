#!/usr/bin/env bash
# window_through_module_test.sh PROGRAM ACCTDB TITLE: the program's own
# executable, as a clerk starts it, opens its window on a real X display
# (Xvfb with a window manager) through the module it loads for the window,
# with the title TITLE; closed by the window manager (Alt+F4), it ends with
# status 0.
set -euo pipefail
program=$1 acctdb=$2 title=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/jaemu-window.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$acctdb" --database "sqlite:$work/account.db" demo --entries 1000 >/dev/null 2>"$work/demo.err" ||
  { echo "FAIL: acctdb demo: $(cat "$work/demo.err")" >&2; exit 1; }
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
unset ACCOUNT_DB

"$(dirname "$0")/../window/on-xvfb" bash -c '
  program=$1 database=$2 title=$3
  "$program" --database "sqlite:$database" &
  pid=$!
  fail() { echo "FAIL: $*" >&2; kill "$pid" 2>/dev/null || true; exit 1; }
  window=$(timeout 120 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) ||
    fail "no window of $program appeared"
  name=$(xdotool getwindowname "$window")
  [ "$name" = "$title" ] || fail "the window is named \"$name\", not \"$title\""
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
  for _ in $(seq 1 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$program still runs after its window was closed"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$program ended with status $status"
  echo "$program: window \"$name\" shown and closed"
' window-test "$program" "$work/account.db" "$title"
