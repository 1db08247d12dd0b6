#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs every test through ctest.
# Arguments go to ctest, as in ./test.sh -R Save --repeat until-fail:3
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/setup.sh release
exec ctest --preset release "$@"
