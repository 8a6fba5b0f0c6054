// The expense type query's reads: which lines count, and how each level's
// rows add up to the row above, "Not Defined" included.
#include "expenses/core/Exp_Type_Query.h"

#include "app/Header_Checks.h"
#include "app/Session_State.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using namespace orv::expenses;

// Every test here follows one path: SetUp lays down the lookup rows, Put adds ledger lines that
// count by default, and the reads are compared with sums worked by hand. A line is first written
// plain and then altered in one respect, so a changed result can be laid to that one change.
// Amounts go in as rupees and come back as whole paise, so 100 is expected as 10000. The levels
// are read from the same criteria, which lets a lower level's net be checked against the row above
// it.
class ExpTypeQueryTest : public DbTest {
protected:
    // The lookup rows are deleted before they are inserted, so the tests see exactly these
    // whatever the database held. Three GL codes carry the expense group OFF, while 1000 has a
    // NULL group and is there to be left out. Team '00' is a row that names the list, not a team.
    void SetUp() override {
        DbTest::SetUp();
        conn().Execute(QStringLiteral("DELETE FROM ZB_SUNDRYMST WHERE SM_RECTYPE IN (6, 10, 29)"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES "
                                      "(10, '00', 'Team'), (10, 'T1', 'Sales'), (6, 'L1', 'Mumbai'), (29, 'OFF', 'Office')"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_GLMST WHERE GM_GLCODE IN ('5100', '5200', '3901', '1000')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_EXP_GROUP) VALUES "
                                      "('5100', 'Printing', 'OFF'), ('5200', 'Travel', 'OFF'), ('3901', 'Salaries', 'OFF'), "
                                      "('1000', 'Bank', NULL)"));
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_EXPTYPES"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_EXPTYPES (EP_EXPCODE, EP_DESC, EP_GROUP) VALUES ('1', 'Paper', 'OFF')"));
    }
    // The user type and the salary switch are globals that outlive a test, so they are put back
    // here; otherwise a test that logs in as type U could change what a later one sees.
    void TearDown() override {
        g_UserType = QStringLiteral("A");
        g_ShowSalaryGL = QStringLiteral("Y");
        DbTest::TearDown();
    }
    // Serves as both transaction id and document number, so each line is a document of its own. It
    // keeps rising when a test empties the ledger table, and starts again at 0 with each test's
    // new fixture object.
    int trx_ = 0;
    // A posted actual line of company 1 in May 2024, run "00", team T1,
    // location L1, expense type 1; `change` then alters it.
    void Put(const QString& gl, const char* side, double amount, const QString& change = QString(),
             const QVariantList& values = {}) {
        // Raised before the insert, so that the UPDATE below finds this same line by its id.
        ++trx_;
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, "
                                      "TM_CHARGE_COMPANY, TM_TRXTYPE, TM_DOCNO, TM_PERIOD, TM_SUPL_NO, TM_DOCDATE, TM_GLCODE, "
                                      "TM_AMOUNT_ENTERED, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_FINALISED_FLG, "
                                      "TM_BUDG_ACTUAL_FLG, TM_CHARGE_TEAM, TM_CHARGE_LOC, TM_EXP_TYPE) "
                                      "VALUES (?, 1, '2025', 1, 1, 'JV', ?, ?, '00', ?, ?, ?, ?, ?, 'Y', 'A', 'T1', 'L1', '1')"),
                       {trx_, trx_, QDate(2024, 5, 1), QDateTime(QDate(2024, 5, 10), QTime(10, 0)), gl, amount, amount,
                        QString::fromLatin1(side)});
        // The change is pasted in as SQL text, so its own placeholders come before the one in the
        // WHERE clause. That is why the id is appended after the caller's values: for "TM_PERIOD =
        // ?" the date fills the first mark and trx_ the second.
        if (!change.isEmpty())
            conn().Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET ") + change + QStringLiteral(" WHERE TM_TRXID = ?"),
                           values + QVariantList{trx_});
    }
    // April 2024 to March 2025, both given as the first day of the month. The To month belongs to
    // the range: a line of period 1 March 2025 counts and one of 1 April 2025 does not.
    static Exp_Criteria Year() {
        Exp_Criteria q;
        q.company = 1;
        q.from = QDate(2024, 4, 1);
        q.to = QDate(2025, 3, 1);
        return q;
    }
    static qint64 Dr(const std::vector<Exp_Total>& rows, const QString& code) {
        for (const auto& r : rows)
            if (r.code == code) return r.dr;
        return -1;
    }
};

