// The books checker where two tables must agree: a year-end carry's closing
// sales and the lots it carried, a document's lines and their lot rows, a
// weighted sale and the journal made for it. A sound book written through
// the program, a fault planted in it, and what the checker says, in words
// that find the place (each planted kind alone, on both methods where the
// carry is concerned); books the program writes soundly, each clean; and
// seeded walks of bills, reversals and a carry, clean after every step.
#include "equity/Equity_Bill_Fixture.h"
#include "equity/core/Equity_Carry_Forward.h"
#include "support/Carry_Save.h"
#include "equity/core/Equity_Valuation.h"
#include "equity/core/Equity_Wtavg.h"
#include "equity/core/Market_Rates.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "schema/Schema.h"
#include "server/Books_Check.h"
#include "server/Wtavg_Written.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>

namespace orv::equity {
namespace {

// Builds equity books by saving bills, carries and valuations through the program's own functions,
// then compares what Check_Books reports. Books_Ties holds the helpers the parameterised suites
// share: Planted_Fault starts from Sound_Book, requires it to check clean, lets one entry of
// Faults change the tables and looks for the sentences that entry returned; Sound_Books_Table runs
// a build and wants no finding; Books_Walk makes random trades from a seed and checks as it goes.
// The books live in the test database, so helpers look ids up from the tables, and the order of
// trades, carry and change of method matters.
const QDate From(2024, 4, 1);
// This is also the day of the carry and the day the sheet is valued on: the findings print it as
// 31-Mar-2025, and market rates are saved for it before a carry. Trades of the old year are dated
// before it, and sales out of carried lots from April 2025 on.
const QDate To(2025, 3, 31);

// The helpers agree on company 1 and equity group "01". Sheet, Carry, Buy, Sell_On and
// Save_Valuation set that group themselves, and the faults that touch the year change the calendar
// columns ending in _01. A bill left in another group would not be in the holding the sheet
// selects, so the carry would not be asked to move it.
class Books_Ties : public fixture::Weighted_Bills {
public:
    // what the tables' own functions build books with
    using Weighted_Bills::conn;
    using Weighted_Bills::Journal_Purchase;
    using Weighted_Bills::Last_Message;
    using Weighted_Bills::One;
    using Weighted_Bills::Reverse;
    using Weighted_Bills::Bill;
    using Weighted_Bills::Shares;
    // The business day, in August of the books' year: Define Company's
    // journals go into its latest open period.
    void SetUp() override {
        // The base set-up runs first because the statements below go through its connection and
        // change rows expected to be there already, such as GL code 1500. An UPDATE that matches
        // no row changes nothing and raises no error, so a wrong order would not show here.
        Weighted_Bills::SetUp();
        conn().SetServerNowOverride(QDateTime(QDate(2024, 8, 10), QTime(11, 0)));
        // The shares' GL code keeps their inventory: each of its trade lines has lot rows.
        conn().Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_MAINTAIN_INV = 'Y' WHERE GM_GLCODE = '1500'"));
        // Ids 7 and 8 are relied on further down: the findings print these short names, the fault
        // that moves a sale to equity 8 expects Kessel Mills, and the walk gets the other equity
        // of the pair as 15 minus the first.
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (7, 'Tarn Steel')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (8, 'Kessel Mills')"));
    }

    void TearDown() override {
        // A default QDateTime is null and takes the place of the fixed day. It is set while the
        // connection is still up, so the steps undo SetUp in reverse order.
        conn().SetServerNowOverride(QDateTime());
        Weighted_Bills::TearDown();
    }

