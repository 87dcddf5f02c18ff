#!/usr/bin/env bash
# Installs what RUVIZIZ needs to build, test and run on Debian 12, and any further packages named
# as arguments (a script that needs more, such as manual-screenshots.sh). Packages already present
# are not fetched again, so this is quick on a prepared machine.
set -euo pipefail

# Installed with --no-install-recommends, so every tool the build or the tests call is named here,
# even when a package would usually bring it along: a minimal Debian 12 has none of them.
packages=(
    # the build: compiler, CMake and the pkg-config it uses to find libxlsxwriter
    build-essential cmake pkg-config clang-format
    # the libraries; libxlsxwriter links zlib, but its -dev package does not depend on zlib's
    qt6-base-dev libsqlitecpp-dev libsqlite3-dev libcsv-dev libxlsxwriter-dev zlib1g-dev
    # OpenSSL's libcrypto derives the account's password hash
    libssl-dev
    # HarfBuzz reads and subsets the fonts embedded in the reports' PDF files
    libharfbuzz-dev
    # libarchive writes and reads the backups that carry the pictures folder (.tar.gz)
    libarchive-dev
    # Qt Charts draws the value history; its CMake package needs Qt's OpenGL one, which
    # qt6-base-dev only recommends
    qt6-charts-dev libqt6opengl6-dev
    # Qt's translation tools (lupdate, lrelease) and their CMake package, and Qt's own
    # translations of its standard buttons and dialogs
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    # the fonts reports are drawn with, and fontconfig's fc-match that the PDF tests ask
    fontconfig fonts-liberation fonts-dejavu-core
    # the tests read PDFs, spreadsheets and the collection with these
    poppler-utils unzip sqlite3
)
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
