/*
 * Shows one company's holdings for each day of a range, as quantity and value in four blocks, with
 * a total of the blocks on show. The fund options are not passed to the query: they act by hiding
 * blocks, and the total then skips what is hidden. The grid must therefore be laid out for the
 * current options before the days are filled in. The block columns, the visibility flags, the
 * day's figures and the print captions run in one shared order of four, so a change to one needs
 * the same change in the others.
 */
#include "equity/forms/Rep_Equity_Stock_Crisil.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "equity/core/Stock_Movement.h"
#include "equity/forms/Stock_Grid_Kit.h"
#include "equity/reports/Equity_Stock_Reports.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace orv::ui;
using orv::equity::Day_Block;
using orv::equity::Stock_Column;

namespace {

// The break inside each caption spreads it over two header lines on screen; cmdPrint_Click swaps
// in one-line captions for the printout.
const char* const Inv_Omf = "Inventory \r\n(Other than Mutual Fund)";
const char* const Ins_Omf = "Investment \r\n(Other than Mutual Fund)";
const char* const Inv_Mf = "Inventory \r\n(Mutual Fund)";
const char* const Ins_Mf = "Investment \r\n(Mutual Fund)";

// The columns of the daily stock grid: the day, then five blocks of a
// quantity, a value and an average each; the table below follows these keys.
namespace day {
// Within a block.
constexpr int Qty = 0, Value = 1, Average = 2, Block_Width = 3;
// Each key is the first column of its block, and adding Qty, Value or Average reaches the cell.
// The blocks start at 1, 4, 7 and 10, Total at 13, and Count is 16, so the total value sits in
// column 14.
enum : int {
    Ason, Inv_Omf, Ins_Omf = Inv_Omf + Block_Width, Inv_Mf = Ins_Omf + Block_Width, Ins_Mf = Inv_Mf + Block_Width,
    Total = Ins_Mf + Block_Width, Count = Total + Block_Width
};
} // namespace day

// The bare block names in this table are the caption strings above; the column keys of the same
// names need day:: in front.
const Stock_Column Columns[] = {
    {"Stock ason", "", 1300, 12, ""},
    {Inv_Omf, "Quantity", 1200, 11, "0.00"}, {Inv_Omf, "Value", 1200, 15, "0.00"}, {Inv_Omf, "Average", 950, 7, ""},
    {Ins_Omf, "Quantity", 1200, 11, "0.00"}, {Ins_Omf, "Value", 1200, 15, "0.00"}, {Ins_Omf, "Average", 950, 7, ""},
    {Inv_Mf, "Quantity", 1100, 11, "0.00"},  {Inv_Mf, "Value", 1100, 15, "0.00"},  {Inv_Mf, "Average", 950, 7, ""},
    {Ins_Mf, "Quantity", 1100, 11, "0.00"},  {Ins_Mf, "Value", 1100, 15, "0.00"},  {Ins_Mf, "Average", 950, 7, ""},
    {"Total", "Quantity", 1100, 11, "0.00"}, {"Total", "Value", 1100, 15, "0.00"}, {"Total", "Average", 950, 7, ""},
};
// Catches a missing or extra entry, but not two entries in the wrong order.
static_assert(std::size(Columns) == day::Count);

// The first column of each block, in the order of the day's figures.
constexpr int Block_Col[4] = {day::Inv_Omf, day::Ins_Omf, day::Inv_Mf, day::Ins_Mf};

} // namespace

Rep_Equity_Stock_Crisil::Rep_Equity_Stock_Crisil() : Rep_Equity_Stock(true) {
    Form_Rows dates(this);
    dtp_ason_From = dates.Date("dtp_ason_From", QStringLiteral("Stock as on : From "));
    dtp_ason_To = dates.Date("dtp_ason_To", QStringLiteral("To"));
    criteria_->insertLayout(1, dates.Layout());
    Form_Rows mf(this);
    const auto o = mf.Options(QStringLiteral("Mutual Fund"), {{"Opt_MF", QStringLiteral("Mutual Fund")},
                                                              {"Opt_OMF", QStringLiteral("Other than MF")},
                                                              {"Opt_MF_Both", QStringLiteral("Both")}});
    Opt_MF = o[0];
    Opt_OMF = o[1];
    Opt_MF_Both = o[2];
    // Position 3 counts the date row already put in at 1, so the order of the two insertions
    // matters.
    criteria_->insertLayout(3, mf.Layout());
    // Setting a button from code does not emit clicked, so the default chosen in Form_Load does
    // not lay out the grid through this handler.
    for (QRadioButton* b : {Opt_MF, Opt_OMF, Opt_MF_Both})
        On(b, &QRadioButton::clicked, this, [this] { Setup_Stock_Grid(); });
}

