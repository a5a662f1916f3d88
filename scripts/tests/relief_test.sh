#!/usr/bin/env bash
# scripts/relief.sh on tiles made here: a folder, archives, a wrong size, the
# refusals. Run by CTest.
set -uo pipefail
script=$(cd "$(dirname "$0")/.." && pwd)/relief.sh
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
. "$(dirname "$0")/verifier.sh"
tuile() {  # path, samples per side
  mkdir -p "$(dirname "$1")"
  head -c $((2 * $2 * $2)) /dev/zero > "$1"
}

# A folder searched in depth, names in any case; one file of a wrong size.
tuile "$d/src/a/b/N41E008.hgt" 3
tuile "$d/src/n42e009.HGT" 1201
tuile "$d/src/N43E008.hgt" 3
echo x >> "$d/src/N43E008.hgt"
tuile "$d/src/N50E008.hgt" 3  # outside the box
sortie=$(TEMBRA_RACINE="$d/racine" bash "$script" 8 41 9 43 "$d/src" 2>"$d/err")
rc=$?
relief=$d/racine/donnees/carte/relief
verifier "dossier : succès" test $rc -eq 0
verifier "dossier : N41E008 installé" test -f "$relief/N41/N41E008.hgt"
verifier "dossier : n42e009 installé sous son nom" test "$(stat -c %s "$relief/N42/N42E009.hgt")" -eq $((2 * 1201 * 1201))
verifier "dossier : mauvaise taille ignorée" test ! -e "$relief/N43/N43E008.hgt"
verifier "dossier : mauvaise taille nommée" grep -q "N43E008.hgt" "$d/err"
verifier "dossier : hors emprise ignoré" test ! -e "$relief/N50"
verifier "dossier : message final" grep -q "^2 carré(s) installé(s) dans $relief ; 3 carré(s) de l'emprise absent(s)" <<<"$sortie"
verifier "dossier : aucun fichier provisoire" test -z "$(find "$relief" -name '*.provisoire')"

# Archives: a tile already in place is replaced.
mkdir -p "$d/arch"
head -c $((2 * 5 * 5)) /dev/urandom > "$d/arch/N41E008.hgt"
(cd "$d/arch" && tar -czf "$d/t.tar.gz" N41E008.hgt && zip -q "$d/t.zip" N41E008.hgt)
for a in t.tar.gz t.zip; do
  rm -f "$relief/N41/N41E008.hgt"
  TEMBRA_RACINE="$d/racine" bash "$script" 8 41 8 41 "$d/$a" >/dev/null 2>&1
  verifier "archive $a : installée" cmp -s "$d/arch/N41E008.hgt" "$relief/N41/N41E008.hgt"
done

# Refusals: nothing installed, the usage shown, a non-zero status.
for args in "" "8 41 9" "9 41 8 43 $d/src" "8 41 9 4x $d/src" "8 41 9 43 $d/absent" "20 20 21 21 $d/src"; do
  rm -rf "$d/vide"
  # shellcheck disable=SC2086
  TEMBRA_RACINE="$d/vide" bash "$script" $args >"$d/out" 2>&1
  rc=$?
  verifier "refus « $args » : statut non nul" test $rc -ne 0
  verifier "refus « $args » : usage et rien téléchargé" grep -q "ne télécharge rien" "$d/out"
  verifier "refus « $args » : exemple" grep -q "scripts/relief.sh 8 41 9 43" "$d/out"
  verifier "refus « $args » : rien installé" test ! -e "$d/vide/donnees/carte/relief/N20"
done
exit $((echecs > 0))
