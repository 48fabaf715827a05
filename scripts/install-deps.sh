#!/usr/bin/env bash
# Installs, with apt, whatever the build (and with --test, the test suite) needs
# and this machine lacks. Does nothing when everything is already there.
set -euo pipefail
root="$(dirname "$0")/.."

build_packages=(
  cmake make g++ pkg-config gzip dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libxcb1-dev
)
test_packages=(
  ninja-build xvfb xauth x11-utils xdotool imagemagick openbox qt6ct
  dbus dbus-x11 at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0
  python3-xlib desktop-file-utils appstream file
  weston lintian man-db orca
)

# What the program needs at run time: the same lists the Debian package
# depends on and recommends.
read_package_list() {
  grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$1"
}
mapfile -t runtime_packages < <(read_package_list "$root/packaging/runtime-depends.txt"
                                 read_package_list "$root/packaging/runtime-recommends.txt")

packages=("${build_packages[@]}" "${runtime_packages[@]}")
if [[ "${1:-}" == "--test" ]]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
  [[ "$status" == ii* ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if ((EUID != 0)); then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
