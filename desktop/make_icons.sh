#!/usr/bin/env bash
# Draws the two programs' icons: a scalable SVG each, and 48 and 256 px PNGs made from it.
# Run from anywhere; writes into desktop/icons/. Needs ImageMagick.
set -euo pipefail
out="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/icons"
mkdir -p "$out"

# Vornak: a bracket of eight lines meeting in a final, one path in red, a gold champion.
cat >"$out/vornak.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="8" y="8" width="240" height="240" rx="40" ry="40" fill="#1d3f73" stroke="none"/>
  <g fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" stroke-linejoin="round">
    <polyline points="36,96 76,96 76,136 100,136"/>
    <polyline points="36,176 76,176 76,136"/>
    <polyline points="220,96 180,96 180,136 156,136"/>
    <polyline points="220,176 180,176 180,136"/>
  </g>
  <g fill="none" stroke="#e83a30" stroke-width="12" stroke-linecap="round" stroke-linejoin="round">
    <polyline points="36,96 76,96 76,136 128,136 128,92"/>
  </g>
  <circle cx="128" cy="66" r="24" fill="#f4c430" stroke="#ffffff" stroke-width="6"/>
</svg>
SVG

# Zelbrin: a white card of bout rows, a red and a blue corner on each, a green header.
cat >"$out/zelbrin.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="8" y="8" width="240" height="240" rx="40" ry="40" fill="#2e6b3a" stroke="none"/>
  <rect x="44" y="30" width="168" height="196" rx="12" ry="12" fill="#ffffff" stroke="none"/>
  <rect x="44" y="30" width="168" height="40" rx="12" ry="12" fill="#f4c430" stroke="none"/>
  <rect x="44" y="58" width="168" height="12" fill="#f4c430" stroke="none"/>
  <g stroke="none">
    <rect x="60" y="90" width="40" height="22" rx="4" fill="#e83a30"/>
    <rect x="156" y="90" width="40" height="22" rx="4" fill="#2f5fd0"/>
    <rect x="60" y="134" width="40" height="22" rx="4" fill="#e83a30"/>
    <rect x="156" y="134" width="40" height="22" rx="4" fill="#2f5fd0"/>
    <rect x="60" y="178" width="40" height="22" rx="4" fill="#e83a30"/>
    <rect x="156" y="178" width="40" height="22" rx="4" fill="#2f5fd0"/>
  </g>
  <g stroke="#9aa3ad" stroke-width="6" stroke-linecap="round">
    <line x1="110" y1="101" x2="146" y2="101"/>
    <line x1="110" y1="145" x2="146" y2="145"/>
    <line x1="110" y1="189" x2="146" y2="189"/>
  </g>
</svg>
SVG

for program in vornak zelbrin; do
  for size in 48 256; do
    convert -background none -density 96 "$out/$program.svg" -resize "${size}x${size}" \
      -strip "PNG32:$out/$program-$size.png"
  done
done
ls "$out"
