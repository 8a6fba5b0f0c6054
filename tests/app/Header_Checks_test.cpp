/*
 * Runs checks on document header values against a test database and reads back the messages, boxes
 * and session globals they leave behind. Several cases walk a table of inputs: the master rows are
 * inserted once, then each input resets the UI state, calls the check and compares the outcome.
 * The salary GL cases change the user's rows between calls, since the answer follows the database
 * and not what the session holds. The header party cases work through globals such as
 * g_HeaderTdsCode, which the test seeds before the call.
 */
#include "app/Header_Checks.h"
#include "app/Header_State.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Test_Hooks.h"
#include "books/Ledger_Books.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <memory>

using namespace orv::ui;

namespace {

class HeaderChecks : public orv::test::DbTest {
protected:
    // The reset comes after the base set-up, so that a test body starts with no messages from it.
    void SetUp() override {
        DbTest::SetUp();
        Reset_Ui_Test_State();
    }
    void Exec(const QString& sql, const QVariantList& values = {}) { conn().Execute(sql, values); }
    Ui_Test_Scope ui;
};

// ---- cheque numbers ----------------------------------------------------------

TEST_F(HeaderChecks, ChequeNumberMustLieInABookOfTheAccountAndReuseIsAsked) {
    // Account 5 has two books, account 6 one; cheque 120 of account 5 went on
    // a document that was cancelled since, 130 was used on account 6 only.
    for (const auto& [bank, from, to] : {std::tuple{5, 100, 199}, {5, 500, 549}, {6, 100, 199}})
        Exec("INSERT INTO ZB_FIN_CHEQUE_SERIES (BC_BANKCODE, BC_BOOK_NO, BC_FROM_NO, BC_TO_NO) VALUES (?, 1, ?, ?)",
             {bank, from, to});
    Exec("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, "
         "TM_BANK_CODE, TM_CHEQUE_NO, TM_FINALISED_FLG) VALUES (41, 0, '2025', 1, 'BV', 7, ?, 5, '120', 'C')",
         {QDateTime(QDate(2024, 5, 3), QTime(0, 0))});
    Exec("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_YEAR, TM_SRC_COMPANY, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, "
         "TM_BANK_CODE, TM_CHEQUE_NO, TM_FINALISED_FLG) VALUES (42, 0, '2025', 1, 'BV', 8, ?, 6, '130', 'Y')",
         {QDateTime(QDate(2024, 6, 4), QTime(0, 0))});

    const QString invalid = QStringLiteral("Invalid Cheque No.");
    // Built from document 41 above: its type, its number 7 and its date, 3 May 2024, printed as
    // dd-MMM-yyyy.
    const QString reused = QStringLiteral(" This Cheque No Already Exists For \n TrxType : BV,  DocNo : 7,  "
                                          "Doc Date : 03-May-2024\n Do You Want To Proceed ?");
    struct Case {
        int bank;
        QString typed;
        int answer;        // 0: nothing queued
        bool accepted;
        QString message;   // "" none
    };
    const Case cases[] = {
        {5, "150", 0, true, ""},
        {5, " 0549", 0, true, ""},        // last leaf of the second book, leading zero
        {5, "250", 0, false, invalid},    // between the books, never used
        {5, "550", 0, false, invalid},
        {5, "12x", 0, false, invalid},
        {5, "1.5e2", 0, false, invalid},  // an exponent is no cheque 150
        {5, "150.0", 0, false, invalid},
        {5, "", 0, false, invalid},
        {7, "150", 0, false, invalid},    // an account without books
        {5, "120", vbYes, true, reused},  // used on a cancelled document: still asked
        {5, "120", vbNo, false, reused},
        {5, "130", 0, true, ""},          // used on another account only
        {6, "120", 0, true, ""},
    };
    QLineEdit box;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("bank %1 cheque '%2'").arg(c.bank).arg(c.typed).toStdString());
        // Drops the previous row's messages and any answer left queued, so that the checks below
        // speak of this row alone.
        Reset_Ui_Test_State();
        // The answer must be queued before the call, because Check_Cheque_No asks and acts on the
        // reply before it returns.
        if (c.answer) Queue_Message_Answer(c.answer);
        box.setText(c.typed);
        EXPECT_EQ(Check_Cheque_No(&box, c.bank), c.accepted);
        EXPECT_EQ(Shown_Message_Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            EXPECT_EQ(Shown_Messages().back().icon, c.message == invalid ? vbInformation : 0);
            EXPECT_EQ(Shown_Messages().back().buttons, c.message == invalid ? vbOKOnly : vbYesNo);
        }
        // A refusal empties the box, also when it comes from answering No. An accepted text stays
        // as typed, so " 0549" keeps its space and its zero.
        EXPECT_EQ(box.text(), c.accepted ? c.typed : QString());
        EXPECT_FALSE(Wait_Cursor_Shown());
        EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join("; ").toStdString();
    }
}