    // Writes the company's method flag and nothing else: sales already booked keep the journals
    // they have. That is why Sound_Book calls it before the first trade, and why the tests that
    // change method in the middle of a book use Value_Company, after which the sales have journals
    // of the new method.
    void Method(const char* method) {
        conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = ? WHERE CP_COMPANYID = 1"),
                       {QLatin1String(method)});
    }
    using Weighted_Bills::Value_Company;
    // Queries afresh on each call, so the rows show the lots and market rates as they stand at
    // that moment. Tests that want other values edit the returned rows, call Revalue on them and
    // hand them to Carry; the edit alone changes nothing in the database.
    std::vector<Valuation_Row> Sheet() {
        Sheet_Selection s;
        s.company = 1;
        s.group = QStringLiteral("01");
        s.from = From;
        s.to = To;
        s.asOn = To;
        return Query_Valuation_Sheet(conn(), s);
    }
    // The carry of 31 March 2025 at the sheet's values, of the saved
    // valuation `valuation` when given, as the sheet's button carries them.
    void Carry(const std::vector<Valuation_Row>& rows, qint32 valuation = 0) {
        // From each sheet row the request takes the old lot's id and three rates, not the quantity
        // or the amount. A valuation of 0, the default, names no saved valuation; a test that
        // wants the carry tied to one passes the id that Save_Valuation returned.
        Carry_Request r;
        r.company = 1;
        r.group = QStringLiteral("01");
        r.from = From;
        r.to = To;
        r.valuation = valuation;
        for (const auto& row : rows) r.sheet.push_back({row.linkId, row.lowerRate, row.marketRate, row.orgRate});
        Carry_Forward(conn(), r);
    }
    // Trades and market rates must be saved before this call, because the sheet it carries is read
    // here.
    void Carry() { Carry(Sheet()); }
    // An empty string means the checker found nothing. The findings are joined into one text so
    // that a failed comparison with "" prints all of them.
    std::string Findings() { return orv::ledger::Check_Books(conn()).join(QLatin1Char('\n')).toStdString(); }
    // Text that is no number, an empty result included, converts to 0, so a lookup that finds
    // nothing gives 0 and no error. A wrong id then shows up later, as a finding that does not
    // match.
    qint64 Id(const QString& sql, const QVariantList& values = {}) { return One(sql, values).toLongLong(); }
    // Goes from a lot to the bill that bought it. A lot opened by the carry has a NULL
    // ET_TRXID_MAIN, so for such a lot the result is 0; pass the lots that Buy returned.
    qint64 Bill_Of(qint64 lot) { return Id(QStringLiteral("SELECT ET_TRXID_MAIN FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {lot}); }
    qint64 Number_Of(qint64 document) {
        return Id(QStringLiteral("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"), {document});
    }
    // A bill has one journal for its lines together, named by its sale rows, so the maximum just
    // picks that one value out of several rows. The answer follows what the rows say now: once a
    // fault deletes or repoints them, this gives 0 or the other journal, so plants read the id
    // first.
    qint64 Journal_Of(qint64 document) {
        return Id(QStringLiteral("SELECT MAX(ET_TRXID_PLJV) FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"), {document});
    }
    // A document by its type and number ("ERV 303").
    QString Known_As(qint64 document) {
        return One("SELECT TRIM(TM_TRXTYPE) || ' ' || TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO",
                   {document});
    }
    // The ledger's balances moved by a document's posted lines (`sign` -1
    // takes them out), as a fault planted with its balances to match leaves
    // them: the run's movements and day rows, and the openings of the later
    // runs of its year.
    void Move_Balances(qint64 document, int sign) {
        // The key fields stay QVariants because they are bound straight back into the balance
        // queries. The amount already has the sign applied, so the code below only ever adds.
        struct Line {
            QVariant company, period, run, gl, day;
            bool debit;
            qint64 paise;
        };
        std::vector<Line> lines;
        orv::db::Recordset rs(conn());
        // Lines not marked as posted are left out, since the balances are not taken to hold them.
        // The lines are read from the ledger at the time of the call, so a plant that alters or
        // deletes a document calls this with -1 before the change, while the old amounts can still
        // be read, and with 1 after it if new amounts stand.
        rs.Open(QStringLiteral("SELECT TM_CHARGE_COMPANY, TM_PERIOD, TM_SUPL_NO, TM_GLCODE, TM_DOCDATE, TM_DRCR_FLG,"
                               " TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_GLBAL_POSTED = 'Y'"),
                {document});
        for (; !rs.Eof(); rs.MoveNext())
            lines.push_back({rs[0].Int(), rs[1].Date(), rs[2].Str(), rs[3].Str(), rs[4].Date(),
                             rs[5].Str() == QLatin1String("D"), rs[6].Paise() * sign});
        // each figure read, moved in paise and written back as its decimal text
        const auto shift = [&](const QString& table, const QString& key, const QString& column, const QString& where,
                               const QVariantList& values, qint64 paise) {
            // The rows are collected before any is updated, so no update runs while the recordset
            // over the same table is still being read. Working in whole paise keeps the sums
            // exact: 4500.00 less 4500.00 is 0, with no rounding left over for the checker to
            // report.
            std::vector<std::pair<QVariant, qint64>> rows;
            orv::db::Recordset r(conn());
            r.Open(QStringLiteral("SELECT %1 AS K, %2 AS V FROM %3 WHERE %4").arg(key, column, table, where), values);
            for (; !r.Eof(); r.MoveNext()) rows.push_back({r["K"].Lng(), r["V"].Paise()});
            // In the balances table the key alone finds the row. The daily table holds several
            // days under one GD_ID, so there the update also needs GD_DAY, taken from the first of
            // the bound values. A caller whose condition names GD_DAY must therefore bind the day
            // first, or the wrong day's row is addressed.
            for (const auto& [id, was] : rows)
                conn().Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?%4")
                                   .arg(table, column, key, where.contains(QLatin1String("GD_DAY")) ? QStringLiteral(" AND GD_DAY = ?") : QString()),
                               where.contains(QLatin1String("GD_DAY")) ? QVariantList{orv::money::PaiseText(was + paise), id, values.front()}
                                                                      : QVariantList{orv::money::PaiseText(was + paise), id});
        };
        // A journal raised from 4500.00 to 4600.00 goes through here twice: once taking 450000
        // paise out of its accounts' figures, once putting 460000 in. The net move is 100.00 in
        // the period's movement, in the day row and in the openings of later periods, each on the
        // line's own debit or credit side.
        for (const Line& l : lines) {
            const QString side = QLatin1String(l.debit ? "DR" : "CR");
            const QString row = QStringLiteral("GB_CHG_COMPANY = ? AND GB_PERIOD = ? AND GB_SUPL_NO = ? AND GB_GLCODE = ?");
            shift(QStringLiteral("ZB_FIN_GLBALANCES"), QStringLiteral("GB_ID"), QStringLiteral("GB_PERIOD_") + side, row,
                  {l.company, l.period, l.run, l.gl}, l.paise);
            // The run number is left out of this condition on purpose of the query: whatever a
            // period's run moved is part of the opening of the later periods for that company and
            // GL code, so rows with a greater GB_PERIOD shift by the same amount.
            shift(QStringLiteral("ZB_FIN_GLBALANCES"), QStringLiteral("GB_ID"), QStringLiteral("GB_OP_BAL_") + side,
                  QStringLiteral("GB_CHG_COMPANY = ? AND GB_PERIOD > ? AND GB_GLCODE = ?"), {l.company, l.period, l.gl}, l.paise);
            // The day comes first in both the condition and the values, as the daily update in
            // shift expects. The inner query turns company, period, run and GL code into the
            // balance row's id, which is the GD_ID of its day rows.
            shift(QStringLiteral("ZB_FIN_GLBALANCES_DAILY"), QStringLiteral("GD_ID"), QStringLiteral("GD_") + side,
                  QStringLiteral("GD_DAY = ? AND GD_ID = (SELECT GB_ID FROM ZB_FIN_GLBALANCES WHERE ") + row + QLatin1Char(')'),
                  {l.day, l.company, l.period, l.run, l.gl}, l.paise);
        }
    }
    // The journal that reversed `journal`.
    qint64 Reversal_Of(qint64 journal) {
        // The mark is on the document that was reversed, so this works for a bill as well as for a
        // journal. It gives 0 while the document has not been reversed.
        return Id(QStringLiteral("SELECT MAX(TM_REV_TRXID) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"), {journal});
    }

    // The lot the carry opened in place of `lot`, and the closing sale of it.
    qint64 Carried_From(qint64 lot) {
        // No column on the new lot is used to reach the old one; the ids are. The inner query
        // finds the closing sale, and the new lot is the next purchase row without a document. If
        // sale 9 is followed by lot 10, and sale 11 by lot 12, the lot carried for sale 9 is 10.
        // With no closing sale the comparison is with NULL, nothing matches and the result is 0,
        // so call this before deleting that sale.
        return Id(QStringLiteral("SELECT MIN(p.ET_TRXID) FROM ZB_EQUITY_TRX p WHERE p.ET_TRXID_MAIN IS NULL"
                                 " AND p.ET_EQUITY_TRX = 'P' AND p.ET_TRXID > (SELECT s.ET_TRXID FROM ZB_EQUITY_TRX s"
                                 " WHERE s.ET_LINK_TRXID = ? AND s.ET_EQUITY_TRX = 'S' AND s.ET_TRXID_MAIN IS NULL)"),
                  {lot});
    }
    qint64 Closing_Sale_Of(qint64 lot) {
        // A closing sale is a sale row linked to the old lot with no document behind it; sales
        // made by a bill carry their bill's id in ET_TRXID_MAIN and are passed over.
        return Id(QStringLiteral("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_LINK_TRXID = ? AND ET_EQUITY_TRX = 'S'"
                                 " AND ET_TRXID_MAIN IS NULL"),
                  {lot});
    }
    // A bill of group "01" buying `shares` of the equity at `rate` on `day`; its lot.
    qint64 Buy(qint64 equity, int shares, int rate, const QDate& day) {
        // The amount is in paise: 100 shares at 10 give 100 * 10 * 100 = 100000, which is
        // 1,000.00. Widening to qint64 comes first, so the product is not computed in int.
        Bill_Doc b = Bill(QStringLiteral("P"));
        b.equityGroup = QStringLiteral("01");
        b.lines = {Shares(1, QStringLiteral("P"), shares, rate, qint64{shares} * rate * 100, day)};
        b.lines[0].equityId = equity;
        const qint32 bill = Save_Bill(b).trxId.value();
        // The bill has a single line, so one lot row is expected for it and no order is needed in
        // the query.
        return Id(QStringLiteral("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"), {bill});
    }
    // A valuation of the sheet's rows saved, as the carry asks of its sheet.
    // Returns its id.
    qint32 Save_Valuation(const std::vector<Valuation_Row>& rows, qint32 id = 0) {
        // With id 0 a new valuation is written, and the header's id is read back after the write;
        // with an earlier id the same valuation is saved again. One sound book passes the id of a
        // valuation already carried from and expects the save to be refused.
        Valuation_Header h;
        h.id = id;
        h.name = QStringLiteral("March 2025");
        h.company = 1;
        h.group = QStringLiteral("01");
        h.from = From;
        h.to = To;
        // Commit is reached only when Write_Valuation returns; if it throws, the function is left
        // without it and the caller sees the exception.
        orv::db::Transaction trx(conn());
        Write_Valuation(conn(), h, rows);
        trx.Commit();
        return h.id;
    }
    // A bill of sale lines of one day, each line of (lot, shares) takes, each
    // take costed out of its lot as the lot panel costs it.
    qint32 Sell_On(const QDate& day, qint64 equity, const std::vector<std::pair<std::vector<std::pair<qint64, qint64>>, qint64>>& lines,
                   bool byLots = false) {
        // Each line's takes are staged before the bill is saved, and the bill's line then has to
        // agree with them on line number, equity, day and total shares. With byLots false a line's
        // amount is its proceeds; with true it is the cost taken out of the lots, which is how a
        // first-in first-out company's sale line is booked here.
        Bill_Doc b = Bill(QStringLiteral("S"));
        b.equityGroup = QStringLiteral("01");
        for (size_t i = 0; i < lines.size(); ++i) {
            std::vector<Lot_Take> takes;
            // Both totals start again for each line. A line of 30 shares from one lot and 20 from
            // another ends with 500000 units, which is 50 shares at four decimals, and with the
            // two costs added up.
            qint64 units = 0, cost = 0;
            for (const auto& [lot, shares] : lines[i].first) {
                orv::db::Recordset held(conn());
                // The cost is worked out from what the lot holds now, not from its purchase: 50
                // shares out of 100 standing at 1,000.00 take 500.00. A second sale from the lot
                // therefore reads the balance that the first one left.
                held.Open(QStringLiteral("SELECT ET_BALQTY, ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {lot});
                const orv::money::Figure qty{shares, 0};
                const qint64 taken = Taken_Cost_Paise(held["ET_BALAMT"].Paise(), qty, held["ET_BALQTY"].Figure());
                takes.push_back({lot, qty, taken});
                units += qty.Units(4);
                cost += taken;
            }
            Sale_Allocation a = Sale(static_cast<int>(i) + 1, takes, lines[i].second);
            a.group = QStringLiteral("01");
            a.equityId = equity;
            a.contractDate = day;
            // The stage must come before Save_Bill, which is called once after all lines have been
            // staged. If something throws between the two, staged takes are left over; the walk
            // clears them in its catch block.
            Stage_Sale(conn(), a);
            // Shares is given a quantity of 0 because the real one is set just below from the
            // units summed over the takes.
            b.lines.push_back(Shares(static_cast<int>(i) + 1, QStringLiteral("S"), 0, 25, byLots ? cost : lines[i].second, day));
            b.lines.back().qty = orv::money::Figure{units, 4};
            b.lines.back().equityId = equity;
        }
        return Save_Bill(b).trxId.value();
    }

    // The sound book the faults are planted in: Tarn Steel bought 100 for
    // 1,000.00 (bill EB 11, 1 June) and 100 for 3,000.00 (EB 12, 2 June);
    // 50 of each lot sold by a bill of its own (EB 13, EB 14, 1 July), each
    // for 5,000.00 at a weighted cost of 1,000.00 (a first-in first-out
    // company books the lot's cost and its profit); the year carried.
    struct Book {
        // Lot a is the one bought at 10, lot b the one bought at 30. The sales in first and second
        // each take 50 shares from the matching lot, so a plant can damage one side and leave the
        // other as it was.
        qint64 a = 0, b = 0;            // the lots
        qint32 first = 0, second = 0;   // the sale bills
        // These stay 0 when the book is built without its carry.
        qint64 carriedA = 0, carriedB = 0;
    };
    // The two lots average 4,000.00 / 200 = 20 a share, so at weighted average both sales cost
    // 1,000.00 and make 4,000.00. First in, first out they cost 500.00 and 1,500.00, and make
    // 4,500.00 and 3,500.00. The 50 shares left in each lot are carried at 1,000.00 each in the
    // first case, and at 500.00 and 1,500.00 in the second. The amounts in the expected findings
    // come from these figures.
    Book Sound_Book(bool weighted, bool carried = true) {
        // The method is set before the first bill, so the whole book is written under it.
        if (!weighted) Method("F");
        Book k;
        k.a = Buy(7, 100, 10, QDate(2024, 6, 1));
        k.b = Buy(7, 100, 30, QDate(2024, 6, 2));
        k.first = Sell_On(QDate(2024, 7, 1), 7, {{{{k.a, 50}}, 500000}}, !weighted);
        k.second = Sell_On(QDate(2024, 7, 1), 7, {{{{k.b, 50}}, 500000}}, !weighted);
        if (!carried) return k;
        Carry();
        // Looked up from the old lots after the carry, while both closing sales are in place.
        k.carriedA = Carried_From(k.a);
        k.carriedB = Carried_From(k.b);
        return k;
    }
};

// ---- faults planted in a sound book

struct Fault {
    // Printed through SCOPED_TRACE when a case fails, because the generated test names hold only
    // an index into the table.
    const char* what;
    // Chooses the method the book is built with, and with it the cost shares that the expected
    // sentences quote: 1000.00 for either lot when true, 500.00 or 1500.00 when false.
    bool weighted;
    // plants the fault; hands back what the checker must say (among others)
    std::function<QStringList(Books_Ties&, const Books_Ties::Book&)> plant;
    // When false, carriedA and carriedB are 0, so such a plant must not use them; one that needs a
    // carry runs its own and looks the lot up afterwards.
    bool carried = true;  // the sound book's year carried
};

// The table is built on first use and kept, so the size read when the suite is instantiated and
// the entries read by index in the test come from the same vector. Each plant receives the fixture
// and the ids of a book already checked clean.
const std::vector<Fault>& Faults() {
    using T = Books_Ties;
    using B = Books_Ties::Book;
    static const std::vector<Fault> faults = {
        {"a carried lot deleted (weighted)", true,
         [](T& t, const B& k) {
             // The closing sale stays and still sells 50 shares, so it is the row the finding has
             // to name. It can be looked up after the delete because the lookup starts from the
             // old lot.
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {k.carriedA});
             return QStringList{QStringLiteral("The carry of 31-Mar-2025 sold 50 shares of Tarn Steel from lot %1 (bill EB 11 line 1, "
                                               "01-Jun-2024) and carried none (closing sale %2 of company 1)")
                                    .arg(k.a)
                                    .arg(t.Closing_Sale_Of(k.a))};
         }},
        {"a carried lot deleted (first in, first out)", false,
         [](T& t, const B& k) {
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {k.carriedB});
             return QStringList{QStringLiteral("The carry of 31-Mar-2025 sold 50 shares of Tarn Steel from lot %1 (bill EB 12 line 1, "
                                               "02-Jun-2024) and carried none (closing sale %2 of company 1)")
                                    .arg(k.b)
                                    .arg(t.Closing_Sale_Of(k.b))};
         }},
        {"a carried lot cut from 50 shares to 45 at its rate (weighted)", true,
         [](T& t, const B& k) {
             // Shares, balance and both amounts move together: 45 at 20 is 900. The lot agrees
             // with itself, and the difference shows only against the 50 shares of the closing
             // sale.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_QTY = 45, ET_BALQTY = 45, ET_AMOUNT = 900, ET_BALAMT = 900"
                                             " WHERE ET_TRXID = ?"),
                              {k.carriedA});
             return QStringList{QStringLiteral("The carry of 31-Mar-2025 sold 50 shares of Tarn Steel from lot %1 (bill EB 11 line 1, "
                                               "01-Jun-2024) and carried 45 of the 50 shares it sold (lot %2 of company 1)")
                                    .arg(k.a)
                                    .arg(k.carriedA)};
         }},
        {"a carried lot cut from 50 shares to 45 at its rate (first in, first out)", false,
         [](T& t, const B& k) {
             // The same cut at this method's rate: 45 shares at 10 are 450, where the weighted lot
             // needed 900.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_QTY = 45, ET_BALQTY = 45, ET_AMOUNT = 450, ET_BALAMT = 450"
                                             " WHERE ET_TRXID = ?"),
                              {k.carriedA});
             return QStringList{QStringLiteral("The carry of 31-Mar-2025 sold 50 shares of Tarn Steel from lot %1 (bill EB 11 line 1, "
                                               "01-Jun-2024) and carried 45 of the 50 shares it sold (lot %2 of company 1)")
                                    .arg(k.a)
                                    .arg(k.carriedA)};
         }},
        {"a carried lot below its weighted cost share at its own rate, the day without a market rate", true,
         [](T& t, const B& k) {
             // 50 shares at 15 are 750, so rate and amount still agree. The lot falls short of its
             // share of 1000.00, and with no market rate recorded nothing accounts for the lower
             // value.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_RATE = 15, ET_AMOUNT = 750, ET_BALAMT = 750 WHERE ET_TRXID = ?"),
                              {k.carriedA});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) stands at 750.00, below its cost share of 1000.00, and no market rate "
                                               "is recorded for it")
                                    .arg(k.carriedA)
                                    .arg(k.a)};
         }},
        {"a carried lot below its first-in first-out cost at its own rate, the day without a market rate", false,
         [](T& t, const B& k) {
             // 50 shares at 8 make 400 against a cost of 500.00. Here the sentence differs from
             // the weighted one: it quotes the rate of 10 that the carry recorded and the value of
             // 500.00 that follows from it.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_RATE = 8, ET_AMOUNT = 400, ET_BALAMT = 400 WHERE ET_TRXID = ?"),
                              {k.carriedA});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) stands at 400.00, below its cost share of 500.00, and not at its value "
                                               "of 500.00 at the rate of 10.0000 the carry recorded")
                                    .arg(k.carriedA)
                                    .arg(k.a)};
         }},
        {"a carried lot below the market value the carry recorded for it", true,
         [](T& t, const B& k) {
             // The record is given a market rate of 16 first, which would justify 50 * 16 =
             // 800.00, still below the cost share of 1000.00. The lot is then put at 750.00, so a
             // write-down is allowed for but this one goes too far.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_CARRIED_RATES SET CR_MKTRATE = 16, CR_RATE = 16 WHERE CR_TRXID = ?"),
                              {k.carriedA});
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_RATE = 15, ET_AMOUNT = 750, ET_BALAMT = 750 WHERE ET_TRXID = ?"),
                              {k.carriedA});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) stands at 750.00, below its cost share of 1000.00, and not at its market "
                                               "value of 800.00")
                                    .arg(k.carriedA)
                                    .arg(k.a)};
         }},
        {"a closing sale deleted", true,
         [](T& t, const B& k) {
             // The sale's id is looked up while the arguments are built, before the DELETE runs.
             // The finding starts from the new lot this time, since the row that would name the
             // old one is gone.
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {t.Closing_Sale_Of(k.b)});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 (50 shares, company 1) follows no "
                                               "closing sale of the carry")
                                    .arg(k.carriedB)};
         }},
        {"a closing sale copied", false,
         [](T& t, const B& k) {
             // The copy gets the next free lot id and keeps the link to the same old lot. The
             // original sale is still matched with the carried lot, so it is the copy that is left
             // with none, and its id is expected in the sentence.
             const qint64 sale = t.Closing_Sale_Of(k.a), copy = Next_Lot_Id(t.conn());
             t.conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TRX (ET_TRXID, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID,"
                                             " ET_EQUITY_TRX, ET_EQCONTRACT_DATE, ET_QTY, ET_AMOUNT, ET_COST, ET_WRITE_ORDER)"
                                             " SELECT ?, ET_LINK_TRXID, ET_COMPANY, ET_EQUITYGRP, ET_EQUITY_ID, ET_EQUITY_TRX,"
                                             " ET_EQCONTRACT_DATE, ET_QTY, ET_AMOUNT, ET_COST, ET_WRITE_ORDER FROM ZB_EQUITY_TRX"
                                             " WHERE ET_TRXID = ?"),
                              {copy, sale});
             return QStringList{QStringLiteral("The carry of 31-Mar-2025 sold 50 shares of Tarn Steel from lot %1 (bill EB 11 line 1, "
                                               "01-Jun-2024) and carried none (closing sale %2 of company 1)")
                                    .arg(k.a)
                                    .arg(copy)};
         }},
        {"a sale's rows deleted while its bill and journal stand, the lot mended", true,
         [](T& t, const B& k) {
             // The journal's id has to be read first, because it is found through the sale rows
             // deleted on the next line.
             const qint64 journal = t.Journal_Of(k.first);
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"), {k.first});
             // Giving the lot back its 100 shares and 1,000.00 makes it look as if nothing had
             // been sold from it by this bill. What remains is the bill and its journal without
             // rows, which gives the two findings below.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_BALQTY = 100, ET_BALAMT = 1000 WHERE ET_TRXID = ?"), {k.a});
             return QStringList{QStringLiteral("Sale line %1/1 (bill EB 13 line 1, Tarn Steel, 01-Jul-2024) sold 50 shares and has no "
                                               "lot rows")
                                    .arg(k.first),
                                QStringLiteral("Profit-and-loss journal %1 (ERV %2), made for sale line %3/1 (bill EB 13 line 1, "
                                               "Tarn Steel, 01-Jul-2024), is named by none of its sale rows")
                                    .arg(journal)
                                    .arg(t.Number_Of(journal))
                                    .arg(k.first)};
         }},
        {"a lot's amount changed with its balance", true,
         [](T& t, const B& k) {
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_AMOUNT = 3100, ET_BALAMT = 0 WHERE ET_TRXID = ?"), {k.b});
             return QStringList{QStringLiteral("Purchase line %1/1 (bill EB 12 line 1, Tarn Steel, 02-Jun-2024) bought 100 shares for "
                                               "3000.00; its lot stands at 3100.00")
                                    .arg(t.Bill_Of(k.b))};
         }},
        {"a lot's shares changed with its balance", true,
         [](T& t, const B& k) {
             // The bill's line still says 100 shares, and that is the figure the lot is held
             // against.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_QTY = 110 WHERE ET_TRXID = ?"), {k.b});
             return QStringList{QStringLiteral("Purchase line %1/1 (bill EB 12 line 1, Tarn Steel, 02-Jun-2024) bought 100 shares; its "
                                               "lot rows buy 110")
                                    .arg(t.Bill_Of(k.b))};
         }},
        {"a sale's rows moved to another equity", true,
         [](T& t, const B& k) {
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_EQUITY_ID = 8 WHERE ET_TRXID_MAIN = ?"), {k.second});
             return QStringList{QStringLiteral("Sale line %1/1 (bill EB 14 line 1, Tarn Steel, 01-Jul-2024) is of Tarn Steel; its lot "
                                               "rows are of Kessel Mills")
                                    .arg(k.second)};
         }},
        {"a sale's line gone from its bill", true,
         [](T& t, const B& k) {
             const qint64 row = t.Id(QStringLiteral("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"), {k.second});
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? AND TM_SRNO = 1"), {k.second});
             return QStringList{QStringLiteral("Lot row %1 of Tarn Steel contracted 01-Jul-2024 (selling 50 shares) names line 1 of "
                                               "bill EB 14, which the ledger does not hold as a trade")
                                    .arg(row)};
         }},
        {"a sale pointed at another sale's journal of the same figure, its own left standing", true,
         [](T& t, const B& k) {
             // Both sales earned 5000.00 - 1000.00 = 4000.00, so the amounts cannot tell the two
             // journals apart; what does is the record of the sale line each was made for. One
             // change gives two findings: the sale names a journal that is not its own, and its
             // own is named by no row.
             const qint64 own = t.Journal_Of(k.first), other = t.Journal_Of(k.second);
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_TRXID_PLJV = ? WHERE ET_TRXID_MAIN = ?"), {other, k.first});
             return QStringList{QStringLiteral("Sale line %1/1 (bill EB 13 line 1, Tarn Steel, 01-Jul-2024) names profit-and-loss "
                                               "journal %2 (ERV %3), which was made for sale line %4/1 (bill EB 14 line 1, Tarn "
                                               "Steel, 01-Jul-2024)")
                                    .arg(k.first)
                                    .arg(other)
                                    .arg(t.Number_Of(other))
                                    .arg(k.second),
                                QStringLiteral("Profit-and-loss journal %1 (ERV %2), made for sale line %3/1 (bill EB 13 line 1, "
                                               "Tarn Steel, 01-Jul-2024), is named by none of its sale rows")
                                    .arg(own)
                                    .arg(t.Number_Of(own))
                                    .arg(k.first)};
         }},
        {"a journal's profit-and-loss line moved to another GL code", true,
         [](T& t, const B& k) {
             const qint64 journal = t.Journal_Of(k.first);
             // The filter on GL 4000 picks the profit side alone, so the journal still balances at
             // 4000.00 and only the account is wrong for the equity's type.
             t.conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_GLCODE = '5000' WHERE TM_TRXID = ? AND TM_GLCODE = '4000'"),
                              {journal});
             return QStringList{QStringLiteral("Profit-and-loss journal %1 (ERV %2) line 2, made for sale line %3/1 (bill EB 13 line 1, "
                                               "Tarn Steel, 01-Jul-2024), moves 4000.00 Cr on GL 5000: its other side belongs on GL "
                                               "4000, the profit-and-loss GL code of equity type T1")
                                    .arg(journal)
                                    .arg(t.Number_Of(journal))
                                    .arg(k.first)};
         }},
        // ---- each alone, as a bookkeeper would have to find it
        {"a sale's journal records deleted, then the sale's bill reversed", true,
         [](T& t, const B& k) {
             const qint64 journal = t.Journal_Of(k.second);
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_PLJV_LINES WHERE PJ_TRXID = ?"), {journal});
             // The records are removed before the reversal, so the reversal meets a journal that
             // no longer says what it was made for. EXPECT is used here, not ASSERT, because
             // ASSERT returns without a value and this function must return a list.
             EXPECT_EQ(t.Reverse(k.second).outcome, Bank_Reversal_Outcome::Reversed) << t.Last_Message().toStdString();
             return QStringList{QStringLiteral("Sale line %1/1 (bill EB 14 line 1, Tarn Steel, 01-Jul-2024) names profit-and-loss "
                                               "journal %2 (ERV %3), which records no sale line it was made for")
                                    .arg(k.second)
                                    .arg(journal)
                                    .arg(t.Number_Of(journal))};
         },
         false},
        {"a reversed sale's journal standing again", true,
         [](T& t, const B& k) {
             const qint64 journal = t.Journal_Of(k.second);
             EXPECT_EQ(t.Reverse(k.second).outcome, Bank_Reversal_Outcome::Reversed) << t.Last_Message().toStdString();
             // The reversal has marked both the bill and its journal; clearing the status on the
             // journal's lines makes it stand again while the bill stays reversed.
             t.conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_STATUS = NULL WHERE TM_TRXID = ?"), {journal});
             return QStringList{QStringLiteral("Sale line %1/1 (bill EB 14 line 1, Tarn Steel, 01-Jul-2024) of equity 7 of "
                                               "weighted-average company 1 names profit-and-loss journal %2 (ERV %3), which stands "
                                               "while its document is reversed")
                                    .arg(k.second)
                                    .arg(journal)
                                    .arg(t.Number_Of(journal))};
         },
         false},
        {"one line's journal records deleted", true,
         [](T& t, const B& k) {
             const qint32 two = t.Sell_On(QDate(2024, 7, 2), 7, {{{{k.a, 10}}, 200000}, {{{k.b, 10}}, 300000}});
             const qint64 journal = t.Journal_Of(two);
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_PLJV_LINES WHERE PJ_TRXID = ? AND PJ_SRNO_MAIN = 2"), {journal});
             return QStringList{QStringLiteral("Sale line %1/2 (bill EB 15 line 2, Tarn Steel, 02-Jul-2024) of equity 7 of "
                                               "weighted-average company 1 names profit-and-loss journal %2 (ERV %3), which records "
                                               "none of its lines as made for it; the weighted costs of its sales make it move "
                                               "2800.00 Dr on GL 1500")
                                    .arg(two)
                                    .arg(journal)
                                    .arg(t.Number_Of(journal))};
         },
         false},
        {"a journal's records of a sale deleted whole", true,
         [](T& t, const B& k) {
             const qint64 journal = t.Journal_Of(k.first);
             // With all records of the journal gone, the sentence speaks of the journal as a whole
             // and quotes no amount, unlike the case above, where the other line's records remain.
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_PLJV_LINES WHERE PJ_TRXID = ?"), {journal});
             return QStringList{QStringLiteral("Sale line %1/1 (bill EB 13 line 1, Tarn Steel, 01-Jul-2024) names profit-and-loss "
                                               "journal %2 (ERV %3), which records no sale line it was made for")
                                    .arg(k.first)
                                    .arg(journal)
                                    .arg(t.Number_Of(journal))};
         },
         false},
        {"the journal of a bill's line 2 recorded as made for line 1", true,
         [](T& t, const B& k) {
             const qint32 two = t.Sell_On(QDate(2024, 7, 2), 7, {{{{k.a, 10}}, 200000}, {{{k.b, 10}}, 300000}});
             const qint64 journal = t.Journal_Of(two);
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_PLJV_LINES SET PJ_SRNO_MAIN = 1 WHERE PJ_TRXID = ?"), {journal});
             return QStringList{QStringLiteral("Profit-and-loss journal %1 (ERV %2), recorded as made for sale line %3/1 (bill EB 15 "
                                               "line 1, Tarn Steel, 02-Jul-2024) of equity 7 of weighted-average company 1, moves "
                                               "4600.00 Dr on GL 1500 for it; the weighted costs of its sales make it 1800.00 Dr")
                                    .arg(journal)
                                    .arg(t.Number_Of(journal))
                                    .arg(two),
                                QStringLiteral("Sale line %1/2 (bill EB 15 line 2, Tarn Steel, 02-Jul-2024) of equity 7 of "
                                               "weighted-average company 1 names profit-and-loss journal %2 (ERV %3), which records "
                                               "none of its lines as made for it; the weighted costs of its sales make it move "
                                               "2800.00 Dr on GL 1500")
                                    .arg(two)
                                    .arg(journal)
                                    .arg(t.Number_Of(journal))};
         },
         false},
        {"a first-in first-out carried lot dearer than its cost share", false,
         [](T& t, const B& k) {
             // The rate is left at 10, and only the amounts rise to 600 against 50 * 10 = 500.00.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_AMOUNT = 600, ET_BALAMT = 600 WHERE ET_TRXID = ?"),
                              {k.carriedA});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) stands at 600.00, above its cost share of 500.00")
                                    .arg(k.carriedA)
                                    .arg(k.a)};
         }},
        {"a first-in first-out closing sale and its carried lot cut to 45 shares, the old lot left with 5", false,
         [](T& t, const B& k) {
             // Three rows are changed so that they agree with one another: 45 + 5 = 50 shares and
             // 450 + 50 = 500. The closing sale and the carried lot match, and the one sign left
             // is that the old lot was not emptied.
             const qint64 sale = t.Closing_Sale_Of(k.a);
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_QTY = 45, ET_AMOUNT = 450, ET_COST = 450 WHERE ET_TRXID = ?"),
                              {sale});
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_QTY = 45, ET_BALQTY = 45, ET_AMOUNT = 450, ET_BALAMT = 450"
                                             " WHERE ET_TRXID = ?"),
                              {k.carriedA});
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_BALQTY = 5, ET_BALAMT = 50 WHERE ET_TRXID = ?"), {k.a});
             return QStringList{QStringLiteral("The carry of 31-Mar-2025 sold 45 shares of Tarn Steel from lot %1 (bill EB 11 line 1, "
                                               "01-Jun-2024), which it left holding 5 shares (closing sale %2 of company 1)")
                                    .arg(k.a)
                                    .arg(sale)};
         }},
        {"a carried lot below its cost, its own original rate lowered to match", false,
         [](T& t, const B& k) {
             // With its original rate lowered as well, the lot is consistent in itself: 50 * 8 =
             // 400. The expected sentence rests on the rate of 10 in the carry's own record, which
             // the plant does not touch.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_ORGPUR_RATE = 8, ET_RATE = 8, ET_AMOUNT = 400,"
                                             " ET_BALAMT = 400 WHERE ET_TRXID = ?"),
                              {k.carriedA});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) stands at 400.00, below its cost share of 500.00, and not at its value "
                                               "of 500.00 at the rate of 10.0000 the carry recorded")
                                    .arg(k.carriedA)
                                    .arg(k.a)};
         }},
        {"a carried year open again, a purchase saved into it", false,
         [](T& t, const B&) {
             // The year is reopened before the purchase, whose day, 15 March 2025, falls inside
             // it. The finding is about the open year, not about the bill.
             t.conn().Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_EQUITYYEAR_STATUS_01 = 'O' WHERE GC_YEAR_END_DATE = ?"),
                              {To});
             t.Buy(7, 10, 12, QDate(2025, 3, 15));
             return QStringList{QStringLiteral("Equity year %1 of company 1 is open for group 01, though the carry of 31-Mar-2025 "
                                               "carried it")
                                    .arg(t.One("SELECT GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_YEAR_END_DATE = ?", {To}))};
         }},
        {"a year carried at weighted average recorded closed first in, first out", true,
         [](T& t, const B& k) {
             // Nothing in the lots changes. The carried lot stands at 1000.00, its weighted share,
             // where first in, first out would have given 500.00; the value itself shows which
             // method the carry used.
             t.conn().Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_EQUITYYEAR_METHOD_01 = 'F' WHERE GC_YEAR_END_DATE = ?"),
                              {To});
             return QStringList{QStringLiteral("The carry of 31-Mar-2025 valued lot %1 of Tarn Steel at weighted average, at 1000.00; "
                                               "equity year %2 of company 1 is recorded closed first in, first out for group 01")
                                    .arg(k.carriedA)
                                    .arg(t.One("SELECT GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_YEAR_END_DATE = ?", {To}))};
         }},
        {"a year carried first in, first out recorded closed at weighted average", false,
         [](T& t, const B& k) {
             // The opposite case: 500.00 is the lot's own cost, while the calendar now claims an
             // average that would have made it 1000.00.
             t.conn().Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_EQUITYYEAR_METHOD_01 = 'W' WHERE GC_YEAR_END_DATE = ?"),
                              {To});
             return QStringList{QStringLiteral("The carry of 31-Mar-2025 valued lot %1 of Tarn Steel first in, first out, at 500.00; "
                                               "equity year %2 of company 1 is recorded closed at weighted average for group 01")
                                    .arg(k.carriedA)
                                    .arg(t.One("SELECT GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_YEAR_END_DATE = ?", {To}))};
         }},
        {"a purchase lot re-dated against its bill line", true,
         [](T& t, const B& k) {
             // No quantity or amount moves, so the lot differs from its bill line in the contract
             // date alone.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_EQCONTRACT_DATE = ? WHERE ET_TRXID = ?"),
                              {QDate(2024, 5, 31), k.b});
             return QStringList{QStringLiteral("Purchase line %1/1 (bill EB 12 line 1, Tarn Steel, 02-Jun-2024) is contracted "
                                               "02-Jun-2024; its lot rows are contracted 31-May-2024")
                                    .arg(t.Bill_Of(k.b))};
         }},
        {"a purchase lot moved to another equity group", false,
         [](T& t, const B& k) {
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_EQUITYGRP = '03' WHERE ET_TRXID = ?"), {k.b});
             return QStringList{QStringLiteral("Purchase line %1/1 (bill EB 12 line 1, Tarn Steel, 02-Jun-2024) is of equity group "
                                               "\"01\"; its lot rows are of group \"03\"")
                                    .arg(t.Bill_Of(k.b))};
         }},
        {"a purchase lot moved to another company", false,
         [](T& t, const B& k) {
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_COMPANY = 2 WHERE ET_TRXID = ?"), {k.b});
             return QStringList{QStringLiteral("Purchase line %1/1 (bill EB 12 line 1, Tarn Steel, 02-Jun-2024) is of company 1; its "
                                               "lot rows are of company 2")
                                    .arg(t.Bill_Of(k.b))};
         }},
        {"a bill's share line moved to another GL code", true,
         [](T& t, const B& k) {
             const qint64 bill = t.Bill_Of(k.b);
             // The day in the finding, 20-Jun-2024, is the bill's posting day and not the contract
             // day of 2 June. GL 2100 never received the 3000.00 in its day rows, since the
             // balances are deliberately not moved here.
             t.conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_GLCODE = '2100' WHERE TM_TRXID = ? AND TM_SRNO = 1"), {bill});
             return QStringList{QStringLiteral("Bill EB 12 line 1 (line %1/1) posts 3000.00 Dr on GL 2100 on 20-Jun-2024, which the "
                                               "day rows of company 1, period 01-Jun-2024, run 00, GL 2100 do not hold")
                                    .arg(bill)};
         }},
        {"a weighted carried lot dearer than its share of the holding", true,
         [](T& t, const B& k) {
             // The holding carried is worth 2000.00 for 100 shares, so 50 of them have a share of
             // 1000.00. At weighted average the comparison is with that share and not with the
             // lot's own purchase cost.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_AMOUNT = 1100, ET_BALAMT = 1100 WHERE ET_TRXID = ?"),
                              {k.carriedA});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) stands at 1100.00; its share of the holding carried is 1000.00 (equity "
                                               "7 of company 1)")
                                    .arg(k.carriedA)
                                    .arg(k.a)};
         }},
        // ---- a change of method's journals, first in, first out
        {"after a change to first in, first out, its journal made 4,600.00 where it made 4,500.00, the ledger moved to match",
         true,
         [](T& t, const B& k) {
             // The change of method comes first, so that the journal looked up next is the one now
             // named by the sale's rows, 5000.00 - 500.00 = 4500.00, and not the earlier one of
             // 4000.00.
             t.Value_Company("F");
             const qint64 journal = t.Journal_Of(k.first);
             t.Move_Balances(journal, -1);
             // The update has no line number, so debit and credit both become 4600.00 and the
             // journal still balances. The balances are taken out at the old amount before it and
             // put back at the new one after it; only the sale's cost can then show the extra
             // 100.00.
             t.conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_AMOUNT_CONVERTED = 4600 WHERE TM_TRXID = ?"), {journal});
             t.Move_Balances(journal, 1);
             return QStringList{QStringLiteral("Profit-and-loss journal %1 (%2), recorded as made for sale line %3/1 (bill EB 13 line "
                                               "1, Tarn Steel, 01-Jul-2024) of equity 7 of first-in first-out company 1, moves "
                                               "4600.00 Dr on GL 1500 for it; the first-in first-out costs of its sales make it "
                                               "4500.00 Dr")
                                    .arg(journal)
                                    .arg(t.Known_As(journal))
                                    .arg(k.first)};
         },
         false},
        {"after a change to first in, first out, its journal deleted, the ledger moved to match", true,
         [](T& t, const B& k) {
             t.Value_Company("F");
             const qint64 journal = t.Journal_Of(k.first);
             // The balances must be moved while the journal's lines are still in the ledger to be
             // read; after the delete there would be nothing to take out.
             t.Move_Balances(journal, -1);
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"), {journal});
             return QStringList{QStringLiteral("Sale line %1/1 (bill EB 13 line 1, Tarn Steel, 01-Jul-2024) of equity 7 of "
                                               "first-in first-out company 1 names profit-and-loss journal %2, which is not in the "
                                               "ledger")
                                    .arg(k.first)
                                    .arg(journal)};
         },
         false},
        {"after a change to first in, first out, its journal's rows unlinked and the journal deleted, the ledger moved", true,
         [](T& t, const B& k) {
             t.Value_Company("F");
             const qint64 journal = t.Journal_Of(k.first);
             t.Move_Balances(journal, -1);
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"), {journal});
             // With the rows unlinked as well, no dead id is left to report. The finding has to
             // come from the costs, which call for a journal of 4500.00 that is not there.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_TRXID_PLJV = NULL WHERE ET_TRXID_MAIN = ?"), {k.first});
             return QStringList{QStringLiteral("Sale line %1/1 (bill EB 13 line 1, Tarn Steel, 01-Jul-2024) of equity 7 of "
                                               "first-in first-out company 1 has no profit-and-loss journal; the first-in "
                                               "first-out costs of its sales make it move 4500.00 Dr on GL 1500")
                                    .arg(k.first)};
         },
         false},
        {"after a change to first in, first out, the journal reversing the one made at weighted average deleted", true,
         [](T& t, const B& k) {
             // Read before the change of method, because afterwards the sale's rows name the new
             // journal and the weighted one could no longer be reached through them. The old
             // journal then leads to its reversal by its own mark.
             const qint64 made = t.Journal_Of(k.first);
             t.Value_Company("F");
             const qint64 reversal = t.Reversal_Of(made);
             t.Move_Balances(reversal, -1);
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"), {reversal});
             return QStringList{QStringLiteral("Profit-and-loss journal %1 (%2), made for sale line %3/1 (bill EB 13 line 1, Tarn "
                                               "Steel, 01-Jul-2024), is marked reversed by journal %4, which the ledger does not "
                                               "hold")
                                    .arg(made)
                                    .arg(t.Known_As(made))
                                    .arg(k.first)
                                    .arg(reversal)};
         },
         false},
        {"after a change to first in, first out, its journal doubled, the ledger moved to match", true,
         [](T& t, const B& k) {
             t.Value_Company("F");
             // Adding 100 to the highest document id keeps the copy clear of the ids in use.
             const qint64 journal = t.Journal_Of(k.first), copy = t.Id(QStringLiteral("SELECT MAX(TM_TRXID) + 100 FROM ZB_FIN_TRXMAIN"));
             orv::db::Recordset rs(t.conn());
             rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"), {journal});
             QStringList from;
             // Builds the SELECT list for a copy of whole ledger lines: each column stands for
             // itself except the document id, which becomes a bound value. The column order is the
             // same in both lists, so the copy differs from the journal in its id alone.
             for (const QString& column : rs.FieldNames())
                 from << (column.compare(QLatin1String("TM_TRXID"), Qt::CaseInsensitive) ? column : QStringLiteral("CAST(? AS INTEGER)"));
             t.conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (%1) SELECT %2 FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?")
                                  .arg(rs.FieldNames().join(QStringLiteral(", ")), from.join(QStringLiteral(", "))),
                              {copy, journal});
             // The copy needs records too, naming the same sale line. Without them it would be a
             // journal with no known sale, a different finding from the one wanted here.
             t.conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_PLJV_LINES (PJ_TRXID, PJ_SRNO, PJ_TRXID_MAIN, PJ_SRNO_MAIN)"
                                             " SELECT CAST(? AS INTEGER), PJ_SRNO, PJ_TRXID_MAIN, PJ_SRNO_MAIN FROM ZB_EQUITY_PLJV_LINES"
                                             " WHERE PJ_TRXID = ?"),
                              {copy, journal});
             // The copy's lines are in the ledger by now, so the balances can take them in. What
             // is left to find is that no sale row names the second journal.
             t.Move_Balances(copy, 1);
             return QStringList{QStringLiteral("Profit-and-loss journal %1 (%2), made for sale line %3/1 (bill EB 13 line 1, Tarn "
                                               "Steel, 01-Jul-2024), is named by none of its sale rows")
                                    .arg(copy)
                                    .arg(t.Known_As(copy))
                                    .arg(k.first)};
         },
         false},
        {"a first-in first-out bill's sale and broker lines made 100.00 more, the ledger moved to match", false,
         [](T& t, const B& k) {
             // The sale line of this method stands at cost, 1500.00, and becomes 1600.00. The
             // balances are moved before and after as for the journals, so the books balance and
             // the only trace is a difference of 100.00 from the lot's cost, for which there is no
             // journal.
             t.Move_Balances(k.second, -1);
             for (const int line : {0, 1})
                 t.conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_AMOUNT_CONVERTED = ? WHERE TM_TRXID = ? AND TM_SRNO = ?"),
                                  {orv::money::PaiseText(
                                       std::llround(t.One("SELECT TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"
                                                          " AND TM_SRNO = ?",
                                                          {k.second, line})
                                                        .toDouble() *
                                                    100) +
                                       10000),
                                   k.second, line});
             t.Move_Balances(k.second, 1);
             return QStringList{QStringLiteral("Sale line %1/1 (bill EB 14 line 1, Tarn Steel, 01-Jul-2024) of equity 7 of "
                                               "first-in first-out company 1 has no profit-and-loss journal; the first-in "
                                               "first-out costs of its sales make it move 100.00 Dr on GL 1500")
                                    .arg(k.second)};
         },
         false},
        // ---- a sale's proceeds and its reversal's copies
        {"a sale row's proceeds made 5,010.00", true,
         [](T& t, const B& k) {
             const qint64 row = t.Id(QStringLiteral("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"), {k.second});
             // The bill's line still sells for 5000.00 and the sale has this one row, so the row's
             // share is the full 5000.00.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_AMOUNT = 5010 WHERE ET_TRXID = ?"), {row});
             return QStringList{QStringLiteral("Sale line %1/1 (bill EB 14 line 1, Tarn Steel, 01-Jul-2024) sold 50 shares for "
                                               "5000.00; its lot rows' proceeds split it otherwise: row %2 at 5010.00 where its share "
                                               "is 5000.00")
                                    .arg(k.second)
                                    .arg(row)};
         }},
        {"a reversal's copy's proceeds made -5,010.00", true,
         [](T& t, const B& k) {
             EXPECT_EQ(t.Reverse(k.second).outcome, Bank_Reversal_Outcome::Reversed) << t.Last_Message().toStdString();
             // The reversal is a document with rows of its own, found through the mark on the
             // bill. Its rows carry negative amounts, which is why the planted figure is -5010 and
             // the finding prints 5010.00.
             const qint64 reversal = t.Reversal_Of(k.second);
             const qint64 row = t.Id(QStringLiteral("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"), {reversal});
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_AMOUNT = -5010 WHERE ET_TRXID = ?"), {row});
             // The row's cost is quoted as 1500.00, 50 shares at lot b's own rate of 30, although
             // the company is at weighted average: the lot rows keep the lot's cost, and the
             // average enters through the journal.
             return QStringList{QStringLiteral("Sale line %1/1 (%2 line 1, Tarn Steel, 01-Jul-2024) takes back 50 shares of lot %3 "
                                               "(bill EB 12 line 1, 02-Jun-2024) at 5010.00 (cost 1500.00) by row %4, which no row "
                                               "of sale line %5/1 (bill EB 14 line 1, Tarn Steel, 01-Jul-2024) took")
                                    .arg(reversal)
                                    .arg(QStringLiteral("journal ") + t.Known_As(reversal))
                                    .arg(k.b)
                                    .arg(row)
                                    .arg(k.second)};
         },
         false},
        // ---- a journal's records and its sale's reversal
        {"the record of a journal's own second line deleted", true,
         [](T& t, const B& k) {
             const qint64 journal = t.Journal_Of(k.first);
             // The highest PJ_SRNO is the journal's second line, so its first line keeps its
             // record and the journal is recorded in part.
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_PLJV_LINES WHERE PJ_TRXID = ? AND PJ_SRNO = (SELECT MAX(PJ_SRNO)"
                                             " FROM ZB_EQUITY_PLJV_LINES WHERE PJ_TRXID = ?)"),
                              {journal, journal});
             return QStringList{QStringLiteral("Profit-and-loss journal %1 (%2) line 2 records no sale line it was made for, beside "
                                               "its lines that do")
                                    .arg(journal)
                                    .arg(t.Known_As(journal))};
         },
         false},
        {"two bills' journals crossed, then both bills reversed", true,
         [](T& t, const B& k) {
             const qint64 own = t.Journal_Of(k.first), other = t.Journal_Of(k.second);
             // One statement with CASE swaps the two references at once. Two separate updates by
             // bill would work too, but a swap by journal value would catch the rows it had just
             // changed.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_TRXID_PLJV = CASE WHEN ET_TRXID_MAIN = ? THEN CAST(? AS INTEGER)"
                                             " ELSE CAST(? AS INTEGER) END"
                                             " WHERE ET_TRXID_MAIN IN (?, ?)"),
                              {k.first, other, own, k.first, k.second});
             t.Reverse(k.first);
             t.Reverse(k.second);
             QStringList found;
             // The expected sentences are taken from the ledger as the two reversals left it: one
             // is added for a journal that still stands although its sale is reversed. A journal
             // reversed along with its own sale adds nothing to the list.
             for (const auto& [journal, sale, bill] : {std::tuple{own, k.first, "EB 13"}, std::tuple{other, k.second, "EB 14"}})
                 if (t.One("SELECT MAX(TM_STATUS) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {journal}) != QLatin1String("R") &&
                     t.One("SELECT MAX(TM_STATUS) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {sale}) == QLatin1String("R"))
                     found << QStringLiteral("Profit-and-loss journal %1 (%2), made for sale line %3/1 (bill %4 line 1, Tarn "
                                             "Steel, 01-Jul-2024), stands while its document is reversed")
                                  .arg(journal)
                                  .arg(t.Known_As(journal))
                                  .arg(sale)
                                  .arg(QLatin1String(bill));
             return found;
         },
         false},
        // ---- a carried lot's record
        {"a carried lot's record deleted", false,
         [](T& t, const B& k) {
             // The lot itself is untouched; only the record of the rates behind its value is gone.
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_CARRIED_RATES WHERE CR_TRXID = ?"), {k.carriedA});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) has no record of the rates the carry valued it at")
                                    .arg(k.carriedA)
                                    .arg(k.a)};
         }},
        {"two carried lots' records swapped", true,
         [](T& t, const B& k) {
             // The old-lot links are exchanged in one statement, lot a's successor now naming b
             // and the other naming a. The finding compares the link in the record with the lot
             // that the closing sale sold.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_CARRIED_RATES SET CR_LINK_TRXID = CASE WHEN CR_TRXID = ? THEN CAST(? AS INTEGER)"
                                             " ELSE CAST(? AS INTEGER) END"
                                             " WHERE CR_TRXID IN (?, ?)"),
                              {k.carriedA, k.b, k.a, k.carriedA, k.carriedB});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) is recorded as carried from lot %3 (bill EB 12 line 1, 02-Jun-2024)")
                                    .arg(k.carriedA)
                                    .arg(k.a)
                                    .arg(k.b)};
         }},
        {"a first-in first-out carried lot posing as the upgrade's: its record's old lot, valuation and rates cleared, its rate "
         "made 35 and the lot 1,750.00",
         false,
         [](T& t, const B& k) {
             // A record with no old lot, no valuation and only a rate resembles one written by the
             // upgrade for an older carry. The lot is nevertheless expected to be held to its cost
             // share.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_CARRIED_RATES SET CR_LINK_TRXID = NULL, CR_VALUATION_ID = NULL,"
                                             " CR_ORGRATE = NULL, CR_MKTRATE = NULL, CR_LOWERRATE = NULL, CR_RATE = 35"
                                             " WHERE CR_TRXID = ?"),
                              {k.carriedB});
             // 50 shares at 35 are 1750, which agrees with the record's rate but passes the cost
             // share of 50 * 30 = 1500.00.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_RATE = 35, ET_AMOUNT = 1750, ET_BALAMT = 1750"
                                             " WHERE ET_TRXID = ?"),
                              {k.carriedB});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 12 line 1, "
                                               "02-Jun-2024) stands at 1750.00, above its cost share of 1500.00")
                                    .arg(k.carriedB)
                                    .arg(k.b),
                                QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 12 line 1, "
                                               "02-Jun-2024) is recorded as carried from no lot")
                                    .arg(k.carriedB)
                                    .arg(k.b)};
         }},
        {"an older first-in first-out carry the upgrade recorded, above its cost share", false,
         [](T& t, const B& k) {
             // The lot is changed before the upgrade runs, so the upgrade records it as it stands,
             // 50 at 12 for 600. Both carried lots get a record, hence the two counts of 2, and
             // the excess over 500.00 must still be reported.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_RATE = 12, ET_AMOUNT = 600, ET_BALAMT = 600"
                                             " WHERE ET_TRXID = ?"),
                              {k.carriedA});
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_CARRIED_RATES"));
             EXPECT_EQ(orv::schema::Record_Carried_Rates_24003(t.conn()), 2);
             EXPECT_EQ(orv::schema::List_Upgraded_Carries_24004(t.conn()), 2);
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) stands at 600.00, above its cost share of 500.00")
                                    .arg(k.carriedA)
                                    .arg(k.a)};
         }},
        {"a first-in first-out record's market rate changed from the rate it valued at", false,
         [](T& t, const B& k) {
             // First in, first out takes the lower of the two recorded rates: of 10 and 9 that is
             // 9, while the record's own lower rate still says 10.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_CARRIED_RATES SET CR_MKTRATE = 9 WHERE CR_TRXID = ?"), {k.carriedA});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) is recorded at a lower rate of 10.0000; the Org Rate of 10.0000 and the "
                                               "Market Rate of 9.0000 it recorded make it 9.0000")
                                    .arg(k.carriedA)
                                    .arg(k.a)};
         }},
        {"a weighted record's market rate changed from the rate it valued at", true,
         [](T& t, const B& k) {
             // At weighted average the rate expected is the recorded market rate itself, 25, and
             // not the lower of 20 and 25. The carry had no market rate, so the record says it was
             // valued at none.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_CARRIED_RATES SET CR_MKTRATE = 25 WHERE CR_TRXID = ?"), {k.carriedA});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) is recorded as valued at none; the rates it recorded (Org Rate %3, "
                                               "Market Rate 25.0000) make it 25.0000")
                                    .arg(k.carriedA)
                                    .arg(k.a)
                                    .arg(QStringLiteral("20.0000"))};
         }},
        {"a first-in first-out carried lot's rate a paisa off, its value kept", false,
         [](T& t, const B& k) {
             // The amount stays at 500.00, so only the comparison of the lot's rate with its
             // record can notice the change.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_RATE = 10.01 WHERE ET_TRXID = ?"), {k.carriedA});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) stands at a rate of 10.0100; its record makes it 10.0000")
                                    .arg(k.carriedA)
                                    .arg(k.a)};
         }},
        {"a weighted carried lot's rate a paisa off, its value kept", true,
         [](T& t, const B& k) {
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_RATE = 20.01 WHERE ET_TRXID = ?"), {k.carriedA});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) stands at a rate of 20.0100; its record makes it 20.0000")
                                    .arg(k.carriedA)
                                    .arg(k.a)};
         }},
        {"a carried lot's original rate a paisa off", false,
         [](T& t, const B& k) {
             // ET_ORGPUR_RATE is compared with the old lot's rate, which is a separate comparison
             // from that of the rate the lot was carried at.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_ORGPUR_RATE = 10.01 WHERE ET_TRXID = ?"), {k.carriedA});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) has an original rate of 10.0100; its old lot's is 10.0000")
                                    .arg(k.carriedA)
                                    .arg(k.a)};
         }},
        {"a saved valuation's market rate changed after the carry ran from it", false,
         [](T& t, const B& k) {
             // The plant runs its own carry because this one must name the saved valuation by its
             // id; the carry inside Sound_Book passes none. The rate is changed after the carry,
             // so the record keeps what was used and the saved sheet no longer agrees with it.
             std::vector<Valuation_Row> rows = t.Sheet();
             const qint32 id = t.Save_Valuation(rows);
             t.Carry(rows, id);
             t.conn().Execute(QStringLiteral("UPDATE ZB_FIN_EQUITY_VALUATION_DET SET ED_MKTRATE = 5 WHERE ED_ID = ? AND"
                                             " ED_LINKTRXID = ?"),
                              {id, k.a});
             return QStringList{QStringLiteral("Lot %1 carried forward of Tarn Steel on 31-Mar-2025 from lot %2 (bill EB 11 line 1, "
                                               "01-Jun-2024) was carried from saved valuation March 2025 (id %3), whose rates of its "
                                               "old lot no longer agree with the rates the carry recorded from it")
                                    .arg(t.Carried_From(k.a))
                                    .arg(k.a)
                                    .arg(id)};
         },
         false},
        {"a year carried at weighted average where both methods carry alike, recorded closed first in, first out", true,
         [](T& t, const B&) {
             // a holding of one lot, none of it sold: both methods carry it at its cost
             t.Buy(8, 10, 40, QDate(2024, 6, 3));
             // The new lot of 10 at 40 is worth 400.00 under either method, so its value cannot
             // show how it was carried. The rates noted in its record have to decide.
             t.Carry();
             t.conn().Execute(QStringLiteral("UPDATE ZB_FIN_CALENDER SET GC_EQUITYYEAR_METHOD_01 = 'F' WHERE GC_YEAR_END_DATE = ?"),
                              {To});
             // The markers appear in the order %2, %1, but arg fills the lowest number first, so
             // the year passed first lands at the end of the sentence. The highest lot id of
             // equity 8 is its carried lot, the last row written for it.
             return QStringList{QStringLiteral("The carry of 31-Mar-2025 recorded the rates of lot %2 of Kessel Mills as a carry at "
                                               "weighted average records them; equity year %1 of company 1 is recorded closed first "
                                               "in, first out for group 01")
                                    .arg(t.One("SELECT GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_YEAR_END_DATE = ?", {To}))
                                    .arg(t.Id(QStringLiteral("SELECT MAX(ET_TRXID) FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = 8")))};
         },
         false},
    };
    return faults;
}

