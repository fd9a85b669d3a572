#!/usr/bin/env bash
# Installs the Debian 12 packages that Korvesta needs, where missing.
#
#   scripts/setup.sh run    what building and running the program need
#   scripts/setup.sh test   that, and what the tests, the benchmarks, the
#                           fuzzer and the package checks need (the default)
set -euo pipefail

run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n
  fonts-liberation2 fonts-noto-core
)
test_packages=(
  libgtest-dev libbenchmark-dev libx11-dev
  xvfb xauth xdotool imagemagick xclip poppler-utils librsvg2-bin
  clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream lintian dpkg-dev file fakeroot
  qt6-gtk-platformtheme fonts-dejavu-core
)

case ${1:-test} in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: scripts/setup.sh [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: installing ${missing[*]} needs root, and sudo is not installed" >&2; exit 1; }
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
