#!/usr/bin/env bash
# Makes the browser build's site beside the module in SITE: the page and its scripts, every SVG
# picture of the art rendered at twice its size by the desktop's own SVG renderer (so that pictures
# with text look as on the desktop on any device, and a canvas can read their opaque pixels), the
# sounds, the font, the icons and the service worker's list of everything the game needs.
#   web/make_site.sh SOURCE_DIR SITE
set -euo pipefail
src="$1"
site="$2"
art="$src/art"
mkdir -p "$site/pictures" "$site/sounds" "$site/fonts" "$site/icons"
for f in index.html page.js canvas.js devices.js sw.js manifest.webmanifest; do
  cp "$src/web/$f" "$site/$f"
done
cp "$art"/sounds/* "$site/sounds/"
cp "$art"/fonts/*.ttf "$site/fonts/"

# Pictures: only those whose SVG is newer than their PNG are rendered again.
(cd "$art/pictures" && find . -name '*.svg' -printf '%P\n') |
  while read -r svg; do
    png="$site/pictures/${svg%.svg}.png"
    if [ ! -e "$png" ] || [ "$art/pictures/$svg" -nt "$png" ]; then printf '%s\n' "$svg"; fi
  done |
  (cd "$art/pictures" && xargs -r -P "$(nproc)" -I{} sh -c \
     'mkdir -p "$(dirname "$1/pictures/$2")" && rsvg-convert --zoom 2 "$2" -o "$1/pictures/${2%.svg}.png"' \
     _ "$site" {})

for side in 192 512; do
  rsvg-convert -w "$side" -h "$side" "$art/pictures/app/icon.svg" -o "$site/icons/icon-$side.png"
done

# The service worker caches every file of the site under a name that changes with their contents.
cd "$site"
files=$(find . -type f ! -name sw.js ! -name cache-list.js ! -name '*.stamp' -printf '%P\n' | LC_ALL=C sort)
version=$(printf '%s\n' "$files" | xargs sha256sum | sha256sum | cut -c1-16)
{
  printf 'self.OE_VERSION = "%s";\nself.OE_FILES = [\n  "./",\n' "$version"
  printf '%s\n' "$files" | sed 's/.*/  "&",/'
  printf '];\n'
} > cache-list.js
