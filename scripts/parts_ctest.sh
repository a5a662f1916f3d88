#!/usr/bin/env bash
# The CTest -j of a build tree on N cores: N × KAVELO_PARTS (cmake/kavelo.cmake),
# since a computing entry claims KAVELO_PARTS slots and a waiting one a single
# slot, plus KAVELO_PARTS − 1: room for that many waiting entries while every
# core computes, never enough for one more computing entry.
#   scripts/parts_ctest.sh <build folder> <cores>
set -euo pipefail
parts=$(sed -n 's/^KAVELO_PARTS:STRING=//p' "$1/CMakeCache.txt")
parts=${parts:-1}
echo $(($2 * parts + parts - 1))
