// An opening lot a sale has taken from keeps its contract date while the
// sale stands, by either method; at weighted average a lot also keeps a
// contract date no later than a sale it is costed in. Dated later (or
// undated) it would be left out of the holding as on the sale's day while
// the sale is counted: the holding would read sold shares it did not hold,
// the valuation sheet a lot of minus the shares, and the year-end carry
// would store both.
#include "equity/Equity_Bill_Fixture.h"

#include "equity/core/Equity_Carry_Forward.h"
#include "support/Carry_Save.h"
#include "equity/core/Equity_Valuation.h"
#include "equity/core/Equity_Wtavg.h"
#include "platform/db/Refusal.h"
#include "server/Books_Check.h"
#include "support/Opening_Lots.h"

#include <algorithm>
#include <map>

using namespace orv::equity;

namespace {

QDate On(int year, int month, int day) { return QDate(year, month, day); }

const QDate Sale_Day = On(2024, 6, 5);
const QDate Year_End = On(2025, 3, 31);

// The test's own reckoning of a share of an amount: paise x num / den, half
// away from zero (every figure here is positive).
qint64 Share_Of(qint64 paise, qint64 num, qint64 den) { return (2 * paise * num + den) / (2 * den); }

// Lines of text as a failure prints them readably.
std::vector<std::string> Texts(const QStringList& lines) {
    std::vector<std::string> out;
    for (const QString& l : lines) out.push_back(l.toStdString());
    return out;
}
std::vector<std::string> Books_Faults(orv::db::Connection& c) { return Texts(orv::ledger::Check_Books(c)); }

// The book on one equity: an opening lot of 100 shares for 1,000.00
// contracted 01-Apr-2024 (entered first, or after the sale: at weighted
// average contracted the sale's day, since a lot dated before a sale already
// costed is refused), a bill buying
// 100 for 3,000.00 contracted 02-Jun, and a bill selling 100 contracted
// 05-Jun from the opening lot or from the bought one, reversed or not. Then
// the opening lot's contract date is changed.
struct Case {
    const char* what;
    bool fromOpening = true;     // the sale is taken from the opening lot (else from the bought one)
    bool openingAfter = false;   // the opening lot is entered after the sale
    bool reversed = false;       // the sale's bill is reversed before the change
    QDate newDate;               // invalid: emptied
    const char* broker = "B01";  // the broker the change types beside the date
    bool refusedFifo = false, refusedWeighted = false;
    bool drawn = false;  // refused as a lot a standing sale took from (else as one in a weighted sale's cost)
};

// A lot a sale took from keeps its date whole, earlier or on the sale's day
// too: the sale's cost came out of the lot as dated.
const Case Cases[] = {
    {"after the sale, as the issue's", true, false, false, On(2024, 6, 10), "B01", true, true, true},
    {"a day after the sale", true, false, false, On(2024, 6, 6), "B01", true, true, true},
    {"into the next year", true, false, false, On(2025, 4, 10), "B01", true, true, true},
    {"emptied", true, false, false, QDate(), "B01", true, true, true},
    {"on the sale's own day", true, false, false, Sale_Day, "B01", true, true, true},
    {"earlier than the sale", true, false, false, On(2024, 5, 20), "B01", true, true, true},
    {"its date kept, its broker changed", true, false, false, On(2024, 4, 1), "B02", false, false},
    // Taken from the bought lot: the opening lot is in its weighted cost
    // (2,000.00), not in a first-in first-out one.
    {"a sale taken from the other lot", false, false, false, On(2024, 6, 10), "B01", false, true},
    // Its reversal copy gives the shares back: the sale no longer draws on it.
    {"the sale reversed", true, false, true, On(2024, 6, 10), "B01", false, false},
    {"entered after the sale, no sale drew on it", false, true, false, On(2024, 6, 10), "B01", false, false},
};

class Opening_Lot_Date : public orv::equity::fixture::Weighted_Bills {
protected:
    Opening_Lot Lot_Of(qint64 shares, qint64 paise, const QDate& day) {
        return orv::test::Opening_Lot_Of("01", "T1", day, shares, paise);
    }
    std::vector<Opening_Lot> Save(qint64 equity, std::vector<Opening_Lot> lots, const QDate& docDate = On(2024, 3, 31)) {
        return orv::test::Saved_Opening_Lots(conn(), 1, equity, docDate, std::move(lots));
    }
    // Every row of the equity as stored: nothing of a refused save is left.
    std::vector<std::string> Rows_Of(qint64 equity) {
        QStringList out;
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT ET_TRXID, ET_EQCONTRACT_DATE, ET_DOCDATE, ET_BROKER, ET_BALQTY, ET_BALAMT,"
                               " ET_WRITE_ORDER FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ? ORDER BY ET_TRXID"),
                {equity});
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            for (int i = 0; i < 7; ++i) row << rs[i].Str();
            out << row.join(QLatin1Char('|'));
        }
        return Texts(out);
    }
    QDate Contract_Date(qint64 lot) {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT ET_EQCONTRACT_DATE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {lot});
        return rs.RecordCount() ? rs[0].Date() : QDate(On(1900, 1, 1));
    }
    // The valuation sheet of group "01" as on `day`: each lot's open shares.
    std::map<qint64, qint64> Sheet_On(const QDate& day) {
        Sheet_Selection s;
        s.company = 1;
        s.group = QStringLiteral("01");
        s.from = On(2024, 4, 1);
        s.to = day;
        std::map<qint64, qint64> out;
        for (const Valuation_Row& r : Query_Valuation_Sheet(conn(), s)) out[r.linkId] = r.qty.Units(4);
        return out;
    }

    void Run(bool weighted);
};

