#!/usr/bin/env bash
# The whole-units SQL check (scripts/check-sql-whole-units.sh) on planted
# code: each case writes a few lines into a file of a tree of its own, whose
# columns (the listing the build's reader of the schema prints) declare
# decimal and whole columns, runs the check there and compares its exit code
# and the hit it names with the table. A line the check must refuse names
# what it finds (aggregate, arithmetic) in the planted file; a clean one
# passes. Its argument is the build folder holding the schema's reader
# (build/ of this tree by default), for the case that reads the schema itself.
set -uo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
check="$here/scripts/check-sql-whole-units.sh"
build="${1:-$here/build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
cases=0

# A tree of its own for the next case: its allowed list ALLOWED (one entry
# or none) and the schema's columns as the build's reader lists them
# (declared.json, given by --declared). DEMO's LS_AMT and LS_PAID are
# amounts, LS_QTY a share figure, LS_RATE a double; LS_NO, LS_WHOLE and
# LS_ZERO hold whole numbers. LS_WAS is decimal in DEMO and whole in
# DEMO_NEW. The view DEMO_VIEW shows LS_AMT as V_AMT.
new_tree() {
    cases=$((cases + 1))
    tree="$work/$cases"
    mkdir -p "$tree/scripts" "$tree/src/demo/core"
    printf '%s\n' "${1:-}" >"$tree/scripts/sql-whole-units-allowed.txt"
    cat >"$tree/declared.json" <<'JSON'
{"tables": {"DEMO": {"LS_NO": "INTEGER", "LS_AMT": "NUMERIC(18,2)", "LS_PAID": "NUMERIC(18,2)",
                     "LS_RATE": "DOUBLE PRECISION", "LS_WHOLE": "NUMERIC(10)", "LS_ZERO": "NUMERIC(18,0)",
                     "LS_WAS": "NUMERIC(18,2)", "LS_NOTE": "VARCHAR(20)", "LS_QTY": "NUMERIC(18,4)"},
            "DEMO_NEW": {"LS_NO": "INTEGER", "LS_WAS": "INTEGER"}},
 "views": {"DEMO_VIEW": {"columns": ["LS_NO", "V_AMT", "V_NOTE"],
                         "sql": "CREATE VIEW DEMO_VIEW AS SELECT LS_NO, LS_AMT AS V_AMT, LS_NOTE AS V_NOTE FROM DEMO"}}}
JSON
}

# The check over the tree, from its declared columns.
check_tree() {
    bash "$check" --root "$tree" --declared "$tree/declared.json" "$@"
}

