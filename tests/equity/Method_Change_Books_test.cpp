// What a change of method books, sale line by sale line: each line on a GL
// code that keeps the stock is journalled to its cost by the new method
// against the P&L code of its own equity type, a line on another code gets
// nothing, every save of a sale but the trade import's leaves the shares'
// GL code at what the holding costs, a change and its return book nothing
// net, and a change to weighted average costs every sale afresh from the
// holding as it stands. The journals are dated in the open period of the
// business day, else in the latest open one.
#include "equity/Equity_Bill_Fixture.h"
#include "equity/core/Equity_Wtavg.h"
#include "ledger/core/Company_Row.h"
#include "ledger/core/Wtavg_Journal.h"
#include "app/Trx_Rows.h"
#include "server/Books_Check.h"
#include "server/Row_Words.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace orv::equity {
namespace {

using orv::money::Figure;

class Method_Books : public fixture::Weighted_Kinds {
protected:
    void SetUp() override {
        Weighted_Kinds::SetUp();
        conn().SetServerNowOverride(QDateTime(QDate(2024, 8, 10), QTime(11, 0)));
        // A second equity type of the investments, its profit and loss on 4100.
        orv::test::Define_Gl(conn(), QStringLiteral("4100"), QStringLiteral("I"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TYPES (EQ_GROUP, EQ_TYPE, EQ_GL_PL) VALUES ('01', 'T2', '4100')"));
    }
    void TearDown() override {
        conn().SetServerNowOverride(QDateTime());
        Weighted_Kinds::TearDown();
    }
    // What the ledger holds on a GL code, debits less credits.
    qint64 Gl(const char* gl) {
        return One(QStringLiteral("SELECT %1 FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = ? AND TM_FINALISED_FLG = 'Y'")
                       .arg(orv::money::Sum_Paise_Sql(conn(), QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN"
                                                                             " TM_AMOUNT_CONVERTED ELSE -TM_AMOUNT_CONVERTED END"))),
                   {QLatin1String(gl)})
            .toLongLong();
    }
    // What the lots cost (first in, first out) and the holdings (weighted).
    qint64 Lots() {
        return One(QStringLiteral("SELECT %1 FROM ZB_EQUITY_TRX WHERE ET_EQUITY_TRX = 'P' AND ET_EQUITYGRP = '01'")
                       .arg(orv::money::Sum_Paise_Sql(conn(), QStringLiteral("ET_BALAMT"))))
            .toLongLong();
    }
    qint64 Holding() {
        qint64 paise = 0;
        for (const qint64 equity : equities_)
            paise += Equity_Holding(conn(), 1, QStringLiteral("01"), equity, QDate(2025, 3, 31)).costPaise;
        return paise;
    }
    std::string Faults() { return orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(); }
    qint64 Journal_Of(qint64 document) {
        return One("SELECT MAX(ET_TRXID_PLJV) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {document}).toLongLong();
    }
    // A bill buying `qty` of the equity of type `type` for `paise` on `day`.
    qint64 Buy(qint64 equity, const char* type, const char* qty, qint64 paise, const QDate& day) {
        equities_.insert(equity);
        const Figure shares = *orv::money::ParseFigure(QLatin1String(qty));
        Bill_Doc b = Bill(QStringLiteral("P"));
        b.equityGroup = QStringLiteral("01");
        b.equityType = QLatin1String(type);
        b.lines = {Shares(1, QStringLiteral("P"), 1, 0, paise, day)};
        b.lines[0].qty = shares;
        b.lines[0].rate = orv::money::Reckoning(paise).Over(shares).As_Figure(4);
        b.lines[0].equityId = equity;
        Save_Bill(b);
        return One("SELECT MAX(ET_TRXID) FROM ZB_EQUITY_TRX").toLongLong();
    }
    // A line of an equity journal's sale: `qty` of the equity's lot `lot`
    // (its lot cost `lotCost`), of type `type`, its line at `paise`.
    struct Journal_Sale {
        qint64 equity, lot;
        const char* type;
        const char* qty;
        qint64 lotCost, paise;
    };
    // One equity journal of 1 July selling the lines, against the broker.
    qint64 Sell_By_Journal(const std::vector<Journal_Sale>& sales) {
        orv::jv::Ledger_Lines lines;
        qint64 total = 0;
        for (const Journal_Sale& s : sales) {
            const int sr = static_cast<int>(lines.size()) + 1;
            const Figure shares = *orv::money::ParseFigure(QLatin1String(s.qty));
            Sale_Allocation a = Sale(sr, {{s.lot, shares, s.lotCost}}, s.paise);
            a.group = QStringLiteral("01");
            a.type = QLatin1String(s.type);
            a.equityId = s.equity;
            Stage_Sale(conn(), a);
            lines.push_back(Journal_Line(sr, "1500", s.paise, orv::entry::Side::Cr));
            Trade(lines.back(), "S", s.equity, shares, Figure{20, 0}, QDate(2024, 7, 1));
            lines.back().equity.type = QLatin1String(s.type);
            total += s.paise;
        }
        lines.push_back(Journal_Line(static_cast<int>(lines.size()) + 1, "2100", total, orv::entry::Side::Dr));
        return Save_Journal(lines);
    }

    std::set<qint64> equities_;
};

// Book 1: equities of types T1 (P&L 4000) and T2 (P&L 4100) each hold 100
// for 1,000.00 and 100 for 3,000.00; one equity journal sells 50 of each at
// the weighted cost, 1,000.00 a line, and the trade import sells 30 more of
// each for 1,200.00 a line on one bill. First in, first out each journal
// sale costs 500.00 and each imported one 300.00, and each line's journal
// goes to its own type's code; weighted again the journal's sale is back at
// its line, the import's lines at their weighted 600.00, and a second round
// trip moves nothing.
TEST_F(Method_Books, ADocumentOfTwoTypesBooksEachLineToItsOwnTypesCode) {
    const qint64 a1 = Buy(41, "T1", "100", 100000, QDate(2024, 6, 1));
    Buy(41, "T1", "100", 300000, QDate(2024, 6, 2));
    const qint64 a2 = Buy(42, "T2", "100", 100000, QDate(2024, 6, 1));
    Buy(42, "T2", "100", 300000, QDate(2024, 6, 2));
    const qint64 jv = Sell_By_Journal({{41, a1, "T1", "50", 50000, 100000}, {42, a2, "T2", "50", 50000, 100000}});
    EXPECT_EQ(Journal_Of(jv), 0);
    EXPECT_EQ(Gl("1500"), Holding());
    Import_Line i1 = Trade_Line(41, false, "30", 120000, QDate(2024, 7, 5), 1);
    Import_Line i2 = Trade_Line(42, false, "30", 120000, QDate(2024, 7, 5), 2);
    i2.typeCode = QStringLiteral("T2");
    const std::vector<Bill_Outcome> saved = Save_Imported({i1, i2}, QDate(2024, 7, 5));
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_TRUE(saved[0].saved) << saved[0].message.toStdString();
    const qint64 imported = saved[0].trxId.value();
    // The import's lines stay at the proceeds: 600.00 of profit a line.
    EXPECT_EQ(Gl("1500"), Holding() - 2 * 60000);
    EXPECT_EQ(Faults(), "");

    const orv::ledger::Method_Change toLots = Value_Company("F");
    EXPECT_EQ(toLots.sales, 4);
    EXPECT_EQ(Journal_Lines(Journal_Of(jv)),
              (std::vector<std::string>{"1500 D 500.00", "4000 C 500.00", "1500 D 500.00", "4100 C 500.00"}));
    EXPECT_EQ(Journal_Lines(Journal_Of(imported)),
              (std::vector<std::string>{"1500 D 900.00", "4000 C 900.00", "1500 D 900.00", "4100 C 900.00"}));
    EXPECT_EQ(Gl("1500"), Lots());
    EXPECT_EQ(Gl("4100"), -140000);
    EXPECT_EQ(Faults(), "");

    Value_Company("W");
    EXPECT_EQ(Journal_Of(jv), 0);
    EXPECT_EQ(Journal_Lines(Journal_Of(imported)),
              (std::vector<std::string>{"1500 D 600.00", "4000 C 600.00", "1500 D 600.00", "4100 C 600.00"}));
    EXPECT_EQ(Gl("1500"), Holding());
    EXPECT_EQ(Faults(), "");

    const qint64 shares = Gl("1500"), t1 = Gl("4000"), t2 = Gl("4100");
    Value_Company("F");
    EXPECT_EQ(Gl("1500"), Lots());
    Value_Company("W");
    EXPECT_EQ((std::vector<qint64>{Gl("1500"), Gl("4000"), Gl("4100")}), (std::vector<qint64>{shares, t1, t2}));
    EXPECT_EQ(Faults(), "");
}

// Book 3: an older book's receipt whose trade line stands on the broker's
// GL 2100 (a code that keeps no stock), with the sale rows an older program
// kept under it: 10 shares sold for 1,000.00, their lot's cost 100.00. No
// change of method books anything for it, either way.
TEST_F(Method_Books, ALineOnACodeThatKeepsNoStockIsBookedNothing) {
    Value_Company("F");
    const qint64 lot = Buy(45, "T1", "100", 100000, QDate(2024, 6, 1));
    Buy(45, "T1", "100", 300000, QDate(2024, 6, 2));
    Trx_Header h;
    h.year = QStringLiteral("2025");
    h.srcCompany = orv::doc::Company_Id(1);
    h.trxType = QStringLiteral("JV");
    h.period = QDate(2024, 7, 1);
    h.suplNo = QStringLiteral("00");
    h.docDate = QDateTime(QDate(2024, 7, 1), QTime(10, 0));
    Trx_Line bank, broker;
    bank.srNo = 1;
    bank.glCode = QStringLiteral("1000");
    bank.side = orv::doc::Side::Dr;
    bank.paise = 100000;
    broker = bank;
    broker.srNo = 2;
    broker.glCode = QStringLiteral("2100");
    broker.side = orv::doc::Side::Cr;
    broker.partyType = QStringLiteral("S");
    broker.partyCode = QStringLiteral("B01");
    const qint64 receipt = Save_Document(h, {bank, broker}, true).value();
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_EQUITY_TRX = 'S', TM_EQUITY_ID = 45, TM_QTY = 10,"
                                  " TM_EQUITYGRP = '01', TM_EQUITYTYPE = 'T1', TM_EQCONTRACT_DATE = ? WHERE TM_TRXID = ? AND TM_SRNO = 2"),
                   {QDate(2024, 7, 1), receipt});
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_TRXID_MAIN, ET_SRNO_MAIN, ET_COMPANY,"
                                  " ET_EQUITYGRP, ET_EQUITYTYPE, ET_EQUITY_ID, ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_RATE,"
                                  " ET_AMOUNT, ET_COST) VALUES (9001, ?, ?, 2, 1, '01', 'T1', 45, 'S', ?, 10, 100, 1000, 100)"),
                   {lot, receipt, QDate(2024, 7, 1)});
    conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_BALQTY = 90, ET_BALAMT = 900 WHERE ET_TRXID = ?"), {lot});
    const qint64 broker2100 = Gl("2100");
    for (const char* method : {"W", "F", "W"}) {
        SCOPED_TRACE(method);
        const orv::ledger::Method_Change change = Value_Company(method);
        EXPECT_EQ(change.sales, 0);
        EXPECT_EQ(Gl("2100"), broker2100);
        EXPECT_EQ(Journal_Of(receipt), 0);
        EXPECT_EQ(Faults(), "");
    }
}

