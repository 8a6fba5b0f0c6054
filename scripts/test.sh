#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite once on
# SQLite and once on a throw-away PostgreSQL cluster of its own.
#   scripts/test.sh                 both backends
#   ORVELLE_BACKENDS=sqlite scripts/test.sh
#   scripts/test.sh -R Schema       extra arguments go to ctest
#   ORVELLE_TEST_DAY='2031-03-31 23:59:30' scripts/test.sh
#                                   the tests on SQLite with the wall clock
#                                   started at that moment and running on
set -euo pipefail
cd "$(dirname "$0")/.."
# The day is faked for the tests alone (the build keeps the real clock), on
# SQLite only: a PostgreSQL server keeps its own clock.
if [ -n "${ORVELLE_TEST_DAY:-}" ]; then
  : "${ORVELLE_BACKENDS:=sqlite}"
  if [ "$ORVELLE_BACKENDS" != sqlite ]; then
    echo "ORVELLE_TEST_DAY runs the tests on SQLite only (ORVELLE_BACKENDS=sqlite): a PostgreSQL server keeps its own clock" >&2
    exit 2
  fi
fi
scripts/install-deps.sh
scripts/build.sh

ORVELLE_TEST_TMP=$(mktemp -d /tmp/orvelle-tests.XXXXXX)
export ORVELLE_TEST_TMP
chmod 755 "$ORVELLE_TEST_TMP"
PGDIR="$ORVELLE_TEST_TMP/pg"
cleanup() {
  scripts/pg-cluster.sh stop "$PGDIR" || true
  rm -rf "$ORVELLE_TEST_TMP"
}
trap cleanup EXIT

# The faked clock: one for every process the tests start, from the moment
# given and running on (faketime's plain timestamp is an offset from the real
# clock, so a child does not start again at the moment given). The monotonic
# clock stays real: waits and timeouts measure real time. ctest itself keeps
# the real clock; the tests it starts inherit the faked one.
clock=()
if [ -n "${ORVELLE_TEST_DAY:-}" ]; then
  date -d "$ORVELLE_TEST_DAY" >/dev/null
  clock=(env FAKETIME_SKIP_CMDS=ctest faketime -m --exclude-monotonic "$ORVELLE_TEST_DAY")
fi

status=0
for backend in ${ORVELLE_BACKENDS:-sqlite postgres}; do
  if [ "$backend" = postgres ]; then
    port=$(( 54000 + RANDOM % 1000 ))
    while (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do port=$((port + 1)); done
    scripts/pg-cluster.sh start "$PGDIR" "$port"
    export ORVELLE_TEST_PGHOST=127.0.0.1 ORVELLE_TEST_PGPORT=$port ORVELLE_TEST_PGUSER=postgres
  fi
  echo "== tests on $backend${ORVELLE_TEST_DAY:+, the clock started at $ORVELLE_TEST_DAY} =="
  ORVELLE_TEST_BACKEND=$backend "${clock[@]}" ctest --test-dir build -j"${ORVELLE_JOBS:-$(nproc)}" --output-on-failure "$@" || status=1
done
exit $status
