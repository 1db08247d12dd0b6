#!/usr/bin/env bash
# Checks that includes run downwards only: apps, then game, then the kits, then the engine, and
# inside the engine and the kits, down the order below. A folder may include itself and any
# folder before it in the order; a folder's place in the order is its rank, and the same rank
# means the two may not include each other. Prints each offending include as
# `file:line: includes "engine/ui/canvas.h", above engine/animation` and exits 1 if any.
#
#   tools/layers.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root/src"

# The order, lowest first. A new folder of src/engine or src/kits must be placed here.
order=(
  engine/base
  engine/scene
  engine/content engine/input engine/physics engine/audio engine/graphics
  engine/navigation engine/text
  engine/ui
  engine/animation
  engine/render
  engine/host
  kits/save kits/scripting kits/touch kits/sky
  kits/character kits/ads kits/looks
  game
  apps
)
# Folders on one line of the list above share a rank.
ranks=(0 1 2 2 2 2 2 3 3 4 5 6 7 8 8 8 8 9 9 9 10 11)

declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=${ranks[$i]}; done

status=0
for dir in engine/* kits/*; do
  if [[ -d $dir && -z ${rank[$dir]+x} ]]; then
    echo "layers: $dir has no place in the order of tools/layers.sh" >&2
    status=1
  fi
done
ranked="$(for f in "${!rank[@]}"; do echo "$f ${rank[$f]}"; done)"
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(engine|kits|game|apps)/' engine kits game apps \
  --include='*.h' --include='*.cpp' |
  awk -v ranked="$ranked" '
    # The folder a path of src/ is in: engine/ui, kits/save, game, apps.
    function folder(path, parts) {
      split(path, parts, "/")
      return (parts[1] == "engine" || parts[1] == "kits") ? parts[1] "/" parts[2] : parts[1]
    }
    BEGIN {
      n = split(ranked, lines, "\n")
      for (i = 1; i <= n; i++) { split(lines[i], kv, " "); rank[kv[1]] = kv[2] }
      bad = 0
    }
    {
      file = $0; sub(/:.*/, "", file)
      line = $0; sub(/^[^:]*:/, "", line); sub(/:.*/, "", line)
      target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
      from = folder(file); to = folder(target)
      if (from == to || !(to in rank) || !(from in rank)) next
      if (rank[to] >= rank[from]) {
        printf "src/%s:%s: includes \"%s\", above %s\n", file, line, target, from
        bad = 1
      }
    }
    END { exit bad }' || status=1
exit $status
