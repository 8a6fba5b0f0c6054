// The supplier listing: which suppliers each option keeps, the block of
// rows of one supplier, and the supporting listing.
#include "parties/forms/Rep_Sulp_List.h"

#include "platform/ui/PrintGrid.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using namespace orv::ui;

// Fills five suppliers whose flags differ in one respect or another, with NULLs among them, then
// drives the real form: set options, click Cmd_View, read the grid's cells. The expected codes and
// row numbers below depend on these inserts, so a changed or added supplier shifts them.
class SupplierListingTest : public DbTest {
protected:
    Ui_Test_Scope ui;

    void SetUp() override {
        // The base set-up comes first because the inserts go through its connection.
        DbTest::SetUp();
        // Category 1 is the brokers', "01" reads as 1 too; S5 has no category.
        conn().Execute(QStringLiteral(
            "INSERT INTO ZB_SUPLMST (SM_SUPPLIER_CODE, SM_NAME, SM_CATEGORY, SM_ACTIVE_YN, SM_APPROVED_YN, SM_IT_PAN, "
            "SM_SERVICE_TAX_YN, SM_SERVICE_TAX_NO, SM_ADDL_1, SM_ADDL_2, SM_ADDL_3) VALUES "
            "('S1', 'A Broker', '1', 'Y', 'Y', 'PAN1', 'Y', 'ST1', 'Line one', NULL, NULL), "
            "('S2', 'B Broker', '01', 'Y', 'N', NULL, 'Y', NULL, NULL, 'Line two', 'Line three'), "
            "('S3', 'C Printer', '2', 'N', 'Y', NULL, 'N', NULL, 'One', '   ', 'Three'), "
            "('S4', 'D Caterer', '3', NULL, NULL, 'PAN4', 'N', NULL, NULL, NULL, NULL), "
            "('S5', 'E Nobody', NULL, 'Y', 'Y', NULL, NULL, NULL, NULL, NULL, NULL)"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (23, '1', 'Broker')"));
        // Three names for S1 against one address line make the pay-to names decide the height of
        // its block; for S2 the address lines decide.
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUPLMST_PAYTO (SP_SUPL_CODE, SP_PAYTO) VALUES "
                                      "('S1', 'Pay A1'), ('S1', 'Pay A2'), ('S1', 'Pay A3'), ('S2', 'Pay B1')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUPLMST_SUPPORTING (SP_SUPPORTING_ID, SP_SUPL_CODE, SP_SUPPORTING_NAME, SP_ACTIVE) VALUES "
                                      "(1, 'S1', 'PAN card', 'Y'), (2, 'S1', 'Cheque leaf', 'N')"));
        // S4 had a line in April 2004, S3 only before it.
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_TRXMAIN (TM_TRXID, TM_SRNO, TM_PERIOD, TM_PARTYTYPE, TM_PARTYCODE, "
                                      "TM_FINALISED_FLG) VALUES (1, 1, '2004-04-01', 'S', 'S4', 'N'), "
                                      "(2, 1, '2004-03-01', 'S', 'S3', 'Y')"));
    }
    // A supplier's code stands only in the first row of its block, so skipping empty cells gives
    // one code per supplier in grid order. Row 0 is the heading.
    static QStringList Codes(const VSFlexGrid& g) {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, 0).isEmpty()) out << g.TextMatrix(r, 0);
        return out;
    }
};

