#!/usr/bin/env bash
# install.sh BUILD: stages `cmake --install` with DESTDIR under another prefix and
# checks the tree, the rules of the tavrix command (data folder, shipped copies,
# the player's files, errors, --help and --version without a terminal), the
# manual pages and the desktop entry, then starts the staged command in tmux.
set -euo pipefail
build=${1:?usage: install.sh BUILD}
here=$(cd "$(dirname "$0")" && pwd)
. "$build/dist/layout.sh"
T=$(mktemp -d)
trap 'chmod -R u+rwX "$T"; rm -rf "$T"' EXIT
chmod 755 "$T"
fail() { echo "FAIL: $*"; exit 1; }

prefix=/opt/tavrix-test
DESTDIR="$T/stage" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$T/stage$prefix"
[ "$(cd "$T/stage" && find . -maxdepth 2 | sort)" = "$(printf '.\n./opt\n./opt/tavrix-test')" ] ||
  fail "files installed outside the prefix"

# The tree.
tavrix="$root/$TAVRIX_GAMESDIR/tavrix"
game="$root/$TAVRIX_INSTALL_GAMEDIR/tavrix"
shipped="$root/$TAVRIX_INSTALL_DATADIR"
[ -x "$tavrix" ] || fail "no tavrix command in $TAVRIX_GAMESDIR"
[ -x "$game" ] || fail "no game program in $TAVRIX_INSTALL_GAMEDIR"
for tool in tavrix-check tavrix-gen tavrix-tune; do
  [ -x "$root/$CMAKE_INSTALL_BINDIR/$tool" ] || fail "$tool not installed"
  [ -L "$root/$CMAKE_INSTALL_MANDIR/man1/$tool.1.gz" ] || fail "no manual link for $tool"
  [ -f "$root/$CMAKE_INSTALL_MANDIR/man1/$tool.1.gz" ] || fail "the manual link for $tool leads nowhere"
done
# Every data file the game reads, as it is in assets/, and nothing else (the
# command copies all of that folder into the player's).
read -ra shipped_files <<<"$TAVRIX_SHIPPED_NAMES"
for f in TXPUZ.DAT GRAPHICS.DAT QHELP.TXT README.TXT TXWORDS.DAT; do
  if [ -e "$PROJECT_SOURCE_DIR/assets/$f" ]; then
    cmp "$PROJECT_SOURCE_DIR/assets/$f" "$shipped/$f" || fail "$f not shipped as it is in assets/"
  fi
done
[ "$(ls "$shipped")" = "$(printf '%s\n' "${shipped_files[@]}" | sort)" ] ||
  fail "the shipped folder holds $(ls "$shipped"), not ${shipped_files[*]}"
cmp "$PROJECT_SOURCE_DIR/assets/README.TXT" "$root/$CMAKE_INSTALL_DOCDIR/README.TXT" ||
  fail "player's guide missing in $CMAKE_INSTALL_DOCDIR"
man6="$root/$CMAKE_INSTALL_MANDIR/man6/tavrix.6.gz"
man1="$root/$CMAKE_INSTALL_MANDIR/man1/tavrix-tools.1.gz"
desktop="$root/$CMAKE_INSTALL_DATADIR/applications/tavrix.desktop"
[ -f "$man6" ] && [ -f "$man1" ] && [ -f "$desktop" ] || fail "manual pages or desktop entry missing"
cmp <(gzip -dc "$man6") "$PROJECT_SOURCE_DIR/dist/tavrix.6" || fail "tavrix.6.gz is not dist/tavrix.6"
cmp <(gzip -dc "$man1") "$PROJECT_SOURCE_DIR/dist/tavrix-tools.1" ||
  fail "tavrix-tools.1.gz is not dist/tavrix-tools.1"
grep -qx 'Terminal=true' "$desktop" && grep -qx 'Categories=Game;LogicGame;' "$desktop" &&
  grep -qx 'Exec=tavrix' "$desktop" || fail "desktop entry does not start tavrix in a terminal"

# The icon the desktop entry names, where menus look for it: the drawing, and a
# 48 by 48 picture (the PNG header's width and height).
grep -qx 'Icon=tavrix' "$desktop" || fail "the desktop entry names no icon tavrix"
icons="$root/$CMAKE_INSTALL_DATADIR/icons/hicolor"
grep -q '<svg ' "$icons/scalable/apps/tavrix.svg" || fail "no scalable icon"
[ "$(od -An -tx1 -j12 -N12 "$icons/48x48/apps/tavrix.png" | tr -d ' \n')" = 494844520000003000000030 ] ||
  fail "the 48x48 icon is not a 48 by 48 PNG"

