// Which method values a holding's row is told alike in C++ (Method_Of_Day)
// and in SQL (Method_Of_Row_Sql, Sale_Cost_Sql), on both databases, over one
// table of cases: a closed year by the method recorded at its close (the
// company's when none was), an open year by the company's method now, a
// carried lot by the year it opens, told by the row's own facts; and what
// each method answers of a sale, its line's journal and a carried lot.
#include "books/Ledger_Books.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "server/Closed_Equity_Years.h"
#include "server/Row_Standing.h"
#include "server/Weighted_Holdings.h"
#include "support/TestDatabase.h"

#include "platform/db/Money.h"

#include <map>
#include <optional>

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
    const char* method;  // "W" weighted average, "F" first in, first out
    std::optional<qint64> cost = std::nullopt, costWtavg = std::nullopt;  // the row's ET_COST, ET_COST_WTAVG
};

using orv::server::Valuation_Method;

Valuation_Method Expected(const char* method) {
    return QLatin1String(method) == QLatin1String("W") ? Valuation_Method::Weighted_Average()
                                                       : Valuation_Method::First_In_First_Out();
}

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
        {901, "01", QDate(2023, 4, 1), "trade", "W", 500, 700},  // a closed year's first day
        {901, "01", QDate(2024, 3, 31), "trade", "W"},     // and its last
        {901, "01", QDate(2024, 3, 31), "closing", "W"},   // the carry's sales close it
        {901, "01", QDate(2024, 3, 31), "opening", "W"},   // an opening lot is dated as it stands
        {901, "01", QDate(2024, 3, 31), "carried", "F"},   // its lots open 2025, closed with no method recorded
        {901, "01", QDate(2025, 3, 31), "carried", "W"},   // into 2026, closed at weighted average
        {901, "01", QDate(2026, 3, 31), "closing", "W"},
        {901, "01", QDate(2026, 3, 31), "carried", "F"},   // into 2027, open
        {901, "01", QDate(2026, 6, 1), "trade", "F", 500, 700},
        {901, "01", QDate(2026, 6, 2), "trade", "F", std::nullopt, 700},  // no lots' cost recorded
        {901, "01", QDate(2025, 6, 2), "trade", "W", 500, std::nullopt},  // not costed yet: 0
        {901, "02", QDate(2023, 6, 1), "trade", "F", 400, 900},  // another group: by its lots
        {901, "02", QDate(2026, 6, 1), "trade", "F"},
        {901, "01", QDate(2031, 6, 1), "trade", "F"},      // a day of no year
        {901, "01", QDate(), "trade", "F"},                // no day
        {902, "01", QDate(2023, 6, 1), "trade", "F"},
        {902, "01", QDate(2023, 3, 31), "carried", "F"},   // a lot opening the closed 2024
        {902, "01", QDate(2023, 3, 31), "trade", "W"},
        {902, "01", QDate(2024, 3, 31), "closing", "F"},
        {902, "01", QDate(2024, 3, 31), "carried", "W"},
        {902, "03", QDate(2023, 6, 1), "trade", "F", 400, 900},  // a weighted company's other group
        {902, "01", QDate(2024, 6, 1), "trade", "W", 400, 900},
        {903, "01", QDate(2023, 6, 1), "trade", "W"},
        {903, "01", QDate(2024, 6, 1), "trade", "F"},      // no method: by its lots
        {904, "01", QDate(2023, 6, 1), "trade", "F"},      // no such company
    };
    std::map<qint64, size_t> byRow;
    qint64 id = 5000;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Method_Case& k = cases[i];
        const QString kind = QLatin1String(k.kind);
        const bool sale = kind == QLatin1String("trade") || kind == QLatin1String("closing");
        ++id;
        const auto paise = [](const std::optional<qint64>& p) {
            return p ? QVariant(orv::money::PlainPaiseText(*p)) : QVariant(QMetaType(QMetaType::QString));
        };
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID,"
                                      " ET_EQUITY_TRX, ET_QTY, ET_EQCONTRACT_DATE, ET_TRXID_MAIN, ET_OPENING_YN, ET_COST,"
                                      " ET_COST_WTAVG) VALUES (?, ?, ?, ?, 7, ?, 10, ?, ?, ?, ?, ?)"),
                       {id, id, k.company, QLatin1String(k.group), sale ? QStringLiteral("S") : QStringLiteral("P"),
                        k.day.isValid() ? QVariant(k.day) : QVariant(QMetaType(QMetaType::QDate)),
                        kind == QLatin1String("trade") ? QVariant(900) : QVariant(QMetaType(QMetaType::LongLong)),
                        kind == QLatin1String("opening") ? QStringLiteral("Y") : QStringLiteral("N"), paise(k.cost),
                        paise(k.costWtavg)});
        byRow[id] = i;
    }
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT t.ET_TRXID, ") + Method_Of_Row_Sql(conn(), QStringLiteral("t")) +
            QStringLiteral(" AS ROW_METHOD, CASE WHEN ") + orv::server::Weighted_Row_Sql(conn(), QStringLiteral("t")) +
            QStringLiteral(" THEN 1 ELSE 0 END AS WTAVG, ") + orv::server::Sale_Cost_Sql(conn(), QStringLiteral("t")) +
            QStringLiteral(" AS SALE_COST, t.ET_COST, t.ET_COST_WTAVG, t.ET_EQUITYGRP, ") +
            orv::server::Row_Facts_Sql(QStringLiteral("t")) + QStringLiteral(" FROM ZB_EQUITY_TRX t WHERE t.ET_TRXID > 5000"));
    size_t seen = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++seen) {
        const Method_Case& k = cases[byRow.at(rs["ET_TRXID"].Lng())];
        const QString kind = QLatin1String(k.kind);
        SCOPED_TRACE(QStringLiteral("company %1 group %2 %3 %4")
                         .arg(k.company)
                         .arg(QLatin1String(k.group), k.day.toString(Qt::ISODate), kind)
                         .toStdString());
        const QString group = QLatin1String(k.group);
        const Valuation_Method want = Expected(k.method);
        // The row's own facts tell a carried lot: no flag of the caller's.
        const orv::server::Row_Facts facts = orv::server::Read_Row_Facts(rs);
        const orv::server::Equity_Year_Methods m = orv::server::Read_Equity_Year_Methods(conn(), k.company);
        EXPECT_EQ(Method_Of_Day(m, group, k.day, facts), want);
        if (kind != QLatin1String("carried")) {
            EXPECT_EQ(Method_Of_Day(conn(), k.company, group, k.day), want);
        }
        EXPECT_EQ(orv::server::Row_Method(rs["ROW_METHOD"].Str(), rs["ET_EQUITYGRP"].Str()), want);
        EXPECT_EQ(rs["WTAVG"].Int() == 1, want.Weighted());
        // A sale's cost alike in SQL and by the method.
        EXPECT_EQ(rs["SALE_COST"].IsNull() ? std::optional<qint64>() : std::optional<qint64>(rs["SALE_COST"].Paise()),
                  want.Sale_Cost(rs));
        EXPECT_EQ(want.Sale_Cost(k.cost, k.costWtavg), want.Weighted() ? k.costWtavg.value_or(0) : k.cost);
    }
    EXPECT_EQ(seen, cases.size());
}

