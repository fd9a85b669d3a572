#!/usr/bin/env bash
# Fails when a catalogue of the program lacks a text. lupdate brings a copy of
# each catalogue up to date with the sources; every text that is new or not yet
# translated, every text the sources no longer have, and every translation
# whose placeholders (%1, %2, …) are not those of its source are listed.
#
#   check_catalogues.sh LUPDATE SOURCE_LIST CATALOGUE... -- LUPDATE_OPTION...
#
# SOURCE_LIST names the program's sources, one a line.
set -euo pipefail
lupdate=$1 sources=$2
shift 2
catalogues=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  catalogues+=("$1")
  shift
done
[ $# -gt 0 ] && shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copies=()
for catalogue in "${catalogues[@]}"; do
  cp "$catalogue" "$work/"
  copies+=("$work/$(basename "$catalogue")")
done
"$lupdate" -silent "$@" "@$sources" -ts "${copies[@]}"

python3 - "${copies[@]}" <<'PY'
import re
import sys
import xml.etree.ElementTree as ET

def placeholders(text):
    return sorted(set(re.findall(r"%(?:L?n|[1-9])", text or "")))

faults = 0
for path in sys.argv[1:]:
    name = path.rsplit("/", 1)[-1]
    lacking = []
    for context in ET.parse(path).getroot().iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type")
            forms = [f.text for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text]
            if kind in ("vanished", "obsolete"):
                lacking.append(("no longer in the sources", where, source))
            elif kind == "unfinished" or not all(forms):
                lacking.append(("not translated", where, source))
            else:
                wanted = [p for p in placeholders(source) if p not in ("%n", "%Ln")]
                if any([p for p in placeholders(form) if p not in ("%n", "%Ln")] != wanted for form in forms):
                    lacking.append(("placeholders differ from the source's", where, source))
    for why, where, source in lacking:
        print(f"{name}: {why}: [{where}] {source}")
    print(f"{name}: {len(lacking)} text(s) lacking")
    faults += len(lacking)
sys.exit(1 if faults else 0)
PY