// ---- minimum balance -------------------------------------------------------------

TEST_F(HeaderChecks, MinimumBalanceIsCheckedInWholePaiseOnTodaysBalance) {
    // Bank GL 1000 opens the financial year of the business day with 10000
    // debit: the check weighs the balance up to the server's day.
    conn().SetServerNowOverride(QDateTime(QDate(2024, 9, 16), QTime(11, 30)));
    // Read after the override, so the year and the opening balance defined below belong to 16
    // September 2024 whatever day the test runs.
    const QDate today = orv::session::Business_Day();
    // The financial year starts on 1 April: September 2024 gives 1 April 2024, and a day in
    // February 2025 would give the same.
    const QDate yearStart(today.month() >= 4 ? today.year() : today.year() - 1, 4, 1);
    orv::test::Define_Company(conn(), 1);
    orv::test::Define_Year(conn(), 1, Get_Fin_Year(today), yearStart);
    orv::test::Define_Gl(conn(), "1000", "A");
    Exec("INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_PERIOD_NO, GB_SUPL_NO, GB_GLCODE, "
         "GB_OP_BAL_DR) VALUES (1, ?, 1, '00', '1000', 10000)",
         {yearStart});
    // The table holds rupees and the function returns paise, so 10000 becomes 1000000. The test
    // stops here if that fails, since the rows below are worked out from this balance.
    ASSERT_EQ(Get_GL_Balance_Upto(1, "1000", today, "00"), 1000000);

    struct Case {
        qint64 amount, minimum;  // paise
        bool violated;
        QString minimumText;
    };
    // The balance less the amount may equal the minimum but not fall below it: 1000000 - 400000 =
    // 600000 passes, and one paisa more leaves 599999 and is refused. Likewise 1000000 - 30 =
    // 999970 just passes. The last row overdraws the account, leaving -200000 against a minimum of
    // 0.
    for (const Case& c : {Case{400000, 600000, false, ""}, Case{400001, 600000, true, "6000"},
                          Case{0, 1000000, false, ""}, Case{30, 999970, false, ""},
                          Case{0, 1000050, true, "10000.5"}, Case{1200000, 0, true, "0"}}) {
        SCOPED_TRACE(c.amount);
        Reset_Ui_Test_State();
        // Shown by the handler's guard, as a save's check is.
        EXPECT_EQ(!Guard([&] { Refuse_Below_Minimum_Balance(1, "1000", c.amount, c.minimum); }), c.violated);
        if (c.violated) {
            ASSERT_EQ(Shown_Messages().size(), 1u);
            // The minimum is printed in rupees without trailing zeros: 600000 paise reads 6000 and
            // 1000050 reads 10000.5.
            EXPECT_EQ(Shown_Messages()[0].prompt,
                      "Condition of minimum balance of Rs. " + c.minimumText + " is violated,Cannot Proceed");
            EXPECT_EQ(Shown_Messages()[0].icon, vbCritical);
        } else {
            EXPECT_TRUE(Shown_Messages().empty());
        }
    }
}

// ---- salary GL codes ---------------------------------------------------------------

