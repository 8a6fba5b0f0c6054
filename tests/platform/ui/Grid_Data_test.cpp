// What the grid holds and shows: formats, values, rows, subtotals and the
// outline, the table handed to printing, the comma-separated file, binding to
// a recordset, and the speed of filling a large grid.
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Grid_Report.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/Number_Like_Cells.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

using orv::ui::Grid_Cell;
using orv::ui::VSFlexGrid;

namespace {

// The rows below the fixed ones as "cell|cell|..." lines, subtotal rows
// marked with their outline level.
QStringList dump(const VSFlexGrid& grid) {
    // Reads TextMatrix, so cells appear as stored, without their column's format, and hidden rows
    // are listed too. A subtotal row reads like "[1] In|Total Rent|150.00|3", and a grand total
    // has level -1.
    QStringList out;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.Cols(); ++c) cells << grid.TextMatrix(r, c);
        out << (grid.IsSubtotal(r) ? QStringLiteral("[%1] ").arg(grid.RowOutlineLevel(r)) : QString()) +
                   cells.join(QLatin1Char('|'));
    }
    return out;
}

void fill(VSFlexGrid& grid, int cols, const QStringList& rows) {
    // One row is left for the heading, so the first line given becomes row 1. Cells are parted by
    // tabs, which is why a text that itself holds a tab has to be added as a list instead.
    grid.SetCols(cols);
    grid.SetRows(1);
    for (const QString& row : rows) grid.AddItem(row.split(QLatin1Char('\t')));
}

TEST(GridFormat, ColumnFormatsShowTheRawTextWhichTextMatrixKeeps) {
    struct Case {
        const char* raw;
        const char* format;
        const char* shown;
    };
    // Rounding works on the decimal digits, half away from zero: "1.005" gives "1.01", where a
    // double, holding slightly less than 1.005, would give 1.00. A negative that rounds to zero
    // loses its sign. A "#" writes no leading zero, so "0.5" shows as ".50". Text that is neither
    // a number nor a real date, such as "31-Feb-2019", is shown as it stands, and a third section
    // serves zero.
    const Case cases[] = {
        {"1250", "0.00", "1250.00"},
        {"1234.5", "#,##0.00", "1,234.50"},
        {"1234.5", "#,###.#0", "1,234.50"},
        {"1234567.891", "#,##0.00", "1,234,567.89"},
        {"0.5", "####.00", ".50"},
        {"-1234.567", "0.00", "-1234.57"},
        {"1.005", "0.00", "1.01"},
        {"-0.004", "0.00", "0.00"},
        {"12.5", "0.000", "12.500"},
        {"3.14159", "0.0000", "3.1416"},
        {"7.6", "0", "8"},
        {"abc", "0.00", "abc"},
        {"", "0.00", ""},
        {"2019-04-05", "dd-MMM-yyyy", "05-Apr-2019"},
        {"5-apr-2019", "dd/MM/yyyy", "05/04/2019"},
        {"05-Apr-2019", "DD-MMM-YYYY", "05-Apr-2019"},
        {"2019-04-05 14:05:00", "dd-MMM-yyyy hh:mm", "05-Apr-2019 14:05"},
        {"2019-04-05", "mmm-yyyy", "Apr-2019"},
        {"31-Feb-2019", "dd/MM/yyyy", "31-Feb-2019"},
        // past the fifteen digits a double keeps, on the figure's own digits
        {"89999999999999.82", "0.00", "89999999999999.82"},  // a double shows ...81
        {"90071992547409.91", "#,##0.00", "90,071,992,547,409.91"},
        {"-90071992547409.91", "0.00;(0.00)", "(90071992547409.91)"},
        {"7999999999999976", "0", "7999999999999976"},        // ...977 through a double
        {"90071992547409.905", "0.00", "90071992547409.91"},  // half away from zero
        {"-90071992547409.905", "0.00", "-90071992547409.91"},
        {"99999999999999.995", "0.00", "100000000000000.00"},
        {"123456789012345678.5", "0", "123456789012345679"},
        {"1.5e3", "0.00", "1500.00"},
        {"0.125", "0.0%", "12.5%"},
        {"0.00", "0.00;(0.00);Nil", "Nil"},
    };
    VSFlexGrid grid;
    grid.SetCols(1);
    grid.SetRows(2);
    for (const Case& c : cases) {
        // A single cell is reused for all the cases. The raw text must come back unchanged below,
        // so a format acts on what is shown and not on what is stored.
        grid.SetColFormat(0, QString::fromUtf8(c.format));
        grid.SetTextMatrix(1, 0, QString::fromUtf8(c.raw));
        EXPECT_EQ(grid.Display_Text(1, 0), QString::fromUtf8(c.shown)) << c.raw << " as " << c.format;
        EXPECT_EQ(grid.TextMatrix(1, 0), QString::fromUtf8(c.raw));
    }
    // Headings are shown as written.
    grid.SetTextMatrix(0, 0, QStringLiteral("1250"));
    // The last case's format is still on the column and would turn this into "1250.00" if it
    // reached the fixed row.
    EXPECT_EQ(grid.Display_Text(0, 0), "1250");
}

// Figures past the fifteen digits a double keeps add up and sort by their
// own digits: PostgreSQL's books hold 90,071,992,547,409.91.
TEST(GridFormat, AFigureOfAnyWidthAddsAndSortsByItsOwnDigits) {
    VSFlexGrid grid;
    // The grid's own sum, and a sort, on rows a paisa apart.
    fill(grid, 1, {"89999999999999.82", "100.5", "89999999999999.81", "-0.13"});
    // Position 0 puts totals below their rows, so the grand total is the grid's last row.
    grid.SetSubtotalPosition(0);
    grid.Subtotal(2, -1, 0, QStringLiteral("0.00"));
    // The two large figures make 179999999999999.63; adding 100.50 gives 180000000000100.13, and
    // taking off 0.13 leaves 180000000000100.00.
    EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, 0), "180000000000100.00");
    // Function 1 removes the subtotal rows, so the sort gets just the four figures.
    grid.Subtotal(1);
    grid.Select(1, 0);
    // Doubles of this size lie 1/64 apart, so the figures ending in .81 and .82 would become the
    // same double and their order would be lost. Order 1 sorts the selected column upwards and
    // order 4 downwards.
    grid.SetSort(1);
    EXPECT_EQ(dump(grid), (QStringList{"-0.13", "100.5", "89999999999999.81", "89999999999999.82"}));
    grid.SetSort(4);
    EXPECT_EQ(dump(grid), (QStringList{"89999999999999.82", "89999999999999.81", "100.5", "-0.13"}));
}

