#!/usr/bin/env bash
# Installs the routing tests' fixture town in a data folder, as a routing
# pack would: writes the town's extract, compiles it with the real routing
# program into <donnees>/carte/itineraires/reseau/tuiles (the packaged
# valhalla.json beside it), and prints the named places of the town as JSON
# ({"nom": [lon, lat]}) on standard output.
# usage: installer_ville_essai.sh <dossier donnees> [<dossier build>]
set -euo pipefail
donnees=${1:?dossier donnees}
build=${2:-${KAVELO_BUILD:?dossier build}}
ici=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$ici/../../.." && pwd)
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
python3 "$source/itineraires/tests/donnees/ville_essai.py" "$travail/ville.osm" "$travail/points.json"
"$build/tembra_itineraires" construire "$travail/ville.osm" "$donnees/carte/itineraires/reseau/tuiles" >&2
cat "$travail/points.json"
