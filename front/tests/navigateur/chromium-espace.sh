#!/bin/sh
# Chromium inside a test's network namespace, so that the page reaches the
# bridge that runs there on 127.0.0.1. The page tests launch this script as
# the browser, with KAVELO_ESPACE naming the namespace and KAVELO_CHROMIUM_REEL
# the browser itself (/usr/bin/chromium-headless-shell by default).
[ -n "$KAVELO_ESPACE" ] || { echo "chromium-espace: KAVELO_ESPACE is not set" >&2; exit 2; }
exec ip netns exec "$KAVELO_ESPACE" "${KAVELO_CHROMIUM_REEL:-/usr/bin/chromium-headless-shell}" "$@"
