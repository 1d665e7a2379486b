#!/bin/sh
# Sums up a file of present times (ZENTARI_PRESENT_TIMES, one clock reading in ms a
# line): the periods between presents after the first SKIP frames (default 60, the
# start-up), their mean, 1st and 99th percentiles, worst, and the share within 1 ms
# of 60 frames per second.
# Usage: tools/present-periods.sh <file> [skip]
set -eu
file=$1
skip=${2:-60}
awk -v skip="$skip" 'NR > skip + 1 { print $1 - previous } { previous = $1 }' "$file" |
    sort -g |
    awk 'BEGIN { ideal = 1000 / 60 }
         { period[NR] = $1; sum += $1; if ($1 - ideal <= 1 && ideal - $1 <= 1) near++ }
         END {
             if (NR == 0) { print "no periods"; exit 1 }
             n = NR
             printf "periods %d, mean %.4f ms, p1 %.3f, p99 %.3f, worst %.3f, within 1 ms %.1f%%\n",
                    n, sum / n, period[int(n / 100) + 1], period[n - int(n / 100)], period[n],
                    100 * near / n
         }'
