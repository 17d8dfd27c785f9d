#!/usr/bin/env bash
# tests/wine/run.sh PREFIX PROGRAM.exe [ARGS...] — runs a Windows test program under Wine. Wine
# drops QT_* variables on the way in; each one is passed again as WINEQT_*, which reaches the
# program under its own name. Qt's log goes to stderr rather than to the debugger.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/environment.sh" "$1"
shift
for name in $(compgen -e); do
  case "$name" in
    QT_*) export "WINE$name=${!name}" ;;
  esac
done
export WINEQT_FORCE_STDERR_LOGGING=1
exec wine "$@"
