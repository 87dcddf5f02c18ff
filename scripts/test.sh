#!/usr/bin/env bash
# Checks the formatting, builds RUVIZIZ and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# The same files as the `format` target (plus the fuzz targets where they exist): any difference
# from .clang-format fails the run before anything is built. `cmake --build DIR --target format`
# mends it.
format_sources() {
    find src tests -type f \( -name '*.cpp' -o -name '*.h' \)
    find app -type f -name '*.cpp'
    find bench tools -type f \( -name '*.cpp' -o -name '*.h' \)
    if [ -d fuzz ]; then
        find fuzz -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \)
    fi
}
format_sources | sort | xargs -d '\n' clang-format --dry-run -Werror

build_dir=${RUVIZIZ_TEST_BUILD:-build-test}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
cd "$build_dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
