#!/usr/bin/env bash
# Runs built orvelle-bench binaries side by side in one sitting: every mode,
# each binary in turn (the order turned by one each round), several rounds,
# on one durable PostgreSQL cluster and one disk; builds nothing. Prints one
# table (docs/PERFORMANCE.md says how to read it).
#
#   scripts/bench-sitting.sh [--rounds N] [--modes LIST] [--scale F]
#                            [--host DIR --port P] [--raw FILE] NAME=BINARY ...
#
#   NAME=BINARY   a label and an orvelle-bench binary; the first is the one
#                 the others are compared with
#   --rounds N    rounds (default 3)
#   --modes LIST  a comma-separated choice of pg-one, pg-own, pg-shared,
#                 pg-bulk, sqlite-one, sqlite-noflush, sqlite-bulk (default all)
#   --scale F     documents of every mode times F (default 1: 5,000 for one
#                 client, 20,000 otherwise)
#   --host/--port a durable cluster already running; by default one is
#                 started in a folder of its own and stopped at the end
#   --raw FILE    keeps every run's last line there as well
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=3 modes=pg-one,pg-own,pg-shared,pg-bulk,sqlite-one,sqlite-noflush,sqlite-bulk scale=1 host="" port="" raw=""
names=() bins=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --modes) modes=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    --host) host=$2; shift 2 ;;
    --port) port=$2; shift 2 ;;
    --raw) raw=$2; shift 2 ;;
    *=*) names+=("${1%%=*}"); bins+=("${1#*=}"); shift ;;
    *) echo "usage: $0 [--rounds N] [--modes LIST] [--scale F] [--host DIR --port P] [--raw FILE] NAME=BINARY ..." >&2; exit 2 ;;
  esac
done
[ ${#bins[@]} -gt 0 ] || { echo "no binary given (NAME=PATH/orvelle-bench)" >&2; exit 2; }
for b in "${bins[@]}"; do [ -x "$b" ] || { echo "not an executable: $b" >&2; exit 2; }; done

docs() { awk -v n="$1" -v f="$scale" 'BEGIN { d = int(n * f); print (d < 100 ? 100 : d) }'; }
# mode -> the benchmark's arguments
args_of() {
  local pg=(--backend postgres --host "$host" --port "$port")
  case "$1" in
    pg-one) echo "--docs $(docs 5000) ${pg[*]}" ;;
    pg-own) echo "--docs $(docs 20000) ${pg[*]} --mode clients --clients 8" ;;
    pg-shared) echo "--docs $(docs 20000) ${pg[*]} --mode clients --clients 8 --shared-barrel" ;;
    pg-bulk) echo "--docs $(docs 20000) ${pg[*]} --mode bulk --per-commit 500" ;;
    sqlite-one) echo "--docs $(docs 5000) --backend sqlite" ;;
    sqlite-noflush) echo "--docs $(docs 5000) --backend sqlite --no-flush" ;;
    sqlite-bulk) echo "--docs $(docs 20000) --backend sqlite --mode bulk --per-commit 500" ;;
    *) echo "unknown mode: $1" >&2; exit 2 ;;
  esac
}
IFS=, read -r -a mode_list <<<"$modes"
for m in "${mode_list[@]}"; do args_of "$m" >/dev/null; done

cluster=""
if [[ "$modes" == *pg-* && -z "$host" ]]; then
  cluster=$(mktemp -d /tmp/bench-sitting-pg.XXXXXX)
  port=$((56400 + RANDOM % 500))
  host=$cluster
  ORVELLE_PG_DURABLE=1 scripts/pg-cluster.sh start "$cluster" "$port"
fi
out=$(mktemp /tmp/bench-sitting.XXXXXX)
cleanup() {
  [ -n "$cluster" ] && scripts/pg-cluster.sh stop "$cluster"
  rm -f "$out"
}
trap cleanup EXIT

