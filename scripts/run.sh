#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orvelle on its settings file
# (by default an embedded SQLite database in the user's data folder).
#   scripts/run.sh [--settings FILE] [--init-db] [--create-admin]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/orvelle "$@"
