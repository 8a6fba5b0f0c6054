#!/usr/bin/env bash
# Fails when the SQL in src sums or reckons a column the schema declares
# decimal as itself instead of in whole units (docs/DATA_LAYER.md).
#
#     scripts/check-sql-whole-units.sh [--root DIR] [--declared FILE] [--hits] [--columns] [PATH...]
#
# DIR is the tree checked (its src and its allowed list), this one without
# it; PATH a file or folder under src/ to check alone. It prints the hits
# per folder of src (--hits: every hit, as file:line: what: expression;
# --columns: the decimal columns it knows, as TABLE.COLUMN) and exits 1
# when there is any, 0 when there is none. The columns come from the
# build's reader of the migrations (orvelle-declared-columns, built first),
# or from its listing in FILE. The rule and its allowed list
# (scripts/sql-whole-units-allowed.txt) are told in
# scripts/check_sql_whole_units.py, which this runs.
set -euo pipefail
exec python3 -B "$(dirname "$0")/check_sql_whole_units.py" "$@"
