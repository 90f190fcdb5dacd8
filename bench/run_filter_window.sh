#!/usr/bin/env bash
# Draw filter window and header write-back on generated 6/49 histories of
# 100,000 and 1,000,000 draws, each in a scratch home of its own (the files are
# generated per run and removed afterwards).
#   bench/run_filter_window.sh [build-dir]      SIZES="100000 1000000"
set -u
build=$(cd "${1:-build}" && pwd)
app=$build/bench/filter_window_bench
[ -x "$app" ] || { echo "build filter_window_bench first"; exit 2; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for draws in ${SIZES:-100000 1000000}; do
  export HOME=$tmp/h$draws XDG_DATA_HOME=$tmp/h$draws/data XDG_CONFIG_HOME=$tmp/h$draws/config \
         XDG_RUNTIME_DIR=$tmp/h$draws/run TMPDIR=$tmp/h$draws
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  "$app" "$draws" 2>>"$tmp/stderr.log" || echo "$draws draws: failed (exit $?)"
done
if [ -s "$tmp/stderr.log" ]; then
  echo "messages and warnings (first 5):"; grep -v propagateSizeHints "$tmp/stderr.log" | sort | uniq -c | head -5
fi
