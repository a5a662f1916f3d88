# The shell tests' checks, sourced: each prints "ok" or "ÉCHEC" with what it
# checks and counts the failures in `echecs`.
echecs=0
verifier() {  # description, condition...
  local quoi=$1
  shift
  if "$@"; then echo "ok   $quoi"; else echo "ÉCHEC $quoi"; echecs=$((echecs + 1)); fi
}
contient() { grep -qF -- "$2" <<<"$1"; }
