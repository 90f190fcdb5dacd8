#!/usr/bin/env bash
# Start-up benchmark: the program against a bare Qt main window on the default
# draw file (to the first painted chart), and with a generated 100,000 and
# 1,000,000-draw file active (to the first paint of the full draw list; the
# longest stretch without input is the longest a click waits during the load);
# then a game switch to the real history and the load chain against a minimal
# parse on it.
# Alternated pairs, medians. Each case gets a scratch home of its own.
#   bench/run_startup.sh [build-dir]      RUNS=5 RUNS_1M=1 XVFB=1 (run under xvfb-run)
set -u
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
runs1m=${RUNS_1M:-1}
app=$build/bench/startup_bench
bare=$build/bench/bare_mainwindow
[ -x "$app" ] && [ -x "$bare" ] || { echo "build startup_bench and bare_mainwindow first"; exit 2; }
if [ "${XVFB:-0}" = 1 ] && [ -z "${IXO_IN_XVFB:-}" ]; then
  IXO_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$build"
fi
[ "${XVFB:-0}" = 1 ] || export QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

use_home() {
  export HOME=$tmp/$1 XDG_DATA_HOME=$tmp/$1/data XDG_CONFIG_HOME=$tmp/$1/config XDG_RUNTIME_DIR=$tmp/$1/run
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}
timed() { IXO_BENCH_T0=$(date +%s%N) "$@" 2>>"$tmp/stderr.log"; }
field() { awk -v k="$1" '{for (i = 1; i <= NF; ++i) {split($i, p, "="); if (p[1] == k) {print p[2]; exit}}}'; }
worst() { sort -n | tail -1 | awk '{print NF ? $1 : "-"}'; }
median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "-"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

echo "platform: ${QT_QPA_PLATFORM:-xcb (xvfb)}; runs: $runs (1,000,000 draws: $runs1m)"

# Default draw file: first painted chart against the bare window.
use_home default
timed "$app" --until chart >/dev/null  # first start makes the data folder
: >"$tmp/app" ; : >"$tmp/bare"; : >"$tmp/ratio"; : >"$tmp/gap"; : >"$tmp/rss"
for i in $(seq "$runs"); do
  b=$(timed "$bare" | field ms)
  out=$(timed "$app" --until chart)
  a=$(echo "$out" | field ms)
  echo "$b" >>"$tmp/bare"; echo "$a" >>"$tmp/app"
  echo "$out" | field max_gap_ms >>"$tmp/gap"; echo "$out" | field peak_rss_mb >>"$tmp/rss"
  awk -v a="$a" -v b="$b" 'BEGIN {if (b > 0) printf "%.2f\n", a / b}' >>"$tmp/ratio"
done
printf "default file, first chart: program %s ms, bare main window %s ms, ratio %sx (longest stretch %s ms, worst run %s ms, peak %s MB)\n" \
  "$(median <"$tmp/app")" "$(median <"$tmp/bare")" "$(median <"$tmp/ratio")" "$(median <"$tmp/gap")" "$(worst <"$tmp/gap")" "$(median <"$tmp/rss")"

# Generated histories: until the draw list is loaded and painted.
for draws in 100000 1000000; do
  use_home "h$draws"
  timed "$app" --until chart >/dev/null
  "$app" --install "$draws" 2>>"$tmp/stderr.log" || { echo "install of $draws draws failed"; continue; }
  sleep 2.5  # a file written just now is read again at every look; start as after a quiet while
  n=$runs; [ "$draws" = 1000000 ] && n=$runs1m
  : >"$tmp/ms"; : >"$tmp/ready"; : >"$tmp/gap"; : >"$tmp/rss"
  for i in $(seq "$n"); do
    out=$(timed "$app" --until list "$draws")
    echo "$out" | field ms >>"$tmp/ms"; echo "$out" | field ready_ms >>"$tmp/ready"
    echo "$out" | field max_gap_ms >>"$tmp/gap"; echo "$out" | field peak_rss_mb >>"$tmp/rss"
  done
  printf "%d draws, list loaded and painted: %s ms, input handled again: %s ms, longest stretch without input %s ms (worst run %s ms), peak %s MB\n" \
    "$draws" "$(median <"$tmp/ms")" "$(median <"$tmp/ready")" "$(median <"$tmp/gap")" "$(worst <"$tmp/gap")" "$(median <"$tmp/rss")"
done
# Game switch from the default file to the real multi-year history, as the recent-draws
# menu does it: to the first paint of the new chart; the longest stretch counts from the switch.
: >"$tmp/ms"; : >"$tmp/gap"
for i in $(seq "$runs"); do
  use_home "switch$i"
  timed "$app" --until chart >/dev/null  # each switch starts on the default file
  out=$(timed "$app" --until switch)
  echo "$out" | field ms >>"$tmp/ms"; echo "$out" | field max_gap_ms >>"$tmp/gap"
done
printf "game switch to the real history, new chart painted: %s ms, longest stretch without input %s ms (worst run %s ms)\n" \
  "$(median <"$tmp/ms")" "$(median <"$tmp/gap")" "$(worst <"$tmp/gap")"
# The load chain against a minimal parse on the real 1,812-draw history (in-process, medians).
loadbench=$build/bench/database_load_bench
if [ -x "$loadbench" ]; then
  "$loadbench" --benchmark_filter='BM_ChainVsMinimal/0/' --benchmark_format=json 2>>"$tmp/stderr.log" |
    /usr/bin/python3 -c 'import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    print("real history (%d draws), load chain: %.3f ms, minimal parse: %.3f ms, ratio %.2fx"
          % (b["draws"], b["chain_ms"], b["minimal_ms"], b["ratio"]))'
fi
if [ -s "$tmp/stderr.log" ]; then
  echo "messages and warnings (first 5):"; grep -v propagateSizeHints "$tmp/stderr.log" | sort | uniq -c | head -5
fi
