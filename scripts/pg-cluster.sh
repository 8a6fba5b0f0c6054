#!/usr/bin/env bash
# start|stop a throw-away PostgreSQL cluster for the tests, on 127.0.0.1.
#   scripts/pg-cluster.sh start DIR PORT
#   scripts/pg-cluster.sh stop DIR
# ORVELLE_PG_DURABLE=1 keeps PostgreSQL's own durability settings (for the
# benchmark); by default the cluster trades them for speed.
set -euo pipefail
cmd=$1; dir=$2; port=${3:-55432}
bindir=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
as_pg() {
  if [ "$(id -u)" -eq 0 ]; then su postgres -s /bin/bash -c "$*"; else bash -c "$*"; fi
}
case "$cmd" in
  start)
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
    as_pg "'$bindir/initdb' -D '$dir/data' -U postgres --auth=trust --encoding=UTF8 --locale=C.UTF-8 >'$dir/initdb.log' 2>&1"
    fast="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
    [ "${ORVELLE_PG_DURABLE:-0}" = 1 ] && fast=""
    as_pg "'$bindir/pg_ctl' -D '$dir/data' -l '$dir/server.log' -w -t 60 \
      -o \"-p $port -k '$dir' -c listen_addresses=127.0.0.1 $fast -c max_connections=300 -c shared_buffers=256MB\" start >/dev/null"
    ;;
  stop)
    [ -d "$dir/data" ] && as_pg "'$bindir/pg_ctl' -D '$dir/data' -m immediate stop >/dev/null 2>&1" || true
    rm -rf "$dir"
    ;;
esac
