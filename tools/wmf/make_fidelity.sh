#!/bin/sh
# Make the fidelity set of tests/wmf/fidelity: each SVG of tools/wmf/fidelity exported to WMF by
# Inkscape (an independent writer) and drawn to a 400x400 PNG by libwmf's wmf2gd (an independent
# reader). Inkscape writes arcs and ellipses as polygons; the crafted files of tests/wmf/pass that
# use the other records are checked pixel by pixel in the tests instead (libwmf leaves some of
# their fills out and sizes a picture by what it draws, so it cannot be their reference).
# Needs: inkscape, libwmf-bin. Usage: tools/wmf/make_fidelity.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../tests/wmf/fidelity"
mkdir -p "$out"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
# Inkscape's WMF export turns text into paths unless told otherwise.
cat > "$profile/preferences.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<inkscape version="1">
  <group id="extensions" org.inkscape.output.wmf.textToPath="false" org.inkscape.output.wmf.TnrToSymbol="false" />
</inkscape>
XML
for svg in "$here"/fidelity/*.svg; do
  name=$(basename "$svg" .svg)
  INKSCAPE_PROFILE_DIR="$profile" inkscape "$svg" --export-type=wmf --export-filename="$out/$name.wmf" 2>/dev/null
  wmf2gd --maxwidth=400 --maxheight=400 --maxsize -o "$out/$name.png" "$out/$name.wmf" 2>/dev/null
done