# Each program's documents: the licences (the program's and the word lists'
# notice) and the changelog, whose latest entry is this version.
for docdir in "$CMAKE_INSTALL_DOCDIR" "$TAVRIX_TOOLS_DOCDIR"; do
  copyright="$root/$docdir/copyright"
  [ -f "$copyright" ] || fail "no copyright file in $docdir"
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" &&
    grep -qx 'License: Expat' "$copyright" && grep -qx 'License: SCOWL' "$copyright" ||
    fail "$docdir/copyright lacks the format line or a licence"
  grep -qF ' Permission is hereby granted, free of charge' "$copyright" &&
    grep -qF ' Copyright 2000-2011 by Kevin Atkinson' "$copyright" ||
    fail "$docdir/copyright lacks the text of a licence"
  # An empty line only ever parts paragraphs (inside a licence's text it is " .").
  awk 'NR > 1 && prev == "" && !/^(Files|License): / { bad = 1 } { prev = $0 } END { exit bad }' \
    "$copyright" || fail "$docdir/copyright has an empty line inside a paragraph"
  [ "$(gzip -dc "$root/$docdir/changelog.gz" | head -n 1)" = \
    "tavrix ($PROJECT_VERSION) unstable; urgency=medium" ] ||
    fail "the changelog in $docdir does not begin with version $PROJECT_VERSION"
done

# run NAME ARGS...: the staged command without a terminal, stdin from /dev/null;
# sets rc, out and err.
run() {
  set +e
  out=$("$@" </dev/null 2>"$T/err")
  rc=$?
  set -e
  err=$(cat "$T/err")
}
# expect_error TEXT: the command failed with one line that starts with TEXT and
# the game did not start.
expect_error() {
  [ "$rc" -eq 1 ] || fail "exit status $rc for '$1' (output: $out $err)"
  [ "$(wc -l <"$T/err")" -eq 1 ] || fail "not one line: $err"
  [[ $err == "tavrix: $1"* ]] || fail "message is '$err', expected 'tavrix: $1...'"
  [ -z "$out" ] || fail "the game started: $out"
}

# --help and --version need no terminal and leave the data folder alone.
export HOME="$T/home" XDG_DATA_HOME=
mkdir "$HOME"
run "$tavrix" --version
[ "$rc" -eq 0 ] && [ "$out" = "tavrix $PROJECT_VERSION" ] || fail "--version gave $rc: $out $err"
run "$tavrix" --no-sound --help
[ "$rc" -eq 0 ] && [ -z "$err" ] || fail "--help gave $rc: $err"
[[ $out == "Usage: tavrix "* ]] || fail "--help starts with: ${out%%$'\n'*}"
grep -qF "$HOME/.local/share/tavrix" <<<"$out" || fail "--help does not name the data folder"
grep -q -- '^  --no-sound ' <<<"$out" || fail "--help does not list the game's options"
[ -z "$(ls -A "$HOME")" ] || fail "--help or --version touched the home folder"

# First start: the folder is made and given the shipped files with their times;
# the options reach the game (which here refuses an unknown one).
data="$HOME/.local/share/tavrix"
run "$tavrix" --no-such-option
[ "$rc" -eq 2 ] && [ "$err" = "tavrix: unknown option --no-such-option (try --help)" ] ||
  fail "the option did not reach the game: $rc $err"
for f in TXPUZ.DAT GRAPHICS.DAT QHELP.TXT README.TXT; do
  cmp "$shipped/$f" "$data/$f" || fail "$f not copied"
  [ ! "$shipped/$f" -nt "$data/$f" ] && [ ! "$data/$f" -nt "$shipped/$f" ] ||
    fail "$f copied without the shipped file's time"
done
[ "$(ls -A "$data")" = "$(ls "$shipped")" ] || fail "the data folder holds more: $(ls -A "$data")"

# The next start: a newer copy in the data folder is kept (a puzzle written by
# hand), an older one is replaced (under whatever case its name has), a missing
# one comes back; the player's files are never touched, even when the shipped
# folder has files of those names.
echo "written by hand" >"$data/TXPUZ.DAT"
touch -d '+1 hour' "$data/TXPUZ.DAT"
echo "old help" >"$data/QHELP.TXT"
touch -d '2000-01-01' "$data/QHELP.TXT"
rm "$data/GRAPHICS.DAT"
mv "$data/README.TXT" "$data/readme.txt"
echo "old guide" >"$data/readme.txt"
touch -d '2000-01-01' "$data/readme.txt"
for f in PLAYER.DAT TXSTATS.TXT PLAYER.TMP; do
  echo "the player's $f" >"$data/$f"
  touch -d '2000-01-01' "$data/$f"
  echo "shipped $f" >"$shipped/$f"