// Book 4: a weighted company's equity journal sells 50 with its line at the
// proceeds, 1,500.00, and its save journals the 500.00 of profit off the
// shares' GL code; the trade import sells 30 for 1,200.00 and keeps its
// line, 600.00 above its cost. W -> F -> W books the import's profit once,
// and a second round trip moves nothing; F -> W -> F likewise.
TEST_F(Method_Books, AChangeAndItsReturnBookNothingButTheImportsProfitOnce) {
    const qint64 first = Buy(46, "T1", "100", 100000, QDate(2024, 6, 1));
    Buy(46, "T1", "100", 300000, QDate(2024, 6, 2));
    const qint64 jv = Sell_By_Journal({{46, first, "T1", "50", 50000, 150000}});
    EXPECT_EQ(Journal_Lines(Journal_Of(jv)), (std::vector<std::string>{"1500 D 500.00", "4000 C 500.00"}));
    EXPECT_EQ(Gl("1500"), 300000);
    EXPECT_EQ(Gl("1500"), Holding());
    Import(46, false, "30", 120000, QDate(2024, 7, 5));
    EXPECT_EQ(Holding(), 240000);
    EXPECT_EQ(Gl("1500"), 180000);
    EXPECT_EQ(Faults(), "");

    Value_Company("F");
    EXPECT_EQ(Gl("1500"), Lots());
    EXPECT_EQ(Lots(), 320000);
    Value_Company("W");
    EXPECT_EQ(Gl("1500"), 240000);
    EXPECT_EQ(Faults(), "");
    const qint64 profit = Gl("4000");
    for (const char* method : {"F", "W"}) Value_Company(method);
    EXPECT_EQ(Gl("1500"), 240000);
    EXPECT_EQ(Gl("4000"), profit);
    for (const char* method : {"F", "W", "F"}) Value_Company(method);
    EXPECT_EQ(Gl("1500"), 320000);
    EXPECT_EQ(Faults(), "");
}

