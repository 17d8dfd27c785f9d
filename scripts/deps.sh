# Sourced by ./run, ./test and the scripts: installs the Debian packages the project needs, and
# configures and builds.
# Usage: ensure_packages [extra packages...]

project_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev libxdamage-dev libxtst-dev
  fonts-ipafont-gothic fonts-noto-cjk qt6-translations-l10n
)

# What the tests need besides: Qt's private headers, through which a test switches accessibility
# on, and a screen reader's session (virtual screen, window manager, accessibility bus, client),
# with the screen reader itself, its speech, and keys sent as a person's.
test_packages=(
  qt6-base-private-dev
  xvfb openbox x11-utils dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng dbus-x11 xdotool
)

# What the Windows build needs: the cross compiler, Debian's source tools for Qt's source, Python
# for the icons, Wine to run the tests, NSIS for the setup program, and xdotool with xclip to
# drive the windows.
windows_packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools dpkg-dev xz-utils python3 wine wine64 nsis zip
  xvfb openbox xdotool xclip x11-utils
  unzip imagemagick fonts-ipafont-gothic
)

ensure_packages() {
  local wanted=("${project_packages[@]}" "$@") missing=() p
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run: sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure_and_build() {
  # configure_and_build BUILD_DIR [cmake options...]
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  fi
  cmake --build "$dir"
}

windows_configure() {
  # windows_configure BUILD_DIR: Qt for Windows (scripts/windows-qt), then BUILD_DIR configured to
  # cross-build with it; a folder configured with another Qt is made again.
  local dir=$1 qt toolchain
  ensure_packages "${windows_packages[@]}"
  qt=$("$root/scripts/windows-qt")
  toolchain="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
  if [ -f "$dir/CMakeCache.txt" ] &&
    ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWARNINGS_AS_ERRORS=ON \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" >/dev/null
  fi
}
