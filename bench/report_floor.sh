#!/usr/bin/env bash
# A report as a user runs it, against its floor: the whole `ruviziz-tool report` process and the
# sqlite3 shell printing the same rows in the same order (the engine's own text output), run
# interleaved (shell, report, shell, report ...). Prints the median seconds and peak resident
# megabytes of each, the ratio of the medians, the page count and whether the collection file
# kept its size.
#
#   bash bench/report_floor.sh [--rounds N] [--tool PATH] [--kinds "KIND..."] [CARDS...]
#       default: 5 rounds, BUILD_DIR=build, kinds "inventory price", 10000 100000
# The want and trade lists (kinds wants, trades) need wants: every third card of the generated
# collection wants 4 copies and every fifth keeps 0.
set -euo pipefail
rounds=5
kinds="inventory price"
tool=${BUILD_DIR:-build}/ruviziz-tool
sizes=()
while [ $# -gt 0 ]; do
    case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --tool) tool=$2; shift 2 ;;
    --kinds) kinds=$2; shift 2 ;;
    *) sizes+=("$1"); shift ;;
    esac
done
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000)
tool=$(realpath "$tool")
work=$(mktemp -d "${TMPDIR:-/tmp}/report-floor-XXXXXX")
trap 'rm -rf "$work"' EXIT
order="ORDER BY Card_Type ASC, Related_Affiliation ASC, Card_Name ASC"
declare -A rows=(
    [inventory]="SELECT * FROM Card_Info $order"
    [price]="SELECT Card_Name, Card_Type, Rarity, Related_Affiliation, Owned_1, Owned_2, Owned_3, Owned_Value_1, Owned_Value_2, Owned_Value_3 FROM Card_Info $order"
)
# The lists that read the cards directly: their floor is their layout's own query.
layouts=$(dirname "$(realpath "$0")")/../src/reports/layouts
layoutQuery() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["query"])' "$1"; }
rows[wants]=$(layoutQuery "$layouts/drWantList.json")
rows[trades]=$(layoutQuery "$layouts/drTradeList.json")

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
# "seconds kilobytes" of one command (wall clock to the microsecond, peak resident memory), its
# output thrown away.
timed() {
    local start=$EPOCHREALTIME
    /usr/bin/time -f "%M" -o "$work/time" "$@" >/dev/null 2>&1
    local end=$EPOCHREALTIME
    echo "$(echo "$end - $start" | bc -l) $(cat "$work/time")"
}

printf '%-10s %8s %6s %9s %8s %9s %8s %7s %s\n' report cards pages "shell s" "shell MB" \
    "report s" "report MB" ratio "file size"
for cards in "${sizes[@]}"; do
    dir="$work/c$cards"
    "$tool" init --sample="$cards" "$dir" >/dev/null
    db="$dir/KR_VELOR.mdb"
    sqlite3 "$db" "INSERT INTO Card_Wants (Card_Name, Wanted, Keep) SELECT Card_Name, CASE WHEN rowid % 3 = 0 THEN 4 ELSE 0 END, CASE WHEN rowid % 5 = 0 THEN 0 END FROM Card_Info WHERE rowid % 3 = 0 OR rowid % 5 = 0"
    for kind in $kinds; do
        : >"$work/shell" && : >"$work/report"
        before=$(stat -c %s "$db")
        for ((round = 0; round < rounds; round++)); do
            timed sqlite3 "$db" "${rows[$kind]}" >>"$work/shell"
            QT_QPA_PLATFORM=offscreen timed "$tool" report "$kind" --pdf "$work/$kind.pdf" \
                "$dir" >>"$work/report"
        done
        after=$(stat -c %s "$db")
        shell=$(cut -d' ' -f1 "$work/shell" | median)
        report=$(cut -d' ' -f1 "$work/report" | median)
        shellMb=$(cut -d' ' -f2 "$work/shell" | sort -g | tail -1)
        reportMb=$(cut -d' ' -f2 "$work/report" | sort -g | tail -1)
        pages=$(pdfinfo "$work/$kind.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
        printf '%-10s %8d %6s %9.2f %8.1f %9.2f %8.1f %7.2f %s\n' "$kind" "$cards" "${pages:-?}" \
            "$shell" "$(echo "$shellMb / 1024" | bc -l)" "$report" \
            "$(echo "$reportMb / 1024" | bc -l)" "$(echo "$report / $shell" | bc -l)" \
            "$([ "$before" = "$after" ] && echo "kept ($after)" || echo "$before -> $after")"
    done
    rm -rf "$dir"
done
