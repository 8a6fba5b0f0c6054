// A voucher line as the grid's cells give it: the amount the checks and
// the net take, the refusal of a line, and the line's columns as the bank
// saves write them.
#include "banking/core/Voucher_Save.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Row.h"

#include <gtest/gtest.h>

namespace orv::vouchers {
namespace {

// Line_Paise keeps an unreadable amount apart from zero: an empty cell and "0.00" give 0, while
// "1O0" (with a letter O) and "1.005" (a third decimal) give nullopt, and Check_Line words both as
// a missing amount. A refused line adds nothing to the net, even where its amount reads well: "-5"
// gives -500 paise but a signed part of 0.
TEST(Voucher_Lines, AmountCellAndSideDecideTheLine) {
    struct Case {
        const char* amount;
        const char* side;
        std::optional<qint64> paise;  // Line_Paise
        const char* refusal;          // Check_Line, "" when the line passes
        qint64 signedPaise;           // its part of Lines_Signed_Paise
    };
    const Case cases[] = {
        {"", "D", 0, "Enter Amount", 0},
        {"0.00", "D", 0, "Enter Amount", 0},
        {"1O0", "D", std::nullopt, "Enter Amount", 0},
        {"1.005", "C", std::nullopt, "Enter Amount", 0},
        {"-5", "D", -500, "Amount can not be negative", 0},
        {"12.50", "", 1250, "Select Dr/Cr", 0},
        {"12.50", "d", 1250, "Select Dr/Cr", 0},
        {" 1,250.5 ", "D", 125050, "", 125050},
        {"0.25", "C", 25, "", -25},
    };
    for (const Case& c : cases) {
        const Line l = Make_Line({{lc::GLCode, "5000"}, {lc::Amount, c.amount}, {lc::DrCr, c.side}});
        const QString what = QStringLiteral("\"%1\" %2").arg(QLatin1String(c.amount), QLatin1String(c.side));
        EXPECT_EQ(Line_Paise(l), c.paise) << qPrintable(what);
        EXPECT_EQ(Check_Line(l), QLatin1String(c.refusal)) << qPrintable(what);
        EXPECT_EQ(Lines_Signed_Paise({l}), c.signedPaise) << qPrintable(what);
        // A readable amount is what the typed-amount rule reads.
        if (c.paise && *c.paise != 0) {
            // Zero is left out of this comparison because Line_Paise counts an empty cell as 0,
            // whatever the parser makes of an empty text.
            EXPECT_EQ(c.paise, orv::money::ParsePaise(QLatin1String(c.amount))) << qPrintable(what);
        }
    }
}

TEST(Voucher_Lines, SavedColumnsTrimTheTextsAndLeaveThePartyAndLinkToTheHeader) {
    // The party and link cells are filled on purpose, so that their absence from the row below
    // shows Set_Line_Columns skipping them, not merely finding them empty.
    const Line l = Make_Line({{lc::SrNo, "1"}, {lc::GLCode, "5000"}, {lc::Particulars, " Rent "}, {lc::PartyAppl, "S"},
                              {lc::Party, "SUP1"}, {lc::LinkTrxid, "77"}, {lc::LinkSrNo, "2"}, {lc::Ref2, " R-9 "},
                              {lc::DealNo, "15"}, {lc::DealId, "15"}, {lc::Amount, "100"}, {lc::DrCr, "D"},
                              {lc::FromPeriod, "01-Apr-2024"}});
    orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
    Set_Line_Columns(r, l);
    EXPECT_EQ(r.Value(QStringLiteral("TM_PARTICULARS")).toString(), QStringLiteral("Rent"));
    EXPECT_EQ(r.Value(QStringLiteral("TM_REFNO2")).toString(), QStringLiteral("R-9"));
    EXPECT_EQ(r.Value(QStringLiteral("TM_DRCR_FLG")).toString(), QStringLiteral("D"));
    EXPECT_EQ(r.Value(QStringLiteral("TM_IP_FROM")).toDate(), QDate(2024, 4, 1));
    // Has asks whether the column is in the row at all, which is stricter than a null value.
    for (const char* column : {"TM_PARTYTYPE", "TM_PARTYCODE", "TM_LINK_TRXID", "TM_LINK_SRNO"})
        EXPECT_FALSE(r.Has(QLatin1String(column))) << column;
    // A deal number without a segment names no deal.
    EXPECT_TRUE(r.Value(QStringLiteral("TM_DEAL_TRXID")).isNull());
}

TEST(Voucher_Lines, JunkInADateCellFailsTheSaveAsATypeMismatch) {
    for (const int date : {int(lc::FromPeriod), int(lc::RefDt3)}) {
        // The other cells make a valid line, so the bad month name is what the refusal must come
        // from.
        const Line l = Make_Line({{lc::GLCode, "5000"}, {lc::Amount, "100"}, {lc::DrCr, "D"}, {date, "31-Foo-2024"}});
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        try {
            Set_Line_Columns(r, l);
            // Without this a save that accepted the junk would leave the try block quietly and the
            // test would pass.
            ADD_FAILURE() << date << ": not refused";
        } catch (const orv::db::DbError& e) {
            EXPECT_EQ(e.Number, 13) << date;
            EXPECT_TRUE(e.Description.startsWith(QLatin1String("Type mismatch"))) << date;
        }
    }
    // The date of a vehicle goes through Vehicle_Row instead of Set_Line_Columns, and must be
    // refused there too.
    const Line vehicle = Make_Line({{lc::AssetCd, "V-7"}, {lc::PucDate, "junk"}});
    EXPECT_THROW(Vehicle_Row(orv::doc::Trx_Id(1), 1, vehicle), orv::db::DbError);
}

} // namespace
} // namespace orv::vouchers
