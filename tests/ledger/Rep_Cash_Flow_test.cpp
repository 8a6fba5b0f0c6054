// The cash-flow statement of a bank group on books posted through the
// ledger: flows by cash-flow code and GL code, the openings and "As Per GL"
// from the balance chain, and what is left out.
#include "ledger/forms/Rep_Cash_Flow.h"
#include "Report_Books.h"
#include "app/Session_State.h"
#include "platform/shell/External_Commands.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFile>
#include <QLineEdit>

using namespace orv::ui;

namespace {

// Checks the cash-flow statement of a three-account bank group against its complete expected text,
// from opening balance to the comparison with the GL. SetUp links accounts, GL codes and the
// group, Bank_Doc posts a document and ties its lines to an account, and View chooses company,
// group and dates before it runs the report. Rows and Text turn the grid into text that can be
// compared in one step. The tests also cover a supplementary run and the merging of salary GLs for
// a restricted user.
const QDate kApr(2024, 4, 1);

class CashFlow : public orv::test::ReportBooksTest {
protected:
    void SetUp() override {
        ReportBooksTest::SetUp();
        auto& c = conn();
        orv::test::Define_Gl(c, QStringLiteral("1100"), QStringLiteral("A"));
        orv::test::Define_Gl(c, QStringLiteral("1200"), QStringLiteral("A"));
        orv::test::Define_Gl(c, QStringLiteral("2900"), QStringLiteral("L"));
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_CFCODES (CD_CF_CODE, CD_DESC) VALUES (10, 'Operating')"));
        // Flag and code shape the expected rows. 4000 and 5000 have 'N' and appear under both
        // inflow and outflow, with 0.00 on the side without movement, while 2900 has 'Y' and shows
        // an amount just on the side of its net.
        c.Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_NET_CASHFLOW = 'N', GM_CF_CODE = 10 WHERE GM_GLCODE IN ('4000', '5000')"));
        // Gets no cash-flow code, so its flows come under "Not Defined".
        c.Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_NET_CASHFLOW = 'Y' WHERE GM_GLCODE = '2900'"));
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME) VALUES (1, 'Alpha Bank'), (2, 'Beta Bank')"));
        // Two active accounts and an inactive one, all of the group.
        for (const auto& [code, bank, gl, active] : {std::tuple{11, 1, "1000", "Y"}, std::tuple{12, 2, "1100", "Y"},
                                                     std::tuple{13, 2, "1200", "N"}}) {
            c.Execute(QStringLiteral("INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_BANKID, BA_COMPANY, BA_GLCODE_BNK, "
                                     "BA_BANK_CASH_FLG, BA_ACTIVE_FLG) VALUES (?, ?, 1, ?, 'B', ?)"),
                      {code, bank, QString::fromLatin1(gl), QString::fromLatin1(active)});
            c.Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_BANK_CODE = ? WHERE GM_GLCODE = ?"), {code, QString::fromLatin1(gl)});
            // The inactive account joins the group as well, so whether it gets a column is decided
            // by the report and not by the group's contents.
            c.Execute(QStringLiteral("INSERT INTO ZB_FIN_BANK_GROUP (CG_GROUPID, CG_BANKCASH_CODE) VALUES (5, ?)"), {code});
        }
        c.Execute(QStringLiteral("INSERT INTO ZB_FIN_BANK_GROUP_MST (CF_GROUPID, CF_COMPANY, CF_DESC) VALUES (5, 1, 'Main')"));
        Open_Year({{"1000", 100000}, {"2100", -100000}});
    }
    // Posts (or saves) a document whose lines all belong to the account.
    qint32 Bank_Doc(const QDate& day, int account, const std::vector<Trx_Line>& lines, bool post = true,
                    const QString& supl = QStringLiteral("00"), int company = 1) {
        // The date, type and run go in through the header, and the company is then set on it,
        // which lets one helper post for a second company.
        Trx_Header h = Header(day, QStringLiteral("JV"), supl);
        h.srcCompany = orv::doc::Company_Id(company);
        const qint32 id = Save_Document(h, lines, post).value();
        EXPECT_NE(id, 0);
        // Written after saving and to each line of the document, so a document shared by two
        // accounts needs a further update of its own.
        conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_BANK_CODE = ? WHERE TM_TRXID = ?"), {account, id});
        return id;
    }
    Rep_Cash_Flow& View(const QDate& from, const QDate& to) {
        auto& f = Instance<Rep_Cash_Flow>();
        f.Show();
        Queue_Lov_Choice(1, QStringLiteral("1"));
        Click(&f, QStringLiteral("Cmd_Company"));
        // The group is picked after the company because the form refuses the group picker while no
        // company is entered.
        Queue_Lov_Choice(1, QStringLiteral("Main"));
        Click(&f, QStringLiteral("cmd_glgroup"));
        f.Dtp_From->Set_Value(from);
        f.Dtp_To->Set_Value(to);
        Click(&f, QStringLiteral("Cmd_View"));
        return f;
    }
    // Rows from `first` down, the cells joined by "|".
    static std::string Text(const QStringList& rows) { return rows.join(QLatin1Char('\n')).toStdString(); }
    static QStringList Rows(VSFlexGrid& g, int first) {
        QStringList out;
        for (int r = first; r < g.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g.Cols(); ++c) cells << g.TextMatrix(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(CashFlow, FlowsByCodeAndGlBetweenOpeningAndClosingBesideTheBankGl) {
    Bank_Doc(QDate(2024, 4, 10), 11, {L(0, "1000", "D", 300), L(1, "4000", "C", 300)});
    Bank_Doc(QDate(2024, 4, 12), 11, {L(0, "5000", "D", 100), L(1, "1000", "C", 100)});
    // A transfer from the first account to the second through the contra GL.
    const qint32 t = Bank_Doc(QDate(2024, 4, 14), 11,
                              {L(0, "1000", "C", 50), L(1, "2900", "D", 50), L(2, "2900", "C", 50), L(3, "1100", "D", 50)});
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_BANK_CODE = 12 WHERE TM_TRXID = ? AND TM_SRNO >= 2"), {t});
    // The inactive account has a receipt.
    Bank_Doc(QDate(2024, 4, 15), 13, {L(0, "1200", "D", 40), L(1, "4000", "C", 40)});
    // Left out: an unposted receipt, a reversal pair, another company's lines,
    // a line dated after the range.
    Bank_Doc(QDate(2024, 4, 16), 11, {L(0, "1000", "D", 999), L(1, "4000", "C", 999)}, false);
    const qint32 a = Bank_Doc(QDate(2024, 4, 17), 11, {L(0, "1000", "D", 77), L(1, "4000", "C", 77)});
    const qint32 b = Bank_Doc(QDate(2024, 4, 18), 11, {L(0, "4000", "D", 77), L(1, "1000", "C", 77)});
    // Both documents get the same reversal id, which marks them as a pair. Leaving them out keeps
    // 4000 at 300.00 inflow and not 377.00, and the GL still agrees because the two cancel out
    // there.
    conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_REV_TRXID = ? WHERE TM_TRXID IN (?, ?)"), {b, a, b});
    // The second company needs its own year and transaction type before a document can be posted
    // in it.
    orv::test::Define_Company(conn(), 2);
    orv::test::Define_Year(conn(), 2, QStringLiteral("2025"), kApr);
    orv::test::Define_Trx_Type(conn(), 2, QStringLiteral("JV"), 14, QStringLiteral("2025"));
    Bank_Doc(QDate(2024, 4, 19), 11, {L(0, "1000", "D", 55), L(1, "4000", "C", 55)}, true, QStringLiteral("00"), 2);
    // Outside April, but it raises the opening that the June view expects.
    Bank_Doc(QDate(2024, 5, 2), 11, {L(0, "1000", "D", 9), L(1, "4000", "C", 9)});
    ExpectBooksClean();
    Messages();

    auto& f = View(kApr, QDate(2024, 4, 30));
    VSFlexGrid& g = *f.VSF;
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("Cash Flow"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("From 01-Apr-2024 To 30-Apr-2024"));
    // Account 11 closes at 1000 + 300 - 100 - 50 = 1150. The closing is worked out from the flows
    // while "As Per GL" comes from the balances, so their agreement is the real test. The bank
    // cells of the opening and GL rows carry no decimals, unlike the other rows, and the
    // comparison is exact.
    EXPECT_EQ(Text(Rows(g, 4)), Text(QStringList{
                              "INOUT_FLG|Cash Flow / Banks -->|GLCode|Alpha Bank|Beta Bank|Beta Bank|Total",
                              "Opening Balance|Opening Balance||1000|0|0|1000.00",
                              "InFlow|Not Defined|2900 [GL 2900]||50.00||50.00",
                              "InFlow|Total Not Defined||0.00|50.00|0.00|50.00",
                              "InFlow|Operating|4000 [GL 4000]|300.00||40.00|340.00",
                              "InFlow|Operating|5000 [GL 5000]|0.00|||0.00",
                              "InFlow|Total Operating||300.00|0.00|40.00|340.00",
                              "Total InFlow|Total InFlow||300.00|50.00|40.00|390.00",
                              "OutFlow|Not Defined|2900 [GL 2900]|50.00|||50.00",
                              "OutFlow|Total Not Defined||50.00|0.00|0.00|50.00",
                              "OutFlow|Operating|4000 [GL 4000]|0.00||0.00|0.00",
                              "OutFlow|Operating|5000 [GL 5000]|100.00|||100.00",
                              "OutFlow|Total Operating||100.00|0.00|0.00|100.00",
                              "Total OutFlow|Total OutFlow||150.00|0.00|0.00|150.00",
                              "|Closing Balance||1150.00|50.00|40.00|1240.00",
                              "|As Per GL||1150|50|40|1240.00",
                          }));
    EXPECT_EQ(g.ColKey(3), QStringLiteral("11"));
    // Two columns are headed "Beta Bank", so the account code in the key and the GL code in the
    // data are what tell the columns apart.
    EXPECT_EQ(g.ColData(5).toString(), QStringLiteral("1200"));
    EXPECT_TRUE(f.Fra_para->isHidden());
    EXPECT_EQ(Messages(), QStringList{});

    // Excel and the print take the statement with its subtotal rows.
    QStringList started;
    orv::shell::Set_Process_Starter([&](const QString& program, const QStringList& args) {
        started << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
        return true;
    });
    Click(&f, QStringLiteral("cmd_excel"));
    // Compared from the heading row down, so the print grid must hold the same cells in the same
    // order as the screen.
    EXPECT_EQ(Text(Rows(*f.PG->Inner_Grid, 4)), Text(Rows(g, 4)));
    EXPECT_TRUE(QFile::exists(f.PG->Settings().Export_Path()));
    Click(&f, QStringLiteral("cmd_print"));
    const QStringList printed = Report("CashFlow.txt");
    EXPECT_TRUE(printed.contains(QStringLiteral("Total InFlow 300.00 50.00 40.00 390.00"))) << Text(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("Total OutFlow 150.00 0.00 0.00 150.00"))) << Text(printed);
    // The export and the print together start one process.
    EXPECT_EQ(started.size(), 1);
    orv::shell::Set_Process_Starter({});

    // A range without flows: no title or section rows, closing = opening;
    // the inactive account without flows there has no column.
    Click(&f, QStringLiteral("cmd_back"));
    EXPECT_TRUE(f.Fra_Report->isHidden());
    View(QDate(2024, 6, 1), QDate(2024, 6, 30));
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    // 1159 is April's 1150 plus the 9 received in May. The total of 1159 + 50 = 1209 leaves out
    // the 40 on the inactive account, which has no column here.
    EXPECT_EQ(Text(Rows(g, 5)), Text(QStringList{"Opening Balance|Opening Balance||1159|50|1209.00",
                                             "|Closing Balance||1159.00|50.00|1209.00",
                                             "|As Per GL||1159|50|1209.00"}));
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

TEST_F(CashFlow, ASupplementaryRunKeepsOpeningAndAsPerGlWithTheBooks) {
    Bank_Doc(QDate(2024, 4, 5), 11, {L(0, "1000", "D", 200), L(1, "4000", "C", 200)});
    Bank_Doc(QDate(2024, 4, 20), 11, {L(0, "5000", "D", 50), L(1, "1000", "C", 50)});
    orv::test::Add_Run(conn(), 1, kApr, QStringLiteral("01"));
    // Run "01" closes the bank at 1150 - 30 = 1120. An opening of 1150 in May would mean that the
    // report stopped at the regular run.
    Bank_Doc(QDate(2024, 4, 28), 11, {L(0, "5000", "D", 30), L(1, "1000", "C", 30)}, true, QStringLiteral("01"));
    ExpectBooksClean();
    auto& f = View(QDate(2024, 5, 1), QDate(2024, 5, 31));
    const QStringList rows = Rows(*f.VSF, 5);
    EXPECT_EQ(rows.first(), QStringLiteral("Opening Balance|Opening Balance||1120|0|1120.00"));
    EXPECT_EQ(rows.last(), QStringLiteral("|As Per GL||1120|0|1120.00"));
    // Over April both runs' flows count and the closing meets the GL.
    Click(&f, QStringLiteral("cmd_back"));
    View(kApr, QDate(2024, 4, 30));
    const QStringList april = Rows(*f.VSF, 5);
    // The row before the last holds the computed closing: 1000 + 200 - 50 - 30 = 1120.00, with the
    // flows of both runs.
    EXPECT_EQ(april[april.size() - 2], QStringLiteral("|Closing Balance||1120.00|0.00|1120.00"));
    EXPECT_EQ(april.last(), QStringLiteral("|As Per GL||1120|0|1120.00"));
}

TEST_F(CashFlow, SalaryGlsOfARestrictedUserMergeIntoOneRowAndAGroupIsNeededFirst) {
    orv::test::Define_Gl(conn(), QStringLiteral("3901"), QStringLiteral("E"));
    orv::test::Define_Gl(conn(), QStringLiteral("3902"), QStringLiteral("E"));
    conn().Execute(QStringLiteral("UPDATE ZB_GLMST SET GM_NET_CASHFLOW = 'Y', GM_CF_CODE = 10 WHERE GM_GLCODE IN ('3901', '3902')"));
    // Both salary GLs share code 10 and the same account, so they can merge into one row of 20.00
    // + 5.00 = 25.00.
    Bank_Doc(QDate(2024, 4, 5), 11, {L(0, "3901", "D", 20), L(1, "3902", "D", 5), L(2, "1000", "C", 25)});
    // Comes after the posting, so just the report is run as the restricted user.
    orv::test::LoginAs(QStringLiteral("TESTER"), QStringLiteral("U"));

    auto& f = Instance<Rep_Cash_Flow>();
    f.Show();
    Click(&f, QStringLiteral("cmd_glgroup"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Enter Company"));
    Click(&f, QStringLiteral("Cmd_View"));
    EXPECT_EQ(Messages().back(), QStringLiteral("Select Group"));
    // The selection stays open after both refusals, so the choices can be completed on the same
    // form.
    EXPECT_FALSE(f.Fra_para->isHidden());

    View(kApr, QDate(2024, 4, 30));
    // Starts after the opening row. There is no inflow section, so the merged outflow row comes
    // first.
    const QStringList rows = Rows(*f.VSF, 6);
    EXPECT_EQ(rows.first().toStdString(), std::string("OutFlow|Operating|Restricted GL codes|25.00||25.00"));
    // Searches the whole statement, so the code may not appear in a heading or a subtotal either.
    EXPECT_FALSE(rows.join('\n').contains(QStringLiteral("3901")));
}

} // namespace
