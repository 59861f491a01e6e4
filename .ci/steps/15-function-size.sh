# No function of the game's sources or of the tools is over 60 lines; lookup
# tables written as one switch do not count.
set -euo pipefail
git ls-files 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' |
  xargs python3 .ci/function_size.py 60
