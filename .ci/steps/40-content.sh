# The shipped data files: the checker finds nothing, the catalogue and the word
# file rebuild byte for byte from their inputs, and GRAPHICS.DAT matches its
# drawing source. The builder reads SCOWL and WordNet (scowl and wordnet-base,
# installed by .ci/run from scripts/deps.sh before this step runs).
set -euo pipefail
b=build/test
out=$("$b/tools/tavrix-check/tavrix-check" assets/TXPUZ.DAT assets/GRAPHICS.DAT)
echo "$out"
[ "$out" = "no errors, no warnings" ]
"$b/tools/tavrix-gen/tavrix-gen" --input assets/src/catalogue.in | cmp - assets/TXPUZ.DAT
words=$(mktemp)
"$b/tools/tavrix-gen/tavrix-gen" --input assets/src/catalogue.in --word-file "$words"
cmp "$words" assets/TXWORDS.DAT
rm -f "$words"
python3 assets/src/make_graphics.py --check
echo "shipped files check clean and rebuild exactly"
