// The two bank listings against one small bank master: which accounts each
// filter lists, what the cells show, and the text report "Banklist.txt".
#include "app/Session_State.h"
#include "banking/forms/Frm_bank_list.h"
#include "banking/forms/Mst_Bank.h"
#include "platform/shell/External_Commands.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv::ui;

namespace {

// The fixture loads one small bank master, sends the report into a folder of its own and catches
// the calls that would start a program or open a file. A test clicks a form's controls by name,
// then compares the grid as joined text or reads back the printed report. The cells expected below
// depend on these rows, so a changed row has to be followed into the tests.
class BankListings : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The listings write their report under this path, which is why Report looks for it in the
        // same folder.
        g_AppDataPath = folder.path();
        // The replaced starter notes the command line and reports success, so a print can be
        // checked without a printer. It holds a pointer to this fixture and must not outlive it.
        orv::shell::Set_Process_Starter([this](const QString& program, const QStringList& arguments) {
            started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
            return true;
        });
        // Opening in the viewer succeeds too but leaves no note, so an empty started list tells a
        // view from a print.
        orv::shell::Set_Desktop_Opener([](const QString&) { return true; });
        // Columns left out stay null, and the tests rely on that: account 13 has no active flag
        // and the second limit of account 10 no end date. Bank 2 has no accounts at all.
        for (const char* sql : {
                 "INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (1, 'Velmont Securities')",
                 "INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME, BM_BRANCH, BM_ADDRESS1, BM_ADDRESS3, BM_TYPE, "
                 "BM_ENTERD_BY, BM_ENTERED_DATE) VALUES (1, 'Zenith Bank', 'Fort', 'Line 1', 'Line 3', 'Scheduled', "
                 "'ADMIN', '2026-05-01 10:00:00')",
                 "INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME, BM_BRANCH) VALUES (2, 'Arvana Bank', 'Worli')",
                 "INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC) VALUES ('B010', 'Zenith OD')",
                 "INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES ('S00001', 'Clearing House')",
                 "INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_ACTIVE_FLG) VALUES ('E00001', 'Asha Rao', 'Y')",
                 "INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_ACTIVE_FLG) VALUES ('E00002', 'Vikram Shah', 'Y')",
                 // 10: the full account; 11 inactive without supplier; 12 of a
                 // company that is not there; 13 with no active flag.
                 "INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKID, BA_BANKCODE, BA_ACCOUNT_NAME, BA_ACCOUNTNO, BA_COMPANY, "
                 "BA_ACTIVE_FLG, BA_ACCOUNT_TYPE, BA_RECO_FREQUENCY, BA_BANK_CASH_FLG, BA_GLCODE_BNK, BA_SUPLLIER_CODE, "
                 "BA_ACC_HANDLE_BY, BA_MIN_BAL_REQD, BA_TRXCHGS_PERC) VALUES (1, 10, 'Zenith OD', '0099', 1, 'Y', 'OD', "
                 "'H', 'B', 'B010', 'S00001', 'E00001', 5000, 0.25)",
                 "INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKID, BA_BANKCODE, BA_ACCOUNT_NAME, BA_COMPANY, BA_ACTIVE_FLG, "
                 "BA_ACCOUNT_TYPE, BA_BANK_CASH_FLG) VALUES (1, 11, 'Zenith FC', 1, 'N', 'FC', 'C')",
                 "INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKID, BA_BANKCODE, BA_COMPANY, BA_ACTIVE_FLG) VALUES (1, 12, 9, 'Y')",
                 "INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKID, BA_BANKCODE, BA_COMPANY) VALUES (1, 13, 1)",
                 "INSERT INTO ZB_FIN_SIGNATURE_LIMIT (BS_BANKCODE, BS_SIGNING_PERSON, BS_SINGLE_JOINT, BS_SIGNING_LIMIT, "
                 "BS_START_RESOLUTION_DATE, BS_FROM_DATE) VALUES (10, 'E00001', 'S', 1000, '2026-04-05', '2026-04-01')",
                 "INSERT INTO ZB_FIN_SIGNATURE_LIMIT (BS_BANKCODE, BS_SIGNING_PERSON, BS_SINGLE_JOINT, BS_SIGNING_LIMIT) "
                 "VALUES (10, 'E00002', 'J', 5000)",
                 "INSERT INTO ZB_FIN_SIGNATURE_LIMIT (BS_BANKCODE, BS_SIGNING_PERSON, BS_SINGLE_JOINT, BS_SIGNING_LIMIT) "
                 "VALUES (11, 'E00002', 'X', 2000)",
                 "INSERT INTO ZB_FIN_CHEQUE_SERIES (BC_BANKCODE, BC_BOOK_NO, BC_FROM_NO, BC_TO_NO) VALUES (10, 1, 100, 150)",
                 "INSERT INTO ZB_FIN_CHEQUE_SERIES (BC_BANKCODE, BC_BOOK_NO, BC_FROM_NO, BC_TO_NO) VALUES (10, 2, 151, 200)",
                 "INSERT INTO ZB_FIN_BANK_LIMITS (BL_BANKCODE, BL_FROM_DATE, BL_TO_DATE, BL_CR_LIMIT) "
                 "VALUES (10, '2025-04-01', '2026-03-31', 100000)",
                 "INSERT INTO ZB_FIN_BANK_LIMITS (BL_BANKCODE, BL_FROM_DATE, BL_CR_LIMIT) VALUES (10, '2026-04-01', 200000)"})
            conn().Execute(QString::fromLatin1(sql));
    }
    // The hooks are emptied first, as the starter still points into this fixture, and the path is
    // cleared before its folder is deleted.
    void TearDown() override {
        orv::shell::Set_Process_Starter({});
        orv::shell::Set_Desktop_Opener({});
        g_AppDataPath.clear();
        DbTest::TearDown();
    }
    // Gives the printed report as lines without their trailing blanks, so the padding of the last
    // columns does not enter the comparisons.
    QStringList Report() {
        QFile f(folder.filePath(QStringLiteral("Banklist.txt")));
        // A missing file becomes one telling line, which then fails the line count of the test.
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<no file>")};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        // The report's last line break leaves an empty piece behind it, which is no line of the
        // report.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        for (QString& l : lines)
            while (l.endsWith(QLatin1Char(' '))) l.chop(1);
        return lines;
    }
    // The data rows, the given columns of each joined by "|", one row a line.
    static std::vector<std::string> Rows(const VSFlexGrid& g, std::initializer_list<int> cols) {
        std::vector<std::string> out;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            QStringList cells;
            for (int c : cols) cells << g.TextMatrix(r, c);
            out.push_back(cells.join(QLatin1Char('|')).toStdString());
        }
        return out;
    }
    using Lines = std::vector<std::string>;
    Mst_Bank& Open_Listing() {
        auto& f = Instance<Mst_Bank>();
        f.Show();
        Click(&f, QStringLiteral("Cmd_List"));
        return f;
    }
    static VSFlexGrid& Grid(Mst_Bank& f, const char* name) {
        return *f.findChild<PrintGrid*>(QLatin1String(name))->Inner_Grid;
    }

    Ui_Test_Scope ui;
    QTemporaryDir folder;
    QStringList started;
};

