#!/usr/bin/env bash
# windows_smoke.sh PACKAGE_DIR LINUX_BUILD_DIR WORK_DIR — installs the Windows setup silently
# into a fresh Wine prefix, starts each program through its Start-menu entry on a virtual
# screen and drives its windows by the keyboard as a person would: Vornak registers two names,
# draws, opens the board, advances a slot and saves it; Zelbrin types a results sheet and a card
# and saves and publishes each. The Linux build is then driven through the same keys in a folder
# of its own, drawing again until its window shows the order that the Windows draw showed, and
# every file that the Windows programs wrote must equal, byte for byte, the one that the Linux
# programs wrote. Then each program is started from the unzipped zip, and the uninstaller must
# take the programs away and leave the data folders. A launcher that finds a file where its
# folder should be says so and starts nothing.
# Text is pasted through the clipboard: typed keys garble Japanese under Wine.
# The screens of every step are kept in WORK_DIR/screens.
set -euo pipefail
packages=$(cd "$1" 2>/dev/null && pwd || echo "$1")
linux_build=$(cd "$2" && pwd)
mkdir -p "$3"
work=$(cd "$3" && pwd)
rm -rf "$work/prefix" "$work/home" "$work/linux" "$work/unzipped" "$work/screens" "$work"/pasted-*
mkdir -p "$work/home" "$work/linux/state" "$work/screens"
setup=$(ls "$packages"/fight-events-*-setup.exe 2>/dev/null || true)
zip=$(ls "$packages"/fight-events-*-windows-x64.zip 2>/dev/null || true)
if [ -z "$setup" ] || [ -z "$zip" ]; then
  echo "FAILED: no packages in $packages (cmake --build BUILD --target windows_package makes them)"
  exit 1
fi
status=0
failed() {
  echo "FAILED: $*"
  status=1
}

# The README names the packages as they are made.
readme="$(dirname "${BASH_SOURCE[0]}")/../../README.md"
for made in "$setup" "$zip"; do
  pattern='fight-events-[0-9.]*-setup\.exe'
  [[ "$made" == *.zip ]] && pattern='fight-events-[0-9.]*-windows-x64\.zip'
  named=$(grep -o "$pattern" "$readme" | sort -u)
  [ "$named" = "$(basename "$made")" ] || failed "README names ${named:-none}, the build made $(basename "$made")"
done

linux_home=$HOME
xvfb_pid="" wm_pid=""
linux_pids=()
finish() {
  local pid
  for pid in "${linux_pids[@]}" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  [ -d "$work/prefix" ] && WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
}
trap finish EXIT
source "$(dirname "${BASH_SOURCE[0]}")/screen_driver.sh"

# --- what the person does -----------------------------------------------------------------
pasted=/dev/null
title="春季大会 2027"
draw=""  # what the first draw did: kept or swapped
date="2027.01.02"
organisation="ＶＺ協会"

# drive_vornak FOLDER: register two names, 抽選, 表作成, advance the first slot, 記録, 終了.
drive_vornak() {
  local folder=$1 entry
  entry=$(window Vornak)
  shot vornak
  paste "$title"
  keys Tab
  paste "髙橋 一郎"
  keys Tab space
  sleep "$pause"
  paste "ＡＢＣジム・山田"
  # 登録 by the mouse this time: the button's middle, 2880 + 855 / 2 and 1680 + 375 / 2 twips
  # into the window, at 15 twips a pixel.
  xdotool mousemove --window "$entry" 220 124 click 1
  sleep "$pause"
  # 抽選. Of two names the draw keeps the registered order or swaps it; the drawn-order list
  # shows which, and it showed the registered order before. The side that draws second draws
  # again until its list shows the order that the first drew.
  tabs 6
  local registered drawn tries=0
  registered=$(still "$entry")
  while true; do
    keys space
    sleep "$pause"
    drawn=kept
    [ "$(still "$entry")" = "$registered" ] || drawn=swapped
    [ -z "$draw" ] && draw=$drawn
    [ "$drawn" = "$draw" ] && break
    tries=$((tries + 1))
    [ "$tries" -lt 40 ] || fatal "40 draws on $side never $draw the names"
  done
  echo "$side: the draw $drawn the registered order ($((tries + 1)) draws)"
  shot draw
  tabs 2
  keys space
  window "$title" >/dev/null
  keys space
  sleep "$pause"
  shot board
  keys ctrl+s
  window "ファイルの記録" >/dev/null
  shot question
  keys Return
  wait_file "$folder/%$title.txt"
  activate "$entry"
  keys Tab space
  gone Vornak
}

# bout TEXTS...: one bout row, its marks given as "x" (set) or "" (left).
bout() {
  local text
  for text in "$@"; do
    case "$text" in
      x) keys space ;;
      "") ;;
      *) paste "$text" ;;
    esac
    keys Tab
  done
}
# menu_html: ファイル → ＨＴＭＬ by the keyboard, the fifth item of the file menu.
menu_html() {
  keys F10
  keys Down Down Down Down Down
  keys Return
}

