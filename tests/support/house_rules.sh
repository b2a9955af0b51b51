#!/usr/bin/env bash
# Arrows point down: the game and the engine above the backend never include SDL or a backend header.
set -u
root=${1:-.}
bad=$(grep -rnE '#include *[<"](SDL|engine/backend)' "$root/game" "$root/engine/core" "$root/engine/gfx" \
      "$root/engine/ui" "$root/engine/skeleton" "$root/engine/platform" 2>/dev/null)
if [ -n "$bad" ]; then
    echo "These files reach below their layer:"
    echo "$bad"
    exit 1
fi
echo "house rules hold"
