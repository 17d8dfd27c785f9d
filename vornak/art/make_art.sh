#!/usr/bin/env bash
# Draws the entry window's banner (258 x 58) and the board's wallpaper tile (126 x 81).
# Needs ImageMagick and the DejaVu fonts; the pictures it writes are committed beside it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
font=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf

convert -size 258x58 gradient:'#1b2a49'-'#5a0f14' \
  -fill '#d4af37' -draw 'rectangle 0,0 257,3' -draw 'rectangle 0,54 257,57' \
  -font "$font" -pointsize 34 -fill '#00000080' -gravity center -annotate +2+2 'Vornak' \
  -fill '#f5e6b8' -annotate +0+0 'Vornak' \
  -quality 92 banner.jpg

convert -size 126x81 xc:white \
  -fill '#e8eef8' -draw 'polygon 0,81 63,0 126,81' \
  -font "$font" -pointsize 22 -fill '#b8c6e0' -gravity center -annotate -12+0 'Vornak' \
  -type TrueColor BMP3:wallpaper.bmp