TEST_F(HeaderChecks, SalaryGlCodesAreHiddenOnlyFromUsersNotClearedForThem) {
    // The order matters: the bound values are compared as a list, so this must follow the order in
    // which Get_Salary_GL_Filter binds them.
    const char* codes[] = {"3901", "3902", "3903", "3904", "3905", "3906", "3907", "3908", "3911", "2601", "2615",
                           "2646", "2602", "2603", "2604", "2605", "2608", "1660", "4039", "3716", "3717", "1662",
                           "2611", "1661", "2609", "2607", "3078", "1663", "1664", "1667", "3718", "3719", "3721",
                           "3056", "3909", "3167", "1668", "3914", "3915", "3916", "3917", "3918", "3919"};
    QVariantList codeValues;
    for (const char* c : codes) codeValues << QString::fromLatin1(c);
    QStringList marks;
    for (qsizetype i = 0; i < codeValues.size(); ++i) marks << "?";
    const QString list = " NOT IN (" + marks.join(',') + ")";
    // Decided by the user's row and his employee's flag as they stand, not by
    // what the session kept from the login: each case sets the session to
    // the opposite. A flag "-" is a row without an employee, "" a null flag.
    struct Case {
        QString userType, salaryFlag, prefix, expected;
    };
    // The prefix is matched by case, so "tm" gives no condition, just like an unknown or an empty
    // one. For type "U" only the exact flag "Y" lifts the condition, while type "A" is free of it
    // even with "N" or without an employee.
    const Case cases[] = {
        {"U", "N", "TM", " AND tm_glcode" + list},
        {"U", "N", "GM", " AND gm_glcode" + list},
        {"U", "N", "GB", " AND gb_glcode" + list},
        {"U", "N", "tm", ""},
        {"U", "N", "XX", ""},
        {"U", "N", "", ""},
        {"U", "Y", "TM", ""},
        {"U", "Y", "GB", ""},
        {"A", "N", "GM", ""},
        {"A", "-", "TM", ""},
        // A user that is not an administrator and not cleared is never shown
        // them, whatever else the row says.
        {"U", "", "GM", " AND gm_glcode" + list},
        {"U", "-", "GM", " AND gm_glcode" + list},
        {"U", "y", "GM", " AND gm_glcode" + list},
        {"X", "N", "GM", " AND gm_glcode" + list},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.userType + "/" + c.salaryFlag + "/" + c.prefix).toStdString());
        orv::test::LoginAs("TESTER", c.userType);
        if (c.salaryFlag == "-") Exec("UPDATE APPL_USERS SET US_EMP_CODE = NULL WHERE US_USERID = 'TESTER'");
        else orv::test::SetSalaryFlag("TESTER", c.salaryFlag);
        // For a "U" row with flag "N" this leaves "A" and "Y" in the session, values that would
        // show the codes if the filter relied on them.
        g_UserType = c.userType == "A" ? "U" : "A";
        g_ShowSalaryGL = c.salaryFlag == "Y" ? "N" : "Y";
        const orv::db::Sql_Filter f = Get_Salary_GL_Filter(c.prefix);
        EXPECT_EQ(f.Sql(), c.expected);
        // The codes are bound, never part of the text.
        EXPECT_EQ(f.Values(), c.expected.isEmpty() ? QVariantList{} : codeValues);
    }

    // The condition works in the queries it is added to.
    orv::test::Define_Company(conn(), 1);
    // 3901 and 3919 are the first and last codes of the list. 39010 begins with the digits of 3901
    // and must stay visible, as whole codes are compared and not their beginnings.
    for (const char* gl : {"1000", "3901", "3919", "39010"}) orv::test::Define_Gl(conn(), gl, "E");
    qint64 trxId = 1;
    for (const char* gl : {"1000", "3901", "3919", "39010"}) {
        Exec("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_GLCODE) VALUES (?, 1, ?)", {trxId++, gl});
        Exec("INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE) "
             "VALUES (1, ?, '00', ?)",
             {QDate(2024, 4, 1), gl});
    }
    orv::test::LoginAs("TESTER", "U");
    orv::test::SetSalaryFlag("TESTER", "N");
    for (const auto& [table, prefix] : {std::pair{"ZB_GLMST", "GM"}, {"ZB_FIN_TRXMAIN", "TM"}, {"ZB_FIN_GLBALANCES", "GB"}}) {
        const orv::db::Sql_Filter f = Get_Salary_GL_Filter(prefix);
        orv::db::Recordset rs(conn());
        // The condition begins with AND, so it needs the WHERE 1 = 1 before it, and its values
        // must go to Open with it to fill the placeholders.
        rs.Open(QStringLiteral("SELECT %1_GLCODE FROM %2 WHERE 1 = 1").arg(prefix, table) + f.Sql() +
                    QStringLiteral(" ORDER BY 1"),
                f.Values());
        QStringList seen;
        for (; !rs.Eof(); rs.MoveNext()) seen << rs[0].Str();
        EXPECT_EQ(seen, (QStringList{"1000", "39010"})) << table;
    }
}

