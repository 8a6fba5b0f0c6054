// The slab editor as the supplier master opens it: through Show_Slabs, with
// no program of its own, so it is played here rather than in a scenario.
#include "payroll/forms/frmVevSlab.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QRadioButton>
#include <QTest>

using namespace orv::ui;

namespace {

// Plays the form on a test database: each test opens it through Show_Slabs, works the grid by
// keys, cell writes and button clicks, and then checks both what the grid and messages show and
// what the table holds. The first argument of Show_Slabs picks the list: the tests store a row in
// ZB_BROKERAGE_REFUND_SLABS_A for 1 and in ZB_BROKERAGE_SLAB_DETAILS for 3. Grid row 0 is the
// heading, so slabs start at row 1. Messages pile up through a test, which is why later checks
// look only at the last one.
class SlabEditor : public orv::test::DbTest {
protected:
    // No row gives an empty string, which differs from the "0" a COUNT(*) returns.
    QString Value(const QString& sql) {
        orv::db::Recordset rs(conn());
        rs.Open(sql);
        return rs.RecordCount() ? rs[0].Str() : QString();
    }
    VSFlexGrid& Grid(frmVevSlab& f) { return *f.Control<VSFlexGrid>(QStringLiteral("vsf")); }
    // The row must already be in the grid. An empty slr, from, to or pct leaves its cell
    // untouched, which is how a test makes a row with something missing.
    void Enter_Row(Grid_Driver& d, int row, const char* buySale, const char* slr, const char* from, const char* to,
                   const char* pct) {
        d.Go_To(row, 1);
        d.Pick_Combo_Item(QLatin1String(buySale));
        if (*slr) {
            d.Go_To(row, 2);
            d.Pick_Combo_Item(QLatin1String(slr));
        }
        const std::pair<int, const char*> typed[] = {{3, from}, {4, to}, {5, pct}};
        for (const auto& [col, text] : typed) {
            if (!*text) continue;
            d.Go_To(row, col);
            d.Type(QLatin1String(text));
            d.Commit();
        }
    }
    // As a fixture member it is built after the DbTest base and destroyed before it, so it lasts
    // for one test.
    Ui_Test_Scope ui;
};

TEST_F(SlabEditor, AStoredAmountListOpensUnderItsBasisAndAnEmptyOneKeepsTheBasis) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_BROKERAGE_REFUND_SLABS_A (SH_PARTYCODE, SH_BUY_SALE, SH_SLR_FLG, "
                                  "SH_FROM_VALUE, SH_TO_VALUE, SH_BROK_PER, SH_MAX_BROK, SH_BASIS) "
                                  "VALUES ('S00001', 'S', NULL, 1, 100, 0, 750, 'A')"));
    // as the supplier master calls it, by name
    Register_Form_Class<frmVevSlab>();
    // The call by name finds Show_Slabs only when the number and types of the arguments match.
    // invokeMethod returns false otherwise, and the assert stops the test before it looks at a
    // form that was not filled.
    ASSERT_TRUE(QMetaObject::invokeMethod(Form_By_Name(QStringLiteral("frmVevSlab")), "Show_Slabs", Q_ARG(int, 1),
                                          Q_ARG(QString, QStringLiteral("S00001")),
                                          Q_ARG(QString, QStringLiteral("Arvana Brokers"))));
    auto& f = Instance<frmVevSlab>();
    EXPECT_TRUE(f.isVisible());
    VSFlexGrid& g = Grid(f);
    EXPECT_TRUE(f.Control<QRadioButton>(QStringLiteral("optBasisAmt"))->isChecked());
    // Basis A works with a flat amount: column 5, the percentage, is hidden, and column 6 shows
    // the stored SH_MAX_BROK of 750.
    EXPECT_TRUE(g.ColHidden(5));
    EXPECT_EQ(g.TextMatrix(0, 6), "Brokerage Amount");
    // The heading, the stored slab and an empty row to type into. The slab's NULL SH_SLR_FLG reads
    // as Non-SLR.
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 1), "Sale");
    EXPECT_EQ(g.TextMatrix(1, 2), "Non-SLR");
    EXPECT_EQ(g.Display_Text(1, 6), "750.00");
    EXPECT_EQ(Value_Of(&f, QStringLiteral("txtDesc")), "Arvana Brokers");

    // No slab is stored for list 2, so only the heading and the empty row remain, and the basis
    // stays as the previous call left it.
    f.Show_Slabs(2, QStringLiteral("S00001"), QStringLiteral("Arvana Brokers"));
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_TRUE(f.Control<QRadioButton>(QStringLiteral("optBasisAmt"))->isChecked());
    EXPECT_THROW(f.Show_Slabs(4, QStringLiteral("S00001"), QString()), std::exception);
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

