# Network namespaces for the scripts that run terminals on a local network of
# their own (the benchmarks, a test by hand): source this file, then
#   espaces_creer <prefix> <terminals>   makes <prefix><pid>-0 (the bridge) and
#                                        <prefix><pid>-1 … with 10.77.0.<n>/24
#   espace <n>                           the name of terminal n's namespace
#   espaces_detruire                     removes them all (also run on exit)
#   espaces_balayer <prefix>             removes what a killed run left
# Nothing is made on the machine's own interfaces.

ESPACES_BASE=""
ESPACES_NOMBRE=0

espaces_balayer() {
  local prefixe=$1 nom pid
  for nom in $(ip netns list 2>/dev/null | awk '{print $1}'); do
    [[ $nom =~ ^${prefixe}([0-9]+)[a-z] ]] || continue
    pid=${BASH_REMATCH[1]}
    [ -d /proc/$pid ] || ip netns del "$nom" 2>/dev/null
  done
}

espace() {
  echo "${ESPACES_BASE}-$1"
}

espaces_detruire() {
  local n
  [ -n "$ESPACES_BASE" ] || return 0
  for ((n = ESPACES_NOMBRE; n >= 0; n--)); do ip netns del "$(espace $n)" 2>/dev/null; done
  ESPACES_BASE=""
}

espaces_creer() {
  local prefixe=$1 nombre=$2 n ns
  espaces_balayer "$prefixe"
  ESPACES_BASE="${prefixe}$$a"
  ESPACES_NOMBRE=$nombre
  trap espaces_detruire EXIT
  ip netns add "$(espace 0)" || return 1
  ip -n "$(espace 0)" link add br0 type bridge &&
    ip -n "$(espace 0)" link set br0 up && ip -n "$(espace 0)" link set lo up || return 1
  for ((n = 1; n <= nombre; n++)); do
    ns=$(espace $n)
    ip netns add "$ns" &&
      ip link add "${ESPACES_BASE}v$n" netns "$ns" type veth peer name "${ESPACES_BASE}p$n" netns "$(espace 0)" &&
      ip -n "$(espace 0)" link set "${ESPACES_BASE}p$n" master br0 &&
      ip -n "$(espace 0)" link set "${ESPACES_BASE}p$n" up &&
      ip -n "$ns" link set lo up &&
      ip -n "$ns" addr add "10.77.0.$n/24" dev "${ESPACES_BASE}v$n" &&
      ip -n "$ns" link set "${ESPACES_BASE}v$n" up &&
      ip -n "$ns" route add default dev "${ESPACES_BASE}v$n" || return 1
  done
  for ((n = 1; n <= nombre; n++)); do
    for _ in $(seq 200); do
      ip -n "$(espace $n)" -o link show dev "${ESPACES_BASE}v$n" | grep -q LOWER_UP && break
      sleep 0.01
    done
  done
}
