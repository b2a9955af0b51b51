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
# The levels' three houses: the room lies over the cleaning layer and knows it; the cleaning layer knows
# its room only as a CleaningHost, and the rescue levels stand alone.
bad=$(grep -rnE '#include *"game/levels/(room|rescue)/' "$root/game/levels/cleaning" 2>/dev/null
      grep -rnE '#include *"game/levels/(room|cleaning)/' "$root/game/levels/rescue" 2>/dev/null)
if [ -n "$bad" ]; then
    echo "These files of the levels reach into another level kind:"
    echo "$bad"
    exit 1
fi
echo "house rules hold"
