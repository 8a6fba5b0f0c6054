/*
 * Builds a company's salary journal for a month in a waiting table and later moves it to the
 * ledger. The create step sums the payroll summary per GL code, location and side; the PF step
 * appends to that same document, so it needs the journal created and still waiting; the transfer
 * copies it, deletes it from the waiting table and posts it. The steps find the journal by
 * document number, period and type, and each takes the write lock on the waiting table before
 * reading it. Amounts are added in whole paise.
 */
#include "server/Salary.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "server/Posting.h"
#include "server/Routines.h"

#include <QLocale>
#include <map>
#include <tuple>

namespace orv::server {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::ProcParam;

namespace {

const QString kSalaryType = QStringLiteral("SALJV");
const QString kCreate = QStringLiteral("Create_Salary_JV");
const QString kPf = QStringLiteral("Create_PF_JV");
const QString kTrf = QStringLiteral("Trf_Salary");

[[noreturn]] void Refuse(const QString& routine, const QString& why) { throw DbError(orv::db::ErrGeneric, why, routine); }

struct Month_Args {
    int company = 0;
    QDate month, monthEnd;
    QString year, user;
};

// Reads the arguments the two journal-building routines share. Four are required; the user becomes
// an empty text when left out. Longer texts are cut, so a year passed as 2024-25 becomes 2024.
Month_Args Read_Month_Args(const QString& routine, const std::vector<ProcParam>& p) {
    RequireParams(routine, p, 4);
    Month_Args a;
    a.company = static_cast<int>(orv::db::Param_Whole(routine, p, 0));
    a.month = orv::db::Param_Date(routine, p, 1);
    a.monthEnd = orv::db::Param_Date(routine, p, 2);
    a.year = p[3].Value.toString().left(4);
    a.user = p.size() > 4 ? p[4].Value.toString().left(10) : QString();
    if (a.year.isEmpty())
        Refuse(routine, QStringLiteral("wrong number or types of arguments in call to '%1'").arg(routine));
    // The queries compare periods for equality, so 17 March 2024 has to become 1 March 2024.
    a.month = QDate(a.month.year(), a.month.month(), 1);
    return a;
}

// Both tables hold the document under the same keys.
int Count_Doc_Lines(Connection& c, const QString& table, int company, const QDate& month) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT COUNT(*) AS ROW_COUNT FROM %1 WHERE TM_CHARGE_COMPANY = ? AND TM_PERIOD = ? AND TM_DOCNO = ? "
                           "AND TM_TRXTYPE = ?").arg(table),
            {company, month, Salary_Doc_No(company, month), kSalaryType});
    return rs["ROW_COUNT"].Int();
}

// GL code, location, side.
using Line_Key = std::tuple<QString, QString, QString>;

// Where new lines join a document: its id and the first free serial number, 1 for a new journal.
struct Doc_Head {
    qint64 trxId = 0;
    int nextSr = 1;
};

// Writes the lines in the map's order: GL code, then location, then side. The side comes from the
// key alone; a negative sum is written as negative, not moved to the other side.
void Write_Lines(Connection& c, const Month_Args& a, const Doc_Head& head, const std::map<Line_Key, qint64>& sums,
                 const QString& suplNo, const QString& particulars) {
    int sr = head.nextSr;
    const QDateTime now = c.ServerNow();
    for (const auto& [key, paise] : sums) {
        // A sum of nothing makes no line and, as sr advances only for a written one, leaves no gap
        // in the serial numbers.
        if (paise == 0) continue;
        const auto& [gl, loc, side] = key;
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN_SAL"));
        r.Set({{"TM_TRXID", head.trxId}, {"TM_SRNO", sr++}, {"TM_YEAR", a.year}, {"TM_SRC_COMPANY", a.company},
               {"TM_CHARGE_COMPANY", a.company}, {"TM_TRXTYPE", kSalaryType},
               {"TM_DOCNO", Salary_Doc_No(a.company, a.month)}, {"TM_PERIOD", a.month}, {"TM_SUPL_NO", suplNo},
               {"TM_DOCDATE", QDateTime(a.monthEnd, QTime(0, 0))}, {"TM_GLCODE", gl}, {"TM_CHARGE_LOC", loc},
               {"TM_PARTICULARS", particulars}, {"TM_DRCR_FLG", side}, {"TM_FINALISED_FLG", "N"},
               {"TM_ENTERED_BY", a.user}, {"TM_ENTRYDATE", now}});
        r.Set_Paise("TM_AMOUNT_ENTERED", paise).Set_Paise("TM_AMOUNT_CONVERTED", paise);
        r.Insert(c);
    }
}

