#!/usr/bin/env bash
# package_test.sh BUILD_DIR — builds the .deb with CPack and checks what it declares and holds.
set -euo pipefail
build=$1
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
exit "$status"
