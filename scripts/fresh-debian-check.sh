#!/usr/bin/env bash
# Proves that the README's two commands work on a new machine: builds a minimal Debian 12 tree
# (debootstrap --variant=minbase bookworm), clones the current commit into it and runs there,
# exactly as the README writes them,
#   1. the test command, `bash scripts/test.sh`, which must pass, then
#   2. the fuzz targets, `bash scripts/fuzz.sh`, RUVIZIZ_FRESH_FUZZ_SECONDS (default 60) each, two
#      at a time: none may find anything (RUVIZIZ_FRESH_SKIP_FUZZ=1 leaves them out), then
#   3. the set-up command, `bash scripts/setup.sh`, headless (QT_QPA_PLATFORM=offscreen): it must
#      install, build, create the collection and start the program, which must still be running
#      RUVIZIZ_FRESH_SETTLE seconds (default 15) after it started.
#
#   sudo bash scripts/fresh-debian-check.sh
#
# Checks the committed HEAD, not uncommitted changes. Needs root (chroot, mounts) and Debian's
# mirror; installs debootstrap when it is missing. Exit status: 0 every command worked, 1 one of
# them failed, 3 the tree could not be made (not root, no debootstrap, no mirror): nothing about
# the project was learned. The tree goes to a temporary folder under RUVIZIZ_FRESH_DIR (default
# /var/tmp) and is removed afterwards unless RUVIZIZ_FRESH_KEEP=1; it is never removed while
# anything is still mounted inside it. RUVIZIZ_FRESH_SKIP_TESTS=1 runs the set-up command alone
# (quicker, for checking that; it proves less).
set -uo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

settle=${RUVIZIZ_FRESH_SETTLE:-15}
test_limit=${RUVIZIZ_FRESH_TEST_LIMIT:-3600}
setup_limit=${RUVIZIZ_FRESH_SETUP_LIMIT:-2400}
fuzz_seconds=${RUVIZIZ_FRESH_FUZZ_SECONDS:-60}
fuzz_limit=${RUVIZIZ_FRESH_FUZZ_LIMIT:-1200}
tree=""
mounted=()
stage_names=()
stage_times=()
stage_started=$SECONDS
stage_name=""

say() { printf '\n=== fresh Debian 12: %s\n' "$*"; }
cannot() {
    say "CANNOT RUN: $* — nothing about the project was checked"
    exit 3
}
fail() {
    say "FAILED: $*"
    exit 1
}

# Stage timing: each stage's seconds are printed when the next begins and summed up at the end.
stage() {
    finish_stage
    stage_name=$1
    stage_started=$SECONDS
    say "$stage_name"
}
finish_stage() {
    [ -n "$stage_name" ] || return 0
    stage_names+=("$stage_name")
    stage_times+=($((SECONDS - stage_started)))
    printf '=== fresh Debian 12: %s took %d s\n' "$stage_name" $((SECONDS - stage_started))
    stage_name=""
}
print_times() {
    local i
    say "stage times"
    for i in "${!stage_names[@]}"; do
        printf '  %-64s %5d s\n' "${stage_names[$i]}" "${stage_times[$i]}"
    done
    printf '  %-64s %5d s\n' "total" "$SECONDS"
}

# Every process whose root is the tree: the program, a build, apt. They go before the mounts do.
stop_tree_processes() {
    local signal=$1 p found=1
    while [ $found -eq 1 ]; do
        found=0
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/root" 2>/dev/null)" = "$tree" ] || continue
            kill "-$signal" "${p#/proc/}" 2>/dev/null && found=1
        done
        [ "$signal" = KILL ] || return 0
        sleep 0.2
    done
}

tree_processes_left() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$tree" ] && return 0
    done
    return 1
}

# Asks every process in the tree to end, gives them ten seconds, then kills what is left.
end_tree_processes() {
    local i
    stop_tree_processes TERM
    for ((i = 0; i < 50; i++)); do
        tree_processes_left || return 0
        sleep 0.2
    done
    stop_tree_processes KILL
}

still_mounted() {
    awk -v tree="$tree" '$2 == tree || index($2, tree "/") == 1 { print $2 }' /proc/self/mounts
}

