#!/usr/bin/env bash
# Prints the game's speed and memory figures next to their targets, from one
# run on a release build, with the machine's load before and after (wall
# times drift on a busy machine; instruction counts from valgrind do not).
#
#   tools/perf.sh [build-dir]        default: build/release
#
# Needs the release targets thc-sim, thc-bench and threehearts; valgrind for
# the instruction counts, Xvfb (xvfb-run) for the window figures. A figure
# whose tool is missing is printed as "n/a" with the reason.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${THC_PERF_RUNS:-5}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

peakKb() {  # data folder -> the window's peak resident memory on level 10 for 8 s, in KB
    /usr/bin/time -o "$1/time" -f "%M" "$build/threehearts" --level 10 --seconds 8 --data-dir "$1" >/dev/null 2>&1
    tail -1 "$1/time"
}
if [ "${THC_PERF_WINDOW_PART:-}" = memory ]; then
    # Called again under an xvfb-run of another screen size: the peak alone,
    # the picture cache warmed first as for the other figures.
    data=$(mktemp -d)
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    "$build/threehearts" --level 10 --seconds 0.5 --data-dir "$data" >/dev/null 2>&1
    find "$data" -mindepth 1 -maxdepth 1 ! -name cache -exec rm -rf {} +
    echo "level10kb $(peakKb "$data")"
    rm -rf "$data"
    exit 0
fi
if [ "${THC_PERF_WINDOW_PART:-}" = 1 ]; then
    # Called again under xvfb-run: only the window figures, one per line.
    # The game tells its own times (--timings): the first frame after the
    # process started, and each scene's opening (its build, then its first
    # frame with the pictures read or rasterised and made textures).
    data=$(mktemp -d)
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}  # a device that opens and plays silently
    game() { "$build/threehearts" --timings --data-dir "$data" "$@" 2>/dev/null; }
    firstFrame() { awk '$1 == "timings:" && $2 == "first" { print $4 }'; }
    opened() { awk -v s="$1" '$1 == "timings:" && $2 == "scene" && $3 == s { print $6 }'; }
    # The first run finds the picture cache (kept inside the data folder)
    # empty; the others start as a player's second start does. Saves go
    # each time, so that every start is a first start of the game.
    fresh() { find "$data" -mindepth 1 -maxdepth 1 ! -name cache -exec rm -rf {} +; }
    echo "firststart $(game --seconds 0.01 | firstFrame)"
    for _ in $(seq "$runs"); do
        fresh
        game --seconds 0.01 | firstFrame
    done | median | sed 's/^/start /'
    for _ in $(seq "$runs"); do
        fresh
        t0=$(date +%s%N)
        game --seconds 0.01 >/dev/null
        echo $((($(date +%s%N) - t0) / 1000000))
    done | median | sed 's/^/process /'
    fresh
    echo "firstlevel10 $(game --level 10 --seconds 3 | opened level_10)"
    for _ in $(seq "$runs"); do
        fresh
        game --level 10 --seconds 3 | opened level_10
    done | median | sed 's/^/level10 /'
    fresh
    echo "level10kb $(peakKb "$data")"
    rm -rf "$data"
    exit 0
fi

for t in thc-sim thc-bench threehearts; do
    if [ ! -x "$build/$t" ]; then
        echo "perf.sh: $build/$t is missing; build it with: cmake --preset release && cmake --build --preset release --target thc-sim thc-bench threehearts" >&2
        exit 1
    fi
done

row() {  # figure, value, target, verdict
    printf '%-46s %14s   %-16s %s\n' "$1" "$2" "$3" "$4"
}
verdict() {  # value limit -> "ok" / "MISSED" (integers, or floats via awk); "n/a" without a value
    awk -v v="$1" -v l="$2" 'BEGIN { print v !~ /^[0-9.]+$/ ? "n/a" : (v + 0 <= l + 0) ? "ok" : "MISSED" }'
}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
sim_ms() {  # level bot -> whole-process wall time in ms, median of $runs
    for _ in $(seq "$runs"); do
        t0=$(date +%s%N)
        "$build/thc-sim" --level "$1" --bot "$2" --seed 1 --data-dir "$data" >/dev/null 2>&1
        echo $((($(date +%s%N) - t0) / 1000000))
    done | median
}

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) at the start"
echo "build:   $build"
echo
printf '%-46s %14s   %-16s %s\n' "figure" "measured" "target" ""

