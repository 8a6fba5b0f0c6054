// A weighted-average holding is a moving average kept by contract date, a
// day's rows in the order written, whenever a sale's lots were picked:
// every writer (the bill, the equity journal, the trade import, the
// reversals, the opening lots) places its rows after every row written
// before, and a sale is costed at the holding of the rows before it by
// date.
#include "equity/Equity_Bill_Fixture.h"

#include "equity/core/Equity_Carry_Forward.h"
#include "equity/core/Equity_Import.h"
#include "equity/core/Equity_Masters.h"
#include "equity/core/Equity_Wtavg.h"
#include "platform/db/Reckon.h"
#include "platform/db/Refusal.h"
#include "platform/db/Share_Out.h"
#include "schema/Schema.h"
#include "server/Books_Check.h"
#include "support/Opening_Lots.h"

#include <QProcess>
#include <functional>
#include <map>
#include <tuple>

using namespace orv::equity;
using orv::money::Figure;

namespace {

QDate On(int month, int day) { return QDate(2024, month, day); }

// The holding as the test keeps it: shares (ten-thousandths) and cost, a
// sale taking shares x cost / shares held, rounded once.
struct Moving_Average {
    qint64 units = 0, paise = 0;
    Figure Rate() const {
        return units > 0 ? *orv::money::Reckoning(paise).Over(Figure{units, 4}).As_Figure(4) : Figure{};
    }
    qint64 Cost_Of(qint64 sold) const { return *orv::money::Mul_Div_Paise(paise, sold, units); }
};

// A step of a case: what is written, in the order the test writes it.
enum Act { Bill_Buy, Journal_Buy, Import_Buy, Picked, Save_Pick, Bill_Sell, Import_Sell, Reverse_Doc };
struct Lot_Qty {
    int lot;  // the step that bought it
    const char* qty;
};
struct Step {
    Act act = Bill_Buy;
    QDate day;
    const char* qty = "";     // a purchase's shares, an imported sale's
    qint64 paise = 0;         // a purchase's amount, a sale's proceeds
    std::vector<Lot_Qty> takes;  // a sale's lots on the lot panel
    int of = -1;              // the pick a save files, the step whose document is reversed
    const char* want = "";    // the figure for the sale's row: "line cost rate"
};
// A purchase of `qty` shares for `paise` by bill, journal or the trade import.
Step Bought(Act act, const QDate& day, const char* qty, qint64 paise) {
    Step s;
    s.act = act;
    s.day = day;
    s.qty = qty;
    s.paise = paise;
    return s;
}
// A sale's lots picked (Picked) or a bill of them picked and saved at once
// (Bill_Sell), for `proceeds`.
Step Sold(Act act, const QDate& day, qint64 proceeds, std::vector<Lot_Qty> takes, const char* want = "") {
    Step s;
    s.act = act;
    s.day = day;
    s.paise = proceeds;
    s.takes = std::move(takes);
    s.want = want;
    return s;
}
// The bill of the lots step `pick` picked, saved now.
Step Saved(int pick, const char* want = "") {
    Step s;
    s.act = Save_Pick;
    s.of = pick;
    s.want = want;
    return s;
}
// The day's trade import selling `qty` shares (the oldest lots first).
Step Imported_Sale(const QDate& day, const char* qty, qint64 proceeds) { return Bought(Import_Sell, day, qty, proceeds); }
// The document of step `of` reversed.
Step Reversed(int of) {
    Step s;
    s.act = Reverse_Doc;
    s.of = of;
    return s;
}

class Write_Order : public orv::equity::fixture::Weighted_Kinds {
protected:
    // The lots of a sale line picked on the lot panel under a form token of
    // their own: the sale rows draw their ids now, long before the save.
    qint64 Pick(qint64 equity, const std::vector<std::pair<qint64, Figure>>& takes, qint64 proceeds, const QDate& day) {
        Sale_Allocation a = Sale(1, {}, proceeds);
        a.token = New_Allocation_Token(conn());
        a.group = QStringLiteral("01");
        a.equityId = equity;
        a.contractDate = day;
        for (const auto& [lot, qty] : takes) {
            orv::db::Recordset held(conn());
            held.Open(QStringLiteral("SELECT ET_BALQTY, ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {lot});
            a.lots.push_back({lot, qty, Taken_Cost_Paise(held["ET_BALAMT"].Paise(), qty, held["ET_BALQTY"].Figure())});
        }
        Stage_Sale(conn(), a);
        return a.token;
    }
    // The bill of the sale picked under `token`.
    qint64 Save_Picked(qint64 token, qint64 equity, qint64 units, qint64 proceeds, const QDate& day) {
        Bill_Doc b = orv::test::Broker_Bill(QStringLiteral("S"), token);
        b.equityGroup = QStringLiteral("01");
        b.lines = {Shares(1, QStringLiteral("S"), 1, 1, proceeds, day)};
        b.lines[0].qty = Figure{units, 4};
        b.lines[0].equityId = equity;
        return Save_Bill(b).trxId.value();
    }

    qint64 Last_Place(qint64 equity) {
        return One("SELECT COALESCE(MAX(ET_WRITE_ORDER), 0) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ?", {equity}).toLongLong();
    }
};

// Write orders against contract dates. Each case is written step by step
// while the test keeps the holding itself, by contract date (a day's rows
// in the order written; a reversed document as if never written): every
// sale's rows (cost split by shares, the holding's rate), its bill's
// profit-and-loss journal, the holding (Equity_Holding, Find_Equity_Rate)
// after every step, and each document's rows placed after every row written
// before it. Each case sells the holding out at 0.00; a fresh lot sold whole
// is then costed at its price and the checker is clean.
TEST_F(Write_Order, EverySaleIsCostedAtTheHoldingOfTheRowsBeforeItByDate) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        // Bought 100 for 20,000.00 on 10 Apr, 50 for 11,557.50 on 15 May,
        // 150 for 28,555.50 on 20 Jun, 70 sold on 15 Jul; the forgotten sale
        // of 1 Jun entered once the 15 Jul sale is reversed: 50 of the 150
        // held by then, 10,519.17; the 15 Jul sale entered again after it.
        {"a forgotten sale entered after the later sale is reversed",
         {Bought(Bill_Buy, On(4, 10), "100", 2000000),
          Bought(Bill_Buy, On(5, 15), "50", 1155750),
          Bought(Bill_Buy, On(6, 20), "150", 2855550),
          Sold(Bill_Sell, On(7, 15), 1500000, {{0, "70"}}),
          Reversed(3),
          Sold(Bill_Sell, On(6, 1), 1100000, {{0, "50"}}, "1 10519.17 210.3833"),
          Sold(Bill_Sell, On(7, 15), 1500000, {{0, "50"}, {1, "20"}}),
          Sold(Bill_Sell, On(7, 25), 4000000, {{1, "30"}, {2, "150"}})}},
        // 100 for 3,000.00 on 10 Apr, 100 for 1,000.00 on 25 Apr keyed
        // first: the sale of 20 Apr costs 3,000.00, the lot of its day alone.
        {"a purchase keyed before an earlier-dated one, then a sale between their dates",
         {Bought(Bill_Buy, On(4, 25), "100", 100000),
          Bought(Bill_Buy, On(4, 10), "100", 300000),
          Sold(Bill_Sell, On(4, 20), 250000, {{1, "100"}}, "1 3000.00 30.0000"),
          Sold(Bill_Sell, On(5, 8), 200000, {{0, "100"}}, "1 1000.00 10.0000")}},
        {"the lots of odd costs sold in date order",
         {Bought(Bill_Buy, On(4, 10), "3", 100),
          Bought(Bill_Buy, On(4, 25), "3", 101),
          Sold(Bill_Sell, On(4, 20), 5000, {{0, "1"}}),
          Sold(Bill_Sell, On(5, 8), 5000, {{1, "2"}}),
          Sold(Bill_Sell, On(5, 9), 5000, {{0, "2"}, {1, "1"}})}},
        {"a purchase by journal dated before a bill's purchase keyed earlier",
         {Bought(Bill_Buy, On(5, 10), "100", 300000),
          Bought(Journal_Buy, On(4, 20), "100", 100000),
          Sold(Bill_Sell, On(5, 8), 90000, {{1, "50"}}, "1 500.00 10.0000"),
          Sold(Bill_Sell, On(5, 12), 500000, {{1, "50"}, {0, "100"}})}},
        // 100 for 1,000.00, then 50 for 1,500.00 bought that day: the 100
        // picked before cost 1,666.67, not 1,000.00.
        {"lots picked before a same-day purchase is saved",
         {Bought(Bill_Buy, On(6, 10), "100", 100000),
          Sold(Picked, On(6, 12), 200000, {{0, "100"}}),
          Bought(Bill_Buy, On(6, 12), "50", 150000),
          Saved(1, "1 1666.67 16.6667"),
          Sold(Bill_Sell, On(6, 12), 100000, {{2, "50"}})}},
        {"lots picked before a same-day sale is saved",
         {Bought(Bill_Buy, On(6, 10), "3", 100),
          Bought(Bill_Buy, On(6, 11), "3", 101),
          Sold(Picked, On(6, 12), 5000, {{0, "1"}}),
          Sold(Bill_Sell, On(6, 12), 5000, {{1, "1"}}),
          Saved(2),
          Sold(Bill_Sell, On(6, 12), 5000, {{0, "2"}, {1, "2"}})}},
        {"a bill whose lots were picked before the day's import was saved is costed with the import",
         {Bought(Bill_Buy, On(6, 10), "100", 100000),
          Sold(Picked, On(6, 12), 200000, {{0, "100"}}),
          Bought(Import_Buy, On(6, 12), "50", 150000),
          Saved(1, "1 1666.67 16.6667"),
          Imported_Sale(On(6, 12), "50", 100000)}},
        {"a sale reversed, then a new sale",
         {Bought(Bill_Buy, On(6, 1), "3", 100),
          Bought(Bill_Buy, On(6, 2), "3", 200),
          Sold(Bill_Sell, On(6, 3), 5000, {{0, "1"}}),
          Sold(Bill_Sell, On(6, 4), 5000, {{1, "2"}}),
          Reversed(3),
          Sold(Bill_Sell, On(6, 5), 5000, {{0, "2"}, {1, "3"}})}},
        {"a sale reversed, a purchase dated before it entered, then a new sale",
         {Bought(Bill_Buy, On(6, 1), "3", 100),
          Sold(Bill_Sell, On(6, 15), 5000, {{0, "1"}}),
          Reversed(1),
          Bought(Bill_Buy, On(6, 10), "3", 200),
          Sold(Bill_Sell, On(6, 20), 5000, {{0, "3"}, {3, "3"}})}},
    };
    const QDate yearEnd(2025, 3, 31);
    const QString group = QStringLiteral("01");
    qint64 equity = 400;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ++equity;
        // A fresh lot of 10 for 500.00, sold whole for 900.00 once the holding is sold out.
        std::vector<Step> steps = k.steps;
        const int fresh = static_cast<int>(steps.size());
        steps.push_back(Bought(Bill_Buy, On(8, 1), "10", 50000));
        steps.push_back(Sold(Bill_Sell, On(8, 2), 90000, {{fresh, "10"}}, "1 500.00 50.0000"));

