/*
 * Prints vouchers from a test database to text files and compares those files with the expected
 * page layout, column by column. A test posts its documents, sets by SQL the stored columns it
 * wants to see printed, calls a print function and reads the file back through Lines, which
 * replaces the changing time stamp. Expected lines are built with Cols, so a shifted column shows
 * up as a difference. The base fixture supplies the connection, the output folder and the list of
 * files sent to the printer, which stays empty for the bulk print. The last test works on the bulk
 * form instead and reads the messages it shows.
 */
#include "banking/Bank_Docs.h"
#include "banking/forms/Bulk_Print_Forms.h"
#include "banking/reports/Voucher_Prints.h"

#include "app/Session_State.h"

#include "platform/session/Session_Globals.h"
#include "platform/shell/External_Commands.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Test_Hooks.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

using orv::test::PrintDocsTest;

namespace {

// The lines are joined into one string because GoogleTest shows a line by line difference when two
// strings of several lines are unequal.
std::string S(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }
std::string S(const QString& line) { return line.toStdString(); }

// A line built as the layout describes it: each text at its column.
QString Cols(std::initializer_list<std::pair<int, QString>> items) {
    QString line;
    // Columns count from 1, so the line is padded to col - 1 before the text is added: "Net
    // Amount" at 4 ends at column 13, and padding to 60 puts the next text at 61. Items must come
    // in rising column order, since leftJustified does not shorten a line that is already longer
    // and the text would then land further right.
    for (const auto& [col, text] : items) line = line.leftJustified(col - 1, QLatin1Char(' ')) + text;
    return line;
}

class VoucherPrints : public PrintDocsTest {
protected:
    void SetUp() override {
        PrintDocsTest::SetUp();
        // Location MUM is what a line's TM_CHARGE_LOC refers to; the voucher prints its
        // description, "Mumbai", not the code.
        conn().Execute("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (6, 'MUM', 'Mumbai')");
    }
    // The file's lines, without their CR LF; the stamp of the moment of
    // printing written "dd/mm/yyyy hh:mm".
    QStringList Lines(const QString& name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        QString text = QString::fromLatin1(f.readAll());
        // A line feed with another character than a carriage return before it fails here;
        // otherwise the split on CR LF below would silently join two lines.
        EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n")));
        // The replacement is as long as the stamp it stands in for, so whatever follows it keeps
        // its column.
        text.replace(QRegularExpression(R"(\[ \d\d/\d\d/\d{4} \d\d:\d\d)"), QStringLiteral("[ dd/mm/yyyy hh:mm"));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // A file that ends in CR LF splits into one empty piece too many. Just that one is
        // dropped, so a real blank line at the end still counts.
        if (lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
};

TEST_F(VoucherPrints, BankVoucherOfASupplierWithItsOutstanding) {
    const qint32 bill = Supplier_Bill();
    const qint32 pay = Payment(bill);
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_CHARGE_LOC = 'MUM', TM_PARTICULARS = 'Stationery for the Fort office' "
                   "WHERE TM_TRXID = ? AND TM_SRNO = 2",
                   {pay});
    conn().Execute("INSERT INTO ZB_FIN_TRXTAX (TX_TRXID, TX_SRNO, TX_TAXCODE) VALUES (?, 2, 'TDS1')", {pay});
    // The supplier has two supportings but the voucher is linked to number 2 alone, so "Delivery
    // challan" must print and "Invoice" must not.
    for (int id : {1, 2})
        conn().Execute("INSERT INTO ZB_SUPLMST_SUPPORTING (SP_SUPL_CODE, SP_SUPPORTING_ID, SP_SUPPORTING_NAME) "
                       "VALUES ('SUP1', ?, ?)",
                       {id, id == 1 ? "Invoice" : "Delivery challan"});
    conn().Execute("INSERT INTO ZB_TRX_SUPPORTING (TSP_TRXID, TSP_SUPPORTING_ID, TSP_SUPL_CODE) VALUES (?, 2, 'SUP1')",
                   {pay});
    Print_Bank_Voucher(pay, 10);
    EXPECT_EQ(orv::ui::Shown_Message_Texts().back(), "File Printed.");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].endsWith("BV.txt"));
    // Each debit line takes a GL row and then a details row filled to 53 columns, which is printed
    // even when blank. The bank's own line is not listed but appears as the net: 600.00 D and
    // 400.00 D are balanced by 1000.00C, where the side follows the figure without a space.
    const QStringList want = {
        "",
        "",
        Cols({{4, "Bank Voucher No. : "}, {25, "BP/1/10-05-2024"}, {64, "[ "}, {66, "TESTER"}, {72, " ]"}}),
        Cols({{54, "[ "}, {56, "dd/mm/yyyy hh:mm"}, {72, " ]"}}),
        "   Paid To",
        "   Acme Supplies",
        Cols({{4, "Cheque/DD No.    : "}, {25, "000123/10-05-2024"}}),
        Cols({{4, "Bank Name        : "}, {25, "First Bank,  Fort"}}),
        "   " + QString(70, '_'),
        "",
        Cols({{4, "GL 2100"}, {56, "2100"}, {61, "       600.00 D"}}),
        QString(53, ' '),
        Cols({{4, "GL 5100"}, {56, "5100"}, {61, "       400.00 D"}}),
        "   Stationery for the Fort office                    ",
        "   [ Loc : Mumbai, Tax Code : TDS1 ]                 ",
        "   " + QString(70, '_'),
        "",
        Cols({{4, "Net Amount"}, {61, "      1000.00C"}}),
        "",
        "   ( O/S Amount = 400.00  Cr )",
        "   " + QString("Supportings : Delivery challan").leftJustified(70, ' '),
        "\f",
    };
    EXPECT_EQ(S(Lines("BV.txt")), S(want));
}

