#!/usr/bin/env bash
# own_statement_only_test.sh PROGRAM OWN OTHER...: the executable PROGRAM
# carries its own statement's query (the compiled-in resource OWN.sql and
# the descriptor that reads it) and none of the OTHER statements': those
# come only with the module, for the reconciliation. Qt's resource compiler
# keeps a resource's name in UTF-16 big-endian; the descriptor names it in
# a UTF-16 literal of the machine's order (little-endian here).
set -euo pipefail
program=${1:?the program}
own=${2:?its own statement}
shift 2
command -v strings >/dev/null || { echo "own_statement_only_test: strings is missing (binutils)" >&2; exit 1; }
names=$( (strings -eb "$program"; strings -el "$program") | grep -oE '[a-z]+\.sql' | sort -u)
failures=0
grep -qx "$own.sql" <<<"$names" || {
  echo "own_statement_only_test: $program lacks its own statement's $own.sql" >&2
  failures=$((failures + 1))
}
for other in "$@"; do
  if grep -qx "$other.sql" <<<"$names"; then
    echo "own_statement_only_test: $program carries the statement $other.sql" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "own_statement_only_test: $program carries $own.sql and none of: $*"
