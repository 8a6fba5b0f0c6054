/*
 * Shows one company's stock as on a date, one row per equity with inventory, investment and total
 * figures. The chosen equity group acts twice: as a filter code in the query and as hidden columns
 * in the grid. View needs a company, clears the rows, reads the stock, fills the grid below its
 * two heading rows and adds a grand total. Picking a company or leaving the date box drops the old
 * rows, so that they don't stand under new criteria. A daily variant shares this code but gets no
 * date box here.
 */
#include "equity/forms/Rep_Equity_Stock.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "equity/core/Stock_Movement.h"
#include "equity/forms/Stock_Grid_Kit.h"
#include "equity/reports/Equity_Stock_Reports.h"
#include "platform/db/Refusal.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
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
#include <QVBoxLayout>

using namespace orv::ui;
using orv::equity::Stock_Column;

namespace {

// The columns of the stock grid; the table below follows these keys.
namespace stk {
// The average columns hold their places in the numbering although Setup_Stock_Grid hides them and
// View writes nothing to them.
enum : int {
    Equity_Id, Equity, Inv_Qty, Inv_Value, Inv_Average, Ins_Qty, Ins_Value, Ins_Average, Total_Qty, Total_Value,
    Total_Average, Count
};
}
const Stock_Column Columns[] = {
    {"", "", 0, 1, ""},
    {"Equity", "", 1750, 40, ""},
    {"Inventory", "Quantity", 1100, 11, "0.00"},
    {"Inventory", "Value", 1100, 15, "0.00"},
    {"Inventory", "Average", 950, 7, ""},
    {"Investment", "Quantity", 1100, 11, "0.00"},
    {"Investment", "Value", 1100, 15, "0.00"},
    {"Investment", "Average", 950, 7, ""},
    {"Total", "Quantity", 1100, 11, "0.00"},
    {"Total", "Value", 1100, 15, "0.00"},
    {"Total", "Average", 950, 7, ""},
};
// Guards the number of entries only; their order has to be kept by hand.
static_assert(std::size(Columns) == stk::Count);

} // namespace

Rep_Equity_Stock::Rep_Equity_Stock() : Rep_Equity_Stock(false) {}

Rep_Equity_Stock::Rep_Equity_Stock(bool daily) : daily_(daily) { Build(daily); }

void Rep_Equity_Stock::Build(bool daily) {
    setWindowTitle(daily ? QStringLiteral("Equity Stock for CRISIL") : QStringLiteral("Equity Stock"));
    outer_ = new QVBoxLayout(this);
    criteria_ = new QHBoxLayout();
    Form_Rows rows(this);
    const Pick_Row company =
        rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.width = 250, .readOnly = true});
    Txt_Company = company.box;
    Cmd_Company = company.button;
    // In the daily variant dtp_ason stays null, which is why the shared methods test it before
    // use.
    if (!daily) dtp_ason = rows.Date("dtp_ason", QStringLiteral("Stock as on"));
    criteria_->addLayout(rows.Layout());
    Form_Rows opts(this);
    const auto group = opts.Options(QStringLiteral("Equity Group"), {{"Opt_Inventory", QStringLiteral("Inventory")},
                                                                     {"Opt_Investment", QStringLiteral("Investment")},
                                                                     {"Opt_Both", QStringLiteral("Both")}});
    Opt_Inventory = group[0];
    Opt_Investment = group[1];
    Opt_Both = group[2];
    criteria_->addLayout(opts.Layout());
    criteria_->addStretch();
    outer_->addLayout(criteria_);
    PG = new PrintGrid(this);
    outer_->addWidget(PG, 1);
    Listing_Button_Names names;
    names.view = "cmdView";
    names.print = "cmdPrint";
    names.excel = "cmdExport";
    names.close = "CmdClose";
    // The click methods are virtual and are called from lambdas that run after construction, so a
    // derived form's own versions are reached.
    Add_Listing_Buttons(this, *outer_, names, [this] { cmdView_Click(); }, [this] { cmdPrint_Click(); },
                        [this] { PG->Export_To_Excel(); }, [this] { Unload(); });
    On(Cmd_Company, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    // The clicked signal comes from the user's click and not from setChecked, so code that sets an
    // option has to call Setup_Stock_Grid itself, as Form_Load does.
    for (QRadioButton* o : {Opt_Inventory, Opt_Investment, Opt_Both})
        On(o, &QRadioButton::clicked, this, [this] { Setup_Stock_Grid(); });
    // Printing takes the date from the box, so rows read for an earlier date must not outlive a
    // change of it.
    if (dtp_ason) On(dtp_ason, &DTPicker::LostFocus, this, [this] { Clear_Rows(); });
}

void Rep_Equity_Stock::Form_Load() {
    Center_Form(*this);
    if (dtp_ason) dtp_ason->Set_Value(App_Conn().ServerNow().date());
    // Has to come before the layout, which reads the option buttons to decide what to hide.
    Opt_Both->setChecked(true);
    Setup_Stock_Grid();
}