// Takes one user through the order of precedence by changing his rows between calls. His module 3
// row says no, then yes, then is made inactive and at last deleted; the module 5 row counts only
// after that deletion.
TEST_F(HeaderChecks, TheSalaryFlagIsReadThroughTheUsersRowOfThisModuleElseThroughHisOtherActiveRows) {
    orv::test::LoginAs("TESTER", "U");
    orv::test::SetSalaryFlag("TESTER", "N");
    // Another module's row, his too, names an employee cleared for salaries.
    Exec("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_ACTIVE_FLG, EM_SHOW_SALGL_YN) VALUES ('E9', 'Other', 'Y', 'Y')");
    Exec("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_ACTIVE_FLG, US_USERTYPE, US_EMP_CODE) "
         "VALUES (5, 'tester', 'Y', 'U', 'E9')");
    // His row of this module decides while it is active.
    EXPECT_FALSE(May_See_Salary_Gl_Now(conn()));
    orv::test::SetSalaryFlag("TESTER", "Y");
    EXPECT_TRUE(May_See_Salary_Gl_Now(conn()));
    // Made inactive here, he is cleared for nothing here.
    Exec("UPDATE APPL_USERS SET US_ACTIVE_FLG = 'N' WHERE US_MODULE_CODE = 3 AND US_USERID = 'TESTER'");
    // The inactive row still blocks the fallback: employee E9 is cleared at this point, yet the
    // answer is no.
    EXPECT_FALSE(May_See_Salary_Gl_Now(conn()));
    // Without a row here, his active rows of the other modules decide.
    Exec("DELETE FROM APPL_USERS WHERE US_MODULE_CODE = 3 AND US_USERID = 'TESTER'");
    EXPECT_TRUE(May_See_Salary_Gl_Now(conn()));
    Exec("UPDATE ZB_EMPMST SET EM_SHOW_SALGL_YN = 'N' WHERE EM_EMP_CODE = 'E9'");
    EXPECT_FALSE(May_See_Salary_Gl_Now(conn()));
    Exec("UPDATE ZB_EMPMST SET EM_SHOW_SALGL_YN = 'Y' WHERE EM_EMP_CODE = 'E9'");
    // Another client makes that row inactive too (he himself may write nothing then).
    g_UserId.clear();
    Exec("UPDATE APPL_USERS SET US_ACTIVE_FLG = 'N' WHERE US_MODULE_CODE = 5");
    // The check is given only the connection, so the user must be back in g_UserId before it runs.
    g_UserId = "TESTER";
    EXPECT_FALSE(May_See_Salary_Gl_Now(conn()));
}

