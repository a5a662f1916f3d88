#!/usr/bin/env bash
# Measures a fresh clone's `make test` as CI runs it: a new clone of HEAD, a
# cold compiler cache (its own, empty), pinned to N cores. Prints the setup,
# build and test times, the slowest compile units and the time of each test.
#   scripts/temps_build.sh [cores] [folder]   (2 cores by default)
# The engines' machine cache (~/.cache/kavelo) is kept unless KAVELO_SANS_CACHE_OUTILS=1.
# KAVELO_COEURS names the cores (taskset's list, 0 to N-1 by default), so that
# two clones can be measured at once on cores of their own; KAVELO_RESEAU_PROPRE=1
# (root only) runs the tests in a network namespace of their own, so that the
# two do not meet on the fixed ports of the model and routing servers.
set -euo pipefail

coeurs=${1:-2}
source=$(cd "$(dirname "$0")/.." && pwd)
dossier=${2:-$(mktemp -d /tmp/kavelo-temps-XXXXXX)}
liste=${KAVELO_COEURS:-$(seq -s, 0 $((coeurs - 1)))}

git clone -q "$source" "$dossier/clone"
export CCACHE_DIR="$dossier/ccache"
if [ "${KAVELO_SANS_CACHE_OUTILS:-0}" = 1 ]; then export XDG_CACHE_HOME="$dossier/cache"; fi
cd "$dossier/clone"

# Runs a command pinned to the cores, its output in a log; prints its
# seconds and, beside the log, the processor seconds it used (user, system):
# well under cores × seconds, the phase waits more than it computes.
chrono() {
  local journal=$1 debut=$SECONDS
  shift
  /usr/bin/time -f '%U %S' -o "$dossier/$journal.cpu" taskset -c "$liste" "$@" > "$dossier/$journal" 2>&1 ||
    echo "failed: see $dossier/$journal" >&2
  echo $((SECONDS - debut))
}

# "<user + system> s of processor" for one phase's log.
processeur() { awk 'END { printf "%.0f s of processor", $1 + $2 }' "$dossier/$1.cpu"; }

t_setup=$(chrono setup.log make setup)
t_build=$(chrono build.log make build JOBS="$coeurs")
# A failure keeps its output in the log: the run is too long to repeat for it.
espace=()
if [ "${KAVELO_RESEAU_PROPRE:-0}" = 1 ]; then espace=(unshare -n sh -c 'ip link set lo up && exec "$@"' sh); fi
t_tests=$(chrono tests.log "${espace[@]}" ctest --test-dir build -j "$(bash scripts/parts_ctest.sh build "$coeurs")" --timeout 900 --output-on-failure --output-junit "$dossier/tests.xml")

echo "cores: $coeurs   folder: $dossier"
echo "setup: ${t_setup} s   build: ${t_build} s   tests: ${t_tests} s"
echo "build: $(processeur build.log)   tests: $(processeur tests.log)"
# One line per output: a step with several outputs is counted once.
awk -F'\t' 'NR > 1 && !vu[$1 FS $2 FS $5]++ && $4 ~ /\.(o|gch)$/ {
  t = ($2 - $1) / 1000; n++; somme += t
  if ($4 ~ /cmake_pch/) { np++; pch += t }
} END { printf "compile units: %d, %.0f s in all (one core); precompiled headers: %d, %.0f s\n", n, somme, np, pch }' build/.ninja_log
echo "slowest compile units (s):"
awk -F'\t' 'NR > 1 { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' build/.ninja_log | sort -rn | head -n 15
echo "tests (s):"
python3 - "$dossier/tests.xml" <<'PY'
import sys, xml.etree.ElementTree as ET
cas = [(float(c.get('time', 0)), c.get('name')) for c in ET.parse(sys.argv[1]).iter('testcase')]
for t, nom in sorted(cas, reverse=True):
    print(f"{t:8.1f}  {nom}")
PY
