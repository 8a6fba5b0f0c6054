// The team, location and employee profit and loss when the income-details
// refresh fails: the message comes after the View's transaction, and the
// report is still shown.
#include "mis/forms/Rep_IncExp_MISTeamwise.h"
#include "mis/reports/Team_Mis_Report.h"
#include "platform/db/DbError.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Recordset.h"
#include "platform/db/Routine_Registry.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace orv::ui;

namespace {

class Team_Mis : public orv::test::DbTest {};

// One debit of 300 in April 2024 is the whole ledger, so the report's total is known. The refresh
// is made to fail, and the checks then cover the message, the closed transaction, the figures in
// the grid and the undone insert.
TEST_F(Team_Mis, AFailingIncomeRefreshIsShownAfterTheViewAndTheReportStands) {
    auto& c = conn();
    for (const char* sql : {
             "INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME, CP_SHORTNAME) VALUES (1, 'Velmont Securities', 'VS')",
             "INSERT INTO ZB_MIS_EXPINC_GROUPS (MG_GROUP_ID, MG_SHORT_DESC, MG_PRINT_ORDER, MG_EXP_INC_TYPE) VALUES (1, 'RENT', 1, 'E')",
             "INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_PARTY_APPL, GM_DUMMY_FLG, GM_MIS_EXPINC_GRP)"
             " VALUES ('6000', 'Rent', 'E', 'N', 'N', 1)",
             "INSERT INTO ZB_TRXTYPE (TRX_COMPANY, TRX_TYPE, TRX_DOCCODE, TRX_DESCRIPTION, TRX_ACTIVE_YN) VALUES (1, 'JV', '14', 'Journal', 'Y')",
             "INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_CHARGE_COMPANY, TM_TRXTYPE, TM_DOCNO,"
             " TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_GLCODE, TM_DRCR_FLG, TM_AMOUNT_ENTERED, TM_AMOUNT_CONVERTED, TM_PARTICULARS,"
             " TM_FINALISED_FLG, TM_BUDG_ACTUAL_FLG, TM_ENTERED_BY, TM_CHARGE_TEAM, TM_CHARGE_LOC)"
             " VALUES (1, 1, '2025', 1, 1, 'JV', 1, '2024-04-01', '00', '2024-04-10', '6000', 'D', 300, 300, 'Rent', 'Y', 'A',"
             " 'ADMIN', 'T1', 'MUM')",
         })
        c.Execute(QString::fromLatin1(sql));
    // The result is not used. The lookup comes before the registration below so that the failing
    // routine is the last one put under this name.
    orv::db::FindRoutine(QStringLiteral("proc_update_incomeB"));  // the program's routines are in first
    orv::db::RegisterRoutine(QStringLiteral("proc_update_incomeB"), [](orv::db::Connection& conn, std::vector<orv::db::ProcParam>&) {
        // its own work is undone with it
        conn.Execute(QStringLiteral("INSERT INTO ZB_INCOME_DETAILS (LINKKEY) VALUES ('HALF')"));
        // The throw comes after the insert so that there is work to undo. Its text must reappear
        // in the message below the heading.
        throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("income details locked"));
    });
    // The destructor runs however the test ends, also when an ASSERT returns early, so the failing
    // routine does not stay registered for later tests. What it leaves under the name is a routine
    // that does nothing and succeeds.
    struct Restore {
        ~Restore() {
            orv::db::RegisterRoutine(QStringLiteral("proc_update_incomeB"),
                                     [](orv::db::Connection&, std::vector<orv::db::ProcParam>&) {});
        }
    } restore;

    Ui_Test_Scope ui;
    auto& f = Instance<Rep_IncExp_MISTeamwise>();
    f.Show();
    f.Txt_Company->setText(QStringLiteral("Velmont Securities"));
    // The box shows the company's name, while the tag carries its id, the CP_COMPANYID of the row
    // inserted above.
    Set_Tag(f.Txt_Company, QStringLiteral("1"));
    // Both ends are the same month, the TM_PERIOD of the one ledger line.
    f.DTP_From->Set_Value(QDate(2024, 4, 1));
    f.DTP_To->Set_Value(QDate(2024, 4, 1));
    Click(&f, QStringLiteral("Cmd_View"));

    const QStringList shown = Shown_Message_Texts();
    // Exactly one message is expected, and the ASSERT also keeps front() from being called on an
    // empty list.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front(), QStringLiteral("Error Occured while Running Procedure proc_update_incomeB\n\nincome details locked"));
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(f.VSF->TextMatrix(2, 0), QStringLiteral("GrandTotal"));
    // The column is found by its key and not by its position. The total is the single debit of
    // 300, so the failed refresh took nothing from the report.
    EXPECT_EQ(f.VSF->TextMatrix(2, f.VSF->ColIndex(QStringLiteral("1"))), QStringLiteral("300.00"));
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ZB_INCOME_DETAILS"));
    // The HALF row was inserted before the throw, so a count of 0 shows that the refresh was
    // rolled back.
    EXPECT_EQ(rs[0].Lng(), 0);
}

} // namespace

