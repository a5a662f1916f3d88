#!/bin/sh
# Writes textes/*.toml from sources.json.
exec python3 "$(dirname "$0")/../lois/generer.py" uk
