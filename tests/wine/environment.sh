# Sourced with the prefix's folder, inside BUILD/wine/: what every Wine call of the tests and
# the screenshots runs with. Wine hides the Linux machine's own fonts behind an empty fontconfig
# file, keeps its own log quiet, and finds the DLLs where the build says (cmake/wine.cmake).
export WINEPREFIX=$1
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
export FONTCONFIG_FILE="$WINEPREFIX.fonts.conf"
WINEPATH=$(cat "$(dirname "$WINEPREFIX")/dll-path")
export WINEPATH
mkdir -p "$(dirname "$WINEPREFIX")"
[ -f "$FONTCONFIG_FILE" ] || echo '<fontconfig></fontconfig>' >"$FONTCONFIG_FILE"
