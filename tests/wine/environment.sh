# Sourced with the prefix's folder: what every Wine call of the tests runs with. Wine hides the
# Linux machine's own fonts behind an empty fontconfig file, and keeps its own log quiet.
export WINEPREFIX=$1
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
export FONTCONFIG_FILE="$WINEPREFIX.fonts.conf"
mkdir -p "$(dirname "$WINEPREFIX")"
[ -f "$FONTCONFIG_FILE" ] || echo '<fontconfig></fontconfig>' >"$FONTCONFIG_FILE"
