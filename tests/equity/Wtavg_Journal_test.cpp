// The profit-and-loss journal of a weighted-average sale: the books checker
// names a bill's weighted sale whose line leaves on the shares' GL code
// other than its weighted cost and names no journal that stands, and no
// sound book; Define Company, valuing a company at weighted average, gives
// each bill's sale it costs the journal a bill's weighted sale gets, in the
// company's latest open period, or refuses with nothing written.
#include "equity/Equity_Bill_Fixture.h"
#include "support/Carry_Save.h"
#include "equity/core/Equity_Masters.h"
#include "equity/core/Equity_Valuation.h"
#include "equity/core/Equity_Wtavg.h"
#include "equity/reports/Equity_Cardex.h"
#include "equity/reports/Equity_PnL.h"
#include "ledger/core/Company_Row.h"
#include "ledger/core/Wtavg_Journal.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "server/Books_Check.h"
#include "server/Closed_Equity_Years.h"
#include "server/Wtavg_Written.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace orv::equity {
namespace {

class Wtavg_Journals : public fixture::Weighted_Kinds {
protected:
    // The business day, in the year's fifth month: its latest open period
    // is its last.
    void SetUp() override {
        Weighted_Kinds::SetUp();
        conn().SetServerNowOverride(QDateTime(QDate(2024, 8, 10), QTime(11, 0)));
    }
    void TearDown() override {
        conn().SetServerNowOverride(QDateTime());
        Weighted_Kinds::TearDown();
    }
    // What the ledger holds on a GL code, debits less credits.
    qint64 Gl_Paise(const char* gl) {
        return One(QStringLiteral("SELECT %1 FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = ? AND TM_FINALISED_FLG = 'Y'")
                       .arg(orv::money::Sum_Paise_Sql(conn(), QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN"
                                                                             " TM_AMOUNT_CONVERTED ELSE -TM_AMOUNT_CONVERTED END"))),
                   {QLatin1String(gl)})
            .toLongLong();
    }
    qint64 Journal_Of(qint64 document) {
        return One("SELECT MAX(ET_TRXID_PLJV) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {document}).toLongLong();
    }
    // What the checker says of a document and of the journals it names.
    std::string Faults_Of(qint64 document, qint64 journal) {
        QStringList out;
        for (const QString& t : orv::ledger::Check_Books(conn()))
            if (t.contains(QStringLiteral("Sale line %1/").arg(document)) ||
                (journal && t.contains(QStringLiteral("journal %1").arg(journal))))
                out << t;
        return out.join(QLatin1Char('\n')).toStdString();
    }
};

// A bill buying 100 shares for 1,000.00 and a bill 100 for 3,000.00, then a
// bill selling 50 of each, one line of two rows, costed 2,000.00 at the
// holding's 20.00 a share. Each case: what the program wrote, or a fault
// planted on it, and what the checker says of the sale (its own equity, so
// that the cases stand side by side).
TEST_F(Wtavg_Journals, TheCheckerNamesAWeightedSaleWithoutAStandingJournalAndNoSoundBook) {
    struct Case {
        const char* what;
        qint64 proceeds;
        bool reversed;      // the sale bill reversed afterwards
        const char* plant;  // SQL on the sale's rows ({sale} the sale, {journal} its journal), or none
        const char* found;  // what the checker says ({sale}, {journal}, {equity} the case's)
    };
    const Case cases[] = {
        {"a profit of 3,000.00: its journal moves it off the shares' GL code", 500000, false, nullptr, ""},
        {"sold at its weighted cost: no journal made, none asked", 200000, false, nullptr, ""},
        {"a loss of 500.00 reversed: its journal reversed with it, its reversal's copies naming the reversal", 150000,
         true, nullptr, ""},
        {"reversed, its sale line's own mark lost: the bill is reversed by its other lines", 150000, true,
         "UPDATE ZB_FIN_TRXMAIN SET TM_STATUS = NULL WHERE TM_TRXID = {sale} AND TM_SRNO = 1", ""},
        {"its rows' link emptied", 500000, false, "UPDATE ZB_EQUITY_TRX SET ET_TRXID_PLJV = NULL WHERE ET_TRXID_MAIN = {sale}",
         "Sale line {sale}/1{words} of equity {equity} of weighted-average company 1 has no profit-and-loss journal; the weighted costs of "
         "its sales make it move 3000.00 Dr on GL 1500\n"
         "Profit-and-loss journal {journal} ({jv}), made for sale line {sale}/1{words}, is named by none of its sale rows"},
        {"a loss's link emptied", 150000, false, "UPDATE ZB_EQUITY_TRX SET ET_TRXID_PLJV = NULL WHERE ET_TRXID_MAIN = {sale}",
         "Sale line {sale}/1{words} of equity {equity} of weighted-average company 1 has no profit-and-loss journal; the weighted costs of "
         "its sales make it move 500.00 Cr on GL 1500\n"
         "Profit-and-loss journal {journal} ({jv}), made for sale line {sale}/1{words}, is named by none of its sale rows"},
        {"one of its two rows unlinked",  500000, false,
         "UPDATE ZB_EQUITY_TRX SET ET_TRXID_PLJV = NULL WHERE ET_TRXID = (SELECT MIN(ET_TRXID) FROM ZB_EQUITY_TRX"
         " WHERE ET_TRXID_MAIN = {sale})",
         "Sale line {sale}/1{words} of equity {equity} of weighted-average company 1 has sale rows that name no profit-and-loss journal "
         "beside rows that name journal {journal}"},
        {"naming a journal the ledger does not hold", 500000, false,
         "UPDATE ZB_EQUITY_TRX SET ET_TRXID_PLJV = 999999 WHERE ET_TRXID_MAIN = {sale}",
         "Sale line {sale}/1{words} of equity {equity} of weighted-average company 1 names profit-and-loss journal 999999, which is not in "
         "the ledger\n"
         "Profit-and-loss journal {journal} ({jv}), made for sale line {sale}/1{words}, is named by none of its sale rows"},
        {"its journal marked reversed while the bill stands", 500000, false,
         "UPDATE ZB_FIN_TRXMAIN SET TM_STATUS = 'R' WHERE TM_TRXID = {journal}",
         "Sale line {sale}/1{words} of equity {equity} of weighted-average company 1 names profit-and-loss journal {journal} ({jv}), which is reversed "
         "while its document stands"},
        {"its journal not posted beside the posted bill", 500000, false,
         "UPDATE ZB_FIN_TRXMAIN SET TM_FINALISED_FLG = 'N' WHERE TM_TRXID = {journal}",
         "Sale line {sale}/1{words} of equity {equity} of weighted-average company 1 names profit-and-loss journal {journal} ({jv}), which is not posted"},
    };
    qint64 equity = 20;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ++equity;
        const qint64 a = Lot(equity, "100", 100000), b = Lot(equity, "100", 300000);
        const qint32 sale = Sell(equity, {{{{a, {50, 0}, 50000}, {b, {50, 0}, 150000}}, k.proceeds}});
        const qint64 journal = Journal_Of(sale);
        EXPECT_EQ(journal != 0, k.proceeds != 200000);
        if (k.reversed) {
            ASSERT_EQ(Reverse(sale).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
        }
        const auto fill = [&](const char* text) {
            return QString(QLatin1String(text))
                .replace(QLatin1String("{sale}"), QString::number(sale))
                .replace(QLatin1String("{journal}"), QString::number(journal))
                .replace(QLatin1String("{equity}"), QString::number(equity))
                .replace(QLatin1String("{words}"), Known(sale, 1, equity))
                .replace(QLatin1String("{jv}"), QStringLiteral("ERV ") +
                                                    One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {journal}));
        };
        if (k.plant) conn().Execute(fill(k.plant));
        EXPECT_EQ(Faults_Of(sale, journal), fill(k.found).toStdString());
    }
}