// The run the journal is booked in: the month's open run, else its first.
QString Open_Run(Connection& c, int company, const QDate& month) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GS_SUPPL_NO FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_PERIOD = ? "
                           "AND GS_PERIOD_STATUS = 'O' ORDER BY GS_SUPPL_NO"),
            {company, month});
    // Several open runs give the lowest number, by the ORDER BY.
    return rs.Eof() ? QStringLiteral("00") : rs["GS_SUPPL_NO"].Str();
}

// Checks the whole month before it writes: sums are gathered in memory, and the first line is
// inserted only after every row has passed and both sides agree.
void Create_Salary_JV(Connection& c, std::vector<ProcParam>& p) {
    const Month_Args a = Read_Month_Args(kCreate, p);
    // One writer of salary journals at a time; the checks below are read
    // after the lock, so two clients finalising a month make one journal.
    c.LockTableForWrite(QStringLiteral("ZB_FIN_TRXMAIN_SAL"));
    // The journal sits in one table before its transfer and in the other afterwards, so both are
    // counted.
    if (Count_Doc_Lines(c, QStringLiteral("ZB_FIN_TRXMAIN"), a.company, a.month) > 0 ||
        Count_Doc_Lines(c, QStringLiteral("ZB_FIN_TRXMAIN_SAL"), a.company, a.month) > 0)
        Refuse(kCreate, QStringLiteral("Salary already posted"));

    orv::db::Recordset rs(c);
    // The left joins keep a row whose type or employee is missing; inner joins would silently drop
    // its amount. With the flag in the join, a code used for both an earning and a deduction finds
    // only its own type.
    rs.Open(QStringLiteral(
                "SELECT s.PS_EARNDED_FLAG, s.PS_EARNDED_CODE, s.PS_AMOUNT, e.ET_GLCODE AS EGL, d.ET_GLCODE AS DGL, "
                "m.EM_LOCATION_CODE, e.ET_EARNING_CODE, d.ET_DEDUCTION_CODE "
                "FROM AS_HR_PAYROLL_SUMMARY s "
                "LEFT JOIN ZB_HR_EARNINGS_TYPES e ON s.PS_EARNDED_FLAG = 'E' AND e.ET_EARNING_CODE = s.PS_EARNDED_CODE "
                "LEFT JOIN ZB_HR_DEDUCTIONS_TYPES d ON s.PS_EARNDED_FLAG = 'D' AND d.ET_DEDUCTION_CODE = s.PS_EARNDED_CODE "
                "LEFT JOIN ZB_EMPMST m ON m.EM_EMP_CODE = s.PS_EMPCODE "
                "WHERE s.PS_COMPANY = ? AND s.PS_PERIOD = ? ORDER BY s.PS_EMPCODE, s.PS_EARNDED_FLAG, s.PS_EARNDED_CODE"),
            {a.company, a.month});
    if (rs.Eof()) Refuse(kCreate, QStringLiteral("No salary data for the month"));
    std::map<Line_Key, qint64> sums;
    qint64 earnings = 0, deductions = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString flag = rs["PS_EARNDED_FLAG"].Str();
        const bool earning = flag == QLatin1String("E");
        if (!earning && flag != QLatin1String("D"))
            Refuse(kCreate, QStringLiteral("Earning/deduction flag %1 of code %2 is neither E nor D")
                                .arg(flag, rs["PS_EARNDED_CODE"].Str()));
        const QString gl = earning ? rs["EGL"].Str() : rs["DGL"].Str();
        // The joined code is empty when no type matched, which tells an undefined type from one
        // that merely lacks a GL code.
        const bool defined = !(earning ? rs["ET_EARNING_CODE"].Str() : rs["ET_DEDUCTION_CODE"].Str()).isEmpty();
        if (!defined) Refuse(kCreate, QStringLiteral("Eearning/deduction %1, not defined ").arg(rs["PS_EARNDED_CODE"].Str()));
        if (gl.isEmpty())
            Refuse(kCreate, QStringLiteral("GLcode not specified for earning/deduction %1,").arg(rs["PS_EARNDED_CODE"].Str()));
        const qint64 paise = rs["PS_AMOUNT"].Paise();
        (earning ? earnings : deductions) += paise;
        // Earnings are debited, deductions credited. Two employees at one location with 30000.00
        // and 20000.00 on the same earning GL code make one debit of 5000000 paise.
        sums[{gl, rs["EM_LOCATION_CODE"].Str(), earning ? QStringLiteral("D") : QStringLiteral("C")}] += paise;
    }
    // No balancing line is made here: the deduction rows must themselves equal the earnings, to
    // the paisa, or nothing is written.
    if (earnings != deductions)
        Refuse(kCreate, QStringLiteral("Salary earnings %1 and deductions %2 differ")
                            .arg(orv::money::PlainPaiseText(earnings), orv::money::PlainPaiseText(deductions)));
    const Doc_Head head{c.NextVal(QStringLiteral("SEQ_Trxmain_Trxid")), 1};
    Write_Lines(c, a, head, sums, Open_Run(c, a.company, a.month),
                QStringLiteral("Salary for ") + QLocale::c().toString(a.month, QStringLiteral("MMM-yyyy")));
}

