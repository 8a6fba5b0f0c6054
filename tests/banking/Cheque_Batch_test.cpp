/*
 * Prints a batch of cheques to a text file and checks the form line by line, then checks which
 * banks take batch cheques and which typed numbers belong to an account's cheque book. The fixture
 * adds bank account 10 to the shared print setup, and its helpers read back the printed file and
 * the header's printed flag. The first test is one running story: whether a print goes through
 * depends on the flag left by the step before it.
 */
#include "banking/Bank_Docs.h"
#include "banking/reports/Cheque_Batch_Print.h"

#include "platform/session/Session_Globals.h"
#include "platform/shell/External_Commands.h"
#include "platform/ui/Test_Hooks.h"

#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>

using orv::test::PrintDocsTest;

namespace {

class ChequeBatch : public PrintDocsTest {
protected:
    void SetUp() override {
        PrintDocsTest::SetUp();
        conn().Execute("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_BANKID, BA_COMPANY, BA_ACCOUNT_NAME, "
                       "BA_GLCODE_BNK, BA_BANK_CASH_FLG) VALUES (10, 1, 1, 'Batch A/c', '1000', 'B')");
    }
    // Splits the file on CRLF; when it ends in CRLF the last piece is empty and is dropped, so two
    // ended lines count as two. A file that cannot be opened gives an empty list, and the size
    // assertion in the test then stops before any line is indexed.
    QStringList Lines() {
        QFile f(dir.filePath("BankChq.txt"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        if (lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    QString Printed_Flag() { return Scalar("SELECT BH_PRINT_YN FROM ZB_FIN_CHQBATCH_HEADER WHERE BH_BATCH_NO = 5").toString(); }
};

TEST_F(ChequeBatch, OneFormPerVoucherWithItsChequeAndTheBatchMarkedPrinted) {
    Doc d;
    d.bank = 10;
    d.cheque = "";
    d.partyType = "S";
    d.partyCode = "SUP1";
    d.lines = {L(0, "1000", "C", 1500), L(1, "5000", "D", 1500)};
    const qint32 pay = Make(d);
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_CHQ_BATCH_NO = 5 WHERE TM_TRXID = ?", {pay});
    conn().Execute("INSERT INTO ZB_FIN_CHQBATCH_HEADER (BH_BATCH_NO, BH_BANK_CODE, BH_CONFIRM_YN) VALUES (5, 10, 'Y')");
    conn().Execute("INSERT INTO ZB_FIN_CHQBATCH_DETAILS (BD_BATCH_NO, BD_TRXID, BD_SRNO, BD_AMOUNT_CONVERTED, "
                   "BD_CHEQUE_DATE) VALUES (5, ?, 0, 1500, ?)",
                   {pay, QDate(2026, 3, 5)});
    // The header was inserted without BH_PRINT_YN, so this N was filled in by the database.
    EXPECT_EQ(Printed_Flag(), "N");

    // The third argument picks one voucher by its id; 0 stands for the whole batch.
    qint32 whole = 0;
    ASSERT_TRUE(Print_Cheque_Batch(5, 10, whole));
    EXPECT_EQ(printed.size(), 1);
    EXPECT_EQ(Printed_Flag(), "Y");
    const QStringList form = Lines();
    ASSERT_EQ(form.size(), 59) << form.join('\n').toStdString();
    EXPECT_TRUE(form[2].contains("Company 1"));
    EXPECT_EQ(form[6].toStdString(), (QString("   Paid To          : ").leftJustified(24) + "Acme Supplies").toStdString());
    EXPECT_TRUE(form[12].startsWith("   GL 5000"));
    EXPECT_EQ(form[45].toStdString(), "    Prepared By                   Checked By                   Approved By");
    // The date is printed as ddMMyyyy, one digit to a place. The columns count from 1, hence the
    // minus one: the first 0 lands at index 60 and the last 6 at index 77, the end of the 78-wide
    // line.
    QString dateLine(78, ' ');
    const int columns[] = {61, 63, 66, 68, 71, 73, 76, 78};
    const char digits[] = "05032026";
    for (int i = 0; i < 8; ++i) dateLine[columns[i] - 1] = QLatin1Char(digits[i]);
    EXPECT_EQ(form[51].toStdString(), dateLine.toStdString());
    EXPECT_EQ(form[54].trimmed().toStdString(), "Acme Supplies");
    EXPECT_EQ(form[54].indexOf("Acme"), 8);
    EXPECT_EQ(form[56].mid(0, 13).trimmed().toStdString(), "");
    EXPECT_TRUE(form[56].trimmed().endsWith("Only")) << form[56].toStdString();
    const QString figures = QLocale::system().toString(1500.0, 'f', 2);  // grouped as the user's settings say
    EXPECT_TRUE(form[58].endsWith(figures + "\f")) << form[58].toStdString();
    EXPECT_EQ(form[58].indexOf(figures), 64);

    // a reprint of the one voucher leaves the batch as it is
    conn().Execute("UPDATE ZB_FIN_CHQBATCH_HEADER SET BH_PRINT_YN = 'N'");
    ASSERT_TRUE(Print_Cheque_Batch(5, 10, pay));
    EXPECT_EQ(Printed_Flag(), "N");
    // the whole batch is printed once only, and only once confirmed
    ASSERT_TRUE(Print_Cheque_Batch(5, 10, whole));
    // The print just before set the flag to Y again, so this one is refused.
    EXPECT_FALSE(Print_Cheque_Batch(5, 10, whole));
    EXPECT_EQ(orv::ui::Shown_Message_Texts().back(), "Batch has been changed by another user");
    // Two whole prints and one single voucher make three; the refused print adds nothing.
    EXPECT_EQ(printed.size(), 3);
    qint32 none = 0;
    EXPECT_FALSE(Print_Cheque_Batch(6, 10, none));
    EXPECT_EQ(orv::ui::Shown_Message_Texts().back(), "No Records Available");
}

TEST_F(ChequeBatch, BatchBanksAndChequeBooks) {
    for (const auto& [code, batch] : std::vector<std::pair<int, bool>>{{10, true}, {416, true}, {11, false}, {0, false}})
        EXPECT_EQ(Is_Batch_Cheque_Bank(code), batch) << code;
    conn().Execute("INSERT INTO ZB_FIN_CHEQUE_SERIES (BC_BANKCODE, BC_BOOK_NO, BC_FROM_NO, BC_TO_NO) VALUES (7, 1, 100, 199)");
    conn().Execute("INSERT INTO ZB_FIN_CHEQUE_SERIES (BC_BANKCODE, BC_BOOK_NO, BC_FROM_NO, BC_TO_NO) VALUES (8, 1, 200, 299)");
    QLineEdit box;
    // Numbers compare by value, so 000100 is the first of book 100 to 199, and both ends belong to
    // it. A letter, a sign or an inner space is refused.
    const struct { const char* number; int bank; bool valid; } cases[] = {
        {"000100", 7, true}, {"199", 7, true}, {"200", 7, false}, {"250", 8, true}, {"150", 8, false},
        {"12A", 7, false}, {"-150", 7, false}, {"1 50", 7, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.number);
        box.setText(k.number);
        EXPECT_EQ(Check_Cheque_Series(&box, k.bank), k.valid);
        // A refused number is wiped from the box; an accepted one stays as typed.
        EXPECT_EQ(box.text().isEmpty(), !k.valid);
    }
    EXPECT_EQ(orv::ui::Shown_Message_Texts().back(), "Invalid Cheque No.");
}

} // namespace
