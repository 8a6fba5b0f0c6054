// The expense purchase voucher print "EPV.txt": its heading, header, lines,
// net amount and annexure, on a small voucher stored row by row.
#include "expenses/reports/Epv_Print.h"

#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "ledger/Ledger_Fixture.h"
#include "platform/ui/Test_Hooks.h"

#include <QFile>
#include <QTemporaryDir>

namespace orv::expenses {
namespace {

class Epv_Print_Test : public orv::test::LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        saved = g_AppDataPath;
        g_AppDataPath = folder.path();
        Init_Printer_Codes();
        auto& c = conn();
        orv::test::Define_Trx_Type(c, 1, QStringLiteral("EPV"), 20, QStringLiteral("2025"));
        c.Execute("UPDATE ZB_GLMST SET GM_REF1 = 'Invoice Ref', GM_REF2 = 'Order No' WHERE GM_GLCODE = '5000'");
        c.Execute("UPDATE ZB_GLMST SET GM_ASSET_ADDITION = 'Y', GM_VM_REF = 'V' WHERE GM_GLCODE = '5100'");
        c.Execute("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES ('SUP1', 'Acme Supplies')");
        c.Execute("INSERT INTO ZB_FIN_VEHICLES (VH_CODE, VH_DESC) VALUES (7, 'Delivery van of the Pune branch 01')");
    }
    void TearDown() override {
        g_AppDataPath = saved;
        LedgerTest::TearDown();
    }

    void Row(int srNo, const char* gl, const char* side, double amount, const QString& particulars,
             const QString& party = QStringLiteral("SUP1")) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, "
                                      "TM_DOCNO, TM_DOCDATE, TM_PERIOD, TM_SUPL_NO, TM_ENTERED_BY, TM_ENTRYDATE, "
                                      "TM_FINALISED_FLG, TM_GLCODE, TM_AMOUNT_ENTERED, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, "
                                      "TM_PARTICULARS, TM_PARTYTYPE, TM_PARTYCODE, TM_CHARGE_TEAM, TM_CHARGE_LOC) "
                                      "VALUES (50, ?, '2025', 1, 'EPV', 125, ?, ?, '00', 'TESTER', ?, 'N', ?, ?, ?, ?, ?, "
                                      "?, ?, 'AI', 'MUM')"),
                       {srNo, QDateTime(QDate(2024, 5, 10), QTime(0, 0)), QDate(2024, 5, 1),
                        QDateTime(QDate(2024, 5, 10), QTime(11, 0)), QString::fromLatin1(gl), amount, amount,
                        QString::fromLatin1(side), particulars, party.isEmpty() ? QString() : QStringLiteral("S"), party});
    }

    QStringList Print(qint64 trxId) {
        const QString path = Write_EPV_Print(trxId);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    }
    static int Line_With(const QStringList& lines, const QString& text, int from = 0) {
        for (int i = from; i < lines.size(); ++i)
            if (lines[i].contains(text)) return i;
        return -1;
    }

    QString saved;
    orv::ui::Ui_Test_Scope ui;
    QTemporaryDir folder;
};

