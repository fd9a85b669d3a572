#!/usr/bin/env bash
# Installs the Debian 12 packages that Korvesta needs, where missing. What
# building needs is read from debian/control, so that the package and this
# script name the same packages.
#
#   scripts/setup.sh run       what building and running the program need
#   scripts/setup.sh package   what dpkg-buildpackage needs to build the
#                              Debian package, with its tests
#   scripts/setup.sh test      both, and what the tests, the benchmarks, the
#                              fuzzer and the package checks need (the default)
set -euo pipefail
control=$(dirname "$0")/../debian/control

# The packages of a relation field of debian/control ($1, e.g. Build-Depends),
# one a line: the first of each set of alternatives, without its version,
# architectures and build profiles; with -r, only those that building without
# the tests (the nocheck profile) needs; never the substitutions.
relations() {
  local field=$1 runtime=${2:-}
  awk -v field="$field" '
    /^#/ { next }
    /^[^ \t]/ { on = index(tolower($0), tolower(field) ":") == 1; if (on) sub(/^[^:]*:/, "") }
    on { print }' "$control" | tr '\n' ' ' | tr ',' '\n' | while read -r entry; do
    [ -n "$entry" ] || continue
    [ "$runtime" = -r ] && [[ $entry == *'<!nocheck>'* ]] && continue
    entry=${entry%%|*}
    name=${entry%%[ (<[]*}
    name=${name%:any}
    case $name in
      '${'*) ;;
      debhelper-compat) echo debhelper ;;
      *) echo "$name" ;;
    esac
  done
}

mapfile -t build < <(relations Build-Depends)
mapfile -t build_alone < <(relations Build-Depends -r | grep -vx debhelper)
# What the package pulls in to run, and recommends.
mapfile -t running < <(relations Depends; relations Recommends)
# Build-Depends leave out what every package build has (Debian's
# build-essential, which dpkg-buildpackage asks for); the program alone needs
# only its compiler of that.
compiler=(g++)
essential=(build-essential)
test_packages=(
  libbenchmark-dev libx11-dev libxtst-dev
  xvfb xauth xdotool imagemagick xclip poppler-utils librsvg2-bin x11-utils weston
  clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream lintian file python3
  qt6-gtk-platformtheme
)

case ${1:-test} in
  run) packages=("${compiler[@]}" "${build_alone[@]}" "${running[@]}") ;;
  package) packages=("${essential[@]}" "${build[@]}") ;;
  test) packages=("${essential[@]}" "${build[@]}" "${running[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: scripts/setup.sh [run|package|test]" >&2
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
