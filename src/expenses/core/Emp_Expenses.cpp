#include "expenses/core/Emp_Expenses.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <tuple>

namespace orv::expenses {

namespace {

// An employee's line names its employee as the party; any other line by
// its employee number. A party code of one blank falls back to the number.
const QString kEmpKey = QStringLiteral(
    "CASE WHEN t.TM_PARTYTYPE = 'E' THEN CASE WHEN t.TM_PARTYCODE = ' ' THEN t.TM_EMP_NO ELSE t.TM_PARTYCODE END "
    "ELSE t.TM_EMP_NO END");

// The lines every output of the report takes; `scan`: the charge company's
// term written so that no index is taken for it.
orv::db::Sql_Filter Selection(const Emp_Exp_Query& q, bool scan = false) {
    orv::db::Sql_Filter f;
    f.And(scan ? orv::db::Sql_Filter::Literal("t.TM_CHARGE_COMPANY + 0 = ?", {q.company})
               : orv::db::Sql_Filter::Literal("t.TM_CHARGE_COMPANY = ?", {q.company}));
    f.And_Equal(QStringLiteral("t.TM_GLCODE"), q.glCode);
    f.And_Equal(QStringLiteral("t.TM_CHARGE_TEAM"), q.team);
    f.And_Equal(QStringLiteral("t.TM_CHARGE_LOC"), q.loc);
    f.And(orv::db::Sql_Filter::Literal("COALESCE(x.TRX_DOCCODE, '') <> '21'"));
    f.And(orv::db::Sql_Filter::Literal("t.TM_DOCDATE >= ? AND t.TM_DOCDATE < ?", {q.from, q.to.addDays(1)}));
    f.And(orv::db::Sql_Filter::Literal("g.GM_DUMMY_FLG = 'N'"));
    if (q.glCode.isEmpty()) f.And(orv::db::Sql_Filter::Literal("g.GM_ACC_TYPE = 'E'"));
    f.And(orv::db::Sql_Filter::Literal("t.TM_FINALISED_FLG = 'Y' AND t.TM_BUDG_ACTUAL_FLG = 'A' AND COALESCE(t.TM_SUPL_NO, '00') <> '99'"));
    f.And(q.hidden);
    if (!q.employee.isEmpty())
        f.And(orv::db::Sql_Filter::Literal("((t.TM_PARTYTYPE = 'E' AND t.TM_PARTYCODE = ?) OR t.TM_EMP_NO = ?)", {q.employee, q.employee}));
    return f;
}

const QString kFrom = QStringLiteral(
    "FROM ZB_FIN_TRXMAIN t "
    "JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE "
    "JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE ");

// A document's date and time as seconds from the start of its day's Julian
// count, for ordering lines as their stored stamps order: the stamp's text
// ("2024-05-10" or "2024-05-10 17:30:05") gives the time of day.
qint64 Stamp_Seconds(const QString& stamp, const QDate& day) {
    qint64 s = day.isValid() ? day.toJulianDay() * 86400 : 0;
    if (stamp.size() >= 19 && stamp[13] == QLatin1Char(':') && stamp[16] == QLatin1Char(':')) {
        const auto two = [&](int at) { return (stamp[at].unicode() - '0') * 10 + (stamp[at + 1].unicode() - '0'); };
        s += two(11) * 3600 + two(14) * 60 + two(17);
    }
    return s;
}

} // namespace

void Read_Emp_Expense_Lines(orv::db::Connection& c, const Emp_Exp_Query& q,
                            const std::function<void(const Emp_Exp_Line&)>& onLine) {
    // SQLite would take the charge company's lines through its index, a
    // look-up of the table for each of them; for most of a year's lines,
    // reading the table as it lies is quicker. PostgreSQL plans that from
    // its statistics, which the term must not blind.
    const orv::db::Sql_Filter f = Selection(q, !c.isPostgres());
    // Teams and locations are few: their names come from one read of each,
    // not from a join per line.
    QHash<QString, QString> teams, locs;
    orv::db::For_Each_Row(c, QStringLiteral("SELECT SM_RECTYPE, SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE IN (6, 10)"), {},
                          [&](const orv::db::Row_Values& r) {
                              (r["SM_RECTYPE"].Int() == 10 ? teams : locs).insert(r["SM_CODE"].Str(), r["SM_DESC"].Str());
                          });
    // A year's lines run to hundreds of thousands. Sorted by the query, the
    // database's sorter carried every column of every line through its
    // comparisons, which was most of the report's time; so the lines are
    // read as they lie and put in report order here. An employee, a GL code
    // and the short codes are kept once each; a line keeps only what is its
    // own. The order is the query's was: employee name, the employee's key
    // (none first), GL code, the document's date and time, entry and line.
    struct Employee {
        QString key;  // as on the line, before trimming
        bool none = false;
        QString shown;  // the key trimmed
        QString name, teamName, locName;
        bool hasTeam = false;
    };
    struct Gl {
        QString code, desc;
    };
    struct Line {
        int employee = 0, gl = 0;
        qint64 when = 0;  // seconds from the day's start of the Julian count
        qint64 trxId = 0;
        qint64 docNo = -1;  // -1: none
        int srNo = 0;
        QDate date;
        qint64 amount = 0;
        QString particulars;
        QString trxType, drCr, teamName, locName;  // shared with the lines alike
    };
    std::vector<Employee> employees;
    std::vector<Gl> gls;
    std::vector<Line> lines;
    QHash<QString, int> employeeAt, glAt;
    int noKey = -1;
    QHash<QString, QString> shortCodes;  // transaction types and sides, shared
    const auto shared = [&](const QString& s) -> QString {
        auto it = shortCodes.find(s);
        if (it == shortCodes.end()) it = shortCodes.insert(s, s);
        return it.value();
    };
    const QString sql =
        QStringLiteral("SELECT %1 AS EMPKEY, COALESCE(e.EM_NAME, 'No Employee') AS EMPNAME, e.EM_TEAM, e.EM_LOCATION_CODE, "
                       "t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_PARTICULARS, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, "
                       "t.TM_GLCODE, g.GM_GLDESC, t.TM_CHARGE_TEAM, t.TM_CHARGE_LOC, t.TM_TRXID, t.TM_SRNO "
                       "FROM ZB_FIN_TRXMAIN t CROSS JOIN ZB_GLMST g "
                       "JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE "
                       "LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = %1 WHERE g.GM_GLCODE = t.TM_GLCODE")
            .arg(kEmpKey) +
        f.Sql();
    orv::db::For_Each_Row(c, sql, f.Values(), [&](const orv::db::Row_Values& r) {
        Line l;
        const auto key = r["EMPKEY"];
        if (key.IsNull()) {
            if (noKey < 0) {
                noKey = int(employees.size());
                employees.push_back({QString(), true, QString(), r["EMPNAME"].Str(), {}, {}, false});
            }
            l.employee = noKey;
        } else {
            const QString k = key.Str();
            auto it = employeeAt.find(k);
            if (it == employeeAt.end()) {
                const QString team = r["EM_TEAM"].Str();
                it = employeeAt.insert(k, int(employees.size()));
                employees.push_back({k, false, k.trimmed(), r["EMPNAME"].Str(), teams.value(team),
                                     locs.value(r["EM_LOCATION_CODE"].Str()), !team.isEmpty()});
            }
            l.employee = it.value();
        }
        const QString gl = r["TM_GLCODE"].Str();
        auto g = glAt.find(gl);
        if (g == glAt.end()) {
            g = glAt.insert(gl, int(gls.size()));
            gls.push_back({gl, r["GM_GLDESC"].Str()});
        }
        l.gl = g.value();
        const auto stamp = r["TM_DOCDATE"];
        l.date = stamp.Date();
        l.when = Stamp_Seconds(stamp.Str(), l.date);
        l.trxId = r["TM_TRXID"].Lng();
        l.srNo = r["TM_SRNO"].Int();
        if (!r["TM_DOCNO"].IsNull()) l.docNo = r["TM_DOCNO"].Lng();
        l.particulars = r["TM_PARTICULARS"].Str();
        l.amount = r["TM_AMOUNT_CONVERTED"].Paise();
        l.trxType = shared(r["TM_TRXTYPE"].Str());
        l.drCr = shared(r["TM_DRCR_FLG"].Str());
        l.teamName = teams.value(r["TM_CHARGE_TEAM"].Str());
        l.locName = locs.value(r["TM_CHARGE_LOC"].Str());
        lines.push_back(std::move(l));
    });

    // Each employee's and GL code's place, so that lines compare as numbers.
    std::vector<int> byName(employees.size()), employeeRank(employees.size());
    std::iota(byName.begin(), byName.end(), 0);
    std::sort(byName.begin(), byName.end(), [&](int a, int b) {
        const Employee &x = employees[size_t(a)], &y = employees[size_t(b)];
        if (const int n = x.name.compare(y.name)) return n < 0;
        if (x.none != y.none) return x.none;
        return x.key < y.key;
    });
    for (size_t i = 0; i < byName.size(); ++i) employeeRank[size_t(byName[i])] = int(i);
    std::vector<int> byCode(gls.size()), glRank(gls.size());
    std::iota(byCode.begin(), byCode.end(), 0);
    std::sort(byCode.begin(), byCode.end(), [&](int a, int b) { return gls[size_t(a)].code < gls[size_t(b)].code; });
    for (size_t i = 0; i < byCode.size(); ++i) glRank[size_t(byCode[i])] = int(i);

    // The keys sorted side by side, not through the lines.
    struct Key {
        quint64 place;  // employee's rank, then GL code's
        qint64 when, trxId;
        int srNo;
        unsigned line;
        bool operator<(const Key& o) const { return std::tie(place, when, trxId, srNo) < std::tie(o.place, o.when, o.trxId, o.srNo); }
    };
    std::vector<Key> order;
    order.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const quint64 place = quint64(employeeRank[size_t(l.employee)]) << 32 | quint64(glRank[size_t(l.gl)]);
        order.push_back({place, l.when, l.trxId, l.srNo, unsigned(i)});
    }
    std::sort(order.begin(), order.end());

