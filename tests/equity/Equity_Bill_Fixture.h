#pragma once
// The broker bill's fixtures: a company's books with a broker, an equity
// bill type and its reversal (Equity_Bill_Save), and the same company
// valuing group "01" at weighted average (Weighted_Bills), with the bills,
// journals and reversals their tests write and the rows they read back.
#include "banking/forms/Reversal_Request.h"
#include "equity/core/Equity_Bill.h"
#include "equity/core/Equity_Carry_Forward.h"
#include "support/Carry_Save.h"
#include "equity/core/Equity_Import.h"
#include "equity/core/Equity_Jv.h"
#include "equity/core/Equity_Lots.h"
#include "ledger/core/Company_Row.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Share_Out.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Transaction.h"
#include "platform/db/Typed_Figure.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "books/Equity_Trades.h"
#include "books/Ledger_Books.h"
#include "support/Broker_Bill.h"
#include "support/TestDatabase.h"

#include <functional>
#include <string>
#include <vector>

namespace orv::equity::fixture {

using orv::test::DbTest;

class Equity_Bill_Save : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        orv::test::Define_Bill_Books(conn());
        token_ = New_Allocation_Token(conn());
    }

    Bank_Reversal_Result Reverse(qint32 bill) { return Reverse_Bank_Document(orv::test::Bill_Reversal(bill)); }
    QString Last_Message() const {
        const QStringList m = orv::ui::Shown_Message_Texts();
        return m.isEmpty() ? QString() : m.back();
    }
    // What a save that is to be refused told: its text, a line, its
    // informative words; "saved" when it was not refused.
    static std::string Refusal_Words(const std::function<void()>& save) {
        try {
            save();
        } catch (const orv::db::Refusal& r) {
            return (r.text + QLatin1Char('\n') + r.informative).toStdString();
        }
        return "saved";
    }
    // The words below the last message, in its informative text.
    QString Last_Informative() const {
        const auto& m = orv::ui::Shown_Messages();
        return m.empty() ? QString() : m.back().informative;
    }

    QString One(const QString& sql, const QVariantList& values = {}) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, values);
        return rs.RecordCount() ? rs[0].Str() : QString();
    }

    qint64 Bill_Of_Lot(qint64 lot) { return One("SELECT ET_TRXID_MAIN FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot}).toLongLong(); }
    // What the books checker names a row of a document by, after its ids:
    // " (bill EB 12 line 1, equity 7, 01-Jul-2024)".
    QString Known(qint64 document, int line, qint64 equity, const QDate& day = QDate(2024, 7, 1),
                  const QString& kind = QStringLiteral("bill")) {
        const QString type = One("SELECT TM_TRXTYPE FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO", {document});
        const QString number = One("SELECT TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO", {document});
        return QStringLiteral(" (%1 %2 %3 line %4, equity %5, %6)")
            .arg(kind, type.trimmed())
            .arg(number.toLongLong())
            .arg(line)
            .arg(equity)
            .arg(day.toString(QStringLiteral("dd-MMM-yyyy")));
    }
    Bill_Doc Bill(const QString& billNo) const { return orv::test::Broker_Bill(billNo, token_); }

    static Bill_Line Shares(int srNo, const QString& side, double qty, double rate, qint64 paise, const QDate& contract) {
        // the figures as a cell of their kind hands them over
        return orv::test::Share_Line(srNo, side, orv::money::ParseFigure(QString::number(qty, 'g', 15)),
                                     orv::money::ParseFigure(QString::number(rate, 'g', 15)), paise, contract);
    }

    qint64 Buy(double qty, qint64 paise, const QDate& contract, const QString& billNo) {
        Bill_Doc b = Bill(billNo);
        b.lines = {Shares(1, QStringLiteral("P"), qty, paise / 100.0 / qty, paise, contract)};
        const Saved_Bill s = Save_Bill(b);
        return One("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?", {s.trxId}).toLongLong();
    }

    Sale_Allocation Sale(int srNo, std::vector<Lot_Take> lots, qint64 proceeds) const {
        Sale_Allocation a;
        a.token = token_;
        a.srNo = srNo;
        a.company = 1;
        a.group = QStringLiteral("02");
        a.type = QStringLiteral("T1");
        a.broker = QStringLiteral("B01");
        a.contractDate = QDate(2024, 7, 1);
        a.equityId = 7;
        a.rate = {25, 0};
        a.proceedsPaise = proceeds;
        a.lots = std::move(lots);
        return a;
    }

    orv::ui::Ui_Test_Scope ui_;
    qint64 token_ = 0;
};

// A weighted-average holding: the company values group "01" at weighted
// average, and its P&L code is 4000.
class Weighted_Bills : public Equity_Bill_Save {
protected:
    void SetUp() override {
        Equity_Bill_Save::SetUp();
        conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = 'W' WHERE CP_COMPANYID = 1"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITY_TYPES (EQ_GROUP, EQ_TYPE, EQ_GL_PL) VALUES ('01', 'T1', '4000')"));
    }
    // A lot of the equity bought on 1 June (or `day`), by a bill of group "01",
    // at `rate`, or without one at its true rate: the amount over the shares,
    // to the four decimals a rate keeps (a first-in first-out lot is valued
    // at it).
    qint64 Lot(qint64 equity, const char* qty, qint64 paise, const QDate& day = QDate(2024, 6, 1), double rate = 0) {
        const orv::money::Figure shares = *orv::money::ParseFigure(QLatin1String(qty));
        Bill_Doc b = Bill(QStringLiteral("P"));
        b.equityGroup = QStringLiteral("01");
        b.lines = {Shares(1, QStringLiteral("P"), 1, rate, paise, day)};
        b.lines[0].qty = shares;
        if (!rate) b.lines[0].rate = orv::money::Reckoning(paise).Over(shares).As_Figure(4);
        b.lines[0].equityId = equity;
        Save_Bill(b);
        return One("SELECT MAX(ET_TRXID) FROM ZB_EQUITY_TRX").toLongLong();
    }
    // The company's method, as Define Company's save writes it: its open
    // year's sales booked again by the method; what the change booked.
    orv::ledger::Method_Change Value_Company(const char* method) {
        orv::db::Row r(QStringLiteral("ZB_COMPANYMST"));
        r.Set(QStringLiteral("CP_EQUITY_PL_METHOD"), QLatin1String(method));
        orv::db::Transaction trx(conn());
        const orv::ledger::Method_Change change = orv::ledger::Update_Company_Row(conn(), 1, r);
        trx.Commit();
        return change;
    }
    // The year-end carry of the investments of 2024-25, with no market rate;
    // returns the lots carried.
    int Carry_Investments() {
        Carry_Request carry;
        carry.company = 1;
        carry.group = QStringLiteral("01");
        carry.from = QDate(2024, 4, 1);
        carry.to = QDate(2025, 3, 31);
        return Carry_Forward(conn(), carry);
    }
    // A bill of sale lines, each staged on its lots in the order given.
    struct Take {
        qint64 lot;
        orv::money::Figure qty;
        qint64 costPaise;  // what it takes out of the lot
    };
    struct Sale_Line {
        std::vector<Take> takes;
        qint64 proceeds;
    };
    qint32 Sell(qint64 equity, const std::vector<Sale_Line>& lines) {
        Bill_Doc b = Bill(QStringLiteral("S"));
        b.equityGroup = QStringLiteral("01");
        for (size_t i = 0; i < lines.size(); ++i) {
            std::vector<Lot_Take> takes;
            qint64 units = 0;
            for (const Take& t : lines[i].takes) {
                takes.push_back({t.lot, t.qty, t.costPaise});
                units += t.qty.Units(4);
            }
            Sale_Allocation a = Sale(static_cast<int>(i) + 1, takes, lines[i].proceeds);
            a.group = QStringLiteral("01");
            a.equityId = equity;
            Stage_Sale(conn(), a);
            b.lines.push_back(Shares(static_cast<int>(i) + 1, QStringLiteral("S"), 0, 25, lines[i].proceeds, QDate(2024, 7, 1)));
            b.lines.back().qty = orv::money::Figure{units, 4};
            b.lines.back().equityId = equity;
        }
        return Save_Bill(b).trxId.value();
    }
    // A bill selling `qty` shares of the equity from one lot on `day` for
    // `proceeds`, the take costed out of the lot as the lot panel costs it.
    // Its line books the proceeds, as a weighted-average company's bill does;
    // `byLots`, as a first-in first-out company's does: the take's cost, and a
    // profit-and-loss line (GL 4000) the rest, as Calc P & L adds it.
    qint32 Sell_From(qint64 equity, qint64 lot, const char* qty, const QDate& day, qint64 proceeds = 5000,
                     bool byLots = false) {
        const orv::money::Figure shares = *orv::money::ParseFigure(QLatin1String(qty));
        orv::db::Recordset held(conn());
        held.Open(QStringLiteral("SELECT ET_BALQTY, ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {lot});
        const qint64 cost = Taken_Cost_Paise(held["ET_BALAMT"].Paise(), shares, held["ET_BALQTY"].Figure());
        Sale_Allocation a = Sale(1, {{lot, shares, cost}}, proceeds);
        a.group = QStringLiteral("01");
        a.equityId = equity;
        a.contractDate = day;
        Stage_Sale(conn(), a);
        Bill_Doc b = Bill(QStringLiteral("S"));
        b.equityGroup = QStringLiteral("01");
        b.lines = {Shares(1, QStringLiteral("S"), 1, 50, byLots ? cost : proceeds, day)};
        b.lines[0].qty = shares;
        b.lines[0].equityId = equity;
        if (byLots && proceeds != cost) {
            Bill_Line pl;
            pl.srNo = 2;
            pl.glCode = QStringLiteral("4000");
            pl.drCr = proceeds > cost ? QStringLiteral("C") : QStringLiteral("D");
            pl.amountPaise = proceeds > cost ? proceeds - cost : cost - proceeds;
            b.lines.push_back(pl);
        }
        return Save_Bill(b).trxId.value();
    }
    // A line of an equity journal with the broker, and the trade it makes of
    // shares of group "01" (an inventory GL's).
    static orv::entry::Ledger_Line Journal_Line(int sr, const char* gl, qint64 paise, orv::entry::Side side) {
        orv::entry::Ledger_Line l;
        l.srNo = sr;
        l.glCode = QLatin1String(gl);
        l.partyCode = QStringLiteral("B01");
        l.amount = paise;
        l.side = side;
        return l;
    }
    static void Trade(orv::entry::Ledger_Line& l, const char* trade, qint64 equity, const orv::money::Figure& shares,
                      const orv::money::Figure& rate, const QDate& day) {
        l.gl.inventory = QStringLiteral("Y");
        l.equity.trade = QLatin1String(trade);
        l.equity.group = QStringLiteral("01");
        l.equity.type = QStringLiteral("T1");
        l.equity.stkExch = QStringLiteral("NSE");
        l.equity.vallanNo = QStringLiteral("V1");
        l.equity.contractDate = day;
        l.equity.equityId = equity;
        l.equity.shares = shares;
        l.equity.rate = rate;
    }
    // Saves an equity journal of 1 July (type "JE"); returns its id.
    qint64 Save_Journal(const orv::jv::Ledger_Lines& lines) {
        orv::jv::Jv_Header h;
        h.company = QStringLiteral("1");
        h.trxType = QStringLiteral("JE");
        h.autoGenerate = QStringLiteral("Y");
        h.year = QStringLiteral("2025");
        h.period = h.periodStart = QDate(2024, 7, 1);
        h.periodEnd = QDate(2024, 7, 31);
        h.suplNo = QStringLiteral("00");
        h.docDate = QDate(2024, 7, 1);
        orv::db::Transaction trx(conn());
        Write_Equity_Jv(conn(), h, lines, token_);
        trx.Commit();
        return h.trxId.value();
    }
    // An equity journal buying shares of the equity on `day`.
    qint64 Journal_Purchase(qint64 equity, const char* qty, qint64 paise, const QDate& day) {
        orv::jv::Ledger_Lines lines{Journal_Line(1, "1500", paise, orv::entry::Side::Dr),
                                    Journal_Line(2, "2100", paise, orv::entry::Side::Cr)};
        Trade(lines[0], "P", equity, *orv::money::ParseFigure(QLatin1String(qty)), orv::money::Figure{1, 0}, day);
        return Save_Journal(lines);
    }
    // The sale rows of a document, in the walk's order: "line cost rate".
    static std::string Row_Text(int line, qint64 paise, const orv::money::Figure& rate) {
        return QStringLiteral("%1 %2 %3")
            .arg(line)
            .arg(orv::money::PaiseText(paise), orv::typed::Figure_Text(orv::money::Figure{rate.Units(4), 4}))
            .toStdString();
    }
    std::vector<std::string> Sale_Rows(qint64 document) {
        std::vector<std::string> out;
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT ET_SRNO_MAIN, ET_COST_WTAVG, ET_RATE_WTAVG FROM ZB_EQUITY_TRX WHERE ET_TRXID_MAIN = ?"
                               " AND ET_EQUITY_TRX = 'S' ORDER BY ET_TRXID"),
                  {document});
        for (; !rs.Eof(); rs.MoveNext()) out.push_back(Row_Text(rs[0].Int(), rs[1].Paise(), rs[2].Figure()));
        return out;
    }
    // The lines of a journal: "GL side amount".
    std::vector<std::string> Journal_Lines(qint64 journal) {
        std::vector<std::string> out;
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT TM_GLCODE, TM_DRCR_FLG, TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"
                               " ORDER BY TM_SRNO"),
                {journal});
        for (; !rs.Eof(); rs.MoveNext())
            out.push_back((rs[0].Str() + QLatin1Char(' ') + rs[1].Str() + QLatin1Char(' ') + orv::money::PaiseText(rs[2].Paise()))
                              .toStdString());
        return out;
    }
};

