#!/usr/bin/env bash
# Configures and builds into build/ at the repository's root: the whole
# program, or the targets named (scripts/build.sh orvelle-declared-columns).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Sources are globbed; automoc keeps its own list of what it has scanned and
# misses files added since. Making it look again costs little (it keeps a
# parse cache) and saves a stale build.
find build -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build build ${1:+--target "$@"} -- -j"${ORVELLE_JOBS:-$(nproc)}"
