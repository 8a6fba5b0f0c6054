// Which columns the amendment grid shows for a GL code's flags, after View.
#include "documents/core/Reference_Lines.h"
#include "documents/forms/Update_References.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace orv::ui;

namespace {

// Inserts a GL code row with chosen flags, drives the form the way a user would, and reads back
// which grid columns ended up hidden. View does the insert, fills in the company and the code and
// presses the button; Shown then turns the grid's hidden flags into a list that a test compares
// with the columns it expects. The row must be in the database before the click, and both the form
// and the row outlive a call, so a test that runs several cases clears both between them.
class Reference_Grid : public orv::test::DbTest {
protected:
    Update_References& View(const char* glValues, bool equityBox = false) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_GLMST (GM_GLCODE, GM_GLDESC, GM_VM_REF, GM_PERIOD_YN, GM_EQUITY_YN, "
                                      "GM_MAINTAIN_INV, GM_REF2) VALUES ") +
                       QLatin1String(glValues));
        auto& f = Instance<Update_References>();
        f.Show();
        f.Txt_Company->setText(QStringLiteral("Velmont"));
        Set_Tag(f.Txt_Company, QStringLiteral("1"));
        // The box is set before the click, since the columns are read once, right after it.
        if (equityBox) Set_Value(&f, QStringLiteral("chk_equity_det"), QStringLiteral("true"));
        Set_Value(&f, QStringLiteral("Txt_GLCode"), QStringLiteral("9000"));
        Click(&f, QStringLiteral("cmdView"));
        return f;
    }
    // The visible columns among 13 to 55, as a list.
    static QList<int> Shown(const Update_References& f) {
        QList<int> shown;
        for (int c = 13; c <= 55; ++c)
            if (!f.VSF_References->ColHidden(c)) shown << c;
        return shown;
    }
    Ui_Test_Scope ui_;
};

// Both ends are included, so Range(49, 55) gives seven columns; a start above the end gives an
// empty list.
QList<int> Range(int from, int to) {
    QList<int> r;
    for (int c = from; c <= to; ++c) r << c;
    return r;
}

TEST_F(Reference_Grid, TheGlCodesFlagsAndVehicleGroupDecideTheColumns) {
    struct Case {
        const char* gl;   // GM_VM_REF, GM_PERIOD_YN, GM_EQUITY_YN, GM_MAINTAIN_INV, GM_REF2
        bool equityBox;
        QList<int> shown;
    };
    const Case cases[] = {
        // group 01: the shared kilometre columns stay; "y" is not "Y"; a label shows its reference
        {"('9000', 'G', '01', 'y', 'N', 'N', 'Bill')", false, {15, 30, 38, 39, 40, 42, 44, 45, 46}},
        {"('9000', 'G', '2', 'Y', 'N', 'N', NULL)", false, QList<int>{13, 14, 15, 38, 39, 40, 41, 42, 43, 47, 48}},
        {"('9000', 'G', '03', 'N', 'N', 'N', NULL)", false, QList<int>{15, 38, 39} + Range(49, 55)},
        {"('9000', 'G', '04', 'N', 'N', 'N', NULL)", false, QList<int>{15} + Range(38, 55)},
        {"('9000', 'G', NULL, 'N', 'N', 'N', NULL)", false, {15}},
        // the equity flag shows the equity alone; the box shows the rest; an inventory hides them all
        {"('9000', 'G', NULL, 'N', 'Y', 'N', NULL)", false, {15, 16}},
        {"('9000', 'G', NULL, 'N', 'Y', 'N', NULL)", true, QList<int>{15} + Range(16, 26)},
        {"('9000', 'G', NULL, 'N', 'Y', 'Y', NULL)", true, {15}},
    };
    for (const Case& c : cases) {
        auto& f = View(c.gl, c.equityBox);
        EXPECT_EQ(Shown(f), c.shown) << c.gl << (c.equityBox ? " box" : "");
        // View fetches the form through Instance, so without the release the next case could begin
        // with this one's box and grid; without the delete, code 9000 would be inserted a second
        // time.
        Release_All_Forms();
        conn().Execute(QStringLiteral("DELETE FROM ZB_GLMST WHERE GM_GLCODE = '9000'"));
    }
}

TEST_F(Reference_Grid, TheReferenceLabelHeadsItsColumnAboveTheStandardHeading) {
    auto& f = View("('9000', 'G', NULL, 'N', 'N', 'N', 'Bill No')");
    EXPECT_EQ(f.VSF_References->TextMatrix(0, 30), QStringLiteral("Bill No"));
    EXPECT_EQ(f.VSF_References->TextMatrix(1, 30), QStringLiteral("Ref - 2"));
    EXPECT_EQ(f.VSF_References->TextMatrix(0, 59), QStringLiteral("Reversed By"));
    EXPECT_TRUE(f.VSF_References->ColHidden(29));
}

} // namespace
