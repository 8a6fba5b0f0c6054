#pragma once
// A small set of books for the ledger tests, the test workers and the
// benchmark: a company, its financial year with every run "00" open, GL
// codes of each kind, journal types with automatic number barrels.
#include "app/Trx_Rows.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "server/Ledger_Balances.h"

#include <QDate>
#include <QString>

namespace orv::test {

// A document line: its number, GL code, side ("D"/"C") and amount.
inline Trx_Line Line_Of(int srNo, const QString& gl, const QString& side, double amount) {
    Trx_Line l;
    l.srNo = srNo;
    l.glCode = gl;
    l.drCr = side;
    l.amount = amount;
    return l;
}

inline void Define_Company(orv::db::Connection& c, int company) {
    c.Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME) VALUES (?, ?, ?)"),
              {company, QStringLiteral("Company %1").arg(company), QStringLiteral("C%1").arg(company)});
}

// The calendar of the year that starts on firstDay (twelve monthly periods)
// and, when open, its run "00" of every period with the status given.
inline void Define_Year(orv::db::Connection& c, int company, const QString& year, const QDate& firstDay,
                        bool withRuns = true, const QString& runStatus = QStringLiteral("O")) {
    const QDate yearEnd = firstDay.addYears(1).addDays(-1);
    for (int n = 1; n <= 12; ++n) {
        const QDate start = firstDay.addMonths(n - 1);
        const QDate end = start.addMonths(1).addDays(-1);
        const int q = (n - 1) / 3;
        c.Execute(QStringLiteral(
                      "INSERT INTO ZB_FIN_CALENDER (GC_COMPANY, GC_YEAR, GC_YEAR_START_DATE, GC_YEAR_END_DATE, "
                      "GC_YEAR_NO_OF_DAYS, GC_YEAR_STATUS, GC_PERIOD_NO, GC_PERIOD, GC_PERIOD_START_DATE, GC_PERIOD_END_DATE, "
                      "GC_PERIOD_NO_OF_DAYS, GC_QUARTER_NO, GC_QUARTER_START_DATE, GC_QUARTER_END_DATE) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {company, year, firstDay, yearEnd, static_cast<int>(firstDay.daysTo(yearEnd) + 1),
                   withRuns ? QStringLiteral("O") : QStringLiteral("C"), n, start, start, end,
                   static_cast<int>(start.daysTo(end) + 1), q + 1, firstDay.addMonths(3 * q),
                   firstDay.addMonths(3 * q + 3).addDays(-1)});
        if (withRuns)
            c.Execute(QStringLiteral("INSERT INTO ZB_FIN_PERIOD_STATUS (GS_COMPANY, GS_YEAR, GS_PERIOD_NO, GS_PERIOD, "
                                     "GS_SUPPL_NO, GS_PERIOD_STATUS, GS_PERIOD_START_DATE, GS_PERIOD_END_DATE) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {company, year, n, start, QStringLiteral("00"), runStatus, start, end});
    }
}

// Adds a run to a period of a defined year (a supplementary run, "99") and
// carries the balances into it, as opening the run does.
inline void Add_Run(orv::db::Connection& c, int company, const QDate& period, const QString& suplNo,
                    const QString& status = QStringLiteral("O")) {
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_PERIOD_STATUS (GS_COMPANY, GS_YEAR, GS_PERIOD_NO, GS_PERIOD, GS_SUPPL_NO, "
                             "GS_PERIOD_STATUS, GS_PERIOD_START_DATE, GS_PERIOD_END_DATE) "
                             "SELECT GC_COMPANY, GC_YEAR, GC_PERIOD_NO, GC_PERIOD, ?, ?, GC_PERIOD_START_DATE, "
                             "GC_PERIOD_END_DATE FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_PERIOD = ?"),
              {suplNo, status, company, period});
    orv::ledger::Run run;
    orv::ledger::Read_Run(c, company, period, suplNo, &run, nullptr);
    orv::ledger::Carry_Into_New_Run(c, run);
}

inline void Set_Run_Status(orv::db::Connection& c, int company, const QDate& period, const QString& suplNo,
                           const QString& status) {
    c.Execute(QStringLiteral("UPDATE ZB_FIN_PERIOD_STATUS SET GS_PERIOD_STATUS = ? WHERE GS_COMPANY = ? "
                             "AND GS_PERIOD = ? AND GS_SUPPL_NO = ?"),
              {status, company, period, suplNo});
}

// partyAppl: "N" for a GL code without parties, a party type letter otherwise.
inline void Define_Gl(orv::db::Connection& c, const QString& code, const QString& accType,
                      const QString& partyAppl = QStringLiteral("N"), const QString& dummy = QStringLiteral("N")) {
    c.Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_PARTY_APPL, GM_DUMMY_FLG) "
                             "VALUES (?, ?, ?, ?, ?)"),
              {code, QStringLiteral("GL %1").arg(code), accType, partyAppl, dummy});
}

inline void Define_Trx_Type(orv::db::Connection& c, int company, const QString& type, int docCode,
                            const QString& year, double nextNumber = 1, const QString& autoGenerate = QStringLiteral("Y")) {
    c.Execute(QStringLiteral("INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE, TRX_DESCRIPTION, TRX_ACTIVE_YN) "
                             "VALUES (?, ?, ?, ?, 'Y')"),
              {company, type, QString::number(docCode), QStringLiteral("Type %1").arg(type)});
    c.Execute(QStringLiteral("INSERT INTO ZB_TRX_BARREL (TB_YEAR, TB_COMPANY, TB_TRX_TYPE, TB_AUTOGENERATE, "
                             "TB_START_NUMBER, TB_END_NUMBER, TB_NEXT_NUMBER) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {year, company, type, autoGenerate, 1, 999999, nextNumber});
}

// The standard books: company 1, year "2025" (April 2024 to March 2025),
// GL codes 1000 bank, 2000 client bills (party "C"), 2100 supplier bills
// (party "S"), 4000 income, 5000 and 5100 expense, 9000 dummy; types JV (journal,
// code 14) and MJV (memo journal, code 21).
inline void Define_Standard_Books(orv::db::Connection& c, int company = 1) {
    Define_Company(c, company);
    Define_Year(c, company, QStringLiteral("2025"), QDate(2024, 4, 1));
    Define_Gl(c, QStringLiteral("1000"), QStringLiteral("A"));
    Define_Gl(c, QStringLiteral("2000"), QStringLiteral("A"), QStringLiteral("C"));
    Define_Gl(c, QStringLiteral("2100"), QStringLiteral("L"), QStringLiteral("S"));
    Define_Gl(c, QStringLiteral("4000"), QStringLiteral("I"));
    Define_Gl(c, QStringLiteral("5000"), QStringLiteral("E"));
    Define_Gl(c, QStringLiteral("5100"), QStringLiteral("E"));
    Define_Gl(c, QStringLiteral("9000"), QStringLiteral("L"), QStringLiteral("N"), QStringLiteral("Y"));
    Define_Trx_Type(c, company, QStringLiteral("JV"), 14, QStringLiteral("2025"));
    Define_Trx_Type(c, company, QStringLiteral("MJV"), 21, QStringLiteral("2025"));
}

} // namespace orv::test