// Appends the employer's contributions to the waiting journal under its existing id. Each
// location's amount goes to both the debit and the credit side, so a balanced journal stays
// balanced.
void Create_PF_JV(Connection& c, std::vector<ProcParam>& p) {
    const Month_Args a = Read_Month_Args(kPf, p);
    c.LockTableForWrite(QStringLiteral("ZB_FIN_TRXMAIN_SAL"));
    orv::db::Recordset doc(c);
    doc.Open(QStringLiteral("SELECT TM_TRXID, MAX(TM_SRNO) AS MAX_TM_SRNO, MAX(TM_SUPL_NO) AS MAX_TM_SUPL_NO FROM "
                            "ZB_FIN_TRXMAIN_SAL WHERE TM_CHARGE_COMPANY = ? "
                            "AND TM_PERIOD = ? AND TM_DOCNO = ? AND TM_TRXTYPE = ? GROUP BY TM_TRXID"),
             {a.company, a.month, Salary_Doc_No(a.company, a.month), kSalaryType});
    if (doc.Eof()) Refuse(kPf, QStringLiteral("The month's salary journal has not been created"));
    const Doc_Head head{doc["TM_TRXID"].Lng(), doc["MAX_TM_SRNO"].Int() + 1};
    // Taken from the journal rather than from Open_Run, which could name another run if the
    // period's status has changed since.
    const QString suplNo = doc["MAX_TM_SUPL_NO"].Str();

    // The employer's expense on the earnings type of the contribution's code,
    // its payable on the deduction type of the same code.
    auto gl_of = [&](const char* table, const char* codeColumn, const QString& code) {
        orv::db::Recordset g(c);
        g.Open(QStringLiteral("SELECT ET_GLCODE FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(codeColumn)),
               {code});
        return g.Eof() ? QString() : g["ET_GLCODE"].Str();
    };
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT s.PS_COMPANY_PF, s.PS_COMPANY_EPS, m.EM_LOCATION_CODE FROM AS_HR_PAYROLL_SUMMARY s "
                           "LEFT JOIN ZB_EMPMST m ON m.EM_EMP_CODE = s.PS_EMPCODE WHERE s.PS_COMPANY = ? AND s.PS_PERIOD = ?"),
            {a.company, a.month});
    std::map<QString, qint64> pf, eps;  // by location
    for (; !rs.Eof(); rs.MoveNext()) {
        pf[rs["EM_LOCATION_CODE"].Str()] += rs["PS_COMPANY_PF"].Paise();
        eps[rs["EM_LOCATION_CODE"].Str()] += rs["PS_COMPANY_EPS"].Paise();
    }
    std::map<Line_Key, qint64> sums;
    for (const auto& [code, byLoc] : {std::pair{QStringLiteral("PF"), &pf}, std::pair{QStringLiteral("EPS"), &eps}}) {
        qint64 total = 0;
        // Absolute amounts are added, so 500 at one location and -500 at another count as 1000 and
        // are still booked. A contribution without amounts is passed over before its GL codes are
        // looked up, so its types need not be defined.
        for (const auto& [loc, paise] : *byLoc) total += paise < 0 ? -paise : paise;
        if (total == 0) continue;
        const QString expense = gl_of("ZB_HR_EARNINGS_TYPES", "ET_EARNING_CODE", code);
        const QString payable = gl_of("ZB_HR_DEDUCTIONS_TYPES", "ET_DEDUCTION_CODE", code);
        if (expense.isEmpty() || payable.isEmpty()) Refuse(kPf, code + QStringLiteral(" type or its GL code not defined"));
        for (const auto& [loc, paise] : *byLoc) {
            // Adding, not assigning, lets PF and EPS meet in one line per location when they share
            // a GL code.
            sums[{expense, loc, QStringLiteral("D")}] += paise;
            sums[{payable, loc, QStringLiteral("C")}] += paise;
        }
    }
    Write_Lines(c, a, head, sums, suplNo,
                QStringLiteral("Company PF for ") + QLocale::c().toString(a.month, QStringLiteral("MMM-yyyy")));
}

