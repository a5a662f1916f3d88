#!/usr/bin/env bash
# Installs for the current user the desktop entry and the backup's MIME type
# that the build wrote, so that the file manager opens GPX tracks and Kavelo
# backups with the built Kavelo; --retirer takes both away again.
#   scripts/bureau.sh [--retirer] [build folder, build/ by default]
# Only the user's own folders change (XDG_DATA_HOME, XDG_CONFIG_HOME), even
# when run as root.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
retirer=0
build=
for argument in "$@"; do
  case "$argument" in
    --retirer) retirer=1 ;;
    -h | --help)
      sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    -*)
      echo "bureau.sh : option inconnue « $argument »" >&2
      exit 2
      ;;
    *) build=$argument ;;
  esac
done
build=${build:-$racine/build}

entree=kavelo.desktop
paquet=kavelo-sauvegarde.xml
types=(application/gpx+xml application/x-kavelo-sauvegarde)
config=${XDG_CONFIG_HOME:-$HOME/.config}
donnees=${XDG_DATA_HOME:-$HOME/.local/share}

# Drops the entry from every default and association line of a list, and
# the lines it leaves empty; other applications' lines stay.
oublier_associations() {
  local liste=$1
  [ -f "$liste" ] || return 0
  local provisoire
  provisoire=$(mktemp "$liste.XXXXXX")
  awk -v entree="$entree" '
    /^[^#[][^=]*=/ {
      cle = substr($0, 1, index($0, "=") - 1)
      n = split(substr($0, index($0, "=") + 1), valeurs, ";")
      reste = ""
      for (i = 1; i <= n; i++) if (valeurs[i] != "" && valeurs[i] != entree) reste = reste valeurs[i] ";"
      if (reste == "") next
      print cle "=" reste
      next
    }
    { print }
  ' "$liste" >"$provisoire"
  chmod --reference="$liste" "$provisoire"
  mv "$provisoire" "$liste"
}

if ((retirer)); then
  xdg-desktop-menu uninstall --mode user --novendor "$entree"
  # xdg-mime reads the package it removes: the build's, else the installed copy.
  source=$build/$paquet
  [ -f "$source" ] || source=$donnees/mime/packages/$paquet
  if [ -f "$source" ]; then
    copie=$(mktemp -d)
    trap 'rm -rf "$copie"' EXIT
    cp "$source" "$copie/$paquet"
    xdg-mime uninstall --mode user --novendor "$copie/$paquet"
  fi
  for liste in "$config/mimeapps.list" "$donnees/applications/mimeapps.list" "$donnees/applications/defaults.list"; do
    oublier_associations "$liste"
  done
  echo "bureau.sh : Kavelo n'ouvre plus les fichiers GPX ni ses sauvegardes depuis le bureau."
  exit 0
fi

for fichier in "$build/$entree" "$build/$paquet"; do
  if [ ! -f "$fichier" ]; then
    echo "bureau.sh : « $fichier » manque : construisez d'abord Kavelo (cmake --build build)." >&2
    exit 1
  fi
done
xdg-mime install --mode user --novendor "$build/$paquet"
xdg-desktop-menu install --mode user --novendor "$build/$entree"
xdg-mime default "$entree" "${types[@]}"
echo "bureau.sh : les fichiers GPX et les sauvegardes de Kavelo s'ouvrent désormais avec $build/tembra_app."