// The book of one case as the test keeps it.
struct Book_Lot {
    qint64 id = 0;
    QDate day;
    qint64 units = 0, paise = 0;
    bool inSaleCost = false;  // written before the sale
    bool sold = false;        // the sale was taken from it
};
struct Book {
    qint64 equity = 0, opening = 0;
    std::vector<Book_Lot> lots;  // by id
    bool standing = true;        // the sale, not reversed
    qint64 costPaise = 0;        // what the sale took off the holding (weighted) or the lot (first in, first out)

    // Each lot's open shares as on `day`: its own once it is dated by then,
    // less the sale's once that is.
    std::map<qint64, qint64> Open_On(const QDate& day) const {
        std::map<qint64, qint64> out;
        for (const Book_Lot& l : lots) {
            const qint64 units = (l.day.isValid() && l.day <= day ? l.units : 0) -
                                 (standing && l.sold && Sale_Day <= day ? 100 * 10000 : 0);
            if (units != 0) out[l.id] = units;
        }
        return out;
    }
    // The weighted holding as on `day`: shares and cost.
    std::pair<qint64, qint64> Held_On(const QDate& day) const {
        qint64 units = 0, paise = 0;
        for (const Book_Lot& l : lots)
            if (l.day.isValid() && l.day <= day) {
                units += l.units;
                paise += l.paise;
            }
        if (standing && Sale_Day <= day) {
            units -= 100 * 10000;
            paise -= costPaise;
        }
        return {units, paise};
    }
};