TEST_F(SupplierListingTest, EachOptionKeepsItsSuppliers) {
    // The options are set in the order given, and choices from different groups narrow the list
    // together.
    struct Case {
        std::vector<const char*> options;
        QStringList codes;
    };
    // Status "Active" is on from the start; the others start at "All" or none.
    const std::vector<Case> cases = {
        {{}, {"S1", "S2", "S5"}},
        {{"Opt_Status_All"}, {"S1", "S2", "S3", "S4", "S5"}},
        {{"Opt_Inactive"}, {"S3"}},
        {{"Opt_Status_All", "Opt_Approved"}, {"S1", "S3", "S5"}},
        {{"Opt_Status_All", "Opt_Not_Approved"}, {"S2"}},
        {{"Opt_Status_All", "Opt_With_Pan"}, {"S1", "S4"}},
        {{"Opt_Status_All", "Opt_Without_Pan"}, {"S2", "S3", "S5"}},
        {{"Opt_Status_All", "Opt_With_Stax"}, {"S1"}},
        {{"Opt_Status_All", "Opt_Without_Stax"}, {"S2"}},
        {{"Opt_Status_All", "Opt_Without_Stax", "opt_Stax_NAppl"}, {}},
        {{"Opt_Status_All", "Opt_Stax_Appl"}, {"S1", "S2"}},
        {{"Opt_Status_All", "opt_Stax_NAppl"}, {"S3", "S4"}},
        {{"Opt_Status_All", "Opt_Broker"}, {"S1", "S2"}},
        {{"Opt_Status_All", "Opt_Other"}, {"S3", "S4"}},
        {{"Opt_Status_All", "optWithSince"}, {"S1", "S2", "S3", "S5"}},
    };
    for (const Case& c : cases) {
        // Unload at the end of the pass lets the next case start from the form's own defaults; a
        // leftover Opt_Not_Approved, for one, would empty the PAN case after it.
        auto& f = Instance<Rep_Sulp_List>();
        f.Show();
        // A misspelt option name fails here instead of passing as a case with fewer options.
        for (const char* o : c.options) ASSERT_TRUE(Set_Value(&f, QString::fromLatin1(o), QStringLiteral("true"))) << o;
        ASSERT_TRUE(Click(&f, QStringLiteral("Cmd_View")));
        EXPECT_EQ(Codes(*f.PG->Inner_Grid), c.codes) << c.options.size() << " " << (c.options.empty() ? "" : c.options.back());
        f.Unload();
    }
    // Checked once, after the forms of all cases have been shown and unloaded.
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

TEST_F(SupplierListingTest, ASupplierTakesAsManyRowsAsItsAddressesAndPayToNamesNeed) {
    auto& f = Instance<Rep_Sulp_List>();
    f.Show();
    Set_Value(&f, QStringLiteral("Opt_Status_All"), QStringLiteral("true"));
    Click(&f, QStringLiteral("Cmd_View"));
    const VSFlexGrid& g = *f.PG->Inner_Grid;
    // A Broker: one address line, three pay-to names: three rows.
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("S1"));
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("Line one"));
    EXPECT_EQ(g.TextMatrix(1, 8), QStringLiteral("Broker"));
    EXPECT_EQ(g.TextMatrix(1, 11), QStringLiteral("Active"));
    // Column 23 holds the pay-to names, one to a row, so the third name fixes S1's block at rows 1
    // to 3 and S2 starts at row 4.
    EXPECT_EQ(g.TextMatrix(3, 23), QStringLiteral("Pay A3"));
    // B Broker: lines 2 and 3 move up under an empty line 1, the block ends
    // with an empty address cell that holds no pay-to name.
    EXPECT_EQ(g.TextMatrix(4, 0), QStringLiteral("S2"));
    EXPECT_EQ(g.TextMatrix(4, 2), QStringLiteral("Line two"));
    EXPECT_EQ(g.TextMatrix(4, 12), QStringLiteral("No"));
    EXPECT_EQ(g.TextMatrix(5, 2), QStringLiteral("Line three"));
    EXPECT_EQ(g.TextMatrix(6, 2), QString());
    // C Printer: a blank line 2 adds no row.
    EXPECT_EQ(g.TextMatrix(7, 0), QStringLiteral("S3"));
    // S3 has 'One' in row 7 and 'Three' directly below it, since the spaces between them count as
    // empty.
    EXPECT_EQ(g.TextMatrix(8, 2), QStringLiteral("Three"));
    // With neither an address nor a pay-to name, a supplier still takes one row.
    EXPECT_EQ(g.TextMatrix(9, 0), QStringLiteral("S4"));
    // S4's flag is NULL and reads as Inactive here, although the Opt_Inactive filter keeps only
    // S3, whose flag is 'N'.
    EXPECT_EQ(g.TextMatrix(9, 11), QStringLiteral("Inactive"));

    // The supporting listing: pay-to names beside the papers.
    Set_Value(&f, QStringLiteral("Chk_Supp"), QStringLiteral("true"));
    // The same form is viewed again, so the status choice made above still holds and all five
    // suppliers are listed.
    Click(&f, QStringLiteral("Cmd_View"));
    const VSFlexGrid& s = *f.Pg_Supporting->Inner_Grid;
    EXPECT_EQ(s.TextMatrix(1, 0), QStringLiteral("S1"));
    // The paper with SP_ACTIVE 'N' is listed as well.
    EXPECT_EQ(s.TextMatrix(2, 3), QStringLiteral("Cheque leaf"));
    EXPECT_EQ(s.TextMatrix(3, 2), QStringLiteral("Pay A3"));
    EXPECT_EQ(s.TextMatrix(4, 0), QStringLiteral("S2"));
    EXPECT_EQ(s.TextMatrix(5, 0), QStringLiteral("S3"));
    // One heading row, three for S1 (two papers beside three pay-to names) and one for each of the
    // other four suppliers: 1 + 3 + 4 = 8.
    EXPECT_EQ(s.Rows(), 8);
}

} // namespace
} // namespace orv::test