TEST(GridFormat, ValueMatrixReadsTheLeadingNumber) {
    // Unlike LeadingPaise, this reading passes over the comma in "1,234.50" and accepts an
    // exponent, so " 3e2x" is 300. It stops at a second decimal point, and a text without a number
    // gives 0, not an error.
    const std::pair<const char*, double> cases[] = {
        {"", 0},     {"abc", 0},          {"12.5 kg", 12.5}, {"1,234.50", 1234.5}, {"-7", -7},
        {" 3e2x", 300}, {".5", 0.5}, {"+4.", 4}, {"1.2.3", 1.2}, {"-", 0},
    };
    VSFlexGrid grid;
    grid.SetCols(1);
    grid.SetRows(2);
    for (const auto& [text, value] : cases) {
        grid.SetTextMatrix(1, 0, QString::fromUtf8(text));
        EXPECT_DOUBLE_EQ(grid.ValueMatrix(1, 0), value) << text;
    }
}

TEST(GridFormat, EditMasksAndCombosReadAsTheFormsWriteThem) {
    // Each place to be typed becomes an underscore, whether the mask has 0, 9 or L there, and the
    // dashes stay.
    EXPECT_EQ(orv::ui::grid::Bare_Mask_Text(QStringLiteral("00-LLL-0000")), "__-___-____");
    EXPECT_EQ(orv::ui::grid::Bare_Mask_Text(QStringLiteral("LLL-9999")), "___-____");
    // Items are parted by bars, and "#code;text" maps a code to its text. The first item has
    // neither, so an empty cell shows nothing; a code not in the list, such as Z, shows itself.
    const auto mapped = orv::ui::grid::Parse_Combo_List(QStringLiteral("#;|#A;Form A|#B;Form B"));
    ASSERT_EQ(mapped.items.size(), 3u);
    EXPECT_TRUE(mapped.mapped);
    EXPECT_EQ(mapped.Text_For("B"), "Form B");
    EXPECT_EQ(mapped.Text_For(""), "");
    EXPECT_EQ(mapped.Text_For("Z"), "Z");
    const auto plain = orv::ui::grid::Parse_Combo_List(QStringLiteral(" |Purchase|Sell"));
    EXPECT_FALSE(plain.mapped);
    // The blank before the first bar counts as an item and is not trimmed. With nothing at all
    // before the bar, as in "|A|B" below, the list is editable instead.
    EXPECT_EQ(plain.items.front().text, " ");
    EXPECT_TRUE(orv::ui::grid::Parse_Combo_List(QStringLiteral("...")).button);
    EXPECT_TRUE(orv::ui::grid::Parse_Combo_List(QStringLiteral("|A|B")).editable);
    EXPECT_EQ(orv::ui::grid::From_Vb_Color(0xFF0000), QColor(0, 0, 255));  // &HFF0000 is blue

    VSFlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(2);
    grid.SetColComboList(1, QStringLiteral("#E;Expense|#I;Income"));
    grid.SetTextMatrix(1, 1, QStringLiteral("I"));
    EXPECT_EQ(grid.Display_Text(1, 1), "Income");
    // Column 0 has no list, so this one belongs to the single cell. TextMatrix is given the code
    // in both cases, and Display_Text looks up the text.
    grid.SetCellComboList(1, 0, QStringLiteral("#1;One"));
    grid.SetTextMatrix(1, 0, QStringLiteral("1"));
    EXPECT_EQ(grid.Display_Text(1, 0), "One");
}

TEST(GridFormat, AStoredTextsBidirectionalControlsAreShownAsBlanks) {
    // "Air" + RLO + "00.001" would show its amount reversed, as 100.00.
    const QString stored = QStringLiteral("Air") + QChar(0x202E) + QStringLiteral("00.001");
    // U+200D joins letters and does not change direction. It must survive, since Indic scripts use
    // it to choose the shape of a conjunct.
    const QString joined = QStringLiteral("क्") + QChar(0x200D) + QStringLiteral("ष");
    VSFlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(2);
    grid.SetTextMatrix(1, 0, stored);
    grid.SetTextMatrix(1, 1, joined);
    // A list's item still found by the code the cell holds, its text blanked too.
    grid.SetColComboList(2, QStringLiteral("#") + stored + QStringLiteral(";Name") + QChar(0x2067) + QStringLiteral("X"));
    // The lookup has to use the stored text, control character included; blanking it before the
    // search would miss the item.
    grid.SetTextMatrix(1, 2, stored);
    EXPECT_EQ(grid.Display_Text(1, 0), QStringLiteral("Air 00.001"));
    EXPECT_EQ(grid.TextMatrix(1, 0), stored) << "the cell keeps what was stored";
    EXPECT_EQ(grid.Display_Text(1, 1), joined);
    EXPECT_EQ(grid.Display_Text(1, 2), QStringLiteral("Name X"));
}

TEST(GridRows, AddRemoveFindAndClear) {
    VSFlexGrid grid;
    // A short row is filled up with empty cells and a fourth cell is dropped, so each row stays as
    // wide as the grid.
    fill(grid, 3, {"A\t1\tx", "B\t2", "C\t3\ty\tignored"});
    EXPECT_EQ(dump(grid), (QStringList{"A|1|x", "B|2|", "C|3|y"}));
    // The second argument is the row to insert at: Z takes row 1 and A, B and C move down until it
    // is removed again.
    grid.AddItem({QStringLiteral("Z"), QStringLiteral("0")}, 1);
    EXPECT_EQ(grid.TextMatrix(1, 0), "Z");
    grid.RemoveItem(1);
    // A start of -1 searches from the first row down, and the third argument is the column.
    // Starting at row 2 further below misses A, which is in row 1. Case counts unless the last
    // argument is false.
    EXPECT_EQ(grid.FindRow(QStringLiteral("C"), -1, 0), 3);
    EXPECT_EQ(grid.FindRow(QStringLiteral("c"), -1, 0), -1);
    EXPECT_EQ(grid.FindRow(QStringLiteral("c"), -1, 0, false), 3);
    EXPECT_EQ(grid.FindRow(QStringLiteral("A"), 2, 0), -1);
    EXPECT_EQ(grid.FindRow(QStringLiteral("nothing"), -1, 1), -1);
    // Without a column FindRow looks at the row data, so a key held in no cell is found.
    grid.SetRowData(2, QStringLiteral("key-2"));
    EXPECT_EQ(grid.FindRow(QStringLiteral("key-2")), 2);

    grid.SetTextMatrix(0, 0, QStringLiteral("Head"));
    grid.SetCell(Grid_Cell::Fore_Color, 1, 0, QColor(Qt::red));
    grid.Clear(1, 1);  // the scrollable cells' text
    EXPECT_EQ(dump(grid), (QStringList{"||", "||", "||"}));
    EXPECT_EQ(grid.TextMatrix(0, 0), "Head");
    EXPECT_EQ(grid.Cell(Grid_Cell::Fore_Color, 1, 0).value<QColor>(), QColor(Qt::red));
    // Without arguments Clear takes the headings and the colours as well, both of which the call
    // above left in place.
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
    EXPECT_NE(grid.Cell(Grid_Cell::Fore_Color, 1, 0).value<QColor>(), QColor(Qt::red));

    // Rows 0 and 1 remain, so row 2 is the first one out of range, as column 3 is in a grid of
    // three. Both reading and writing there throw.
    grid.SetRows(2);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_THROW(grid.TextMatrix(2, 0), std::out_of_range);
    EXPECT_THROW(grid.SetTextMatrix(0, 3, QString()), std::out_of_range);
}

