#!/usr/bin/env bash
# module_exports_test.sh MODULE: the module's dynamic symbol table defines
# its one entry point and nothing else, so that nothing of the static
# libraries inside it can stand in for (or be bound in place of) the
# executable's own.
set -euo pipefail
module=${1:?the module}
command -v nm >/dev/null || { echo "module_exports_test: nm is missing (binutils)" >&2; exit 1; }
exported=$(nm -D --defined-only "$module" | awk '{print $NF}' | sort)
if [ "$exported" != "jaemu_gui_module" ]; then
  echo "module_exports_test: $module exports, beside or instead of jaemu_gui_module:" >&2
  printf '%s\n' "$exported" >&2
  exit 1
fi
echo "module_exports_test: $module exports jaemu_gui_module alone"