TEST_F(SlabEditor, TypedRowsWorkOutTheBrokerageAndReplaceTheListWhole) {
    conn().Execute(QStringLiteral("INSERT INTO ZB_BROKERAGE_SLAB_DETAILS (SH_PARTYCODE, SH_BUY_SALE, SH_SLR_FLG, SH_BASIS) "
                                  "VALUES ('S00001', 'B', 'S', 'P')"));
    auto& f = Instance<frmVevSlab>();
    f.Show_Slabs(3, QStringLiteral("S00001"), QStringLiteral("Arvana Brokers"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    VSFlexGrid& g = Grid(f);
    Grid_Driver d(g);
    Enter_Row(d, 1, "Buy", "SLR", "1", "50000000", "0.05");
    // 50000000 * 0.05 / 100 = 25000, worked out from the To value. The cell keeps the plain
    // figure; the two decimals belong to its display.
    EXPECT_EQ(g.TextMatrix(1, 6), "25000");
    EXPECT_EQ(g.Display_Text(1, 6), "25000.00");
    // the row above copied by F4 into the empty row: a duplicate, refused
    d.Go_To(2, 1);
    d.Press_Key(vbKeyF4);
    EXPECT_EQ(g.TextMatrix(2, 4), "50000000");
    Click(&f, QStringLiteral("cmdSave"));
    EXPECT_EQ(Shown_Message_Texts(), QStringList({"Duplicate Entry Found Row = 1 and Row = 2"}));
    EXPECT_EQ(Shown_Messages().back().title, "Warning");
    // The stored row has no SH_TO_VALUE, which marks the old list: finding it still there shows
    // that the refused save deleted nothing.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZB_BROKERAGE_SLAB_DETAILS WHERE SH_TO_VALUE IS NULL")), "1");

    // Delete asks, and the last row given up leaves an empty one to type into
    Queue_Message_Answer(vbYes);
    d.Press_Key(vbKeyDelete);
    EXPECT_EQ(Shown_Message_Texts().last(), "Are you Sure?");
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(2, 1), "");
    // The SLR cell is left out on purpose, for the next save to refuse. Filling the last row adds
    // a new empty one, hence four rows.
    Enter_Row(d, 2, "Sale", "", "1", "100", "1");
    EXPECT_EQ(g.Rows(), 4);
    Click(&f, QStringLiteral("cmdSave"));
    EXPECT_EQ(Shown_Message_Texts().last(), "Select SLR/Non-SLR for Row 3");
    d.Go_To(2, 2);
    d.Pick_Combo_Item(QStringLiteral("Non-SLR"));
    Click(&f, QStringLiteral("cmdSave"));
    EXPECT_EQ(Shown_Message_Texts().last(), "Record Saved");
    // Two typed slabs and no third row: the marked row went with the old list, and the empty last
    // row was not saved.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZB_BROKERAGE_SLAB_DETAILS")), "2");
    EXPECT_EQ(Value(QStringLiteral("SELECT SH_BUY_SALE || SH_SLR_FLG || SH_BASIS || ' ' || CAST(SH_MAX_BROK AS INTEGER) "
                                   "FROM ZB_BROKERAGE_SLAB_DETAILS WHERE SH_TO_VALUE = 50000000")),
              "BSP 25000");

    // switching to Amount empties the percentages and the brokerage
    Set_Value(&f, QStringLiteral("optBasisAmt"), QStringLiteral("1"));
    Click(&f, QStringLiteral("optBasisAmt"));
    EXPECT_EQ(g.TextMatrix(1, 5), "");
    EXPECT_EQ(g.TextMatrix(1, 6), "");
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

TEST_F(SlabEditor, DefaultSlabsReplaceTheGridAndStillNeedTheirBrokerage) {
    auto& f = Instance<frmVevSlab>();
    f.Show_Slabs(3, QStringLiteral("S00002"), QString());
    VSFlexGrid& g = Grid(f);
    g.SetTextMatrix(1, 1, QStringLiteral("Sale"));
    Click(&f, QStringLiteral("cmd_default_slabs"));
    // The heading and twelve default slabs. The "Sale" row set just before is gone, and no empty
    // row follows the last slab.
    EXPECT_EQ(g.Rows(), 13);
    EXPECT_EQ(g.TextMatrix(12, 2), "Non-SLR");
    EXPECT_EQ(g.TextMatrix(12, 4), "150000000");
    Click(&f, QStringLiteral("cmdSave"));
    // The defaults come without percentages. The check stops at the first one missing, so there is
    // one message, and it counts the heading as row 1.
    EXPECT_EQ(Shown_Message_Texts(), QStringList({"Select Brokerage % for Row 2"}));
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZB_BROKERAGE_SLAB_DETAILS")), "0");
}

} // namespace