done
touch -d '2000-01-01' "$data/PLAYER.TMP"
run "$tavrix" --no-such-option
[ "$rc" -eq 2 ] || fail "second start: $rc $err"
[ "$(cat "$data/TXPUZ.DAT")" = "written by hand" ] || fail "a newer TXPUZ.DAT was replaced"
cmp "$shipped/QHELP.TXT" "$data/QHELP.TXT" || fail "an older QHELP.TXT was kept"
cmp "$shipped/GRAPHICS.DAT" "$data/GRAPHICS.DAT" || fail "a missing GRAPHICS.DAT was not copied"
cmp "$shipped/README.TXT" "$data/readme.txt" || fail "an older readme.txt was kept"
[ ! -e "$data/README.TXT" ] || fail "README.TXT copied beside readme.txt"
for f in PLAYER.DAT TXSTATS.TXT PLAYER.TMP; do
  [ "$(cat "$data/$f")" = "the player's $f" ] || fail "$f was touched"
  rm "$shipped/$f"
done
[ -z "$(find "$data" -name '.*.new')" ] || fail "a temporary copy was left behind"

# XDG_DATA_HOME when absolute; a relative one is ignored.
run env XDG_DATA_HOME="$T/xdg" "$tavrix" --no-such-option
[ "$rc" -eq 2 ] && [ -f "$T/xdg/tavrix/TXPUZ.DAT" ] || fail "XDG_DATA_HOME not used: $rc $err"
(cd "$T" && run env XDG_DATA_HOME=rel "$tavrix" --no-such-option && [ "$rc" -eq 2 ] &&
  [ ! -e "$T/rel" ]) || fail "a relative XDG_DATA_HOME was used"

# Errors: one line, status 1, the game not started.
run env -u HOME -u XDG_DATA_HOME "$tavrix"
expect_error "cannot find the data folder"
touch "$T/plain-file"
run env XDG_DATA_HOME="$T/plain-file" "$tavrix"
expect_error "cannot make the data folder $T/plain-file/tavrix: Not a directory"
# A folder named with control bytes is quoted, not sent to the terminal.
touch "$T/odd"$'\e]0;owned\a'
run env XDG_DATA_HOME="$T/odd"$'\e]0;owned\a' "$tavrix"
expect_error "cannot make the data folder $T/odd\\x1b]0;owned\\x07/tavrix: Not a directory"
mkdir -p "$T/ro/tavrix"
chmod 555 "$T/ro/tavrix"
if [ "$(id -u)" -ne 0 ]; then
  run env XDG_DATA_HOME="$T/ro" "$tavrix"
  expect_error "the data folder $T/ro/tavrix is read-only"
elif command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  run setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
    env XDG_DATA_HOME="$T/ro" "$tavrix"
  expect_error "the data folder $T/ro/tavrix is read-only"
else
  echo "note: a read-only folder is not checked (root without setpriv)"
fi
mv "$shipped" "$shipped.away"
run "$tavrix"
expect_error "the shipped data folder $shipped is missing"
mv "$shipped.away" "$shipped"
chmod a-x "$game"
run "$tavrix"
expect_error "the game program $game is missing"
run "$tavrix" --version
expect_error "the game program $game is missing"
chmod a+x "$game"

# The manual pages format without warnings; the desktop entry is valid.
# (./scripts/test installs groff, man and desktop-file-validate; without them the
# test fails rather than pass unchecked.)
for tool in groff man desktop-file-validate; do
  command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages groff-base, man-db, desktop-file-utils)"
done
for page in "$man6" "$man1"; do
  w=$(gzip -dc "$page" | groff -ww -man -z 2>&1)
  [ -z "$w" ] || fail "groff warns about $page: $w"
  w=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$w" ] || fail "man warns about $page: $w"
done
desktop-file-validate "$desktop" || fail "desktop entry not valid"

# The staged command in a terminal.
bash "$here/first_run.sh" "$tavrix" "" "$shipped" "$root/$CMAKE_INSTALL_BINDIR/tavrix-gen"
