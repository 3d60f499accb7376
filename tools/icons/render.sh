#!/bin/sh
# Renders the program icon's PNG sizes for the hicolor theme from its SVG
# (needs rsvg-convert, Debian librsvg2-bin). The PNGs are committed so that
# building does not need the renderer; run this after editing the SVG.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
dir="$top/packaging/linux/icons"
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$dir/org.zelmor.Zelmor.svg" -o "$dir/org.zelmor.Zelmor-$size.png"
done