// The issue's book: a company valued at weighted average buys 100 shares for
// 1,000.00 and sells 50 of them (costed 500.00, its journal moving the rest
// of the 50.00 booked); turned to first in, first out, it buys 100 for
// 3,000.00 (after that sale: a trade dated before a sale costed at weighted
// average would refuse the company's return to it) and sells 50 of that lot
// for 1,250.00 (the bill booking the lot's
// 1,500.00 off the shares' GL code, and the 250.00 loss); turned back,
// Define Company costs that sale at the holding before it, 1,166.67 (50 of
// 150 costing 3,500.00), and its journal moves the 333.33 the bill booked
// beyond it back onto the shares' GL code, in the open period that holds
// the business day (August 2024, dated that day),
// numbered from the computer-generated barrel and naming the bill. The
// shares' GL code then holds the 100 shares' 2,333.33, and once they are
// sold at weighted average nothing for no shares. A book the valuing left
// without that journal (an earlier program's) has the sale named.
TEST_F(Wtavg_Journals, ValuingACompanyAtWeightedAverageJournalsTheBillsSalesItCostsAndTiesTheSharesGlCode) {
    const qint64 first = Lot(7, "100", 100000);
    Sell_From(7, first, "50", QDate(2024, 6, 5));
    Value_Company("F");
    const qint64 second = Lot(7, "100", 300000, QDate(2024, 6, 10));
    const qint32 sold = Sell_From(7, second, "50", QDate(2024, 7, 1), 125000, true);
    EXPECT_EQ(Journal_Of(sold), 0);
    const QString barrel = QStringLiteral("SELECT TB_NEXT_NUMBER FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'ERV'");
    const QString next = One(barrel);

    Value_Company("W");
    EXPECT_EQ(Sale_Rows(sold), std::vector<std::string>{Row_Text(1, 116667, orv::money::Figure{233333, 4})});
    const qint64 journal = Journal_Of(sold);
    ASSERT_GT(journal, 0);
    EXPECT_EQ(Journal_Lines(journal), (std::vector<std::string>{"1500 D 333.33", "4000 C 333.33"}));
    orv::db::Recordset jv(conn());
    jv.Open(QStringLiteral("SELECT TM_TRXTYPE, TM_DOCNO, TM_YEAR, TM_PERIOD, TM_DOCDATE, TM_FINALISED_FLG, TM_JVTRX,"
                           " TM_PARTICULARS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"),
            {journal});
    EXPECT_EQ(jv["TM_TRXTYPE"].Str() + QLatin1Char(' ') + jv["TM_DOCNO"].Str(), QStringLiteral("ERV ") + next);
    EXPECT_EQ(One(barrel).toLongLong(), next.toLongLong() + 1);
    EXPECT_EQ(jv["TM_YEAR"].Str(), QStringLiteral("2025"));
    EXPECT_EQ(jv["TM_PERIOD"].Date(), QDate(2024, 8, 1));
    EXPECT_EQ(jv["TM_DOCDATE"].Date(), QDate(2024, 8, 10));
    EXPECT_EQ(jv["TM_FINALISED_FLG"].Str(), QStringLiteral("Y"));
    EXPECT_EQ(jv["TM_JVTRX"].Int(), orv::ledger::Jv_Equity_PnL);
    EXPECT_EQ(jv["TM_PARTICULARS"].Str(),
              QStringLiteral("Weighted average P&L of bill EB %1 line 1")
                  .arg(One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {sold})));
    EXPECT_EQ(Gl_Paise("1500"), 233333);
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");

    const qint32 rest = Sell(7, {{{{first, {50, 0}, 50000}}, 200000}, {{{second, {50, 0}, 150000}}, 250000}});
    EXPECT_EQ(Gl_Paise("1500"), 0);
    EXPECT_EQ(Equity_Holding(conn(), 1, QStringLiteral("01"), 7, QDate(2025, 3, 31)).costPaise, 0);
    EXPECT_GT(Journal_Of(rest), 0);
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");

    // The same sale on a company the earlier program valued: costed at
    // 1,000.00 (50 of 200 costing 4,000.00), placed, no journal. (Turned
    // first in, first out, the company had the sales above booked at their
    // lots' costs again, which the earlier program's valuing leaves so.)
    const qint64 lot = Lot(8, "100", 300000);
    Value_Company("F");
    Lot(8, "100", 100000);
    const qint32 old = Sell_From(8, lot, "50", QDate(2024, 7, 1), 125000, true);
    conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = 1"));
    {
        orv::db::Transaction trx(conn());
        orv::server::Value_Company_At_Wtavg(conn(), 1);
        trx.Commit();
    }
    EXPECT_EQ(Faults_Of(old, 0),
              QStringLiteral("Sale line %1/1%2 of equity 8 of weighted-average company 1 has no profit-and-loss journal; the "
                             "weighted costs of its sales make it move 500.00 Dr on GL 1500")
                  .arg(old)
                  .arg(Known(old, 1, 8))
                  .toStdString());
}

