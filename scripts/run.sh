#!/usr/bin/env bash
# Installs what is missing, builds the program alone (the tests and the
# benchmark are built by scripts/test.sh), and starts Orvelle on its settings
# file (by default an embedded SQLite database in the user's data folder).
# Orvelle is a desktop program: it needs a display (a desktop session, or
# X forwarding over ssh).
#   scripts/run.sh [--settings FILE] [--init-db] [--create-admin]
#   ORVELLE_JOBS=N scripts/run.sh   builds with N jobs (every core by default)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
find build -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build build --target orvelle -- -j"${ORVELLE_JOBS:-$(nproc)}"
case " $* " in
  *" --init-db "*|*" --create-admin "*|*" --check-books "*) ;;
  *)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "Orvelle needs a display: run it in a desktop session (or ssh -X)." >&2
      exit 1
    fi
    ;;
esac
exec build/orvelle "$@"
