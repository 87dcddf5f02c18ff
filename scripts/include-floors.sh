#!/usr/bin/env bash
# Prints the include arrows between the folders of src/, and fails on an arrow that runs upward
# or on a folder without a floor. The floors, lowest first, are those of the include_floors test
# in tests/CMakeLists.txt, which runs the same check with the suite:
#
#   bash scripts/include-floors.sh
set -euo pipefail
cd "$(dirname "$0")/.."
floors=$(awk '/^set\(floors /{on=1} on{print} on && /\)/{exit}' tests/CMakeLists.txt |
    sed -e 's/^set(floors//' -e 's/)//' | tr -s ' \n' '\n\n' | grep -v '^$' | paste -sd'|')
exec cmake -DROOT="$PWD" "-DFLOORS=$floors" -P tests/IncludeFloors.cmake
