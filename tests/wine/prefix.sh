#!/usr/bin/env bash
# tests/wine/prefix.sh start|stop PREFIX — the Wine prefix that the Windows tests run in: made
# once in the build folder, with no fonts but IPA P Gothic in C:\windows\Fonts, as a Windows PC
# has only its own fonts.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/environment.sh" "$2"

case "$1" in
  start)
    if [ ! -f "$WINEPREFIX/.ready" ]; then
      rm -rf "$WINEPREFIX"
      mkdir -p "$WINEPREFIX"
      wineboot --init >/dev/null 2>&1
      wineserver --wait
      touch "$WINEPREFIX/.ready"
    fi
    cp /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    ;;
  stop)
    wineserver --kill 2>/dev/null || true
    ;;
  *)
    echo "usage: tests/wine/prefix.sh start|stop PREFIX" >&2
    exit 2
    ;;
esac
