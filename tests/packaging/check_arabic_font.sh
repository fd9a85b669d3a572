#!/usr/bin/env bash
# Checks that a Debian package depends on a font with Arabic letters in a face
# the window names: one of its dependencies has such a font in every
# alternative. The fonts are looked up in the packages as installed here
# (scripts/setup.sh test installs every alternative).
#
#   check_arabic_font.sh PACKAGE.deb SOURCE_DIR
set -euo pipefail
deb=$1
source=$2
depends=$(dpkg-deb -f "$deb" Depends)
named=$(grep -o 'QStringLiteral("[^"]*")' "$source/ui/texts/text_style.h" | sed 's/^QStringLiteral("\(.*\)")$/\1/')
arabic=$(fc-list :lang=ar file family)  # one "file: family[,family]" a line

# Whether the package ships a font with Arabic letters in a face the window names.
has_arabic() {
  local files line families family
  files=$(dpkg-query -L "$1" 2>/dev/null) || return 1
  while IFS= read -r line; do
    grep -qxF "${line%%: *}" <<<"$files" || continue
    IFS=, read -ra families <<<"${line#*: }"
    for family in "${families[@]}"; do
      grep -qxF "$family" <<<"$named" && return 0
    done
  done <<<"$arabic"
  return 1
}

IFS=, read -ra groups <<<"$depends"
for group in "${groups[@]}"; do
  IFS='|' read -ra alternatives <<<"$group"
  good=() bad=()
  for alternative in "${alternatives[@]}"; do
    package=$(awk '{ print $1 }' <<<"$alternative")
    if has_arabic "$package"; then good+=("$package"); else bad+=("$package"); fi
  done
  [ ${#good[@]} -eq 0 ] && continue
  if [ ${#bad[@]} -ne 0 ]; then
    echo "Depends: $group: no Arabic font in a face the window names from ${bad[*]} (installed here?)"
    exit 1
  fi
  echo "the package depends on Arabic letters in ${good[*]}"
  exit 0
done
echo "Depends: $depends"
echo "none of these gives a font with Arabic letters in a face the window names (${named//$'\n'/, })"
exit 1