void Opening_Lot_Date::Run(bool weighted) {
    if (!weighted) conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = NULL WHERE CP_COMPANYID = 1"));
    std::vector<Book> books;
    qint64 equity = 40;
    for (const Case& k : Cases) {
        SCOPED_TRACE(k.what);
        ++equity;
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (?, ?)"),
                       {equity, QStringLiteral("E%1").arg(equity)});
        Book b;
        b.equity = equity;
        Opening_Lot opening;
        const QDate openingDay = k.openingAfter && weighted ? Sale_Day : On(2024, 4, 1);
        if (!k.openingAfter) opening = Save(equity, {Lot_Of(100, 100000, openingDay)}).front();
        const qint64 bought = Lot(equity, "100", 300000, On(2024, 6, 2));
        const qint64 lotSold = k.fromOpening ? opening.trxId : bought;
        ASSERT_NE(lotSold, 0);
        const qint32 sale = Sell_From(equity, lotSold, "100", Sale_Day);
        if (k.openingAfter) opening = Save(equity, {Lot_Of(100, 100000, openingDay)}).front();
        b.opening = opening.trxId;
        b.lots = {{opening.trxId, openingDay, 100 * 10000, 100000, !k.openingAfter, k.fromOpening},
                  {bought, On(2024, 6, 2), 100 * 10000, 300000, true, !k.fromOpening}};
        std::sort(b.lots.begin(), b.lots.end(), [](const Book_Lot& x, const Book_Lot& y) { return x.id < y.id; });

        // The sale's cost: first in, first out, the whole lot it was taken
        // from; at weighted average, 100 of the shares written before it.
        qint64 units = 0, paise = 0;
        for (const Book_Lot& l : b.lots)
            if (l.inSaleCost) {
                units += l.units;
                paise += l.paise;
            }
        b.costPaise = weighted ? Share_Of(paise, 100 * 10000, units) : (k.fromOpening ? 100000 : 300000);
        EXPECT_EQ(One(weighted ? "SELECT ET_COST_WTAVG FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'S'"
                               : "SELECT ET_COST FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ? AND ET_EQUITY_TRX = 'S'",
                      {sale}),
                  orv::money::PlainPaiseText(b.costPaise));
        if (k.reversed) {
            ASSERT_EQ(Reverse(sale).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
            b.standing = false;
        }

        // The change, saved with a new lot of the equity ahead of it (at
        // weighted average of the sale's day: one dated before the sale
        // already costed is refused): a refusal leaves neither.
        const std::vector<std::string> before = Rows_Of(equity);
        Opening_Lot edited = opening;
        edited.contractDate = k.newDate;
        edited.broker = QLatin1String(k.broker);
        const bool refused = weighted ? k.refusedWeighted : k.refusedFifo;
        const QDate fresh = weighted ? Sale_Day : On(2024, 4, 1);
        try {
            Save(equity, {Lot_Of(10, 10000, fresh), edited}, On(2024, 9, 30));
            EXPECT_FALSE(refused) << "saved";
            EXPECT_EQ(Contract_Date(opening.trxId), k.newDate);
            EXPECT_EQ(One("SELECT ET_BROKER FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {opening.trxId}), QLatin1String(k.broker));
            // the new lot, entered after the sale, is in no sale's cost
            const qint64 added = One("SELECT MAX(ET_TRXID) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ? AND ET_OPENING_YN = 'Y'",
                                     {equity}).toLongLong();
            b.lots.push_back({added, fresh, 10 * 10000, 10000, false, false});
            for (Book_Lot& l : b.lots)
                if (l.id == opening.trxId) l.day = k.newDate;
        } catch (const orv::db::Refusal& r) {
            EXPECT_TRUE(refused) << r.text.toStdString();
            const QString bill = One("SELECT TM_TRXTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {sale}).trimmed() +
                                 QLatin1Char(' ') +
                                 QString::number(One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {sale}).toLongLong());
            // An undated lot is refused as the form refuses it.
            EXPECT_EQ(r.text, !k.newDate.isValid() ? QStringLiteral("Enter Contract Date") : k.drawn ? QStringLiteral("The opening lot of 100 shares contracted 01-Apr-2024 is drawn on by the "
                                                       "sale of %1 contracted 05-Jun-2024: its equity, group, shares, amount "
                                                       "and contract date stay as they are while the sale stands. To change "
                                                       "them, reverse %1, save the lot and enter the sale again")
                                            .arg(bill)
                                      : QStringLiteral("The opening lot of 100 shares contracted 01-Apr-2024 is drawn on by a "
                                                       "sale contracted 05-Jun-2024: its contract date must be on or before "
                                                       "05-Jun-2024"));
            EXPECT_EQ(Rows_Of(equity), before);
        }

        // No lot is ever short of shares: as on the sale's day the sheet
        // lists each lot at its own open shares, the holding is what the
        // lots dated by then less the sale.
        std::map<qint64, qint64> want = b.Open_On(Sale_Day);
        for (const auto& [lot, open] : want) EXPECT_GT(open, 0) << lot;
        std::map<qint64, qint64> sheet = Sheet_On(Sale_Day);
        std::erase_if(sheet, [&](const auto& row) {
            return std::none_of(b.lots.begin(), b.lots.end(), [&](const Book_Lot& l) { return l.id == row.first; });
        });
        EXPECT_EQ(sheet, want);
        if (weighted) {
            const auto [heldUnits, heldPaise] = b.Held_On(Sale_Day);
            const Weighted_Holding h = Equity_Holding(conn(), 1, QStringLiteral("01"), equity, Sale_Day);
            EXPECT_EQ(h.qtyUnits, heldUnits);
            EXPECT_EQ(h.costPaise, heldPaise);
            // the fault: no shares held at a cost of 1,000.00
            EXPECT_GE(heldUnits, 0);
            if (heldUnits == 0) {
                EXPECT_EQ(heldPaise, 0);
            }
        }
        books.push_back(b);
    }
    EXPECT_EQ(Books_Faults(conn()), std::vector<std::string>());

    // The year-end carry: first in, first out, each lot open on 31-Mar-2025
    // carried at its own open balance; at weighted average the equity's
    // holding, split over those lots by their shares (running totals).
    Carry_Request carry;
    carry.company = 1;
    carry.group = QStringLiteral("01");
    carry.from = On(2024, 4, 1);
    carry.to = Year_End;
    ASSERT_FALSE(Carry_Refusal(conn(), carry).has_value());
    Carry_Forward(conn(), carry);
    QStringList want;
    for (const Book& b : books) {
        const std::map<qint64, qint64> open = b.Open_On(Year_End);
        const auto [heldUnits, heldPaise] = b.Held_On(Year_End);
        qint64 runningUnits = 0, splitPaise = 0;
        for (const auto& [lot, units] : open) {
            const auto l = std::find_if(b.lots.begin(), b.lots.end(), [&](const Book_Lot& x) { return x.id == lot; });
            qint64 paise = l->paise - (b.standing && l->sold ? b.costPaise : 0);
            if (weighted) {
                runningUnits += units;
                paise = Share_Of(heldPaise, runningUnits, heldUnits) - splitPaise;
                splitPaise += paise;
            }
            want << QStringLiteral("%1 %2 %3")
                        .arg(b.equity)
                        .arg(orv::money::Plain_Text(orv::money::Figure{units, 4}), orv::money::PlainPaiseText(paise));
        }
    }
    QStringList carried;
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT ET_EQUITY_ID, ET_QTY, ET_AMOUNT FROM ZB_EQUITY_TRX WHERE ET_EQUITY_TRX = 'P'"
                           " AND ET_TRXID = ET_LINK_TRXID AND ET_EQCONTRACT_DATE = ? ORDER BY ET_EQUITY_ID, ET_TRXID"),
            {Year_End});
    for (; !rs.Eof(); rs.MoveNext())
        carried << QStringLiteral("%1 %2 %3")
                       .arg(rs[0].Lng())
                       .arg(orv::money::Plain_Text(rs[1].Figure()), orv::money::PlainPaiseText(rs[2].Paise()));
    EXPECT_EQ(Texts(carried), Texts(want));
    EXPECT_EQ(Books_Faults(conn()), std::vector<std::string>());

    // The carry's closing sales drew on the lots it closed, on its day: a
    // lot no other sale drew on keeps its date now, whichever, and the
    // refusal names the carry-forward, which nothing reverses.
    const Book& late = books.back();
    for (const QDate& day : {On(2025, 4, 10), Year_End}) {
        Opening_Lot edited = Lot_Of(100, 100000, day);
        edited.trxId = late.opening;
        try {
            Save(late.equity, {edited});
            ADD_FAILURE() << "saved";
        } catch (const orv::db::Refusal& r) {
            EXPECT_EQ(r.text, QStringLiteral("Equity Year is closed ,cannot enter transactions"));
            EXPECT_EQ(r.informative, QStringLiteral("The opening lot of 100 shares contracted 10-Jun-2024 is drawn on by the year-end "
                                             "carry-forward of 31-Mar-2025: its equity, group, shares, amount and contract "
                                             "date stay as they are. A carry-forward is not reversed: enter the correction in "
                                             "the year it carried the lot into"));
        }
        EXPECT_EQ(Contract_Date(late.opening), On(2024, 6, 10));
    }
    EXPECT_EQ(Books_Faults(conn()), std::vector<std::string>());
}

TEST_F(Opening_Lot_Date, AFirstInFirstOutLotKeepsItsDateWhileASaleTakenFromItStands) { Run(false); }

TEST_F(Opening_Lot_Date, AWeightedAverageLotKeepsADateNoLaterThanASaleItIsCostedIn) { Run(true); }

} // namespace
