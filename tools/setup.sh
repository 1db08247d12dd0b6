#!/usr/bin/env bash
# The set-up that run.sh, test.sh and CI share: installs the Debian packages of
# tools/packages.txt that are missing, then configures and builds one CMake preset.
#
#   tools/setup.sh [PRESET]        PRESET is release (the default) or sanitize
#
# CMAKE_BUILD_PARALLEL_LEVEL limits the build's jobs; Ninja's own default is used otherwise.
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

install_missing_packages
cd "$root"
cmake --preset "$preset"
cmake --build --preset "$preset"
