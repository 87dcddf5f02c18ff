#!/usr/bin/env bash
# Takes the manual's pictures of every window (docs/manual/images/*.png) again from the running
# program on the invented sample collection:
#   bash scripts/manual-screenshots.sh [BUILD_DIR]
# builds manual_screenshots in BUILD_DIR (default build-screenshots) and runs it under a virtual X
# server, 1280 x 1024 at scale 1, with the fonts install-deps.sh installs. Look at the pictures,
# then commit them with the change that altered the windows.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-screenshots}

# The virtual X server is only for the pictures: the tests run offscreen. xvfb-run needs xauth,
# which the package only recommends.
bash scripts/install-deps.sh xvfb xauth

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build_dir" -j"$(nproc)" --target manual_screenshots

# A real X server and scale 1, whatever the desktop this runs from would give.
unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$build_dir/tools/manual_screenshots" docs/manual/images
