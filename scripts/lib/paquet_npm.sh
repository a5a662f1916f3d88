# Sourced by the engine build scripts: one pinned npm package fetched into the
# clone's cache and checked against its integrity before anything reads it.
#   paquet_npm_verifie <name> <version> <integrity> <cache folder>
# prints the archive's path; fails when the bytes are not the pinned ones.
paquet_npm_verifie() {
  local nom=$1 version=$2 integrite=$3 cache=$4
  local archive="$cache/$nom-$version.tgz"
  if [ ! -f "$archive" ]; then
    (cd "$cache" && npm pack --silent "$nom@$version" >/dev/null)
  fi
  local calcule
  calcule="sha512-$(openssl dgst -sha512 -binary "$archive" | base64 -w0)"
  if [ "$calcule" != "$integrite" ]; then
    echo "setup: integrity check failed for $archive" >&2
    echo "  expected $integrite" >&2
    echo "  got      $calcule" >&2
    return 1
  fi
  echo "$archive"
}
