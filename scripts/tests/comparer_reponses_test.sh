#!/usr/bin/env bash
# scripts/comparer_reponses.sh on build folders whose benchmark program is a
# stand-in writing answers given here: what differs from run to run is
# masked, any other change is reported with its diff, a failed run is an
# error.
set -uo pipefail
script=$(cd "$(dirname "$0")/.." && pwd)/comparer_reponses.sh
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
. "$(dirname "$0")/verifier.sh"

# A build folder whose benchmark writes `historique` and `membres` as given,
# and `sac` unless told otherwise.
construction() {  # name, historique, membres, [sac]
  mkdir -p "$d/$1/bench/reponses"
  printf '%s' "$2" >"$d/$1/bench/reponses/historique.json"
  printf '%s' "$3" >"$d/$1/bench/reponses/membres.json"
  [ "${4-oui}" = non ] || printf 'REJET "Membre introuvable."' >"$d/$1/bench/reponses/sac.json"
  cat >"$d/$1/bench/kavelo_bench" <<'EOF'
#!/usr/bin/env bash
mkdir -p "$KAVELO_BANC_REPONSES" && cp "$(dirname "$0")"/reponses/* "$KAVELO_BANC_REPONSES"/
EOF
  chmod +x "$d/$1/bench/kavelo_bench"
}
uid1=01a2c55378be6e3ad6937dda2e852bc9 uid2=01a2c553f422f973267c628d57fb040a
construction a "[{\"le_ms\":1798606911678,\"appareil\":918467733472784,\"sujet_uid\":\"taches\u001f$uid1\u001ftempete\",\"apres\":{\"le\":\"2026-12-29 21:02:12\"}}]" \
  '[{"prenom":"Membre 1","poids_kg":16.0}]'
construction b "[{\"le_ms\":1798606943266,\"appareil\":7076700827476416,\"sujet_uid\":\"taches\u001f$uid2\u001ftempete\",\"apres\":{\"le\":\"2026-12-29 21:02:45\"}}]" \
  '[{"prenom":"Membre 1","poids_kg":16.0}]'
# A date written another way and a member changed are real differences.
construction c "[{\"le_ms\":1798606943266,\"appareil\":7076700827476416,\"sujet_uid\":\"taches\u001f$uid2\u001ftempete\",\"apres\":{\"le\":\"29/12/2026\"}}]" \
  '[{"prenom":"Membre 2","poids_kg":16.0}]' non
mkdir -p "$d/casse/bench" && printf '#!/bin/sh\necho "foyer de référence non créé" >&2; exit 1\n' >"$d/casse/bench/kavelo_bench"
chmod +x "$d/casse/bench/kavelo_bench"

sortie=$(TMPDIR="$d" bash "$script" "$d/a" "$d/b")
rc=$?
verifier "only run-to-run values differ: every command the same, exit 0" test "$rc" -eq 0
verifier "each command is named" contient "$sortie" "historique: same"
verifier "the total counts them" contient "$sortie" "total: 3 commands, 3 same, 0 different"
verifier "its folder is removed when all is the same" test -z "$(ls -d "$d"/comparer_reponses.* 2>/dev/null)"

sortie=$(TMPDIR="$d" bash "$script" "$d/a" "$d/c")
rc=$?
verifier "a real difference exits 1" test "$rc" -eq 1
verifier "the changed member is reported with its diff" contient "$sortie" $'membres: differs'
verifier "the diff shows both values" bash -c 'grep -qF -- "-  \"prenom\": \"Membre 1\"" <<<"$0" && grep -qF -- "+  \"prenom\": \"Membre 2\"" <<<"$0"' "$sortie"
verifier "a date in another form is not masked" contient "$sortie" "historique: differs"
verifier "a command one build did not answer is reported" contient "$sortie" "sac: answered by one build only"
verifier "the total counts the differences" contient "$sortie" "total: 3 commands, 0 same, 3 different"
verifier "the answers are kept for a look" test -f "$(sed -n 's/^answers kept in //p' <<<"$sortie")/a/membres.json"

sortie=$(TMPDIR="$d" bash "$script" "$d/a" "$d/casse" 2>&1)
rc=$?
verifier "a benchmark that fails is an error, exit 2" test "$rc" -eq 2
verifier "its log is named" contient "$sortie" "the benchmark of $d/casse failed"

sortie=$(TMPDIR="$d" bash "$script" "$d/a" "$d/nulle_part" 2>&1)
verifier "a folder with no benchmark program is refused" test $? -eq 2
verifier "with the way to build it" contient "$sortie" "build its kavelo_bench target"

exit $((echecs > 0))
