#!/usr/bin/env bash
# Fuzzes the loaders of outside data with clang's libFuzzer.
#   tools/fuzz.sh [-t SECONDS] [-j PARALLEL] [HARNESS...]
# Builds the harnesses with clang in build/fuzz (address and undefined-behaviour sanitizers on),
# then runs each for SECONDS (default 600), PARALLEL at a time (default 4), growing a corpus in
# build/fuzz/corpus/HARNESS from the seeds and the kept corpus (tests/fuzz/corpus/HARNESS). A crash
# leaves its input in build/fuzz/artifacts; once mended, it goes to tests/fuzz/corpus/HARNESS, where
# the test suite replays it.
#   tools/fuzz.sh -r RUNS [-j PARALLEL] [HARNESS...]
# the short step of every test run: each harness mutates its seeds (the shipped files) for RUNS
# executions with a fixed random seed, in a fresh corpus, so a run is the same every time. It ends
# on one line, "fuzz: N passed, N failed", a harness passing when it built and found nothing.
#   tools/fuzz.sh -b [-j PARALLEL]
# only builds the harnesses (the test run builds them while its other tests run).
#   tools/fuzz.sh -m [HARNESS...]
# merges what the runs grew into tests/fuzz/corpus, keeping only inputs that reach new code, up to
# 8 KB each (the shipped files the big ones grew from are replayed anyway).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=600
parallel=4
merge=0
runs=0
build_only=0
while getopts "t:j:r:mb" opt; do
    case $opt in
    t) seconds=$OPTARG ;;
    j) parallel=$OPTARG ;;
    r) runs=$OPTARG ;;
    m) merge=1 ;;
    b) build_only=1 ;;
    *) echo "usage: $0 [-t SECONDS | -r RUNS | -m | -b] [-j PARALLEL] [HARNESS...]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

fuzzer=build/fuzz/tests/fuzz/nr_fuzz
mkdir -p build
if ! { CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNR_SANITIZE=ON -DNR_FUZZ=ON \
        -DNR_BUILD_TESTS=OFF -DNR_BUILD_BENCH=OFF > build/fuzz-configure.log 2>&1 &&
      grep -q '^NR_HAVE_LIBFUZZER:INTERNAL=1' build/fuzz/CMakeCache.txt; }; then
    cat build/fuzz-configure.log >&2
    echo "fuzz: clang with libFuzzer is needed (tools/setup.sh installs it)" >&2
    echo "fuzz: 0 passed, 1 failed"
    exit 1
fi
if ! cmake --build build/fuzz --target fuzzers -j "$parallel" > build/fuzz/build.log 2>&1; then
    grep -E "error|FAILED" build/fuzz/build.log | head -40 >&2
    echo "fuzz: the harnesses do not build with clang; see build/fuzz/build.log" >&2
    echo "fuzz: 0 passed, 1 failed"
    exit 1
fi
[ $build_only -eq 1 ] && exit 0

harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && mapfile -t harnesses < build/fuzz/tests/fuzz/harnesses.txt
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}"
# Mutations of JSON keep its tokens; the command line has its own words, and binary inputs none.
dictionary() {
    case $1 in
    date | save | stored | audio | font) ;;
    cmdline) echo "-dict=tests/fuzz/cmdline.dict" ;;
    *) echo "-dict=tests/fuzz/json.dict" ;;
    esac
}
if [ $merge -eq 1 ]; then
    for name in "${harnesses[@]}"; do
        mkdir -p tests/fuzz/corpus/"$name" build/fuzz/corpus/"$name"
        NR_FUZZ_HARNESS=$name $fuzzer -merge=1 -max_len=65536 -timeout=20 -rss_limit_mb=3072 \
            tests/fuzz/corpus/"$name" build/fuzz/corpus/"$name" > build/fuzz/"$name".merge.log 2>&1
        find tests/fuzz/corpus/"$name" -type f -size +8k -delete
        echo "$name: $(ls tests/fuzz/corpus/"$name" | wc -l) inputs kept"
    done
    exit 0
fi
run() {
    local name=$1 corpus=build/fuzz/corpus/$1
    local extra=() inputs=()
    local dict
    dict=$(dictionary "$name")
    [ -n "$dict" ] && extra=("$dict")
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
    if NR_FUZZ_HARNESS=$name $fuzzer -timeout=20 -rss_limit_mb=3072 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/"$name"- "${extra[@]}" \
        "${inputs[@]}" > build/fuzz/"$name".log 2>&1; then
        echo "$name: $(grep -o 'stat::number_of_executed_units: [0-9]*' build/fuzz/"$name".log | grep -o '[0-9]*$') inputs, nothing found"
    else
        echo "$name: FOUND A FAULT; see build/fuzz/$name.log and build/fuzz/artifacts/$name-*"
        return 1
    fi
}
passed=0
failed=0
pids=()
finish() {
    if wait "${pids[0]}"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
    pids=("${pids[@]:1}")
}
for name in "${harnesses[@]}"; do
    run "$name" &
    pids+=($!)
    [ ${#pids[@]} -ge "$parallel" ] && finish
done
while [ ${#pids[@]} -gt 0 ]; do finish; done
echo "fuzz: $passed passed, $failed failed"
[ $failed -eq 0 ]
