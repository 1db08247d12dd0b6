#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the named files, or over all of src/ and tests/.
#
#   tools/tidy.sh [FILE...]
#
# It reads the compile commands of the sanitize build, which has no precompiled header.
# clang-tidy 14 cannot parse every C++20 form that GCC 12 accepts (a lambda that captures a
# structured binding, for one); such a file reports a clang-diagnostic-error.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
[[ -f build/sanitize/compile_commands.json ]] || cmake --preset sanitize >/dev/null
if (($# == 0)); then
  exec run-clang-tidy-14 -quiet -j "$(nproc)" -p build/sanitize "$root/(src|tests|benchmarks)/"
fi
files=()
for f in "$@"; do files+=("$(realpath "$f")"); done
exec clang-tidy-14 --quiet -p build/sanitize "${files[@]}"
