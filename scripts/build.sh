#!/usr/bin/env bash
# Configures and builds into build/ at the repository's root: the whole
# program, or the targets named (scripts/build.sh orvelle-declared-columns).
# It fails when the configuration or the build prints a warning
# (scripts/test.sh and CI build through here; scripts/run.sh builds the
# program without this check).
set -euo pipefail
cd "$(dirname "$0")/.."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
{
  if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  # Sources are globbed; automoc keeps its own list of what it has scanned and
  # misses files added since. Making it look again costs little (it keeps a
  # parse cache) and saves a stale build.
  find build -path '*_autogen/timestamp' -delete 2>/dev/null || true
  cmake --build build ${1:+--target "$@"} -- -j"${ORVELLE_JOBS:-$(nproc)}"
} 2>&1 | tee "$log" || status=$?

# The check reads what the build printed rather than making warnings errors:
# it sees every warning of one build at once, and ccache prints a cached
# unit's warnings again. A unit that is not compiled prints nothing, so the
# output of each step that warned is removed: the next build makes it again
# (a unit from the cache) and shows its warnings until they are mended. A
# warning of no step (CMake's own) makes the next build configure again.
# Ninja prints a step's output right after the step's status line.
found=$(awk '
  /^\[[0-9]+\/[0-9]+\] / {
    step = ""
    if (match($0, /(Building CXX object|Linking CXX (executable|static library|shared library)) /))
      step = substr($0, RSTART + RLENGTH)
    next
  }
  tolower($0) ~ /(^|[^a-z_])warning([^a-z_]|$)/ {
    print "W " $0
    print "S " (step == "" ? "build.ninja" : step)
  }
' "$log")
if [ -n "$found" ]; then
  sed -n 's/^S //p' <<<"$found" | sort -u | while IFS= read -r out; do rm -f "build/$out"; done
  {
    echo "The build printed warnings; mend each (its step is made again by the next build until it is):"
    sed -n 's/^W //p' <<<"$found"
  } >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
