// A weighted-average holding is a moving average kept in the order its rows
// were written, whatever their contract dates and whenever a sale's lots
// were picked: every writer (the bill, the equity journal, the trade
// import, the reversals, the opening lots) places its rows after every row
// written before, and a sale is costed at the holding of those rows.
#include "equity/Equity_Bill_Fixture.h"

#include "equity/core/Equity_Import.h"
#include "equity/core/Equity_Wtavg.h"
#include "platform/db/Reckon.h"
#include "platform/db/Refusal.h"
#include "platform/db/Share_Out.h"
#include "server/Books_Check.h"
#include "support/Opening_Lots.h"

#include <functional>
#include <map>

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

class Write_Order : public orv::equity::fixture::Weighted_Bills {
protected:
    void SetUp() override {
        Weighted_Bills::SetUp();
        orv::test::Define_Trx_Type(conn(), 1, QStringLiteral("JE"), 19, QStringLiteral("2025"), 1);
        // The trade import books its lines on GL codes that keep stock.
        conn().Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_MAINTAIN_INV = 'Y' WHERE GM_GLCODE = '1500'"));
    }

    // The day's trade import of one line of the equity, bought or sold;
    // returns the bill it saved.
    qint64 Import(qint64 equity, bool buy, const char* qty, qint64 paise, const QDate& day) {
        Import_Line l;
        l.billSeq = 1;
        l.srNo = 1;
        l.trxType = QStringLiteral("EB");
        l.contractDate = l.billDate = day;
        l.billNo = QStringLiteral("I-%1").arg(++imports_);
        l.kind = buy ? QStringLiteral("Buy") : QStringLiteral("Sale");
        l.company = 1;
        l.vallanNo = QStringLiteral("V9");
        l.equityId = QString::number(equity);
        l.groupCode = QStringLiteral("01");
        l.typeCode = QStringLiteral("T1");
        l.broker = QStringLiteral("B01");
        l.glCode = QStringLiteral("1500");
        l.netGl = QStringLiteral("2100");
        l.narration = QStringLiteral("trade");
        const Figure shares = *orv::money::ParseFigure(QLatin1String(qty));
        l.qtyMilli = shares.Units(3);
        l.rate4 = orv::money::Reckoning(paise).Over(shares).As_Figure(4)->Units(4);
        l.amountPaise = paise;
        const auto saved = Save_Import_Bills({l}, QStringLiteral("NSE"), QString::number(imports_), day);
        if (saved.size() != 1 || !saved[0].saved) {
            ADD_FAILURE() << "import refused: " << (saved.empty() ? std::string() : saved[0].message.toStdString());
            return 0;
        }
        return saved[0].trxId.value();
    }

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

    int imports_ = 0;
};

// Write orders against contract dates. Each case is written step by step
// while the test keeps the holding itself, in the order it wrote the rows:
// every sale's rows (cost split by shares, the holding's rate), its bill's
// profit-and-loss journal, the holding (Equity_Holding, Find_Equity_Rate)
// after every step, and each document's rows placed after every row written
// before it. Each case sells the holding out at 0.00; a fresh lot sold whole
// is then costed at its price and the checker is clean.
TEST_F(Write_Order, EverySaleIsCostedAtTheHoldingOfTheRowsWrittenBeforeIt) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        // 100 for 3,000.00 on 10 Apr, 100 for 1,000.00 on 25 Apr: the sale
        // of 8 May and the sale of 20 Apr entered after it each cost 2,000.00.
        {"a sale entered after a later-dated one",
         {Bought(Bill_Buy, On(4, 10), "100", 300000),
          Bought(Bill_Buy, On(4, 25), "100", 100000),
          Sold(Bill_Sell, On(5, 8), 200000, {{1, "100"}}, "1 2000.00 20.0000"),
          Sold(Bill_Sell, On(4, 20), 250000, {{0, "100"}}, "1 2000.00 20.0000")}},
        {"the same, the lots the other way round",
         {Bought(Bill_Buy, On(4, 10), "100", 100000),
          Bought(Bill_Buy, On(4, 25), "100", 300000),
          Sold(Bill_Sell, On(5, 8), 200000, {{1, "100"}}, "1 2000.00 20.0000"),
          Sold(Bill_Sell, On(4, 20), 250000, {{0, "100"}}, "1 2000.00 20.0000")}},
        {"the earlier-dated sale entered first, the lots of odd costs",
         {Bought(Bill_Buy, On(4, 10), "3", 100),
          Bought(Bill_Buy, On(4, 25), "3", 101),
          Sold(Bill_Sell, On(4, 20), 5000, {{0, "1"}}),
          Sold(Bill_Sell, On(5, 8), 5000, {{1, "2"}}),
          Sold(Bill_Sell, On(5, 9), 5000, {{0, "2"}, {1, "1"}})}},
        {"a purchase by journal entered after a later-dated sale",
         {Bought(Bill_Buy, On(4, 10), "100", 100000),
          Sold(Bill_Sell, On(5, 8), 90000, {{0, "50"}}),
          Bought(Journal_Buy, On(4, 20), "100", 300000),
          Sold(Bill_Sell, On(5, 10), 500000, {{0, "50"}, {2, "100"}})}},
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
          Reversed(2),
          Sold(Bill_Sell, On(6, 5), 5000, {{0, "3"}, {1, "1"}})}},
        {"a purchase entered after a later-dated sale reversed, then a new sale",
         {Bought(Bill_Buy, On(6, 1), "3", 100),
          Sold(Bill_Sell, On(6, 15), 5000, {{0, "1"}}),
          Bought(Bill_Buy, On(6, 10), "3", 200),
          Reversed(2),
          Sold(Bill_Sell, On(6, 20), 5000, {{0, "2"}})}},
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

        Moving_Average held;
        std::vector<qint64> lots(steps.size()), docs(steps.size()), tokens(steps.size());
        std::map<int, std::pair<qint64, qint64>> sold;  // a sale's step: its shares and cost
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            SCOPED_TRACE(i);
            if (i == static_cast<size_t>(fresh)) {
                ASSERT_EQ(held.units, 0) << "the case sells the holding out";
                EXPECT_EQ(held.paise, 0);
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
                held.units += shares;
                held.paise += s.paise;
                break;
            case Save_Pick:
            case Bill_Sell:
            case Import_Sell: {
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
                sold[static_cast<int>(i)] = {units, cost};
                held.units -= units;
                held.paise -= cost;
                break;
            }
            case Reverse_Doc: {
                const int gone = s.of;
                if (const auto it = sold.find(gone); it != sold.end()) {
                    held.units += it->second.first;
                    held.paise += it->second.second;
                } else {
                    held.units -= orv::money::ParseFigure(QLatin1String(steps[static_cast<size_t>(gone)].qty))->Units(4);
                    held.paise -= steps[static_cast<size_t>(gone)].paise;
                }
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
            const Weighted_Holding h = Equity_Holding(conn(), 1, group, equity, yearEnd);
            EXPECT_EQ(h.qtyUnits, held.units);
            EXPECT_EQ(h.costPaise, held.paise);
            EXPECT_EQ(Find_Equity_Rate(conn(), 1, group, equity, yearEnd).Units(4), held.Rate().Units(4));
        }
        EXPECT_EQ(held.units, 0);
        EXPECT_EQ(held.paise, 0);
        EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
    }
}

