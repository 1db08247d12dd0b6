#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the named files, or over all of src/ and tests/.
#
#   tools/tidy.sh [FILE...]
#
# It reads the compile commands of the release build.
# clang-tidy 14 cannot parse every C++20 form that GCC 12 accepts (a lambda that captures a
# structured binding, for one); such a file reports a clang-diagnostic-error.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
[[ -f build/release/compile_commands.json ]] || cmake --preset release >/dev/null
if (($# == 0)); then
  exec run-clang-tidy-14 -quiet -j "$(nproc)" -p build/release "$root/(src|tests|benchmarks)/"
fi
files=()
for f in "$@"; do files+=("$(realpath "$f")"); done
exec clang-tidy-14 --quiet -p build/release "${files[@]}"