// An equity journal whose save journalled its line to its cost takes that
// journal back with it when it is reversed, under either method.
TEST_F(Method_Books, AnEquityJournalsReversalTakesItsJournalBack) {
    for (const char* method : {"W", "F"}) {
        SCOPED_TRACE(method);
        Value_Company(method);
        const qint64 equity = *method == 'W' ? 50 : 51;
        const qint64 first = Buy(equity, "T2", "100", 100000, QDate(2024, 6, 1));
        Buy(equity, "T2", "100", 300000, QDate(2024, 6, 2));
        const qint64 held = Gl("1500");
        const qint64 jv = Sell_By_Journal({{equity, first, "T2", "50", 50000, 150000}});
        const qint64 journal = Journal_Of(jv);
        EXPECT_EQ(Journal_Lines(journal), *method == 'W' ? (std::vector<std::string>{"1500 D 500.00", "4100 C 500.00"})
                                                         : (std::vector<std::string>{"1500 D 1000.00", "4100 C 1000.00"}));
        EXPECT_EQ(Gl("1500"), *method == 'W' ? Holding() : Lots());
        ASSERT_EQ(Reverse(static_cast<qint32>(jv)).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
        EXPECT_EQ(One("SELECT DISTINCT TM_STATUS FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {journal}), "R");
        EXPECT_EQ(Gl("1500"), held);
        EXPECT_EQ(Faults(), "");
    }
}

// Book 5: a weighted company buys A 100 for 1,000.00 and B 100 for 3,000.00
// and sells 50 of A (costed 1,000.00); turned first in, first out the sale
// costs 500.00, B is reversed (no sale draws on it), and turned weighted
// again the sale is costed afresh at the holding before it, 100 for
// 1,000.00: 500.00.
TEST_F(Method_Books, AChangeToWeightedAverageCostsEverySaleAfresh) {
    const qint64 a = Buy(47, "T1", "100", 100000, QDate(2024, 6, 1));
    const qint64 b = Buy(47, "T1", "100", 300000, QDate(2024, 6, 2));
    const qint32 sale = Sell_From(47, a, "50", QDate(2024, 6, 5), 100000);
    EXPECT_EQ(Sale_Rows(sale), std::vector<std::string>{Row_Text(1, 100000, Figure{200000, 4})});
    Value_Company("F");
    ASSERT_EQ(Reverse(static_cast<qint32>(Bill_Of_Lot(b))).outcome, Bank_Reversal_Outcome::Reversed)
        << Last_Message().toStdString();
    Value_Company("W");
    EXPECT_EQ(Sale_Rows(sale), std::vector<std::string>{Row_Text(1, 50000, Figure{100000, 4})});
    EXPECT_EQ(Journal_Lines(Journal_Of(sale)), (std::vector<std::string>{"1500 D 500.00", "4000 C 500.00"}));
    EXPECT_EQ(Gl("1500"), Holding());
    EXPECT_EQ(Holding(), 50000);
    EXPECT_EQ(Faults(), "");
}

// A change's journals take the open period that holds the business day (10
// August 2024), dated that day; with that period closed, the latest open
// one (March 2025), on its first day, the nearest to the business day.
TEST_F(Method_Books, AChangesJournalsAreDatedInThePeriodOfTheBusinessDayWhenItIsOpen) {
    const qint64 lot = Buy(48, "T1", "100", 100000, QDate(2024, 6, 1));
    Buy(48, "T1", "100", 300000, QDate(2024, 6, 2));
    Sell_From(48, lot, "50", QDate(2024, 7, 1), 150000);
    struct Case {
        const char* method;
        bool closeAugust;
        QDate period, day;
    };
    const Case cases[] = {{"F", false, QDate(2024, 8, 1), QDate(2024, 8, 10)}, {"W", true, QDate(2025, 3, 1), QDate(2025, 3, 1)}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.method);
        if (k.closeAugust)
            conn().Execute(QStringLiteral("UPDATE ZB_FIN_PERIOD_STATUS SET GS_PERIOD_STATUS = 'C' WHERE GS_PERIOD = ?"),
                           {QDate(2024, 8, 1)});
        const orv::ledger::Method_Change change = Value_Company(k.method);
        ASSERT_GT(change.sales, 0);
        EXPECT_EQ(change.run.period, k.period);
        EXPECT_EQ(change.run.day, k.day);
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN WHERE TM_JVTRX = ? AND (TM_PERIOD <> ? OR TM_DOCDATE < ? OR TM_DOCDATE >= ?)"
                      " AND TM_TRXID IN (SELECT DISTINCT ET_TRXID_PLJV FROM ZB_EQUITY_TRX)",
                      {orv::ledger::Jv_Equity_PnL, k.period, k.day, k.day.addDays(1)}),
                  "0");
        EXPECT_TRUE(orv::ledger::Method_Change_Words(change).contains(orv::server::Day_Words(k.day)));
    }
}

