# The Debian packages, tavrix (the game) and tavrix-tools (the authors' tools):
# made by CPack and checked by lintian (an error or a warning fails the step),
# then installed (with apt-get when run as root, else unpacked into a fresh
# folder). The installed tavrix plays a puzzle and today's puzzle (D) from an
# empty folder with an empty home, the installed tavrix-check checks the
# installed catalogue, the manual pages and the desktop entry are checked, and
# both packages are removed again, which leaves the player's data folder alone. The
# game recommends the sound library it loads; a second pair, built without sound,
# must not name it.
# The packages' maintainer is TAVRIX_PACKAGE_MAINTAINER ("Name <address>") when
# it is set; otherwise they name the placeholder, and the configure step warns.
set -euo pipefail
top=$(pwd)
work=$(mktemp -d)
installed=
cleanup() {
  if [ -n "$installed" ]; then apt-get purge -y -qq tavrix tavrix-tools >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# package FOLDER [CMAKE ARGS...]: configures, builds and packages; prints the two
# .deb files, the game's first.
package() {
  local b=$1
  shift
  rm -rf "$b"
  local maintainer=()
  [ -z "${TAVRIX_PACKAGE_MAINTAINER:-}" ] ||
    maintainer=(-DTAVRIX_PACKAGE_MAINTAINER="$TAVRIX_PACKAGE_MAINTAINER")
  cmake -S "$top" -B "$b" -DCMAKE_BUILD_TYPE=Release -DTAVRIX_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr "${maintainer[@]}" "$@" >/dev/null
  cmake --build "$b" -j"$(nproc)" >/dev/null
  (cd "$b" && cpack -G DEB >cpack.log 2>&1) || { cat "$b/cpack.log"; fail "cpack failed in $b"; }
  ls "$b"/tavrix_*.deb
  ls "$b"/tavrix-tools_*.deb
}
mapfile -t debs < <(package "$top/build/package")
mapfile -t silent_debs < <(package "$top/build/package-silent" -DTAVRIX_ALSA=OFF)
[ ${#debs[@]} -eq 2 ] && [ ${#silent_debs[@]} -eq 2 ] || fail "cpack did not make two packages"
deb=${debs[0]} tools_deb=${debs[1]}

# One run for each pair: lintian takes packages of the same name and version
# as one.
for pair in "${debs[*]}" "${silent_debs[*]}"; do
  lintian_ok=yes
  read -ra pair_debs <<<"$pair"
  lintian -I --show-overrides --fail-on error,warning "${pair_debs[@]}" >"$work/lintian.log" 2>&1 ||
    lintian_ok=
  echo "lintian ${pair_debs[*]#"$top"/}:"
  grep -vx 'running with root privileges is not recommended!' "$work/lintian.log" || true
  [ -n "$lintian_ok" ] || fail "lintian reports errors or warnings"
done

field() { dpkg-deb -f "$1" "$2"; }
for d in "${debs[@]}"; do
  dpkg-deb -f "$d" Package Version Maintainer Section Depends Recommends Suggests
  [ -n "$(field "$d" Maintainer)" ] || fail "no maintainer in $d"
  [ "$(field "$d" Description | wc -l)" -gt 2 ] || fail "no long description in $d"
done
[ "$(field "$deb" Package)" = tavrix ] && [ "$(field "$deb" Section)" = games ] ||
  fail "the game's package is not tavrix in section games"
[ "$(field "$tools_deb" Package)" = tavrix-tools ] && [ "$(field "$tools_deb" Section)" = utils ] ||
  fail "the tools' package is not tavrix-tools in section utils"
[ "$(field "$deb" Version)" = "$(field "$tools_deb" Version)" ] || fail "the two versions differ"
[[ $(field "$deb" Depends) == *libncursesw6* ]] || fail "no ncursesw dependency"
[[ $(field "$deb" Suggests) == *wordnet-base* ]] || fail "the game does not suggest wordnet-base"
[[ $(field "$tools_deb" Depends) == *libstdc++6* ]] || fail "the tools have no library dependencies"
# The game loads the sound library when a tune plays, so the package names it.
if grep -q '^ALSA_FOUND:INTERNAL=1$' "$top/build/package/CMakeCache.txt"; then
  [[ $(field "$deb" Recommends) == *libasound2* ]] || fail "built with sound, the sound library not recommended"
fi
[[ "$(field "${silent_debs[0]}" Depends) $(field "${silent_debs[0]}" Recommends)" != *libasound* ]] ||
  fail "built without sound, yet depends on it or recommends it"
if [ -z "${TAVRIX_PACKAGE_MAINTAINER:-}" ]; then
  echo "note: the packages name the placeholder maintainer; set TAVRIX_PACKAGE_MAINTAINER to publish them"
fi

contents() { dpkg-deb -c "$1" | awk '{print $6}'; }
game_files=$(contents "$deb")
tools_files=$(contents "$tools_deb")
for f in ./usr/games/tavrix ./usr/libexec/tavrix/tavrix ./usr/share/tavrix/TXPUZ.DAT \
  ./usr/share/tavrix/GRAPHICS.DAT ./usr/share/tavrix/QHELP.TXT ./usr/share/tavrix/README.TXT \
  ./usr/share/doc/tavrix/README.TXT ./usr/share/doc/tavrix/copyright \
  ./usr/share/doc/tavrix/changelog.gz ./usr/share/man/man6/tavrix.6.gz \
  ./usr/share/applications/tavrix.desktop ./usr/share/icons/hicolor/scalable/apps/tavrix.svg \
  ./usr/share/icons/hicolor/48x48/apps/tavrix.png; do
  grep -qxF "$f" <<<"$game_files" || fail "the game's package lacks $f"
done
[ ! -e assets/TXWORDS.DAT ] || grep -qxF ./usr/share/tavrix/TXWORDS.DAT <<<"$game_files" ||
  fail "the game's package lacks TXWORDS.DAT"
for f in ./usr/bin/tavrix-check ./usr/bin/tavrix-gen ./usr/bin/tavrix-tune \
  ./usr/share/man/man1/tavrix-tools.1.gz ./usr/share/man/man1/tavrix-gen.1.gz \
  ./usr/share/doc/tavrix-tools/copyright ./usr/share/doc/tavrix-tools/changelog.gz; do
  grep -qxF "$f" <<<"$tools_files" || fail "the tools' package lacks $f"
done
! grep -q '^\./usr/bin/' <<<"$game_files" || fail "the game's package has programs in /usr/bin"
! grep -qE '^\./usr/(games|libexec|share/tavrix)/' <<<"$tools_files" ||
  fail "the tools' package holds the game's files"
outside=$(grep -vxE '\./|\./usr/.*' <<<"$game_files$tools_files" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  installed=yes
  apt-get install -y -qq --reinstall "$deb" "$tools_deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get install $deb $tools_deb"; }
  root=
else
  root="$work/root"
  dpkg-deb -x "$deb" "$root"
  dpkg-deb -x "$tools_deb" "$root"
fi
tavrix="$root/usr/games/tavrix"
[ "$("$tavrix" --version)" = "tavrix $(field "$deb" Version)" ] || fail "tavrix --version"
if [ -z "$root" ]; then
  [ "$(PATH=/usr/games:$PATH command -v tavrix)" = /usr/games/tavrix ] || fail "tavrix not on the PATH"
  [ "$(command -v tavrix-check)" = /usr/bin/tavrix-check ] || fail "tavrix-check not on the PATH"
  [ "$(man -w tavrix)" = /usr/share/man/man6/tavrix.6.gz ] || fail "man tavrix finds no page"
  [[ $(man -w tavrix-gen) == /usr/share/man/man1/tavrix-*.1.gz ]] || fail "man tavrix-gen finds no page"
fi

home="$work/home"
mkdir "$home"
bash tests/install/first_run.sh "$tavrix" "$home" "$root/usr/share/tavrix" "$root/usr/bin/tavrix-gen"

# The tools' checker on the catalogue and pictures the game's package installed.
check_out=$("$root/usr/bin/tavrix-check" "$root/usr/share/tavrix/TXPUZ.DAT") ||
  { echo "$check_out"; fail "tavrix-check finds errors in the installed catalogue"; }
echo "tavrix-check: ${check_out##*$'\n'}"

for page in "$root/usr/share/man/man6/tavrix.6.gz" "$root/usr/share/man/man1/tavrix-tools.1.gz"; do
  w=$( { gzip -dc "$page" | groff -ww -man -z; LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >/dev/null; } 2>&1)
  [ -z "$w" ] || fail "warnings in $page: $w"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/tavrix.desktop" || fail "desktop entry not valid"
else
  echo "desktop-file-validate is not installed: desktop entry not validated"
fi

if [ -z "$root" ]; then
  apt-get purge -y -qq tavrix tavrix-tools >/dev/null 2>&1 || fail "apt-get purge tavrix tavrix-tools"
  installed=
  for f in /usr/games/tavrix /usr/share/tavrix /usr/bin/tavrix-check /usr/share/doc/tavrix \
    /usr/share/doc/tavrix-tools /usr/share/icons/hicolor/48x48/apps/tavrix.png; do
    [ ! -e "$f" ] || fail "$f is left after the packages were removed"
  done
else
  rm -rf "$root"
fi
[ -f "$home/.local/share/tavrix/PLAYER.DAT" ] || fail "removing the packages lost PLAYER.DAT"
echo "$(basename "$deb") and $(basename "$tools_deb") pass lintian, install, play, check the" \
  "catalogue and are removed, leaving the player's files"