# drive_zelbrin FOLDER: 結果登録, a results sheet, 記録 and ＨＴＭＬ; カード登録, a card,
# 記録 and ＨＴＭＬ; 終了.
drive_zelbrin() {
  local folder=$1 launcher
  launcher=$(window Zelbrin)
  shot zelbrin
  keys space
  window "試合結果" >/dev/null
  local text
  for text in "$date" "$organisation" "新春大会" "後楽園ホール" "1500"; do
    paste "$text"
    keys Tab
  done
  # match, champion mark, winner, result, loser, champion mark, comment
  bout "第1試合" x "髙橋 一郎" "3分2秒 KO" "ＡＢＣジム・山田" "" "初防衛"
  bout "第2試合" "" "鈴木" "判定 2-1" "田中" x ""
  shot results
  keys ctrl+s
  wait_file "$folder/#$date$organisation.txt"
  menu_html
  wait_file "$folder/$date$organisation結果.htm"
  activate "$launcher"
  keys Tab space
  new_window "$launcher" >/dev/null
  for text in "$date" "$organisation" "新春大会" "後楽園ホール"; do
    paste "$text"
    keys Tab
  done
  # match, champion mark, side A, side B, champion mark
  bout "第1試合" x "髙橋 一郎" "ＡＢＣジム・山田" ""
  bout "第2試合" "" "鈴木" "田中" x
  shot card
  keys ctrl+s
  wait_file "$folder/\$$date$organisation.txt"
  menu_html
  wait_file "$folder/$date$organisation試合.htm"
  activate "$launcher"
  keys Tab space
  gone Zelbrin
}

# --- Windows, installed by the setup -------------------------------------------------------
side=windows
pause=0.6
# The prefix that the other Windows tests run in (only IPA P Gothic, standing in for
# ＭＳ Ｐゴシック with its metrics; text smoothed as Windows does), made without a screen so that
# wineboot offers nothing, and without the build's DLL path: the installed programs find their
# DLLs beside them or not at all.
export HOME="$work/home"
: >"$work/dll-path"
wine_tests="$(dirname "${BASH_SOURCE[0]}")/../wine"
env -u DISPLAY "$wine_tests/prefix.sh" start "$work/prefix" || fatal "the Wine prefix was not made"
source "$wine_tests/environment.sh" "$work/prefix"
profile=$(winepath -u "$(wine cmd /c 'echo %USERPROFILE%' | tr -d '\r')")
# Documents is a folder of the prefix, not a link to the Linux home.
rm -f "$profile/Documents"
mkdir -p "$profile/Documents"
documents="$profile/Documents"

wine "$setup" /S || fatal "the setup ended with $?"
installed="$WINEPREFIX/drive_c/Program Files/Fight Events"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
for file in "$installed/vornak.exe" "$installed/zelbrin.exe" "$installed/vornak-start.exe" \
  "$installed/zelbrin-start.exe" "$installed/platforms/qwindows.dll" "$installed/uninstall.exe" \
  "$menu/Vornak.lnk" "$menu/Zelbrin.lnk"; do
  [ -f "$file" ] || fatal "the setup did not install ${file#"$WINEPREFIX/"}"
done
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\fight-events'
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || failed "no uninstaller registered"

