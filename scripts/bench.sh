#!/usr/bin/env bash
# Builds the game and measures how the frame cost grows with the number of
# instances: the stress scene at 1000, 2000 and 4000, taken in turn ROUNDS
# times (on one core where taskset exists), the best of each and the cost of
# each doubling; then the drawing cost, through the window's renderer (the
# dummy video driver without a display), on WARHAMMERTWO and on the stress
# scene at 4000, the best of the rounds. Usage: scripts/bench.sh [rounds] (default 7)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-"$here/build"}
rounds=${1:-7}
"$here/scripts/setup.sh" "$build" veldra veldra_headless >/dev/null
pin=()
if command -v taskset >/dev/null; then pin=(taskset -c "$(($(nproc) > 2 ? 2 : 0))"); fi
for _ in $(seq "$rounds"); do
  for n in 1000 2000 4000; do
    line=$("${pin[@]}" "$build/veldra_headless" --bench --stress "$n" --frames 300 | tail -1)
    echo "$n ${line#steps_per_second=}"
  done
done | awk '{ split($2, f, " "); s = f[1] + 0; if (s > best[$1]) { best[$1] = s; line[$1] = $2 " " $3 } }
  END {
    for (n = 1000; n <= 4000; n *= 2) printf "N=%d: steps_per_second=%s\n", n, line[n]
    printf "doubling 1000->2000 costs %.2fx, 2000->4000 costs %.2fx\n", best[1000] / best[2000], best[2000] / best[4000]
  }'
for _ in $(seq "$rounds"); do
  line=$("${pin[@]}" "$build/veldra" --bench-draw --scene WARHAMMERTWO --frames 300 2>/dev/null | tail -1)
  echo "WARHAMMERTWO $line"
  line=$("${pin[@]}" "$build/veldra" --bench-draw --stress 4000 --frames 300 2>/dev/null | tail -1)
  echo "N=4000 $line"
done | awk '{ split($2, f, "="); split(f[2], m, " "); ms = m[1] + 0
             if (!($1 in best) || ms < best[$1]) { best[$1] = ms; line[$1] = $2 " " $3 } }
  END { for (k in line) printf "drawing %s: %s\n", k, line[k] }'