TEST_F(HeaderChecks, AWriteOnASalaryGlCodeIsRefusedOnceTheUserMayNotSeeThem) {
    orv::test::LoginAs("TESTER", "U");
    orv::test::SetSalaryFlag("TESTER", "Y");
    EXPECT_NO_THROW(Refuse_Hidden_Salary_Gl(conn(), {"1000", "3901"}));
    orv::test::SetSalaryFlag("TESTER", "N");
    EXPECT_NO_THROW(Refuse_Hidden_Salary_Gl(conn(), {"1000", "", "39010"}));
    try {
        // Spaces around a code do not hide it, and one salary code is enough to refuse the whole
        // list.
        Refuse_Hidden_Salary_Gl(conn(), {"1000", " 3901 "});
        ADD_FAILURE() << "a salary GL code was let through";
    } catch (const orv::db::Refusal& r) {
        EXPECT_EQ(r.text, QStringLiteral("Invalid GL code"));
    }
    orv::test::LoginAs("TESTER", "A");
    EXPECT_NO_THROW(Refuse_Hidden_Salary_Gl(conn(), {"3901"}));
}

// ---- TDS particulars of the header party ---------------------------------------

TEST_F(HeaderChecks, PartyTdsNeedsThePartyItsPanAndATaxCodeOfTheGlCode) {
    // T194C is tied to GL 5000, while T194J names no GL and so passes on 5100. The 'I' row repeats
    // the code T194C with rate 99, which would surface in the results if the lookup ignored the
    // tax type.
    Exec("INSERT INTO ZB_TAXMST (XM_TAXTYPE, XM_TAXCODE, XM_TAXDESC, XM_GLCODE, XM_RATE, XM_ACTIVE_YN) VALUES "
         "('D', 'T194C', 'Contracts', '5000', 2, 'Y'), ('D', 'T194J', 'Professional fees', NULL, 10, 'Y'), "
         "('I', 'T194C', 'Other type, same code', '9999', 99, 'Y')");
    Exec("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_IT_PAN, SM_TAX_CODE) VALUES "
         "('S00001', 'Contractor', 'AAAPA1234A', 'T194C'), ('S00002', 'No PAN', '   ', 'T194J'), "
         "('S00003', 'No code', 'AAAPB1234B', NULL)");
    Exec("INSERT INTO ZB_CLIENTMST (CM_CLIENT_NO, CM_NAME, CM_PAN_NO, CM_TAXCODE) VALUES "
         "('C1', 'Client', 'AAAPC1234C', 'T194J')");
    Exec("INSERT INTO ZB_DEPOSITORS (DE_CODE, DE_NAME, DE_IT_PAN, DE_TAXCODE) VALUES "
         "('17', 'Depositor', 'AAAPD1234D', 'T194C')");
    Exec("INSERT INTO ZB_OTHER_PARTIES (OP_PARTY_CODE, OP_NAME, OP_IT_PAN, OP_TAXCODE) VALUES "
         "(12, 'Other', 'AAAPE1234E', 'T194J')");

    const QString noPan = QStringLiteral("PAN not available, Cannot Proceed");
    struct Case {
        QString type, code, gl;
        bool passes;
        QString message;
        int icon;
        QString tdsCode;  // remembered afterwards ("OLD" when left as it was)
        double tdsRate;
    };
    // Refusals differ in what they leave behind. An unknown party leaves the remembered code and
    // rate alone, so "OLD" and 7.5 remain; a missing PAN or a GL mismatch leaves them cleared. The
    // blank PAN of S00002 counts as none. Other parties are found by number, so "012" finds party
    // 12 and "1X" finds nobody.
    const Case cases[] = {
        {"S", "S00001", "5000", true, "", 0, "T194C", 2},
        {"S", " S00001 ", "5000", true, "", 0, "T194C", 2},
        {"S", "S00001", "5100", false, "Attached Tax Code not Valid for this GLCode, Valid GL : 5000", 0, "", 0},
        {"S", "S00002", "5100", false, noPan, vbInformation, "", 0},
        {"S", "S00003", "5100", true, "", 0, "", 0},  // a PAN and no TDS code
        {"S", "S09999", "5000", false, "Enter Supplier", vbInformation, "OLD", 7.5},
        {"S", "", "5000", false, "Enter Supplier", vbInformation, "OLD", 7.5},
        {"C", "C1", "5100", true, "", 0, "T194J", 10},
        {"C", "C2", "5100", false, "Enter Client", vbInformation, "OLD", 7.5},
        {"D", "17", "5000", true, "", 0, "T194C", 2},
        {"D", "18", "5000", false, "Enter Depositor", vbInformation, "OLD", 7.5},
        {"O", "12", "5100", true, "", 0, "T194J", 10},
        {"O", "012", "5100", true, "", 0, "T194J", 10},
        {"O", "13", "5100", false, "Enter Other Party", vbInformation, "OLD", 7.5},
        {"O", "1X", "5100", false, "Enter Other Party", vbInformation, "OLD", 7.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.type + " " + c.code + " on " + c.gl).toStdString());
        Reset_Ui_Test_State();
        g_HeaderTdsCode = "OLD";
        // Digits 75 with one decimal place, that is 7.5. No tax row above has this rate, so an
        // untouched value can be told from a written one.
        g_HeaderTdsRate = {75, 1};
        EXPECT_EQ(Check_Party_TDS(c.code, c.gl, c.type), c.passes);
        EXPECT_EQ(Shown_Message_Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            EXPECT_EQ(Shown_Messages().back().icon, c.icon);
        }
        EXPECT_EQ(g_HeaderTdsCode, c.tdsCode);
        EXPECT_DOUBLE_EQ(g_HeaderTdsRate.Value(), c.tdsRate);
    }
}

