#!/usr/bin/env bash
# tests/wine/run.sh PREFIX PROGRAM.exe [ARGS...] — runs a Windows test program under Wine. Wine
# drops QT_* variables on the way in; each one is passed again as WINEQT_*, which reaches the
# program under its own name. Qt's log goes to stderr rather than to the debugger.
#
# On a loaded machine Wine now and then stalls a program, at its exit or between two cases. So
# the program writes GoogleTest's report: once the report is there, its cases are over and the
# report judges them, whether or not the process ends. A program that stalls before its report
# is run once more, and fails when it stalls again.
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

stall_after=150 # seconds without a report
exit_grace=30   # seconds from the report to the end of the process
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
report="$scratch/report.xml"

# Prints nothing; returns the program's status, 124 for a stall before the report.
run_once() {
  local pid status=0 waited=0 since_report=0
  rm -f "$report"
  wine "$@" "--gtest_output=xml:Z:$report" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    waited=$((waited + 1))
    if [ -s "$report" ]; then
      since_report=$((since_report + 1))
      if [ "$since_report" -ge "$exit_grace" ]; then
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        echo "run.sh: the program did not end ${exit_grace} s after its report; judged by the report" >&2
        grep -q '<testsuites [^>]*failures="0"[^>]*errors="0"' "$report"
        return
      fi
    elif [ "$waited" -ge "$stall_after" ]; then
      kill -9 "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      return 124
    fi
  done
  wait "$pid" || status=$?
  return "$status"
}

status=0
run_once "$@" || status=$?
if [ "$status" -eq 124 ]; then
  echo "run.sh: stalled under Wine for ${stall_after} s before its report; running it again" >&2
  status=0
  run_once "$@" || status=$?
fi
exit "$status"
