#!/usr/bin/env bash
# Fails when the forms, core and reports of a domain, the shell's programs
# and the form kit (src/app) or the database routines (src/server) read
# typed text outside its box's or column's kind, or take a double from a
# stored value or make one into money (docs/TYPED_VALUES.md).
#
#     scripts/check-typed-reads.sh [--hits] [AREA...]
#
# AREA is a domain (a folder of src/), app or server; without one every
# area is checked. It prints the hits per area (--hits: every hit, as
# file:line: what: code) and exits 1 when there is any, 0 when there is
# none. The rule and its allowed list (scripts/typed-reads-allowed.txt) are
# told in scripts/check_typed_reads.py, which this runs.
set -euo pipefail
exec python3 -B "$(dirname "$0")/check_typed_reads.py" "$@"