load() { cut -d' ' -f1 /proc/loadavg; }
n=${#bins[@]}
for ((r = 1; r <= rounds; r++)); do
  start=$(date -u +%H:%M) load_start=$(load)
  for m in "${mode_list[@]}"; do
    for ((k = 0; k < n; k++)); do
      i=$(((k + r - 1) % n))
      echo "round $r/$rounds, $m, ${names[$i]} (load $(load))" >&2
      # shellcheck disable=SC2046
      line=$("${bins[$i]}" $(args_of "$m") --posting-only | grep '^docs=' | tail -n 1 || true)
      [ -n "$line" ] || line="failed=1"
      echo "run sitting_round=$r sitting_mode=$m sitting_name=${names[$i]} $line" >>"$out"
    done
  done
  echo "round round=$r start=$start end=$(date -u +%H:%M) load_start=$load_start load_end=$(load)" >>"$out"
done
[ -n "$raw" ] && cp "$out" "$raw"

# One row a mode and binary: the rate of every round, their mean, the means
# of the share of the same run's reference and of the client's CPU a
# document, the rate against the first binary's (each round, and the means
# over the rounds both ran), and whether every run's books, trial balances
# and numbers were clean.
awk -v names="$(IFS=,; echo "${names[*]}")" -v modes="$modes" -v day="$(date -u '+%d %b %Y')" '
function read_line(    i, p) { delete F; for (i = 2; i <= NF; i++) { p = index($i, "="); if (p) F[substr($i, 1, p - 1)] = substr($i, p + 1) } }
$1 == "round" { read_line(); r = F["round"]; when[r] = F["start"] "–" F["end"]; ld[r] = F["load_start"] "–" F["load_end"]; nr = r + 0; next }
$1 == "run" {
  read_line(); r = F["sitting_round"]; m = F["sitting_mode"]; b = F["sitting_name"]
  if ("failed" in F) { rate[m, b, r] = "failed"; bad[m, b] = 1; next }
  rate[m, b, r] = F["docs_per_s"]; share[m, b, r] = F["share_of_reference"]; cpu[m, b, r] = F["cpu_ms_per_doc"]
  # (a benchmark older than a check does not print it)
  if (F["books_clean"] == "0" || F["numbers_clean"] == "0" || F["tb_agree"] == "0") bad[m, b] = 1
}
END {
  nb = split(names, B, ","); nm = split(modes, M, ",")
  printf "Sitting of %s (UTC), rounds:", day
  for (r = 1; r <= nr; r++) printf " %d) %s, load %s%s", r, when[r], ld[r], r < nr ? ";" : "\n"
  printf "\n| mode | binary | documents a second, by round | mean | share of reference | CPU ms a document | against %s: by round (the means) | clean |\n", B[1]
  print "|---|---|---|---|---|---|---|---|"
  for (i = 1; i <= nm; i++) for (j = 1; j <= nb; j++) {
    m = M[i]; b = B[j]; list = ""; s = 0; c = 0; sh = 0; cp = 0; lo = ""; hi = ""; both = 0; first = 0; ok = 0
    for (r = 1; r <= nr; r++) {
      v = rate[m, b, r]; list = list (r > 1 ? ", " : "") (v == "" ? "–" : v)
      if (v == "" || v == "failed") continue
      s += v; sh += share[m, b, r]; cp += cpu[m, b, r]; c++
      f = rate[m, B[1], r]
      if (f != "" && f != "failed" && f > 0) {
        q = v / f; if (lo == "" || q < lo) lo = q; if (hi == "" || q > hi) hi = q
        both += v; first += f; ok++
      }
    }
    against = j == 1 ? "" : (ok ? sprintf("%.2f–%.2f (%.2f)", lo, hi, both / first) : "–")
    cpus = m ~ /^pg-(own|shared)$/ || !c ? "–" : sprintf("%.3f", cp / c)
    printf "| %s | %s | %s | %.0f | %.3f | %s | %s | %s |\n", m, b, list, c ? s / c : 0, c ? sh / c : 0, cpus, against, bad[m, b] ? "**no**" : "yes"
  }
}' "$out"
