#!/usr/bin/env bash
# Runs every fuzz target of fuzz/ for SECONDS each (default 60) on a copy of its seeds and kept
# fault inputs:
#
#   bash scripts/fuzz.sh [SECONDS]
#
# Installs clang 14 and its fuzzer runtime when missing (scripts/install-fuzz-deps.sh), builds
# the targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/ (RUVIZIZ_FUZZ_BUILD), and fails on any finding: a crash, a sanitizer report, an
# input slower than 2 s or one using more than 512 MB. The input of a finding is left in
# build-fuzz/findings/<target>/ and its path printed; keep it in fuzz/regressions/<target>/ once
# the fault is mended, so the replay test runs it. The corpus in the tree is never changed: the
# inputs found on the way stay in build-fuzz/corpus/<target>/ (RUVIZIZ_FUZZ_KEEP_CORPUS=1 keeps
# them from one run to the next, for longer runs by hand). RUVIZIZ_FUZZ_TARGETS="a b" runs only
# those targets; RUVIZIZ_FUZZ_JOBS=N runs N targets at once (default 1).
# Exit status: 0 nothing found, 1 a finding or a failed build.
set -uo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

seconds=${1:-60}
[[ $seconds =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || {
    echo "usage: bash scripts/fuzz.sh [SECONDS per target]" >&2
    exit 1
}
build_dir=${RUVIZIZ_FUZZ_BUILD:-build-fuzz}
jobs=${RUVIZIZ_FUZZ_JOBS:-1}
started=$SECONDS

all_targets=$(sed -n '/^set(RUVIZIZ_FUZZ_TARGETS/,/)/p' fuzz/Targets.cmake |
    sed -e 's/set(RUVIZIZ_FUZZ_TARGETS//' -e 's/)//' | tr -s ' \n' ' ')
targets=(${RUVIZIZ_FUZZ_TARGETS:-$all_targets})

bash scripts/install-fuzz-deps.sh || {
    echo "fuzz: the dependencies could not be installed" >&2
    exit 1
}

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
echo "=== fuzz: building the targets in $build_dir"
mkdir -p "$build_dir"
# -O1 with line tables: quick to build, and the sanitizers' reports name the lines. Assertions
# stay on.
{
    cmake -S . -B "$build_dir" -DRUVIZIZ_FUZZ=ON -DCMAKE_BUILD_TYPE=Fuzz \
        -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS_FUZZ="-O1 -gline-tables-only" \
        "${launcher[@]}" &&
        cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
} >"$build_dir/fuzz-build.log" 2>&1 || {
    tail -n 40 "$build_dir/fuzz-build.log"
    echo "fuzz: the build failed (log: $repo/$build_dir/fuzz-build.log)" >&2
    exit 1
}
build_time=$((SECONDS - started))
echo "=== fuzz: built in ${build_time} s"

# The targets write their scratch files (collections, CSV files, pictures) many times a second:
# in memory when /dev/shm is there, so that the engine's syncs cost nothing.
scratch=$(mktemp -d "${RUVIZIZ_FUZZ_SCRATCH:-/dev/shm}/ruviziz-fuzz.XXXXXX" 2>/dev/null ||
    mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Stopped from outside (a CI time limit): the fuzzers running go too.
trap 'kill $(jobs -p) 2>/dev/null; exit 143' TERM
trap 'kill $(jobs -p) 2>/dev/null; exit 130' INT
export TMPDIR=$scratch

export QT_QPA_PLATFORM=offscreen
# A leak in Qt's or fontconfig's caches is no finding; UB stops at once with its stack. A smaller
# quarantine of freed memory than the sanitizer's 256 MB leaves the 512 MB per input to the code.
asan_options=detect_leaks=0:allocator_may_return_null=1:quarantine_size_mb=64
export ASAN_OPTIONS=${ASAN_OPTIONS:-$asan_options}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# One target: a fresh copy of its seeds and kept inputs, SECONDS of fuzzing, its log.
run_target() {
    local target=$1 work=$build_dir
    local corpus=$work/corpus/$target findings=$work/findings/$target log=$work/logs/$target.log
    mkdir -p "$findings" "$work/logs"
    [ "${RUVIZIZ_FUZZ_KEEP_CORPUS:-0}" = 1 ] || rm -rf "$corpus"
    mkdir -p "$corpus"
    cp -r fuzz/corpus/"$target"/. "$corpus"/
    [ -d fuzz/regressions/"$target" ] && cp -r fuzz/regressions/"$target"/. "$corpus"/
    "$work/fuzz/fuzz_$target" "$corpus" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=512 \
        -malloc_limit_mb=512 -max_len=131072 -print_final_stats=1 \
        -artifact_prefix="$findings/" >"$log" 2>&1
}

# What a target's run came to: its speed, and the input of a finding.
report_target() {
    local target=$1 status=$2 log=$build_dir/logs/$target.log execs runs
    execs=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        printf 'fuzz: %-18s ok     %6s execs/s, %s inputs\n' "$target" "${execs:-?}" "${runs:-?}"
        return 0
    fi
    printf 'fuzz: %-18s FAILED %6s execs/s (exit %s)\n' "$target" "${execs:-?}" "$status"
    grep -E 'ERROR: |SUMMARY: |runtime error|fuzz: |Qt fatal' "$log" | head -n 8 | sed 's/^/    /'
    local artifact
    artifact=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
    if [ -n "$artifact" ]; then
        echo "    input: $repo/$artifact"
        echo "    replay: $build_dir/fuzz/fuzz_$target $artifact"
    fi
    echo "    log: $repo/$log"
    return 1
}

echo "=== fuzz: ${#targets[@]} targets, $seconds s each, $jobs at a time"
failed=0
declare -A pids=()
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n
    done
    run_target "$target" &
    pids[$target]=$!
done
for target in "${targets[@]}"; do
    wait "${pids[$target]}"
    report_target "$target" $? || failed=1
done
echo "=== fuzz: build ${build_time} s, total $((SECONDS - started)) s"
exit "$failed"
