#!/usr/bin/env bash
# Compares the answers of the reference household's reads between two
# builds: each build's benchmark program writes them into a folder of its
# own, the values that differ from any run to the next (creation times, the
# device number, row uids) are masked, then each command's answer is
# compared. Exit 0 when every answer is the same, 1 when one differs.
#   scripts/comparer_reponses.sh <build_dir_a> <build_dir_b>
# Each build needs its benchmark program: cmake --build <dir> --target kavelo_bench
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <build_dir_a> <build_dir_b>" >&2
  exit 2
fi
for b in "$1" "$2"; do
  [ -x "$b/bench/kavelo_bench" ] || { echo "no benchmark program in $b (build its kavelo_bench target)" >&2; exit 2; }
done

travail=$(mktemp -d "${TMPDIR:-/tmp}/comparer_reponses.XXXXXX")

# Any reference read writes every read's answer first; this one is the quickest.
repondre() {
  KAVELO_BANC_REPONSES="$travail/$2" "$1/bench/kavelo_bench" --benchmark_filter='^Reference/etat_verrou/iter' \
    >"$travail/$2.log" 2>&1
}
repondre "$1" a & pa=$!
repondre "$2" b & pb=$!
wait $pa || { echo "the benchmark of $1 failed: $travail/a.log" >&2; exit 2; }
wait $pb || { echo "the benchmark of $2 failed: $travail/b.log" >&2; exit 2; }
for c in a b; do
  [ -n "$(ls -A "$travail/$c" 2>/dev/null)" ] || { echo "no answers written: $travail/$c.log" >&2; exit 2; }
done

# An answer with its run's own values masked, one value a line; a rejection
# or a text that is not JSON stays as it is.
masquer() {
  python3 - "$1" <<'EOF'
import json, re, sys
texte = open(sys.argv[1], encoding="utf-8").read()
try:
    valeur = json.loads(texte)
except ValueError:
    print(texte)
    sys.exit()
uid = re.compile(r"(?<![0-9a-f])[0-9a-f]{32}(?![0-9a-f])")
date = re.compile(r"\d{4}-\d{2}-\d{2}([ T]\d{2}:\d{2}(:\d{2})?)?")
def masque(v, cle=None):
    if isinstance(v, dict):
        return {k: masque(x, k) for k, x in v.items()}
    if isinstance(v, list):
        return [masque(x) for x in v]
    if cle in ("le_ms", "appareil") and isinstance(v, int):
        return "<" + cle + ">"
    if cle == "le" and isinstance(v, str) and date.fullmatch(v):
        return "<le>"
    if isinstance(v, str):
        return uid.sub("<uid>", v)
    return v
print(json.dumps(masque(valeur), ensure_ascii=False, indent=1))
EOF
}

memes=0 autres=0
for nom in $( (ls "$travail/a"; ls "$travail/b") | sort -u); do
  commande=${nom%.json}
  fa="$travail/a/$nom" fb="$travail/b/$nom"
  if [ ! -f "$fa" ] || [ ! -f "$fb" ]; then
    echo "$commande: answered by one build only"
    autres=$((autres + 1))
    continue
  fi
  if ! cmp -s "$fa" "$fb"; then
    masquer "$fa" >"$fa.masque"
    masquer "$fb" >"$fb.masque"
    if ! cmp -s "$fa.masque" "$fb.masque"; then
      echo "$commande: differs"
      diff -u --label "$1" --label "$2" "$fa.masque" "$fb.masque" | sed -n '3,22s/^/    /p' || true
      autres=$((autres + 1))
      continue
    fi
  fi
  echo "$commande: same"
  memes=$((memes + 1))
done

echo "total: $((memes + autres)) commands, $memes same, $autres different"
if [ "$autres" -eq 0 ]; then
  rm -rf "$travail"
  exit 0
fi
echo "answers kept in $travail"
exit 1