// Runs one form through successive filters, so each step starts from the choices the earlier ones
// left. Account 12 drops out for its missing company 9 and account 13 for its null active flag.
TEST_F(BankListings, TheAccountListingFiltersByActiveFlagCompanyAndHandler) {
    Mst_Bank& f = Open_Listing();
    VSFlexGrid& g = Grid(f, "PG");
    // "All" lists flagged accounts of companies that exist, and no others.
    Click(&f, QStringLiteral("cmd_View"));
    // The address keeps two blanks where the empty second line would stand. Type OD is spelled
    // out, while FC has no wording in this column and leaves it blank.
    EXPECT_EQ(Rows(g, {0, 1, 2, 3, 5, 7, 23, 36}),
              (Lines{"Velmont Securities|1|10|Zenith Bank|Line 1  Line 3|Overdraft|Active|Bank",
                           "Velmont Securities|1|11|Zenith Bank|Line 1  Line 3||Inactive|Cash"}));
    // For account 11 the GL cell is a single blank, what remains of code, blank and description
    // when both are empty. The date is the bank's entry date, so the two accounts share it.
    EXPECT_EQ(Rows(g, {14, 24, 25, 34, 35, 37, 38, 40}),
              (Lines{"01/05/2026|B010 Zenith OD|-|0.25|Clearing House|5000|Asha Rao|Half yearly",
                     "01/05/2026| |-|||||"}));
    Set_Value(&f, QStringLiteral("Opt_Inactive"), QStringLiteral("true"));
    EXPECT_EQ(g.Rows(), 1);  // a changed filter empties the grid
    Click(&f, QStringLiteral("cmd_View"));
    EXPECT_EQ(Rows(g, {2}), Lines{"11"});
    Set_Value(&f, QStringLiteral("Opt_Active"), QStringLiteral("true"));
    // The choice is queued ahead of the click that opens the list. Account 10 is the one active
    // account left, and E00001 handles it, so this handler finds nothing.
    Queue_Lov_Choice(1, QStringLiteral("E00002"));
    Click(&f, QStringLiteral("Cmd_Emp1"));
    Click(&f, QStringLiteral("cmd_View"));
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("No record Found")});
    EXPECT_EQ(g.Rows(), 1);
    // The detail choices only hide columns.
    Queue_Lov_Choice(1, QStringLiteral("E00001"));
    Click(&f, QStringLiteral("Cmd_Emp1"));
    Set_Value(&f, QStringLiteral("Opt_Chq_Det"), QStringLiteral("true"));
    Click(&f, QStringLiteral("cmd_View"));
    EXPECT_EQ(Rows(g, {2}), Lines{"10"});
    QList<int> visible;
    for (int c = 0; c < g.Cols(); ++c)
        if (!g.ColHidden(c)) visible << c;
    EXPECT_EQ(visible, (QList<int>{0, 1, 2, 3, 4, 7, 29, 30}));
}