TEST_F(Equity_Year_Methods, TheSqlTakesNothingButARowsName) {
    for (const char* bad : {"", "t.", "t OR 1 = 1", "1t", "t;"}) {
        EXPECT_THROW(Method_Of_Row_Sql(conn(), QLatin1String(bad)), orv::db::DbError) << bad;
        EXPECT_THROW(orv::server::Sale_Cost_Sql(conn(), QLatin1String(bad)), orv::db::DbError) << bad;
        EXPECT_THROW(orv::server::Equity_Year_Closed_Sql(QLatin1String(bad), QStringLiteral("?"), QStringLiteral("01")),
                     orv::db::DbError)
            << bad;
    }
    EXPECT_THROW(orv::server::Equity_Year_Closed_Sql(QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("05")),
                 orv::db::DbError);
}

// What each method answers: a sale line's journal is what the line leaves
// on its GL code less its cost by the method; a carried lot is worth its
// shares at the recorded rate, capped at its cost share by the method, and
// its cost share where no rate is recorded.
TEST(Valuation_Methods, EachMethodAnswersTheJournalOfASaleLineAndTheValueOfACarriedLot) {
    const Valuation_Method fifo = Valuation_Method::First_In_First_Out(), wtavg = Valuation_Method::Weighted_Average();
    struct Journal_Case {
        Valuation_Method method;
        qint64 leaves;
        std::optional<qint64> cost, costWtavg;
        qint64 journal;
    };
    for (const Journal_Case& k : std::vector<Journal_Case>{
             {fifo, 120000, 50000, 100000, 70000},          // a line at the proceeds: its profit on the lots' cost
             {wtavg, 120000, 50000, 100000, 20000},         // on the weighted cost
             {fifo, 50000, 50000, 100000, 0},               // a line at its lots' cost needs none
             {wtavg, 100000, 50000, 100000, 0},
             {wtavg, 100000, 50000, std::nullopt, 100000},  // not costed yet: at 0
             {fifo, -30000, std::nullopt, 100000, -30000},  // a loss; no lots' cost recorded
         }) {
        SCOPED_TRACE(k.method.Words().toStdString() + " " + std::to_string(k.leaves));
        EXPECT_EQ(k.method.Sale_Line_Journal(k.leaves, k.cost, k.costWtavg), k.journal);
    }
    struct Lot_Case {
        Valuation_Method method;
        qint64 qtyUnits;
        std::optional<orv::money::Figure> rate;
        std::optional<qint64> cost, costWtavg;
        std::optional<qint64> value;
    };
    const orv::money::Figure ten{100000, 4}, twelveAndAHalf{125000, 4};
    for (const Lot_Case& k : std::vector<Lot_Case>{
             {fifo, 500000, ten, 60000, 40000, 50000},          // 50 shares at 10.00 below its lots' cost
             {wtavg, 500000, ten, 60000, 40000, 40000},         // capped at its weighted share
             {fifo, 500000, twelveAndAHalf, 60000, 40000, 60000},
             {wtavg, 500000, std::nullopt, 60000, 40000, 40000},  // no rate recorded: its share
             {fifo, 500000, std::nullopt, std::nullopt, 40000, std::nullopt},
             {wtavg, 30000, orv::money::Figure{33333, 4}, 0, 1000, 1000},  // 3 x 3.3333 = 9.9999, to the paisa its share
         }) {
        SCOPED_TRACE(k.method.Words().toStdString() + " " + std::to_string(k.qtyUnits));
        EXPECT_EQ(k.method.Carried_Lot_Value(k.qtyUnits, k.rate, k.cost, k.costWtavg), k.value);
    }
    EXPECT_EQ(fifo.Words(), QStringLiteral("first in, first out"));
    EXPECT_EQ(wtavg.Words(), QStringLiteral("weighted average"));
    EXPECT_EQ(fifo.Short_Name(), QStringLiteral("FIFO"));
    EXPECT_EQ(wtavg.Short_Name(), QStringLiteral("Weighted Avg"));
    // The stored codes name the methods, and only for the investments.
    EXPECT_EQ(Valuation_Method::Of_Stored(wtavg.Code(), QStringLiteral("01")), wtavg);
    EXPECT_EQ(Valuation_Method::Of_Stored(wtavg.Code(), QStringLiteral("03")), fifo);
    EXPECT_EQ(Valuation_Method::Of_Stored(fifo.Code(), QStringLiteral("01")), fifo);
    EXPECT_EQ(Valuation_Method::Of_Stored(QString(), QStringLiteral("01")), fifo);
    EXPECT_EQ(orv::server::Method_Of_Holding(wtavg, QStringLiteral("02")), fifo);
}

} // namespace
