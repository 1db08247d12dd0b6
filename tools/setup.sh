#!/usr/bin/env bash
# The set-up that run.sh, test.sh and CI share: installs the Debian packages of
# tools/packages.txt that are missing, then configures and builds one CMake preset.
#
#   tools/setup.sh [PRESET]        PRESET is release (the default) or sanitize
#
# CMAKE_BUILD_PARALLEL_LEVEL sets the build's jobs. Without it, the jobs are as many as the
# processors and the free memory allow: a journey test compiled with the sanitizers takes some
# 2 GB, and a build with a job a processor ran out of memory on 8 processors and 23 GB.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-release}"

install_missing_packages() {
  local wanted missing
  mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$root/tools/packages.txt")
  # One query for all: a package that dpkg does not list as installed is missing.
  mapfile -t missing < <(comm -23 \
    <(printf '%s\n' "${wanted[@]}" | sort -u) \
    <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
      awk '$1 == "installed" { print $2 }' | sort -u))
  if ((${#missing[@]} == 0)); then
    return
  fi
  echo "setup: installing ${#missing[@]} missing package(s): ${missing[*]}"
  local sudo=()
  if [[ "$(id -u)" != 0 ]]; then
    if ! command -v sudo >/dev/null; then
      echo "setup: not root and no sudo; install these packages first: ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" </dev/null
}

# Jobs that fit: one a processor, and no more than the free memory holds at a budget a job.
default_jobs() {
  local budget_mb=$1 processors available_mb
  processors="$(nproc)"
  available_mb="$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null || echo 0)"
  local jobs=$((available_mb / budget_mb))
  ((jobs < 1)) && jobs=1
  ((jobs > processors)) && jobs=$processors
  echo "$jobs"
}

install_missing_packages
cd "$root"
cmake --preset "$preset"
if [[ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]]; then
  if [[ $preset == sanitize ]]; then budget_mb=3500; else budget_mb=2000; fi
  export CMAKE_BUILD_PARALLEL_LEVEL="$(default_jobs "$budget_mb")"
  echo "setup: building with $CMAKE_BUILD_PARALLEL_LEVEL jobs"
fi
cmake --build --preset "$preset"
