# The shipped data files: the checker finds nothing (apart from the old
# report-length warning that a full catalogue of 128 puzzles draws), the catalogue
# rebuilds byte for byte from its input, and GRAPHICS.DAT matches its drawing source.
set -euo pipefail
b=build/test
out=$("$b/tools/tavrix-check/tavrix-check" assets/TXPUZ.DAT assets/GRAPHICS.DAT)
echo "$out"
rest=$(grep -v ': warning: .*the statistics report has' <<<"$out" || true)
[ "$rest" = "no errors, no warnings" ] || [ "$rest" = "no errors, 1 warning" ]
"$b/tools/tavrix-gen/tavrix-gen" --input assets/src/catalogue.in | cmp - assets/TXPUZ.DAT
python3 assets/src/make_graphics.py --check
echo "shipped files check clean and rebuild exactly"