TEST_F(VoucherPrints, CashReceiptsInBulkAndAnEmptySelection) {
    Doc a;
    a.type = "CR";
    a.bank = 8;
    a.particulars = "Sale of scrap";
    a.lines = {L(0, "1000", "D", 1250), L(1, "4000", "C", 1250)};
    Make(a);
    // The second receipt differs in text, amount and day. Its June date keeps it out of the May
    // selection, and it takes number 2, so the range 1 to 2 further down finds both.
    Doc b = a;
    b.particulars = "Refund of deposit";
    b.lines = {L(0, "1000", "D", 20.5), L(1, "4000", "C", 20.5)};
    b.day = QDate(2024, 6, 2);
    Make(b);

    // Empty document numbers leave the selection to the dates; the calls below do the reverse with
    // null dates.
    const QString path = Print_Cash_Voucher_Bulk(1, "CR", {}, {}, 13, QDate(2024, 5, 1), QDate(2024, 5, 31));
    EXPECT_TRUE(path.endsWith("CASHR_BULK.txt"));
    // The bulk print writes its file and returns the path, but sends nothing to the printer
    // itself.
    EXPECT_TRUE(printed.isEmpty());
    const QStringList one = Lines("CASHR_BULK.txt");
    const QStringList want = {
        "",
        "",
        Cols({{4, "Cash Receipt No. : "}, {25, "CR/1/10-05-2024"}, {64, "[ "}, {66, "TESTER"}, {72, " ]"}}),
        Cols({{54, "[ "}, {56, "dd/mm/yyyy hh:mm"}, {72, " ]"}}),
        "   Received From",
        "   Sale of scrap",
        Cols({{4, "Cash Name        : "}, {25, "First Bank,  Fort"}}),
        "   " + QString(70, '_'),
        "",
        Cols({{4, "GL 4000"}, {56, "4000"}, {61, "      1250.00 C"}}),
        QString(53, ' '),
        "   " + QString(70, '_'),
        "",
        Cols({{4, "Net Amount"}, {61, "      1250.00D"}}),  // no outstanding block on a receipt
        "\x12",
        "\f",
    };
    EXPECT_EQ(S(one), S(want));

    // by numbers 1 to 2: both, each voucher whole, the first closed by its rule
    Print_Cash_Voucher_Bulk(1, "CR", orv::doc::Doc_No{1}, orv::doc::Doc_No{2}, 13, QDate(), QDate());
    const QStringList two = Lines("CASHR_BULK.txt");
    EXPECT_EQ(two.count(Cols({{4, "Net Amount"}, {61, "      1250.00D"}})), 1);
    EXPECT_EQ(two.count(Cols({{4, "Net Amount"}, {61, "        20.50D"}})), 1);
    // The dashed rule stands between vouchers, not after the last: two vouchers give one rule, and
    // the single receipt above gives none.
    EXPECT_EQ(two.count("   " + QString(70, '-')), 1) << S(two);

    // Numbers 7 to 9 match no receipt. The path is returned all the same and the file is written
    // anew with just its two closing lines, so nothing of the previous run remains in it.
    EXPECT_EQ(Print_Cash_Voucher_Bulk(1, "CR", orv::doc::Doc_No{7}, orv::doc::Doc_No{9}, 13, QDate(), QDate()), dir.filePath("CASHR_BULK.txt"));
    EXPECT_EQ(orv::ui::Shown_Message_Texts().back(), "No Records Available");
    EXPECT_EQ(S(Lines("CASHR_BULK.txt")), "\x12\n\f");
}