// A weighted holding written by every kind of document: the bill, the
// equity journal (type "JE", of document code 19) and the trade import,
// which books its lines on the GL codes that keep stock.
class Weighted_Kinds : public Weighted_Bills {
protected:
    void SetUp() override {
        Weighted_Bills::SetUp();
        orv::test::Define_Trx_Type(conn(), 1, QStringLiteral("JE"), 19, QStringLiteral("2025"), 1);
        conn().Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_MAINTAIN_INV = 'Y' WHERE GM_GLCODE = '1500'"));
    }

    // A line of the trade import's bill 1 (line `srNo`), of the equity,
    // bought or sold on `day` (none: undated, billed 10 June): `qty` shares
    // for `paise`.
    Import_Line Trade_Line(qint64 equity, bool buy, const char* qty, qint64 paise, const QDate& day, int srNo = 1) {
        Import_Line l = orv::test::Import_Trade(1, equity, buy, *orv::money::ParseFigure(QLatin1String(qty)), paise, day,
                                                QStringLiteral("I-%1").arg(imports_ + 1), QStringLiteral("V9"));
        l.srNo = srNo;
        return l;
    }
    // The trade import's bills of `lines` saved on `day`: what became of them.
    std::vector<Bill_Outcome> Save_Imported(const std::vector<Import_Line>& lines, const QDate& day) {
        return Save_Import_Bills(lines, QStringLiteral("NSE"), QString::number(++imports_), day);
    }
    // The day's trade import of one line of the equity, bought or sold;
    // returns the bill it saved.
    qint64 Import(qint64 equity, bool buy, const char* qty, qint64 paise, const QDate& day) {
        const auto saved = Save_Imported({Trade_Line(equity, buy, qty, paise, day)}, day);
        if (saved.size() != 1 || !saved[0].saved) {
            ADD_FAILURE() << "import refused: " << (saved.empty() ? std::string() : saved[0].message.toStdString());
            return 0;
        }
        return saved[0].trxId.value();
    }

    int imports_ = 0;
};

} // namespace orv::equity::fixture