// A bill sold at weighted average and reversed once the company is valued
// first in, first out takes its journal with it: valued at weighted average
// again, the books check clean.
TEST_F(Wtavg_Journals, ABillReversedAfterTheCompanyLeftTheWeightedAverageReversesItsJournal) {
    const qint64 lot = Lot(7, "100", 100000);
    const qint32 sold = Sell(7, {{{{lot, {40, 0}, 40000}}, 100000}});
    const qint64 journal = Journal_Of(sold);
    ASSERT_GT(journal, 0);
    Value_Company("F");
    ASSERT_EQ(Reverse(sold).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    EXPECT_EQ(One("SELECT DISTINCT TM_STATUS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {journal}), "R");
    Value_Company("W");
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
}

// A switch that needs a journal and cannot make one is refused, the caller
// rolling back: nothing is placed, costed or journalled, and the company
// keeps its method. Below the refusal's own text it says what is missing:
// the equity type whose P&L code the GL master lacks, the company and year
// without the journal type, the type and year without a barrel.
TEST_F(Wtavg_Journals, ASwitchWithoutAnOpenPeriodOrTheJournalsTypeOrBarrelWritesNothing) {
    const qint64 lot = Lot(7, "100", 100000);
    Value_Company("F");
    Lot(7, "100", 300000);
    const qint32 sold = Sell_From(7, lot, "50", QDate(2024, 7, 1), 125000, true);
    const QString valued = QStringLiteral("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_WRITE_ORDER IS NOT NULL"
                                          " OR ET_COST_WTAVG IS NOT NULL OR ET_TRXID_PLJV IS NOT NULL");
    const QString before = One(valued);
    struct Case {
        const char* what;
        const char* plant;
        const char* said;
        const char* below;
    };
    const Case cases[] = {
        {"no open period", "UPDATE ZB_FIN_PERIOD_STATUS SET GS_PERIOD_STATUS = 'C'",
         "Error : No period of company 1 is open for the profit-and-loss journals of the sales it values at Weighted Avg: "
         "open a period and save again",
         ""},
        {"the type's P&L code not in the GL master", "UPDATE ZB_EQUITY_TYPES SET EQ_GL_PL = '9999' WHERE EQ_TYPE = 'T1'",
         "Error : P&L GL code 9999 of equity type T1 is not in the GL master",
         "A sale's profit or loss is booked on its equity type's P&L GL code: define GL code 9999, or give equity type T1 a "
         "P&L GL code the GL master holds, and save again."},
        {"no computer-generated journal type", "UPDATE ZB_TRXTYPE SET TRX_ACTIVE_YN = 'N' WHERE TRX_TYPE = 'ERV'",
         "Error : Transaction type is not defined. Cannot Proceed",
         "Company 1 has no active transaction type of document code 15 (the computer-generated journal), which the "
         "profit-and-loss journals of this change of method take in year 2025. Define one in TrxTypes, with its barrel for "
         "year 2025, and save again."},
        {"no barrel of the type", "DELETE FROM ZB_TRX_BARREL WHERE TB_TRX_TYPE = 'ERV'", "Error : Document Barrel not defined",
         "Transaction type ERV of company 1 has no number barrel for year 2025, in which this change of method numbers its "
         "profit-and-loss journals. Define it in Document Barrel and save again."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        QString said, below;
        {
            orv::db::Transaction trx(conn());
            conn().Execute(QLatin1String(k.plant));
            orv::db::Row r(QStringLiteral("ZB_COMPANYMST"));
            r.Set(QStringLiteral("CP_EQUITY_PL_METHOD"), QStringLiteral("W"));
            try {
                orv::ledger::Update_Company_Row(conn(), 1, r);
            } catch (const orv::db::Refusal& e) {
                said = e.text;
                below = e.informative;
            }
        }
        EXPECT_EQ(said.toStdString(), k.said);
        EXPECT_EQ(below.toStdString(), k.below);
        EXPECT_EQ(One("SELECT CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST WHERE CP_COMPANYID = 1"), "F");
        EXPECT_EQ(One(valued), before);
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = ?", {orv::ledger::Jv_Equity_PnL}), "0");
    }
    Value_Company("W");
    EXPECT_GT(Journal_Of(sold), 0);
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
}

// A change of method applies from the first equity year no carry closed.
// Each book buys 100 shares for 1,000.00 (1 May 2024) and 100 for 3,000.00
// (1 June), sells the first 100 (1 July) and carries the year 2024-25 (no
// market rate) under first in, first out; valued at weighted average then,
// the old sale keeps its lot's 1,000.00 with no journal of the change, 1
// April 2025 holds the 100 carried for 3,000.00, as the shares' GL code
// does, and a sale of 50 of the new year costs 1,500.00. The second book
// sells at weighted average first (2,000.00, its journal booking the 2,500.00
// proceeds down to it) and is turned first in, first out before the carry:
// its sale books its lot's 1,000.00 again, in the latest open period, so
// that the GL code holds the 3,000.00 the lots do; turning it so without an
// open period is refused with nothing written.
class Method_Change : public Wtavg_Journals {
protected:
    const QString Journals = QStringLiteral("SELECT COUNT(DISTINCT TM_TRXID) FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = %1")
                                 .arg(orv::ledger::Jv_Equity_PnL);
    // The year-end carry of 2024-25's investments (no market rate), and the
    // new year, whose periods take a change's journals, its profit and loss
    // brought in on a GL code of its own.
    void Carry_Year(int lots = 1) {
        ASSERT_EQ(Carry_Investments(), lots);
        New_Year();
    }
    void New_Year() {
        orv::test::Define_Gl(conn(), QStringLiteral("3000"), QStringLiteral("L"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_SYSTEM_PARA (SP_PROFITLOSS_GL) VALUES ('3000')"));
        orv::test::Define_Year(conn(), 1, QStringLiteral("2026"), QDate(2025, 4, 1));
        conn().Execute(QStringLiteral("INSERT INTO ZB_TRX_BARREL (TB_YEAR, TB_COMPANY, TB_TRX_TYPE, TB_AUTOGENERATE,"
                                      " TB_START_NUMBER, TB_END_NUMBER, TB_NEXT_NUMBER) VALUES ('2026', 1, 'ERV', 'Y', 1, 999999, 1)"));
    }
    qint64 Carried_Lot(qint64 equity) {
        return One("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ? AND ET_EQUITY_TRX = 'P' AND ET_TRXID_MAIN IS NULL",
                   {equity})
            .toLongLong();
    }
    // Every column of every lot row of the closed year 2024-25, the lots its
    // carry opened on its last day among them.
    std::vector<std::string> Closed_Year_Rows() {
        std::vector<std::string> out;
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT * FROM ZB_EQUITY_TRX WHERE ET_EQCONTRACT_DATE < ? ORDER BY ET_TRXID"), {QDate(2025, 4, 1)});
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            for (int k = 0; k < rs.FieldCount(); ++k)
                row << rs.FieldName(k) + QLatin1Char('=') +
                           (rs.Fields(k).IsNull() ? QStringLiteral("NULL") : rs.Fields(k).Value.toString());
            out.push_back(row.join(QLatin1Char(' ')).toStdString());
        }
        return out;
    }
    // The book, first valued first in, first out or at weighted average.
    void Book(bool weightedFirst) {
        const qint64 equity = weightedFirst ? 12 : 11;
        if (!weightedFirst) Value_Company("F");
        const qint64 first = Lot(equity, "100", 100000, QDate(2024, 5, 1));
        Lot(equity, "100", 300000, QDate(2024, 6, 1));
        const qint32 old = Sell_From(equity, first, "100", QDate(2024, 7, 1), 250000, !weightedFirst);
        const qint64 before = Gl_Paise("1500");
        if (weightedFirst) {
            EXPECT_EQ(Sale_Rows(old), std::vector<std::string>{Row_Text(1, 200000, orv::money::Figure{200000, 4})});
            const QString written = QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN");
            const QString lines = One(written);
            {
                orv::db::Transaction trx(conn());
                conn().Execute(QStringLiteral("UPDATE ZB_FIN_PERIOD_STATUS SET GS_PERIOD_STATUS = 'C'"));
                orv::db::Row r(QStringLiteral("ZB_COMPANYMST"));
                r.Set(QStringLiteral("CP_EQUITY_PL_METHOD"), QStringLiteral("F"));
                EXPECT_THROW(orv::ledger::Update_Company_Row(conn(), 1, r), orv::db::Refusal);
            }
            EXPECT_EQ(One(written), lines);
            EXPECT_EQ(One("SELECT CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST WHERE CP_COMPANYID = 1"), "W");
            Value_Company("F");
            EXPECT_EQ(Journal_Lines(Journal_Of(old)), (std::vector<std::string>{"1500 D 1500.00", "4000 C 1500.00"}));
            // Narrated as what it books, the lots' cost; the journal it
            // replaces keeps its words.
            const QString bill = One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {old});
            EXPECT_EQ(One("SELECT DISTINCT TM_PARTICULARS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {Journal_Of(old)}),
                      QStringLiteral("First in, first out P&L of bill EB %1 line 1").arg(bill));
            EXPECT_EQ(One("SELECT DISTINCT TM_PARTICULARS FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = ? AND TM_STATUS = 'R'",
                          {orv::ledger::Jv_Equity_PnL}),
                      QStringLiteral("Weighted average P&L of bill EB %1 line 1").arg(bill));
            EXPECT_EQ(Gl_Paise("1500") - before, 100000);
            EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
        }
        EXPECT_EQ(Gl_Paise("1500"), 300000);
        Carry_Year();
        const QString made = One(Journals);
        const std::vector<std::string> closed = Closed_Year_Rows();
        ASSERT_FALSE(closed.empty());

        // No row of the closed year changes at a change of method, either
        // way: the walk takes its sale at its lots' cost.
        Value_Company("W");
        EXPECT_EQ(One(Journals), made);
        EXPECT_EQ(Closed_Year_Rows(), closed);
        EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
        Value_Company("F");
        EXPECT_EQ(Closed_Year_Rows(), closed);
        EXPECT_EQ(Gl_Paise("1500"), 300000);
        EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
        Value_Company("W");
        EXPECT_EQ(One(Journals), made);
        EXPECT_EQ(Closed_Year_Rows(), closed);
        // The weighted profit and loss shows the closed year's sale at its
        // lot's cost and rate.
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME, EM_LISTED_UNLISTED) VALUES (?, 'TARN', 'L')"),
                       {equity});
        orv::equity::Pnl_Criteria year{{1}, QStringLiteral("01"), equity, QDate(2024, 4, 1), QDate(2025, 3, 31), false, true};
        const std::vector<orv::equity::Pnl_Sale> sold = orv::equity::Query_Equity_PnL(conn(), year);
        ASSERT_EQ(sold.size(), 1u);
        EXPECT_EQ(sold[0].costPaise, 100000);
        ASSERT_TRUE(sold[0].purRate);
        EXPECT_EQ(sold[0].purRate->Units(4), 100000);
        const orv::equity::Cardex card =
            orv::equity::Query_Cardex(conn(), {1, QStringLiteral("01"), equity, QDate(2025, 3, 31), true});
        std::vector<std::string> sales;
        for (const orv::equity::Cardex_Row& r : card.rows)
            if (r.kind == QLatin1String("S") && r.billNo.isEmpty())
                sales.push_back(std::to_string(r.cost.value_or(-1)) + " " + std::to_string(r.wtRate ? r.wtRate->Units(4) : -1));
        EXPECT_EQ(sales, std::vector<std::string>{"100000 100000"});
        const Weighted_Holding opening = Equity_Holding(conn(), 1, QStringLiteral("01"), equity, QDate(2025, 4, 1));
        EXPECT_EQ(opening.qtyUnits, 1000000);
        EXPECT_EQ(opening.costPaise, 300000);
        EXPECT_EQ(Gl_Paise("1500"), 300000);
        const qint32 sale = Sell_From(equity, Carried_Lot(equity), "50", QDate(2025, 5, 2), 200000);
        EXPECT_EQ(Sale_Rows(sale), std::vector<std::string>{Row_Text(1, 150000, orv::money::Figure{300000, 4})});
        EXPECT_EQ(Gl_Paise("1500"), 150000);
        EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
    }
};


TEST_F(Method_Change, FirstInFirstOutCarriedThenWeighted) { Book(false); }
TEST_F(Method_Change, WeightedThenFirstInFirstOutCarriedThenWeighted) { Book(true); }

// The book carried at weighted average (the 100 left at 2,000.00) and then
// turned first in, first out: the closed year keeps its cost and journal,
// the carried lot is the new year's opening at 2,000.00, a new-year sale of
// 50 books its 1,000.00, and the checker still holds the closed year to the
// weighted average it was carried under.
TEST_F(Method_Change, AYearCarriedAtWeightedAverageKeepsItAndIsCheckedSoOnceTheCompanyIsFirstInFirstOut) {
    const qint64 first = Lot(13, "100", 100000, QDate(2024, 5, 1));
    Lot(13, "100", 300000, QDate(2024, 6, 1));
    const qint32 old = Sell_From(13, first, "100", QDate(2024, 7, 1), 250000);
    Carry_Year();
    const QString made = One(Journals);
    Value_Company("F");
    EXPECT_EQ(One(Journals), made);
    EXPECT_EQ(Sale_Rows(old), std::vector<std::string>{Row_Text(1, 200000, orv::money::Figure{200000, 4})});
    EXPECT_EQ(Gl_Paise("1500"), 200000);
    const qint64 carried = Carried_Lot(13);
    EXPECT_EQ(One("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {carried}).toDouble(), 2000);
    Sell_From(13, carried, "50", QDate(2025, 5, 2), 150000, true);
    EXPECT_EQ(Gl_Paise("1500"), 100000);
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
    conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_COST_WTAVG = 1500 WHERE ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'S'"),
                   {old});
    EXPECT_TRUE(orv::ledger::Check_Books(conn()).contains(
        QStringLiteral("Sale line %1/1%2 of equity 13 of weighted-average company 1 is costed at 1500.00; the holding before it "
                       "makes it 2000.00")
            .arg(old)
            .arg(Known(old, 1, 13))));
}

// A change of method books again every open-year sale, of every kind of
// document. Equity 30 of the weighted company: bills buy 100 shares for
// 1,000.00 (1 June) and 100 for 3,000.00 (2 June); an equity journal sells
// 50 of the first lot (1 July) typed at their weighted cost, 1,000.00; the
// trade import sells 40 more of it (5 July) for the broker's 1,500.00,
// costed 800.00, whose 700.00 of profit stays on the shares' GL code (the
// import books no journal); a last equity journal sells 10 (8 July) and is
// reversed. GL 1500 holds 1,500.00, the holding 2,200.00. First in, first
// out the lots cost the sales 500.00 and 400.00: the equity journal's is
// journalled 500.00 and the import's 1,100.00 onto GL 1500, which then
// holds the lots' 3,100.00; at weighted average again the equity journal's
// journal is reversed and the import's booked afresh at 700.00, GL 1500
// holding the holding's 2,200.00. The reversed sale and its reversal are
// left alone. Without an open period the change is refused with nothing
// written.
TEST_F(Method_Change, EverySaleOfAnOpenYearIsBookedAgainWhateverItsDocumentAndTheSharesGlCodeHoldsTheStock) {
    using orv::money::Figure;
    const qint64 equity = 30;
    const qint64 first = Lot(equity, "100", 100000, QDate(2024, 6, 1));
    Lot(equity, "100", 300000, QDate(2024, 6, 2));
    // An equity journal's sale, its lots staged as the lot panel stages them.
    const auto journal_sale = [&](const char* qty, qint64 paise, qint64 lotCost, const QDate& day) {
        Sale_Allocation a = Sale(1, {{first, *orv::money::ParseFigure(QLatin1String(qty)), lotCost}}, paise);
        a.group = QStringLiteral("01");
        a.equityId = equity;
        a.contractDate = day;
        Stage_Sale(conn(), a);
        orv::jv::Ledger_Lines lines{Journal_Line(1, "1500", paise, orv::entry::Side::Cr),
                                    Journal_Line(2, "2100", paise, orv::entry::Side::Dr)};
        Trade(lines[0], "S", equity, *orv::money::ParseFigure(QLatin1String(qty)), Figure{20, 0}, day);
        return Save_Journal(lines);
    };
    const qint64 typed = journal_sale("50", 100000, 50000, QDate(2024, 7, 1));
    const qint64 imported = Import(equity, false, "40", 150000, QDate(2024, 7, 5));
    const qint64 undone = journal_sale("10", 20000, 10000, QDate(2024, 7, 8));
    ASSERT_EQ(Reverse(static_cast<qint32>(undone)).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    EXPECT_EQ(Sale_Rows(typed), std::vector<std::string>{Row_Text(1, 100000, Figure{200000, 4})});
    EXPECT_EQ(Sale_Rows(imported), std::vector<std::string>{Row_Text(1, 80000, Figure{200000, 4})});
    const auto lots = [&] {
        return One(QStringLiteral("SELECT %1 FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ? AND ET_EQUITY_TRX = 'P'")
                       .arg(orv::money::Sum_Paise_Sql(conn(), QStringLiteral("ET_BALAMT"))),
                   {equity})
            .toLongLong();
    };
    const auto holding = [&] { return Equity_Holding(conn(), 1, QStringLiteral("01"), equity, QDate(2025, 3, 31)).costPaise; };
    EXPECT_EQ(Gl_Paise("1500"), 400000 - 100000 - 150000);
    EXPECT_EQ(holding(), 220000);
    const QString reversed = One("SELECT TM_REV_TRXID FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {undone});
    const QString untouched = QStringLiteral("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN IN (?, ?)"
                                             " AND ET_TRXID_PLJV IS NOT NULL");

    // Refused where it cannot be done, with nothing written.
    const QString lines = One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN");
    {
        orv::db::Transaction trx(conn());
        conn().Execute(QStringLiteral("UPDATE ZB_FIN_PERIOD_STATUS SET GS_PERIOD_STATUS = 'C'"));
        orv::db::Row r(QStringLiteral("ZB_COMPANYMST"));
        r.Set(QStringLiteral("CP_EQUITY_PL_METHOD"), QStringLiteral("F"));
        try {
            orv::ledger::Update_Company_Row(conn(), 1, r);
            ADD_FAILURE() << "changed";
        } catch (const orv::db::Refusal& e) {
            EXPECT_EQ(e.text.toStdString(), "Error : No period of company 1 is open for the profit-and-loss journals of the "
                                            "sales it values at FIFO: open a period and save again");
        }
    }
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), lines);
    EXPECT_EQ(One("SELECT CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST WHERE CP_COMPANYID = 1"), "W");

    const orv::ledger::Method_Change toLots = Value_Company("F");
    EXPECT_EQ(toLots.sales, 2);
    EXPECT_EQ(toLots.net, (std::map<QString, qint64>{{QStringLiteral("1500"), 50000 + 110000}}));
    EXPECT_EQ(Journal_Lines(Journal_Of(typed)), (std::vector<std::string>{"1500 D 500.00", "4000 C 500.00"}));
    EXPECT_EQ(Journal_Lines(Journal_Of(imported)), (std::vector<std::string>{"1500 D 1100.00", "4000 C 1100.00"}));
    EXPECT_EQ(One("SELECT DISTINCT TM_PARTICULARS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {Journal_Of(typed)}),
              QStringLiteral("First in, first out P&L of equity journal JE %1 line 1")
                  .arg(One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1", {typed})));
    EXPECT_EQ(Gl_Paise("1500"), lots());
    EXPECT_EQ(lots(), 300000 + 10000);
    EXPECT_EQ(One(untouched, {undone, reversed}), "0");
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");

    const orv::ledger::Method_Change toWeighted = Value_Company("W");
    EXPECT_EQ(toWeighted.sales, 2);
    EXPECT_EQ(Journal_Of(typed), 0);
    EXPECT_EQ(Journal_Lines(Journal_Of(imported)), (std::vector<std::string>{"1500 D 700.00", "4000 C 700.00"}));
    EXPECT_EQ(Gl_Paise("1500"), holding());
    EXPECT_EQ(holding(), 220000);
    EXPECT_EQ(One(untouched, {undone, reversed}), "0");
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(toWeighted.net, (std::map<QString, qint64>{{QStringLiteral("1500"), -50000 - 110000 + 70000}}));
    // Saved again at its method, the company books nothing.
    const QString journals = One(Journals);
    EXPECT_FALSE(Value_Company("W").changed);
    EXPECT_EQ(One(Journals), journals);
}

// Both lots carried at weighted average, at 2,000.00 each, and the company
// then turned first in, first out: the carried lots are kept and no journal
// is made; a new-year sale of 50 costs 1,000.00, and the checker holds the
// carry to the weighted average it was valued by, whatever the company's
// method now.
TEST_F(Method_Change, LotsCarriedAtWeightedAverageKeepTheirSharesOnceTheCompanyIsFirstInFirstOut) {
    Lot(14, "100", 100000, QDate(2024, 5, 1), 10);
    Lot(14, "100", 300000, QDate(2024, 6, 1), 30);
    Carry_Year(2);
    const QString made = One(Journals);
    Value_Company("F");
    EXPECT_EQ(One(Journals), made);
    const QString carried = QStringLiteral("SELECT %1(ET_TRXID) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = 14 AND ET_EQUITY_TRX = 'P'"
                                           " AND ET_TRXID_MAIN IS NULL");
    const qint64 first = One(carried.arg(QStringLiteral("MIN"))).toLongLong();
    EXPECT_EQ(One("SELECT ET_AMOUNT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {first}).toDouble(), 2000);
    EXPECT_EQ(One("SELECT ET_AMOUNT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {One(carried.arg(QStringLiteral("MAX")))}).toDouble(),
              2000);
    EXPECT_EQ(Gl_Paise("1500"), 400000);
    const qint32 sale = Sell_From(14, first, "50", QDate(2025, 5, 2), 150000, true);
    EXPECT_EQ(One("SELECT ET_COST FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'S'", {sale}).toDouble(), 1000);
    EXPECT_EQ(Gl_Paise("1500"), 300000);
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
}

// A weighted year closed without its own carry hands its holding on as the
// carry at cost would: lots of 1,000.00 and 3,000.00, 100 sold for 2,500.00
// at 2,000.00 from the first, and the year closed by Close Equity Year or by
// the Inventory group's carry (which closes every group). The lot left is
// carried at its share, 2,000.00, nothing written down and no journal made;
// turned first in, first out, the new year's sale of 50 costs 1,000.00, and
// the shares' GL code and the lot then hold 1,000.00 each, the books clean.
class Closed_Without_Carry : public Method_Change, public ::testing::WithParamInterface<bool> {};

TEST_P(Closed_Without_Carry, AWeightedYearClosedWithoutItsCarryHandsItsHoldingOnAtCost) {
    const bool byInventory = GetParam();
    const qint64 equity = 15;
    const qint64 first = Lot(equity, "100", 100000, QDate(2024, 4, 10), 10);
    Lot(equity, "100", 300000, QDate(2024, 4, 11), 30);
    Sell_From(equity, first, "100", QDate(2024, 4, 15), 250000);
    EXPECT_EQ(Gl_Paise("1500"), 200000);
    const QString made = One(Journals), lines = One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN");
    if (byInventory) {
        Carry_Request carry;
        carry.company = 1;
        carry.group = QStringLiteral("03");
        carry.from = QDate(2024, 4, 1);
        carry.to = QDate(2025, 3, 31);
        EXPECT_TRUE(Groups_Left_To_Carry(conn(), 1, QStringLiteral("03"), carry.to).isEmpty());
        EXPECT_EQ(Carry_Forward(conn(), carry), 0);
    } else {
        orv::db::Transaction trx(conn());
        Close_Equity_Year(conn(), 1, QStringLiteral("2025"));
        trx.Commit();
    }
    EXPECT_EQ(One("SELECT MIN(GC_EQUITYYEAR_STATUS_01 || GC_EQUITYYEAR_STATUS_02 || GC_EQUITYYEAR_STATUS_03 ||"
                  " GC_EQUITYYEAR_STATUS_04 || GC_EQUITYYEAR_METHOD_01) FROM ZB_FIN_CALENDER WHERE GC_YEAR = '2025'"),
              "CCCCW");
    EXPECT_EQ(One(Journals), made);
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), lines);
    const qint64 carried =
        One("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ? AND ET_EQUITY_TRX = 'P' AND ET_TRXID_MAIN IS NULL",
            {equity})
            .toLongLong();
    EXPECT_EQ(One("SELECT ET_AMOUNT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {carried}).toDouble(), 2000);
    EXPECT_EQ(Gl_Paise("1500"), 200000);
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
    New_Year();
    Value_Company("F");
    EXPECT_EQ(One(Journals), made);
    const qint32 sale = Sell_From(equity, carried, "50", QDate(2025, 5, 2), 150000, true);
    EXPECT_EQ(One("SELECT ET_COST FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'S'", {sale}).toDouble(),
              1000);
    EXPECT_EQ(Gl_Paise("1500"), 100000);
    EXPECT_EQ(One("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {carried}).toDouble(), 1000);
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(By, Closed_Without_Carry, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TheInventoryGroupsCarry" : "CloseEquityYear"; });

// A weighted year whose carry cannot run is not closed without it: with a
// sale of the investments dated after the year, Close Equity Year is
// refused in its own words, the carry's below them, with nothing written.
TEST_F(Method_Change, AWeightedYearWhoseCarryCannotRunIsNotClosed) {
    const qint64 lot = Lot(17, "100", 100000, QDate(2024, 4, 10), 10);
    Sell_From(17, lot, "10", QDate(2025, 4, 2), 15000);
    const QString rows = One("SELECT COUNT(*) FROM ZB_EQUITY_TRX");
    try {
        orv::db::Transaction trx(conn());
        Close_Equity_Year(conn(), 1, QStringLiteral("2025"));
        ADD_FAILURE() << "closed";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ(r.text, QStringLiteral("Error : Transactions with contract date > 31-Mar-2025 already entered., cannot proceed."));
        EXPECT_TRUE(r.informative.startsWith(QStringLiteral("Closing the equity year carries the investments (group 01)")))
            << r.informative.toStdString();
    }
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), rows);
    EXPECT_EQ(One("SELECT MIN(GC_EQUITYYEAR_STATUS_01 || GC_EQUITYYEAR_STATUS_03) FROM ZB_FIN_CALENDER WHERE GC_YEAR = '2025'"),
              "OO");
}

// A year one of whose calendar rows is closed for the Inventory group (the
// rest open) is closed, by the one reading every reader asks: Close Equity
// Year refuses it before it carries or closes anything (it used to close
// every group without the investments' carry), the valuation sheet finds it
// closed, and the next year is the first open one. A year whose rows give it
// two spans is refused too, nothing written.
TEST_F(Method_Change, AYearAnyCalendarRowOfWhichIsClosedIsClosedForEveryReader) {
    Lot(18, "100", 100000, QDate(2024, 4, 10), 10);
    New_Year();
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_EQUITYYEAR_STATUS_03 = 'C' WHERE GC_YEAR = '2025'"
                                  " AND GC_PERIOD_NO = 12"));
    const QString rows = One("SELECT COUNT(*) FROM ZB_EQUITY_TRX");
    EXPECT_TRUE(orv::server::Equity_Year_Closed(conn(), 1, QStringLiteral("2025"), QStringLiteral("03")));
    EXPECT_FALSE(orv::server::Equity_Year_Closed(conn(), 1, QStringLiteral("2025"), QStringLiteral("01")));
    EXPECT_FALSE(orv::server::Equity_Year_Closed(conn(), 1, QStringLiteral("2026"), QStringLiteral("03")));
    const QString closedRows = QStringLiteral("SELECT COUNT(*) FROM ZB_FIN_CALENDER o WHERE o.GC_YEAR = '2025' AND ");
    EXPECT_EQ(One(closedRows + orv::server::Equity_Year_Closed_Sql(QStringLiteral("o.GC_COMPANY"), QStringLiteral("o.GC_YEAR"),
                                                                   QStringLiteral("03"))),
              "12");
    EXPECT_EQ(One(closedRows + orv::server::Equity_Year_Closed_Sql(QStringLiteral("o.GC_COMPANY"), QStringLiteral("o.GC_YEAR"),
                                                                   QStringLiteral("01"))),
              "0");
    EXPECT_FALSE(Equity_Year_Open(conn(), 1, QStringLiteral("03"), QDate(2024, 4, 1), QDate(2025, 3, 31)));
    EXPECT_TRUE(Equity_Year_Open(conn(), 1, QStringLiteral("01"), QDate(2024, 4, 1), QDate(2025, 3, 31)));
    EXPECT_EQ(First_Open_Equity_Year(conn(), 1), QStringLiteral("2026"));
    const auto refused = [&](const std::string& words) {
        try {
            Close_Equity_Year_Again_On_Deadlock(conn(), 1, QStringLiteral("2025"));
            ADD_FAILURE() << "closed";
        } catch (const orv::db::DbError& e) {
            EXPECT_EQ(e.Description.toStdString(), words);
        }
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), rows);
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_CALENDER WHERE GC_YEAR = '2025' AND (GC_EQUITYYEAR_STATUS_01 = 'C'"
                      " OR GC_EQUITYYEAR_STATUS_02 = 'C' OR GC_EQUITYYEAR_STATUS_04 = 'C')"),
                  "0");
    };
    refused("The equity year 2025 of company 1 is closed already");
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_EQUITYYEAR_STATUS_03 = 'O' WHERE GC_YEAR = '2025'"));
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_YEAR_END_DATE = ? WHERE GC_YEAR = '2025' AND GC_PERIOD_NO = 1"),
                   {QDate(2025, 3, 30)});
    refused("The calendar's rows of year 2025 of company 1 give it different days: mend them in Define Calendar, then "
            "close the year");
}

// A year closed under one method is checked by it once the company is valued
// the other way: a sound book of such a year stays clean, and each fault
// planted on it (then rolled back) is named as that method names it. Each
// case is an equity of the year 2024-25, carried (no market rate) before
// the change; `found` is part of a text the checker gives.
struct Closed_Case {
    const char* what;
    const char* plant;  // SQL ({sale} the case's sale bill, {journal} its journal, {lot} its lot or carried lot)
    const char* found;  // ({sale}, {journal}, {lot}, {bill} the lot's bill, {words} the sale's line as the user knows it)
};

class Closed_Year_Method : public Method_Change {
protected:
    struct Made {
        qint64 equity = 0, sale = 0, journal = 0, lot = 0;
    };
    void Run(const std::vector<Made>& made, const std::vector<std::pair<size_t, Closed_Case>>& cases) {
        EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
        for (const auto& [which, k] : cases) {
            SCOPED_TRACE(k.what);
            const Made& m = made[which];
            const auto fill = [&](const char* text) {
                return QString(QLatin1String(text))
                    .replace(QLatin1String("{sale}"), QString::number(m.sale))
                    .replace(QLatin1String("{journal}"), QString::number(m.journal))
                    .replace(QLatin1String("{lot}"), QString::number(m.lot))
                    .replace(QLatin1String("{bill}"), QString::number(m.lot ? Bill_Of_Lot(m.lot) : 0))
                    .replace(QLatin1String("{words}"), m.sale ? Known(m.sale, 1, m.equity) : QString());
            };
            orv::db::Transaction trx(conn());  // rolled back
            conn().Execute(fill(k.plant));
            const QString said = orv::ledger::Check_Books(conn()).join(QLatin1Char('\n'));
            EXPECT_TRUE(said.contains(fill(k.found))) << said.toStdString();
        }
    }
};

// Carried at weighted average, then valued first in, first out. Equity 21:
// lots of 1,000.00 and 3,000.00, 100 sold for 2,500.00 at 2,000.00, its
// journal moving 500.00. Equity 22: 50 of a lot of 1,000.00 sold for
// 1,000.00 and the sale reversed, then a lot of 3,000.00 bought before it:
// the reversed sale stands on nothing. Equity 23: lots of 1,000.00 and
// 3,000.00, 50 sold at 1,000.00, that sale reversed and then the second
// lot's bill. Equity 24: an opening stock of 100 at 10.00 beside a lot of
// 100 for 3,000.00, 100 sold at 2,000.00.
TEST_F(Closed_Year_Method, AYearClosedAtWeightedAverageIsCheckedSoOnceTheCompanyIsFirstInFirstOut) {
    std::vector<Made> made(4);
    {
        Made& m = made[0];
        m.equity = 21;
        const qint64 a = Lot(21, "100", 100000, QDate(2024, 5, 1));
        Lot(21, "100", 300000, QDate(2024, 6, 1));
        m.sale = Sell_From(21, a, "100", QDate(2024, 7, 1), 250000);
        m.journal = Journal_Of(m.sale);
    }
    {
        Made& m = made[1];
        m.equity = 22;
        const qint64 a = Lot(22, "100", 100000, QDate(2024, 5, 1));
        m.sale = Sell_From(22, a, "50", QDate(2024, 7, 1), 100000);
        ASSERT_EQ(Reverse(m.sale).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
        m.lot = Lot(22, "100", 300000, QDate(2024, 6, 1));
    }
    {
        Made& m = made[2];
        m.equity = 23;
        const qint64 a = Lot(23, "100", 100000, QDate(2024, 5, 1));
        m.lot = Lot(23, "100", 300000, QDate(2024, 6, 1));
        m.sale = Sell_From(23, a, "50", QDate(2024, 7, 1), 100000);
        EXPECT_EQ(Sale_Rows(m.sale), std::vector<std::string>{Row_Text(1, 100000, orv::money::Figure{200000, 4})});
        ASSERT_EQ(Reverse(m.sale).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
        ASSERT_EQ(Reverse(static_cast<qint32>(Bill_Of_Lot(m.lot))).outcome, Bank_Reversal_Outcome::Reversed)
            << Last_Message().toStdString();
    }
    {
        Made& m = made[3];
        m.equity = 24;
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_OPENING_RATES (OR_COMPANY, OR_EQUITYGRP, OR_EQUITY_ID,"
                                      " OR_OP_STOCK, OR_OP_RATE, OR_YEAR) VALUES (1, '01', 24, 100, 10, '2007')"));
        const qint64 a = Lot(24, "100", 300000, QDate(2024, 5, 1));
        m.sale = Sell_From(24, a, "100", QDate(2024, 7, 1), 200000);
        EXPECT_EQ(Sale_Rows(m.sale), std::vector<std::string>{Row_Text(1, 200000, orv::money::Figure{200000, 4})});
    }
    Carry_Year(4);
    Value_Company("F");
    const std::vector<std::pair<size_t, Closed_Case>> cases = {
        {0, {"its rows' link to its journal emptied",
             "UPDATE ZB_EQUITY_TRX SET ET_TRXID_PLJV = NULL WHERE ET_TRXID_MAIN = {sale}",
             "Sale line {sale}/1{words} of equity 21 of weighted-average company 1 has no profit-and-loss journal; the "
             "weighted costs of its sales make it move 500.00 Dr on GL 1500"}},
        {0, {"its journal's figure changed",
             "UPDATE ZB_FIN_TRXMAIN SET TM_AMOUNT_CONVERTED = 400 WHERE TM_TRXID = {journal}",
             "moves 400.00 Dr on GL 1500 for it; the weighted costs of its sales make it 500.00 Dr"}},
        {1, {"the reversal's copy of the sale costed otherwise",
             "UPDATE ZB_EQUITY_TRX SET ET_COST_WTAVG = -400 WHERE ET_TRXID_MAIN ="
             " (SELECT TM_REV_TRXID FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = {sale} AND TM_SRNO = 0) AND ET_EQUITY_TRX = 'S'",
             "Sale line {sale}/1{words} of equity 22 of weighted-average company 1 is costed at 500.00; the holding before "
             "it makes it 1000.00"}},
        {2, {"the sale standing again beside the reversed lot",
             "UPDATE ZB_FIN_TRXMAIN SET TM_STATUS = NULL WHERE TM_TRXID = {sale}",
             "of reversed document {bill} is in the weighted-average cost of sale"}},
        {3, {"the opening stock's rate changed", "UPDATE ZB_EQUITY_OPENING_RATES SET OR_OP_RATE = 20 WHERE OR_EQUITY_ID = 24",
             "Sale line {sale}/1{words} of equity 24 of weighted-average company 1 is costed at 2000.00; the holding before "
             "it makes it 2500.00"}},
    };
    Run(made, cases);
}

// Carried first in, first out, then valued at weighted average: the lots
// of 1,000.00 and 3,000.00 the carry opened keep their costs (not 2,000.00
// each, their weighted shares), a new-year sale of 50 costs 1,000.00 of
// the 4,000.00 the shares' GL code holds, and a carried lot a paisa dearer
// than its cost share is named by the carry's tie, as the year's method values it.
TEST_F(Closed_Year_Method, AYearClosedFirstInFirstOutIsCheckedSoOnceTheCompanyIsWeighted) {
    Value_Company("F");
    Lot(31, "100", 100000, QDate(2024, 5, 1));
    Lot(31, "100", 300000, QDate(2024, 6, 1));
    Carry_Year(2);
    Value_Company("W");
    std::vector<Made> made(1);
    made[0].equity = 31;
    made[0].lot = One("SELECT MIN(ET_TRXID) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = 31 AND ET_EQUITY_TRX = 'P'"
                      " AND ET_TRXID_MAIN IS NULL")
                      .toLongLong();
    EXPECT_EQ(One("SELECT ET_AMOUNT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {made[0].lot}).toDouble(), 1000);
    EXPECT_EQ(Equity_Holding(conn(), 1, QStringLiteral("01"), 31, QDate(2025, 4, 1)).costPaise, 400000);
    EXPECT_EQ(Gl_Paise("1500"), 400000);
    const qint32 sale = Sell_From(31, made[0].lot, "50", QDate(2025, 5, 2), 150000);
    EXPECT_EQ(Sale_Rows(sale), std::vector<std::string>{Row_Text(1, 100000, orv::money::Figure{200000, 4})});
    EXPECT_EQ(Gl_Paise("1500"), 300000);
    Run(made, {{0, {"a carried lot a paisa dearer",
                    "UPDATE ZB_EQUITY_TRX SET ET_AMOUNT = 1000.01, ET_BALAMT = 500.01 WHERE ET_TRXID = {lot}",
                    "(bill EB 11 line 1, 01-May-2024) stands at 1000.01, above its cost share of 1000.00"}}});
}

// The trade import's sale stands as the import books it, at its proceeds on
// the shares' GL code with no journal, whichever method values its day;
// once a change of method journals it, its journal is held to it and a
// journal gone is named by the import's bill.
TEST_F(Method_Change, AnImportedSaleIsHeldAsTheImportBooksItAndItsChangesJournalByItsBill) {
    const qint64 equity = 31;
    Lot(equity, "100", 100000, QDate(2024, 6, 1));
    const qint64 imported = Import(equity, false, "40", 150000, QDate(2024, 7, 5));
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
    Value_Company("F");
    const qint64 later = Import(equity, false, "10", 30000, QDate(2024, 7, 6));
    EXPECT_EQ(Journal_Of(later), 0);
    EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
    const qint64 journal = Journal_Of(imported);
    ASSERT_NE(journal, 0);
    orv::db::Transaction trx(conn());
    conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"), {journal});
    const QStringList found = orv::ledger::Check_Books(conn()).filter(QStringLiteral("names profit-and-loss journal"));
    ASSERT_EQ(found.size(), 1) << orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(found[0].startsWith(QStringLiteral("Sale line %1/").arg(imported))) << found[0].toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral(" (bill %1 line ").arg(One("SELECT TRIM(TM_TRXTYPE) || ' ' || TM_DOCNO FROM"
                                                                             " ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0",
                                                                             {imported}))))
        << found[0].toStdString();
    EXPECT_TRUE(found[0].endsWith(QStringLiteral("names profit-and-loss journal %1, which is not in the ledger").arg(journal)))
        << found[0].toStdString();
}

} // namespace
} // namespace orv::equity