TEST_F(VoucherPrints, AVoucherWithoutAPartyNamesItsVehicles) {
    Doc d;
    d.particulars = "  Fuel  ";
    d.lines = {L(0, "1000", "C", 80), L(1, "5000", "D", 80)};
    d.lines[1].particulars = "Diesel";
    const qint32 id = Make(d);
    conn().Execute("INSERT INTO ZB_FIN_VEHICLES (VH_CODE, VH_DESC) VALUES (3, 'MH01 AB 1234')");
    for (int sr : {0, 1})
        conn().Execute("INSERT INTO ZB_FIN_VM_DETAILS (VM_TM_TRXID, VM_TM_SRNO, VM_ASSET_CODE) VALUES (?, ?, '3')", {id, sr});
    Print_Bank_Voucher(id, 10);
    const QStringList lines = Lines("BV.txt");
    ASSERT_GT(lines.size(), 12);
    // Without a party the particulars stand in the place of the payee, trimmed before the vehicle
    // text is added: "  Fuel  " becomes "Fuel Vehicle No : ...".
    EXPECT_EQ(S(lines[5]), "   Fuel Vehicle No : MH01 AB 1234");
    // Row 11 is the details row under the first GL row; it is trimmed here because the report
    // fills it out with blanks.
    EXPECT_EQ(S(lines[11].trimmed()), "Diesel Vehicle No : MH01 AB 1234");
    EXPECT_TRUE(lines.contains("   ( O/S Amount = 0.00 )"));
}

TEST_F(VoucherPrints, PagesBreakBeforeABlockThatNoLongerFits) {
    Doc d;
    d.particulars = "Petty expenses";
    d.lines.push_back(L(0, "1000", "C", 58));
    // 29 debits of 2 add up to the 58 credited to the bank, so the document balances.
    for (int i = 1; i <= 29; ++i) d.lines.push_back(L(i, "5000", "D", 2));
    const qint32 id = Make(d);
    Print_Bank_Voucher(id, 10);
    const QStringList lines = Lines("BV.txt");
    // header 10 and 28 lines of 2 take 66 of the page's 67 lines: the 29th
    // line's GL line fits, its blank details line starts the second page
    const int ff = static_cast<int>(lines.indexOf("\f"));
    ASSERT_GT(ff, 0);
    // Indexes count from 0, so a form feed at 67 means that 67 rows stand before it: 10 of the
    // header, 56 of the first 28 lines and the GL row of the 29th.
    EXPECT_EQ(ff, 10 + 28 * 2 + 1) << S(lines);
    EXPECT_EQ(S(lines[ff + 1]), S(QString(53, ' ')));
    EXPECT_EQ(lines.last(), "\f");
}

