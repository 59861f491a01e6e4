# The Debian package: made by CPack, installed (with apt-get when run as root,
# else unpacked into a fresh folder), the installed tavrix started from an empty
# folder with an empty home, its manual pages and desktop entry checked, then
# removed again, which leaves the player's data folder alone. A second package,
# built without sound, must not depend on the sound library.
set -euo pipefail
top=$(pwd)
work=$(mktemp -d)
installed=
cleanup() {
  if [ -n "$installed" ]; then apt-get purge -y -qq tavrix >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# package FOLDER [CMAKE ARGS...]: configures, builds and packages; prints the .deb.
package() {
  local b=$1
  shift
  rm -rf "$b"
  cmake -S "$top" -B "$b" -DCMAKE_BUILD_TYPE=Release -DTAVRIX_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr "$@" >/dev/null
  cmake --build "$b" -j"$(nproc)" >/dev/null
  (cd "$b" && cpack -G DEB >/dev/null 2>&1) || fail "cpack failed in $b"
  ls "$b"/tavrix_*.deb
}
deb=$(package "$top/build/package")
silent_deb=$(package "$top/build/package-silent" -DTAVRIX_ALSA=OFF)
field() { dpkg-deb -f "$1" "$2"; }
dpkg-deb -f "$deb" Package Version Maintainer Section Depends Description
[ "$(field "$deb" Package)" = tavrix ] || fail "package name"
[ -n "$(field "$deb" Maintainer)" ] || fail "no maintainer"
[ "$(field "$deb" Description | wc -l)" -gt 2 ] || fail "no long description"
[[ $(field "$deb" Depends) == *libncursesw6* ]] || fail "no ncursesw dependency"
if grep -q '^ALSA_FOUND:INTERNAL=1$' "$top/build/package/CMakeCache.txt"; then
  [[ $(field "$deb" Depends) == *libasound2* ]] || fail "built with sound, no sound library dependency"
fi
[[ $(field "$silent_deb" Depends) != *libasound* ]] || fail "built without sound, yet depends on it"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/games/tavrix ./usr/libexec/tavrix/tavrix ./usr/bin/tavrix-check ./usr/bin/tavrix-gen \
  ./usr/bin/tavrix-tune ./usr/share/tavrix/TXPUZ.DAT ./usr/share/tavrix/GRAPHICS.DAT \
  ./usr/share/tavrix/QHELP.TXT ./usr/share/tavrix/README.TXT ./usr/share/doc/tavrix/README.TXT \
  ./usr/share/man/man6/tavrix.6 ./usr/share/man/man1/tavrix-tools.1 \
  ./usr/share/applications/tavrix.desktop; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
outside=$(grep -vxE '\./|\./usr/.*' <<<"$contents" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  installed=yes
  apt-get install -y -qq --reinstall "$deb" >/dev/null 2>&1 || fail "apt-get install $deb"
  root=
else
  root="$work/root"
  dpkg-deb -x "$deb" "$root"
fi
tavrix="$root/usr/games/tavrix"
[ "$("$tavrix" --version)" = "tavrix $(field "$deb" Version)" ] || fail "tavrix --version"
if [ -z "$root" ]; then
  [ "$(PATH=/usr/games:$PATH command -v tavrix)" = /usr/games/tavrix ] || fail "tavrix not on the PATH"
  [ "$(man -w tavrix)" = /usr/share/man/man6/tavrix.6 ] || fail "man tavrix finds no page"
  [ "$(man -w tavrix-gen)" = /usr/share/man/man1/tavrix-tools.1 ] || fail "man tavrix-gen finds no page"
fi

home="$work/home"
mkdir "$home"
bash tests/install/first_run.sh "$tavrix" "$home"

for page in "$root/usr/share/man/man6/tavrix.6" "$root/usr/share/man/man1/tavrix-tools.1"; do
  w=$( { groff -ww -man -z "$page"; LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >/dev/null; } 2>&1)
  [ -z "$w" ] || fail "warnings in $page: $w"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/tavrix.desktop" || fail "desktop entry not valid"
else
  echo "desktop-file-validate is not installed: desktop entry not validated"
fi

if [ -z "$root" ]; then
  apt-get purge -y -qq tavrix >/dev/null 2>&1 || fail "apt-get purge tavrix"
  installed=
  [ ! -e /usr/games/tavrix ] && [ ! -e /usr/share/tavrix ] || fail "package not removed"
else
  rm -rf "$root"
fi
[ -f "$home/.local/share/tavrix/PLAYER.DAT" ] || fail "removing the package lost PLAYER.DAT"
echo "$(basename "$deb") installs, plays and is removed, leaving the player's files"