TEST_F(HeaderChecks, HeaderPartyAndDateBoxAreWhatTheLineGridReads) {
    // Stands for what an earlier party left. Set_Header_Party must wipe it, or the new party would
    // be paired with the old party's TDS code and rate.
    g_HeaderTdsCode = "T194C";
    g_HeaderTdsRate = {2, 0};
    Set_Header_Party("S00001", "S");
    EXPECT_EQ(g_HeaderPartyCode, "S00001");
    EXPECT_EQ(g_HeaderPartyType, "S");
    EXPECT_EQ(g_HeaderTdsCode, "");
    EXPECT_EQ(g_HeaderTdsRate.digits, 0);

    g_HeaderTdsCode = "T194C";
    g_HeaderTdsRate = {2, 0};
    Set_Header_Party();
    EXPECT_EQ(g_HeaderPartyCode, "");
    EXPECT_EQ(g_HeaderPartyType, "");
    EXPECT_EQ(g_HeaderTdsCode, "");
    EXPECT_EQ(g_HeaderTdsRate.digits, 0);

    // The grid reads the date from the box; a box that is gone reads as none.
    auto box = std::make_unique<DTPicker>();
    box->Set_Value(QDate(2024, 7, 15));
    // Only the plain pointer is handed over and the unique_ptr stays the owner, so the box can be
    // destroyed below while it is still registered.
    Set_Date_Control(box.get());
    EXPECT_EQ(Header_Doc_Date(), QDate(2024, 7, 15));
    Set_Header_Party("C1", "C");  // a new party leaves the date box alone
    EXPECT_EQ(Header_Doc_Date(), QDate(2024, 7, 15));
    box.reset();
    // Destroying the box nulls the global without another call to Set_Date_Control, and the header
    // date then reads as invalid.
    EXPECT_TRUE(g_DocDateControl.isNull());
    EXPECT_FALSE(Header_Doc_Date().isValid());
}

TEST(SettlementBanks, OnlyTheThreeAccounts) {
    for (double code : {1.0, 19.0, 29.0}) EXPECT_TRUE(Is_Settlement_Bank(code)) << code;
    // The fractions catch a narrowing to whole numbers: 19.5 cut short would be 19, and 28.999
    // rounded would be 29, both of them settlement accounts.
    for (double code : {0.0, 2.0, 18.0, 19.5, 28.999, 30.0, -1.0}) EXPECT_FALSE(Is_Settlement_Bank(code)) << code;
}

} // namespace
