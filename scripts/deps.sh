# Sourced by the set-up scripts: makes sure Debian packages are installed.
# need_packages PKG...   installs what is missing when run as root, otherwise
#                        prints the one apt-get line to run and fails.
need_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "Some Debian packages are missing. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    return 1
  fi
}

# want_packages PKG...   like need_packages, but only a note when they cannot be installed.
want_packages() {
  need_packages "$@" || echo "(going on without them)"
}

# The packages every build needs.
BUILD_PACKAGES=(cmake g++ make pkg-config libncurses-dev)
# Sound: without libasound2-dev the game builds and runs silently.
SOUND_PACKAGES=(libasound2-dev)
# What the tests need besides the build: GoogleTest, tmux for the end-to-end
# journeys and strace for the one that counts the game's writes to the terminal,
# the SCOWL word lists and WordNet (wordnet-base) for the puzzle builder, its
# tests and the check that the shipped files rebuild, the sound device's library,
# whose tests run only in a build with sound, and the formatters and validator of
# the installed manual pages and desktop entry.
TEST_PACKAGES=(libgtest-dev tmux procps strace scowl wordnet-base "${SOUND_PACKAGES[@]}"
  groff-base man-db desktop-file-utils)
