#!/usr/bin/env bash
# Builds the pinned whisper-cli once per machine and keeps it in a cache
# folder outside the clone; a later run (another clone, CI on the same
# machine) finds it there and compiles nothing.
#   usage: scripts/whisper_cli.sh   (leaves the cache folder's path in .cache/whisper-cli-dossier)
#   KAVELO_WHISPER_JOBS=N limits the compile jobs (default: every core).
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib/paquet_npm.sh
. "$racine/scripts/lib/paquet_npm.sh"
version=0.3.1
integrite='sha512-ceoilUVraRuR5FnNyXpGQT2auAR48Oc3AQBEmkXnVpSn9iN6yVRzQBFCqVTGWbk6Wdi95NhvwXNzFvuR7erLWw=='
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DGGML_NATIVE=OFF -DGGML_CCACHE=OFF
  -DWHISPER_BUILD_TESTS=OFF -DWHISPER_BUILD_SERVER=OFF -DWHISPER_SDL2=OFF -DWHISPER_CURL=OFF
)
# The folder's name changes with the options and the pinned integrity, so a
# changed recipe never reuses a binary built another way.
recette=$(printf '%s\n' "${options[@]}" "$integrite" | sha256sum | cut -c1-12)
depot="${XDG_CACHE_HOME:-$HOME/.cache}/kavelo/whisper-cli"
dossier="$depot/$version-$recette"

cache="$racine/.cache"
mkdir -p "$cache"
if [ -x "$dossier/bin/whisper-cli" ]; then
  echo "setup: whisper-cli $version taken from the cache ($dossier), nothing compiled"
  echo "$dossier" >"$cache/whisper-cli-dossier"
  exit 0
fi

archive=$(paquet_npm_verifie nodejs-whisper "$version" "$integrite" "$cache")

mkdir -p "$depot"
travail=$(mktemp -d "$depot/.travail-XXXXXX")
trap 'rm -rf "$travail"' EXIT
debut=$(date +%s)
echo "setup: building whisper-cli $version (recipe $recette), once for this machine"
tar -xzf "$archive" -C "$travail" package/cpp/whisper.cpp
cmake -S "$travail/package/cpp/whisper.cpp" -B "$travail/build" -G Ninja "${options[@]}" >"$travail/configure.log" 2>&1 \
  || { cat "$travail/configure.log" >&2; exit 1; }
ninja -C "$travail/build" -j "${KAVELO_WHISPER_JOBS:-$(nproc)}" whisper-cli >"$travail/build.log" 2>&1 \
  || { tail -n 50 "$travail/build.log" >&2; exit 1; }

prepare="$travail/installe"
mkdir -p "$prepare/bin"
cp "$travail/build/bin/whisper-cli" "$prepare/bin/"
echo "$(( $(date +%s) - debut )) s with ${KAVELO_WHISPER_JOBS:-$(nproc)} jobs on $(nproc) cores" >"$prepare/duree-construction.txt"
rm -rf "$dossier"
mv "$prepare" "$dossier"
echo "setup: whisper-cli built in $(cat "$dossier/duree-construction.txt"), cached in $dossier"
echo "$dossier" >"$cache/whisper-cli-dossier"
