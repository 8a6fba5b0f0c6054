#!/usr/bin/env bash
# The whole-units SQL check (scripts/check-sql-whole-units.sh) on planted
# code: each case writes a few lines into a file of a tree of its own, whose
# schema declares decimal and whole columns, runs the check there and
# compares its exit code and the hit it names with the table. A line the
# check must refuse names what it finds (aggregate, arithmetic) at the
# planted code's first line; a clean one passes.
set -uo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
check="$here/scripts/check-sql-whole-units.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
cases=0

# A tree of its own for the next case: the check, its allowed list ALLOWED
# (one entry or none) and a schema of two migrations. LS_AMT and LS_PAID
# are amounts, LS_QTY a share figure (added by an ALTER TABLE), LS_RATE a
# double; LS_NO, LS_WHOLE and LS_ZERO hold whole numbers, and LS_WAS was a
# decimal a later migration made whole.
new_tree() {
    cases=$((cases + 1))
    tree="$work/$cases"
    mkdir -p "$tree/scripts" "$tree/src/schema" "$tree/src/demo/core"
    cp "$check" "$here/scripts/allowed_list.py" "$tree/scripts/"
    printf '%s\n' "${1:-}" >"$tree/scripts/sql-whole-units-allowed.txt"
    cat >"$tree/src/schema/Demo.cpp" <<'EOF'
void AddDemoMigrations(std::vector<Migration>& out) {
    out.push_back({900, "demo", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("CREATE TABLE DEMO (LS_NO INTEGER NOT NULL PRIMARY KEY, LS_AMT NUMERIC(18,2),"
                              " LS_PAID NUMERIC(18,2) DEFAULT 0, LS_RATE DOUBLE PRECISION, LS_WHOLE NUMERIC(10),"
                              " LS_ZERO NUMERIC(18,0), LS_WAS NUMERIC(18,2), LS_NOTE VARCHAR(20))"));
        Ddl(c, QStringLiteral("ALTER TABLE DEMO ADD LS_QTY NUMERIC(18,4)"));
    }});
    out.push_back({901, "demo whole", [](orv::db::Connection& c) {
        Ddl(c, QStringLiteral("CREATE TABLE DEMO_NEW (LS_NO INTEGER, LS_WAS INTEGER)"));
    }});
}
EOF
}

# Runs the check over a tree holding src/demo/core/A.cpp with CODE in a
# function (from the file's line 2); WANT is "pass" or what the
# check must report there ("aggregate", "arithmetic").
run_case() {
    local code="$1" want="$2"
    new_tree "${3:-}"
    printf 'QString f(orv::db::Connection& c) {\n    %s\n}\n' "$code" >"$tree/src/demo/core/A.cpp"
    local out rc
    out="$(bash "$tree/scripts/check-sql-whole-units.sh" --hits 2>&1)"
    rc=$?
    local ok=1
    if [ "$want" = pass ]; then
        [ $rc -eq 0 ] || ok=0
    else
        [ $rc -eq 1 ] && grep -qE "^src/demo/core/A.cpp:[0-9]+: $want: " <<<"$out" || ok=0
    fi
    if [ $ok -eq 0 ]; then
        failures=$((failures + 1))
        printf 'FAILED: %s: wanted %s, the check exited %d:\n%s\n\n' "$code" "$want" "$rc" "$out"
    fi
}

# An aggregate of a decimal column, however it is written.
run_case 'rs.Open(QStringLiteral("SELECT SUM(LS_AMT) AS T FROM DEMO WHERE LS_NO = ?"), {n});'      aggregate
run_case 'return QStringLiteral("SELECT TOTAL(d.ls_qty), COUNT(*) FROM DEMO d");'                  aggregate
run_case 'return QStringLiteral("SELECT AVG(COALESCE(LS_RATE, 0)) FROM DEMO");'                    aggregate
run_case 'return QStringLiteral("SELECT SUM(CASE WHEN LS_NOTE = '"'D'"' THEN LS_AMT ELSE -LS_AMT END) FROM DEMO");' aggregate
run_case 'return QStringLiteral("ROUND(SUM(LS_PAID), 2)");'                                        aggregate
# ... across literals: adjacent ones, a +, a constant of the file, an .arg(),
# a choice, a function of the file that returns it.
run_case 'return QStringLiteral("SELECT SUM(" "LS_AMT" ") FROM DEMO");'                          aggregate
run_case 'return QStringLiteral(R"(SELECT SUM(LS_AMT)
    FROM DEMO)");'                                                                                 aggregate
