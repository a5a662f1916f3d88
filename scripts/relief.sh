#!/usr/bin/env bash
# Installs elevation tiles (SRTM .hgt) that the user already has into the
# program's elevation store. Downloads nothing.
#
#   scripts/relief.sh [ouest sud est nord] <dossier-ou-archive>
#
# The box is in whole degrees; every square whose south-west corner lies in
# it (ends included) is looked for in the source, a folder searched in depth
# or a .zip, .tar or .tar.gz archive, as N41E008.hgt (any letter case).
set -euo pipefail

usage() {
  cat >&2 <<'TEXTE'
Usage : scripts/relief.sh [ouest sud est nord] <dossier-ou-archive>
  Exemple : scripts/relief.sh 8 41 9 43 ~/Téléchargements/srtm.zip   (Corse)
  Sans emprise : la France métropolitaine avec la Corse (-6 41 10 52).
  Ce script ne télécharge rien : il installe les fichiers .hgt que vous avez déjà.
TEXTE
}

refuser() {
  echo "relief.sh : $1" >&2
  echo "Aucune tuile installée." >&2
  usage
  exit 1
}

entier() { [[ "$1" =~ ^[+-]?[0-9]+$ ]]; }

case $# in
  1) ouest=-6 sud=41 est=10 nord=52 source=$1 ;;
  5) ouest=$1 sud=$2 est=$3 nord=$4 source=$5 ;;
  0) refuser "aucune source donnée (un dossier ou une archive de fichiers .hgt)." ;;
  *) refuser "arguments attendus : une emprise de quatre degrés entiers puis une source." ;;
esac

for v in "$ouest" "$sud" "$est" "$nord"; do
  entier "$v" || refuser "emprise invalide : « $v » n'est pas un degré entier."
done
# "08" or "+8" as whole degrees, not octal.
decimal() {
  local s=${1#+} signe=""
  if [[ $s == -* ]]; then signe=-; s=${s#-}; fi
  echo "$signe$((10#$s))"
}
ouest=$(decimal "$ouest") sud=$(decimal "$sud") est=$(decimal "$est") nord=$(decimal "$nord")
if ((ouest > est || sud > nord || ouest < -180 || est > 179 || sud < -90 || nord > 89)); then
  refuser "emprise invalide : ouest ≤ est et sud ≤ nord, en degrés entiers (longitudes -180 à 179, latitudes -90 à 89)."
fi
[[ -e "$source" ]] || refuser "source introuvable : $source"

# Data root as the program finds it.
depot=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ -n "${TEMBRA_DONNEES:-}" ]]; then
  donnees=$TEMBRA_DONNEES
elif [[ -n "${TEMBRA_RACINE:-}" ]]; then
  donnees=$TEMBRA_RACINE/donnees
elif [[ -d "$depot/donnees" ]]; then
  donnees=$depot/donnees
elif [[ -n "${XDG_DATA_HOME:-}" ]]; then
  donnees=$XDG_DATA_HOME/fr.kavelo.app/donnees
else
  donnees=$HOME/.local/share/fr.kavelo.app/donnees
fi
cible=$donnees/carte/relief

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# An archive is unpacked aside, only its .hgt entries.
if [[ -d "$source" ]]; then
  racine_source=$source
else
  racine_source=$travail/source
  mkdir -p "$racine_source"
  case "${source,,}" in
    *.zip) unzip -qq -o -C "$source" '*.hgt' -d "$racine_source" 2>/dev/null ||
             unzip -qq -o "$source" -d "$racine_source" >/dev/null 2>&1 ||
             refuser "archive illisible : $source" ;;
    *.tar.gz | *.tgz) tar -xzf "$source" -C "$racine_source" --no-same-owner --no-same-permissions 2>/dev/null ||
             refuser "archive illisible : $source" ;;
    *.tar) tar -xf "$source" -C "$racine_source" --no-same-owner --no-same-permissions 2>/dev/null ||
             refuser "archive illisible : $source" ;;
    *) refuser "source non reconnue (un dossier, ou une archive .zip, .tar ou .tar.gz) : $source" ;;
  esac
fi

# Every .hgt of the source by its upper-case name; the first found wins.
declare -A fichiers=()
while IFS= read -r -d '' f; do
  nom=$(basename "$f")
  cle=${nom^^}
  cle=${cle%.HGT}
  [[ -n "${fichiers[$cle]:-}" ]] || fichiers[$cle]=$f
done < <(find "$racine_source" -type f -iname '*.hgt' -print0)

nom_carre() {
  local i=$1 j=$2
  printf '%s%02d%s%03d' "$( ((i >= 0)) && echo N || echo S)" "${i#-}" \
    "$( ((j >= 0)) && echo E || echo W)" "${j#-}"
}

installes=0
absents=0
mauvais=()
for ((i = sud; i <= nord; i++)); do
  for ((j = ouest; j <= est; j++)); do
    nom=$(nom_carre "$i" "$j")
    f=${fichiers[$nom]:-}
    if [[ -z "$f" ]]; then
      absents=$((absents + 1))
      continue
    fi
    taille=$(stat -c %s "$f")
    n=$(awk -v m="$taille" 'BEGIN { n = int(sqrt(int(m / 2))); while ((n + 1) * (n + 1) * 2 <= m) n++; while (n > 0 && n * n * 2 > m) n--; print n }')
    if ((n < 2 || 2 * n * n != taille)); then
      mauvais+=("$(basename "$f") ($taille octets)")
      continue
    fi
    bande=${nom:0:3}
    mkdir -p "$cible/$bande"
    provisoire=$cible/$bande/.$nom.hgt.provisoire
    cp "$f" "$provisoire"
    mv -f "$provisoire" "$cible/$bande/$nom.hgt"
    installes=$((installes + 1))
  done
done

for m in "${mauvais[@]}"; do
  echo "relief.sh : taille invalide, ignoré : $m (il faut 2 × n × n octets)." >&2
done
if ((installes == 0)); then
  refuser "aucune tuile de l'emprise $ouest $sud $est $nord dans $source."
fi
echo "$installes carré(s) installé(s) dans $cible ; $absents carré(s) de l'emprise absent(s) de la source (mer ou hors de la source). Kavelo les verra à son prochain démarrage."