TEST(GridRows, ShapeColumnsKeysAndFormatString) {
    VSFlexGrid grid;
    // The sign before each heading sets the column's alignment and is not part of the text: "<"
    // gives 1 for left, "^" gives 4 for centre and ">" gives 7 for right. The bars set the number
    // of columns.
    grid.SetFormatString(QStringLiteral("<Code|^Name|>Amount"));
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 2), "Amount");
    EXPECT_EQ(grid.ColAlignment(0), 1);
    EXPECT_EQ(grid.ColAlignment(1), 4);
    EXPECT_EQ(grid.ColAlignment(2), 7);
    EXPECT_GT(grid.ColWidth(1), 0);

    grid.SetRows(2);
    grid.SetColKey(2, QStringLiteral("AMT"));
    grid.SetColData(2, 12);
    grid.SetTextMatrix(1, 2, QStringLiteral("5"));
    EXPECT_EQ(grid.ColIndex(QStringLiteral("AMT")), 2);
    EXPECT_EQ(grid.ColIndex(QStringLiteral("none")), -1);
    // Key, data and cells travel with the column: AMT moves from 2 to 0 and pushes Code to 1, so
    // code that finds a column by its key goes on working after a move.
    grid.SetColPosition(2, 0);
    EXPECT_EQ(grid.ColIndex(QStringLiteral("AMT")), 0);
    EXPECT_EQ(grid.TextMatrix(1, 0), "5");
    EXPECT_EQ(grid.ColData(0).toInt(), 12);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Code");

    // Widths and heights are in twips, 15 to a pixel, so 1500 is 100 pixels.
    grid.SetColWidth(1, 1500);
    EXPECT_EQ(grid.ColWidth(1), 1500);
    grid.SetRowHeight(1, 600);
    EXPECT_EQ(grid.RowHeight(1), 600);

    // Row heights fitted to wrapped text.
    grid.SetColWidth(1, 750);
    grid.SetTextMatrix(1, 1, QStringLiteral("a narration long enough to need several lines in a narrow column"));
    // Setting -1 gives up the height of 600 and goes back to the default, so the height read next
    // is a fair base for the comparison.
    grid.SetRowHeight(1, -1);
    const int before = grid.RowHeight(1);
    // The mode decides what the same AutoSize call fits: 1 grows rows to hold the wrapped text at
    // the present width, 0 widens the column.
    grid.SetAutoSizeMode(1);
    grid.AutoSize(1);
    EXPECT_GT(grid.RowHeight(1), 2 * before);
    grid.SetAutoSizeMode(0);
    grid.AutoSize(1);
    EXPECT_GT(grid.ColWidth(1), 750);
}

TEST(GridRows, TheUserResizesColumnsOnlyWhenAllowed) {
    VSFlexGrid grid;
    fill(grid, 3, {"a\tb\tc"});
    grid.resize(500, 200);
    grid.show();
    // The drag needs real positions on a shown window, so the test waits for the window to appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    auto drag = [&] {
        // Cell_Rect is in the grid's coordinates while the mouse events go to the child widget
        // that draws the headings, hence the mapping. The press has to land on the column's right
        // edge, as a press further in would not take hold of it.
        const QRect cell = grid.Cell_Rect(0, 1);
        QWidget* header = grid.childAt(cell.center());
        const QPoint edge = header->mapFrom(&grid, QPoint(cell.right() - 1, cell.center().y()));
        QTest::mousePress(header, Qt::LeftButton, {}, edge);
        QTest::mouseMove(header, edge + QPoint(30, 0));
        QTest::mouseRelease(header, Qt::LeftButton, {}, edge + QPoint(30, 0));
    };
    const int before = grid.ColWidth(1);
    drag();
    EXPECT_EQ(grid.ColWidth(1), before);
    grid.SetAllowUserResizing(1);
    drag();
    // Thirty pixels at 15 twips each make the column 450 twips wider. The same drag before
    // resizing was allowed changed nothing.
    EXPECT_EQ(grid.ColWidth(1), before + 30 * 15);
}

TEST(GridRows, FitHeadingsWidensOnlyColumnsTooNarrowForTheirHeading) {
    VSFlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(2);
    grid.SetFixedRows(1);
    const QString heading = QStringLiteral("Original Amount");
    for (int c = 0; c < 3; ++c) {
        grid.SetTextMatrix(0, c, heading);
        // 300 twips are 20 pixels, too narrow for the heading in any of the three columns.
        grid.SetColWidth(c, 300);
    }
    grid.SetColWidth(1, 6000);
    // Column 2 is as narrow as column 0 and would need widening too, but being hidden it must keep
    // its 300.
    grid.SetColHidden(2, true);
    grid.Fit_Headings();
    // Twips are brought down to pixels here, as font metrics measure in pixels.
    EXPECT_GE(grid.ColWidth(0) / 15, grid.fontMetrics().horizontalAdvance(heading));
    EXPECT_EQ(grid.ColWidth(1), 6000);
    EXPECT_EQ(grid.ColWidth(2), 300);
}

