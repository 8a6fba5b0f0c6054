#!/usr/bin/env bash
# Writes docs/KINDS.md again from the kinds the forms build (the test
# KindsTable.DocsKindsMdIsWhatTheFormsBuild fails while the file differs).
#   scripts/write-kinds.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ORVELLE_WRITE_KINDS=1 QT_QPA_PLATFORM=offscreen build/tests/orvelle_tests --gtest_filter='KindsTable.*'
git diff --stat -- docs/KINDS.md
