#!/usr/bin/env bash
# Peak memory of a program playing in a real window: starts a virtual X display, runs the
# program there for some seconds in a save folder of its own, and prints the peak resident
# set (VmHWM, the kernel's high-water mark of RSS) in MB just before stopping it.
#
#   tools/peak_memory.sh [SECONDS] [PROGRAM [ARGS...]]
#
# SECONDS defaults to 60 and PROGRAM to the game, build/release/bin/korvani. For the figure of
# a bare window with software drawing, run an empty scene:
#   tools/peak_memory.sh 20 build/release/bin/korvani-scene run tools/empty_scene.yaml
# Needs Xvfb. DISPLAY_NUMBER picks the display (default 97).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
if (($# == 0)); then set -- "$root/build/release/bin/korvani"; fi
display=":${DISPLAY_NUMBER:-97}"

data="$(mktemp -d)"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT
sleep 1

DISPLAY="$display" XDG_DATA_HOME="$data" "$@" >"$data/log.txt" 2>&1 &
program=$!
peak=0
for ((i = 0; i < seconds; ++i)); do
  sleep 1
  if ! kill -0 "$program" 2>/dev/null; then
    echo "peak_memory: $1 stopped after $i s; its log:" >&2
    cat "$data/log.txt" >&2
    exit 1
  fi
  kb="$(awk '/^VmHWM:/ { print $2 }' "/proc/$program/status")"
  ((kb > peak)) && peak=$kb
done
kill -TERM "$program"
wait "$program" 2>/dev/null || true
echo "peak resident memory: $((peak / 1024)) MB after $seconds s of $(basename "$1")"
