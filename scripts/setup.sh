#!/usr/bin/env bash
# Sets RUVIZIZ up on this machine and starts it.
#
#   scripts/setup.sh [INSTALL_DIR] [--empty]
#
# Installs the build dependencies, builds (the first build takes about ten minutes on two
# cores), installs the program into INSTALL_DIR (default ~/RUVIZIZ), adds it to the desktop's
# application menu (a .desktop entry and the icon in the user's own share folder), creates a
# collection there only when none exists (with invented sets and a sample collection, or an
# empty one with --empty: no cards, no sets) and starts the program. An existing collection is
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

# The desktop's application menu: freedesktop.org conventions, for this user only.
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
install_abs="$(cd "$install_dir" && pwd)"
mkdir -p "$data_home/applications" "$data_home/icons/hicolor/scalable/apps"
install -m 644 scripts/ruviziz.svg "$data_home/icons/hicolor/scalable/apps/ruviziz.svg"
# Desktop entry escaping: inside Exec's quotes " ` $ and \ take a backslash and % is doubled,
# then every backslash of a value is doubled; the sed replacement escapes & | and \ once more.
exec_program="$(printf '%s/ruviziz' "$install_abs" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')"
string_dir="$(printf '%s' "$install_abs" | sed 's/\\/\\\\/g')"
for_sed() { printf '%s' "$1" | sed 's/[\\&|]/\\&/g'; }
sed -e "s|@PROGRAM@|$(for_sed "$exec_program")|" -e "s|@INSTALL_DIR@|$(for_sed "$string_dir")|" \
    scripts/ruviziz.desktop.in >"$data_home/applications/ruviziz.desktop"
chmod 644 "$data_home/applications/ruviziz.desktop"
if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database -q "$data_home/applications" || true
fi
if command -v gtk-update-icon-cache >/dev/null 2>&1; then
    gtk-update-icon-cache -q -t "$data_home/icons/hicolor" || true
fi
echo "Added RUVIZIZ to the application menu ($data_home/applications/ruviziz.desktop)"

# The database holds the cards; an account file alone (an interrupted creation) is replaced.
if [ -e "$install_dir/KR_VELOR.mdb" ]; then
    echo "Keeping the collection in $install_dir"
else
    "$install_dir/ruviziz-tool" init "${sample[@]}" "$install_dir"
fi

echo "Starting $install_dir/ruviziz"
exec "$install_dir/ruviziz"
