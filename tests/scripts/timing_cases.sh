#!/usr/bin/env bash
# Every timing case on a small book of the benchmark's, on the suite's
# database (ORVELLE_TEST_BACKEND), so that a case that breaks is seen in CI.
# The figures are printed, not held to their aims here: those are measured by
# hand on a kept 100,000-document book (docs/PERFORMANCE.md).
#   tests/scripts/timing_cases.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d "${ORVELLE_TEST_TMP:-/tmp}/timing-book.XXXXXX")
book_docs=2000
if [ "${ORVELLE_TEST_BACKEND:-sqlite}" = postgres ]; then
  host=${ORVELLE_TEST_PGHOST:-127.0.0.1} port=${ORVELLE_TEST_PGPORT:-5432} user=${ORVELLE_TEST_PGUSER:-postgres}
  db=orvelle_timing_book_$$
  trap 'dropdb --if-exists -h "$host" -p "$port" -U "$user" "$db" >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
  "$build/orvelle-bench" --docs "$book_docs" --backend postgres --host "$host" --port "$port" --user "$user" \
    --database "$db" --keep --posting-only >"$tmp/bench.log"
  book="--pg $db"
else
  trap 'rm -rf "$tmp"' EXIT
  "$build/orvelle-bench" --docs "$book_docs" --backend sqlite --file "$tmp/book.db" --keep --posting-only --no-flush \
    >"$tmp/bench.log"
  book="--sqlite $tmp/book.db"
fi
# Every DISABLED_ case: the suites named DISABLED_*_Timing, and a disabled
# case inside a suite of the ordinary run (*.DISABLED_*).
ORVELLE_REPORTS_BOOK="$book" ORVELLE_REPORTS_BOOK_SMALL=1 QT_QPA_PLATFORM=offscreen \
  "$build/tests/orvelle_tests" --gtest_also_run_disabled_tests --gtest_filter='DISABLED_*:*.DISABLED_*'