# Level simulation.
l5=$(sim_ms 5 expert)
row "level 5, expert bot: whole process" "$l5 ms" "<= 50 ms" "$(verdict "$l5" 50)"
if command -v valgrind >/dev/null; then
    ir=$(valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null \
        "$build/thc-sim" --level 5 --bot expert --seed 1 --data-dir "$data" 2>&1 >/dev/null |
        awk '/I *refs:/ { gsub(",", "", $NF); print $NF }')
    row "level 5, expert bot: instructions" "$((ir / 1000000)) M" "<= 250 M" "$(verdict "$ir" 250000000)"
else
    row "level 5, expert bot: instructions" "n/a" "<= 250 M" "(no valgrind)"
fi
worst=0 worstLevel=""
for scene in assets/scenes/level_*.json; do
    n=${scene##*/level_}
    n=${n%.json}
    case $n in *[!0-9]*) continue ;; esac
    ms=$(sim_ms "$n" expert)
    [ "$ms" -gt "$worst" ] && worst=$ms worstLevel=$n
done
row "slowest shipped level (level $worstLevel)" "$worst ms" "<= 80 ms" "$(verdict "$worst" 80)"

# Path search and drawing, from the benchmarks.
bench() {  # filter counter -> the counter's value of the median line
    "$build/thc-bench" --benchmark_filter="$1" --benchmark_repetitions="$runs" \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null | grep "_median" | head -1
}
path=$(bench '^BM_GetPath200$' | awk -F, '{ printf "%.2f", $3 }')  # the benchmark reports microseconds
row "path search, 200 points: per path" "$path us" "<= 3 us" "$(verdict "$path" 3)"
if command -v valgrind >/dev/null; then
    out=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='game::CWaypoints::GetPath*' \
        "$build/thc-bench" --benchmark_filter='^BM_GetPath200$' --benchmark_min_time=0.05 >/dev/null 2>&1
    total=$(awk '/^totals:/ { print $2 }' "$out")
    calls=$(callgrind_annotate --tree=caller "$out" 2>/dev/null | grep -E '< .*BM_GetPath200' |
        grep -oE '\(([0-9,]+)x\)' | tr -d '(),x' | head -1)
    rm -f "$out"
    [ -n "$calls" ] && row "path search, 200 points: instructions" "$((total / calls))" "" ""
fi
ratio=$("$build/thc-bench" --benchmark_filter='^BM_SpritesEngineVsRaw' --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == "\"ratio\"" || $i == "ratio") c = i } NR == 2 { printf "%.2f", $c }')
row "5,000 sprites, 20 textures: engine / raw SDL" "${ratio:-n/a}x" "<= 1.0x" "$(verdict "${ratio:-99}" 1.0)"

# The window.
if command -v xvfb-run >/dev/null; then
    window=$(THC_PERF_WINDOW_PART=1 xvfb-run -a "$0" "$build")
    field() {  # the figure, or n/a when the game did not tell it
        awk -v k="$1" '$1 == k && $2 != "" { v = $2 } END { print v == "" ? "n/a" : v }' <<<"$window"
    }
    start=$(field start) kb=$(field level10kb) level=$(field level10)
    row "window: start to its first frame" "$start ms" "<= 300 ms" "$(verdict "$start" 300)"
    row "window: the same, picture cache still empty" "$(field firststart) ms" "" ""
    row "window: whole process, first frame and exit" "$(field process) ms" "" ""
    row "window: level 10 opens, cache warm" "$level ms" "<= 50 ms" "$(verdict "$level" 50)"
    row "window: level 10 opens, cache empty" "$(field firstlevel10) ms" "" ""
    mb() { [ "$1" = n/a ] && echo n/a || echo $(($1 / 1024)); }
    row "window: peak memory, level 10 for 8 s" "$(mb "$kb") MB" "<= 150 MB" "$(verdict "$kb" $((150 * 1024)))"
    # The same on a 1920x1080 screen, where the window and its pictures are
    # larger (no target: told for comparison).
    window=$(THC_PERF_WINDOW_PART=memory xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build")
    row "window: the same on a 1920x1080 screen" "$(mb "$(field level10kb)") MB" "" ""
else
    row "window figures" "n/a" "" "(no xvfb-run)"
fi

echo
echo "machine: load $(cut -d' ' -f1-3 /proc/loadavg) at the end; wall times are the median of $runs runs"
echo "window runs use SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} under Xvfb (its 1280x1024 screen unless told)"
