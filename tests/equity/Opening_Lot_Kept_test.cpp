// An opening lot a sale draws on stays whole, by either method: its equity,
// group, shares, amount and contract date are what the sale stood on (the
// holding it sold from, the cost it took, the day it was held). A change to
// any is refused naming the sale, with nothing of the save written; the
// other cells of the lot, a lot no sale drew on and a lot whose sale was
// reversed are saved. The books checker names a lot moved from under its
// sale by any other way.
#include "equity/Equity_Bill_Fixture.h"

#include "platform/db/Refusal.h"
#include "server/Books_Check.h"
#include "support/Opening_Lots.h"

using namespace orv::equity;

namespace {

QDate On(int year, int month, int day) { return QDate(year, month, day); }

std::vector<std::string> Texts(const QStringList& lines) {
    std::vector<std::string> out;
    for (const QString& l : lines) out.push_back(l.toStdString());
    return out;
}

class Opening_Lot_Kept : public orv::equity::fixture::Weighted_Bills {
protected:
    std::vector<Opening_Lot> Save(qint64 equity, std::vector<Opening_Lot> lots) {
        return orv::test::Saved_Opening_Lots(conn(), 1, equity, On(2024, 3, 31), std::move(lots));
    }
    qint64 New_Equity() {
        ++equity_;
        conn().Execute(QStringLiteral("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (?, ?)"),
                       {equity_, QStringLiteral("E%1").arg(equity_)});
        return equity_;
    }
    // Every lot row of the equities as stored.
    std::vector<std::string> Rows_Of(const QVariantList& equities) {
        QStringList out;
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT ET_TRXID, ET_EQUITY_ID, ET_EQUITYGRP, ET_EQCONTRACT_DATE, ET_BROKER, ET_QTY,"
                               " ET_AMOUNT, ET_BALQTY, ET_BALAMT, ET_WRITE_ORDER FROM ZB_EQUITY_TRX"
                               " WHERE ET_EQUITY_ID IN (?, ?) ORDER BY ET_TRXID"),
                equities);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            for (int i = 0; i < 10; ++i) row << rs[i].Str();
            out << row.join(QLatin1Char('|'));
        }
        return Texts(out);
    }
    // The bill as the user knows it: its type and number.
    QString Bill_Name(qint64 bill) {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT TM_TRXTYPE, TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ? ORDER BY TM_SRNO"), {bill});
        return rs["TM_TRXTYPE"].Str().trimmed() + QLatin1Char(' ') + QString::number(rs["TM_DOCNO"].Lng());
    }
    void Run(bool weighted);

    qint64 equity_ = 60;
};

// What a case does to a lot of 100 shares for 1,000.00 contracted
// 01-Apr-2024 that a bill sold 50 of on 05-Jun-2024.
struct Case {
    const char* what;
    bool otherEquity = false;  // saved into another equity
    const char* group = "01";
    qint64 shares = 100;
    qint64 paise = 100000;
    QDate day = On(2024, 4, 1);  // invalid: emptied
    const char* broker = "B01";
    bool refused = true;
};

const Case Cases[] = {
    {"into another equity", true},
    {"into group 03", false, "03"},
    {"its shares below what was sold", false, "01", 40},
    {"its shares above what was sold", false, "01", 120},
    {"its amount", false, "01", 100, 120000},
    {"its contract date earlier", false, "01", 100, 100000, On(2024, 3, 1)},
    {"its contract date after the sale", false, "01", 100, 100000, On(2024, 6, 10)},
    {"its contract date emptied", false, "01", 100, 100000, QDate()},
    {"its broker and original rate, the rest kept", false, "01", 100, 100000, On(2024, 4, 1), "B02", false},
};

