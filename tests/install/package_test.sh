#!/usr/bin/env bash
# package_test.sh BUILD_DIR SOURCE_DIR — builds the .deb with CPack, checks what it declares and
# holds and the name the README gives it, and runs lintian on it: any error fails.
set -euo pipefail
build=$1
source_dir=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
info=$(dpkg-deb -I "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
status=0
for wanted in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
  "fonts-ipafont-gothic | fonts-noto-cjk"; do
  case ", $depends," in
    *", $wanted"[\ ,]*) ;;
    *) echo "missing from Depends: $wanted"; status=1 ;;
  esac
done
grep -q '^ Recommends: .*xdg-user-dirs' <<<"$info" || { echo "xdg-user-dirs not recommended"; status=1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for program in vornak zelbrin; do
  for path in usr/bin/$program usr/bin/$program-start usr/share/applications/$program.desktop \
    usr/share/icons/hicolor/48x48/apps/$program.png \
    usr/share/icons/hicolor/256x256/apps/$program.png \
    usr/share/icons/hicolor/scalable/apps/$program.svg; do
    grep -qx "./$path" <<<"$contents" || { echo "missing from the package: $path"; status=1; }
  done
done
for program in vornak zelbrin vornak-start zelbrin-start; do
  for path in usr/share/man/man1/$program.1.gz usr/share/man/ja/man1/$program.1.gz; do
    grep -qx "./$path" <<<"$contents" || { echo "missing from the package: $path"; status=1; }
  done
done
for path in usr/share/doc/fight-events/copyright usr/share/doc/fight-events/changelog.gz; do
  grep -qx "./$path" <<<"$contents" || { echo "missing from the package: $path"; status=1; }
done

named=$(grep -o 'fight-events_[^ ]*\.deb' "$source_dir/README.md" | sort -u)
[ "$named" = "$(basename "$deb")" ] ||
  { echo "README names ${named:-no .deb}, CPack made $(basename "$deb")"; status=1; }

if ! command -v lintian >/dev/null; then
  echo "lintian is not installed (./test installs it)"
  exit 1
fi
lintian --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 || true
echo "lintian:"
grep -v '^running with root privileges' "$out/lintian.log" || true
if grep -q '^E: ' "$out/lintian.log"; then
  echo "lintian reports errors"
  status=1
fi
exit "$status"