// The parameter is an index into the table and not the entry itself, so each case builds its book
// afresh in its own fixture.
class Planted_Fault : public Books_Ties, public ::testing::WithParamInterface<size_t> {};

TEST_P(Planted_Fault, IsNamedInWordsThatFindThePlace) {
    const Fault& f = Faults()[GetParam()];
    SCOPED_TRACE(f.what);
    const Book k = Sound_Book(f.weighted, f.carried);
    // A finding already there would make the result meaningless, so the case stops here if the
    // book is not clean before the plant.
    ASSERT_EQ(Findings(), "");
    const QStringList want = f.plant(*this, k);
    // The wanted sentences must match whole findings, character for character, ids and amounts
    // included. Other findings beside them are allowed, since one change can upset several checks.
    const QStringList found = orv::ledger::Check_Books(conn());
    for (const QString& w : want)
        EXPECT_TRUE(found.contains(w)) << "wanted: " << w.toStdString() << "\nfound:\n"
                                       << found.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Each, Planted_Fault, ::testing::Range<size_t>(0, Faults().size()));

// A sale's rows deleted while its bill and journal stand: the bill's
// reversal still reverses the journal made for its line, found through the
// bill, and leaves alone a journal its rows were pointed at that was made
// for another bill.
TEST_F(Books_Ties, AReversalReversesTheJournalsMadeForItsOwnLines) {
    // Both sales cost 1,000.00 at the average of 20 and sell for 5,000.00, so their journals are
    // alike in amount and a reversal cannot choose between them by the figure.
    const qint64 a = Buy(7, 100, 10, QDate(2024, 6, 1)), b = Buy(7, 100, 30, QDate(2024, 6, 2));
    const qint32 first = Sell_On(QDate(2024, 7, 1), 7, {{{{a, 50}}, 500000}});
    const qint32 second = Sell_On(QDate(2024, 7, 1), 7, {{{{b, 50}}, 500000}});
    const qint64 own = Journal_Of(first), other = Journal_Of(second);
    const auto status = [&](qint64 journal) {
        // The blank put in for NULL is trimmed off, so a standing journal reads as an empty string
        // and a reversed one as R.
        return One("SELECT MAX(COALESCE(TM_STATUS, ' ')) FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?", {journal}).trimmed();
    };
    // the later sale first: the earlier one stood under it
    conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_TRXID_PLJV = ? WHERE ET_TRXID_MAIN = ?"), {own, second});
    // The second sale's rows now name the first sale's journal. The reversal must go by the sale
    // line each journal was made for: the second sale's own journal is marked, and the one its
    // rows point at stays as it was.
    ASSERT_EQ(Reverse(second).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    EXPECT_EQ(status(other), QStringLiteral("R"));
    EXPECT_EQ(status(own), QString());

    conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"), {first});
    // With the sale rows gone the lot is set back to its full 100 shares and 1,000.00, as if
    // untouched. The reversal below then has no rows to lead it to the journal and must reach it
    // from the bill.
    conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_BALQTY = 100, ET_BALAMT = 1000 WHERE ET_TRXID = ?"), {a});
    ASSERT_EQ(Reverse(first).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    EXPECT_EQ(status(own), QStringLiteral("R"));
}

// ---- sound books

struct Sound {
    const char* what;
    // The build returns nothing, which lets it use ASSERT; a failed one leaves only the build, and
    // the test still goes on to check the books.
    std::function<void(Books_Ties&)> build;
};

// Each entry is a history the program writes by itself, at times with records removed and written
// again by an upgrade function. The expected result is the same for all: no finding.
const std::vector<Sound>& Sound_Books() {
    using T = Books_Ties;
    static const std::vector<Sound> books = {
        {"a purchase bill reversed", [](T& t) {
             const qint64 lot = t.Buy(7, 100, 10, QDate(2024, 6, 1));
             ASSERT_EQ(t.Reverse(static_cast<qint32>(t.Bill_Of(lot))).outcome, Bank_Reversal_Outcome::Reversed);
         }},
        {"a weighted sale of two lines reversed with its journal", [](T& t) {
             const qint64 a = t.Buy(7, 100, 10, QDate(2024, 6, 1)), b = t.Buy(7, 100, 30, QDate(2024, 6, 1));
             // The average is 20, so the first line costs 1,000.00 against 4,000.00 and the second
             // 200.00 against 200.00. The second line makes no profit, so the reversal covers a
             // line that moves money in the journal and one that moves none.
             const qint32 sold = t.Sell_On(QDate(2024, 7, 1), 7, {{{{a, 30}, {b, 20}}, 400000}, {{{b, 10}}, 20000}});
             ASSERT_EQ(t.Reverse(sold).outcome, Bank_Reversal_Outcome::Reversed);
             // Sells at a loss after the reversal: 70 shares cost 1,400.00 and bring 1,000.00.
             t.Sell_On(QDate(2024, 7, 2), 7, {{{{a, 70}}, 100000}});
         }},
        {"an equity journal's purchase reversed", [](T& t) {
             orv::test::Define_Trx_Type(t.conn(), 1, QStringLiteral("JE"), 19, QStringLiteral("2025"), 1);
             // This lot is bought by a journal instead of a bill, so its reversal starts from the
             // journal's own id.
             const qint64 jv = t.Journal_Purchase(7, "40", 80000, QDate(2024, 6, 5));
             ASSERT_EQ(t.Reverse(static_cast<qint32>(jv)).outcome, Bank_Reversal_Outcome::Reversed);
         }},
        {"a carry at cost, then trades of the new year", [](T& t) {
             const qint64 a = t.Buy(7, 100, 10, QDate(2024, 6, 1)), b = t.Buy(7, 100, 30, QDate(2024, 6, 2));
             t.Sell_On(QDate(2024, 7, 1), 7, {{{{a, 50}}, 500000}});
             t.Carry();
             // The new year's sale has to take from the lot the carry opened, as the old lot was
             // emptied by its closing sale.
             const qint64 carried = t.Carried_From(b);
             t.Buy(7, 10, 50, QDate(2025, 4, 10));
             t.Sell_On(QDate(2025, 5, 1), 7, {{{{carried, 20}}, 90000}});
         }},
        {"a weighted carry below cost at the day's market rate", [](T& t) {
             const qint64 a = t.Buy(7, 100, 10, QDate(2024, 6, 1)), b = t.Buy(7, 100, 30, QDate(2024, 6, 2));
             t.Buy(8, 10, 10, QDate(2024, 6, 1));
             t.Sell_On(QDate(2024, 7, 1), 7, {{{{a, 50}}, 500000}});
             (void)b;
             // Equity 7 averages 3,000.00 / 150 = 20 after the sale, so a market rate of 15 writes
             // it down. Equity 8 cost 10 and its market rate of 30 is higher, so one carry covers
             // both outcomes.
             Save_Market_Rates(t.conn(), To, {{7, QStringLiteral("15")}, {8, QStringLiteral("30")}});
             t.Carry();
         }},
        {"a first-in first-out carry at cost and below it at the day's market rate", [](T& t) {
             t.Method("F");
             const qint64 a = t.Buy(7, 100, 10, QDate(2024, 6, 1));
             t.Buy(8, 100, 30, QDate(2024, 6, 1));
             t.Sell_On(QDate(2024, 7, 1), 7, {{{{a, 50}}, 500000}}, true);
             // Only equity 8 gets a rate: 100 shares go from 3,000.00 to 1,250.00. Equity 7 has
             // none and keeps its cost of 10 a share.
             Save_Market_Rates(t.conn(), To, {{8, QStringLiteral("12.5")}});
             t.Carry();
         }},
        {"a carry written down at a market rate typed on the saved valuation", [](T& t) {
             const qint64 a = t.Buy(7, 100, 10, QDate(2024, 6, 1)), b = t.Buy(7, 100, 30, QDate(2024, 6, 2));
             (void)a;
             (void)b;
             std::vector<Valuation_Row> rows = t.Sheet();
             for (Valuation_Row& r : rows) {
                 // Revalue must follow the edit, so that the row's other figures are worked out
                 // from the typed rate before the sheet is saved and carried. Each lot of 100 then
                 // goes from 2,000.00 to 1,750.00.
                 r.marketRate = orv::money::Figure{175, 1};  // 17.50, under the share of 20.00
                 Revalue(r);
             }
             t.Save_Valuation(rows);
             t.Carry(rows);
         }},
        {"a company valued first in, first out and then at weighted average", [](T& t) {
             t.Method("F");
             const qint64 a = t.Buy(7, 100, 10, QDate(2024, 6, 1));
             t.Sell_On(QDate(2024, 7, 1), 7, {{{{a, 40}}, 100000}}, true);
             // Setting the flag alone would leave the sale as it was booked; the call that follows
             // values the company again, inside a transaction committed only if it returns. With a
             // single lot both methods cost the 40 shares at 400.00, so the profit is 600.00
             // either way.
             t.Method("W");
             orv::db::Transaction trx(t.conn());
             orv::server::Value_Company_At_Wtavg(t.conn(), 1);
             trx.Commit();
         }},
        {"an older book's journals recorded by the upgrade", [](T& t) {
             const qint64 a = t.Buy(7, 100, 10, QDate(2024, 6, 1)), b = t.Buy(7, 100, 30, QDate(2024, 6, 1));
             t.Sell_On(QDate(2024, 7, 1), 7, {{{{a, 30}}, 400000}, {{{b, 20}}, 40000}, {{{b, 10}}, 10000}});
             const qint32 back = t.Sell_On(QDate(2024, 7, 2), 7, {{{{a, 10}}, 90000}});
             ASSERT_EQ(t.Reverse(back).outcome, Bank_Reversal_Outcome::Reversed);
             // Each record is flattened into one line of text in a fixed order, so the lists from
             // before and after the upgrade can be compared as a whole.
             const QString records = QStringLiteral("SELECT PJ_TRXID || ' ' || PJ_SRNO || ' ' || PJ_TRXID_MAIN || ' ' || PJ_SRNO_MAIN"
                                                    " FROM ZB_EQUITY_PLJV_LINES ORDER BY PJ_TRXID, PJ_SRNO");
             const auto read = [&] {
                 QStringList out;
                 orv::db::Recordset rs(t.conn());
                 rs.Open(records);
                 for (; !rs.Eof(); rs.MoveNext()) out << rs[0].Str();
                 return out;
             };
             const QStringList written = read();
             // the bill of three: its first and last lines' pairs (the second sold
             // at its weighted cost moves nothing); the other bill's pair and
             // its reversal's
             ASSERT_EQ(written.size(), 8);
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_PLJV_LINES"));
             // The upgrade must not only write 8 records but the very same ones, which the
             // comparison of the two lists settles.
             EXPECT_EQ(orv::schema::Record_Written_PnL_Journals_23005(t.conn()), 8);
             EXPECT_EQ(read(), written);
         }},
        {"an older book's journal the upgrade could not record, known from the upgrade", [](T& t) {
             const qint64 a = t.Buy(7, 100, 10, QDate(2024, 6, 1));
             const qint32 sold = t.Sell_On(QDate(2024, 7, 1), 7, {{{{a, 30}}, 400000}});
             const qint64 journal = t.Journal_Of(sold);
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_PLJV_LINES WHERE PJ_TRXID = ?"), {journal});
             // The journal has lost its records, as in one of the planted faults, yet here the
             // book must check clean, because the upgrade has noted the journal as one it could
             // not record. The count of 1 is that journal.
             EXPECT_EQ(orv::schema::Keep_Unrecorded_PnL_Journals_23006(t.conn()), 1);
         }},
        {"an older book's carries, their rates recorded by the upgrade as the lots stand", [](T& t) {
             const qint64 a = t.Buy(7, 100, 10, QDate(2024, 6, 1));
             t.Buy(7, 100, 30, QDate(2024, 6, 2));
             t.Buy(8, 30, 10, QDate(2024, 6, 1));
             t.Sell_On(QDate(2024, 7, 1), 7, {{{{a, 50}}, 500000}});
             Save_Market_Rates(t.conn(), To, {{7, QStringLiteral("15")}, {8, QStringLiteral("30")}});
             t.Carry();
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_CARRIED_RATES"));
             // Three lots were carried: the 50 left of the first, the 100 of the second and the 30
             // of equity 8. Both upgrade steps are expected to handle each of them.
             EXPECT_EQ(orv::schema::Record_Carried_Rates_24003(t.conn()), 3);
             EXPECT_EQ(orv::schema::List_Upgraded_Carries_24004(t.conn()), 3);
         }},
        {"a first-in first-out lot whose shares at its rate pass its cost by a paisa, carried at its cost, and an "
         "older carry that took the paisa, recorded by the upgrade",
         [](T& t) {
             t.Method("F");
             Bill_Doc bill = t.Bill(QStringLiteral("P"));
             bill.equityGroup = QStringLiteral("01");
             // 300 shares at 6.6667 come to 2,000.01, while the bill paid 2,000.00. The carry must
             // keep the cost actually paid and not the product of shares and rate.
             bill.lines = {T::Shares(1, QStringLiteral("P"), 300, 6.6667, 200000, QDate(2024, 6, 1))};
             Save_Bill(bill);
             t.Carry();
             const QString carried = QStringLiteral("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_EQUITY_TRX = 'P'"
                                                    " AND ET_TRXID_MAIN IS NULL");
             EXPECT_EQ(t.One("SELECT ET_AMOUNT FROM ZB_EQUITY_TRX WHERE ET_TRXID = (" + carried + ")").toDouble(), 2000);
             EXPECT_EQ(t.Findings(), "");
             // The lot is then given the extra paisa, as an older carry would have left it. Once
             // the upgrade has recorded it, this paisa counts as rounding and not as a lot above
             // its cost.
             t.conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_AMOUNT = 2000.01, ET_BALAMT = 2000.01 WHERE ET_TRXID"
                                             " = (") + carried + QLatin1Char(')'));
             t.conn().Execute(QStringLiteral("DELETE FROM ZB_EQUITY_CARRIED_RATES"));
             EXPECT_EQ(orv::schema::Record_Carried_Rates_24003(t.conn()), 1);
             EXPECT_EQ(orv::schema::List_Upgraded_Carries_24004(t.conn()), 1);
         }},
        {"a first-in first-out sheet whose Org Rate the user typed lower, carried at it", [](T& t) {
             t.Method("F");
             t.Buy(7, 100, 10, QDate(2024, 6, 1));
             std::vector<Valuation_Row> rows = t.Sheet();
             ASSERT_EQ(rows.size(), 1u);
             // No market rate may be present, so that the typed Org Rate alone decides the value:
             // 100 * 8 = 800.00 instead of 1,000.00.
             ASSERT_FALSE(rows[0].marketRate);
             rows[0].orgRate = orv::money::Figure{8, 0};
             Revalue(rows[0]);
             t.Carry(rows, t.Save_Valuation(rows));
             EXPECT_EQ(t.One("SELECT ET_AMOUNT FROM ZB_EQUITY_TRX WHERE ET_EQUITY_TRX = 'P' AND ET_TRXID_MAIN IS NULL").toDouble(),
                       800);
         }},
        {"a saved valuation carried at market and saved again after its carry", [](T& t) {
             t.Buy(7, 100, 10, QDate(2024, 6, 1));
             t.Buy(7, 100, 30, QDate(2024, 6, 2));
             Save_Market_Rates(t.conn(), To, {{7, QStringLiteral("15")}});
             std::vector<Valuation_Row> rows = t.Sheet();
             const qint32 id = t.Save_Valuation(rows);
             t.Carry(rows, id);
             // The rows are changed to 16 so that the second save really differs from what the
             // carry used.
             for (Valuation_Row& r : rows) {
                 r.marketRate = orv::money::Figure{16, 0};
                 Revalue(r);
             }
             try {
                 t.Save_Valuation(rows, id);
                 ADD_FAILURE() << "a valuation the carry ran from was saved again";
             } catch (const orv::db::Refusal& e) {
                 EXPECT_EQ(e.text.toStdString(), "Valuation March 2025 cannot be saved again: the year was carried forward from it "
                                                 "on 31-Mar-2025.");
                 EXPECT_EQ(e.informative.toStdString(), "A valuation of other rates is saved under a new name.");
             }
             // Both detail rows still hold 15, so the refused save left nothing behind.
             EXPECT_EQ(t.One("SELECT COUNT(*) FROM ZB_FIN_EQUITY_VALUATION_DET WHERE ED_MKTRATE = 15"), "2");
         }},
        {"a carry at weighted average judged so once the company is first in, first out, and a sale of the new year", [](T& t) {
             const qint64 a = t.Buy(7, 100, 10, QDate(2024, 6, 1));
             t.Buy(7, 100, 30, QDate(2024, 6, 2));
             t.Sell_On(QDate(2024, 7, 1), 7, {{{{a, 50}}, 500000}});
             t.Carry();
             // The company changes method after the carry. The carried lots keep their weighted
             // value, 1,000.00 for 50 shares, and must still be judged by the method the year was
             // closed with; the sale that follows takes 20 of them at 20, costing 400.00.
             t.Value_Company("F");
             t.Sell_On(QDate(2025, 5, 1), 7, {{{{t.Carried_From(a), 20}}, 90000}}, true);
         }},
        {"a weighted sale, first in, first out, its bill reversed, a sale so, then weighted again", [](T& t) {
             const qint64 a = t.Buy(7, 100, 10, QDate(2024, 6, 1)), b = t.Buy(7, 100, 30, QDate(2024, 6, 2));
             const qint32 sold = t.Sell_On(QDate(2024, 7, 1), 7, {{{{a, 50}}, 500000}});
             t.Value_Company("F");
             // The sale was written under one method and is reversed under the other, so the
             // reversal has to deal with the journal made by the change as well as the bill
             // itself.
             ASSERT_EQ(t.Reverse(sold).outcome, Bank_Reversal_Outcome::Reversed) << t.Last_Message().toStdString();
             t.Sell_On(QDate(2024, 7, 2), 7, {{{{b, 50}}, 500000}}, true);
             t.Value_Company("W");
         }},
        {"sales of three lots each, their proceeds split by running totals, at either method and booked again first in, "
         "first out",
         [](T& t) {
             const qint64 a = t.Buy(7, 10, 10, QDate(2024, 6, 1)), b = t.Buy(7, 10, 30, QDate(2024, 6, 2)),
                          c = t.Buy(7, 10, 20, QDate(2024, 6, 3));
             // 100000 paise over three equal takes, and below 100001 paise over 3 + 3 + 1 shares,
             // do not divide evenly. The rounded parts must still add up to the line's proceeds,
             // whichever lot gets the odd paisa.
             t.Sell_On(QDate(2024, 7, 1), 7, {{{{a, 1}, {b, 1}, {c, 1}}, 100000}});
             t.Value_Company("F");
             t.Sell_On(QDate(2024, 7, 2), 7, {{{{a, 3}, {b, 3}, {c, 1}}, 100001}}, true);
         }},
        {"weighted sales booked again first in, first out, one of them then reversed, and the year carried", [](T& t) {
             const qint64 a = t.Buy(7, 100, 10, QDate(2024, 6, 1)), b = t.Buy(7, 100, 30, QDate(2024, 6, 2));
             const qint32 first = t.Sell_On(QDate(2024, 7, 1), 7, {{{{a, 50}}, 500000}});
             t.Sell_On(QDate(2024, 7, 1), 7, {{{{b, 20}}, 90000}});
             t.Value_Company("F");
             // Only the first sale is reversed, so the carry finds lot a whole, 100 shares at
             // 1,000.00, and lot b with 80 shares left at 2,400.00.
             ASSERT_EQ(t.Reverse(first).outcome, Bank_Reversal_Outcome::Reversed) << t.Last_Message().toStdString();
             t.Carry();
         }},
    };
    return books;
}