# Runs the check over a tree holding src/demo/core/A.cpp with CODE in a
# function (from the file's line 2); WANT is "pass" or what the
# check must report there ("aggregate", "arithmetic").
run_case() {
    local code="$1" want="$2"
    new_tree "${3:-}"
    printf 'QString f(orv::db::Connection& c) {\n    %s\n}\n' "$code" >"$tree/src/demo/core/A.cpp"
    local out rc
    out="$(check_tree --hits 2>&1)"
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
# ... of an alias of one, with AS or without, of a WITH query's column
# (named by its list or by its SELECT), of a view's column, and inside a
# helper's argument.
run_case 'return QStringLiteral("SELECT SUM(A) FROM (SELECT COALESCE(LS_AMT, 0) AS A FROM DEMO) x");' aggregate
run_case 'return QStringLiteral("SELECT SUM(A) FROM (SELECT d.LS_NO, d.LS_AMT A FROM DEMO d) X");' aggregate
run_case 'return QStringLiteral("WITH t(n, a) AS (SELECT LS_NO, LS_AMT FROM DEMO) SELECT SUM(a) FROM t");' aggregate
run_case 'return QStringLiteral("WITH t AS (SELECT LS_PAID AS P FROM DEMO) SELECT n.LS_NO FROM DEMO_NEW n, t WHERE t.P * 2 > 0");' arithmetic
run_case 'return QStringLiteral("SELECT SUM(V_AMT) FROM DEMO_VIEW WHERE LS_NO = ?");'                aggregate
run_case 'return orv::money::Paise_Sql(QStringLiteral("SUM(LS_AMT)"));'                          aggregate
# ... of a table the code makes itself.
run_case 'c.Execute(QStringLiteral("CREATE TEMP TABLE TMP_X (X_NO INTEGER, X_AMT NUMERIC(18,2))"));
    return QStringLiteral("SELECT SUM(X_AMT) FROM TMP_X");'                                         aggregate
run_case 'c.Execute(QStringLiteral("CREATE TEMPORARY TABLE TMP_Y AS SELECT LS_NO, LS_PAID FROM DEMO"));
    return QStringLiteral("SELECT y.LS_NO - y.LS_PAID FROM TMP_Y y");'                              arithmetic
# ... of a column the code adds, to a table of the schema's or one it
# made; a column the schema declares keeps its declaration.
run_case 'c.ExecuteDdl(QStringLiteral("ALTER TABLE DEMO_NEW ADD LS_FEE NUMERIC(18,2)"));
    return QStringLiteral("SELECT SUM(LS_FEE) FROM DEMO_NEW");'                                     aggregate
run_case 'c.Execute(QStringLiteral("CREATE TEMP TABLE TMP_Z (Z_NO INTEGER)"));
    c.ExecuteDdl(QStringLiteral("ALTER TABLE TMP_Z ADD COLUMN IF NOT EXISTS Z_AMT DECIMAL(18,2), ADD COLUMN Z_N INTEGER"));
    return QStringLiteral("SELECT Z_NO - Z_AMT FROM TMP_Z");'                                       arithmetic
run_case 'c.ExecuteDdl(QStringLiteral("ALTER TABLE DEMO_NEW ADD LS_FEE NUMERIC(18,2)"));
    return QStringLiteral("SELECT ") + Sum_Paise_Sql(c, QStringLiteral("LS_FEE")) + QStringLiteral(", SUM(LS_WAS) FROM DEMO_NEW");' pass
run_case 'c.ExecuteDdl(QStringLiteral("ALTER TABLE TMP_W ADD COLUMN W_AMT NUMERIC(18,0)"));
    c.ExecuteDdl(QStringLiteral("ALTER TABLE DEMO_NEW ADD LS_WAS NUMERIC(18,2)"));
    return QStringLiteral("SELECT SUM(W_AMT) FROM TMP_W UNION ALL SELECT SUM(LS_WAS) FROM DEMO_NEW");' pass
# ... through a routine that builds SQL from its parameters: handed on to
# another, added to a text by +=, or a lambda.
run_case 'return Sum_Of(QStringLiteral("LS_AMT"));
}
QString Sum_Of(const QString& col) {
    return Wrap(col);
}
QString Wrap(const QString& x) {
    return QStringLiteral("SELECT SUM(%1) FROM DEMO").arg(x);'                                     aggregate
run_case 'return Sum_Of(QStringLiteral("LS_PAID"), QStringLiteral(" FROM DEMO"));
}
QString Sum_Of(const QString& col, const QString& from) {
    QString sql = QStringLiteral("SELECT SUM(");
    sql += col;
    sql += QStringLiteral(")") + from;
    return sql;'                                                                                   aggregate
run_case 'const auto net = [](const QString& a, const QString& b) { return QStringLiteral("%1 - %2").arg(a, b); };
    return QStringLiteral("SELECT ") + net(QStringLiteral("LS_AMT"), QStringLiteral("LS_PAID")) + QStringLiteral(" FROM DEMO");' arithmetic
# Arithmetic of a decimal column or an expression of one.
run_case 'return QStringLiteral("SELECT LS_AMT - LS_PAID FROM DEMO");'                            arithmetic
run_case 'return QStringLiteral("SELECT ROUND(LS_AMT * 100) FROM DEMO");'                         arithmetic
run_case 'return QStringLiteral("SELECT 1 FROM DEMO WHERE COALESCE(LS_AMT, 0) + ? > 0");'         arithmetic
run_case 'return QStringLiteral("UPDATE DEMO SET LS_NO = 1 WHERE (CASE WHEN LS_NO > 1 THEN LS_QTY ELSE 0 END) / 2 > 0");' arithmetic
run_case 'return QStringLiteral("SELECT LS_NO FROM DEMO WHERE 5 * LS_RATE > 1");'                 arithmetic
run_case 'return QStringLiteral("SELECT ") + Sum_Paise_Sql(c, QStringLiteral("LS_AMT")) + QStringLiteral(" - SUM(LS_PAID) FROM DEMO");' aggregate
run_case 'return QStringLiteral("SELECT LS_NO FROM DEMO WHERE LS_AMT % 100 <> 0");'               arithmetic
# ... built where the reader can still follow it: a name glued from pieces,
# asprintf, a macro of literals; and a function whose body reckons its
# decimal parameters, read at its definition.
run_case 'return QStringLiteral("SELECT SUM(LS_%1) FROM DEMO").arg(QStringLiteral("AMT"));'     aggregate
run_case 'return QString::asprintf("SELECT SUM(%s) FROM DEMO WHERE LS_NO = %d", "LS_PAID", n);'  aggregate
run_case '#define PAID_COLUMN "LS_PAID"
    return QStringLiteral("SELECT SUM(" PAID_COLUMN ") FROM DEMO");'                               aggregate
run_case 'c.ExecuteDdl(QStringLiteral("CREATE FUNCTION net(a NUMERIC, b NUMERIC) RETURNS NUMERIC AS '"'SELECT a - b'"' LANGUAGE SQL"));' arithmetic
run_case 'c.ExecuteDdl(QStringLiteral("CREATE FUNCTION net(NUMERIC, NUMERIC) RETURNS NUMERIC LANGUAGE SQL RETURN $1 * $2"));' arithmetic

# Clean SQL: the helpers, whole columns, what keeps a value exactly or only
# counts, and comments, in the C++ or in the SQL.
run_case 'return QStringLiteral("SELECT ") + orv::money::Sum_Paise_Sql(c, QStringLiteral("LS_AMT")) + QStringLiteral(" FROM DEMO");' pass
run_case 'return QStringLiteral("SELECT %1 - %2 FROM DEMO").arg(Paise_Sql(QStringLiteral("LS_AMT")), Paise_Sql(QStringLiteral("LS_PAID")));' pass
run_case 'return QStringLiteral("SELECT %1 FROM DEMO").arg(Sum_Units_Sql(c, QStringLiteral("CASE WHEN LS_NO > 0 THEN LS_QTY ELSE -LS_QTY END"), 4));' pass
run_case 'return Paise_Sql(QStringLiteral("COALESCE(LS_AMT, 0) - COALESCE(LS_PAID, 0)"));'      pass
run_case 'return QStringLiteral("SELECT SUM(A) FROM (SELECT ") + Paise_Sql(QStringLiteral("LS_AMT")) + QStringLiteral(" AS A FROM DEMO) x");' pass
run_case 'return QStringLiteral("SELECT MIN(LS_AMT), MAX(LS_QTY), -LS_AMT, 0 - LS_PAID FROM DEMO WHERE LS_AMT >= ? AND LS_AMT <> LS_PAID");' pass
run_case 'return QStringLiteral("SELECT SUM(LS_NO), SUM(LS_WHOLE) + 1, SUM(LS_ZERO), LS_NO * 2, COUNT(LS_AMT) * 2 FROM DEMO");' pass
run_case 'return QStringLiteral("SELECT SUM(CASE WHEN LS_AMT > 0 THEN 1 ELSE 0 END), SUM(CAST(LS_QTY AS INTEGER)) FROM DEMO");' pass
run_case 'return QStringLiteral("SELECT LS_NOTE || '"'-'"' || LS_AMT FROM DEMO");  // SUM(LS_AMT) LS_AMT - LS_PAID' pass
run_case 'return QStringLiteral("SELECT LS_NO /* SUM(LS_AMT) * LS_PAID */ FROM DEMO -- LS_AMT - LS_PAID");' pass
run_case 'return tr("Total - paid") + QString::number(amount * 100);'                            pass
run_case 'return QString::asprintf("SELECT LS_NO %% 7, SUM(%s) FROM DEMO", "LS_WHOLE");'          pass
run_case 'c.ExecuteDdl(QStringLiteral("CREATE FUNCTION net(a BIGINT, b BIGINT) RETURNS BIGINT AS '"'SELECT a - b'"' LANGUAGE SQL"));' pass
# A name decimal in one table and whole in another: by the table read.
run_case 'return QStringLiteral("SELECT SUM(LS_WAS) FROM DEMO_NEW");'                             pass
run_case 'return QStringLiteral("SELECT SUM(LS_WAS) FROM DEMO");'                                 aggregate
run_case 'return QStringLiteral("SELECT SUM(n.LS_WAS) FROM DEMO d JOIN DEMO_NEW n ON n.LS_NO = d.LS_NO");' pass
run_case 'return QStringLiteral("SELECT SUM(d.LS_WAS) FROM DEMO d JOIN DEMO_NEW n ON n.LS_NO = d.LS_NO");' aggregate
run_case 'return QStringLiteral("SELECT SUM(W) FROM (SELECT LS_WAS W FROM DEMO_NEW) x");'         pass

# The allowed list: an entry names one hit by its expression (as the test
# build's reader of what is sent sees it too, never by a line of the C++)
# and lets nothing else stand, in one place of its file; one that matches no
# hit any more fails the check.
run_case 'return QStringLiteral("SELECT LS_AMT - LS_PAID FROM DEMO");'                            pass \
    'src/demo/core/A.cpp | LS_AMT - LS_PAID | a difference shown, never summed'
run_case 'return QStringLiteral("SELECT LS_AMT - LS_PAID FROM DEMO");'                            arithmetic \
    'src/demo/core/A.cpp | return QStringLiteral("SELECT LS_AMT - LS_PAID FROM DEMO"); | a line names no hit'
run_case 'return QStringLiteral("SELECT LS_AMT - LS_PAID, SUM(LS_AMT) FROM DEMO");'               aggregate \
    'src/demo/core/A.cpp | LS_AMT - LS_PAID | a difference shown, never summed'
run_case 'return QStringLiteral("SELECT LS_AMT - LS_PAID FROM DEMO");'                            arithmetic \
    'src/demo/core/B.cpp | LS_AMT - LS_PAID | another file'
run_case 'rs.Open(QStringLiteral("SELECT LS_AMT - LS_PAID FROM DEMO"));
    return QStringLiteral("SELECT LS_AMT - LS_PAID FROM DEMO");'                                    arithmetic \
    'src/demo/core/A.cpp | LS_AMT - LS_PAID | a difference shown, never summed'
new_tree 'src/demo/core/A.cpp | LS_AMT - LS_PAID | a difference shown, never summed'
printf 'void f() {}\n' >"$tree/src/demo/core/A.cpp"
out="$(check_tree 2>&1)"
if [ $? -ne 1 ] || ! grep -qF "no such hit any more in src/demo/core/A.cpp: LS_AMT - LS_PAID" <<<"$out"; then
    failures=$((failures + 1))
    printf 'FAILED: a stale entry of the allowed list passed:\n%s\n\n' "$out"
fi

# A routine of another file, whichever file is read first: the sum is
# written in B.cpp, the decimal column named in A.cpp's call of it.
new_tree
printf 'QString f() {\n    return Net_Sum(QStringLiteral("LS_AMT"));\n}\n' >"$tree/src/demo/core/A.cpp"
printf 'QString Net_Sum(const QString& amount) {\n    return Summed(amount);\n}\nQString Summed(const QString& x) {\n    return QStringLiteral("SELECT SUM(%%1) FROM DEMO").arg(x);\n}\n' \
    >"$tree/src/demo/core/B.cpp"
out="$(check_tree --hits 2>&1)"
if [ $? -ne 1 ] || ! grep -qE "^src/demo/core/B.cpp:5: aggregate: SUM ?\(LS_AMT\)" <<<"$out"; then
    failures=$((failures + 1))
    printf 'FAILED: a routine of another file summing a decimal column passed:\n%s\n\n' "$out"
fi

# A header's constant named in another file's SQL, qualified or not.
new_tree
printf 'namespace demo {\ninline const QString kPaid = QStringLiteral("LS_PAID");\n}\n' >"$tree/src/demo/core/Sql.h"
printf 'QString f() {\n    return QStringLiteral("SELECT SUM(%%1) FROM DEMO").arg(demo::kPaid);\n}\n' >"$tree/src/demo/core/A.cpp"
out="$(check_tree --hits 2>&1)"
if [ $? -ne 1 ] || ! grep -qE "^src/demo/core/A.cpp:2: aggregate: SUM ?\(LS_PAID\)" <<<"$out"; then
    failures=$((failures + 1))
    printf 'FAILED: a header constant reckoning decimal columns passed:\n%s\n\n' "$out"
fi

# The decimal columns are known by table; a path named is checked alone.
new_tree
printf 'QString f() { return QStringLiteral("SELECT SUM(LS_AMT) FROM DEMO"); }\n' >"$tree/src/demo/core/A.cpp"
mkdir -p "$tree/src/other"
printf 'QString g() { return QStringLiteral("SELECT 1"); }\n' >"$tree/src/other/B.cpp"
columns="$(check_tree --columns | paste -sd' ')"
if [ "$columns" != "DEMO.LS_AMT DEMO.LS_PAID DEMO.LS_QTY DEMO.LS_RATE DEMO.LS_WAS DEMO_VIEW.V_AMT" ] \
    || ! check_tree src/other >/dev/null 2>&1 \
    || check_tree src/demo >/dev/null 2>&1 \
    || check_tree src/nowhere >/dev/null 2>&1; then
    failures=$((failures + 1))
    echo "FAILED: the decimal columns are '$columns', or a path named is not checked alone, or an unknown one is taken"
fi

# Without --declared the columns are the schema's as the tree's built reader
# (orvelle-declared-columns) lists them: a history line keeps its amount as
# TM_AMOUNT, a live line as TM_AMOUNT_CONVERTED.
if [ -x "$build/orvelle-declared-columns" ]; then
    ln -s "$build" "$tree/build"
    printf 'QString f() { return QStringLiteral("SELECT SUM(A) FROM (SELECT TM_AMOUNT A FROM ZB_FIN_TRXMAIN_HISTORY) X"); }\n' \
        >"$tree/src/demo/core/A.cpp"
    out="$(bash "$check" --root "$tree" --hits 2>&1)"
    rc=$?
    columns="$(bash "$check" --root "$tree" --columns 2>&1)"
    if [ $rc -ne 1 ] || ! grep -qE "^src/demo/core/A.cpp:1: aggregate: SUM ?\(A\)" <<<"$out" \
        || ! grep -qx 'ZB_FIN_TRXMAIN_HISTORY.TM_AMOUNT' <<<"$columns" \
        || grep -qx 'ZB_FIN_TRXMAIN.TM_AMOUNT' <<<"$columns" \
        || ! bash "$check" --root "$tree" src/other >/dev/null 2>&1 \
        || bash "$check" --root "$work/nowhere" >/dev/null 2>&1; then
        failures=$((failures + 1))
        printf 'FAILED: --root does not check the tree named by its schema reader:\n%s\n\n' "$out"
    fi
else
    failures=$((failures + 1))
    echo "FAILED: no schema reader built in $build (orvelle-declared-columns)"
fi

echo "$cases cases, $failures failed"
[ $failures -eq 0 ]
