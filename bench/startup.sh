#!/bin/sh
# Start-up measure: the time from process start to the main window on screen, for the
# configurator and for an empty Qt window of the same size, side by side on one virtual
# display, in turn. Prints the first run and the median of each, the first counted (it finds
# the files uncached and the configurator's folders not yet made, as a user's first start
# does), and the ratio of the medians (the target is at most 1.3) and of the first runs.
#   bench/startup.sh [build-dir] [runs]
set -eu
build=${1:-build}
runs=${2:-7}
if [ -z "${STARTUP_DISPLAY_READY:-}" ]; then
    STARTUP_DISPLAY_READY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi
unset QT_QPA_PLATFORM
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Milliseconds from the start of the process to its "on-screen" line.
elapsed() {
    start=$(date +%s%N)
    shown=$("$@" | sed -n 's/^on-screen //p')
    [ -n "$shown" ] || { echo "no window reached the screen: $*" >&2; exit 1; }
    echo $(( (shown - start) / 1000000 ))
}

median() { tr ' ' '\n' | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

app="" empty=""
i=0
while [ $i -lt "$runs" ]; do
    empty="$empty $(elapsed "$build/bench/empty_window")"
    app="$app $(elapsed "$build/bench/vantrel_startup" "$folder")"
    i=$((i + 1))
done
app_ms=$(echo $app | median)
empty_ms=$(echo $empty | median)
app_first=$(echo $app | cut -d' ' -f1)
empty_first=$(echo $empty | cut -d' ' -f1)
echo "configurator to main window on screen: first $app_first ms, median $app_ms ms (runs:$app)"
echo "empty Qt window on screen:             first $empty_first ms, median $empty_ms ms (runs:$empty)"
awk -v a="$app_ms" -v e="$empty_ms" -v af="$app_first" -v ef="$empty_first" \
    'BEGIN { printf "ratio: %.2f (first runs: %.2f)\n", a / e, af / ef }'