// Lays the grid out again and hides what the chosen group doesn't need. With Inventory chosen,
// columns 0, 4, 7, 10, 5 and 6 are hidden and 1, 2, 3, 8 and 9 remain. Hidden columns still exist,
// so View can fill them whatever the choice.
void Rep_Equity_Stock::Setup_Stock_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    orv::equity::Lay_Out_Stock_Grid(g, Columns, std::size(Columns));
    g.SetColHidden(stk::Equity_Id, true);
    for (int c : {stk::Inv_Average, stk::Ins_Average, stk::Total_Average}) g.SetColHidden(c, true);
    if (Opt_Inventory->isChecked()) for (int c : {stk::Ins_Qty, stk::Ins_Value}) g.SetColHidden(c, true);
    if (Opt_Investment->isChecked()) for (int c : {stk::Inv_Qty, stk::Inv_Value}) g.SetColHidden(c, true);
}

// The two rows that stay are the headings.
void Rep_Equity_Stock::Clear_Rows() { PG->Inner_Grid->SetRows(2); }

// The answer goes into the query as its group. It must follow the same choice as Group_Text, which
// prints it.
QString Rep_Equity_Stock::Group_Filter() const {
    if (Opt_Inventory->isChecked()) return QStringLiteral("03");
    if (Opt_Investment->isChecked()) return QStringLiteral("01");
    return QString();
}

QString Rep_Equity_Stock::Group_Text() const {
    if (Opt_Inventory->isChecked()) return QStringLiteral("Inventory");
    if (Opt_Investment->isChecked()) return QStringLiteral("Investment");
    return QStringLiteral("Inventory And Investment");
}

// Starts from nothing: box, tag and rows are emptied and the date goes back to the server's day
// before the choice. If no company is then set, the empty tag makes Need_Company refuse the next
// View.
void Rep_Equity_Stock::Cmd_Company_Click() {
    Txt_Company->clear();
    Set_Tag(Txt_Company, QString());
    Clear_Rows();
    if (dtp_ason) dtp_ason->Set_Value(App_Conn().ServerNow().date());
    Pick_Company(Txt_Company);
}

// Tests the tag and not the text, because the tag is the number that the query uses.
void Rep_Equity_Stock::Need_Company() {
    if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(Cmd_Company);
}

// Reads dtp_ason directly, so it applies to the form built with that box, that is with daily
// false.
void Rep_Equity_Stock::cmdView_Click() {
    Need_Company();
    Wait_Cursor wait;
    // Cleared before the read, so that a failed query or an empty answer leaves headings and no
    // old rows.
    Clear_Rows();
    const auto rows =
        orv::equity::Query_Equity_Stock(App_Conn(), Tag(Txt_Company).toInt(), dtp_ason->Value(), Group_Filter());
    if (rows.empty()) {
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    g.SetRows(static_cast<int>(rows.size()) + 2);
    int row = 2;
    for (const auto& r : rows) {
        g.SetTextMatrix(row, stk::Equity_Id, QString::number(r.equityId));
        g.SetTextMatrix(row, stk::Equity, r.shortName);
        g.SetTextMatrix(row, stk::Inv_Qty, orv::equity::Qty4_Text(r.inventoryQty));
        g.SetTextMatrix(row, stk::Inv_Value, orv::equity::Paise_Text(r.inventoryPaise));
        g.SetTextMatrix(row, stk::Ins_Qty, orv::equity::Qty4_Text(r.investmentQty));
        g.SetTextMatrix(row, stk::Ins_Value, orv::equity::Paise_Text(r.investmentPaise));
        // Totals are added from the raw figures before they become text, so rounding in the
        // displayed values can't enter them.
        g.SetTextMatrix(row, stk::Total_Qty, orv::equity::Qty4_Text(r.inventoryQty + r.investmentQty));
        g.SetTextMatrix(row, stk::Total_Value, orv::equity::Paise_Text(r.inventoryPaise + r.investmentPaise));
        ++row;
    }
    // Only the values get a grand total; quantities of different equities don't add up to anything
    // useful.
    orv::equity::Add_Grand_Total(g, {stk::Inv_Value, stk::Ins_Value, stk::Total_Value}, stk::Equity);
}

// The group line is taken from the option buttons at the time of printing.
void Rep_Equity_Stock::Print_Grid(const QString& title) {
    PG->SetCompany_Heading(Txt_Company->text());
    PG->SetHeading_Line(3, QStringLiteral("Equity Group : ") + Group_Text());
    Print_Listing(*PG, QStringLiteral("eqty_stk.txt"), title);
}

void Rep_Equity_Stock::cmdPrint_Click() {
    Print_Grid(QStringLiteral("Equity Stock As On ") + dtp_ason->Value().toString(QStringLiteral("dd-MMM-yyyy")));
}
