# clang-tidy over the game's sources (the checks of .clang-tidy), with the
# compile commands of the test build; any finding fails.
set -euo pipefail
git ls-files 'src/*.cpp' 'tools/*.cpp' | xargs -P"$(nproc)" -n4 clang-tidy -p build/test --quiet \
  --warnings-as-errors='*' --extra-arg=-Wno-unknown-warning-option 2>/dev/null
