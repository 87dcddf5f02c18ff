#!/usr/bin/env bash
# Installs what RUVIZIZ needs to build, test and run on Debian 12. Packages already present are
# not fetched again, so this is quick on a prepared machine.
set -euo pipefail

packages=(
    build-essential cmake clang-format
    qt6-base-dev libsqlitecpp-dev libsqlite3-dev
    fonts-liberation poppler-utils
    libcsv-dev libxlsxwriter-dev sqlite3
)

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