// The fixed line of 100 makes sure there is a row to read even when the altered line is left out,
// so a wrongly dropped line shows as a wrong sum rather than as an empty result.
TEST_F(ExpTypeQueryTest, OnlyPostedActualLinesOfTheCompanyAndMonthsCount) {
    struct Case {
        const char* name;
        QString change;
        QVariantList values;
        bool counts;
    };
    // The pair on companies fixes which column decides: the source company must match, while the
    // charged company may differ. The last case shows that missing lookups do not drop a line from
    // the GL level.
    const std::vector<Case> cases = {
        {"plain", {}, {}, true},
        {"saved only", QStringLiteral("TM_FINALISED_FLG = 'N'"), {}, false},
        {"cancelled", QStringLiteral("TM_FINALISED_FLG = 'C'"), {}, false},
        {"budget", QStringLiteral("TM_BUDG_ACTUAL_FLG = 'B'"), {}, false},
        {"run 99", QStringLiteral("TM_SUPL_NO = '99'"), {}, false},
        {"memo journal", QStringLiteral("TM_TRXTYPE = 'MJV'"), {}, true},
        {"another company", QStringLiteral("TM_SRC_COMPANY = 2"), {}, false},
        {"charged to company 2", QStringLiteral("TM_CHARGE_COMPANY = 2"), {}, true},
        {"the month after To", QStringLiteral("TM_PERIOD = ?"), {QDate(2025, 4, 1)}, false},
        {"the To month", QStringLiteral("TM_PERIOD = ?"), {QDate(2025, 3, 1)}, true},
        {"no team, location or type", QStringLiteral("TM_CHARGE_TEAM = NULL, TM_CHARGE_LOC = NULL, TM_EXP_TYPE = NULL"), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the lines of earlier cases would add up: the second case would start with
        // 107.00 already in the table.
        conn().Execute(QStringLiteral("DELETE FROM ZB_FIN_TRXMAIN"));
        Put(QStringLiteral("5100"), "D", 100);
        // Same GL code as the line before, so both fall into one row: 100.00 + 7.00 gives 10700
        // paise if the altered line counts, and 10000 if not.
        Put(QStringLiteral("5100"), "D", 7, c.change, c.values);
        const auto rows = Read_Exp_Gl_Level(conn(), Year());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].dr, c.counts ? 10700 : 10000);
        EXPECT_EQ(rows[0].desc, QStringLiteral("Printing"));
    }
}

TEST_F(ExpTypeQueryTest, GlCodesOutsideAnExpenseGroupAndHiddenSalariesStayOut) {
    Put(QStringLiteral("5100"), "D", 100);
    Put(QStringLiteral("1000"), "C", 100);
    Put(QStringLiteral("3901"), "D", 50);
    Exp_Criteria q = Year();
    orv::test::LoginAs(QStringLiteral("TESTER"), QStringLiteral("A"));
    // The filter is fetched after the login because its result depends on the user logged in. It
    // is stored in the criteria, so it has to be fetched again after the second login.
    q.hidden = Get_Salary_GL_Filter(QStringLiteral("TM"));
    // Type A sees 5100 and 3901; the bank line on 1000 is out for having no expense group. For
    // type U the salary code 3901 goes as well, which leaves one row.
    EXPECT_EQ(Read_Exp_Gl_Level(conn(), q).size(), 2u);
    orv::test::LoginAs(QStringLiteral("TESTER"), QStringLiteral("U"));
    q.hidden = Get_Salary_GL_Filter(QStringLiteral("TM"));
    const auto rows = Read_Exp_Gl_Level(conn(), q);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].code, QStringLiteral("5100"));
}

TEST_F(ExpTypeQueryTest, CodesChosenAreMatchedWhole) {
    Put(QStringLiteral("5100"), "D", 100);
    // The underscore is an SQL pattern sign. Matched as a pattern, 'T_' would also take the T1
    // line on 5100 and give two rows instead of one.
    Put(QStringLiteral("5200"), "D", 30, QStringLiteral("TM_CHARGE_TEAM = 'T_'"));
    Exp_Criteria q = Year();
    q.team = QStringLiteral("T_");
    auto rows = Read_Exp_Gl_Level(conn(), q);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].code, QStringLiteral("5200"));
    // Starting from fresh criteria drops the team, so the empty result below can come only from
    // the GL code. As a pattern, '5%' would have matched both 5100 and 5200.
    q = Year();
    q.glCode = QStringLiteral("5%");
    EXPECT_TRUE(Read_Exp_Gl_Level(conn(), q).empty());
}