TEST(GridRows, SortsByHeadingClicksAndBySetSort) {
    VSFlexGrid grid;
    fill(grid, 2, {"9\tnine", "10\tten", "b\tB", "A\ta"});
    // With this setting a click on a heading sorts by that column, and a second click turns the
    // order round.
    grid.SetExplorerBar(5);
    grid.resize(400, 300);
    orv::ui::Grid_Driver driver(grid);
    driver.Click_Cell(0, 0);
    // Numbers come before texts and go by value, so 9 precedes 10; texts are compared without
    // regard to case, so A precedes b.
    EXPECT_EQ(dump(grid), (QStringList{"9|nine", "10|ten", "A|a", "b|B"}));
    driver.Click_Cell(0, 0);
    EXPECT_EQ(dump(grid), (QStringList{"b|B", "A|a", "10|ten", "9|nine"}));
    // The log gives column 0 and order 2, the descending sort of the second click.
    EXPECT_TRUE(driver.Log().contains("AfterSort(0,2)"));
    // SetSort works on the selected column, here the second. Order 7 goes by character code, which
    // puts "B" before "a".
    grid.Select(1, 1);
    grid.SetSort(7);  // text as written: capitals first
    EXPECT_EQ(dump(grid), (QStringList{"b|B", "A|a", "9|nine", "10|ten"}));
}

TEST(GridRows, AutoSearchTopRowAndMergedCells) {
    VSFlexGrid grid;
    fill(grid, 2, {"Apple\tP", "Banana\tP", "Berry\tP", "Cherry\tQ"});
    grid.SetAutoSearch(1);
    grid.resize(400, 200);
    orv::ui::Grid_Driver driver(grid);
    // The letters add up to one search text. "B" would stop at Banana in row 2; "Be" fits Berry
    // alone, in row 3.
    driver.Type(QStringLiteral("Be"));
    EXPECT_EQ(grid.Row(), 3);

    // The extra rows leave enough below row 100 for it to be scrolled to the top of a 200 pixel
    // high grid.
    for (int i = 0; i < 200; ++i) grid.AddItem({QString::number(i)});
    grid.SetTopRow(100);
    EXPECT_EQ(grid.TopRow(), 100);
    EXPECT_GT(grid.BottomRow(), 100);
    // Cuts the grid back to the heading and the first four rows, which the merging cases use.
    grid.SetRows(5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    // Equal neighbours merge across marked rows and down marked columns; with
    // merging restricted by columns a run down a column ends where the run
    // of the column to its left ends.
    grid.SetTextMatrix(1, 0, QStringLiteral("X"));
    grid.SetTextMatrix(2, 0, QStringLiteral("X"));
    grid.SetTextMatrix(3, 0, QStringLiteral("Y"));
    grid.SetTextMatrix(3, 1, QStringLiteral("P"));
    grid.SetMergeCol(0, true);
    grid.SetMergeCol(1, true);
    grid.SetMergeCells(1);
    // repaint() draws at once, without waiting for the event loop, so the spans read next belong
    // to the new setting.
    grid.viewport()->repaint();
    // Spans are asked for in the table view's rows, which leave out the heading: view row 0 is
    // grid row 1. Column 0 holds X, X, Y and column 1 holds P three times, hence runs of 2 and 3.
    EXPECT_EQ(grid.rowSpan(0, 0), 2);
    EXPECT_EQ(grid.rowSpan(0, 1), 3);
    grid.SetMergeCells(3);
    grid.viewport()->repaint();
    // Under mode 3 the run of P is cut where X ends, giving a span of 2 and then a single cell at
    // view row 2.
    EXPECT_EQ(grid.rowSpan(0, 1), 2);
    EXPECT_EQ(grid.rowSpan(2, 1), 1);
    grid.SetMergeCells(1);
    // Merging down the columns is turned off first, so the span found below comes from the marked
    // row alone.
    grid.SetMergeCol(0, false);
    grid.SetMergeCol(1, false);
    grid.SetTextMatrix(4, 0, QStringLiteral("Z"));
    grid.SetTextMatrix(4, 1, QStringLiteral("Z"));
    grid.SetMergeRow(4, true);
    grid.viewport()->repaint();
    EXPECT_EQ(grid.columnSpan(3, 0), 2);
}

TEST(GridSubtotals, NestedGroupsBelowTotalDetailRowsOnlyAndShareTheirRow) {
    VSFlexGrid grid;
    fill(grid, 4, {"In\tRent\t100\t1", "In\tRent\t50\t2", "In\tFees\t25\t3", "Out\tTax\t10\t4"});
    // With 0 a group's total goes under its rows, as the expected lines show.
    grid.SetSubtotalPosition(0);
    const QColor blue(0, 0, 255), red(255, 0, 0);
    grid.Subtotal(2, 1, 2, QStringLiteral("0.00"), {}, blue, true);
    // The same grouping with another total column fills the row already there and adds no second
    // one: "Total Rent" carries both 150.00 and 3.
    grid.Subtotal(2, 1, 3);
    // Grouping by the outer column must pass over the totals already in the grid. In comes to 100
    // + 50 + 25 = 175; counting the Rent and Fees totals as well would double it.
    grid.Subtotal(2, 0, 2, QStringLiteral("0.00"), {}, red, true);
    grid.Subtotal(2, -1, 2, QStringLiteral("0.00"), {}, {}, true, QStringLiteral("GrandTotal"));
    EXPECT_EQ(dump(grid), (QStringList{
        "In|Rent|100|1", "In|Rent|50|2", "[1] In|Total Rent|150.00|3",
        "In|Fees|25|3", "[1] In|Total Fees|25.00|3", "[0] Total In||175.00|",
        "Out|Tax|10|4", "[1] Out|Total Tax|10.00|4", "[0] Total Out||10.00|",
        "[-1] GrandTotal||185.00|"}));
    EXPECT_TRUE(grid.Cell(Grid_Cell::Font_Bold, 3, 2).toBool());
    // Row 6 is "Total In": three detail rows and two inner totals come before it below the
    // heading.
    EXPECT_EQ(grid.Cell(Grid_Cell::Fore_Color, 6, 0).value<QColor>(), red);
    EXPECT_DOUBLE_EQ(grid.ValueMatrix(10, 2), 185);

    // A default caption names the group; the grand total's is "Grand Total".
    grid.Subtotal(1);
    // The heading and the four detail rows are left; removing totals does not touch the rows they
    // were made from.
    EXPECT_EQ(grid.Rows(), 5);
    grid.Subtotal(2, 0, 2);
    grid.Subtotal(2, -1, 2);
    EXPECT_EQ(grid.TextMatrix(4, 0), "Total In");
    EXPECT_EQ(grid.TextMatrix(7, 0), "Grand Total");
    EXPECT_EQ(grid.TextMatrix(7, 2), "185");

    // Other functions, over one group.
    grid.Subtotal(1);
    // Over 100, 50, 25 and 10, function 4 counts, 5 averages (185 / 4 = 46.25), 6 takes the
    // largest and 7 the smallest. Function 3 gives a percentage, which is 100 for the whole grid.
    const std::pair<int, const char*> functions[] = {{4, "4"}, {5, "46.25"}, {6, "100"}, {7, "10"}, {3, "100"}};
    for (const auto& [function, expected] : functions) {
        // The previous total is removed first, so the last row holds this function's result alone.
        grid.Subtotal(1);
        grid.Subtotal(function, -1, 2);
        EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, 2), expected) << function;
    }
}