void Opening_Lot_Kept::Run(bool weighted) {
    if (!weighted) conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = NULL WHERE CP_COMPANYID = 1"));
    // A lot entered after the sale: at weighted average of the sale's day,
    // since one dated before a sale already costed is refused.
    const QDate fresh = weighted ? On(2024, 6, 5) : On(2024, 4, 1);
    for (const Case& k : Cases) {
        SCOPED_TRACE(k.what);
        const qint64 equity = New_Equity(), other = New_Equity();
        const Opening_Lot lot = Save(equity, {orv::test::Opening_Lot_Of("01", "T1", On(2024, 4, 1), 100, 100000)}).front();
        const qint32 sale = Sell_From(equity, lot.trxId, "50", On(2024, 6, 5));
        const std::vector<std::string> before = Rows_Of({equity, other});

        Opening_Lot changed = orv::test::Opening_Lot_Of(k.group, "T1", k.day, k.shares, k.paise);
        changed.trxId = lot.trxId;
        changed.broker = QLatin1String(k.broker);
        if (!k.refused) changed.orgPurRate = orv::money::Figure{9, 0};
        // A new lot ahead of it in the same save: a refusal writes neither.
        const qint64 to = k.otherEquity ? other : equity;
        try {
            Save(to, {orv::test::Opening_Lot_Of("01", "T1", fresh, 10, 10000), changed});
            EXPECT_FALSE(k.refused) << "saved";
            EXPECT_EQ(One("SELECT ET_BROKER FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot.trxId}), QStringLiteral("B02"));
            EXPECT_EQ(One("SELECT ET_ORGPUR_RATE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot.trxId}).toDouble(), 9);
            // what the sale took stays taken
            EXPECT_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot.trxId}).toDouble(), 50);
            EXPECT_EQ(One("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {lot.trxId}).toDouble(), 500);
        } catch (const orv::db::Refusal& r) {
            EXPECT_TRUE(k.refused) << r.text.toStdString();
            const QString bill = Bill_Name(sale);
            // An undated lot is refused as the form refuses it.
            EXPECT_EQ(r.text, !k.day.isValid() ? QStringLiteral("Enter Contract Date") : QStringLiteral("The opening lot of 100 shares contracted 01-Apr-2024 is drawn on by the sale of "
                                             "%1 contracted 05-Jun-2024: its equity, group, shares, amount and contract date "
                                             "stay as they are while the sale stands. To change them, reverse %1, save the "
                                             "lot and enter the sale again")
                                  .arg(bill));
            EXPECT_EQ(Rows_Of({equity, other}), before);
        }
    }

    // A lot no sale drew on (entered after the sale, so in no weighted cost
    // either), and a lot whose sale was reversed, take every change.
    const qint64 equity = New_Equity(), other = New_Equity();
    const Opening_Lot sold = Save(equity, {orv::test::Opening_Lot_Of("01", "T1", On(2024, 4, 1), 100, 100000)}).front();
    const qint32 sale = Sell_From(equity, sold.trxId, "50", On(2024, 6, 5));
    const Opening_Lot later = Save(equity, {orv::test::Opening_Lot_Of("01", "T1", fresh, 30, 30000)}).front();
    Opening_Lot moved = orv::test::Opening_Lot_Of("03", "T1", On(2024, 6, 20), 40, 48000);
    moved.trxId = later.trxId;
    Save(other, {moved});
    EXPECT_EQ(One("SELECT ET_EQUITY_ID || ' ' || ET_EQUITYGRP FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {later.trxId}),
              QStringLiteral("%1 03").arg(other));
    EXPECT_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {later.trxId}).toDouble(), 40);
    EXPECT_EQ(One("SELECT ET_BALAMT FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {later.trxId}).toDouble(), 480);
    ASSERT_EQ(Reverse(sale).outcome, Bank_Reversal_Outcome::Reversed) << Last_Message().toStdString();
    Opening_Lot redated = sold;
    redated.contractDate = On(2024, 6, 10);
    Save(equity, {redated});
    EXPECT_EQ(One("SELECT ET_EQCONTRACT_DATE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {sold.trxId}).left(10),
              QStringLiteral("2024-06-10"));
    EXPECT_EQ(One("SELECT ET_BALQTY FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?", {sold.trxId}).toDouble(), 100);
    EXPECT_EQ(Texts(orv::ledger::Check_Books(conn())), std::vector<std::string>());
}

TEST_F(Opening_Lot_Kept, AFirstInFirstOutLotASaleDrawsOnKeepsWhatTheSaleStoodOn) { Run(false); }

TEST_F(Opening_Lot_Kept, AWeightedAverageLotASaleDrawsOnKeepsWhatTheSaleStoodOn) { Run(true); }

// Past the save (rows written by hand), a lot moved from under its sale is
// named: of another equity or group than the sale, or holding fewer shares
// than its sales took. Put back, the books are clean.
TEST_F(Opening_Lot_Kept, TheBooksCheckerNamesALotMovedFromUnderItsSale) {
    conn().Execute(QStringLiteral("UPDATE ZB_COMPANYMST SET CP_EQUITY_PL_METHOD = NULL WHERE CP_COMPANYID = 1"));
    const qint64 equity = New_Equity(), other = New_Equity();
    const qint64 lot = Save(equity, {orv::test::Opening_Lot_Of("01", "T1", On(2024, 4, 1), 100, 100000)}).front().trxId;
    Sell_From(equity, lot, "50", On(2024, 6, 5));
    ASSERT_EQ(Texts(orv::ledger::Check_Books(conn())), std::vector<std::string>());
    const struct {
        const char* what;
        const char* set;  // the lot's columns
        QVariantList values;
        QString named;
    } plants[] = {
        {"moved to another equity", "ET_EQUITY_ID = ?", {other},
         QStringLiteral("Sales of 50 shares of equity %1 (group \"01\") of company 1 draw on lot %2, which is of equity %3 "
                        "(group \"01\") of company 1")
             .arg(equity)
             .arg(lot)
             .arg(other)},
        {"moved to group 03", "ET_EQUITYGRP = '03'", {},
         QStringLiteral("Sales of 50 shares of equity %1 (group \"01\") of company 1 draw on lot %2, which is of equity %1 "
                        "(group \"03\") of company 1")
             .arg(equity)
             .arg(lot)},
        {"its shares below its sales", "ET_QTY = 40, ET_AMOUNT = 400, ET_BALQTY = -10, ET_BALAMT = -100", {},
         QStringLiteral("Lot %1 of 40 shares has sales of 50 shares drawn on it").arg(lot)},
    };
    for (const auto& p : plants) {
        SCOPED_TRACE(p.what);
        conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET %1 WHERE ET_TRXID = ?").arg(QLatin1String(p.set)),
                       p.values + QVariantList{lot});
        EXPECT_EQ(Texts(orv::ledger::Check_Books(conn())), Texts({p.named}));
        conn().Execute(QStringLiteral("UPDATE ZB_EQUITY_TRX SET ET_EQUITY_ID = ?, ET_EQUITYGRP = '01', ET_QTY = 100,"
                                      " ET_AMOUNT = 1000, ET_BALQTY = 50, ET_BALAMT = 500 WHERE ET_TRXID = ?"),
                       {equity, lot});
        EXPECT_EQ(Texts(orv::ledger::Check_Books(conn())), std::vector<std::string>());
    }
}

} // namespace
