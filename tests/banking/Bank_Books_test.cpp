// The bank and cash books: the account's opening taken once from the chain
// of balances whatever runs the From month has, the other side of the bank
// account's documents, cancelled documents listed but never summed, the
// cash account's own lines, and a company change emptying the account.
#include "banking/Bank_Docs.h"
#include "banking/forms/RepBankBook.h"
#include "banking/core/Bank_Book.h"
#include "banking/reports/Daily_Book_Report.h"
#include "banking/forms/Rep_Daily_BankBook.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "platform/db/Recordset.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/db/Money.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <QPushButton>
#include <QLabel>

namespace orv::test {
namespace {

using namespace orv::ui;

class BankBooksTest : public PrintDocsTest {
protected:
    void SetUp() override {
        PrintDocsTest::SetUp();
        auto& c = conn();
        Define_Gl(c, QStringLiteral("1100"), QStringLiteral("A"));
        c.Execute("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_BANKID, BA_COMPANY, BA_ACCOUNT_NAME, BA_ACCOUNTNO, "
                  "BA_GLCODE_BNK, BA_BANK_CASH_FLG) VALUES (9, 1, 1, 'Main Cash', '', '1100', 'C')");
        // April: 1000 received, the opening of May.
        Doc in;
        in.type = QStringLiteral("BR");
        in.day = QDate(2024, 4, 20);
        in.lines = {L(0, "1000", "D", 1000), L(1, "4000", "C", 1000)};
        EXPECT_NE(Make(in), 0);
        // May has a supplementary run and the profit-and-loss run: the
        // opening of May is still counted once.
        Add_Run(c, 1, QDate(2024, 5, 1), QStringLiteral("01"));
        Add_Run(c, 1, QDate(2024, 5, 1), QStringLiteral("99"));
        EXPECT_NE(Post(QDate(2024, 5, 20), {L(1, "1000", "C", 200), L(2, "5000", "D", 200)}, QStringLiteral("JV"),
                       QStringLiteral("01")), 0);
        Doc pay;
        pay.day = QDate(2024, 5, 10);
        pay.particulars = QStringLiteral("Rent for May");
        pay.lines = {L(0, "1000", "C", 300), L(1, "5100", "D", 300)};
        EXPECT_NE(Make(pay), 0);
        Doc rec;
        rec.type = QStringLiteral("BR");
        rec.day = QDate(2024, 5, 12);
        rec.lines = {L(0, "1000", "D", 250), L(1, "4000", "C", 250)};
        EXPECT_NE(Make(rec), 0);
        Doc cancelled = pay;
        cancelled.day = QDate(2024, 5, 14);
        cancelled.post = false;
        cancelled.lines = {L(0, "1000", "C", 99), L(1, "5100", "D", 99)};
        const qint32 gone = Make(cancelled);
        c.Execute("UPDATE ZB_FIN_TRXMAIN SET TM_FINALISED_FLG = 'C' WHERE TM_TRXID = ?", {gone});
    }

    // The bank account of company 1 the documents above move (bank code 7, GL code 1000).
    static orv::banking::Book_Selection Account_Selection() {
        orv::banking::Book_Selection sel;
        sel.company = 1;
        sel.bankCode = 7;
        sel.bankGl = QStringLiteral("1000");
        return sel;
    }