TEST_F(ExpTypeQueryTest, EachLevelAddsUpToTheRowAboveNotDefinedIncluded) {
    const QString gl = QStringLiteral("5100");
    Put(gl, "D", 100);                                                      // type 1, team T1
    Put(gl, "C", 30);                                                       // type 1, team T1
    Put(gl, "D", 20, QStringLiteral("TM_CHARGE_TEAM = 'ZZ'"));              // a team without a lookup row
    Put(gl, "D", 5, QStringLiteral("TM_CHARGE_TEAM = NULL"));               // no team
    Put(gl, "D", 8, QStringLiteral("TM_CHARGE_TEAM = '00'"));               // the naming row is no team
    Put(gl, "D", 40, QStringLiteral("TM_EXP_TYPE = NULL, TM_PERIOD = ?"), {QDate(2024, 6, 1)});
    Put(gl, "D", 9, QStringLiteral("TM_EXP_TYPE = 'X'"));                   // a type missing from the master
    const Exp_Criteria q = Year();

    const auto l1 = Read_Exp_Gl_Level(conn(), q);
    ASSERT_EQ(l1.size(), 1u);
    // Debits are 100 + 20 + 5 + 8 + 40 + 9 = 182 and the credit is 30, so the net is 152.00.
    EXPECT_EQ(l1[0].Net(), 15200);

    const auto l2 = Read_Exp_Type_Level(conn(), q, gl);
    qint64 net2 = 0;
    for (const auto& r : l2) net2 += r.Net();
    // The three types make up the row above: 40.00 without a type, 9.00 under X and 103.00 under
    // 1, together 152.00.
    EXPECT_EQ(net2, l1[0].Net());
    ASSERT_EQ(l2.size(), 3u);
    // By description: "Not Defined" twice (no type "0", a missing "X"), then "Paper".
    EXPECT_EQ(l2[0].desc, QStringLiteral("Not Defined"));
    // A line without a type gets the code "0", while an unknown type keeps its own code. The two
    // rows share a description yet stay apart, so each can be opened by its code below.
    EXPECT_EQ(l2[0].code, QStringLiteral("0"));
    EXPECT_EQ(l2[0].dr, 4000);
    EXPECT_EQ(l2[1].code, QStringLiteral("X"));
    EXPECT_EQ(l2[2].desc, QStringLiteral("Paper"));
    EXPECT_EQ(l2[2].Net(), 10300);

    // Teams behave differently from types: the unknown, the empty and the '00' team fold into a
    // single row "0" of 20 + 5 + 8 = 33.00. Sales holds 100 - 30 = 70.00, and the two together
    // give type 1's 103.00.
    const auto teams = Read_Exp_Breakdown(conn(), q, gl, QStringLiteral("1"), Exp_Breakdown::Team);
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].desc, QStringLiteral("Not Defined"));
    EXPECT_EQ(teams[0].code, QStringLiteral("0"));
    EXPECT_EQ(teams[0].dr, 3300);
    EXPECT_EQ(teams[1].desc, QStringLiteral("Sales"));
    EXPECT_EQ(teams[0].Net() + teams[1].Net(), 10300);
    // The lines behind "Not Defined": the unknown team, the empty one and "00".
    const auto lines = Read_Exp_Lines(conn(), q, gl, QStringLiteral("1"), Exp_Breakdown::Team, QStringLiteral("0"), {});
    EXPECT_EQ(lines.size(), 3u);
    qint64 sum = 0;
    for (const auto& l : lines) sum += l.amount;
    EXPECT_EQ(sum, 3300);
    // The debit of 100 and the credit of 30 are listed as two lines, not netted into one.
    EXPECT_EQ(Read_Exp_Lines(conn(), q, gl, QStringLiteral("1"), Exp_Breakdown::Team, QStringLiteral("T1"), {}).size(), 2u);

    // The code "0" given by the type level is passed back in to reach the lines whose type is
    // NULL. For months the line read is narrowed by the date argument, and the code is left empty.
    const auto months = Read_Exp_Breakdown(conn(), q, gl, QStringLiteral("0"), Exp_Breakdown::Period);
    ASSERT_EQ(months.size(), 1u);
    EXPECT_EQ(months[0].desc, QStringLiteral("Jun-2024"));
    EXPECT_EQ(Read_Exp_Lines(conn(), q, gl, QStringLiteral("0"), Exp_Breakdown::Period, {}, QDate(2024, 6, 1)).size(), 1u);
    const auto locs = Read_Exp_Breakdown(conn(), q, gl, QStringLiteral("X"), Exp_Breakdown::Location);
    ASSERT_EQ(locs.size(), 1u);
    EXPECT_EQ(locs[0].desc, QStringLiteral("Mumbai"));
}

} // namespace
} // namespace orv::test