TEST_F(VoucherPrints, BankTransferSectionsLeaveTheContraGlOut) {
    orv::test::Define_Trx_Type(conn(), 1, "BT", 18, "2025");
    orv::test::Define_Gl(conn(), "1100", "A");
    orv::test::Define_Gl(conn(), "8000", "A");
    conn().Execute("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_BANKID, BA_COMPANY, BA_GLCODE_BNK, BA_BANK_CASH_FLG) "
                   "VALUES (19, 1, 1, '1100', 'B')");
    // The contra GL must be known before the transfer is printed, because the report finds the
    // lines to leave out by comparing with it.
    g_ContraGL = "8000";
    Trx_Header h = Header(QDate(2024, 5, 3), "BT");
    std::vector<Trx_Line> lines = {L(0, "1000", "C", 500), L(1, "1100", "D", 500), L(2, "8000", "D", 500),
                                   L(3, "8000", "C", 500)};
    const qint32 id = Save_Document(h, lines, false).value();
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_BANK_CODE = CASE WHEN TM_SRNO IN (0, 2) THEN 7 ELSE 19 END, "
                   "TM_ENTERED_BY = 'TESTER', TM_PARTICULARS = CASE WHEN TM_SRNO = 0 THEN 'Funding the settlement account' END, "
                   "TM_SETAMT = CASE WHEN TM_SRNO = 1 THEN 450 END, TM_PAYSLIP_DDNO = 'PS9' WHERE TM_TRXID = ?",
                   {id});
    EXPECT_TRUE(Print_Bank_Transfer(id).endsWith("bt.txt"));
    ASSERT_EQ(printed.size(), 1);
    QStringList got = Lines("bt.txt");
    ASSERT_GT(got.size(), 2);
    // The run date changes with the moment of printing and is not covered by the stamp pattern in
    // Lines, so its label and column are checked here and the row is then replaced by a fixed
    // text.
    EXPECT_TRUE(got[1].startsWith(Cols({{48, "Run Date : "}})));
    got[1] = "RUN DATE";
    const QStringList want = {
        Cols({{4, "Bank Tranfer No.  : "}, {25, "BT/1/03-05-2024"}, {69, "[ "}, {71, "TESTER"}, {77, " ]"}}),
        "RUN DATE",
        Cols({{4, "Cheque No.        : "}, {25, "/03-05-2024"}}),
        Cols({{4, "Tranfer From Bank : "}, {25, "First Bank,  Fort"}}),
        "   " + QString(75, '_'),
        Cols({{4, "Funding the settlement account"}}).leftJustified(78, ' '),
        Cols({{55, "         500.00 C"}}),
        "   " + QString(75, '_'),
        "",
        Cols({{4, "Net Amount Transfered"}, {55, "         500.00 C"}}),
        "",
        "",
        Cols({{4, "Bank Tranfer No.  : "}, {25, "BT/1/03-05-2024"}}),
        "",
        Cols({{4, "Payslip No.       : "}, {25, "PS9/03-05-2024"}}),
        Cols({{4, "Recv. Bank        : "}, {25, "First Bank,  Fort"}}),
        "   " + QString(75, '_'),
        Cols({{55, "         500.00 D"}}),
        "   " + QString(75, '_'),
        "",
        Cols({{4, "Net Amount Transfered"}, {55, "         500.00 D"}}),
        "",
        Cols({{4, "Settlement Amount : "}, {24, "       450.00"}, {42, "Margin Amount    : "}, {61, "         0.00"}}),
        Cols({{4, "Brokerage Amount  : "}, {24, "         0.00"}, {42, "Interest Amount  : "}, {61, "         0.00"}}),
        Cols({{4, "Other Amount      : "}, {24, "         0.00"}, {42, "Pvt. PLC Amount  : "}, {61, "         0.00"}}),
        "",
        "",
        "   " + QString(75, '-'),
        "\f",
    };
    EXPECT_EQ(S(got), S(want));
}

TEST_F(VoucherPrints, BulkFormChecksItsSelectionBeforeCreating) {
    auto& f = orv::ui::Instance<Print_BV>();
    // The document code is set before Show, as the caption checked next depends on it.
    f.DOCCODE = 11;
    f.Show();
    EXPECT_EQ(f.Caption(), "Print Bank Receipt");
    // Both dates are emptied so that the third step finds neither a number nor a date to select
    // by.
    orv::ui::Set_Value(&f, "dtpFrom", "");
    orv::ui::Set_Value(&f, "dtpTo", "");
    // The steps build on each other: a value once entered stays for the later steps, so each
    // message shows the next check in order. With numbers 1 to 5 the selection is complete and the
    // search runs, finding no receipt; the last step adds an end date without a start date and is
    // refused although the numbers are still filled in.
    const struct { const char* control; const char* value; const char* message; } steps[] = {
        {nullptr, nullptr, "Company cannot be blank"},
        {"txt_company", "Company 1", "Transaction Type cannot be blank"},
        {"txt_TrxType", "Type BR", "Enter either From Doc No. or From Date "},
        {"txt_To_DocNo", "5", "From Doc No. cannot be blank"},
        {"txt_From_DocNo", "1", "No Records Available"},
        {"dtpTo", "2024-05-31", "From Date cannot be blank"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.message);
        if (s.control) orv::ui::Set_Value(&f, s.control, s.value);
        // The box shows a name while its tag carries the code, so both have to be set. In the
        // first step the control is null, which QString turns into a null string, so neither
        // comparison holds.
        if (QString(s.control) == "txt_company") orv::ui::Set_Tag(f.txt_company, "1");
        if (QString(s.control) == "txt_TrxType") orv::ui::Set_Tag(f.txt_TrxType, "BR");
        orv::ui::Click(&f, "cmd_Create");
        EXPECT_EQ(S(orv::ui::Shown_Message_Texts().back()), s.message);
    }
}

} // namespace