class Sound_Books_Table : public Books_Ties, public ::testing::WithParamInterface<size_t> {};

TEST_P(Sound_Books_Table, ChecksClean) {
    const Sound& s = Sound_Books()[GetParam()];
    SCOPED_TRACE(s.what);
    // An ASSERT that fails inside the build does not stop this function, so the findings are
    // compared in any case.
    s.build(*this);
    EXPECT_EQ(Findings(), "");
}

INSTANTIATE_TEST_SUITE_P(Each, Sound_Books_Table, ::testing::Range<size_t>(0, Sound_Books().size()));

// ---- seeded walks

// Bills of one or two lines of two equities, on days rising and falling
// back, reversals, changes of method by Define Company before and after the
// year is carried at random market rates, and trades of the new year:
// whatever the program accepts checks clean after every step (what it
// refuses, a trade before a sale already costed, is skipped).
class Books_Walk : public Books_Ties, public ::testing::WithParamInterface<unsigned> {};

TEST_P(Books_Walk, StaysCleanAfterEveryStep) {
    // The seed fixes the sequence of draws, so a failing walk can be run again. Adding, removing
    // or reordering a pick changes everything after it. The standard leaves the distribution's
    // algorithm to the library, so another library may give other walks for the same seed.
    std::mt19937 rng(GetParam());
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    bool carried = false, weighted = true;
    std::vector<qint32> bills;
    for (int step = 0; step < 40; ++step) {
        const QDate first = carried ? QDate(2025, 4, 1) : QDate(2024, 6, 1);
        // Before the carry the days run from 1 June 2024 to 18 March 2025, inside the old year;
        // after it, from 1 April to 31 May 2025. Since each step draws its own day, a trade may
        // fall before one already saved.
        const QDate day = first.addDays(pick(0, carried ? 60 : 290));
        const qint64 equity = pick(7, 8);
        // The carry, action 4, comes from the step number and not from the draw: from step 18 on
        // it is tried until it succeeds. Otherwise one step in five changes the method, and the
        // rest fall on 0 to 3, of which 0 and 1 are purchases, so buying is twice as likely as
        // selling or reversing.
        const int action = !carried && step >= 18 ? 4 : pick(0, 4) == 4 ? 5 : pick(0, 3);
        QString did;
        try {
            if (action <= 1) {
                Bill_Doc b = Bill(QStringLiteral("P"));
                b.equityGroup = QStringLiteral("01");
                const int lines = pick(1, 2);
                for (int l = 1; l <= lines; ++l) {
                    const int shares = pick(1, 100), rate = pick(5, 60);
                    // Up to 99 paise are added to shares times rate, so the amount often does not
                    // equal the product and the costs taken out later have to be rounded.
                    b.lines.push_back(Shares(l, QStringLiteral("P"), shares, rate, shares * rate * 100 + pick(0, 99), day));
                    b.lines.back().equityId = l == 1 ? equity : 15 - equity;
                }
                bills.push_back(Save_Bill(b).trxId.value());
                did = QStringLiteral("bought %1 lines on %2").arg(lines).arg(day.toString(Qt::ISODate));
            } else if (action == 2) {
                // lots of the equity open on the day, by their shares left
                orv::db::Recordset rs(conn());
                // Rows linked to themselves are lots in their own right. Those with less than one
                // share left are passed over, since the takes below are whole shares, and so are
                // those contracted after the day of the sale.
                rs.Open(QStringLiteral("SELECT ET_TRXID, ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_EQUITY_ID = ? AND ET_EQUITY_TRX = 'P'"
                                       " AND ET_TRXID = ET_LINK_TRXID AND ET_BALQTY >= 1 AND ET_EQCONTRACT_DATE <= ? ORDER BY ET_TRXID"),
                        {equity, day});
                std::vector<std::pair<qint64, qint64>> open;
                // The balance is read at four decimals and cut down to whole shares: 125000 units
                // are 12 shares.
                for (; !rs.Eof(); rs.MoveNext()) open.push_back({rs[0].Lng(), rs[1].Figure().Units(4) / 10000});
                if (open.empty()) continue;
                std::vector<std::pair<std::vector<std::pair<qint64, qint64>>, qint64>> lines;
                const size_t n = std::min<size_t>(open.size(), static_cast<size_t>(pick(1, 2)));
                for (size_t l = 0; l < n; ++l) {
                    const auto& [lot, left] = open[static_cast<size_t>(pick(0, static_cast<int>(open.size()) - 1))];
                    bool used = false;
                    for (const auto& line : lines) used = used || line.first.front().first == lot;
                    // A lot drawn twice is skipped, because two lines each sized by its full
                    // balance could together take more than it holds. The first draw is always
                    // kept, so the bill has at least one line, though perhaps fewer than were
                    // drawn for.
                    if (used) continue;
                    lines.push_back({{{lot, pick(1, static_cast<int>(left))}}, pick(100, 900000)});
                }
                bills.push_back(Sell_On(day, equity, lines, !weighted));
                did = QStringLiteral("sold %1 lines on %2").arg(lines.size()).arg(day.toString(Qt::ISODate));
            } else if (action == 3) {
                if (bills.empty()) continue;
                // The list holds purchases and sales, and a bill stays in it after its reversal,
                // so a draw may ask for something the program refuses. The books are checked after
                // a refusal too.
                const qint32 bill = bills[static_cast<size_t>(pick(0, static_cast<int>(bills.size()) - 1))];
                const Bank_Reversal_Outcome outcome = Reverse(bill).outcome;
                did = QStringLiteral("reversed bill %1: %2").arg(bill).arg(outcome == Bank_Reversal_Outcome::Reversed ? "done" : "refused");
            } else if (action == 5) {
                Value_Company(weighted ? "F" : "W");
                // Flipped only after the call returns, so that a refused change leaves the flag in
                // step with the company. Sell_On depends on it to choose between proceeds and cost
                // as the line's amount.
                weighted = !weighted;
                did = QStringLiteral("valued the company %1").arg(weighted ? "at weighted average" : "first in, first out");
            } else {
                std::vector<Valuation_Row> rows = Sheet();
                for (Valuation_Row& r : rows) {
                    // About one lot in three is carried without a market rate; the others get one
                    // from 3.00 to 70.00, which can lie above or below cost, as purchases are made
                    // at 5 to 60.
                    if (pick(0, 2) == 0) r.marketRate.reset();
                    else r.marketRate = orv::money::Figure{pick(300, 7000), 2};
                    Revalue(r);
                }
                Carry(rows, Save_Valuation(rows));
                // Set only when both the save and the carry went through; after an exception it
                // stays false and the next step tries again.
                carried = true;
                did = QStringLiteral("carried %1 lots").arg(rows.size());
            }
        } catch (const std::exception& e) {
            // Sell_On stages its takes before it saves the bill, so a refusal can leave them
            // behind; they are dropped here to keep them out of the next sale.
            Drop_Staged(conn(), token_);
            did = QStringLiteral("refused: %1").arg(QString::fromUtf8(e.what()));
        }
        // The trace is set before the check and names the seed, the step and what was done or
        // refused, which is enough to find the point where a walk went wrong.
        SCOPED_TRACE(QStringLiteral("seed %1 step %2: %3").arg(GetParam()).arg(step).arg(did).toStdString());
        // The check runs after refusals as well, so a refused action must leave the books as sound
        // as it found them. The first finding ends the walk, as later steps would build on damaged
        // books.
        ASSERT_EQ(Findings(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Books_Walk, ::testing::Values(1u, 146u, 2025u, 7u, 42u, 150u, 151u, 3000u));

} // namespace
} // namespace orv::equity
