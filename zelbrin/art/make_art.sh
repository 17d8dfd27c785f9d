#!/usr/bin/env bash
# Draws the launcher's banner (262 x 52, 24-bit bitmap). Needs ImageMagick and the DejaVu
# fonts; the picture it writes is committed beside it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

convert -size 262x52 gradient:'#2a0a0a'-'#8c1c1c' \
  -fill '#f0c040' -draw 'rectangle 0,0 261,2' -draw 'rectangle 0,49 261,51' \
  -font "$font" -pointsize 32 -fill '#00000090' -gravity center -annotate +2+2 'Zelbrin' \
  -fill '#fff4d6' -annotate +0+0 'Zelbrin' \
  -type TrueColor BMP3:banner.bmp