TEST_F(Epv_Print_Test, HeaderLinesNetAndAnnexure) {
    Row(0, "2100", "C", 1300, QStringLiteral("Stationery and a delivery van service for the Pune branch office"));
    // Line 1: two references, the first 30 characters without a blank.
    Row(1, "5000", "D", 1000, QStringLiteral("Paper"));
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_REFNO1 = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123', TM_REFNO2 = 'PO-9' "
                   "WHERE TM_TRXID = 50 AND TM_SRNO = 1");
    // Line 2: an asset waiting for capitalisation and a vehicle.
    Row(2, "5100", "D", 500, QStringLiteral("A laptop for the accounts department with its bag and mouse"));
    conn().Execute("INSERT INTO ZB_FA_ASSETS_HEADER_TEMP (AH_TRXID, AH_SRNO, AH_SHORT_DESC, AH_TANGIBLE_FLG, "
                   "AH_IN_SERVICE_DATE, AH_BASIS_FLG, AH_WARRANTY_YN) VALUES (50, 2, 'Laptop', 'T', '2024-05-10', 'R', 'N')");
    conn().Execute("INSERT INTO ZB_FIN_VM_DETAILS (VM_TM_TRXID, VM_TM_SRNO, VM_ASSET_CODE, VM_CURRENT_KM, VM_RM_TYPE) "
                   "VALUES (50, 2, '7', 1200, 'S')");
    // Line 3: a credit without annexure data.
    Row(3, "4000", "C", 200, QStringLiteral("Discount"));

    const QStringList l = Print(50);
    const QString bold = g_PrnBoldOn.Text(), unbold = g_PrnBoldOff.Text();
    // The firm heading at fixed columns, the title at 32.
    const int firm = Line_With(l, QStringLiteral("Company 1"));
    ASSERT_NE(firm, -1);
    EXPECT_EQ(l[firm], QString(33, QLatin1Char(' ')) + bold + QStringLiteral("Company 1"));
    EXPECT_EQ(l[firm + 2].indexOf(QStringLiteral("Expense Purchase Voucher")), 31);
    EXPECT_EQ(l[Line_With(l, QStringLiteral("Status       : "))].mid(62), QStringLiteral("Status       : Not Posted"));
    // The party's name cut to 46, the particulars wrapped at 46 under their label.
    EXPECT_NE(Line_With(l, QStringLiteral("Party    : Acme Supplies")), -1);
    EXPECT_NE(Line_With(l, QStringLiteral("GL Code     : 2100 GL 2100")), -1);
    const int part = Line_With(l, QStringLiteral("Particulars : Stationery"));
    ASSERT_NE(part, -1);
    EXPECT_TRUE(l[part + 1].startsWith(QString(14, QLatin1Char(' ')) + QStringLiteral("Pune")));
    // The page heading follows the document header.
    EXPECT_EQ(l[part + 4], QStringLiteral("SrNo GLCode Team Loc  Particulars                                     "
                                          "Amount (Rs.) Dr/Cr"));
    // A line: number, GL code, team, location, text, amount, side; its text
    // (description, particulars, expense type) wrapped at 40.
    const int one = part + 6;
    EXPECT_EQ(l[one].left(22), QStringLiteral(" 1   5000   AI   MUM  "));
    EXPECT_EQ(l[one].mid(22, 7), QStringLiteral("GL 5000"));
    EXPECT_EQ(l[one].mid(67), QStringLiteral("        1000.00   D"));
    EXPECT_EQ(l[one + 1].trimmed(), QStringLiteral("Paper"));
    EXPECT_EQ(l[one + 2].trimmed(), QStringLiteral("Exp Type :"));
    const int two = one + 3;
    EXPECT_TRUE(l[two].startsWith(QStringLiteral(" 2   5100")));
    EXPECT_EQ(l[two + 1].trimmed(), QStringLiteral("A laptop for the accounts department"));
    // Debits 1500 less credits 200, the party's side beside it.
    const int net = Line_With(l, QStringLiteral("Net Amount"));
    ASSERT_NE(net, -1);
    EXPECT_EQ(l[net], bold + QString(21, QLatin1Char(' ')) + QStringLiteral("Net Amount") +
                          QString(34, QLatin1Char(' ')) + QStringLiteral("        1300.00    C") + unbold);

    // Annexure: line 1's references, the first in two pieces under one label.
    const int annex = Line_With(l, QStringLiteral("Annexure"), net);
    ASSERT_EQ(annex, net + 2);
    const int refs = Line_With(l, QStringLiteral("GL Referances"), annex);
    ASSERT_NE(refs, -1);
    EXPECT_EQ(l[refs - 2], bold + g_PrnUnderlineOn.Text() + QStringLiteral("GL 5000 (5000)") + g_PrnUnderlineOff.Text() + unbold);
    EXPECT_EQ(l[refs + 1], QStringLiteral("Invoice Ref") + QString(13, QLatin1Char(' ')) +
                               QStringLiteral(":ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(l[refs + 2].left(35), QString(25, QLatin1Char(' ')) + QStringLiteral("UVWXYZ0123"));
    EXPECT_TRUE(l[refs + 3].startsWith(QStringLiteral("Order No") + QString(16, QLatin1Char(' ')) + QStringLiteral(":PO-9")));
    // Line 2: asset and vehicle side by side, their titles on one line.
    const int both = Line_With(l, QStringLiteral("Asset Details"), annex);
    ASSERT_NE(both, -1);
    EXPECT_TRUE(l[both].startsWith(bold + QStringLiteral("Asset Details") + unbold));
    EXPECT_EQ(l[both].indexOf(bold + QStringLiteral("Vehicle Details")), 45);
    EXPECT_TRUE(l[both + 1].startsWith(QStringLiteral("Description") + QString(13, QLatin1Char(' ')) + QStringLiteral(":Laptop")));
    EXPECT_EQ(l[both + 1].mid(45, 26), QStringLiteral("Vehicle Code") + QString(12, QLatin1Char(' ')) + QStringLiteral(":D"));
    EXPECT_EQ(l[both + 2].mid(70).trimmed(), QStringLiteral("Pune branch 01"));
    EXPECT_EQ(l[both + 3].indexOf(QStringLiteral(":Yes")), 24);  // Tangible "T"
    EXPECT_NE(Line_With(l, QStringLiteral("Type of Repair") + QString(10, QLatin1Char(' ')) + QStringLiteral(":Service"), both),
              -1);
    EXPECT_NE(Line_With(l, QStringLiteral(":W.D.V"), both), -1);
    EXPECT_EQ(Line_With(l, QStringLiteral("GL 4000 (4000)"), annex), -1);  // nothing for line 3
    // The closing printer codes.
    EXPECT_EQ(l[l.size() - 3], g_PrnCondensedOff.Text());
    EXPECT_EQ(l[l.size() - 2], g_PrnFormFeed.Text());
}

TEST_F(Epv_Print_Test, PagesBreakAfterSixtyFiveLinesAndAVoucherWithoutRowsPrintsTheTotalAlone) {
    Row(0, "2100", "C", 70, QString());
    for (int i = 1; i <= 70; ++i) Row(i, "5000", "D", 1, QString(), QString());
    const QStringList l = Print(50);
    // Row 0 without particulars: the label alone, then 14 blanks.
    const int part = Line_With(l, QStringLiteral("Particulars : "));
    EXPECT_EQ(l[part].trimmed(), QStringLiteral("Particulars :"));
    EXPECT_EQ(l[part + 1], QString(14, QLatin1Char(' ')));
    const int feed = Line_With(l, g_PrnFormFeed.Text());
    ASSERT_NE(feed, -1);
    EXPECT_LT(feed, Line_With(l, QStringLiteral("Net Amount")));
    EXPECT_TRUE(l[feed + 4].startsWith(QStringLiteral("Page No     : 2")));
    // Counted: 3 heading, 7 header, 2 particulars, 4 page heading; each line
    // takes 3 (description, particulars, expense type): 16 lines reach 64,
    // the 17th's first row the 65th, and its second row opens page 2.
    EXPECT_TRUE(l[feed - 1].startsWith(QStringLiteral(" 17 ")));
    EXPECT_EQ(l[feed + 9].trimmed(), QStringLiteral("Exp Type :"));

    const QStringList none = Print(99);
    EXPECT_EQ(Line_With(none, QStringLiteral("Expense Purchase Voucher")), -1);
    EXPECT_TRUE(none[1].contains(QStringLiteral("Net Amount")));
    EXPECT_EQ(none[1].mid(67, 15).trimmed(), QStringLiteral("0.00"));
}

} // namespace
} // namespace orv::expenses
