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
  # A ratio or a goal: whole as it stands, else to two decimals, and to more
  # where two would show a ratio over its goal as within it.
  function times(v, goal,   s, d) {
    if (v == int(v)) return sprintf("%dx", v)
    s = sprintf("%.2f", v)
    for (d = 3; d <= 6 && v > goal && s + 0 <= goal; d++) s = sprintf("%." d "f", v)
    return s "x"
  }
  # A time, to the millisecond, and to a tenth of one under a tenth of a second.
  function secs(v) { return sprintf(v < 0.1 ? "%.4f s" : "%.3f s", v) }
  # A limit that took no time failed: its row has no ratio and is not within.
  $1 == "BENCH" { ratio = ($5 > 0) ? times($3 / $5, $6) : "none"; ok = ($5 > 0 && $3 / $5 <= $6) ? "yes" : "NO";
                  rows[++n] = sprintf("| %s | %s | %s | %s | %s | %s | %s |", $2, secs($3), $4, secs($5),
                                      ratio, times($6, $6), ok) }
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
# Which optimisation was measured: the bench preset shares it with the
# release preset, whose programs make run installs.
cache="$dir/../CMakeCache.txt"
if [ -f "$cache" ]; then
  type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$cache")
  flags=$(sed -n "s/^CMAKE_CXX_FLAGS_$(printf %s "$type" | tr a-z A-Z):[A-Z]*=//p" "$cache")
  echo "- measured on a $type build ($flags), the optimisation of the program that make run installs"
fi
rm -f "$out"
exit $status