// A journal named twice among those to reverse, 500 apart, is reversed once.
TEST_F(Method_Books, AJournalNamedTwiceIsReversedOnce) {
    const qint64 lot = Buy(49, "T1", "100", 100000, QDate(2024, 6, 1));
    const qint32 sale = Sell_From(49, lot, "50", QDate(2024, 7, 1), 150000);
    const qint64 journal = Journal_Of(sale);
    ASSERT_GT(journal, 0);
    std::vector<qint64> reverse{journal};
    for (qint64 k = 1; k < 500; ++k) reverse.push_back(9000000 + k);  // no journal of the ledger
    reverse.push_back(journal);
    orv::ledger::Journal_Run run{QStringLiteral("2025"), QDate(2024, 8, 1), QStringLiteral("00"), QDate(2024, 8, 10)};
    orv::db::Transaction trx(conn());
    const orv::ledger::Rebooked booked = orv::ledger::Rebook_PnL_JVs(conn(), 1, reverse, {}, run);
    trx.Commit();
    ASSERT_EQ(booked.journals.size(), 1u);
    EXPECT_EQ(Journal_Lines(booked.journals[0].trxId), (std::vector<std::string>{"1500 C 1000.00", "4000 D 1000.00"}));
}

} // namespace
} // namespace orv::equity
