#!/usr/bin/env bash
# Runs a command, inside the current (private) D-Bus session, beside a fresh
# gnome-keyring whose login keyring is created unlocked in a temporary home.
# The keyring daemon is stopped and the home removed when the command ends.
set -euo pipefail

maison=$(mktemp -d)
export HOME="$maison" XDG_DATA_HOME="$maison/share" XDG_CONFIG_HOME="$maison/config" \
       XDG_CACHE_HOME="$maison/cache" XDG_RUNTIME_DIR="$maison/run"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

printf 'trousseau-de-test' | gnome-keyring-daemon --unlock --components=secrets --foreground >/dev/null 2>&1 &
demon=$!
trap 'kill "$demon" 2>/dev/null || true; wait "$demon" 2>/dev/null || true; rm -rf "$maison"' EXIT

# The command must find the daemon's own Secret Service, not one the bus would
# start on demand before ours has taken the name.
pret=0
for _ in $(seq 1 200); do
  if dbus-send --session --dest=org.freedesktop.DBus --print-reply=literal /org/freedesktop/DBus \
       org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true; then
    pret=1
    break
  fi
  sleep 0.05
done
if [ "$pret" != 1 ]; then
  echo "avec_trousseau: gnome-keyring-daemon did not start" >&2
  exit 1
fi

export KAVELO_TROUSSEAU_PRIVE=1
"$@"
