#!/usr/bin/env bash
# The typed-reads check (scripts/check-typed-reads.sh) on planted lines: each
# case writes one line into a file of a tree of its own, runs the check there
# and compares its exit code and the hit it names with the table. A line the
# check must refuse names the reader it finds; a clean line passes.
set -uo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
check="$here/scripts/check-typed-reads.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
cases=0

# A tree of its own for the next case, with the check and the allowed list
# ALLOWED (one entry or none), a domain "demo" and the app: its path in $tree.
new_tree() {
    cases=$((cases + 1))
    tree="$work/$cases"
    mkdir -p "$tree/scripts" "$tree/src/demo/forms" "$tree/src/app"
    cp "$check" "$here"/scripts/*.py "$tree/scripts/"
    printf '%s\n' "${1:-}" >"$tree/scripts/typed-reads-allowed.txt"
}

# Runs the check over a tree holding FILE with LINE in it (and the allowed
# list ALLOWED); WANT is "pass" or the hit it must report ("toDouble",
# "Shown_Paise of a text()", ...), found at FILE's line 2.
run_case() {
    local file="$1" line="$2" want="$3"
    new_tree "${4:-}"
    mkdir -p "$tree/src/$(dirname "$file")"
    printf 'void f() {\n    %s\n}\n' "$line" >"$tree/src/$file"
    local out rc
    out="$(bash "$tree/scripts/check-typed-reads.sh" --hits 2>&1)"
    rc=$?
    local ok=1
    if [ "$want" = pass ]; then
        [ $rc -eq 0 ] || ok=0
    else
        [ $rc -eq 1 ] && grep -qF "src/$file:2: $want: " <<<"$out" || ok=0
    fi
    if [ $ok -eq 0 ]; then
        failures=$((failures + 1))
        printf 'FAILED: %s in src/%s: wanted %s, the check exited %d:\n%s\n\n' "$line" "$file" "$want" "$rc" "$out"
    fi
}

# Lines the check refuses, in every part of the tree it covers.
run_case demo/forms/A.cpp    'const double v = Txt_Amount->text().toDouble();'           toDouble
run_case demo/core/A.cpp     'const int n = value.toInt();'                              toInt
run_case demo/reports/A.cpp  'w.And(QStringLiteral("d BETWEEN ? AND ?"), {from.toDouble(), to.toDouble()});' toDouble
run_case app/A.cpp           'const int id = VSF->TextMatrix(row, 0).trimmed().toInt();' toInt
run_case app/kit/A.cpp       'Period = QLocale::c().toDate(cmb->itemText(i), fmt);'      toDate
run_case app/security/A.cpp  'const qint64 id = g.EditText().toLongLong(&ok);'           toLongLong
run_case demo/reports/A.cpp  'const QDate d = QDate::fromString(cell, fmt);'             QDate::fromString
run_case demo/core/A.cpp     'const double d = std::stod(text.toStdString());'           std::stod
run_case demo/forms/A.cpp    'const int n = atoi(p);'                                    atoi
run_case demo/reports/A.cpp  'const auto p = orv::money::LeadingPaise(cell);'            LeadingPaise
run_case app/A.cpp           'const double x = VSF->ValueMatrix(row, 2);'                ValueMatrix
run_case demo/forms/A.cpp    'const int v = VSF->Cell(Grid_Cell::Text, r, c).toInt();'   toInt
run_case demo/forms/A.cpp    'const qint64 p = orv::typed::Shown_Paise(Txt_Amount->text());' 'Shown_Paise of a text()'
run_case demo/reports/A.cpp  'const qint64 p = orv::money::Shown_Paise(box->text().trimmed());' 'Shown_Paise of a text()'
run_case app/kit/A.cpp       'const qint64 n = Shown_Whole(box.text());'                 'Shown_Whole of a text()'
run_case demo/core/A.cpp     'const QDate d = orv::typed::Shown_Date(Txt_Date->text());' 'Shown_Date of a text()'
# A database routine reads an amount as paise: a parameter or a field
# converted by the routine itself is a hit.
run_case server/A.cpp        'r.costPaise = orv::money::ToPaise(p[4].Value.toDouble());'  toDouble
run_case server/A.cpp        'const qint64 id = rs["TM_TRXID"].Value.toLongLong();'     toLongLong
# A double taken from a stored value, or made into money, wherever it stands.
run_case demo/core/A.cpp     'const double q = rs["ET_QTY"].Dbl();'                      Dbl
run_case server/A.cpp        'const double rate = row["DP_RATE"] . Dbl ( ) / 100;'       Dbl
run_case demo/forms/A.cpp    'const double r = cell.value<double>();'                    'value<double>'
run_case app/A.cpp           'const double r = qvariant_cast<double>(v);'                'qvariant_cast<double>'
run_case demo/reports/A.cpp  'const qint64 p = orv::money::ToPaise(qty * rate);'         ToPaise
run_case demo/forms/A.cpp    'const qreal r = cell.toReal();'                            toReal
run_case demo/core/A.cpp     'const float r = v.value<float>();'                         'value<float>'
run_case app/A.cpp           'const float r = qvariant_cast<float>(v);'                  'qvariant_cast<float>'
run_case demo/core/A.cpp     'double rate = 0; in >> rate;'                              '>> into a floating variable'
# A floating value made from paise or a figure: a cast, a floating
# variable given one, either reckoned with a floating number, a figure's
# digits or its Value(), also through a variable holding one.
money='a floating value of paise or a figure'
run_case demo/reports/A.cpp  'const double a = static_cast<double>(rs["ET_AMOUNT"].Paise()) / 100;' "$money"
run_case demo/forms/A.cpp    'Show((double)Shown_Paise(cell) / 100);'                    "$money"
run_case server/A.cpp        'return rs["ET_AMOUNT"].Paise() / 100.0;'                   "$money"
run_case demo/core/A.cpp     'const double q = rs["ET_QTY"].Figure().digits;'            "$money"
run_case demo/core/A.cpp     'const auto q = rs["ET_QTY"].Figure(); const double d = q.digits / 10000.0;' "$money"
run_case demo/core/A.cpp     'const qint64 p = rs["ET_AMOUNT"].Paise(); Show(double(p) * 100 / 3);' "$money"
run_case demo/forms/A.cpp    'const double r = Shown_Figure(cell).Value();'             "a figure's Value()"
# ... a name holding paise over a floating number, either way round; a
# floating variable given paise after its declaration; a stored whole
# number (paise summed in SQL) made a double; a power of two.
run_case server/A.cpp        'const qint64 p = rs["ET_AMOUNT"].Paise(); return p / 100.0;' "$money"
run_case demo/reports/A.cpp  'return 0.01 * amountPaise;'                                "$money"
run_case demo/core/A.cpp     'double d = 0; d += x.Paise();'                             "$money"
run_case demo/core/A.cpp     'double d = 0; d = rs["ET_AMOUNT"].Figure().digits;'       "$money"
run_case app/A.cpp           'const double total = rs["TOTAL"].Lng() * 0.01;'            "$money"
run_case demo/reports/A.cpp  'Show(0.01 * rs["TOTAL"].Lng());'                         "$money"
run_case demo/core/A.cpp     'return rs["TOTAL"].Lng() / 100.0;'                         "$money"
run_case demo/core/A.cpp     'const qint64 n = rs["ET_AMOUNT"].Paise(); Show(std::ldexp(n, -2));' "$money"

# Clean lines: data the program set, typed readers, a box handed whole to a
# Shown_* reader, comments and strings, and files the check does not cover.
run_case demo/forms/A.cpp    'const int c = Tag(Txt_Company).toInt();'                   pass
run_case demo/forms/A.cpp    'const bool on = VSF->Cell(Grid_Cell::Checked, r, c).toInt() == 1;' pass
run_case demo/reports/A.cpp  'const qint64 id = pick.Get_Column_1().toLongLong();'       pass
run_case app/A.cpp           'const int m = cmb->currentData().toInt();'                 pass
run_case demo/forms/A.cpp    'const qint64 p = Typed_Paise(Txt_Amount);'                 pass
run_case demo/forms/A.cpp    'const qint64 p = orv::ui::Shown_Paise(Txt_Total);'         pass
run_case demo/core/A.cpp     'const qint64 n = orv::typed::Shown_Whole(rs["CODE"].Str());' pass
run_case demo/core/A.cpp     'const qint64 n = rs["CODE"].Lng();  // not text.toInt()'   pass
run_case server/A.cpp        'r.costPaise = orv::db::Param_Paise(kCalculate, p, 4);'    pass
run_case server/A.cpp        'const qint64 amount = rs["TM_AMOUNT_CONVERTED"].Paise();' pass
run_case demo/core/A.cpp     'const auto q = rs["ET_QTY"].Figure();'                     pass
run_case server/A.cpp        'const auto rate = orv::db::Param_Figure(kCalculate, p, 6);' pass
run_case demo/reports/A.cpp  'const QString s = QStringLiteral("x.toDouble() and Shown_Paise(b->text())");' pass
run_case platform/ui/A.cpp   'const double v = Leading_Number(text);'                    pass
run_case demo/tests/A.cpp    'const int n = value.toInt();'                              pass
run_case demo/forms/A.cpp    'const double w = width * 1.5; int n = 0; in >> n;'         pass
run_case demo/core/A.cpp     'const qint64 n = rs["N"].Lng(); const double d = static_cast<double>(n) / 2.0;' pass
run_case demo/core/A.cpp     'const qint64 rupees = rs["ET_AMOUNT"].Paise() / 100;'      pass
run_case demo/reports/A.cpp  'return static_cast<int>(std::nearbyint(twice / 2.0));'     pass
run_case demo/core/A.cpp     'double scale = 1.0; scale *= 2.5; const qint64 n = rs["N"].Lng() / 2;' pass
run_case demo/core/A.cpp     'const double rate = 0.5; const auto figure = Rate_Figure(x); const qint64 rate2 = 3;' pass

# The allowed list: an entry lets its whole line stand, and nothing else; one
# that matches no use any more fails the check.
run_case demo/reports/A.cpp  'const double r = rate.toDouble();'                         pass \
    'src/demo/reports/A.cpp | const double r = rate.toDouble(); | the rate is only shown'
run_case demo/reports/A.cpp  'const double r  =  rate.toDouble();  // shown'             pass \
    'src/demo/reports/A.cpp | const double r = rate.toDouble(); | the rate is only shown'
run_case demo/reports/A.cpp  'const std::string s = "a | b"; const double r = rate.toDouble();' pass \
    'src/demo/reports/A.cpp | const std::string s = "a | b"; const double r = rate.toDouble(); | the rate is only shown'
# A second conversion planted on an allowed line is a hit: an entry is not a
# fragment that lets its whole line through.
run_case server/A.cpp        'r.rate = p[6].Value.toDouble(); r.cost = p[4].Value.toDouble();' toDouble \
    'src/server/A.cpp | r.rate = p[6].Value.toDouble(); | the rate only'
run_case demo/core/A.cpp     'const double r = rate.toDouble();'                         toDouble \
    'src/demo/core/A.cpp | rate.toDouble() | a fragment names no line'
# An entry holds for one place: its line copied elsewhere in the file makes
# every copy a hit, unless each copy has an entry of its own.
run_case demo/reports/A.cpp  'const double r = rate.toDouble();
    const double r = rate.toDouble();'                                                       toDouble \
    'src/demo/reports/A.cpp | const double r = rate.toDouble(); | the rate is only shown'
run_case demo/reports/A.cpp  'const double r = rate.toDouble();
    const double r = rate.toDouble();'                                                       pass \
    'src/demo/reports/A.cpp | const double r = rate.toDouble(); | the rate is only shown
src/demo/reports/A.cpp | const double r = rate.toDouble(); | the rate is shown again'
new_tree 'src/demo/forms/A.cpp | rate.toDouble() | the rate is only shown'
printf 'void f() {}\n' >"$tree/src/demo/forms/A.cpp"
out="$(bash "$tree/scripts/check-typed-reads.sh" 2>&1)"
if [ $? -ne 1 ] || ! grep -qF "no such use any more in src/demo/forms/A.cpp: rate.toDouble()" <<<"$out"; then
    failures=$((failures + 1))
    printf 'FAILED: a stale entry of the allowed list passed:\n%s\n\n' "$out"
fi

# An area named checks that area alone; an unknown one is refused.
new_tree
mkdir -p "$tree/src/server"
printf 'void f() { x.toInt(); }\n' >"$tree/src/demo/forms/A.cpp"
printf 'void g() {}\n' >"$tree/src/app/B.cpp"
printf 'void h() { p[0].Value.toDouble(); }\n' >"$tree/src/server/C.cpp"
if ! bash "$tree/scripts/check-typed-reads.sh" app >/dev/null 2>&1 \
    || bash "$tree/scripts/check-typed-reads.sh" demo >/dev/null 2>&1 \
    || bash "$tree/scripts/check-typed-reads.sh" server >/dev/null 2>&1 \
    || bash "$tree/scripts/check-typed-reads.sh" nowhere >/dev/null 2>&1; then
    failures=$((failures + 1))
    echo "FAILED: an area named is not checked alone, or an unknown one is taken"
fi

echo "$cases cases, $failures failed"
[ $failures -eq 0 ]
