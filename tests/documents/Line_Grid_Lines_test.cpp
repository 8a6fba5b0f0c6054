// The line grid's edge: typed lines shown in the grid and read back, in
// both amount layouts, with the figures the grid works out from them.
#include "documents/forms/Line_Grid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace orv::entry;

Ledger_Line Typed_Line(int sr, const char* gl, Side side, qint64 paise) {
    Ledger_Line l;
    l.srNo = sr;
    l.glCode = QString::fromLatin1(gl);
    l.side = side;
    l.amount = paise;
    return l;
}

class LineGridLines : public ::testing::Test {
protected:
    QWidget form;
    orv::ui::VSFlexGrid* grid = new orv::ui::VSFlexGrid(&form);
    Line_Grid lines{form, *grid};

    void SetUp() override { lines.Init_Entry_Grid(); }
};

TEST_F(LineGridLines, ShownLinesReadBackInEitherLayoutWithTheirFigures) {
    Ledger_Line party = Typed_Line(2, "2100", Side::Cr, 125050);
    party.partyType = QStringLiteral("S");
    party.partyCode = QStringLiteral("SUP1");
    party.refDates[0] = QDate(2024, 5, 15);
    Ledger_Line dummy = Typed_Line(3, "9999", Side::Dr, 700);
    dummy.gl.dummy = true;
    const std::vector<Ledger_Line> shown = {Typed_Line(1, "5000", Side::Dr, 125050), party, dummy};

    for (const bool journal : {true, false}) {
        SCOPED_TRACE(journal ? "journal layout" : "amount layout");
        lines.Init_Entry_Grid();
        if (journal) lines.Use_DrCr_Layout();
        lines.Show(shown);
        EXPECT_EQ(grid->Rows(), 5);  // headings, three lines, one empty row
        EXPECT_EQ(grid->TextMatrix(2, col::PartyType), QStringLiteral("Supplier"));
        EXPECT_EQ(grid->TextMatrix(2, col::RefDt1), QStringLiteral("15-May-2024"));
        if (journal) {
            EXPECT_EQ(lines.TotalDrPaise(), 125050);  // the dummy line balances nothing
            EXPECT_EQ(lines.TotalCrPaise(), 125050);
        } else {
            EXPECT_EQ(lines.NetPaise(), 700);
            EXPECT_EQ(lines.NetDrCr(), QStringLiteral("C"));
        }
        const std::vector<Ledger_Line> back = lines.Lines();
        ASSERT_EQ(back.size(), shown.size());
        for (size_t i = 0; i < back.size(); ++i) {
            EXPECT_EQ(back[i].srNo, shown[i].srNo);
            EXPECT_EQ(back[i].glCode, shown[i].glCode);
            EXPECT_EQ(back[i].amount, shown[i].amount);
            EXPECT_EQ(back[i].side, shown[i].side);
            EXPECT_EQ(back[i].gl.dummy, shown[i].gl.dummy);
            EXPECT_TRUE(back[i].unreadable.isEmpty());
        }
        EXPECT_EQ(back[1].partyType, QStringLiteral("S"));
        EXPECT_EQ(back[1].refDates[0], QDate(2024, 5, 15));
    }
    // Fewer lines shown over more leave nothing of the old ones behind.
    lines.Show({shown[0]});
    EXPECT_EQ(lines.Lines().size(), 1u);
    EXPECT_EQ(grid->TextMatrix(2, col::GLCode), QString());
}

} // namespace
