#!/usr/bin/env bash
# Sets RUVIZIZ up on this machine and starts it.
#
#   scripts/setup.sh [INSTALL_DIR] [--empty]
#
# Installs the build dependencies, builds, installs the program into INSTALL_DIR (default
# ~/RUVIZIZ), creates a collection there only when none exists (with an invented sample
# collection, or an empty one with --empty) and starts the program. An existing collection is
# never touched.
set -euo pipefail
cd "$(dirname "$0")/.."

install_dir="$HOME/RUVIZIZ"
sample=(--sample)
for arg in "$@"; do
    case "$arg" in
        --empty) sample=() ;;
        -*) echo "unknown option: $arg" >&2; exit 2 ;;
        *) install_dir="$arg" ;;
    esac
done

bash scripts/install-deps.sh
build_dir=build-release
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target ruviziz ruviziz-tool
cmake --install "$build_dir" --prefix "$install_dir" >/dev/null

if [ -e "$install_dir/KR_VELOR.mdb" ] || [ -e "$install_dir/KR_VELOR.mdw" ]; then
    echo "Keeping the collection in $install_dir"
else
    "$install_dir/ruviziz-tool" init "${sample[@]}" "$install_dir"
fi

echo "Starting $install_dir/ruviziz"
exec "$install_dir/ruviziz"