// An opening lot of a weighted-average holding is in the cost of every sale
// entered after it: once there is one, its shares, amount and group stay as
// they are, read under the holding's lock, even after the sale is reversed
// (its stored cost and journal, and their reversal, stand on the holding as
// it was); while the sale that drew on it stands, the refusal names it.
// What the cost does not read (the broker, the rate typed beside the same
// amount) may change. A lot entered after the sale, or moved into
// the holding, takes its place after it: the sale stays as costed, the next
// one is costed with it, and until then the lot may change.
TEST_F(Write_Order, AnOpeningLotInTheCostOfASaleKeepsItsSharesAndAmount) {
    const qint64 equity = 31;
    auto save = [&](std::vector<Opening_Lot> lots) {
        return orv::test::Saved_Opening_Lots(conn(), 1, equity, QDate(2024, 3, 31), std::move(lots));
    };
    auto lot_of = [](const char* group, qint64 shares, qint64 paise) {
        return orv::test::Opening_Lot_Of(group, "T1", QDate(2024, 4, 1), shares, paise);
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
    // group "02", come after it: the sale keeps its cost, and a lot no sale
    // was costed with may change.
    Opening_Lot later = save({lot_of("01", 100, 300000)}).front();
    Opening_Lot moved = save({lot_of("02", 50, 50000)}).front();
    EXPECT_EQ(One("SELECT ET_WRITE_ORDER FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {moved.trxId}), "");
    later.qty = {200, 0};
    later.amountPaise = 500000;
    moved.group = QStringLiteral("01");
    save({later, moved});
    EXPECT_GT(One("SELECT ET_WRITE_ORDER FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {moved.trxId}).toLongLong(),
              One("SELECT MAX(ET_WRITE_ORDER) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {sale}).toLongLong());
    EXPECT_EQ(Sale_Rows(sale), std::vector<std::string>{"1 400.00 10.0000"});
    // 60 + 200 + 50 shares costing 600.00 + 5,000.00 + 500.00: 31 of them cost 610.00.
    const qint32 next = Sell_From(equity, later.trxId, "31", QDate(2024, 6, 2));
    EXPECT_EQ(Sale_Rows(next), std::vector<std::string>{"1 610.00 19.6774"});

    // Both sales reversed, the lot still keeps its shares: their costs and
    // journals stood on it.
    ASSERT_EQ(Reverse(sale).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    ASSERT_EQ(Reverse(next).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    Opening_Lot edited = opening;
    edited.qty = {140, 0};
    edited.amountPaise = 140000;
    try {
        save({edited});
        ADD_FAILURE() << "saved";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ(r.text, QStringLiteral("The opening lot of 100 shares contracted 01-Apr-2024 is in the weighted-average "
                                         "cost of a sale entered after it: its shares, amount and group cannot be changed"));
    }
    EXPECT_EQ(Equity_Holding(conn(), 1, QStringLiteral("01"), equity, QDate(2025, 3, 31)).costPaise, 100000 + 500000 + 50000);
    EXPECT_EQ(orv::ledger::Check_Books(conn()), QStringList());
}

} // namespace
