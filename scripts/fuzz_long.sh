#!/bin/bash
# A long run of the fuzz targets, after `make test` has built them:
#   scripts/fuzz_long.sh [seconds, 600 by default] [target names...]
# Each target starts from the corpus its seed writer makes, as in the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
secondes="${1:-600}"
shift || true
arbre="${BUILD:-build}/fuzz"
noms=("$@")
if [ ${#noms[@]} -eq 0 ]; then
  for cible in "$arbre"/bin/*_fuzz; do noms+=("$(basename "$cible" _fuzz)"); done
fi
for nom in "${noms[@]}"; do
  echo "== $nom: $secondes s"
  cmake -DARBRE="$arbre" -DNOM="$nom" -DSECONDES="$secondes" -P cmake/lancer_fuzz.cmake
done