    QString Run(Book_Form& f, const QString& bank, const QDate& from, const QDate& to) {
        f.Show();
        Queue_Lov_Choice(1, "1");
        Click(&f, "Cmd_Comp");
        Queue_Lov_Choice(1, bank);
        Click(&f, "cmdBankCode");
        f.DTP_From->Set_Value(from);
        f.DTP_To->Set_Value(to);
        Click(&f, "cmdRun");
        QFile file(orv::shell::Report_Path(g_AppDataPath + (f.windowTitle() == "Cash Book" ? "\\CBook.txt" : "\\BBook.txt")));
        if (!file.open(QIODevice::ReadOnly)) return QString();
        return QString::fromLatin1(file.readAll());
    }
    static QString Line_With(const QString& text, const QString& part) {
        for (const QString& l : text.split(QStringLiteral("\r\n")))
            if (l.contains(part)) return l;
        return QString();
    }
};

TEST_F(BankBooksTest, BankBookListsTheOtherSideBetweenOpeningAndClosing) {
    const QString text = Run(Instance<RepBankBook>(), QStringLiteral("7"), QDate(2024, 5, 1), QDate(2024, 5, 1));
    EXPECT_EQ(Shown_Message_Texts().back(), "Report Created.");
    EXPECT_TRUE(Line_With(text, "Opening Balance as on 01/05/2024 : ").endsWith(" : 1000.00" + g_PrnBoldOff.Text()))
        << text.toStdString();
    // The payment's expense line in the debit column, the receipt's income
    // in the credit column; the bank's own lines are not listed.
    EXPECT_TRUE(Line_With(text, "5100").contains("      300.00"));
    EXPECT_TRUE(Line_With(text, "4000").contains("      250.00"));
    EXPECT_FALSE(Line_With(text, "*** CANCELLED ***").isEmpty());
    EXPECT_TRUE(Line_With(text, g_PrnBoldOn.Text() + "Total : ").contains("      250.00        300.00"));
    EXPECT_TRUE(Line_With(text, "Closing Balance as on 31/05/2024 : ").contains(" : 950.00"));
    // The summary follows on its own sheet: both sides of every document.
    EXPECT_TRUE(text.contains("Page No :  1 "));
    EXPECT_TRUE(Line_With(text, "        Total").contains("550.00"));
}

TEST_F(BankBooksTest, TheOpeningIsTheChainsWhateverTheRange) {
    struct Case { QDate from; QString opening; };
    const Case cases[] = {
        {QDate(2024, 4, 1), "0.00"},
        {QDate(2024, 5, 1), "1000.00"},
        {QDate(2024, 6, 1), "750.00"},  // May's close, run "01" included
    };
    Doc june;
    june.type = QStringLiteral("BR");
    june.day = QDate(2024, 6, 3);
    june.lines = {L(0, "1000", "D", 5), L(1, "4000", "C", 5)};
    ASSERT_NE(Make(june), 0);
    for (const Case& k : cases) {
        Instance<RepBankBook>().Chk_Summ->setChecked(false);
        const QString text = Run(Instance<RepBankBook>(), QStringLiteral("7"), k.from, QDate(2024, 6, 1));
        EXPECT_TRUE(Line_With(text, "Opening Balance").contains(" : " + k.opening + g_PrnBoldOff.Text())) << text.toStdString();
    }
}

TEST_F(BankBooksTest, CashBookKeepsItsOwnLinesAndContraGlEmptyPutsNoCondition) {
    g_ContraGL.clear();
    Doc cv;
    cv.type = QStringLiteral("CP");
    cv.bank = 9;
    cv.cheque.clear();
    cv.particulars = QStringLiteral("Tea and snacks");
    cv.day = QDate(2024, 5, 3);
    cv.lines = {L(0, "1100", "C", 40), L(1, "5000", "D", 25), L(2, "5100", "D", 15)};
    ASSERT_NE(Make(cv), 0);
    const QString text = Run(Instance<RepCashBook>(), QStringLiteral("9"), QDate(2024, 5, 1), QDate(2024, 5, 1));
    EXPECT_EQ(Shown_Message_Texts().back(), "Report Created.");
    EXPECT_TRUE(text.contains("Cash Book For The Period From May-2024 To May-2024"));
    EXPECT_TRUE(Line_With(text, "Tea and snacks").contains("40.00"));  // the cash line carries the document
    EXPECT_TRUE(Line_With(text, g_PrnBoldOn.Text() + "Total : ").contains("        0.00         40.00"));
    EXPECT_TRUE(Line_With(text, "Closing Balance").contains(" : 40.00Cr"));
}

TEST_F(BankBooksTest, ACompanyChangeEmptiesTheAccountAndNoLinesSaysSo) {
    auto& f = Instance<RepBankBook>();
    Define_Company(conn(), 2);
    f.Show();
    Queue_Lov_Choice(1, "1");
    Click(&f, "Cmd_Comp");
    Queue_Lov_Choice(1, "7");
    Click(&f, "cmdBankCode");
    EXPECT_EQ(f.txt_BnkCode->text(), "7");
    Queue_Lov_Choice(1, "2");
    Click(&f, "Cmd_Comp");
    EXPECT_TRUE(f.txt_BnkCode->text().isEmpty());
    EXPECT_TRUE(f.txt_BnkName->text().isEmpty());
    Click(&f, "cmdRun");
    EXPECT_EQ(Shown_Message_Texts().back(), "Select Bank Code first.");
    const QString none = Run(f, QStringLiteral("7"), QDate(2024, 9, 1), QDate(2024, 9, 1));
    EXPECT_EQ(Shown_Message_Texts().back(), "There are no records matching this query criteria.");
    EXPECT_FALSE(f.cmdView->isEnabled());
}

TEST_F(BankBooksTest, DailyBookListsCancelledLinesButCountsThemNot) {
    auto& f = Instance<Rep_Daily_BankBook>();
    f.Book_Type = QStringLiteral("B");
    f.Show();
    Queue_Lov_Choice(1, "1");
    Click(&f, "Cmd_Comp");
    Queue_Lov_Choice(1, "7");
    Click(&f, "cmdBankCode");
    f.DTP_From->Set_Value(QDate(2024, 5, 1));
    f.DTP_To->Set_Value(QDate(2024, 5, 31));
    Click(&f, "cmdRun");
    EXPECT_EQ(Shown_Message_Texts().back(), "Report Created.");
    QFile file(orv::shell::Report_Path(g_AppDataPath + "\\DayBBook.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    // The same opening as the bank book's; each day's close opens the next.
    EXPECT_TRUE(Line_With(text, "Opening Balance as on 10-05-2024").endsWith(" : 1000.00")) << text.toStdString();
    EXPECT_TRUE(Line_With(text, "Closing Balance as on 10-05-2024").endsWith(" : 700.00"));
    EXPECT_TRUE(Line_With(text, "Opening Balance as on 12-05-2024").endsWith(" : 700.00"));
    EXPECT_TRUE(Line_With(text, "Closing Balance as on 12-05-2024").endsWith(" : 950.00"));
    EXPECT_TRUE(Line_With(text, "99.00").endsWith("Cancelled"));
    EXPECT_TRUE(Line_With(text, "Closing Balance as on 14-05-2024").endsWith(" : 950.00"));
    // The summary leaves the cancelled document out.
    EXPECT_TRUE(Line_With(text, "Bank Book For The Period From 01-May-2024").contains("Page No : 1"));
    EXPECT_FALSE(Line_With(text, "   Total   ").isEmpty());

    // Opened again as the daily cash book: caption, label and no account.
    f.setProperty("Book_Type", QStringLiteral("C"));  // as the dispatcher sets it
    f.Show();
    EXPECT_EQ(f.windowTitle(), "Daily Cash Book");
    EXPECT_EQ(f.Label1->text(), "Cash Code");
    EXPECT_TRUE(f.txt_BnkCode->text().isEmpty());
    Click(&f, "cmdRun");
    EXPECT_EQ(Shown_Message_Texts().back(), "Select Code ");
}

TEST_F(BankBooksTest, ListingKeepsTheAccountsOwnLinesDayByDay) {
    auto& f = Instance<Rep_Bank_Listing>();
    f.setProperty("Bankcash_Flg", QStringLiteral("B"));
    f.Show();
    Queue_Lov_Choice(1, "1");
    Click(&f, "Cmd_Comp");
    Queue_Lov_Choice(1, "7");
    Click(&f, "cmdBankCode");
    f.DTP_From->Set_Value(QDate(2024, 5, 1));
    f.DTP_To->Set_Value(QDate(2024, 5, 31));
    Click(&f, "cmdRun");
    EXPECT_EQ(Shown_Message_Texts().back(), "Report Created.");
    QFile file(orv::shell::Report_Path(g_AppDataPath + "\\bnklist.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    // The bank book's opening, in the debit column; the other side's lines
    // (expense, income) are not listed.
    const QString opening = Line_With(text, "Opening Balance as on 10-05-2024 : ");
    EXPECT_EQ(opening.indexOf("1000.00") + 7, 110) << text.toStdString();
    // The day, its underline and its opening are three lines.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const qsizetype at = lines.indexOf(opening);
    ASSERT_GE(at, 2);
    EXPECT_TRUE(opening.startsWith(QString(39, QLatin1Char(' ')) + "Opening Balance")) << opening.toStdString();
    EXPECT_EQ(lines[at - 1], "   " + g_PrnBoldOn.Text() + QString(14, QLatin1Char('-')) + g_PrnBoldOff.Text());
    EXPECT_EQ(lines[at - 2], "   " + g_PrnBoldOn.Text() + "10-05-2024" + g_PrnBoldOff.Text());
    EXPECT_TRUE(Line_With(text, "Rent for May").contains("300.00"));
    EXPECT_TRUE(Line_With(text, "5100").isEmpty());
    EXPECT_TRUE(Line_With(text, "99.00").endsWith("Cancelled"));
    EXPECT_TRUE(Line_With(text, "Closing Balance as on 14-05-2024 : ").endsWith("950.00"));
    EXPECT_TRUE(text.endsWith(g_PrnCondensedOff.Text() + "\r\n" + g_PrnFormFeed.Text() + "\r\n"));
}

// The daily summary is summed from the book's lines instead of a second
// query: the two must agree whatever the selection leaves in or out.
TEST_F(BankBooksTest, DailyGroupsFromTheLinesAgreeWithTheQuery) {
    // A line of another company's document on the account, and an
    // unposted one, so that each condition has something to drop.
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_SRC_COMPANY = 2 WHERE TM_GLCODE = '4000' AND TM_AMOUNT_CONVERTED = 250");
    conn().Execute("UPDATE ZB_FIN_TRXMAIN SET TM_FINALISED_FLG = 'N' WHERE TM_GLCODE = '5100' AND TM_AMOUNT_CONVERTED = 300");
    struct Case {
        bool posted;
        const char* contra;
        bool ownGlOnly;
    };
    for (const Case& c : {Case{true, "", false}, Case{false, "", false}, Case{true, "5100", false},
                          Case{false, "4000", false}, Case{true, "", true}}) {
        orv::banking::Book_Selection sel = Account_Selection();
        sel.fromDay = QDate(2024, 4, 1);
        sel.toDay = QDate(2024, 5, 31);
        sel.postedOnly = c.posted;
        sel.contraGl = QString::fromLatin1(c.contra);
        sel.ownGlOnly = c.ownGlOnly;
        const auto queried = orv::banking::Bank_Book_Groups(sel);
        const auto summed = orv::banking::Daily_Book_Groups(sel, orv::banking::Daily_Book_Lines(sel));
        auto text = [](const std::vector<orv::banking::Book_Group>& gs) {
            QStringList out;
            for (const auto& g : gs)
                out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                           .arg(g.trxType, g.typeDesc)
                           .arg(g.srcCompany)
                           .arg(g.glCode, g.glDesc)
                           .arg(g.chargeCompany)
                           .arg(g.debit)
                           .arg(g.credit);
            return out.join(QLatin1Char('\n')).toStdString();
        };
        EXPECT_FALSE(queried.empty());
        EXPECT_EQ(text(summed), text(queried)) << c.posted << " " << c.contra << " " << c.ownGlOnly;
    }
}

// The summary is summed and ordered in the program: it must give the
// groups, their sums and their order as the database's own grouping does,
// NULL codes and companies where each database sorts them.
TEST_F(BankBooksTest, SummaryGroupsAsTheDatabaseGroupsThem) {
    auto& c = conn();
    // A line with no GL code, one charged to another company, one with no
    // charge company, and a second GL code on the same type.
    c.Execute("UPDATE ZB_FIN_TRXMAIN SET TM_GLCODE = NULL WHERE TM_GLCODE = '4000' AND TM_AMOUNT_CONVERTED = 250");
    c.Execute("UPDATE ZB_FIN_TRXMAIN SET TM_CHARGE_COMPANY = 2 WHERE TM_GLCODE = '5100' AND TM_AMOUNT_CONVERTED = 300");
    c.Execute("UPDATE ZB_FIN_TRXMAIN SET TM_CHARGE_COMPANY = NULL WHERE TM_GLCODE = '1000' AND TM_AMOUNT_CONVERTED = 250");
    for (const bool posted : {true, false}) {
        orv::banking::Book_Selection sel = Account_Selection();
        sel.fromMonth = QDate(2024, 4, 1);
        sel.toMonth = QDate(2024, 5, 1);
        sel.postedOnly = posted;
        QStringList expected;
        orv::db::For_Each_Row(
            c,
            QStringLiteral("SELECT t.TM_TRXTYPE, t.TM_GLCODE, t.TM_CHARGE_COMPANY, %1 AS DEBIT, %2 AS CREDIT "
                           "FROM ZB_FIN_TRXMAIN t WHERE t.TM_BANK_CODE = 7 AND t.TM_PERIOD >= ? AND t.TM_PERIOD <= ? "
                           "AND t.TM_BUDG_ACTUAL_FLG = 'A' AND t.TM_SRC_COMPANY = 1")
                    .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'D' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END")),
                         orv::money::Sum_Paise_Sql(c, QStringLiteral("CASE WHEN t.TM_DRCR_FLG = 'C' THEN t.TM_AMOUNT_CONVERTED ELSE 0 END"))) +
                (posted ? QStringLiteral(" AND t.TM_FINALISED_FLG = 'Y'") : QString()) +
                QStringLiteral(" GROUP BY t.TM_TRXTYPE, t.TM_GLCODE, t.TM_CHARGE_COMPANY "
                               "ORDER BY t.TM_TRXTYPE, t.TM_GLCODE, t.TM_CHARGE_COMPANY"),
            {sel.fromMonth, sel.toMonth}, [&](const orv::db::Row_Values& r) {
                expected << QStringLiteral("%1 %2 %3 %4 %5")
                                .arg(r[0].Str(), r[1].Str())
                                .arg(r[2].Int())
                                .arg(r[3].Lng())
                                .arg(r[4].Lng());
            });
        QStringList got;
        for (const auto& g : orv::banking::Bank_Book_Groups(sel))
            got << QStringLiteral("%1 %2 %3 %4 %5").arg(g.trxType, g.glCode).arg(g.chargeCompany).arg(g.debit).arg(g.credit);
        EXPECT_GE(expected.size(), 5) << expected.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(got.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString()) << posted;
    }
}

// Document ids are 64 bits in the books' walk: two documents whose ids differ
// only above 32 bits are two documents, not one.
TEST(BankBookWalk, IdsDifferingAboveThirtyTwoBitsBeginTwoDocuments) {
    orv::banking::Book_Line a, b, c;
    a.docDate = b.docDate = c.docDate = QDate(2024, 5, 2);
    a.trxId = (qint64{1} << 32) + 7;
    b.trxId = 7;
    c.trxId = 7;
    QStringList seen;
    orv::banking::Walk_Book_Days({a, b, c}, [](int) {}, [](const QDate&) {}, [](const QDate&) {},
                                 [&](const orv::banking::Book_Line& l, bool newDocument) {
                                     seen << QStringLiteral("%1%2").arg(l.trxId).arg(newDocument ? " new" : "");
                                 });
    EXPECT_EQ(seen.join(QLatin1Char('|')), QStringLiteral("4294967303 new|7 new|7"));
}

} // namespace
} // namespace orv::test
