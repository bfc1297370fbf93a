#!/usr/bin/env bash
# Fuzzes the loaders for longer than the test suite does.
#   tools/fuzz.sh [-t SECONDS] [-j PARALLEL] [HARNESS...]
# Builds the harnesses with clang in build/fuzz (address and undefined-behaviour sanitizers on),
# then runs each for SECONDS (default 600), PARALLEL at a time (default 4), growing a corpus in
# build/fuzz/corpus/HARNESS from the seeds and the kept corpus (tests/fuzz/corpus/HARNESS). A crash
# leaves its input in build/fuzz/artifacts; once mended, it goes to tests/fuzz/corpus/HARNESS, where
# the test suite replays it.
#   tools/fuzz.sh -r RUNS [-j PARALLEL] [HARNESS...]
# the short step of the test run: each harness mutates its seeds (the shipped files) for RUNS
# executions with a fixed random seed, in a fresh corpus, so a run is the same every time.
#   tools/fuzz.sh -m [HARNESS...]
# merges what the runs grew into tests/fuzz/corpus, keeping only inputs that reach new code, up to
# 8 KB each (the shipped files the big ones grew from are replayed anyway).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=600
parallel=4
merge=0
runs=0
while getopts "t:j:r:m" opt; do
    case $opt in
    t) seconds=$OPTARG ;;
    j) parallel=$OPTARG ;;
    r) runs=$OPTARG ;;
    m) merge=1 ;;
    *) echo "usage: $0 [-t SECONDS | -r RUNS | -m] [-j PARALLEL] [HARNESS...]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNR_SANITIZE=ON -DNR_FUZZ=ON \
    -DNR_BUILD_TESTS=OFF -DNR_BUILD_BENCH=OFF > /dev/null
grep -q '^NR_HAVE_LIBFUZZER:INTERNAL=1' build/fuzz/CMakeCache.txt || { echo "clang with libFuzzer is needed (tools/setup.sh installs it)" >&2; exit 1; }
cmake --build build/fuzz --target fuzzers -j "$parallel"

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
    for f in build/fuzz/tests/fuzz/fuzz_*; do harnesses+=("$(basename "$f" | sed 's/^fuzz_//')"); done
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}"
dict=tests/fuzz/json.dict
if [ $merge -eq 1 ]; then
    for name in "${harnesses[@]}"; do
        mkdir -p tests/fuzz/corpus/"$name" build/fuzz/corpus/"$name"
        build/fuzz/tests/fuzz/fuzz_"$name" -merge=1 -max_len=65536 -timeout=20 -rss_limit_mb=3072 \
            tests/fuzz/corpus/"$name" build/fuzz/corpus/"$name" > build/fuzz/"$name".merge.log 2>&1
        find tests/fuzz/corpus/"$name" -type f -size +8k -delete
        echo "$name: $(ls tests/fuzz/corpus/"$name" | wc -l) inputs kept"
    done
    exit 0
fi
run() {
    local name=$1 corpus=build/fuzz/corpus/$1
    local extra=() inputs=()
    case $name in date|save) ;; *) extra=(-dict="$dict") ;; esac
    if [ "$runs" -gt 0 ]; then
        # The kept corpus is replayed by the test suite; here only the seeds grow, afresh.
        corpus=build/fuzz/short/$name
        rm -rf "$corpus"
        extra+=(-runs="$runs" -seed=1)
        inputs=("$corpus" build/fuzz/tests/fuzz/seeds/"$name")
    else
        extra+=(-max_total_time="$seconds")
        inputs=("$corpus" build/fuzz/tests/fuzz/seeds/"$name" $(ls -d tests/fuzz/corpus/"$name" 2>/dev/null))
    fi
    mkdir -p "$corpus" build/fuzz/artifacts
    if build/fuzz/tests/fuzz/fuzz_"$name" -timeout=20 -rss_limit_mb=3072 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/"$name"- "${extra[@]}" \
        "${inputs[@]}" > build/fuzz/"$name".log 2>&1; then
        echo "$name: $(grep -o 'stat::number_of_executed_units: [0-9]*' build/fuzz/"$name".log | grep -o '[0-9]*$') inputs, nothing found"
    else
        echo "$name: FOUND A FAULT; see build/fuzz/$name.log and build/fuzz/artifacts/$name-*"
        return 1
    fi
}
status=0
pids=()
for name in "${harnesses[@]}"; do
    run "$name" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$parallel" ]; then
        wait "${pids[0]}" || status=1
        pids=("${pids[@]:1}")
    fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
