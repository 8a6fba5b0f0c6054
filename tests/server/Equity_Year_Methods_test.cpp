// Which method values a holding's row is told alike in C++ (Method_Of_Day)
// and in SQL (Method_Of_Row_Sql), on both databases, over one table of
// cases: a closed year by the method recorded at its close (the company's
// when none was), an open year by the company's method now, a carried lot
// by the year it opens.
#include "books/Ledger_Books.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "server/Closed_Equity_Years.h"
#include "server/Row_Standing.h"
#include "server/Weighted_Holdings.h"
#include "support/TestDatabase.h"

#include <map>

using orv::server::Method_Of_Day;
using orv::server::Method_Of_Row_Sql;

namespace {

class Equity_Year_Methods : public orv::test::DbTest {
protected:
    // A company of method `now` and its years from April 2023 to March 2027
    // ("2024" to "2027"), each year's group "01" closed under the method
    // given (an empty method closed without one recorded, nullptr open).
    void Company(int id, const QVariant& now, const std::vector<const char*>& years) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_EQUITY_PL_METHOD) VALUES (?, ?, ?)"),
                       {id, QStringLiteral("Company %1").arg(id), now});
        for (size_t i = 0; i < years.size(); ++i) {
            const QString year = QString::number(2024 + static_cast<int>(i));
            orv::test::Define_Year(conn(), id, year, QDate(2023 + static_cast<int>(i), 4, 1), false);
            if (!years[i]) continue;
            conn().Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_EQUITYYEAR_STATUS_01 = 'C', GC_EQUITYYEAR_METHOD_01 = ?"
                                          " WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
                           {QString::fromLatin1(years[i]), id, year});
        }
    }
};

struct Method_Case {
    int company;
    const char* group;
    QDate day;
    const char* kind;  // "trade" (a bill's row), "closing" (a carry's sale), "carried" (its lot), "opening" (an opening lot)
    const char* method;
};

TEST_F(Equity_Year_Methods, AClosedYearByItsRecordedMethodAnOpenYearByTheCompanysAndACarriedLotByTheYearItOpens) {
    // 901, first in, first out now: 2024 closed at weighted average, 2025
    // closed without a method recorded, 2026 closed at weighted average,
    // 2027 open; group "02" of 2027 closed too. 902, weighted now: 2024
    // closed first in, first out, the rest open. 903 has no method.
    Company(901, QStringLiteral("F"), {"W", "", "W", nullptr});
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_EQUITYYEAR_STATUS_02 = 'C' WHERE GC_COMPANY = 901 AND GC_YEAR = '2027'"));
    Company(902, QStringLiteral("W"), {"F", nullptr, nullptr, nullptr});
    Company(903, QVariant(), {"W", nullptr, nullptr, nullptr});
    const std::vector<Method_Case> cases = {
        {901, "01", QDate(2023, 4, 1), "trade", "W"},      // a closed year's first day
        {901, "01", QDate(2024, 3, 31), "trade", "W"},     // and its last
        {901, "01", QDate(2024, 3, 31), "closing", "W"},   // the carry's sales close it
        {901, "01", QDate(2024, 3, 31), "opening", "W"},   // an opening lot is dated as it stands
        {901, "01", QDate(2024, 3, 31), "carried", "F"},   // its lots open 2025, closed with no method recorded
        {901, "01", QDate(2025, 3, 31), "carried", "W"},   // into 2026, closed at weighted average
        {901, "01", QDate(2026, 3, 31), "closing", "W"},
        {901, "01", QDate(2026, 3, 31), "carried", "F"},   // into 2027, open
        {901, "01", QDate(2026, 6, 1), "trade", "F"},
        {901, "02", QDate(2023, 6, 1), "trade", "F"},      // another group: the company's now
        {901, "02", QDate(2026, 6, 1), "trade", "F"},
        {901, "01", QDate(2031, 6, 1), "trade", "F"},      // a day of no year
        {901, "01", QDate(), "trade", "F"},                // no day
        {902, "01", QDate(2023, 6, 1), "trade", "F"},
        {902, "01", QDate(2023, 3, 31), "carried", "F"},   // a lot opening the closed 2024
        {902, "01", QDate(2023, 3, 31), "trade", "W"},
        {902, "01", QDate(2024, 3, 31), "closing", "F"},
        {902, "01", QDate(2024, 3, 31), "carried", "W"},
        {902, "03", QDate(2023, 6, 1), "trade", "W"},
        {903, "01", QDate(2023, 6, 1), "trade", "W"},
        {903, "01", QDate(2024, 6, 1), "trade", ""},
        {904, "01", QDate(2023, 6, 1), "trade", ""},       // no such company
    };
    std::map<qint64, size_t> byRow;
    qint64 id = 5000;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Method_Case& k = cases[i];
        const QString kind = QLatin1String(k.kind);
        const bool sale = kind == QLatin1String("trade") || kind == QLatin1String("closing");
        ++id;
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID,"
                                      " ET_EQUITY_TRX, ET_QTY, ET_EQCONTRACT_DATE, ET_TRXID_MAIN, ET_OPENING_YN)"
                                      " VALUES (?, ?, ?, ?, 7, ?, 10, ?, ?, ?)"),
                       {id, id, k.company, QLatin1String(k.group), sale ? QStringLiteral("S") : QStringLiteral("P"),
                        k.day.isValid() ? QVariant(k.day) : QVariant(QMetaType(QMetaType::QDate)),
                        kind == QLatin1String("trade") ? QVariant(900) : QVariant(QMetaType(QMetaType::LongLong)),
                        kind == QLatin1String("opening") ? QStringLiteral("Y") : QStringLiteral("N")});
        byRow[id] = i;
    }
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT t.ET_TRXID, ") + Method_Of_Row_Sql(conn(), QStringLiteral("t")) +
            QStringLiteral(" AS ROW_METHOD, CASE WHEN ") + orv::server::Weighted_Row_Sql(conn(), QStringLiteral("t")) +
            QStringLiteral(" THEN 1 ELSE 0 END AS WTAVG FROM ZB_EQUITY_TRX t WHERE t.ET_TRXID > 5000"));
    size_t seen = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++seen) {
        const Method_Case& k = cases[byRow.at(rs["ET_TRXID"].Lng())];
        const QString kind = QLatin1String(k.kind);
        SCOPED_TRACE(QStringLiteral("company %1 group %2 %3 %4")
                         .arg(k.company)
                         .arg(QLatin1String(k.group), k.day.toString(Qt::ISODate), kind)
                         .toStdString());
        const bool carried = kind == QLatin1String("carried");
        const QString group = QLatin1String(k.group);
        EXPECT_EQ(Method_Of_Day(conn(), k.company, group, k.day, carried), QLatin1String(k.method));
        EXPECT_EQ(rs["ROW_METHOD"].Str(), QLatin1String(k.method));
        const orv::server::Equity_Year_Methods m = orv::server::Read_Equity_Year_Methods(conn(), k.company);
        EXPECT_EQ(orv::server::Weighted_Day(m, group, k.day, carried), rs["WTAVG"].Int() == 1);
        EXPECT_EQ(rs["WTAVG"].Int() == 1, orv::server::Is_Weighted_Holding(QLatin1String(k.method), group));
    }
    EXPECT_EQ(seen, cases.size());
}

TEST_F(Equity_Year_Methods, TheSqlTakesNothingButARowsName) {
    for (const char* bad : {"", "t.", "t OR 1 = 1", "1t", "t;"})
        EXPECT_THROW(Method_Of_Row_Sql(conn(), QLatin1String(bad)), orv::db::DbError) << bad;
}

} // namespace