void Trf_Salary(Connection& c, std::vector<ProcParam>& p) {
    RequireParams(kTrf, p, 1);
    const int company = static_cast<int>(orv::db::Param_Whole(kTrf, p, 0));
    // A month left out or null stays an invalid date, which keeps the period out of the query
    // below; the company must then have exactly one journal waiting.
    QDate month = p.size() > 1 && !p[1].Value.isNull() ? orv::db::Param_Date(kTrf, p, 1) : QDate();
    const QString user = p.size() > 2 ? p[2].Value.toString().left(10) : QString();
    c.LockTableForWrite(QStringLiteral("ZB_FIN_TRXMAIN_SAL"));
    QString sql = QStringLiteral("SELECT DISTINCT TM_TRXID FROM ZB_FIN_TRXMAIN_SAL WHERE TM_CHARGE_COMPANY = ? AND TM_TRXTYPE = ?");
    QVariantList values{company, kSalaryType};
    if (month.isValid()) {
        month = QDate(month.year(), month.month(), 1);
        sql += QStringLiteral(" AND TM_PERIOD = ? AND TM_DOCNO = ?");
        values << month << Salary_Doc_No(company, month);
    }
    orv::db::Recordset rs(c);
    rs.Open(sql, values);
    if (rs.Eof()) Refuse(kTrf, QStringLiteral("No salary journal waits for transfer"));
    if (rs.RecordCount() > 1) Refuse(kTrf, QStringLiteral("More than one salary journal waits for transfer: name the month"));
    const orv::doc::Trx_Id trxId = rs["TM_TRXID"].TrxId();
    // The waiting table has the ledger's columns; the ledger may have more.
    orv::db::Recordset cols(c);
    cols.Open(QStringLiteral("SELECT * FROM ZB_FIN_TRXMAIN_SAL WHERE 1 = 0"));
    const QString list = cols.FieldNames().join(QStringLiteral(", "));
    // Both halves use the same column list, read from an empty result, so the order of columns in
    // the two tables does not matter.
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (%1) SELECT %1 FROM ZB_FIN_TRXMAIN_SAL WHERE TM_TRXID = ?").arg(list),
              {trxId});
    // Has to follow the copy, which reads these rows. From here on Create_PF_JV no longer finds
    // the journal.
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN_SAL WHERE TM_TRXID = ?"), {trxId});
    Post_Saved_Document(c, trxId, user);
}

} // namespace

// Company 12 and March 2024 give 120000 + 300 + 24 = 120324; the day has no effect. The cast comes
// before the multiplication because a 32-bit int would overflow from company 214749 on. Waiting
// journals are looked up by this number, so a changed formula would miss those already stored.
qint64 Salary_Doc_No(int company, const QDate& month) {
    return static_cast<qint64>(company) * 10000 + month.month() * 100 + month.year() % 100;
}

void Register_Salary_Routines() {
    RegisterRoutine(kCreate, Create_Salary_JV);
    RegisterRoutine(kPf, Create_PF_JV);
    RegisterRoutine(kTrf, Trf_Salary);
}

} // namespace orv::server
