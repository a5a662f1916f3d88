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

# Read whole before it runs: a measure takes up to an hour, and bash reads a
# script as it goes, so that an edit of this file meanwhile would run instead.
{
coeurs=${1:-2}
source=$(cd "$(dirname "$0")/.." && pwd)
dossier=${2:-$(mktemp -d /tmp/kavelo-temps-XXXXXX)}
liste=${KAVELO_COEURS:-$(seq -s, 0 $((coeurs - 1)))}

git clone -q "$source" "$dossier/clone"
export CCACHE_DIR="$dossier/ccache"
if [ "${KAVELO_SANS_CACHE_OUTILS:-0}" = 1 ]; then export XDG_CACHE_HOME="$dossier/cache"; fi
cd "$dossier/clone"

# A control group of the phase's own, where one can be made (root): `time`
# counts only the processes their parents wait for, and the browsers that the
# page tests close are not, so it leaves out most of what they cost.
groupe_cpu() {
  local g
  if [ -f /sys/fs/cgroup/cgroup.controllers ]; then g=/sys/fs/cgroup/kavelo-temps-$$-$1
  else g=/sys/fs/cgroup/cpuacct/kavelo-temps-$$-$1; fi
  mkdir "$g" 2>/dev/null && echo "$g"
}

# Processor seconds used in a control group so far.
secondes_groupe() {
  if [ -f "$1/cpu.stat" ]; then awk '$1 == "usage_usec" { printf "%.0f\n", $2 / 1e6 }' "$1/cpu.stat"
  else awk '{ printf "%.0f\n", $1 / 1e9 }' "$1/cpuacct.usage"; fi
}

# Runs a command pinned to the cores, its output in a log; prints its
# seconds and, beside the log, the processor seconds it used (user, system;
# and the control group's count): well under cores × seconds, the phase
# waits more than it computes.
chrono() {
  local journal=$1 debut=$SECONDS groupe
  shift
  groupe=$(groupe_cpu "${journal%.log}" || true)
  sh -c '[ -z "$1" ] || echo $$ > "$1/cgroup.procs"; shift; exec "$@"' sh "$groupe" \
    /usr/bin/time -f '%U %S' -o "$dossier/$journal.cpu" taskset -c "$liste" "$@" > "$dossier/$journal" 2>&1 ||
    echo "failed: see $dossier/$journal" >&2
  if [ -n "$groupe" ]; then
    secondes_groupe "$groupe" > "$dossier/$journal.groupe"
    rmdir "$groupe" 2>/dev/null || true
  fi
  echo $((SECONDS - debut))
}

# "<seconds> s of processor" for one phase's log: the control group's count
# where there is one, `time`'s beside it.
processeur() {
  local temps
  temps=$(awk 'END { printf "%.0f", $1 + $2 }' "$dossier/$1.cpu")
  if [ -s "$dossier/$1.groupe" ]; then echo "$(cat "$dossier/$1.groupe") s of processor ($temps counted by time)"
  else echo "$temps s of processor"; fi
}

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
# awk reads all of sort's output: head would leave, sort would die of the
# closed pipe, and pipefail would end the script before the tests' list.
awk -F'\t' 'NR > 1 { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' build/.ninja_log | sort -rn | awk 'NR <= 15'
echo "tests (s):"
python3 - "$dossier/tests.xml" <<'PY'
import sys, xml.etree.ElementTree as ET
cas = [(float(c.get('time', 0)), c.get('name')) for c in ET.parse(sys.argv[1]).iter('testcase')]
for t, nom in sorted(cas, reverse=True):
    print(f"{t:8.1f}  {nom}")
PY
exit
}
