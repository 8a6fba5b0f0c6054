/*
 * Runs the name look-ups against real tables that the fixture fills before each test, and compares
 * the answers with the stored rows. The look-ups take only codes, so they must reach by themselves
 * the same database the fixture writes to through its connection. One test goes through found,
 * NULL and missing rows. Another drops the masters, so that an answer proves no read took place
 * and a DbError proves that one did. The rest cover the party name chosen by type letter, the
 * state combo list and the employee list query, which is run as SQL and read back row by row.
 */
#include "app/Name_Lookups.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

#include <functional>

using orv::db::DbError;
using orv::test::DbTest;

namespace {

// A few rows in every master the look-ups read: one found row, one whose
// name column is NULL, and the codes around them.
class NameLookups : public DbTest {
protected:
    // The base set-up comes first because each insert below goes through conn(). State rows are
    // not inserted here, although the tests expect some: those come with the database itself.
    void SetUp() override {
        DbTest::SetUp();
        auto& c = conn();
        // Values bind to the question marks by position, so each list must follow the column order
        // of its statement. An empty QVariant is stored as NULL.
        const auto run = [&c](const char* sql, const QVariantList& v) { c.Execute(QString::fromLatin1(sql), v); };
        const char* sundry = "INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_REF) VALUES (?, ?, ?, ?)";
        run(sundry, {6, "BR1", "Fort Branch", QVariant()});
        run(sundry, {6, "NUL", QVariant(), QVariant()});
        // The code EQ exists under record types 6 and 10 with different references. A team look-up
        // that forgot the record type could answer X from this row instead of B from the next one.
        run(sundry, {6, "EQ", "A location, not a team", "X"});
        run(sundry, {10, "EQ", "Equity desk", "B"});
        // Two codes that differ only in case, with different references, show which row wins: dbt
        // must give D, although DBT would also match once case is ignored.
        run(sundry, {10, "dbt", "Debt desk (small letters)", "D"});
        run(sundry, {10, "DBT", "Debt desk", "E"});
        const char* company = "INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (?, ?)";
        run(company, {1, "Velmont Securities"});
        run(company, {2, QVariant()});
        const char* gl = "INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_ACC_TYPE, GM_PARTY_APPL) VALUES (?, ?, ?, ?)";
        run(gl, {"1001", "Cash in hand", "A", "N"});
        run(gl, {"3001", QVariant(), QVariant(), QVariant()});
        const char* bank = "INSERT INTO ZB_FIN_BANKMST (BM_BANKID, BM_BANKNAME, BM_BRANCH) VALUES (?, ?, ?)";
        // Name and branch are joined with nothing between them, so account 10 leads to bank 1 and
        // reads "ABC BANKFORT". Bank 2 has a NULL branch, which must add nothing and must not turn
        // the whole name into NULL.
        run(bank, {1, "ABC BANK", "FORT"});
        run(bank, {2, "XYZ BANK", QVariant()});
        const char* account = "INSERT INTO ZB_FIN_BANK_ACCOUNTS (BA_BANKCODE, BA_BANKID) VALUES (?, ?)";
        run(account, {10, 1});
        run(account, {11, 2});
        run(account, {12, 99});  // its bank is missing
        run("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (?, ?)", {5, "INFOSYS"});
        run("INSERT INTO ZB_EQUITYMST (EM_ID, EM_SHORTNAME) VALUES (?, ?)", {6, QVariant()});
        run("INSERT INTO ZB_FIN_EXPTYPES (EP_EXPCODE, EP_DESC, EP_GROUP) VALUES (?, ?, ?)", {"1", "Travel", "01"});
        run("INSERT INTO ZB_TEL_CHARGE_TYPES (CT_TYPE, CT_NAME) VALUES (?, ?)", {3, "Rental"});
        run("INSERT INTO ZB_RELATED_PARTY (RP_CODE, RP_NAME) VALUES (?, ?)", {"RP1", "Kin Holdings"});
        run("INSERT INTO ZB_SECURITYMST (SC_SECURITY_ID, SC_SHORTNAME) VALUES (?, ?)", {4711, "GSEC 2030"});
        const char* emp = "INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_COMPANY, EM_ACTIVE_FLG, EM_LOCATION_CODE, "
                          "EM_TEAM) VALUES (?, ?, ?, ?, ?, ?)";
        run(emp, {"010001", "Asha Rao", 1, "Y", "BR1", "EQ"});
        run(emp, {"010002", "Gone Away", 1, "N", "BR1", "EQ"});
        // Company 2 has a row but no name, while company 3 of the next employee has no row at all.
        // The employee list must keep the first and leave out the second.
        run(emp, {"020001", "Imran Shaikh", 2, "Y", QVariant(), QVariant()});
        run(emp, {"030001", "No Company Row", 3, "Y", QVariant(), QVariant()});
        run("INSERT INTO ZB_DEPOSITORS (DE_CODE, DE_NAME) VALUES (?, ?)", {"1", "Mehta(Pune)"});
        run("INSERT INTO ZB_OTHER_PARTIES (OP_PARTY_CODE, OP_NAME) VALUES (?, ?)", {12, "Harbour Traders"});
        run("INSERT INTO ZB_CLIENTMST (CM_CLIENT_NO, CM_NAME) VALUES (?, ?)", {"C100", "Ravi Kumar"});
        run("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES (?, ?)", {"S00001", "Paper Mart"});
        // The blank is part of the stored code. It is found only when the caller passes it too, so
        // trimming inside the look-up would break this case.
        run("INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME) VALUES (?, ?)", {" S0002", "Leading Blank"});
        run("INSERT INTO ZB_ASSET_SUBLOC1 (SL_CODE, SL_DESC) VALUES (?, ?)", {"1", "Floor 1"});
        run("INSERT INTO ZB_ASSET_SUBLOC2 (SL_CODE, SL_DESC) VALUES (?, ?)", {"1", "Cabin 4"});
    }
};

// The call is held as a function so that it runs inside the test's loop, next to its label, and
// not while the table of cases is being built.
struct LookupCase {
    const char* what;
    std::function<QString()> call;
    QString expected;
};

TEST_F(NameLookups, EachMemberFindsItsRowAndGivesItsNotFoundResultOtherwise) {
    // Qt treats a null and an empty QString as equal, so these cases prove that no text came back,
    // not which of the two it was.
    const QString none;
    const std::vector<LookupCase> cases = {
        {"sundry found", [] { return Get_Sundry_Desc(6, "BR1"); }, "Fort Branch"},
        {"sundry other record type", [] { return Get_Sundry_Desc(10, "BR1"); }, none},
        {"sundry null description", [] { return Get_Sundry_Desc(6, "NUL"); }, none},
        {"sundry code of blanks", [] { return Get_Sundry_Desc(6, "   "); }, none},
        {"company found", [] { return Get_Company_Name(1); }, "Velmont Securities"},
        {"company without name", [] { return Get_Company_Name(2); }, none},
        {"company missing", [] { return Get_Company_Name(9); }, none},
        {"GL found", [] { return Get_GL_Desc("1001"); }, "Cash in hand"},
        {"GL null description", [] { return Get_GL_Desc("3001"); }, none},
        {"GL missing", [] { return Get_GL_Desc("9999"); }, none},
        {"GL empty code", [] { return Get_GL_Desc(""); }, none},
        {"bank name and branch joined", [] { return Get_Bank_Name(10); }, "ABC BANKFORT"},
        {"bank without branch", [] { return Get_Bank_Name(11); }, "XYZ BANK"},
        {"account whose bank is missing", [] { return Get_Bank_Name(12); }, "No Bank"},
        {"account missing", [] { return Get_Bank_Name(999); }, "No Bank"},
        {"account 0", [] { return Get_Bank_Name(0); }, "No Bank"},
        {"equity found", [] { return Get_Equity_Name(5); }, "INFOSYS"},
        {"equity null name", [] { return Get_Equity_Name(6); }, none},
        {"equity missing", [] { return Get_Equity_Name(7); }, none},
        {"expense type found", [] { return Get_ExpType_Desc("1"); }, "Travel"},
        {"expense type missing", [] { return Get_ExpType_Desc("2"); }, none},
        {"charge type found", [] { return Get_Charge_Type_Name(3); }, "Rental"},
        {"charge type missing", [] { return Get_Charge_Type_Name(4); }, none},
        {"related party found", [] { return Get_Related_Party_Name("RP1"); }, "Kin Holdings"},
        {"related party other case", [] { return Get_Related_Party_Name("rp1"); }, none},
        {"state found", [] { return Get_State_Name("27"); }, "Maharashtra"},
        {"state missing", [] { return Get_State_Name("99"); }, none},
        {"state empty code", [] { return Get_State_Name(""); }, none},
        {"account type found", [] { return Get_GL_Acc_Type("1001"); }, "A"},
        {"account type null", [] { return Get_GL_Acc_Type("3001"); }, none},
        {"account type of unknown GL", [] { return Get_GL_Acc_Type("9999"); }, none},
        {"party applicability found", [] { return Get_GL_Party_Appl("1001"); }, "N"},
        {"party applicability missing", [] { return Get_GL_Party_Appl("9999"); }, none},
        {"security found", [] { return Get_Security_Name(4711); }, "GSEC 2030"},
        {"security missing", [] { return Get_Security_Name(4712); }, none},
        {"employee found", [] { return Get_Employee_Name("010001"); }, "Asha Rao"},
        {"inactive employee still named", [] { return Get_Employee_Name("010002"); }, "Gone Away"},
        {"employee missing", [] { return Get_Employee_Name("099999"); }, none},
        {"depositor found", [] { return Get_Depositor_Name("1"); }, "Mehta(Pune)"},
        {"depositor missing", [] { return Get_Depositor_Name("2"); }, none},
        {"other party found", [] { return Get_Other_Party_Name(12); }, "Harbour Traders"},
        {"other party missing", [] { return Get_Other_Party_Name(13); }, none},
        {"client found", [] { return Get_Client_Name("C100"); }, "Ravi Kumar"},
        {"client missing", [] { return Get_Client_Name("C101"); }, none},
        {"supplier found", [] { return Get_Supplier_Name("S00001"); }, "Paper Mart"},
        {"supplier code kept as passed", [] { return Get_Supplier_Name(" S0002"); }, "Leading Blank"},
        {"supplier code not trimmed", [] { return Get_Supplier_Name("S0002"); }, none},
        {"supplier quote in code", [] { return Get_Supplier_Name("' OR '1'='1"); }, none},
        {"team as stored", [] { return Get_Team_Ref("EQ"); }, "B"},
        {"team typed in small letters", [] { return Get_Team_Ref("eq"); }, "B"},
        {"team stored in both spellings: the one typed", [] { return Get_Team_Ref("dbt"); }, "D"},
        {"team missing", [] { return Get_Team_Ref("ZZ"); }, none},
        {"team empty code", [] { return Get_Team_Ref(""); }, none},
        {"sub-location 1 found", [] { return Get_SubLoc1_Desc("1"); }, "Floor 1"},
        {"sub-location 1 missing", [] { return Get_SubLoc1_Desc("2"); }, none},
        {"sub-location 2 found", [] { return Get_SubLoc2_Desc("1"); }, "Cabin 4"},
        {"sub-location 2 missing", [] { return Get_SubLoc2_Desc("2"); }, none},
    };
    // EXPECT lets the loop go on after a mismatch, and the label tells which look-up gave the
    // wrong answer.
    for (const auto& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
}

TEST_F(NameLookups, AnEmptyOrZeroCodeSkipsTheReadWhereTheMemberSaysSo) {
    // With the masters gone, a member that reads fails and one that skips
    // the read still answers. The views over the party masters go first.
    conn().ExecuteDdl(QStringLiteral("DROP VIEW view_related_party"));
    conn().ExecuteDdl(QStringLiteral("DROP VIEW VIEW_PARTYMST"));
    // Only masters whose look-ups are tried below are dropped. The bank, state and sub-location
    // tables stay, so this test says nothing about whether their look-ups skip the read.
    for (const char* table : {"ZB_SUNDRYMST", "ZB_COMPANYMST", "ZB_EQUITYMST", "ZB_FIN_EXPTYPES", "ZB_TEL_CHARGE_TYPES",
                              "ZB_RELATED_PARTY", "ZB_SECURITYMST", "ZB_EMPMST", "ZB_DEPOSITORS", "ZB_OTHER_PARTIES",
                              "ZB_CLIENTMST", "ZB_SUPLMST", "ZB_GLMST"})
        conn().ExecuteDdl(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));

    // Only a truly empty code skips the read. A single blank, tried further down, goes to the
    // table and fails there, so the code is not trimmed before this check.
    EXPECT_EQ(Get_Sundry_Desc(6, ""), QString());
    EXPECT_EQ(Get_Company_Name(0), QString());
    EXPECT_EQ(Get_Equity_Name(0), QString());
    EXPECT_EQ(Get_ExpType_Desc(""), QString());
    EXPECT_EQ(Get_Charge_Type_Name(0), QString());
    EXPECT_EQ(Get_Related_Party_Name(""), QString());
    EXPECT_EQ(Get_Security_Name(0), QString());
    EXPECT_EQ(Get_Employee_Name(""), QString());
    EXPECT_EQ(Get_Depositor_Name(""), QString());
    EXPECT_EQ(Get_Other_Party_Name(0), QString());
    EXPECT_EQ(Get_Client_Name(""), QString());
    EXPECT_EQ(Get_Supplier_Name(""), QString());
    EXPECT_EQ(Get_Party_Name("", ""), QString());
    // N is no known party type, so even a filled supplier code must be answered without touching a
    // table.
    EXPECT_EQ(Get_Party_Name("N", "S00001"), QString());
    // Type O needs a number. Text that does not start with one behaves like code 0, which is
    // answered without a read.
    EXPECT_EQ(Get_Party_Name("O", "abc"), QString());

    // The throws are the other half of the proof: without them, the empty answers above could also
    // come from look-ups that hide a failed read.
    EXPECT_THROW(Get_Sundry_Desc(6, " "), DbError);
    EXPECT_THROW(Get_Company_Name(1), DbError);
    EXPECT_THROW(Get_Supplier_Name("S00001"), DbError);
    // These read for every code, the empty one included.
    EXPECT_THROW(Get_GL_Desc(""), DbError);
    EXPECT_THROW(Get_Team_Ref(""), DbError);
}

TEST_F(NameLookups, PartyNameFollowsThePartyType) {
    struct Case {
        const char* type;
        const char* code;
        const char* expected;
    };
    const Case cases[] = {
        {"E", "010001", "Asha Rao"},   {"S", "S00001", "Paper Mart"},  {"D", "1", "Mehta(Pune)"},
        {"C", "C100", "Ravi Kumar"},   {"O", "12", "Harbour Traders"}, {"I", "4711", "GSEC 2030"},
        {"O", " 12", "Harbour Traders"},  // blanks before the number
        {"O", "12abc", "Harbour Traders"}, {"O", "11.6", "Harbour Traders"}, {"O", "12.4", "Harbour Traders"},
        {"O", "abc", ""},              {"O", "", ""},                   {"O", "-12", ""},
        {"o", "12", ""},               {"s", "S00001", ""},             {"N", "S00001", ""},
        {"", "S00001", ""},            {"E", "", ""},                   {"", "", ""},
        {"SS", "S00001", ""},
    };
    // A case that expects "" also accepts a null QString, since the two compare equal.
    for (const auto& c : cases)
        EXPECT_EQ(Get_Party_Name(c.type, c.code), QString::fromUtf8(c.expected)) << c.type << " / " << c.code;
}

TEST_F(NameLookups, APartyNumberBeyondTheWholeNumberRangeIsAnOverflow) {
    try {
        // 2147483648 is one more than the largest signed 32-bit number, so the conversion fails
        // before any row can be looked for.
        Get_Party_Name("O", "2147483648");
        // Reached only when nothing was thrown. FAIL records the failure and leaves the test.
        FAIL() << "no error";
    } catch (const DbError& e) {
        // The number is checked because a DbError of another kind, such as one from a failed read,
        // would otherwise pass as well.
        EXPECT_EQ(e.Number, orv::db::ErrOverflow);
    }
    EXPECT_THROW(Get_Party_Name("I", "-99999999999"), DbError);
    // The largest number that fits is still an ordinary code: it is looked up, has no row and
    // gives an empty name without an error.
    EXPECT_EQ(Get_Party_Name("O", "2147483647"), QString());
}

// Each entry is "#", the code, ";" and the name, with "|" between entries. The leading "#;" is the
// blank choice, with neither code nor name.
TEST_F(NameLookups, StateComboListIsInCodeOrderWithABlankFirstEntry) {
    // Only the start is compared, so the test does not depend on the full list of states in the
    // table.
    EXPECT_TRUE(Get_State_Combo_List().startsWith(QStringLiteral("#;|#01;Jammu and Kashmir|#02;Himachal Pradesh|")));

    // With no states left, the blank entry must still be there, without a trailing "|".
    conn().Execute(QStringLiteral("DELETE FROM ZB_GST_STATE_MST"));
    EXPECT_EQ(Get_State_Combo_List(), QStringLiteral("#;"));

    const QString insert = QStringLiteral("INSERT INTO ZB_GST_STATE_MST (GS_STATE_CODE, GS_STATE_NAME) VALUES (?, ?)");
    conn().Execute(insert, {QStringLiteral("02"), QStringLiteral("Y")});
    // 02 went in before 01, so the expected order can come only from sorting by code, not from the
    // order of insertion.
    conn().Execute(insert, {QStringLiteral("01"), QStringLiteral("X")});
    // A state with a NULL name keeps its place and ends as "#10;", with nothing after the
    // semicolon.
    conn().Execute(insert, {QStringLiteral("10"), QVariant()});
    EXPECT_EQ(Get_State_Combo_List(), QStringLiteral("#;|#01;X|#02;Y|#10;"));
}

TEST_F(NameLookups, EmployeeListQueryListsActiveEmployeesWithTheirCompany) {
    // Company 0 stands for all companies, not for a company of that number. Company 9 has no
    // employees and must give an empty list, not an error.
    struct Case {
        int company;
        QStringList codes;
    };
    const Case cases[] = {
        // Inactive employees and employees whose company is not on file never show.
        {0, {QStringLiteral("010001"), QStringLiteral("020001")}},
        {1, {QStringLiteral("010001")}},
        {2, {QStringLiteral("020001")}},
        {9, {}},
    };
    for (const auto& c : cases) {
        orv::db::Recordset rs(conn());
        rs.Open(Get_Employee_List_Sql(c.company));
        // Names and order of the columns are both fixed here, and they must hold even for company
        // 9, where the query returns no row.
        EXPECT_EQ(rs.FieldNames(), (QStringList{"Code", "Employee", "Company", "Companyid", "EM_LOCATION_CODE", "EM_TEAM"}));
        QStringList codes;
        // The codes are gathered in the order the query returns them, so for company 0 the
        // comparison also checks that 010001 comes before 020001.
        for (; !rs.Eof(); rs.MoveNext()) codes << rs[QStringLiteral("Code")].Str();
        EXPECT_EQ(codes, c.codes) << "company " << c.company;
    }
    orv::db::Recordset rs(conn());
    rs.Open(Get_Employee_List_Sql(1));
    // ASSERT stops the test here if the count is wrong, since the field reads below need a current
    // row. Company 1 has two employees, but the inactive 010002 is left out, so one remains.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs[QStringLiteral("Employee")].Str(), QStringLiteral("Asha Rao"));
    EXPECT_EQ(rs[QStringLiteral("Company")].Str(), QStringLiteral("Velmont Securities"));
    EXPECT_EQ(rs[QStringLiteral("Companyid")].Int(), 1);
    EXPECT_EQ(rs[QStringLiteral("EM_TEAM")].Str(), QStringLiteral("EQ"));
}

} // namespace