TEST(GridSubtotals, NestedGroupsAboveCarryTheirGroupsValues) {
    VSFlexGrid grid;
    fill(grid, 3, {"A\tL1\t10", "A\tL1\t20", "A\tL2\t5", "B\tL1\t7"});
    grid.SetSubtotalPosition(1);
    // "%s" in a caption stands for the group's value, so the total for A is headed simply "A".
    grid.Subtotal(2, 0, 2, {}, {}, {}, true, QStringLiteral("%s"));
    // Here the outer group was added first, the reverse of the test above, and the inner totals
    // still find their place within it. Each carries its outer value as well, as in "[1] A|L1|30".
    grid.Subtotal(2, 1, 2, {}, {}, {}, true, QStringLiteral("%s"));
    grid.Subtotal(2, -1, 2, {}, {}, {}, true, QStringLiteral("GrandTotal"));
    EXPECT_EQ(dump(grid), (QStringList{"[-1] GrandTotal||42", "[0] A||35", "[1] A|L1|30", "A|L1|10", "A|L1|20",
                                       "[1] A|L2|5", "A|L2|5", "[0] B||7", "[1] B|L1|7", "B|L1|7"}));

    // Collapsing a team hides its rows up to the next team.
    grid.SetIsCollapsed(2, 2);
    // Row 2 is the total for A. Its part runs from row 3 to row 7, the inner totals for L1 and L2
    // included, and B in row 8 begins the next group.
    for (int r = 3; r <= 7; ++r) EXPECT_TRUE(grid.RowHidden(r)) << r;
    EXPECT_FALSE(grid.RowHidden(8));
    // State 0 opens the group again with the inner groups inside it, while state 2 closed it.
    grid.SetIsCollapsed(2, 0);
    for (int r = 1; r < grid.Rows(); ++r) EXPECT_FALSE(grid.RowHidden(r)) << r;

    // Showing subtotal rows only.
    grid.SetIsCollapsed(1, 1);
    // State 1, set on the grand total, reaches the whole grid: detail rows are hidden and totals
    // of each level stay in view.
    for (int r = 2; r < grid.Rows(); ++r) EXPECT_EQ(grid.RowHidden(r), !grid.IsSubtotal(r)) << r;
}

TEST(GridSubtotals, OutlineLevelsOpenAndCloseTheTree) {
    // The menu window's tree: every row a node at its depth.
    VSFlexGrid grid;
    fill(grid, 1, {"ROOT", "Masters", "Company", "Sub", "Item", "Vouchers", "Cash", "Exit"});
    // One level for each row, in the order of the names above. A row belongs to the nearest row
    // above it with a smaller level, so Item at 5 hangs under Sub at 4.
    const int levels[] = {1, 2, 3, 4, 5, 2, 3, 2};
    for (int i = 0; i < 8; ++i) {
        grid.SetIsSubtotal(i + 1, true);
        grid.SetRowOutlineLevel(i + 1, levels[i]);
    }
    orv::ui::Grid_Driver driver(grid);
    // Rows down to level 2 stay visible and deeper ones close. The log then holds a single event
    // for the whole grid, with -1 as its row, not one for each row closed.
    grid.Outline(2);
    QStringList shown;
    for (int r = 1; r < grid.Rows(); ++r)
        if (!grid.RowHidden(r)) shown << grid.TextMatrix(r, 0);
    EXPECT_EQ(shown, (QStringList{"ROOT", "Masters", "Vouchers", "Exit"}));
    EXPECT_EQ(driver.Log(), QStringList{"AfterCollapse(-1,2)"});
    grid.SetIsCollapsed(2, 0);
    EXPECT_FALSE(grid.RowHidden(3));
    EXPECT_TRUE(grid.RowHidden(4));  // "Company" is still collapsed
    // A level of -1 opens the tree completely, including the inner nodes that were still closed;
    // level 1 then leaves ROOT alone in view.
    grid.Outline(-1);
    for (int r = 1; r < grid.Rows(); ++r) EXPECT_FALSE(grid.RowHidden(r));
    grid.Outline(1);
    for (int r = 2; r < grid.Rows(); ++r) EXPECT_TRUE(grid.RowHidden(r));
}

TEST(GridOut, TableCarriesTextsValuesAndTheLookOfEachRow) {
    VSFlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(1);
    grid.SetTextMatrix(0, 0, QStringLiteral("Code"));
    grid.SetTextMatrix(0, 1, QStringLiteral("Amount"));
    grid.SetColFormat(1, QStringLiteral("0.00"));
    grid.SetColHidden(2, true);
    grid.SetColWidth(0, 900);
    grid.SetColKey(1, QStringLiteral("AMT"));
    grid.AddItem({"0012", "1234.5", "h"});
    grid.AddItem({"0013", "-2", "h"});
    grid.AddItem({"0014", "n/a", "h"});
    grid.SetRowHidden(3, true);
    grid.SetSubtotalPosition(0);
    grid.Subtotal(2, -1, 1, QStringLiteral("#,##0.00"), {}, QColor(0, 0, 255), true, QStringLiteral("Total"));

    // Hidden rows and columns stay in the table, marked as hidden, so row and column numbers match
    // the grid's. The five rows are the heading, three lines and the total.
    const orv::ui::Grid_Table t = grid.Table();
    ASSERT_EQ(t.rows.size(), 5u);
    ASSERT_EQ(t.columns.size(), 3u);
    EXPECT_EQ(t.fixedRows, 1);
    EXPECT_EQ(t.columns[0].widthTwips, 900);
    EXPECT_EQ(t.columns[1].key, "AMT");
    // One text such as "n/a" does not stop the column from being numeric, while the leading zeros
    // of "0012" keep the first column as text.
    EXPECT_TRUE(t.columns[1].numeric);
    EXPECT_FALSE(t.columns[0].numeric);
    EXPECT_TRUE(t.columns[2].hidden);
    EXPECT_TRUE(t.columns[1].alignment & Qt::AlignRight);
    EXPECT_EQ(t.rows[0].text[1], "Amount");
    EXPECT_EQ(t.rows[1].text[1], "1234.50");
    // The text carries the format but the value is the plain number, so whoever prints the table
    // can work with 1234.5 and need not parse "1234.50".
    EXPECT_EQ(t.rows[1].value[1], QVariant(1234.5));
    EXPECT_EQ(t.rows[1].value[0], QVariant(QStringLiteral("0012")));  // codes stay text
    EXPECT_EQ(t.rows[3].value[1], QVariant(QStringLiteral("n/a")));
    EXPECT_TRUE(t.rows[3].hidden);
    EXPECT_FALSE(t.rows[1].subtotal);
    EXPECT_TRUE(t.rows[4].subtotal);
    EXPECT_EQ(t.rows[4].outlineLevel, -1);
    EXPECT_TRUE(t.rows[4].bold);
    EXPECT_FALSE(t.rows[1].bold);
    EXPECT_EQ(t.rows[4].text[0], "Total");
    EXPECT_EQ(t.rows[4].text[1], "1232.50");    // the column's format over the total's own
    // 1234.5 less 2 is 1232.5; the "n/a" adds nothing to the sum.
    EXPECT_EQ(t.rows[4].value[1], QVariant(1232.5));
}

