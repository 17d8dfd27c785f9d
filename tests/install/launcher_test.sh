#!/usr/bin/env bash
# launcher_test.sh BUILD_DIR — installs into a scratch prefix, puts a stand-in for the program
# beside its launcher, and checks the folder the launcher starts it in.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
status=0

# start PROGRAM [env...]: runs the launcher with a fresh home; prints the folder it entered.
start() {
  local program=$1
  shift
  printf '#!/bin/sh\npwd\n' >"$scratch/prefix/bin/$program"
  chmod +x "$scratch/prefix/bin/$program"
  env -i HOME="$scratch/home" PATH="$scratch/fakebin" "$@" \
    "$scratch/prefix/bin/$program-start"
}
expect() {
  local what=$1 wanted=$2 got=$3
  if [ "$got" = "$wanted" ] && [ -d "$wanted" ]; then
    echo "ok: $what"
  else
    echo "FAILED: $what: wanted $wanted, got $got"
    status=1
  fi
}
# A PATH of the tools the launcher needs, without xdg-user-dir.
fresh() {
  rm -rf "$scratch/home" "$scratch/fakebin"
  mkdir -p "$scratch/home" "$scratch/fakebin"
  local tool
  for tool in dirname readlink mkdir tr; do
    ln -s "$(command -v "$tool")" "$scratch/fakebin/$tool"
  done
}
fake_xdg() { printf '#!/bin/sh\necho "$HOME/書類"\n' >"$scratch/fakebin/xdg-user-dir"; chmod +x "$scratch/fakebin/xdg-user-dir"; }
real_xdg() { ln -s "$(command -v xdg-user-dir)" "$scratch/fakebin/xdg-user-dir"; }
command -v xdg-user-dir >/dev/null || { echo "xdg-user-dir is not installed (./test installs it)"; exit 1; }

for pair in vornak:Vornak zelbrin:Zelbrin; do
  program=${pair%%:*} folder=${pair#*:}
  fresh; fake_xdg
  expect "$program in the documents folder" "$scratch/home/書類/$folder" "$(start "$program")"
  fresh
  expect "$program without xdg-user-dir" "$scratch/home/Documents/$folder" "$(start "$program")"
  fresh; real_xdg
  expect "$program with xdg-user-dir and no user-dirs.dirs" "$scratch/home/$folder" \
    "$(start "$program")"
  fresh; real_xdg
  mkdir -p "$scratch/home/.config"
  printf 'XDG_DOCUMENTS_DIR="$HOME/文書"\n' >"$scratch/home/.config/user-dirs.dirs"
  expect "$program in the documents folder of user-dirs.dirs" "$scratch/home/文書/$folder" \
    "$(start "$program")"
  fresh; fake_xdg
  mkdir -p "$scratch/home/.config/$program"
  printf '%s\n' "$scratch/home/大会 データ" >"$scratch/home/.config/$program/data-folder"
  expect "$program in the folder of data-folder" "$scratch/home/大会 データ" "$(start "$program")"
  fresh; fake_xdg
  mkdir -p "$scratch/home/.config/$program"
  printf '~/a $(touch %s)\r\n' "$scratch/home/ran" >"$scratch/home/.config/$program/data-folder"
  expect "$program with a home-relative name taken literally" \
    "$scratch/home/a \$(touch $scratch/home/ran)" "$(start "$program")"
  [ ! -e "$scratch/home/ran" ] || { echo "FAILED: the data-folder line was run"; status=1; }
done
exit "$status"