for pair in vornak:Vornak zelbrin:Zelbrin; do
  program=${pair%%:*} folder=${pair#*:}
  [ ! -e "$documents/$folder" ] || fatal "Documents\\$folder exists before the first start"
  pasted="$work/pasted-$side-$program"
  wine start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$folder.lnk" ||
    fatal "the Start-menu entry of $folder did not start"
  "drive_$program" "$documents/$folder"
done

# --- Linux -------------------------------------------------------------------------------
side=linux
pause=0.3
for program in vornak zelbrin; do
  folder="$work/linux/$program"
  mkdir -p "$folder"
  pasted="$work/pasted-$side-$program"
  (cd "$folder" && exec env -u FONTCONFIG_FILE HOME="$linux_home" QT_QPA_PLATFORM=xcb \
    XDG_STATE_HOME="$work/linux/state" "$linux_build/$program/$program") \
    >"$work/linux/$program.log" 2>&1 </dev/null &
  linux_pids+=($!)
  "drive_$program" "$folder"
  wait "${linux_pids[-1]}" || failed "$program on Linux ended with $?"
done

# --- the files ---------------------------------------------------------------------------
# Equal files prove nothing if both sides lost the same keys: every text pasted on Linux is in
# a file that Linux wrote.
for program in vornak zelbrin; do
  written=$(cat "$work/linux/$program"/* | iconv -f CP932 -t UTF-8)
  while IFS= read -r text; do
    grep -qF -- "$text" <<<"$written" ||
      failed "\"$text\" was pasted into $program on Linux but reached no file"
  done <"$work/pasted-linux-$program"
done
# So are the keys that mark: the advanced slot and the champions.
head -c 64 "$work/linux/vornak/%$title.txt" | grep -q 1 || failed "no slot was advanced on Linux"
for page in "$date$organisation結果.htm" "$date$organisation試合.htm"; do
  iconv -f CP932 -t UTF-8 "$work/linux/zelbrin/$page" | grep -q "（王者）" ||
    failed "no champion was marked on Linux's $page"
done
for pair in vornak:Vornak zelbrin:Zelbrin; do
  program=${pair%%:*} folder=${pair#*:}
  expected="$work/linux/$program" got="$documents/$folder"
  if [ "$(cd "$expected" && ls -A | LC_ALL=C sort)" != "$(cd "$got" && ls -A | LC_ALL=C sort)" ]; then
    failed "$folder wrote other files than Linux: $(ls -A "$got" | tr '\n' ' ') instead of $(ls -A "$expected" | tr '\n' ' ')"
  fi
  while IFS= read -r name; do
    if [ ! -f "$got/$name" ]; then
      continue
    elif cmp -s "$expected/$name" "$got/$name"; then
      echo "same bytes: $folder/$name ($(stat -c %s "$got/$name") bytes)"
    else
      failed "$folder/$name differs from Linux's:"
      cmp -l "$expected/$name" "$got/$name" | head -n 10 || true
    fi
  done < <(cd "$expected" && ls -A)
done

# The recovery copies, in %LOCALAPPDATA% on Windows, are gone after 終了 on both sides.
local_app_data="$profile/AppData/Local"
for program in vornak zelbrin; do
  [ -d "$local_app_data/$program/recovery" ] || failed "no recovery folder in %LOCALAPPDATA%\\$program"
  left="$(cd "$work/linux/state" && find "$program" | LC_ALL=C sort)"
  [ "$(cd "$local_app_data" && find "$program" | LC_ALL=C sort)" = "$left" ] ||
    failed "the recovery folder of $program holds other files than Linux's: $(cd "$local_app_data" && find "$program" | tr '\n' ' ')"
done

# A second start from the Start menu finds the folder made and enters it: the entry window
# reads the names back, and 終了 writes nothing.
side=windows
pause=0.6
before=$(cd "$documents/Vornak" && md5sum -- * | LC_ALL=C sort)
wine start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Vornak.lnk" ||
  fatal "the Start-menu entry of Vornak did not start again"
window Vornak >/dev/null
shot vornak-again
tabs 10
keys space
gone Vornak
[ "$(cd "$documents/Vornak" && md5sum -- * | LC_ALL=C sort)" = "$before" ] ||
  failed "a second start and 終了 changed the files of Documents\\Vornak"

# Where a file stands in the data folder's place, the launcher says so and starts nothing.
mv "$documents/Zelbrin" "$work/zelbrin-folder"
echo "not a folder" >"$documents/Zelbrin"
wine "$installed/zelbrin-start.exe" &
launcher_pid=$!
window Zelbrin >/dev/null
shot launcher-refuses
keys Return
launcher_status=0
wait "$launcher_pid" || launcher_status=$?
[ "$launcher_status" -eq 1 ] || failed "the launcher ended with $launcher_status, not 1, where it made no folder"
gone Zelbrin
rm "$documents/Zelbrin"
mv "$work/zelbrin-folder" "$documents/Zelbrin"

# --- Windows, from the zip ----------------------------------------------------------------
# Unzipped into a folder of any name, each program runs from it.
unzipped="$work/unzipped/展開 先"
mkdir -p "$unzipped" "$work/unzipped/data"
(cd "$unzipped" && unzip -q "$zip")
from=$(ls -d "$unzipped"/fight-events-*-windows-x64)
for pair in vornak:Vornak:10 zelbrin:Zelbrin:2; do
  IFS=: read -r program folder exit_tabs <<<"$pair"
  (cd "$work/unzipped/data" && exec wine "$from/$program.exe") >"$work/unzipped/$program.log" 2>&1 &
  window "$folder" >/dev/null
  shot "$program-from-zip"
  tabs "$exit_tabs"
  keys space
  gone "$folder"
  wait $! || failed "$program from the zip ended with $?"
  echo "ran from the zip: $program.exe"
done

# --- the uninstaller -----------------------------------------------------------------------
wine "$installed/uninstall.exe" /S || failed "the uninstaller ended with $?"
for _ in $(seq 100); do
  [ -e "$installed/vornak.exe" ] || break
  sleep 0.1
done
wineserver -w
[ ! -e "$installed" ] || failed "the uninstaller left $(cd "$installed" && find . | tr '\n' ' ')"
[ ! -e "$menu/Vornak.lnk" ] && [ ! -e "$menu/Zelbrin.lnk" ] || failed "the Start-menu entries stay"
! wine reg query "$key" >/dev/null 2>&1 || failed "the uninstaller stays registered"
for folder in Vornak Zelbrin; do
  [ "$(ls -A "$documents/$folder")" = "$(ls -A "$work/linux/${folder,,}")" ] ||
    failed "the uninstaller touched Documents\\$folder"
done
if [ "$status" -eq 0 ]; then
  # The prefix takes most of a gigabyte; the screens and the Linux side's files stay.
  wineserver -k 2>/dev/null || true
  rm -rf "$work/prefix" "$work/prefix.fonts.conf" "$work/home" "$work/unzipped"
  echo "windows smoke test: passed"
fi
exit "$status"
