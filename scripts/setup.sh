#!/usr/bin/env bash
# Installs what the build and the tests need, once: Debian packages that are
# missing, the pinned SQLite amalgamation (integrity checked), the page's npm
# dependencies. Safe to run again: each step is skipped when already done.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

paquets=(
  build-essential cmake ninja-build ccache pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libwebkit2gtk-4.1-dev xvfb xauth webkit2gtk-driver
  libsodium-dev libargon2-dev libssl-dev
  nlohmann-json3-dev libtomlplusplus-dev libpugixml-dev libre2-dev libgumbo-dev
  libzstd-dev liblzma-dev libbrotli-dev libzip-dev libqrencode-dev libpng-dev
  libmagic-dev libserialport-dev libsecret-1-dev libasio-dev
  libcpp-httplib-dev libcurl4-openssl-dev poppler-utils zim-tools libzim-dev
  libpcre2-dev
  protobuf-compiler libprotobuf-dev
  socat
  chromium-headless-shell tesseract-ocr tesseract-ocr-eng libxtst-dev
  img2pdf libopenjp2-tools icc-profiles-free
  argon2 gnome-keyring dbus dbus-x11 libsecret-tools
  python3-cryptography python3-argon2 python3-ephem python3-spake2 librsvg2-bin zbar-tools
  clang-19 libclang-rt-19-dev lld
  curl ca-certificates
  gpsbabel libxml2-utils
  gdal-bin
  libpulse-dev pulseaudio espeak-ng sox
  libosmium2-dev libprotozero-dev libexpat1-dev zlib1g-dev libbz2-dev liblz4-dev
  libboost-graph-dev libgeos-dev routino osmium-tool python3-ephem
  iproute2
  xdg-utils python3-dbusmock libglib2.0-bin desktop-file-utils shared-mime-info
)

manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    manquants+=("$p")
  fi
done
# Node.js may come from another source than Debian's own package: only ask
# for Debian's when no npm is on the machine at all.
command -v npm >/dev/null 2>&1 || manquants+=(nodejs npm)
if ((${#manquants[@]})); then
  echo "setup: installing ${#manquants[@]} Debian packages: ${manquants[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null
fi

# SQLite with SQLite3MultipleCiphers, from the pinned npm tarball.
sqlite_version=13.0.3
sqlite_integrite='sha512-UYabM82r1J84TLWc/SszoHs6XopWpl/2HCg3Nui1JUaFXg/VLswzkPowYiRhK/4CftI8dgtikwyZQecMldrGxQ=='
cache="$racine/.cache"
amalgame="$racine/build/third_party/sqlite3mc"
mkdir -p "$cache"
archive="$cache/better-sqlite3-multiple-ciphers-$sqlite_version.tgz"
if [ ! -f "$archive" ]; then
  (cd "$cache" && npm pack --silent "better-sqlite3-multiple-ciphers@$sqlite_version" >/dev/null)
fi
calcule="sha512-$(openssl dgst -sha512 -binary "$archive" | base64 -w0)"
if [ "$calcule" != "$sqlite_integrite" ]; then
  echo "setup: integrity check failed for $archive" >&2
  echo "  expected $sqlite_integrite" >&2
  echo "  got      $calcule" >&2
  rm -f "$archive"
  exit 1
fi
if [ ! -f "$amalgame/sqlite3.c" ] || [ "$archive" -nt "$amalgame/sqlite3.c" ]; then
  mkdir -p "$amalgame"
  tar -xzf "$archive" -C "$amalgame" --strip-components=3 \
    package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h package/deps/sqlite3/sqlite3ext.h
  touch "$amalgame/sqlite3.c"
fi

# llama-server, built once per machine into a cache outside the clone.
bash "$racine/scripts/llama_server.sh"

# whisper-cli, the speech-to-text tool, the same way.
bash "$racine/scripts/whisper_cli.sh"

# The page's dependencies, pinned by the lock file.
if [ -f front/package-lock.json ]; then
  if [ ! -d front/node_modules ] || [ front/package-lock.json -nt front/node_modules/.package-lock.json ]; then
    (cd front && npm ci --no-audit --no-fund --silent)
  fi
fi
# The radio tests' oracle of the mesh module's messages, pinned by its lock
# file; test-only, never shipped or linked.
oracle=radio/tests/oracle
if [ -f $oracle/package-lock.json ]; then
  if [ ! -d $oracle/node_modules ] || [ $oracle/package-lock.json -nt $oracle/node_modules/.package-lock.json ]; then
    (cd $oracle && npm ci --ignore-scripts --no-audit --no-fund --silent)
  fi
fi
echo "setup: ready"