void Rep_Equity_Stock_Crisil::Form_Load() {
    // One reading of the server's clock fills both boxes, so the range opens as a single day even
    // around midnight.
    const QDate today = App_Conn().ServerNow().date();
    dtp_ason_From->Set_Value(today);
    dtp_ason_To->Set_Value(today);
    Opt_MF_Both->setChecked(true);
    // The base load comes last, so whatever it does finds the dates and the fund choice already
    // set.
    Rep_Equity_Stock::Form_Load();
}

void Rep_Equity_Stock_Crisil::Setup_Stock_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    orv::equity::Lay_Out_Stock_Grid(g, Columns, std::size(Columns));
    // The first header row is made taller, and wrapping turned on, to hold the two-line captions.
    g.SetRowHeight(0, 500);
    g.SetWordWrap(true);
    // a block shows when both the group and the fund options allow it
    const bool inventory = !Opt_Investment->isChecked(), investment = !Opt_Inventory->isChecked();
    // Opt_MF_Both is assigned last of the three, so once it is set the other two can be read as
    // well. Until then both fund kinds count as wanted.
    const bool mf = Opt_MF_Both == nullptr || !Opt_OMF->isChecked();
    const bool omf = Opt_MF_Both == nullptr || !Opt_MF->isChecked();
    // In the order of Block_Col. With Investment and Mutual Fund chosen only the fourth flag is
    // true, which leaves columns 10 and 11 visible beside the day and the total.
    const bool shown[4] = {inventory && omf, investment && omf, inventory && mf, investment && mf};
    for (int b = 0; b < 4; ++b)
        for (int c = Block_Col[b] + day::Qty; c <= Block_Col[b] + day::Value; ++c) g.SetColHidden(c, !shown[b]);
    // The averages stay hidden whatever the options say, and cmdView_Click leaves them unfilled.
    for (int c : {day::Inv_Omf, day::Ins_Omf, day::Inv_Mf, day::Ins_Mf, day::Total})
        g.SetColHidden(c + day::Average, true);
}

void Rep_Equity_Stock_Crisil::cmdView_Click() {
    Need_Company();
    Wait_Cursor wait;
    Clear_Rows();
    const auto days = orv::equity::Query_Stock_By_Day(App_Conn(), Tag(Txt_Company).toInt(), dtp_ason_From->Value(),
                                                      dtp_ason_To->Value(), Group_Filter());
    VSFlexGrid& g = *PG->Inner_Grid;
    // Two header rows come before the days: 31 days make 33 rows, filled from row 2 on.
    g.SetRows(static_cast<int>(days.size()) + 2);
    int row = 2;
    for (const auto& d : days) {
        g.SetTextMatrix(row, day::Ason, Format_Sql_Date(d.day));
        qint64 qty = 0;  // Qty4
        qint64 paise = 0;
        for (int b = 0; b < 4; ++b) {
            const int c = Block_Col[b];
            // A day whose any flag is false gets blank block cells, while its total is still
            // written below.
            g.SetTextMatrix(row, c + day::Qty, d.any ? orv::equity::Qty4_Text(d.qty[b]) : QString());
            g.SetTextMatrix(row, c + day::Value, d.any ? orv::equity::Paise_Text(d.paise[b]) : QString());
            // The layout hides quantity and value together, so the quantity column answers for the
            // whole block. A hidden block has its text written but adds nothing to the total.
            if (g.ColHidden(c + day::Qty)) continue;
            qty += d.qty[b];
            paise += d.paise[b];
        }
        g.SetTextMatrix(row, day::Total + day::Qty, orv::equity::Qty4_Text(qty));
        g.SetTextMatrix(row, day::Total + day::Value, orv::equity::Paise_Text(paise));
        ++row;
    }
}

void Rep_Equity_Stock_Crisil::cmdPrint_Click() {
    VSFlexGrid& g = *PG->Inner_Grid;
    const char* oneLine[4] = {"Inventory(Other than MF)", "Investment (Other than MF)", "Inventory (MF)",
                              "Investment (MF)"};
    // The hidden average column gets the caption too, so the header text is the same across the
    // block.
    for (int b = 0; b < 4; ++b)
        for (int c = Block_Col[b]; c < Block_Col[b] + day::Block_Width; ++c)
            g.SetTextMatrix(0, c, QLatin1String(oneLine[b]));
    const QString title = QStringLiteral("Equity Stock between ") +
                          dtp_ason_From->Value().toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" and ") +
                          dtp_ason_To->Value().toString(QStringLiteral("dd-MMM-yyyy"));
    // the two-line captions come back whatever the print does
    struct Restore {
        VSFlexGrid& g;
        ~Restore() {
            // Columns still holds the screen captions, so columns 1 to 12 are rewritten from it;
            // the total's caption was not changed above.
            for (int c = day::Inv_Omf; c < day::Total; ++c) g.SetTextMatrix(0, c, QString::fromUtf8(Columns[c].top));
        }
    } restore{g};
    Print_Grid(title);
}