namespace {

// The two balance reads of the report keep two rules on purpose: "As Per TB"
// is the profit and loss of the months, so the profit-and-loss run "99",
// which clears it, is left out; Check GL lists every balance row left
// outside the groups, that run's too. Budget rows ("B") count in neither;
// dummy GL codes count in the group figures.
TEST_F(Team_Mis, AsPerTbLeavesTheProfitAndLossRunOutAndCheckGlCountsIt) {
    auto& c = conn();
    c.Execute(QStringLiteral(
        "INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_PARTY_APPL, GM_DUMMY_FLG, GM_MIS_EXPINC_GRP) VALUES "
        "('4000', 'Brokerage', 'I', 'N', 'N', 3), ('6000', 'Rent', 'E', 'N', 'Y', 1), ('6200', 'Sundry', 'E', 'N', 'N', NULL),"
        " ('6300', 'Budgeted', 'E', 'N', 'N', NULL)"));
    // Account 4000 has a credit of 1000 in run 00 and the same amount as a debit in run 99, so
    // counting run 99 would bring its group to 0. Account 6200 has a balance in run 99 alone, and
    // 6300 has only a budget row.
    c.Execute(QStringLiteral(
        "INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE, GB_AB_FLG, GB_OP_BAL_DR, GB_PERIOD_DR, GB_PERIOD_CR) VALUES "
        "(1, '2024-05-01', '00', '4000', 'A', 0, 0, 1000), (1, '2024-05-01', '99', '4000', 'A', 0, 1000, 0),"
        " (1, '2024-05-01', '00', '6000', 'A', 0, 300, 0), (1, '2024-05-01', '99', '6200', 'A', 0, 40, 0),"
        " (1, '2024-05-01', '00', '6300', 'B', 0, 70, 0)"));
    orv::mis::Mis_Selection s;
    s.company = 1;
    s.fromMonth = s.toMonth = QDate(2024, 5, 1);
    const auto tb = orv::mis::Query_As_Per_TB(c, s);
    // Amounts are in paise and both are positive, the expense from its debit and the income from
    // its credit. The vectors are compared in order, so group 1 must come before group 3.
    const std::vector<std::pair<QString, qint64>> expected{{"1", 30000}, {"3", 100000}};
    EXPECT_EQ(tb, expected);
    // Accounts 4000 and 6000 have a group and 6300 has only its budget row, which leaves 6200 with
    // its code and description joined by a space.
    EXPECT_EQ(orv::mis::Query_UnGrouped_GL(c, 1, s.fromMonth, s.toMonth, {}), QStringList{QStringLiteral("6200 Sundry")});
}

TEST(Team_Mis_Credits, APlacementCreditIsTheExactFigureRoundedOnce) {
    // Percentages are given as text so that 13.45 is exact and a half is a true half. The text
    // must parse, because the result is dereferenced unchecked.
    const auto F = [](const char* t) { return *orv::money::ParseFigure(QString::fromLatin1(t)); };
    struct Case { qint64 face; const char* effective; qint64 refund; const char* adjust; qint64 credit; };
    // Face, refund and credit are in paise: 12,345,670.00 at 13.45 per cent is 1,660,492.615. The
    // negative face mirrors the first case, where rounding halves upwards would give -166049261
    // instead.
    const Case cases[] = {
        {1234567000, "13.45", 0, "100", 166049262},   // 1,660,492.615: the half away from zero
        {1234566999, "13.45", 0, "100", 166049261},   // 1,660,492.6136...: just under
        {1234567000, "13.45", 0, "50", 83024631},     // 830,246.3075
        {1234567000, "13.45", 2, "100", 166049260},   // less 0.02: 1,660,492.595, to .60
        {1234567000, "13.45", 1, "100", 166049261},   // less 0.01: 1,660,492.605, to .61
        {-1234567000, "13.45", 0, "100", -166049262},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orv::mis::Placement_Credit(c.face, F(c.effective), c.refund, F(c.adjust)), c.credit)
            << c.face << " " << c.effective << " " << c.refund << " " << c.adjust;
    // The product is about 9.998e18 paise, above the largest qint64 of about 9.22e18. The result
    // must test false here and not be a wrapped number.
    EXPECT_FALSE(orv::mis::Placement_Credit(999999999999999, F("9999"), 0, F("9999")));
}

} // namespace