    Emp_Exp_Line out;
    for (const Key& k : order) {
        const Line& l = lines[k.line];
        const Employee& e = employees[size_t(l.employee)];
        const Gl& g = gls[size_t(l.gl)];
        out.empKey = e.shown;
        out.empName = e.name;
        out.empHasTeam = e.hasTeam;
        out.empTeamName = e.teamName;
        out.empLocName = e.locName;
        out.trxType = l.trxType;
        out.docNo = l.docNo < 0 ? QString() : QString::number(l.docNo);
        out.docDate = l.date;
        out.particulars = l.particulars;
        out.amount = l.amount;
        out.drCr = l.drCr;
        out.glCode = g.code;
        out.glDesc = g.desc;
        out.teamName = l.teamName;
        out.locName = l.locName;
        onLine(out);
    }
}

std::vector<Emp_Exp_Sum> Read_Emp_Expense_Summary(orv::db::Connection& c, const Emp_Exp_Query& q, bool byTeam,
                                                  bool onlyCredit) {
    const orv::db::Sql_Filter f = Selection(q);
    const QString sums =
        orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'D' THEN COALESCE(t.TM_AMOUNT_CONVERTED, 0) "
                                                    "WHEN t.TM_DRCR_FLG = 'C' THEN -COALESCE(t.TM_AMOUNT_CONVERTED, 0) ELSE 0 END")) +
        QStringLiteral(" AS AMOUNT");
    QString sql;
    if (byTeam) {
        sql = QStringLiteral("SELECT t.TM_CHARGE_TEAM AS KEY_CODE, COALESCE(s.SM_DESC, 'No Team') AS KEY_NAME, t.TM_GLCODE, "
                             "g.GM_GLDESC, %1 ")
                  .arg(sums) +
              kFrom +
              QStringLiteral("LEFT JOIN ZB_SUNDRYMST s ON s.SM_RECTYPE = 10 AND s.SM_CODE = t.TM_CHARGE_TEAM WHERE 1 = 1") +
              f.Sql() +
              QStringLiteral(" GROUP BY t.TM_CHARGE_TEAM, t.TM_GLCODE, g.GM_GLDESC, s.SM_DESC "
                             "ORDER BY CASE WHEN COALESCE(t.TM_CHARGE_TEAM, '') = '' THEN 1 ELSE 0 END, "
                             "t.TM_CHARGE_TEAM, t.TM_GLCODE");
    } else {
        sql = QStringLiteral("SELECT %1 AS KEY_CODE, COALESCE(e.EM_NAME, 'No Employee') AS KEY_NAME, t.TM_GLCODE, "
                             "g.GM_GLDESC, %2 ")
                  .arg(kEmpKey, sums) +
              kFrom + QStringLiteral("LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = %1 WHERE 1 = 1").arg(kEmpKey) + f.Sql() +
              QStringLiteral(" GROUP BY %1, t.TM_GLCODE, g.GM_GLDESC, e.EM_NAME "
                             "ORDER BY CASE WHEN e.EM_NAME IS NULL THEN 1 ELSE 0 END, e.EM_NAME, 1, t.TM_GLCODE")
                  .arg(kEmpKey);
    }
    std::vector<Emp_Exp_Sum> out;
    orv::db::For_Each_Row(c, sql, f.Values(), [&](const orv::db::Row_Values& r) {
        Emp_Exp_Sum s{r["KEY_CODE"].Str().trimmed(), r["KEY_NAME"].Str(), r["TM_GLCODE"].Str(), r["GM_GLDESC"].Str(),
                      r["AMOUNT"].Lng()};
        if (s.amount == 0 || (onlyCredit && s.amount > 0)) return;
        out.push_back(s);
    });
    return out;
}

} // namespace orv::expenses