TEST(GridOut, SaveGridWritesCommaSeparatedTextAsShown) {
    VSFlexGrid grid;
    fill(grid, 3, {"A,1\t1250\tsaid \"hi\"", "B\t2.5\ttwo\nlines"});
    grid.SetTextMatrix(0, 0, QStringLiteral("Code"));
    grid.SetTextMatrix(0, 1, QStringLiteral("Amount"));
    grid.SetTextMatrix(0, 2, QStringLiteral("Note"));
    grid.SetColFormat(1, QStringLiteral("#,##0.00"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Export1.csv"));
    ASSERT_TRUE(grid.SaveGrid(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Texts quoted, numbers bare, a formula kept as text.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              "\"Code\",\"Amount\",\"Note\"\r\n\"A,1\",\"1,250.00\",\"said \"\"hi\"\"\"\r\n\"B\",2.50,\"two lines\"\r\n");
    // With false the fixed rows are left out, so the file starts at the first line of data.
    ASSERT_TRUE(grid.SaveGrid(path, false));
    // Closed and opened again so that reading starts at the beginning of the file just written.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).startsWith("\"A,1\""));
    // A path that cannot be written gives false and no exception, so a caller has to look at the
    // result.
    EXPECT_FALSE(grid.SaveGrid(dir.filePath(QStringLiteral("no/such/folder/x.csv"))));
}

// The grid's rows below the fixed ones as SaveGrid writes them.
QString saved(const VSFlexGrid& grid) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Export1.csv"));
    QFile f(path);
    // The grid is saved before the file is opened, as the file does not exist until then.
    if (!grid.SaveGrid(path, false) || !f.open(QIODevice::ReadOnly)) {
        // A function that returns a value cannot use the ASSERT macros, which return nothing; this
        // marks the test as failed and lets it go on with an empty string.
        ADD_FAILURE() << "cannot save the grid";
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

// A stored text that a spreadsheet would run as a formula is written as text.
TEST(GridOut, SaveGridKeepsFormulasAsText) {
    VSFlexGrid grid;
    // An apostrophe goes before a text that starts with =, +, @ or - and is not a number. "-5" is
    // a number and stays bare, while "-x" gets the apostrophe.
    fill(grid, 2, {"=1+2\t-5", "+SUM(A1)\t@x", "-x\t12"});
    EXPECT_EQ(saved(grid), "\"'=1+2\",-5\r\n\"'+SUM(A1)\",\"'@x\"\r\n\"'-x\",12\r\n");
}

// A figure as the grid's own formats show it, negative too, is written as a
// figure, not behind the formula guard; every number-like text as the
// table of them says.
TEST(GridOut, SaveGridWritesTheFormatsFiguresAsFigures) {
    VSFlexGrid grid;
    grid.SetCols(5);
    grid.SetRows(1);
    grid.AddItem({"-1234.5", "-0.5", "-12.5", "12.5", "-0.25"});
    const char* formats[] = {"#,##0.00", "####.00", "(0.00)", "(0.00)", "#,###.#0"};
    for (int c = 0; c < 5; ++c) grid.SetColFormat(c, QString::fromLatin1(formats[c]));
    // The quotes around "-1,234.50" are there for its comma, and no apostrophe precedes it. A
    // format with a single section puts the minus in front of its brackets, so -12.5 becomes
    // "-(12.50)".
    EXPECT_EQ(saved(grid), "\"-1,234.50\",-.50,\"-(12.50)\",\"(12.50)\",-.25\r\n");

    const std::vector<orv::test::Csv_Cell> cells = orv::test::Number_Like_Cells();
    VSFlexGrid texts;
    texts.SetCols(2);
    texts.SetRows(1);
    // The second column shows where the first cell ends: a wrongly quoted text would run into
    // "next".
    for (const orv::test::Csv_Cell& c : cells) texts.AddItem({c.cell, QStringLiteral("next")});
    const QStringList lines = saved(texts).split(QStringLiteral("\r\n"));
    // The text ends with a line break, so splitting leaves one empty piece after the last row.
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(cells.size()) + 1);
    for (size_t r = 0; r < cells.size(); ++r)
        EXPECT_EQ(lines[static_cast<qsizetype>(r)], cells[r].written + ",\"next\"") << cells[r].cell.toStdString();
}

// A stored text holding a tab or a line break keeps its one cell: in the
// grid, in the comma-separated file (a blank for each, as on the print
// grid's report line and on any text report's line).
TEST(GridOut, AStoredTabOrLineBreakKeepsItsCell) {
    const QString narration = QStringLiteral("Bought\tchairs\r\nfor the office");
    VSFlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(1);
    // Added as a list, not as a line split at tabs, so the tab in "Bull\tBrokers" is part of its
    // cell.
    grid.AddItem({narration, QStringLiteral("Bull\tBrokers"), QStringLiteral("1000.00")});
    EXPECT_EQ(dump(grid), (QStringList{narration + "|Bull\tBrokers|1000.00"}));
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("Export1.csv"));
    ASSERT_TRUE(grid.SaveGrid(csv, false));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "\"Bought chairs  for the office\",\"Bull Brokers\",1000.00\r\n");

    QStringList rowLines;
    // The other report lines, such as headings, are passed over; only lines holding one of the two
    // texts are kept.
    for (const auto& coded : orv::ui::Grid_Report_Lines(grid.Table(), {}, {30, 15, 10}))
        if (const QString& line = coded.Text(); line.contains(QLatin1String("office")) || line.contains(QLatin1String("Bull")))
            rowLines << line;
    // The widths are 30, 15 and 10 with a blank between columns. The narration takes 29 places, so
    // two blanks follow it; "Bull Brokers" takes 12 of 15, so four follow.
    EXPECT_EQ(rowLines.join(QLatin1Char('|')).toStdString(), "Bought chairs  for the office  Bull Brokers    1000.00");

    const QString report = dir.filePath(QStringLiteral("Report.txt"));
    {
        // The braces end the report's life before its file is opened for reading.
        orv::shell::Report_File r(report);
        r.Print(QStringLiteral("Bull\tBrokers"));
        // "Bull Brokers" fills 12 places, its tab counting as one, and seven blanks bring the next
        // text to column 20.
        r.Tab(20);
        r.Print_Line(narration);
        r.Print_Line(QStringLiteral("next"));
    }
    QFile written(report);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()),
              QStringLiteral("Bull Brokers       Bought chairs  for the office\r\nnext\r\n"));
}

