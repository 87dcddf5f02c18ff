#!/usr/bin/env bash
# Sizes of the PDF files of the sample collection's five reports, drawn in the layouts' font
# (Arial, which fontconfig gives as Liberation Sans) and, for comparison, with Arial taken as
# DejaVu Sans (a font with ligatures and many more glyphs).
#
#   bash bench/report_sizes.sh [BUILD_DIR]        default: build
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/ruviziz-tool" init --sample "$work/collection" >/dev/null

# A fontconfig file that reads the system's and then puts DejaVu Sans first for Arial.
cat >"$work/dejavu.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test name="family"><string>Arial</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
CONF

printf '%-10s %12s %12s\n' report "Liberation" "DejaVu"
for kind in inventory set needed price skills; do
    case $kind in
    set) args=(--set "First Light") ;;
    needed) args=(--needed 4) ;;
    skills) args=(--skill Archaeology --skill Biology --skill Diplomacy) ;;
    *) args=() ;;
    esac
    sizes=()
    for font in liberation dejavu; do
        pdf="$work/$kind-$font.pdf"
        config=()
        [ "$font" = dejavu ] && config=(FONTCONFIG_FILE="$work/dejavu.conf")
        env "${config[@]}" QT_QPA_PLATFORM=offscreen "$build/ruviziz-tool" report "$kind" \
            "${args[@]}" --pdf "$pdf" "$work/collection" >/dev/null 2>&1
        if [ "$font" = dejavu ] && ! pdffonts "$pdf" | grep -q DejaVu; then
            echo "$kind: not drawn in DejaVu Sans" >&2
            exit 1
        fi
        sizes+=("$(stat -c %s "$pdf")")
    done
    printf '%-10s %12s %12s\n' "$kind" "${sizes[0]}" "${sizes[1]}"
done
