#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game. With no display it
# draws the town off screen into build/town.png instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/setup.sh release

bin=build/release/bin
need() {
  if [[ ! -x "$bin/$1" ]]; then
    echo "run.sh: $bin/$1 was not built; the build has no such program yet" >&2
    exit 1
  fi
}

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); drawing the town into build/town.png"
  need korvani-scene
  "$bin/korvani-scene" run content/scenes/town.yaml --seconds 2 --shot build/town.png
  echo "run.sh: wrote build/town.png"
  exit 0
fi
need korvani
exec "$bin/korvani"