class GridBinding : public orv::test::DbTest {};

TEST_F(GridBinding, ABoundGridShowsOneColumnPerFieldWithTheNamesAsHeadings) {
    conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_grid_t (id INTEGER, name VARCHAR(20), amt NUMERIC(18,2))"));
    conn().Execute(QStringLiteral("INSERT INTO orv_grid_t VALUES (?, ?, ?)"), {1, QStringLiteral("One"), 10.5});
    conn().Execute(QStringLiteral("INSERT INTO orv_grid_t VALUES (?, ?, ?)"), {2, QString(), 20});
    orv::db::Recordset rs(conn());
    rs.Open(QStringLiteral("SELECT id AS Asset_Id, name, amt FROM orv_grid_t ORDER BY id"));
    rs.MoveLast();
    VSFlexGrid grid;
    // Set before binding on purpose: SetDataSource has to replace the grid's shape, and the check
    // for no fixed columns below would mean little without it.
    grid.SetFixedCols(1);
    grid.SetDataSource(rs);
    EXPECT_EQ(rs.AbsolutePosition(), 1);  // the recordset stays where it was
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    // Compared in lower case because databases differ over the case of an unquoted name;
    // PostgreSQL folds it to lower case.
    EXPECT_EQ(grid.TextMatrix(0, 0).toLower(), "asset_id");
    EXPECT_EQ(grid.TextMatrix(0, 1).toLower(), "name");
    EXPECT_EQ(grid.TextMatrix(1, 1), "One");
    EXPECT_EQ(grid.TextMatrix(2, 1), "");
    EXPECT_DOUBLE_EQ(grid.ValueMatrix(1, 2), 10.5);
    EXPECT_DOUBLE_EQ(grid.ValueMatrix(2, 2), 20);
}

// A column of amounts, the widest the books hold beside small ones, reads in
// one shape (a number's plain text, no trailing zeros) and types the bound
// grid's column as numbers whichever row comes first; a walk reads alike.
TEST_F(GridBinding, AColumnOfAmountsOfEveryWidthReadsInOneShape) {
    conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_grid_t (id INTEGER, amt NUMERIC(18,2))"));
    // The limit is asked of the connection, since the databases do not hold the same widest
    // figure.
    const qint64 widest = orv::money::Max_Book_Paise(conn());
    // An amount's place in this list is its id, so a row can be matched to its amount whatever
    // order it is read in. 10050 paise read as the plain text "100.5" and show as "100.50".
    const std::vector<qint64> amounts = {widest, 10050, 1000000000000000LL, -widest, 12};
    for (size_t i = 0; i < amounts.size(); ++i)
        conn().Execute(QStringLiteral("INSERT INTO orv_grid_t VALUES (?, ?)"),
                       {static_cast<int>(i), orv::money::DbAmount(amounts[i])});
    // Reading both ways puts first the widest figure and then the 12 paise, so a column typed from
    // its first row alone would be caught.
    for (const char* order : {"id", "id DESC"}) {
        SCOPED_TRACE(order);
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT id, amt FROM orv_grid_t ORDER BY %1").arg(QString::fromLatin1(order)));
        VSFlexGrid grid;
        grid.SetDataSource(rs);
        EXPECT_EQ(grid.ColDataType(1), 5);
        grid.SetColFormat(1, QStringLiteral("0.00"));
        for (int r = 1; r < grid.Rows(); ++r) {
            const qint64 paise = amounts[static_cast<size_t>(grid.TextMatrix(r, 0).toInt())];
            EXPECT_EQ(grid.TextMatrix(r, 1), orv::money::PlainPaiseText(paise));
            EXPECT_EQ(grid.Display_Text(r, 1), orv::money::PaiseText(paise));
        }
    }
    // The query has no ORDER BY, so each amount is looked up by the row's id and not by counting
    // rows.
    orv::db::For_Each_Row(conn(), QStringLiteral("SELECT id, amt FROM orv_grid_t"), {}, [&](const orv::db::Row_Values& row) {
        EXPECT_EQ(row["amt"].Str(), orv::money::PlainPaiseText(amounts[static_cast<size_t>(row["id"].Int())]));
    });
}