TEST_F(BankListings, TheSigningListingGroupsByBankAndPrintsItsOwnGrid) {
    Mst_Bank& f = Open_Listing();
    Set_Value(&f, QStringLiteral("Opt_All"), QStringLiteral("true"));
    Set_Value(&f, QStringLiteral("Opt_Signing_Det"), QStringLiteral("true"));
    Click(&f, QStringLiteral("cmd_View"));
    VSFlexGrid& g = Grid(f, "PG_Signing_Details");
    // Bank and account cells appear on the first row of a bank and stay blank below it. The third
    // row belongs to account 11, yet its code is not shown, because the bank is the same. An
    // unknown signing mode such as X gives an empty cell, and the date is the resolution date of 5
    // April, not the start date of 1 April.
    EXPECT_EQ(Rows(g, {0, 1, 2, 5, 6, 7, 8, 9}),
              (Lines{"Velmont Securities|1|10|Overdraft|Asha Rao|1000|Single|05-Apr-2026",
                           "||||Vikram Shah|5000|Joint|", "||||Vikram Shah|2000||"}));
    // One signing person only.
    Queue_Lov_Choice(1, QStringLiteral("E00002"));
    Click(&f, QStringLiteral("Cmd_Signing_Person"));
    Click(&f, QStringLiteral("cmd_View"));
    // With Asha Rao filtered out, the bank's cells move to the first row that remains.
    EXPECT_EQ(Rows(g, {2, 6, 7}), (Lines{"10|Vikram Shah|5000", "|Vikram Shah|2000"}));
    Click(&f, QStringLiteral("cmd_Print"));
    // The signing grid is printed, with its own 16 print widths.
    const QStringList report = Report();
    ASSERT_EQ(report.size(), 9);
    EXPECT_TRUE(report.at(0).endsWith(QStringLiteral(" BankWise Listing")));
    EXPECT_TRUE(report.at(3).startsWith(QStringLiteral("Company       Bank Id   Bank Code Bank Name    Branch")));
    // Cells are padded or cut to their print width: the company is cut to 13 characters in a width
    // of 14, and Joint to its J.
    EXPECT_EQ(report.at(6).toStdString(),
              "Velmont Secur 1         10        Zenith Bank  Fort         Overdraft     Vikram Shah     5000         J");
    // The blank cells still take their widths: 14 + 10 + 10 + 13 + 13 + 14 makes the 74 blanks
    // before the name.
    EXPECT_EQ(report.at(7).toStdString(), std::string(74, ' ') + "Vikram Shah     2000");
    EXPECT_EQ(Shown_Message_Texts().last(), QStringLiteral("Report Printed"));
    EXPECT_EQ(Shown_Messages().back().icon, 0);
    EXPECT_TRUE(started.isEmpty());  // opened in the viewer, not printed
}