        // What stands of the book: each trade's day, step, shares and cost
        // (a sale's taken off); a reversed document's go.
        struct Standing {
            QDate day;
            size_t step;
            qint64 units, paise;
        };
        std::vector<Standing> book;
        const auto held_by = [&](const QDate& day) {
            Moving_Average h;
            for (const Standing& t : book)
                if (t.day <= day) {
                    h.units += t.units;
                    h.paise += t.paise;
                }
            return h;
        };
        std::vector<qint64> lots(steps.size()), docs(steps.size()), tokens(steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            SCOPED_TRACE(i);
            if (i == static_cast<size_t>(fresh)) {
                ASSERT_EQ(held_by(yearEnd).units, 0) << "the case sells the holding out";
                EXPECT_EQ(held_by(yearEnd).paise, 0);
            }
            const qint64 before = Last_Place(equity);
            const Step& sale = s.act == Save_Pick ? steps[static_cast<size_t>(s.of)] : s;
            std::vector<qint64> weights;
            qint64 units = 0;
            for (const Lot_Qty& t : sale.takes) {
                weights.push_back(orv::money::ParseFigure(QLatin1String(t.qty))->Units(4));
                units += weights.back();
            }
            if (s.act == Import_Sell) {
                weights = {orv::money::ParseFigure(QLatin1String(s.qty))->Units(4)};
                units = weights.back();
            }
            const qint64 shares = *s.qty ? orv::money::ParseFigure(QLatin1String(s.qty))->Units(4) : 0;
            auto picks = [&](const Step& st) {
                std::vector<std::pair<qint64, Figure>> takes;
                for (const Lot_Qty& t : st.takes)
                    takes.push_back({lots[static_cast<size_t>(t.lot)], *orv::money::ParseFigure(QLatin1String(t.qty))});
                return takes;
            };
            qint64 doc = 0;
            switch (s.act) {
            case Bill_Buy:
                lots[i] = Lot(equity, s.qty, s.paise, s.day);
                doc = One("SELECT ET_TRXID_MAIN FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lots[i]}).toLongLong();
                break;
            case Journal_Buy:
                doc = Journal_Purchase(equity, s.qty, s.paise, s.day);
                break;
            case Import_Buy:
                doc = Import(equity, true, s.qty, s.paise, s.day);
                break;
            case Picked:
                tokens[i] = Pick(equity, picks(s), s.paise, s.day);
                break;
            case Save_Pick:
                doc = Save_Picked(tokens[static_cast<size_t>(s.of)], equity, units, sale.paise, sale.day);
                break;
            case Bill_Sell:
                doc = Save_Picked(Pick(equity, picks(s), s.paise, s.day), equity, units, s.paise, s.day);
                break;
            case Import_Sell:
                doc = Import(equity, false, s.qty, s.paise, s.day);
                break;
            case Reverse_Doc: {
                const Bank_Reversal_Result r = Reverse(static_cast<qint32>(docs[static_cast<size_t>(s.of)]));
                ASSERT_EQ(r.outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
                doc = r.journalTrxId;
                break;
            }
            }
            docs[i] = doc;
            if (!lots[i] && doc && (s.act == Journal_Buy || s.act == Import_Buy))
                lots[i] = One("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {doc}).toLongLong();

            // The holding as the rows the test wrote make it.
            switch (s.act) {
            case Bill_Buy:
            case Journal_Buy:
            case Import_Buy:
                book.push_back({s.day, i, shares, s.paise});
                break;
            case Save_Pick:
            case Bill_Sell:
            case Import_Sell: {
                // Every trade of the sale's day was written before it.
                const Moving_Average held = held_by(sale.day);
                const qint64 cost = held.Cost_Of(units);
                std::vector<std::string> rows;
                for (qint64 part : orv::money::Split_By_Shares(cost, weights)) rows.push_back(Row_Text(1, part, held.Rate()));
                EXPECT_EQ(Sale_Rows(doc), rows);
                if (*s.want) {
                    EXPECT_EQ(Sale_Rows(doc).front(), s.want);
                }
                // A bill's journal moves its proceeds less that cost.
                std::vector<std::string> journal;
                const qint64 profit = sale.paise - cost;
                if (s.act != Import_Sell && profit != 0) {
                    const std::string amount = orv::money::PaiseText(profit < 0 ? -profit : profit).toStdString();
                    journal = {std::string("1500 ") + (profit > 0 ? "D " : "C ") + amount,
                               std::string("4000 ") + (profit > 0 ? "C " : "D ") + amount};
                }
                EXPECT_EQ(Journal_Lines(One("SELECT MAX(ET_TRXID_PLJV) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {doc})
                                            .toLongLong()),
                          journal);
                book.push_back({sale.day, i, -units, -cost});
                break;
            }
            case Reverse_Doc: {
                const size_t gone = static_cast<size_t>(s.of);
                std::erase_if(book, [&](const Standing& t) { return t.step == gone; });
                break;
            }
            case Picked: break;
            }

            // Picking writes no row of the holding; every document's rows come
            // after every row written before it, a picked sale's too, though
            // its rows drew their ids before rows written ahead of it.
            if (s.act == Save_Pick) {
                EXPECT_LT(One("SELECT MAX(ET_TRXID) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {doc}).toLongLong(),
                          One("SELECT MAX(ET_TRXID) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ? AND ET_TRXID_MAIN <> ?",
                              {equity, doc})
                              .toLongLong());
            }
            if (doc) {
                EXPECT_GT(One("SELECT MIN(ET_WRITE_ORDER) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {doc}).toLongLong(), before);
            } else {
                EXPECT_EQ(Last_Place(equity), before);
            }
            const Moving_Average held = held_by(yearEnd);
            const Weighted_Holding h = Equity_Holding(conn(), 1, group, equity, yearEnd);
            EXPECT_EQ(h.qtyUnits, held.units);
            EXPECT_EQ(h.costPaise, held.paise);
            EXPECT_EQ(Find_Equity_Rate(conn(), 1, group, equity, yearEnd).Units(4), held.Rate().Units(4));
        }
        EXPECT_EQ(held_by(yearEnd).units, 0);
        EXPECT_EQ(held_by(yearEnd).paise, 0);
        EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
    }
}

// Nothing is written before a sale already costed. A holding of a lot of 1
// June (100 for 1,000.00, drawn on), an untouched lot of 5 June (100 for
// 3,000.00), a purchase by journal of 6 June, a sale of 20 June and the
// standing sale of 15 July; each save below would come before the sale of
// 15 July, or take back a row it stood on, and is refused in words naming it,
// with nothing written: the sale keeps its cost and the books are clean. A
// trade dated the sale's own day comes after it, and is saved.
TEST_F(Write_Order, NothingIsWrittenBeforeASaleAlreadyCosted) {
    struct Attempt {
        const char* what;
        // The save: what it told the user (the box's text, a line, its
        // informative words), empty when it saved.
        std::function<QString(qint64 equity, const std::vector<qint64>& lots, const std::vector<qint64>& docs)> run;
        bool reversal = false;
    };
    const auto words = [](const QString& text, const QString& informative) { return text + QLatin1Char('\n') + informative; };
    auto bill_refusal = [&](const std::function<void()>& save) {
        try {
            save();
        } catch (const orv::db::Refusal& r) {
            return words(r.text, r.informative);
        }
        return QString();
    };
    auto reversal = [&, this](qint64 doc) {
        const Bank_Reversal_Result r = Reverse(static_cast<qint32>(doc));
        return r.outcome == Bank_Reversal_Outcome::Reversed ? QString() : words(Last_Message(), Last_Informative());
    };
    auto imported = [&, this](qint64 equity, bool buy) {
        const auto saved = Save_Imported({Trade_Line(equity, buy, "10", 10000, On(6, 10))}, On(6, 10));
        return saved.size() == 1 && !saved[0].saved ? words(saved[0].message, saved[0].informative) : QString();
    };
    const Attempt attempts[] = {
        {"a bill's purchase dated 10 June",
         [&](qint64 equity, auto&, auto&) { return bill_refusal([&] { Lot(equity, "10", 10000, On(6, 10)); }); }},
        {"a bill's sale dated 10 June",
         [&](qint64 equity, auto& lots, auto&) { return bill_refusal([&] { Sell_From(equity, lots[1], "10", On(6, 10)); }); }},
        {"an equity journal's purchase dated 10 June",
         [&](qint64 equity, auto&, auto&) { return bill_refusal([&] { Journal_Purchase(equity, "10", 10000, On(6, 10)); }); }},
        {"the trade import's purchase dated 10 June", [&](qint64 equity, auto&, auto&) { return imported(equity, true); }},
        {"the trade import's sale dated 10 June", [&](qint64 equity, auto&, auto&) { return imported(equity, false); }},
        {"the reversal of the untouched lot's bill", [&](qint64, auto&, auto& docs) { return reversal(docs[1]); }, true},
        {"the reversal of the journal's purchase", [&](qint64, auto&, auto& docs) { return reversal(docs[2]); }, true},
        {"the reversal of the sale of 20 June", [&](qint64, auto&, auto& docs) { return reversal(docs[3]); }, true},
    };
    qint64 equity = 600;
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(a.what);
        ++equity;
        const std::vector<qint64> lots{Lot(equity, "100", 100000, On(6, 1)), Lot(equity, "100", 300000, On(6, 5))};
        std::vector<qint64> docs;
        for (const qint64 lot : lots) docs.push_back(One("SELECT ET_TRXID_MAIN FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toLongLong());
        docs.push_back(Journal_Purchase(equity, "100", 200000, On(6, 6)));
        docs.push_back(Sell_From(equity, lots[0], "20", On(6, 20)));
        const qint64 standing = Sell_From(equity, lots[0], "30", On(7, 15));
        const std::vector<std::string> costed = Sale_Rows(standing);
        const QString sale = One("SELECT TM_TRXTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {standing}) +
                             QLatin1Char(' ') + One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {standing});
        const QString rows = One("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), lines = One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN");

        const QString told = a.run(equity, lots, docs);
        EXPECT_EQ(told.toStdString(),
                  (a.reversal ? QStringLiteral("Cannot reverse bill\nSale %1 of equity %2 contracted 15-Jul-2024 was costed "
                                               "at the weighted average with its shares: reverse the later sales first (a bill in Bill-Equity-Reverse) and "
                                               "enter them again after it")
                              : QStringLiteral("Invalid contract date\nThe trade of equity %2 contracted 10-Jun-2024 would come before sale %1 "
                                               "contracted 15-Jul-2024, already costed at the weighted average of the "
                                               "shares held before it: date the trade on or after 15-Jul-2024, or reverse "
                                               "the later sales first (a bill in Bill-Equity-Reverse) and enter them again after it"))
                      .arg(sale)
                      .arg(equity)
                      .toStdString());
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), rows);
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), lines);
        EXPECT_EQ(Sale_Rows(standing), costed);
        EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
        // A refused sale's lots stay staged for the form to save again.
        Drop_Staged(conn(), token_);
    }

    // A purchase and a sale of the sale's own day come after it: saved, the
    // sale as costed, the next sale costed with both.
    const qint64 standing = One("SELECT MAX(ET_TRXID_MAIN) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ?", {equity}).toLongLong();
    const std::vector<std::string> costed = Sale_Rows(standing);
    const qint64 sameDay = Lot(equity, "100", 500000, On(7, 15));
    EXPECT_EQ(Sale_Rows(standing), costed);
    const qint32 next = Sell_From(equity, sameDay, "50", On(7, 15));
    // Held after the sale of 15 July: 50 of the lot of 1 June (500.00 of its
    // cost by the walk), the lot of 5 June and the journal's, and the new lot.
    const Weighted_Holding before = Equity_Holding(conn(), 1, QStringLiteral("01"), equity, On(7, 15));
    EXPECT_EQ(before.qtyUnits, 300 * 10000);
    EXPECT_FALSE(Sale_Rows(next).empty());
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// A document's reversal retraces it: its copies are placed in the reverse of
// the document's order, so that the walk passes through no holding of no
// shares at a cost. Each document below, of every kind that writes lot rows,
// buys 100 for 3,000.00 on its first line and sells the 100 held before (a
// lot of 100 for 1,000.00) on its second, at 2,000.00 (100 of the 200 held
// costing 4,000.00); it is reversed, and 50 are then sold at 500.00: the
// books are clean. With its copies placed in the document's own order, the
// checker names the holding of no shares at -1,000.00 the walk passes.
TEST_F(Write_Order, AReversalRetracesItsDocumentSoTheWalkPassesNoHoldingOfNoSharesAtACost) {
    enum Kind { Bill, Journal, Imported };
    const std::pair<Kind, const char*> kinds[] = {{Bill, "a bill"}, {Journal, "an equity journal"}, {Imported, "an imported bill"}};
    qint64 equity = 800;
    for (const auto& [kind, what] : kinds)
        for (const bool planted : {false, true}) {
            SCOPED_TRACE(std::string(what) + (planted ? ", its copies in its own order" : ""));
            ++equity;
            const QDate day = On(6, 5);
            const qint64 held = Lot(equity, "100", 100000, On(6, 1));
            qint64 doc = 0;
            if (kind == Imported) {
                const std::vector<Import_Line> lines{Trade_Line(equity, true, "100", 300000, day, 1),
                                                     Trade_Line(equity, false, "100", 250000, day, 2)};
                const auto saved = Save_Imported(lines, day);
                ASSERT_EQ(saved.size(), 1u);
                ASSERT_TRUE(saved[0].saved) << saved[0].message.toStdString();
                doc = saved[0].trxId.value();
            } else {
                Sale_Allocation a = Sale(2, {{held, Figure{100, 0}, 100000}}, 250000);
                a.group = QStringLiteral("01");
                a.equityId = equity;
                a.contractDate = day;
                Stage_Sale(conn(), a);
                if (kind == Bill) {
                    Bill_Doc b = orv::test::Broker_Bill(QStringLiteral("M"), token_);
                    b.equityGroup = QStringLiteral("01");
                    b.lines = {Shares(1, QStringLiteral("P"), 100, 30, 300000, day), Shares(2, QStringLiteral("S"), 100, 25, 250000, day)};
                    for (Bill_Line& l : b.lines) l.equityId = equity;
                    doc = Save_Bill(b).trxId.value();
                } else {
                    orv::jv::Ledger_Lines lines{Journal_Line(1, "1500", 300000, orv::entry::Side::Dr),
                                                Journal_Line(2, "1500", 250000, orv::entry::Side::Cr),
                                                Journal_Line(3, "2100", 50000, orv::entry::Side::Cr)};
                    Trade(lines[0], "P", equity, Figure{100, 0}, Figure{30, 0}, day);
                    Trade(lines[1], "S", equity, Figure{100, 0}, Figure{25, 0}, day);
                    doc = Save_Journal(lines);
                }
            }
            ASSERT_EQ(Sale_Rows(doc), std::vector<std::string>{"2 2000.00 20.0000"});
            const Bank_Reversal_Result r = Reverse(static_cast<qint32>(doc));
            ASSERT_EQ(r.outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
            // The copies: the sale's first, then the purchase's.
            const QString copies = QStringLiteral("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = ?");
            const qint64 sold = One(copies, {r.journalTrxId, QStringLiteral("S")}).toLongLong(),
                         bought = One(copies, {r.journalTrxId, QStringLiteral("P")}).toLongLong();
            const QString place = QStringLiteral("SELECT ET_WRITE_ORDER FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?");
            EXPECT_LT(One(place, {sold}).toLongLong(), One(place, {bought}).toLongLong());
            if (planted)
                conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_WRITE_ORDER = CASE ET_TRXID WHEN ? THEN"
                                              " CAST(? AS INTEGER) ELSE CAST(? AS INTEGER) END WHERE ET_TRXID IN (?, ?)"),
                               {sold, One(place, {bought}).toLongLong(), One(place, {sold}).toLongLong(), sold, bought});
            EXPECT_EQ(Sale_Rows(Sell_From(equity, held, "50", On(6, 10))), std::vector<std::string>{"1 500.00 10.0000"});
            QStringList found = orv::ledger::Check_Books(conn());
            found.removeIf([&](const QString& f) { return !f.contains(QStringLiteral("equity %1 ").arg(equity)) &&
                                                          !f.contains(QStringLiteral("Equity %1 ").arg(equity)); });
            EXPECT_EQ(found, planted ? QStringList{QStringLiteral("Equity %1 of weighted-average company 1 holds no shares "
                                                                  "at a cost of -1000.00 after row %2%3")
                                                       .arg(equity)
                                                       .arg(bought)
                                                       .arg(Known(r.journalTrxId, 1, equity, day, QStringLiteral("journal")))}
                                     : QStringList());
        }
}

// A trade of shares without a contract date is held on no day: each core
// save refuses it in its form's words, with nothing written (the bill's
// sale line is in Equity_Bill_Save.RefusedSaleWritesNothingAndKeepsTheStaging).
TEST_F(Write_Order, ATradeWithoutAContractDateIsRefusedByEachCoreSave) {
    const qint64 equity = 901;
    const qint64 lot = Lot(equity, "100", 100000, On(6, 1));
    const QString rows = One("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), lines = One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN");
    auto refusal = [](const std::function<void()>& save) {
        try {
            save();
        } catch (const orv::db::Refusal& r) {
            return r.text.toStdString();
        }
        return std::string("saved");
    };
    EXPECT_EQ(refusal([&] { Lot(equity, "10", 10000, QDate()); }), "Enter Contract Date");
    EXPECT_EQ(refusal([&] { Journal_Purchase(equity, "10", 10000, QDate()); }), "Enter Contract Date");
    // An undated opening lot beside the bill's would be walked before it.
    EXPECT_EQ(refusal([&] {
                  orv::test::Saved_Opening_Lots(conn(), 1, equity, QDate(2024, 3, 31),
                                                {orv::test::Opening_Lot_Of("01", "T1", QDate(), 100, 300000)});
              }),
              "Enter Contract Date");
    EXPECT_EQ(refusal([&] {
                  Sale_Allocation a = Sale(1, {{lot, Figure{10, 0}, 10000}}, 20000);
                  a.group = QStringLiteral("01");
                  a.equityId = equity;
                  Stage_Sale(conn(), a);
                  orv::jv::Ledger_Lines jv{Journal_Line(1, "1500", 20000, orv::entry::Side::Cr),
                                           Journal_Line(2, "2100", 20000, orv::entry::Side::Dr)};
                  Trade(jv[0], "S", equity, Figure{10, 0}, Figure{20, 0}, QDate());
                  Save_Journal(jv);
              }),
              "Enter Contract Date");
    Drop_Staged(conn(), token_);
    const Import_Line l = Trade_Line(equity, false, "10", 20000, QDate());
    EXPECT_EQ(Check_Import_Lines({l}).toStdString(), "Contract Date cannot be blank (Trxid=1/Srno=1) ");
    const auto saved = Save_Imported({l}, On(6, 10));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FALSE(saved[0].saved);
    EXPECT_EQ(saved[0].message.toStdString(), "Contract Date cannot be blank (Trxid=1/Srno=1) ");
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), rows);
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), lines);
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// A row of a later equity year never stands in an earlier year's sale: a
// purchase contracted in the new year (100 for 3,000.00 on 2 April 2025),
// keyed before a late bill of the old year selling 50 of a lot of 100 for
// 1,000.00 (20 March 2025), leaves that sale at 500.00, its journal booked
// so; the year-end carry then carries the 50 shares left at 500.00, the new
// year's purchase beside them, and the books are clean.
TEST_F(Write_Order, AnOldYearsSaleIsCostedWithoutTheNewYearsPurchasesAndTheCarryCarriesWhatTheYearLeft) {
    const qint64 equity = 701;
    const qint64 old = Lot(equity, "100", 100000, QDate(2024, 5, 1));
    Lot(equity, "100", 300000, QDate(2025, 4, 2));
    const qint32 late = Sell_From(equity, old, "50", QDate(2025, 3, 20));
    EXPECT_EQ(Sale_Rows(late), std::vector<std::string>{"1 500.00 10.0000"});
    EXPECT_EQ(Journal_Lines(One("SELECT MAX(ET_TRXID_PLJV) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {late}).toLongLong()),
              (std::vector<std::string>{"1500 C 450.00", "4000 D 450.00"}));
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());

    ASSERT_EQ(Carry_Investments(), 1);
    EXPECT_EQ(One("SELECT ET_COST_WTAVG FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ? AND ET_EQUITY_TRX = 'S'"
                  " AND ET_TRXID_MAIN IS NULL", {equity}).toDouble(), 500);
    EXPECT_EQ(One("SELECT ET_AMOUNT FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ? AND ET_EQUITY_TRX = 'P'"
                  " AND ET_TRXID_MAIN IS NULL", {equity}).toDouble(), 500);
    for (const auto& [day, units, paise] : {std::tuple{QDate(2025, 3, 31), 50, 50000}, std::tuple{QDate(2025, 4, 2), 150, 350000}}) {
        const Weighted_Holding h = Equity_Holding(conn(), 1, QStringLiteral("01"), equity, day);
        EXPECT_EQ(h.qtyUnits, units * 10000) << day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(h.costPaise, paise) << day.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
    // A trade of the old year, keyed after the carry, is refused: the carry
    // closed the year.
    try {
        Lot(equity, "10", 10000, QDate(2025, 3, 31));
        ADD_FAILURE() << "saved";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ(r.text, QStringLiteral("Equity Year is closed ,cannot enter transactions"));
        EXPECT_EQ(r.informative.toStdString(),
                  "The bill's trade of equity 701 contracted 31-Mar-2025 is in equity year 2025, closed for group 01: "
                  "date it in an open equity year");
    }
    // The new year's first sale holds both.
    const qint64 carried = One("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ? AND ET_EQUITY_TRX = 'P'"
                               " AND ET_TRXID_MAIN IS NULL", {equity}).toLongLong();
    EXPECT_EQ(Sale_Rows(Sell_From(equity, carried, "50", QDate(2025, 4, 10))), std::vector<std::string>{"1 1166.67 23.3333"});
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// An opening lot of a weighted-average holding is in the cost of every sale
// entered after it: once there is one, its shares, amount and group stay as
// they are, read under the holding's lock, even after the sale is reversed
// (its stored cost and journal, and their reversal, stand on the holding as
// it was); while the sale that drew on it stands, the refusal names it.
// What the cost does not read (the broker, the rate typed beside the same
// amount) may change. A lot entered after the sale, or moved into the
// holding, of the sale's day (one dated before it is refused), takes its
// place after it: the sale stays as costed, the next one is costed with it,
// and until then the lot may change.
TEST_F(Write_Order, AnOpeningLotInTheCostOfASaleKeepsItsSharesAndAmount) {
    const qint64 equity = 31;
    auto save = [&](std::vector<Opening_Lot> lots) {
        return orv::test::Saved_Opening_Lots(conn(), 1, equity, QDate(2024, 3, 31), std::move(lots));
    };
    auto lot_of = [](const char* group, qint64 shares, qint64 paise, const QDate& day = QDate(2024, 4, 1)) {
        return orv::test::Opening_Lot_Of(group, "T1", day, shares, paise);
    };
    const Opening_Lot opening = save({lot_of("01", 100, 100000)}).front();
    EXPECT_EQ(One("SELECT ET_WRITE_ORDER FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {opening.trxId}), "1");
    const qint32 sale = Sell_From(equity, opening.trxId, "40", QDate(2024, 6, 1));
    ASSERT_EQ(Sale_Rows(sale), std::vector<std::string>{"1 400.00 10.0000"});

    const QString bill = One("SELECT TM_TRXTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {sale}).trimmed() + QLatin1Char(' ') +
                         QString::number(One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {sale}).toLongLong());
    const QString refused =
        QStringLiteral("The opening lot of 100 shares contracted 01-Apr-2024 is drawn on by the sale of %1 contracted "
                       "01-Jun-2024: its equity, group, shares, amount and contract date stay as they are while the sale "
                       "stands. To change them, reverse %1, save the lot and enter the sale again")
            .arg(bill);
    struct Edit {
        const char* what;
        std::function<void(Opening_Lot&)> change;
        bool allowed;
    };
    const Edit edits[] = {
        {"its shares and amount", [](Opening_Lot& l) {
             l.qty = {120, 0};
             l.amountPaise = 120000;
         }, false},
        {"its amount alone", [](Opening_Lot& l) { l.amountPaise = 110000; }, false},
        {"its group", [](Opening_Lot& l) { l.group = QStringLiteral("02"); }, false},
        {"its broker", [](Opening_Lot& l) { l.broker = QStringLiteral("B02"); }, true},
        {"its rate beside the same amount", [](Opening_Lot& l) { l.rate = {1001, 2}; }, true},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        Opening_Lot edited = opening;
        e.change(edited);
        try {
            save({edited});
            EXPECT_TRUE(e.allowed) << "saved";
        } catch (const orv::db::Refusal& r) {
            EXPECT_FALSE(e.allowed) << r.text.toStdString();
            EXPECT_EQ(r.text, refused);
        }
        EXPECT_EQ(Sale_Rows(sale), std::vector<std::string>{"1 400.00 10.0000"});
        EXPECT_EQ(Equity_Holding(conn(), 1, QStringLiteral("01"), equity, QDate(2025, 3, 31)).costPaise, 60000);
    }
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());

    // A lot entered after the sale, and one moved into the holding from
    // group "02", of the sale's day, come after it: the sale keeps its cost,
    // and a lot no sale was costed with may change. Dated before it, they
    // are refused, naming the sale.
    // What a save tells: its refusal (its text, a line, its informative
    // words), or that it saved.
    const auto told = [&](std::vector<Opening_Lot> lots) {
        try {
            save(std::move(lots));
        } catch (const orv::db::Refusal& r) {
            return r.text + QLatin1Char('\n') + r.informative;
        }
        return QStringLiteral("saved");
    };
    const auto before_sale = [&](const char* lot) {
        return QStringLiteral("Invalid contract date\nThe opening lot of %1 would come before sale %2 contracted 01-Jun-2024, already costed at "
                              "the weighted average of the shares held before it: date the lot on or after 01-Jun-2024, or "
                              "reverse the later sales first (a bill in Bill-Equity-Reverse) and enter them again after it")
            .arg(QLatin1String(lot), bill);
    };
    EXPECT_EQ(told({lot_of("01", 100, 300000)}), before_sale("100 shares contracted 01-Apr-2024"));
    Opening_Lot early = save({lot_of("02", 50, 50000)}).front();
    early.group = QStringLiteral("01");
    EXPECT_EQ(told({early}), before_sale("50 shares contracted 01-Apr-2024"));
    Opening_Lot later = save({lot_of("01", 100, 300000, QDate(2024, 6, 1))}).front();
    Opening_Lot moved = save({lot_of("02", 50, 50000, QDate(2024, 6, 1))}).front();
    EXPECT_EQ(One("SELECT ET_WRITE_ORDER FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {moved.trxId}), "");
    later.qty = {200, 0};
    later.amountPaise = 500000;
    moved.group = QStringLiteral("01");
    save({later, moved});
    EXPECT_GT(One("SELECT ET_WRITE_ORDER FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {moved.trxId}).toLongLong(),
              One("SELECT MAX(ET_WRITE_ORDER) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {sale}).toLongLong());
    EXPECT_EQ(Sale_Rows(sale), std::vector<std::string>{"1 400.00 10.0000"});
    // Re-dated across the sale, the lot would come before it.
    Opening_Lot redated = later;
    redated.contractDate = QDate(2024, 5, 31);
    EXPECT_EQ(told({redated}), before_sale("200 shares contracted 31-May-2024"));
    // 60 + 200 + 50 shares costing 600.00 + 5,000.00 + 500.00: 31 of them cost 610.00.
    const qint32 next = Sell_From(equity, later.trxId, "31", QDate(2024, 6, 2));
    EXPECT_EQ(Sale_Rows(next), std::vector<std::string>{"1 610.00 19.6774"});

    // Both sales reversed (the later first: it stood on the earlier), the
    // lot stands in no sale's cost: its shares and amount may change.
    ASSERT_EQ(Reverse(next).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    ASSERT_EQ(Reverse(sale).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    Opening_Lot edited = opening;
    edited.qty = {140, 0};
    edited.amountPaise = 140000;
    EXPECT_EQ(told({edited}), "saved");
    EXPECT_EQ(Equity_Holding(conn(), 1, QStringLiteral("01"), equity, QDate(2025, 3, 31)).costPaise, 140000 + 500000 + 50000);
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

// An opening lot in the cost of a sale taken from another lot is not moved
// to another equity: the refusal names both.
TEST_F(Write_Order, AnOpeningLotInASalesCostMovedToAnotherEquityIsRefusedNamingIt) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (33, 'ACME'), (34, 'BOLT')"));
    const Opening_Lot lot = orv::test::Saved_Opening_Lots(conn(), 1, 33, QDate(2024, 3, 31),
                                                          {orv::test::Opening_Lot_Of("01", "T1", QDate(2024, 4, 1), 100, 100000)})
                                .front();
    Sell_From(33, Lot(33, "100", 300000, QDate(2024, 5, 1)), "50", QDate(2024, 6, 1));
    try {
        orv::test::Saved_Opening_Lots(conn(), 1, 34, QDate(2024, 3, 31), {lot});
        ADD_FAILURE() << "saved";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ(r.text.toStdString(), "The opening lot of 100 shares of ACME contracted 01-Apr-2024 is in the "
                                        "weighted-average cost of a sale of ACME entered after it: it cannot be moved to BOLT");
    }
    EXPECT_EQ(One("SELECT ET_EQUITY_ID FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot.trxId}), "33");
    // One in no sale's cost, moved into BOLT before a sale of BOLT that
    // stands, would come before it: the refusal names BOLT too.
    const Opening_Lot late = orv::test::Saved_Opening_Lots(conn(), 1, 33, QDate(2024, 3, 31),
                                                           {orv::test::Opening_Lot_Of("01", "T1", QDate(2024, 6, 1), 10, 10000)})
                                 .front();
    const qint32 bolt = Sell_From(34, Lot(34, "100", 100000, QDate(2024, 5, 1)), "50", QDate(2024, 6, 2));
    const QString name = One("SELECT TM_TRXTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {bolt}).trimmed() +
                         QLatin1Char(' ') + One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {bolt});
    try {
        orv::test::Saved_Opening_Lots(conn(), 1, 34, QDate(2024, 3, 31), {late});
        ADD_FAILURE() << "saved";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ(r.text, QStringLiteral("Invalid contract date"));
        EXPECT_EQ(r.informative, QStringLiteral("The opening lot of 10 shares contracted 01-Jun-2024, moved to BOLT, would come "
                                         "before sale %1 contracted 02-Jun-2024, already costed at the weighted average of "
                                         "the shares held before it: date the lot on or after 02-Jun-2024, or reverse the "
                                         "later sales first (a bill in Bill-Equity-Reverse) and enter them again after it")
                              .arg(name));
    }
    EXPECT_EQ(One("SELECT ET_EQUITY_ID FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {late.trxId}), "33");
}

// A sale and its reversal stand on nothing, so the advice of the lot's
// refusal holds: a lot of 120 for 1,200.00 (1 April) of which 40 were sold
// is refused as 100 for 1,000.00 while the sale stands; once it is reversed
// the lot is saved so, and the sale entered again costs 400.00.
TEST_F(Write_Order, ALotEverySaleOfWhichIsReversedMayBeCorrected) {
    const qint64 equity = 32;
    Opening_Lot lot = orv::test::Saved_Opening_Lots(conn(), 1, equity, QDate(2024, 3, 31),
                                                    {orv::test::Opening_Lot_Of("01", "T1", QDate(2024, 4, 1), 120, 120000)})
                          .front();
    const qint32 sale = Sell_From(equity, lot.trxId, "40", QDate(2024, 6, 1));
    ASSERT_EQ(Sale_Rows(sale), std::vector<std::string>{"1 400.00 10.0000"});
    lot.qty = {100, 0};
    lot.amountPaise = 100000;
    const auto told = [&] {
        try {
            orv::test::Saved_Opening_Lots(conn(), 1, equity, QDate(2024, 3, 31), {lot});
        } catch (const orv::db::Refusal& r) {
            return r.text.toStdString();
        }
        return std::string("saved");
    };
    const std::string bill =
        (One("SELECT TM_TRXTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {sale}).trimmed() + QLatin1Char(' ') +
         One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 0", {sale}))
            .toStdString();
    EXPECT_TRUE(told().ends_with(". To change them, reverse " + bill + ", save the lot and enter the sale again")) << told();
    ASSERT_EQ(Reverse(sale).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    EXPECT_EQ(told(), "saved");
    EXPECT_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot.trxId}).toDouble(), 100);
    EXPECT_EQ(One("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot.trxId}).toDouble(), 1000);
    const qint32 again = Sell_From(equity, lot.trxId, "40", QDate(2024, 6, 1));
    EXPECT_EQ(Sale_Rows(again), std::vector<std::string>{"1 400.00 10.0000"});
    EXPECT_EQ(Equity_Holding(conn(), 1, QStringLiteral("01"), equity, QDate(2024, 6, 1)).costPaise, 60000);
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

} // namespace

namespace {

// After the carry of 2024-25, whichever the company's method, every writer
// refuses a trade contracted in the year, of an equity the carry carried or
// of one it left no row for, and the reversal of a document of the year
// (here a bill's and an equity journal's sale that sold their equities out
// before the year's end), each with nothing written and told so below the
// refusal's own words, the document named by its kind; the new year takes
// its trades.
class Closed_Year : public Write_Order {
protected:
    void Every_Writer_Refuses(const char* method) {
        conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = ? WHERE CP_COMPANYID = 1"),
                       {QLatin1String(method)});
        const qint64 carried = 801, soldOut = 802, none = 803;
        Lot(carried, "100", 100000, QDate(2024, 5, 1));
        const qint64 lot = Lot(soldOut, "100", 100000, QDate(2024, 5, 1));
        const qint32 sale = Sell_From(soldOut, lot, "100", QDate(2025, 2, 1), 120000, true);
        // An equity journal selling out another equity before the year's end.
        const qint64 journalEquity = 806;
        Sale_Allocation a = Sale(1, {{Lot(journalEquity, "100", 100000, QDate(2024, 5, 1)), Figure{100, 0}, 100000}}, 120000);
        a.group = QStringLiteral("01");
        a.equityId = journalEquity;
        a.contractDate = QDate(2025, 2, 1);
        Stage_Sale(conn(), a);
        orv::jv::Ledger_Lines jv{Journal_Line(1, "1500", 120000, orv::entry::Side::Cr),
                                 Journal_Line(2, "2100", 120000, orv::entry::Side::Dr)};
        Trade(jv[0], "S", journalEquity, Figure{100, 0}, Figure{12, 0}, QDate(2025, 2, 1));
        const qint64 journal = Save_Journal(jv);
        ASSERT_EQ(Carry_Investments(), 1);

        // A refusal's text, a line, and its informative words.
        const auto refused = [](const std::function<void()>& save) {
            try {
                save();
            } catch (const orv::db::Refusal& r) {
                return r.text + QLatin1Char('\n') + r.informative;
            }
            return QString();
        };
        // `row`: "The bill's trade", "The opening lot", ...
        const auto closed = [](const char* row, qint64 equity, const char* day) {
            return QStringLiteral("Equity Year is closed ,cannot enter transactions\n%1 of equity %2 contracted %3 is "
                                  "in equity year 2025, closed for group 01: date it in an open equity year")
                .arg(QLatin1String(row))
                .arg(equity)
                .arg(QLatin1String(day));
        };
        const auto name = [&](qint64 document) {
            return One("SELECT TM_TRXTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO", {document}).trimmed() +
                   QLatin1Char(' ') + One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO", {document});
        };
        const auto reversal = [&](qint64 document) {
            const Bank_Reversal_Result r = Reverse(static_cast<qint32>(document));
            return r.outcome == Bank_Reversal_Outcome::Reversed ? QString()
                                                                : Last_Message() + QLatin1Char('\n') + Last_Informative();
        };
        struct Attempt {
            const char* what;
            std::function<QString()> run;
            QString said;
        };
        const Attempt attempts[] = {
            {"a bill's purchase of an equity the carry left no row for",
             [&] { return refused([&] { Lot(none, "10", 10000, QDate(2025, 3, 15)); }); },
             closed("The bill's trade", none, "15-Mar-2025")},
            {"a bill's purchase of an equity carried", [&] { return refused([&] { Lot(carried, "10", 10000, QDate(2025, 3, 20)); }); },
             closed("The bill's trade", carried, "20-Mar-2025")},
            {"an equity journal's purchase",
             [&] { return refused([&] { Journal_Purchase(none, "10", 10000, QDate(2025, 3, 16)); }); },
             closed("The equity journal's trade", none, "16-Mar-2025")},
            {"the trade import's purchase",
             [&] {
                 const auto saved = Save_Imported({Trade_Line(none, true, "10", 10000, QDate(2025, 3, 17))}, QDate(2025, 3, 17));
                 return saved.size() == 1 && !saved[0].saved ? saved[0].message + QLatin1Char('\n') + saved[0].informative
                                                             : QString();
             },
             closed("The bill's trade", none, "17-Mar-2025")},
            {"an opening lot",
             [&] {
                 return refused([&] {
                     orv::test::Saved_Opening_Lots(conn(), 1, none, QDate(2025, 3, 31),
                                                   {orv::test::Opening_Lot_Of("01", "T1", QDate(2025, 3, 1), 10, 10000)});
                 });
             },
             closed("The opening lot", none, "01-Mar-2025")},
            {"the reversal of the sale", [&] { return reversal(sale); },
             QStringLiteral("Cannot reverse bill\nBill %1 traded equity 802: the trade contracted 01-Feb-2025 is in equity "
                            "year 2025, closed for group 01, and a trade of a closed year is not reversed")
                 .arg(name(sale))},
            {"the reversal of the equity journal's sale", [&] { return reversal(journal); },
             QStringLiteral("Cannot reverse bill\nEquity journal %1 traded equity 806: the trade contracted 01-Feb-2025 is in "
                            "equity year 2025, closed for group 01, and a trade of a closed year is not reversed")
                 .arg(name(journal))},
        };
        for (const Attempt& a : attempts) {
            SCOPED_TRACE(a.what);
            const QString rows = One("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), lines = One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN");
            EXPECT_EQ(a.run().toStdString(), a.said.toStdString());
            EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX"), rows);
            EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_FIN_TRXMAIN"), lines);
        }
        // The new year is open.
        Lot(none, "10", 10000, QDate(2025, 4, 2));
        EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ?", {none}), "1");
        EXPECT_EQ(orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(), "");
    }
};

// A book kept before a carry closed its group's year: its carry of the
// investments of 2024-25 left their year open, and the year before was
// closed whole (by Close Equity Year). Upgraded, the carried year is closed
// for the investments alone, and both years are closed under the company's
// method; a trade of the carried year is then refused.
TEST_F(Closed_Year, AnOlderBooksCarriedYearsAreClosedForTheirGroupsUnderTheCompanysMethod) {
    constexpr int Method = 4004, Carried = 24002;
    orv::test::Define_Year(conn(), 1, QStringLiteral("2024"), QDate(2023, 4, 1), false);
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_EQUITYYEAR_STATUS_01 = 'C', GC_EQUITYYEAR_STATUS_02 = 'C',"
                                  " GC_EQUITYYEAR_STATUS_03 = 'C', GC_EQUITYYEAR_STATUS_04 = 'C' WHERE GC_YEAR = '2024'"));
    Lot(801, "100", 100000, QDate(2024, 5, 1));
    ASSERT_EQ(Carry_Investments(), 1);
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_EQUITYYEAR_STATUS_01 = 'O' WHERE GC_YEAR = '2025'"));
    conn().ExecuteDdl(QStringLiteral("ALTER TABLE ZB_FIN_CALENDER DROP COLUMN GC_EQUITYYEAR_METHOD_01"));
    conn().Execute(QStringLiteral("DELETE FROM orv_schema_migrations WHERE migration_id IN (?, ?)"), {Method, Carried});
    std::vector<orv::schema::Migration> again;
    for (const auto& m : orv::schema::AllMigrations())
        if (m.id == Method || m.id == Carried) again.push_back(m);
    ASSERT_EQ(orv::schema::Upgrade(conn(), again), 2);
    const QString years = QStringLiteral(
        "SELECT MIN(GC_YEAR || ' ' || GC_EQUITYYEAR_STATUS_01 || GC_EQUITYYEAR_STATUS_02 || GC_EQUITYYEAR_STATUS_03 ||"
        " GC_EQUITYYEAR_STATUS_04 || ' ' || GC_EQUITYYEAR_METHOD_01) FROM ZB_FIN_CALENDER WHERE GC_YEAR = ?");
    EXPECT_EQ(One(years, {QStringLiteral("2024")}), "2024 CCCC W");
    EXPECT_EQ(One(years, {QStringLiteral("2025")}), "2025 COOO W");
    try {
        Lot(803, "10", 10000, QDate(2025, 3, 15));
        ADD_FAILURE() << "saved";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ(r.text, QStringLiteral("Equity Year is closed ,cannot enter transactions"));
        EXPECT_EQ(r.informative.toStdString(), "The bill's trade of equity 803 contracted 15-Mar-2025 is in equity year 2025, "
                                               "closed for group 01: date it in an open equity year");
    }
}

// A year closed by Close Equity Year, no carry drawing on its lots (a
// company valued first in, first out: its lots are handed on as they
// stand): an opening lot of it re-dated into the new year is refused as it
// stands, with nothing written.
TEST_F(Closed_Year, AnOpeningLotOfAClosedYearIsNotMovedOutOfIt) {
    conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'F' WHERE CP_COMPANYID = 1"));
    Opening_Lot lot = orv::test::Saved_Opening_Lots(
                          conn(), 1, 804, QDate(2024, 3, 31), {orv::test::Opening_Lot_Of("01", "T1", QDate(2024, 6, 1), 10, 10000)})
                          .front();
    {
        orv::db::Transaction trx(conn());
        Close_Equity_Year(conn(), 1, QStringLiteral("2025"));
        trx.Commit();
    }
    lot.contractDate = QDate(2025, 4, 5);
    try {
        orv::test::Saved_Opening_Lots(conn(), 1, 804, QDate(2024, 3, 31), {lot});
        ADD_FAILURE() << "saved";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ(r.text, QStringLiteral("Equity Year is closed ,cannot enter transactions"));
        EXPECT_EQ(r.informative.toStdString(),
                  "The opening lot of equity 804 contracted 01-Jun-2024 is in equity year 2025, closed for group 01: its old "
                  "date is closed, so the lot is not moved, changed or re-dated out of that year");
    }
    EXPECT_EQ(One("SELECT ET_EQCONTRACT_DATE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot.trxId}).left(10), "2024-06-01");
}

// A save of the year waiting on a close in progress (the close holds the
// lot table; the save's rows wait for it) reads the year closed once the
// close commits, and writes nothing.
TEST_F(Closed_Year, ASaveWaitingOnTheYearsCloseIsRefusedOnceTheCloseCommits) {
    if (!conn().isPostgres()) GTEST_SKIP() << "SQLite runs one write transaction at a time";
    QProcess worker;
    {
        orv::db::Transaction trx(conn());
        Close_Equity_Year(conn(), 1, QStringLiteral("2025"));
        worker.start(orv::test::BuildDir() + QStringLiteral("/orvelle-dbworker"),
                     orv::test::DatabaseArguments(options) +
                         QStringList{QStringLiteral("opening"), QStringLiteral("1"), QStringLiteral("805"),
                                     QStringLiteral("2025-03-31"), QStringLiteral("new:10:10000:2025-03-01")});
        ASSERT_TRUE(worker.waitForStarted());
        orv::test::WaitForALockWait(options);
        trx.Commit();
    }
    ASSERT_TRUE(worker.waitForFinished(60000));
    EXPECT_EQ(worker.exitCode(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(worker.readAllStandardError()).trimmed().toStdString(),
              "Refused : Equity Year is closed ,cannot enter transactions\nThe opening lot of equity 805 contracted "
              "01-Mar-2025 is in equity year 2025, closed for group 01: date it in an open equity year");
    EXPECT_EQ(One("SELECT COUNT(*) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = 805"), "0");
}

TEST_F(Closed_Year, AtWeightedAverageEveryWriterRefusesATradeOrAReversalOfACarriedYear) { Every_Writer_Refuses("W"); }
TEST_F(Closed_Year, FirstInFirstOutEveryWriterRefusesATradeOrAReversalOfACarriedYear) { Every_Writer_Refuses("F"); }

} // namespace