// A block load holds the grid's redraw off and gives it back as it was, the
// cells written meanwhile all there; a load that throws gives it back too.
TEST(GridRedraw, AHeldRedrawComesBackAsItWasAndTheCellsWrittenStand) {
    VSFlexGrid grid;
    grid.show();
    grid.SetCols(3);
    grid.SetRows(1);
    {
        orv::ui::Redraw_Held held(grid);
        EXPECT_FALSE(grid.Redraw());
        grid.SetRows(101);
        for (int r = 1; r <= 100; ++r)
            for (int c = 0; c < 3; ++c) grid.SetTextMatrix(r, c, QString::number(r * 10 + c));
        {
            orv::ui::Redraw_Held inner(grid);
        }
        EXPECT_FALSE(grid.Redraw());  // the inner hold found it off and leaves it so
    }
    EXPECT_TRUE(grid.Redraw());
    // The hold must give back Qt's own update flag as well as the grid's Redraw setting, or the
    // grid would stay frozen on screen.
    EXPECT_TRUE(grid.updatesEnabled());
    EXPECT_EQ(grid.TextMatrix(100, 2), QStringLiteral("1002"));
    try {
        // The exception destroys the hold on its way out, so a failed load needs no code of its
        // own to turn drawing back on.
        orv::ui::Redraw_Held held(grid);
        throw std::runtime_error("the load failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(grid.Redraw());
    grid.SetRedraw(false);
    {
        orv::ui::Redraw_Held held(grid);
    }
    EXPECT_FALSE(grid.Redraw());  // a form that turned it off keeps it off
}

// A row written whole, and a block of cells given one setting and then
// cleared: what a listing of many lines does.
TEST(GridRows, ARowWrittenWholeAndABlockOfCellsSetAndCleared) {
    VSFlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(3);
    // The row is written over its full width: the missing third cell becomes empty, and in the
    // next row a fourth text is dropped.
    grid.Set_Row_Texts(1, {QStringLiteral("a"), QStringLiteral("b")});
    grid.Set_Row_Texts(2, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("dropped")});
    EXPECT_EQ(dump(grid), (QStringList{"a|b|", "x|y|z"}));
    // Row 3 is one past the end. Writing a whole row does not add it; Add_Rows or SetRows has to
    // do that.
    EXPECT_THROW(grid.Set_Row_Texts(3, {}), std::out_of_range);
    // Rows added whole go after the last, each as wide as the grid.
    std::vector<std::vector<QString>> more{{QStringLiteral("p")}, {QStringLiteral("q"), QStringLiteral("r"),
                                                                   QStringLiteral("s"), QStringLiteral("dropped")}};
    // The rows are moved in, so `more` is not to be read after this call.
    grid.Add_Rows(std::move(more));
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(dump(grid), (QStringList{"a|b|", "x|y|z", "p||", "q|r|s"}));
    grid.SetRows(3);

    const QColor back(0xFF, 0xFF, 0xE1);
    // The plain colour is read from the grid before the change and not written as a constant, as
    // it may depend on the style.
    const QColor plain = grid.Cell(Grid_Cell::Back_Color, 1, 0).value<QColor>();
    // The two pairs are the block's first and last cell, both included; cell (1, 0) lies outside
    // and must keep the plain colour.
    grid.SetCell(Grid_Cell::Back_Color, 1, 1, 2, 2, back);
    // A second setting on a coloured cell, there to show that clearing the colour later does not
    // take it along.
    grid.SetCell(Grid_Cell::Data, 2, 2, QStringLiteral("stamp"));
    EXPECT_EQ(grid.Cell(Grid_Cell::Back_Color, 2, 2).value<QColor>(), back);
    EXPECT_EQ(grid.Cell(Grid_Cell::Back_Color, 1, 0).value<QColor>(), plain);
    QPixmap pic(4, 4);
    pic.fill(Qt::red);
    grid.SetCell(Grid_Cell::Picture, 1, 1, pic);
    EXPECT_EQ(grid.Cell(Grid_Cell::Picture, 1, 1).value<QPixmap>().width(), 4);
    // An empty pixmap removes the picture, as an empty QVariant removes the colour below.
    grid.SetCell(Grid_Cell::Picture, 1, 1, QPixmap());
    EXPECT_TRUE(grid.Cell(Grid_Cell::Picture, 1, 1).value<QPixmap>().isNull());
    // Clearing the colour leaves the cell's other settings alone.
    grid.SetCell(Grid_Cell::Back_Color, 1, 1, 2, 2, QVariant());
    EXPECT_EQ(grid.Cell(Grid_Cell::Back_Color, 2, 2).value<QColor>(), plain);
    EXPECT_EQ(grid.Cell(Grid_Cell::Data, 2, 2).toString(), QStringLiteral("stamp"));
}

TEST(GridSpeed, TenThousandRowsFillQuickly) {
    VSFlexGrid grid;
    grid.resize(800, 600);
    grid.show();
    grid.SetCols(10);
    grid.SetRows(1);
    QElapsedTimer timer;
    timer.start();
    // Drawing is left on and the grid is shown, so the time includes what a form pays when it
    // fills a grid without holding the redraw.
    for (int i = 0; i < 10000; ++i)
        grid.AddItem(QStringLiteral("%1\tName %1\t%2\tA\tB\tC\tD\tE\tF\tG").arg(i).arg(i * 1.25).split(QLatin1Char('\t')));
    // restart() returns the time so far and begins again at zero, so each figure covers its own
    // step alone.
    const qint64 addItem = timer.restart();
    // Going down to the heading first empties the grid; the rows made next are then written cell
    // by cell, and this reshaping counts in the second figure.
    grid.SetRows(1);
    grid.SetRows(10001);
    for (int r = 1; r <= 10000; ++r)
        for (int c = 0; c < 10; ++c) grid.SetTextMatrix(r, c, QString::number(r * 10 + c));
    const qint64 textMatrix = timer.restart();
    grid.SetColFormat(2, QStringLiteral("0.00"));
    grid.SetSubtotalPosition(0);
    grid.Subtotal(2, -1, 2, QStringLiteral("0.00"));
    const qint64 total = timer.restart();
    const orv::ui::Grid_Table table = grid.Table();
    const qint64 tableTime = timer.elapsed();
    std::cout << "AddItem " << addItem << " ms, TextMatrix " << textMatrix << " ms, Subtotal " << total
              << " ms, Table " << tableTime << " ms\n";
    EXPECT_LT(addItem, 1500);
    EXPECT_LT(textMatrix, 1500);
    EXPECT_LT(total, 1500);
    // The heading, ten thousand rows and the total.
    EXPECT_EQ(table.rows.size(), 10002u);
    // Column 2 now holds r * 10 + 2. Ten times the sum of 1 to 10000 is 500050000, and ten
    // thousand twos add 20000.
    EXPECT_EQ(grid.TextMatrix(10001, 2), "500070000.00");

    // The voucher line grid's width.
    VSFlexGrid lines;
    // Many columns and few rows: the limit below guards the cost of a row that grows with its
    // width.
    lines.SetCols(113);
    lines.SetRows(2);
    timer.restart();
    for (int i = 0; i < 500; ++i) lines.AddItem();
    EXPECT_LT(timer.elapsed(), 1000);
}

} // namespace

namespace {

TEST(GridLook, AFontChangeKeepsTheWidthsAndHeightsTheFormSet) {
    orv::ui::VSFlexGrid g;
    g.SetCols(2);
    g.SetRows(3);
    g.SetColWidth(0, 6000);
    g.SetRowHeight(1, 600);
    // The font changes after the sizes are set. A size the form has chosen must win over what the
    // larger font would ask for; in the opposite order the test would prove nothing.
    g.SetFontName(QStringLiteral("Times New Roman"));
    g.SetFontSize(14);
    EXPECT_EQ(g.ColWidth(0), 6000);
    EXPECT_EQ(g.RowHeight(1), 600);
}

} // namespace