clean_up() {
    local status=$? i
    trap - EXIT INT TERM
    [ -n "$stage_name" ] && finish_stage
    if [ -n "$tree" ] && [ -d "$tree" ]; then
        end_tree_processes
        for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
            umount "${mounted[$i]}" 2>/dev/null || umount --lazy "${mounted[$i]}" 2>/dev/null
        done
        if [ -n "$(still_mounted)" ]; then
            echo "Still mounted inside $tree, so it is left in place:" >&2
            still_mounted >&2
        elif [ "${RUVIZIZ_FRESH_KEEP:-0}" = 1 ]; then
            echo "The tree is kept in $tree"
        else
            rm -rf --one-file-system "$tree"
        fi
    fi
    [ ${#stage_names[@]} -gt 0 ] && print_times
    # ctest's result once more as the last line, for whoever reads only a log's end.
    if [ "$status" -eq 0 ] && [[ $test_summary =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
        printf 'fresh-debian: %d passed, %d failed%s\n' $((BASH_REMATCH[2] - BASH_REMATCH[1])) \
            "${BASH_REMATCH[1]}" "${fuzz_summary:+, $fuzz_summary fuzz targets found nothing}"
    fi
    exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mount_in_tree() {
    local target=$tree/$1
    shift
    mkdir -p "$target"
    mount "$@" "$target" || fail "could not mount $target"
    mounted+=("$target")
}

# The same Debian mirror apt uses on this machine, so the tree is fetched from where packages are.
debian_mirror() {
    local uri
    if [ -n "${RUVIZIZ_DEBIAN_MIRROR:-}" ]; then
        echo "$RUVIZIZ_DEBIAN_MIRROR"
        return
    fi
    uri=$(awk '/^URIs:/ { for (i = 2; i <= NF; i++) if ($i !~ /security/) { print $i; exit } }' \
        /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
    [ -n "$uri" ] || uri=$(awk '$1 == "deb" && $0 !~ /security/ {
        for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' \
        /etc/apt/sources.list 2>/dev/null | head -n 1)
    echo "${uri:-http://deb.debian.org/debian}"
}

# Inside the tree a command runs as after a user's login: root's home, a plain environment.
login_env=(/usr/bin/env -i HOME=/root USER=root LOGNAME=root LANG=C.UTF-8 TERM=dumb
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
in_tree() { chroot "$tree" "${login_env[@]}" "$@"; }

make_tree() {
    local mirror
    [ "$(id -u)" -eq 0 ] || cannot "it needs root (chroot and mounts)"
    command -v git >/dev/null || cannot "git is not installed"
    git -C "$repo" rev-parse --verify -q HEAD >/dev/null || cannot "$repo is not a git checkout"
    if ! command -v debootstrap >/dev/null; then
        stage "installing debootstrap"
        { DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
                debootstrap; } || cannot "debootstrap could not be installed"
    fi
    mirror=$(debian_mirror)
    mkdir -p "${RUVIZIZ_FRESH_DIR:-/var/tmp}"
    tree=$(mktemp -d "${RUVIZIZ_FRESH_DIR:-/var/tmp}/ruviziz-fresh.XXXXXX") ||
        cannot "no temporary folder"
    chmod 755 "$tree"
    stage "debootstrap --variant=minbase bookworm from $mirror"
    debootstrap --variant=minbase bookworm "$tree" "$mirror" >"$tree.debootstrap.log" 2>&1 &
    wait $! || {
        tail -n 20 "$tree.debootstrap.log"
        rm -f "$tree.debootstrap.log"
        cannot "debootstrap failed (is $mirror reachable?)"
    }
    rm -f "$tree.debootstrap.log"
    # What an installed system has beside the release: its point-release updates; no services
    # start inside the tree (the usual policy for a chroot).
    echo "deb $mirror bookworm-updates main" >>"$tree/etc/apt/sources.list"
    printf '#!/bin/sh\nexit 101\n' >"$tree/usr/sbin/policy-rc.d"
    chmod 755 "$tree/usr/sbin/policy-rc.d"
    cp -L /etc/resolv.conf "$tree/etc/resolv.conf" 2>/dev/null || true
    mount_in_tree dev --bind /dev
    mount_in_tree proc -t proc proc
    mount_in_tree tmp -t tmpfs -o mode=1777 tmpfs
}

clone_commit() {
    local commit
    commit=$(git -C "$repo" rev-parse HEAD)
    stage "cloning $commit"
    if [ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]; then
        echo "Note: uncommitted changes in $repo are not part of this check."
    fi
    git clone -q --no-hardlinks "$repo" "$tree/root/ruviziz" &&
        git -C "$tree/root/ruviziz" checkout -q --detach "$commit" ||
        fail "could not clone $repo"
}

run_test_command() {
    local log=$tree/root/test-command.log status summary
    stage "README test command: bash scripts/test.sh"
    # In the background and waited for, so that a signal to this script is handled at once.
    (
        timeout --kill-after=30 "$test_limit" chroot "$tree" "${login_env[@]}" \
            bash -c 'cd /root/ruviziz && bash scripts/test.sh' 2>&1 | tee "$log"
        exit "${PIPESTATUS[0]}"
    ) &
    wait $!
    status=$?
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
    [ "$status" -eq 124 ] && fail "the test command did not finish within $test_limit s"
    [ "$status" -eq 0 ] || fail "the test command failed (exit $status)"
    [ -n "$summary" ] || fail "the test command ran no test"
    test_summary=$summary
}

# The fuzz targets on a copy of their seeds; a finding fails the check. Two targets at a time:
# nothing else runs in the tree then.
run_fuzz_command() {
    local log=$tree/root/fuzz-command.log status
    stage "fuzzing: bash scripts/fuzz.sh $fuzz_seconds"
    (
        timeout --kill-after=30 "$fuzz_limit" chroot "$tree" "${login_env[@]}" \
            RUVIZIZ_FUZZ_JOBS=2 bash -c "cd /root/ruviziz && bash scripts/fuzz.sh $fuzz_seconds" \
            2>&1 | tee "$log"
        exit "${PIPESTATUS[0]}"
    ) &
    wait $!
    status=$?
    [ "$status" -eq 124 ] && fail "the fuzz targets did not finish within $fuzz_limit s"
    [ "$status" -eq 0 ] || fail "the fuzz targets found a fault or did not build (exit $status)"
    fuzz_summary=$(grep -c '^fuzz: .* ok ' "$log")
}

# The set-up command ends by starting the program, which keeps running: success is the program
# still running a while after "Starting" was printed, with the new collection in place.
run_setup_command() {
    local log=$tree/root/setup-command.log pid tail_pid started=-1 waited=0
    stage "README set-up command: bash scripts/setup.sh (headless)"
    : >"$log"
    in_tree QT_QPA_PLATFORM=offscreen bash -c 'cd /root/ruviziz && exec bash scripts/setup.sh' \
        >"$log" 2>&1 </dev/null &
    pid=$!
    tail -n +1 -f --pid="$pid" "$log" &
    tail_pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        if [ $started -lt 0 ] && grep -q '^Starting .*/ruviziz$' "$log"; then
            started=$waited
        fi
        if [ $started -ge 0 ] && [ $((waited - started)) -ge "$settle" ]; then
            break
        fi
        [ $waited -ge "$setup_limit" ] && break
        sleep 1
        waited=$((waited + 1))
    done
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        local status=$?
        kill "$tail_pid" 2>/dev/null
        fail "the set-up command ended (exit $status) instead of leaving the program running"
    fi
    kill "$tail_pid" 2>/dev/null
    [ $started -ge 0 ] || fail "the set-up command did not start the program within $setup_limit s"
    [ -s "$tree/root/RUVIZIZ/KR_VELOR.mdb" ] || fail "the set-up command made no collection"
    [ -x "$tree/root/RUVIZIZ/ruviziz-tool" ] || fail "the set-up command installed no program"
    echo "The program was still running ${settle} s after it started; closing it."
    # The program is a child of the subshell started above: every process in the tree ends.
    end_tree_processes
    wait "$pid" 2>/dev/null
    in_tree /root/RUVIZIZ/ruviziz-tool check /root/RUVIZIZ || fail "the new collection is unsound"
}

test_summary=""
fuzz_summary=""
make_tree
clone_commit
if [ "${RUVIZIZ_FRESH_SKIP_TESTS:-0}" = 1 ]; then
    # Only for a developer who checks the set-up command alone; CI never sets it.
    say "the test command is skipped (RUVIZIZ_FRESH_SKIP_TESTS=1)"
else
    run_test_command
fi
if [ "${RUVIZIZ_FRESH_SKIP_FUZZ:-0}" = 1 ]; then
    say "the fuzz targets are skipped (RUVIZIZ_FRESH_SKIP_FUZZ=1)"
else
    run_fuzz_command
fi
run_setup_command
finish_stage
say "the README commands worked on a fresh minimal Debian 12"