TEST_F(BankListings, TheBankWiseListingHasARowForEachCombinationOfAnAccountsLists) {
    auto& f = Instance<Frm_bank_list>();
    f.Show();
    VSFlexGrid& g = *f.findChild<PrintGrid*>(QStringLiteral("pg"))->Inner_Grid;
    EXPECT_EQ(g.Rows(), 1);
    f.Populate_Grid();
    // 2 signatories x 2 books x 2 limits for account 10; one row for each
    // other account, the one of a missing company and the one without a
    // supplier too; none for a bank without accounts.
    ASSERT_EQ(g.Rows(), 1 + 8 + 3);
    const Lines codes = Rows(g, {1});
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "10"), 8);
    const Lines rows = Rows(g, {1, 4, 6, 18, 23, 35, 36, 37, 39, 40, 44, 45, 46, 47, 48, 49});
    // A null active flag reads Inactive and a null bank or cash flag reads Cash. Account 11 has
    // one signatory, hence the 2000; an account without any keeps its row with those cells blank.
    EXPECT_EQ(Lines(rows.begin() + 8, rows.end()),
              (Lines{"11|Line 1  Line 3|Scheduled|1|Inactive||Cash||2000|||||||",
                     "12|Line 1  Line 3|Scheduled|9|Active||Cash|||||||||",
                     "13|Line 1  Line 3|Scheduled|1|Inactive||Cash|||||||||"}));
    // The first of the eight rows pairs the first signatory, the first book and the earlier limit.
    EXPECT_EQ(Rows(g, {0, 13, 24, 25, 35, 39, 40, 44, 45, 46, 47, 48, 49}).front(),
              std::string("1|01/05/2026|B010 Zenith OD|-|Clearing House|1000|01/04/2026|1|100|150|01/04/2025|31/03/2026|100000"));
    EXPECT_TRUE(g.ColHidden(28));
    EXPECT_EQ(g.TextMatrix(0, 37), QString());
    Click(&f, QStringLiteral("cmd_print"));
    // Title, page, rule, headings, rule, the eleven rows, rule.
    const QStringList report = Report();
    ASSERT_EQ(report.size(), 17);
    EXPECT_TRUE(report.at(3).startsWith(QStringLiteral("Bank Id    Bank Code  Bank Name       Branch          Address")));
    // Five lines come before the rows and eight belong to account 10, places 5 to 12, so account
    // 11 stands at place 13.
    EXPECT_TRUE(report.at(13).startsWith(QStringLiteral("1          11         Zenith Bank     Fort            Line 1  Line 3")));
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Report Printed")});
    ASSERT_EQ(started.size(), 1);  // sent to the printer, not opened
    EXPECT_TRUE(started.first().endsWith(folder.filePath(QStringLiteral("Banklist.txt"))));
}

} // namespace
