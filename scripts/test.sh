#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite once on
# SQLite and once on a throw-away PostgreSQL cluster of its own.
#   scripts/test.sh                 both backends
#   ORVELLE_BACKENDS=sqlite scripts/test.sh
#   scripts/test.sh -R Schema       extra arguments go to ctest
set -euo pipefail
cd "$(dirname "$0")/.."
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

status=0
for backend in ${ORVELLE_BACKENDS:-sqlite postgres}; do
  if [ "$backend" = postgres ]; then
    port=$(( 54000 + RANDOM % 1000 ))
    while (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do port=$((port + 1)); done
    scripts/pg-cluster.sh start "$PGDIR" "$port"
    export ORVELLE_TEST_PGHOST=127.0.0.1 ORVELLE_TEST_PGPORT=$port ORVELLE_TEST_PGUSER=postgres
  fi
  echo "== tests on $backend =="
  ORVELLE_TEST_BACKEND=$backend ctest --test-dir build -j"${ORVELLE_JOBS:-$(nproc)}" --output-on-failure "$@" || status=1
done
exit $status
