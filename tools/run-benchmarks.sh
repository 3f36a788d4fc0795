#!/bin/sh
# Runs every benchmark program of a bench build and prints one table:
# each measure, its time, the physical limit it is set against, the ratio and its goal;
# then the figures that are not times (sizes, growth) against theirs.
dir="$1"
out=$(mktemp)
status=0
for b in "$dir"/*; do
  [ -x "$b" ] || continue
  echo "running $(basename "$b")..." >&2
  "$b" >>"$out" || { echo "benchmark $(basename "$b") failed" >&2; status=1; }
done
awk -F'|' '
  $1 == "BENCH" { ratio = ($5 > 0) ? $3 / $5 : 0; ok = (ratio <= $6) ? "yes" : "NO";
                  rows[++n] = sprintf("| %s | %.3f s | %s | %.3f s | %.1fx | %.0fx | %s |", $2, $3, $4, $5, ratio, $6, ok) }
  $1 == "GOAL"  { ok = ($3 <= $5) ? "yes" : "NO";
                  goals[++g] = sprintf("| %s | %.2f %s | at most %.2f %s | %s |", $2, $3, $4, $5, $4, ok) }
  $1 == "NOTE"  { notes[++m] = $2 }
  END {
    print "| measure | time | limit | limit time | ratio | goal | within |"
    print "|---|---|---|---|---|---|---|"
    for (i = 1; i <= n; i++) print rows[i]
    if (g > 0) {
      print ""
      print "| figure | value | goal | within |"
      print "|---|---|---|---|"
      for (i = 1; i <= g; i++) print goals[i]
    }
    for (i = 1; i <= m; i++) print "- " notes[i]
  }' "$out"
rm -f "$out"
exit $status
