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
      # Text smoothed as Windows does it out of the box (ClearType); Wine draws it unsmoothed,
      # and then without the bold that it makes up for a face that has none.
      desktop='HKCU\Control Panel\Desktop'
      wine reg add "$desktop" /v FontSmoothing /t REG_SZ /d 2 /f >/dev/null 2>&1
      wine reg add "$desktop" /v FontSmoothingType /t REG_DWORD /d 2 /f >/dev/null 2>&1
      wine reg add "$desktop" /v FontSmoothingOrientation /t REG_DWORD /d 1 /f >/dev/null 2>&1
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
