/*
 * Saves one bank voucher that carries a lease instalment, prints it and compares the whole printed
 * page with an expected one. SetUp stores the lease and its schedule, and Doc builds the voucher
 * that pays it. The print call gets just the saved trx id, and Lines reads the resulting file back
 * with its print time masked. Asset 11, location MUM, supplier SUP1 and accounts 5100 and 2600
 * stand in both SetUp and Doc, so a change to one has to be made in the other.
 */
#include "banking/Bank_Docs.h"
#include "banking/core/Lease_Voucher.h"
#include "banking/reports/Voucher_Prints.h"

#include "app/Session_State.h"

#include <QFile>
#include <QRegularExpression>

using orv::test::PrintDocsTest;
using namespace orv::vouchers;

namespace {

// A lessor's voucher of 1275: a bank charge of 25 and the April instalment
// of a capitalised photocopier lease (950, of which 800 principal).
class LeaseVoucherPrint : public PrintDocsTest {
protected:
    void SetUp() override {
        PrintDocsTest::SetUp();
        // 2600 is the account Doc gives as payableGl. The other accounts of the voucher, 1000,
        // 5000 and 5100, are used without being defined here.
        orv::test::Define_Gl(conn(), "2600", "L");
        conn().Execute("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (6, 'MUM', 'Mumbai')");
        conn().Execute("INSERT INTO ZB_FIN_LEASED_ASSETS (LA_ASSET_CODE, LA_DESCRIPTION, LA_SUPPLIER_CODE, LA_CHG_COMPANY, "
                       "LA_CHG_LOCATION, LA_GLCODE, LA_START_MONTH, LA_AMOUNT, LA_FIXEDASSET_ID) "
                       "VALUES (11, 'Photocopier', 'SUP1', 1, 'MUM', '5100', '2023-04-01', 36000, 501)");
        // The schedule is in rupees: 800 + 100 + 50 = 950 due. Doc repeats the same instalment in
        // paise.
        conn().Execute("INSERT INTO ZB_FIN_LEASING_SCHEDULE (LS_ASSET_CODE, LS_MONTH, LS_DUE_DATE, LS_INSTALLMENT_NO, "
                       "LS_INSTALLMENT, LS_OTHER, LS_SERVICETAX, LS_AMOUNT_DUE) "
                       "VALUES (11, '2024-05-01', '2024-05-05', 13, 800, 100, 50, 950)");
    }

    Bank_Doc Doc() const {
        Bank_Doc d;
        d.kind = kLeaseRent;
        d.company = 1;
        d.year = "2025";
        d.trxType = "BP";
        d.period = QDate(2024, 5, 1);
        d.docDate = QDate(2024, 5, 10);
        d.bankCode = 7;
        d.bankGl = "1000";
        d.chequeNo = "000123";
        d.chequeDate = QDate(2024, 5, 10);
        d.partyType = "S";
        d.partyCode = "SUP1";
        d.partyName = "Acme Supplies";
        d.payTo = "Acme Supplies";
        auto lease = std::make_shared<Lease_Rent>();
        // From and to are the same day, so the range covers the one month of the instalment.
        lease->leaseFrom = lease->leaseTo = QDate(2024, 5, 1);
        lease->payableGl = "2600";
        // The amount of a typed line is text in rupees, unlike the instalment's paise below.
        d.lines = {Make_Line({{lc::SrNo, "1"}, {lc::GLCode, "5000"}, {lc::Particulars, "Bank charges"},
                              {lc::Location, "MUM"}, {lc::Amount, "25"}, {lc::DrCr, "D"}})};
        Lease_Payment p;
        p.assetCode = 11;
        p.description = "Photocopier";
        p.monthText = "May-2024";
        p.month = QDate(2024, 5, 1);
        p.dueDate = QDate(2024, 5, 5);
        p.location = "MUM";
        p.glCode = "5100";
        p.fixedAssetId = "501";
        // Paise: 80000 principal + 10000 interest + 5000 tax make the 95000 due, and toPay equals
        // it, so the instalment is paid in full.
        p.amountDue = p.toPay = 95000;
        p.principal = 80000;
        p.interest = 10000;
        p.serviceTax = 5000;
        lease->instalments = {p};
        d.panel = lease;
        return d;
    }

    QStringList Lines(const QString& name) {
        QFile f(dir.filePath(name));
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value. If the open fails, the list comes back empty and the page comparison
        // fails too.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        QString text = QString::fromLatin1(f.readAll());
        // The print time differs from run to run. The mask is as long as the text it replaces, so
        // the column positions still count.
        text.replace(QRegularExpression(R"(\[ \d\d/\d\d/\d{4} \d\d:\d\d)"), QStringLiteral("[ dd/mm/yyyy hh:mm"));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // A closing line end leaves an empty last element, which is dropped; blank lines inside
        // the page stay.
        if (lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
};

TEST_F(LeaseVoucherPrint, PrintsTheChargeAndBothInstalmentLines) {
    const Saved_Voucher saved = Save_Bank_Doc(Doc());
    ASSERT_FALSE(saved.trxId.IsNull());
    Print_Bank_Voucher(saved.trxId.value(), 10);
    EXPECT_EQ(orv::ui::Shown_Message_Texts().back(), "File Printed.");
    ASSERT_EQ(printed.size(), 1);
    // Both lines of the instalment carry its particulars and location; the
    // charge line comes first, as it was numbered.
    const QString lease1 = QStringLiteral("   Lease Rent Paid To Acme Supplies   For").leftJustified(53);
    const QString lease2 = QStringLiteral("   (11)Photocopier   For Period May-2024").leftJustified(53);
    const QString loc = QStringLiteral("   [ Loc : Mumbai ]").leftJustified(53);
    const QString rule = "   " + QString(70, '_');
    // Account 5100 takes interest and tax together, 100 + 50 = 150, and 2600 takes the principal
    // of 800. With the charge, 25 + 150 + 800 = 975, the credit shown as the net amount.
    const QStringList want = {
        "",
        "",
        "   Bank Voucher No. :   BP/1/10-05-2024                        [ TESTER ]",
        "                                                     [ dd/mm/yyyy hh:mm ]",
        "   Paid To",
        "   Acme Supplies",
        "   Cheque/DD No.    :   000123/10-05-2024",
        "   Bank Name        :   First Bank,  Fort",
        rule,
        "",
        "   GL 5000                                             5000         25.00 D",
        QStringLiteral("   Bank charges").leftJustified(53),
        loc,
        "   GL 5100                                             5100        150.00 D",
        lease1,
        lease2,
        loc,
        "   GL 2600                                             2600        800.00 D",
        lease1,
        lease2,
        loc,
        rule,
        "",
        "   Net Amount                                                      975.00C",
        "",
        "   ( O/S Amount = 0.00 )",
        "\f",
    };
    // Joined into one string, a mismatch is reported by gtest as a difference of lines.
    EXPECT_EQ(Lines("BV.txt").join('\n').toStdString(), want.join('\n').toStdString());
}

} // namespace
