#!/usr/bin/env bash
# Which programs read the tests' variables (TEMBRA_CLE_PAQUETS…): a program
# does when the tests' object library defines the switch in it (a symbol of
# type T), never when it keeps the command layer's weak default (W). Run by
# CTest with the household's programs, then "--", then the tests' ones.
set -uo pipefail
. "$(dirname "$0")/verifier.sh"
type_interrupteur() {
  nm -C --defined-only "$1" | sed -n 's/^[0-9a-f]* \([A-Za-z]\) kavelo::app::programme_des_essais()$/\1/p'
}
essais=false
for programme in "$@"; do
  if [ "$programme" = "--" ]; then essais=true; continue; fi
  type=$(type_interrupteur "$programme")
  if $essais; then
    verifier "$(basename "$programme") reads the tests' variables" test "$type" = T
  else
    verifier "$(basename "$programme") reads none of the tests' variables" test "$type" = W
  fi
done
exit $((echecs > 0))