run_case 'return QStringLiteral("SELECT SUM(") + QLatin1String("LS_AMT") + QStringLiteral(") FROM DEMO");' aggregate
run_case 'const QString amount = QStringLiteral("COALESCE(LS_AMT, 0)");
    return QStringLiteral("SELECT SUM(") + amount + QStringLiteral(") FROM DEMO");'                 aggregate
run_case 'return QStringLiteral("SELECT SUM(%1) FROM DEMO WHERE %2").arg(QStringLiteral("LS_AMT"), where);' aggregate
run_case 'return QStringLiteral("SELECT SUM(%1) FROM DEMO").arg(all ? QStringLiteral("LS_AMT") : QString());' aggregate
run_case 'return QStringLiteral("SELECT SUM(") + Amount(QStringLiteral("LS_PAID")) + QStringLiteral(") FROM DEMO");
}
QString Amount(const QString& col) {
    return QStringLiteral("COALESCE(%1, 0)").arg(col);'                                           aggregate
# ... of an alias of one in the same statement, and inside a helper's argument.
run_case 'return QStringLiteral("SELECT SUM(A) FROM (SELECT COALESCE(LS_AMT, 0) AS A FROM DEMO) x");' aggregate
run_case 'return orv::money::Paise_Sql(QStringLiteral("SUM(LS_AMT)"));'                          aggregate
# Arithmetic of a decimal column or an expression of one.
run_case 'return QStringLiteral("SELECT LS_AMT - LS_PAID FROM DEMO");'                            arithmetic
run_case 'return QStringLiteral("SELECT ROUND(LS_AMT * 100) FROM DEMO");'                         arithmetic
run_case 'return QStringLiteral("SELECT 1 FROM DEMO WHERE COALESCE(LS_AMT, 0) + ? > 0");'         arithmetic
run_case 'return QStringLiteral("UPDATE DEMO SET LS_NO = 1 WHERE (CASE WHEN LS_NO > 1 THEN LS_QTY ELSE 0 END) / 2 > 0");' arithmetic
run_case 'return QStringLiteral("SELECT LS_NO FROM DEMO WHERE 5 * LS_RATE > 1");'                 arithmetic
run_case 'return QStringLiteral("SELECT ") + Sum_Paise_Sql(c, QStringLiteral("LS_AMT")) + QStringLiteral(" - SUM(LS_PAID) FROM DEMO");' aggregate

# Clean SQL: the helpers, whole columns, what keeps a value exactly,
# comments, and a column a later migration made whole.
run_case 'return QStringLiteral("SELECT ") + orv::money::Sum_Paise_Sql(c, QStringLiteral("LS_AMT")) + QStringLiteral(" FROM DEMO");' pass
run_case 'return QStringLiteral("SELECT %1 - %2 FROM DEMO").arg(Paise_Sql(QStringLiteral("LS_AMT")), Paise_Sql(QStringLiteral("LS_PAID")));' pass
run_case 'return QStringLiteral("SELECT %1 FROM DEMO").arg(Sum_Units_Sql(c, QStringLiteral("CASE WHEN LS_NO > 0 THEN LS_QTY ELSE -LS_QTY END"), 4));' pass
run_case 'return Paise_Sql(QStringLiteral("COALESCE(LS_AMT, 0) - COALESCE(LS_PAID, 0)"));'      pass
run_case 'return QStringLiteral("SELECT SUM(A) FROM (SELECT ") + Paise_Sql(QStringLiteral("LS_AMT")) + QStringLiteral(" AS A FROM DEMO) x");' pass
run_case 'return QStringLiteral("SELECT MIN(LS_AMT), MAX(LS_QTY), -LS_AMT, 0 - LS_PAID FROM DEMO WHERE LS_AMT >= ? AND LS_AMT <> LS_PAID");' pass
run_case 'return QStringLiteral("SELECT SUM(LS_NO), SUM(LS_WHOLE) + 1, SUM(LS_ZERO), LS_NO * 2, SUM(LS_WAS) FROM DEMO");' pass
run_case 'return QStringLiteral("SELECT LS_NOTE || '"'-'"' || LS_AMT FROM DEMO");  // SUM(LS_AMT) LS_AMT - LS_PAID' pass
run_case 'return tr("Total - paid") + QString::number(amount * 100);'                            pass

# The allowed list: an entry names one hit by its expression or its line and
# lets nothing else stand; one that matches no hit any more fails the check.
run_case 'return QStringLiteral("SELECT LS_AMT - LS_PAID FROM DEMO");'                            pass \
    'src/demo/core/A.cpp | LS_AMT - LS_PAID | a difference shown, never summed'
run_case 'return QStringLiteral("SELECT LS_AMT - LS_PAID FROM DEMO");'                            pass \
    'src/demo/core/A.cpp | return QStringLiteral("SELECT LS_AMT - LS_PAID FROM DEMO"); | a difference shown, never summed'
run_case 'return QStringLiteral("SELECT LS_AMT - LS_PAID, SUM(LS_AMT) FROM DEMO");'               aggregate \
    'src/demo/core/A.cpp | LS_AMT - LS_PAID | a difference shown, never summed'
run_case 'return QStringLiteral("SELECT LS_AMT - LS_PAID FROM DEMO");'                            arithmetic \
    'src/demo/core/B.cpp | LS_AMT - LS_PAID | another file'
new_tree 'src/demo/core/A.cpp | LS_AMT - LS_PAID | a difference shown, never summed'
printf 'void f() {}\n' >"$tree/src/demo/core/A.cpp"
out="$(bash "$tree/scripts/check-sql-whole-units.sh" 2>&1)"
if [ $? -ne 1 ] || ! grep -qF "no such hit any more in src/demo/core/A.cpp: LS_AMT - LS_PAID" <<<"$out"; then
    failures=$((failures + 1))
    printf 'FAILED: a stale entry of the allowed list passed:\n%s\n\n' "$out"
fi

# The decimal columns are the schema's; a path named is checked alone.
new_tree
printf 'QString f() { return QStringLiteral("SELECT SUM(LS_AMT) FROM DEMO"); }\n' >"$tree/src/demo/core/A.cpp"
mkdir -p "$tree/src/other"
printf 'QString g() { return QStringLiteral("SELECT 1"); }\n' >"$tree/src/other/B.cpp"
columns="$(bash "$tree/scripts/check-sql-whole-units.sh" --columns | paste -sd' ')"
if [ "$columns" != "LS_AMT LS_PAID LS_QTY LS_RATE" ] \
    || ! bash "$tree/scripts/check-sql-whole-units.sh" src/other >/dev/null 2>&1 \
    || bash "$tree/scripts/check-sql-whole-units.sh" src/demo >/dev/null 2>&1 \
    || bash "$tree/scripts/check-sql-whole-units.sh" src/nowhere >/dev/null 2>&1; then
    failures=$((failures + 1))
    echo "FAILED: the decimal columns are '$columns', or a path named is not checked alone, or an unknown one is taken"
fi

# Another tree is checked by --root, from its own schema and files.
out="$(bash "$check" --root "$tree" --hits 2>&1)"
if [ $? -ne 1 ] || ! grep -qE "^src/demo/core/A.cpp:1: aggregate: SUM ?\(LS_AMT\)" <<<"$out" \
    || ! bash "$check" --root "$tree" src/other >/dev/null 2>&1 \
    || bash "$check" --root "$work/nowhere" >/dev/null 2>&1; then
    failures=$((failures + 1))
    printf 'FAILED: --root does not check the tree named:\n%s\n\n' "$out"
fi

echo "$cases cases, $failures failed"
[ $failures -eq 0 ]
