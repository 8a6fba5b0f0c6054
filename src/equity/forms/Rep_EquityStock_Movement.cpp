/*
 * Shows equity stock over a period as opening, purchases, sales, cost, profit and closing, either
 * worked out from movement lines or loaded from a saved valuation run. Both ways fill the same
 * screen grid through one set of column keys and end in Add_Screen_Totals; printing and export
 * copy that grid into a hidden print grid and total it afresh. The weighted_ flag, fixed at
 * construction, narrows the companies, checks the start date and blanks values without quantity.
 * Dates must be set before the grids are laid out, because the headings quote them. Loading a run
 * locks the criteria until Clear.
 */
#include "equity/forms/Rep_EquityStock_Movement.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Periods.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "equity/core/Stock_Movement.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Validate.h"
#include "server/Weighted_Holdings.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::equity::Movement_Line;

namespace {

// The order is shared by the Columns table and by the list of cells in Load_Run, both of which are
// filled by position. A new key needs an entry at the same place in each.
enum {
    C_Class, C_Id, C_Name, C_Group, C_GroupName, C_OpQty, C_OpVal, C_PurQty, C_PurVal, C_TotQty, C_TotVal,
    C_SaleQty, C_SaleVal, C_Cost, C_Profit, C_ClQty, C_ClVal, C_MktRate, C_Remarks, C_MktVal, C_StockVal, C_FromTable,
    C_Count
};

// The columns' headings and looks, in the order of the keys above.
struct Column_Layout {
    const char* top;
    const char* bottom;
    int width;  // twips; 0 keeps the default
    int print;  // characters in the text report
    bool money;
};
// The opening and closing pairs have no top heading here, since Lay_Out writes the dated ones.
// Purchases, Total Purchases and Sales repeat their heading over both columns so that the two
// cells can merge.
const Column_Layout Columns[C_Count] = {
    {"Equity Type", "", 0, 1, false},        {"Equity ID", "", 0, 6, false},
    {"Equity Name", "", 2500, 15, false},    {"Equity Trx Type ID", "", 0, 1, false},
    {"Equity Trx Type", "", 1000, 10, false}, {"", "Quantity", 1500, 9, false},
    {"", "Value", 1500, 13, true},           {"Purchases", "Quantity", 1500, 8, false},
    {"Purchases", "Value", 1500, 13, true},  {"Total Purchases", "Quantity", 1500, 9, false},
    {"Total Purchases", "Value", 1500, 13, true}, {"Sales", "Quantity", 1500, 8, false},
    {"Sales", "Value", 1500, 13, true},      {"Cost Of Sales", "", 1500, 10, true},
    {"Sales Profit", "", 1500, 10, true},    {"", "Quantity", 1500, 9, false},
    {"", "Value", 1500, 13, true},           {"Market Rate", "", 1000, 6, false},
    {"Remarks", "", 3000, 1, false},         {"Market Value", "", 1300, 13, true},
    {"Revised Stock Value", "", 1600, 13, false}, {"From Table", "", 0, 1, false},
};
// The value columns the screen totals, in their order.
const int Screen_Total_Cols[] = {C_OpVal, C_PurVal, C_TotVal, C_SaleVal, C_ClVal, C_MktVal, C_StockVal, C_Cost, C_Profit};
// Fewer columns than on the screen: cost, profit, market value and revised stock value get no
// total on the report or in the export.
const int Print_Total_Cols[] = {C_OpVal, C_PurVal, C_TotVal, C_SaleVal, C_ClVal};
// The quantity and value pairs under one heading.
const int Pair_Cols[] = {C_OpQty, C_OpVal, C_PurQty, C_PurVal, C_TotQty,
                         C_TotVal, C_SaleQty, C_SaleVal, C_ClQty, C_ClVal};
// Columns with a heading of their own rather than a shared one, aligned to match the figures under
// them.
const int Right_Row0[] = {C_Cost, C_Profit, C_MktRate, C_MktVal, C_StockVal};

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// An amount read from the books shows two decimals; one worked out here is
// written as its plain number.
QString Plain(qint64 paise) { return orv::money::PlainPaiseText(paise); }
QString Money(qint64 paise) {
    const qint64 a = paise < 0 ? -paise : paise;
    return QStringLiteral("%1%2.%3").arg(paise < 0 ? QStringLiteral("-") : QString()).arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}

// The shared layout of the screen grid and the print grid.
void Lay_Out(VSFlexGrid& g, const QString& fromHead, const QString& toHead, bool screen) {
    // Starts from a cleared grid each time, so it can be called again whenever the dates change.
    // It leaves the two heading rows and one blank row.
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    g.Clear();
    g.SetTabBehavior(1);
    g.SetCols(C_Count);
    g.SetRows(3);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetMergeCells(5);
    // Merging in the top row joins neighbours with equal text, which is why the dated headings
    // below are written into both the quantity and the value cell.
    g.SetMergeRow(0, true);
    for (int c = C_Class; c < C_Count; ++c) {
        const Column_Layout& col = Columns[c];
        g.SetTextMatrix(0, c, QString::fromUtf8(col.top));
        g.SetTextMatrix(1, c, QString::fromUtf8(col.bottom));
        if (col.width) g.SetColWidth(c, col.width);
        // The report's character widths are stored as column data on the screen grid alone;
        // cmdPrint_Click reads them from the print grid after Copy_Grid.
        if (screen) g.SetColData(c, col.print);
        g.SetColFormat(c, col.money ? QStringLiteral("0.00") : QString());
        // Each column is shown again before the fixed set is hidden below, so nothing hidden by an
        // earlier use of the grid stays that way.
        g.SetColHidden(c, false);
    }
    g.SetTextMatrix(0, C_OpQty, fromHead);
    g.SetTextMatrix(0, C_OpVal, fromHead);
    g.SetTextMatrix(0, C_ClQty, toHead);
    g.SetTextMatrix(0, C_ClVal, toHead);
    for (int c : Pair_Cols) g.SetCell(Grid_Cell::Alignment, 0, c, 4);
    for (int c : Pair_Cols) g.SetCell(Grid_Cell::Alignment, 1, c, 7);
    for (int c : Right_Row0) g.SetCell(Grid_Cell::Alignment, 0, c, 7);
    for (int c : {C_FromTable, C_Group, C_Class}) g.SetColHidden(c, true);
    if (screen) {
        g.SetColHidden(C_Remarks, true);
        g.SetEditable(0);
        g.SetAutoSearch(2);
        g.SetFrozenCols(C_Group);  // the class, the id and the name
        g.SetSelectionMode(1);
        g.SetBackColorSel(QColor(0, 255, 255));
        g.SetForeColorSel(Red);
    }
}

// Writes "Total" and "Grand Total" into the name column of the last two
// rows, which the hidden class column cannot show; only total rows get them.
void Caption_Last_Totals(VSFlexGrid& g) {
    // The bounds are tested before the mark, so a grid with one row or none below the headings is
    // handled without touching a heading.
    const int last = g.Rows() - 1;
    if (last >= g.FixedRows() && g.IsSubtotal(last)) g.SetTextMatrix(last, C_Name, QStringLiteral("Grand Total"));
    if (last - 1 >= g.FixedRows() && g.IsSubtotal(last - 1)) g.SetTextMatrix(last - 1, C_Name, QStringLiteral("Total"));
}

} // namespace

Rep_EquityStock_Movement::Rep_EquityStock_Movement() : Rep_EquityStock_Movement(false) {}

// weighted_ is set before Build runs, because Build picks the window title and hides the saved
// run's name row by it.
Rep_EquityStock_Movement::Rep_EquityStock_Movement(bool weighted) : weighted_(weighted) { Build(); }

// Differs from the base only in the flag it passes; the behaviour that depends on it is in the
// base class.
Rep_EquityStock_Movement_WAvg::Rep_EquityStock_Movement_WAvg() : Rep_EquityStock_Movement(true) {}

void Rep_EquityStock_Movement::Build() {
    setWindowTitle(weighted_ ? QStringLiteral("Equity Stock Movement (Wt.Avg.Method)")
                             : QStringLiteral("Equity Stock Movement with Valuation"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    auto* left = new QGroupBox(this);
    Form_Rows rows(left);
    const Pick_Row name = rows.Pick("Txt_Name", "Cmd_Name", QStringLiteral("Name"), {.max = 10, .width = 120});
    Txt_Name = name.box;
    Cmd_Name = name.button;
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.width = 250, .readOnly = true});
    Txt_Comp = comp.box;
    Cmd_Comp = comp.button;
    DTP_From = rows.Date("DTP_From", QStringLiteral("Date From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    left->setLayout(rows.Layout());
    if (weighted_) {
        // The weighted-average movement loads no saved run.
        for (QWidget* w : {static_cast<QWidget*>(name.caption), static_cast<QWidget*>(Txt_Name),
                           static_cast<QWidget*>(Cmd_Name)})
            w->hide();
    }
    auto* right = new QGroupBox(this);
    Form_Rows eq(right);
    const Pick_Row group =
        eq.Pick("txt_Eqt_Group", "cmd_Eqt_Group", QStringLiteral("Equity Group"), {.width = 200, .readOnly = true});
    txt_Eqt_Group = group.box;
    cmd_Eqt_Group = group.button;
    // The type and class boxes are built even though they are hidden below, because cmdView_Click
    // reads both. Left empty, they stand for all types and all classes.
    const Pick_Row type = eq.Pick("txt_Eqt_Type", "cmd_Eqt_Type", QStringLiteral("Equity Type ( Blank For All )"),
                                  {.width = 200, .readOnly = true});
    txt_Eqt_Type = type.box;
    cmd_Eqt_Type = type.button;
    const Pick_Row cls = eq.Pick("Txt_Shs_Debn", "Cmd_Shs_Debn", QStringLiteral("Shares / Debentures ( Blank For All )"),
                                 {.width = 200, .readOnly = true});
    Txt_Shs_Debn = cls.box;
    Cmd_Shs_Debn = cls.button;
    right->setLayout(eq.Layout());
    // Every type and every class: their rows stay hidden.
    for (const Pick_Row* r : {&type, &cls})
        for (QWidget* w : {static_cast<QWidget*>(r->caption), static_cast<QWidget*>(r->box),
                           static_cast<QWidget*>(r->button)})
            if (w) w->hide();
    top->addWidget(left);
    top->addWidget(right);
    top->addStretch();
    outer->addLayout(top);
    VSF_Stock_Val = Named(new VSFlexGrid(this), "VSF_Stock_Val");
    outer->addWidget(VSF_Stock_Val, 1);
    PG = Named(new PrintGrid(this), "PG");
    PG->hide();
    outer->addWidget(PG);
    Button_Strip strip(this, *outer);
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { cmdView_Click(); });
    cmdPrint = strip.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [this] { cmdPrint_Click(); });
    cmdExport = strip.Add("cmdExport", "EXCEL", QStringLiteral("Export"), [this] { cmdExport_Click(); });
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Cmd_Comp_Click(); });
    On(cmd_Eqt_Group, &QPushButton::clicked, this, [this] { cmd_Eqt_Group_Click(); });
    On(cmd_Eqt_Type, &QPushButton::clicked, this, [this] { cmd_Eqt_Type_Click(); });
    On(Cmd_Shs_Debn, &QPushButton::clicked, this, [this] { Cmd_Shs_Debn_Click(); });
    On(Cmd_Name, &QPushButton::clicked, this, [this] { Cmd_Name_Click(); });
    // Serves a name typed by hand; a name chosen from the list is loaded by Cmd_Name_Click. An
    // empty box is passed over, so leaving it blank loads nothing.
    On_Validate(Txt_Name, [this](bool&) {
        if (!Txt_Name->text().trimmed().isEmpty()) Load_Valuation_Run();
    });
}

// The dates come before the grid because its headings show them. Print and Export stay disabled
// until a listing or a saved run has filled the grid.
void Rep_EquityStock_Movement::Form_Load() {
    Center_Form(*this);
    Set_Default_Dates();
    Init_Movement_Grid();
    Set_Default_Group();
    cmdPrint->setEnabled(false);
    cmdExport->setEnabled(false);
}

void Rep_EquityStock_Movement::Set_Default_Dates() {
    const QDate today = App_Conn().ServerNow().date();
    // The period opens at the start of the year that holds today, with today taken from the
    // database server.
    DTP_From->Set_Value(Get_Year_Start(today));
    DTP_To->Set_Value(today);
}

// Text and Tag are set together: cmdView_Click tests the text for a missing group but passes the
// Tag to the query.
void Rep_EquityStock_Movement::Set_Default_Group() {
    txt_Eqt_Group->setText(QStringLiteral("Investment"));
    Set_Tag(txt_Eqt_Group, QStringLiteral("01"));
}

// Gives the screen and print grids the same dated headings. It is called again for each listing
// and each loaded run, as the dates may have changed since.
void Rep_EquityStock_Movement::Init_Movement_Grid() {
    const QString from = QStringLiteral("As At ") + Format_Sql_Date(DTP_From->Value());
    const QString to = QStringLiteral("As At ") + Format_Sql_Date(DTP_To->Value());
    Lay_Out(*VSF_Stock_Val, from, to, true);
    Lay_Out(*PG->Inner_Grid, from, to, false);
}

void Rep_EquityStock_Movement::Cmd_Comp_Click() {
    // The condition and its one bound value depend on the same flag, so the number of placeholders
    // and of values stays equal. The weighted form offers only companies that use that method.
    const QString only = weighted_ ? QStringLiteral(" WHERE CP_EQUITY_PL_METHOD = ?") : QString();
    Pick_Into(Txt_Comp,
              QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description, CP_EQUITY_PL_METHOD FROM ZB_COMPANYMST") +
                  only + QStringLiteral(" ORDER BY CP_COMPANYID"),
              weighted_ ? QVariantList{orv::server::Wtavg_Method} : QVariantList{}, QStringLiteral("Select Company"), 1, 2, 2);
}

void Rep_EquityStock_Movement::cmd_Eqt_Group_Click() {
    Pick_Into(txt_Eqt_Group,
              QStringLiteral("SELECT SM_DESC, SM_CODE, SM_REF FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 24"
                             " AND SM_CODE <> '0' AND SM_CODE <> '00' ORDER BY SM_DESC"),
              {}, QStringLiteral("Select Equity Group"), 2, 1, 2);
}

void Rep_EquityStock_Movement::cmd_Eqt_Type_Click() {
    Pick_Into(txt_Eqt_Type,
              QStringLiteral("SELECT EQ_DESC, EQ_TYPE FROM ZB_EQUITY_TYPES WHERE EQ_GROUP = ? ORDER BY EQ_DESC"),
              {Tag(txt_Eqt_Group)}, QStringLiteral("Select Equity Type"), 2, 1, 1);
}

void Rep_EquityStock_Movement::Cmd_Shs_Debn_Click() {
    Pick_Into(Txt_Shs_Debn, QStringLiteral("SELECT DISTINCT EM_TYPE FROM ZB_EQUITYMST ORDER BY EM_TYPE"), {},
              QStringLiteral("Select Shares or Debentures"), 1, 1, 1);
    // A class has no code of its own; its text is the criterion, so the Tag is left empty.
    Set_Tag(Txt_Shs_Debn, QString());
}

void Rep_EquityStock_Movement::Cmd_Name_Click() {
    const Lov_Picker pick = Pick_Into(Txt_Name,
                                      QStringLiteral("SELECT DISTINCT EV_NAME, EV_ID FROM ZB_FIN_EQUITY_VALUATION"
                                                     " ORDER BY EV_NAME, EV_ID"),
                                      {}, QStringLiteral("Select Name"), 2, 1, 1);
    // Nothing chosen only clears the form's Tag; the grid and the other boxes are left as they
    // are.
    if (!pick.Chosen()) {
        Set_Tag(this, QString());
        return;
    }
    Set_Tag(this, QStringLiteral("U"));
    // The list can hold the same name under several ids, so the chosen id goes along with the
    // name.
    Load_Run(Tag(Txt_Name).toInt());
}

// With no id picked, 0 is passed and Load_Run is left with the typed name to find the run by.
void Rep_EquityStock_Movement::Load_Valuation_Run() { Load_Run(0); }

// Brings back the opening state and enables the same six controls that Load_Run disables. The
// boxes are cleared before the default group is set, or the default would be wiped out again.
void Rep_EquityStock_Movement::CmdClear_Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{Cmd_Comp, cmd_Eqt_Type, cmd_Eqt_Group, DTP_From, DTP_To, Txt_Name})
        w->setEnabled(true);
    for (QLineEdit* b : {Txt_Comp, Txt_Name, txt_Eqt_Type, txt_Eqt_Group, Txt_Shs_Debn}) {
        b->clear();
        Set_Tag(b, QString());
    }
    Set_Tag(this, QString());
    VSF_Stock_Val->SetRows(1);
    Set_Default_Dates();
    Init_Movement_Grid();
    Set_Default_Group();
    cmdPrint->setEnabled(false);
    cmdExport->setEnabled(false);
}

void Rep_EquityStock_Movement::cmdView_Click() {
    if (Txt_Comp->text().trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Comp);
    }
    if (txt_Eqt_Group->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Equity Group"), vbInformation);
    }
    // The class is passed as its shown text, while the company, group and type go by their Tags.
    orv::equity::Movement_Criteria m;
    m.company = Tag(Txt_Comp).toInt();
    m.group = Tag(txt_Eqt_Group);
    m.equityType = Tag(txt_Eqt_Type);
    m.secClass = Txt_Shs_Debn->text();
    m.from = DTP_From->Value();
    m.to = DTP_To->Value();
    if (weighted_) {
        const auto opening = orv::equity::Wtavg_Opening_Year_Of(App_Conn(), m.company);
        // The weighted method starts from an opening year, so without one there is nothing to work
        // from and the listing stops.
        if (!opening) {
            throw orv::db::Refusal(QStringLiteral("Calender not defined"), vbOKOnly);
        }
        // Movements before the opening year are in its opening rates already.
        if (m.from < opening->start) {
            throw orv::db::Refusal(
                QStringLiteral("Date From cannot be before ") + opening->start.toString(QStringLiteral("dd-MMM-yyyy")),
                vbInformation);
        }
        m.weighted = true;
        m.openingStart = opening->start;
        m.openingYear = opening->year;
    }
    Wait_Cursor wait;
    // Laid out only after the checks have passed, so a refused request leaves the previous listing
    // in place.
    Init_Movement_Grid();
    VSFlexGrid& g = *VSF_Stock_Val;
    g.SetRows(2);
    const std::vector<Movement_Line> lines = orv::equity::Query_Stock_Movement(App_Conn(), m);
    if (lines.empty()) {
        MsgBox(QStringLiteral("Record Not Found"), vbExclamation, QStringLiteral("Warning"));
    } else {
        cmdPrint->setEnabled(true);
        cmdExport->setEnabled(true);
    }
    // Counts the places where the class changes, which relies on lines of one class arriving
    // together. Two lines of one class and one of another give 2 classes and 2 + 2 + 3 = 7 rows.
    int classes = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (i == 0 || lines[i].secClass != lines[i - 1].secClass) ++classes;
    g.SetRedraw(false);
    g.SetRows(2 + classes + static_cast<int>(lines.size()));
    QHash<QString, QString> groupNames;
    // Each group's description is looked up once per listing and kept, as many lines share a
    // group.
    auto groupName = [&](const QString& code) {
        auto it = groupNames.constFind(code);
        if (it == groupNames.constEnd()) it = groupNames.insert(code, Get_Sundry_Desc(24, code));
        return *it;
    };
    // Starts on the last heading row because row is raised before each write. In the 7-row example
    // the class headings land in rows 2 and 5 and the lines in 3, 4 and 6.
    int row = 1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Movement_Line& l = lines[i];
        // Must stay the same test as in the count above, or the rows written would no longer match
        // the rows made.
        if (i == 0 || l.secClass != lines[i - 1].secClass) {
            ++row;
            // The class is also written into the hidden column that the totals group by, which
            // puts the heading row in the same group as its lines.
            g.SetTextMatrix(row, C_Class, l.secClass);
            g.SetTextMatrix(row, C_Name, l.secClass);
            g.SetCell(Grid_Cell::Font_Bold, row, C_Name, true);
            g.SetCell(Grid_Cell::Fore_Color, row, C_Name, Blue);
        }
        ++row;
        g.SetTextMatrix(row, C_Class, l.secClass);
        g.SetTextMatrix(row, C_Id, QString::number(l.equityId));
        g.SetTextMatrix(row, C_Name, l.shortName);
        g.SetTextMatrix(row, C_Group, l.group);
        g.SetTextMatrix(row, C_GroupName, l.group.isEmpty() ? QString() : groupName(l.group));
        // Weighted average: a part without quantity shows no value.
        const auto value = [&](qint64 qty, qint64 paise) { return weighted_ && qty == 0 ? 0 : paise; };
        // These values feed the sums further down and count a missing part as zero, while the
        // cells of a missing part are left blank.
        const qint64 opVal = l.hasOpening ? value(l.opQty, l.opPaise) : 0;
        const qint64 purVal = l.hasPeriod ? value(l.purQty, l.purPaise) : 0;
        const qint64 saleVal = l.hasPeriod ? value(l.saleQty, l.salePaise) : 0;
        const qint64 cost = l.hasPeriod ? value(l.saleQty, l.costPaise) : 0;
        // Repeats the rule of value for the shown text, so that a cell and the sums built from it
        // agree.
        const auto valueText = [&](qint64 qty, qint64 paise) {
            return weighted_ && qty == 0 ? QStringLiteral("0") : Money(paise);
        };
        if (l.hasOpening) {
            g.SetTextMatrix(row, C_OpQty, orv::equity::Qty4_Text(l.opQty));
            g.SetTextMatrix(row, C_OpVal, valueText(l.opQty, l.opPaise));
        }
        if (l.hasPeriod) {
            g.SetTextMatrix(row, C_PurQty, orv::equity::Qty4_Text(l.purQty));
            g.SetTextMatrix(row, C_PurVal, valueText(l.purQty, l.purPaise));
            g.SetTextMatrix(row, C_SaleQty, orv::equity::Qty4_Text(l.saleQty));
            g.SetTextMatrix(row, C_SaleVal, valueText(l.saleQty, l.salePaise));
            g.SetTextMatrix(row, C_Cost, valueText(l.saleQty, l.costPaise));
            // Profit is sales less their cost: sales of 1500.00 that cost 1200.00 give 300. It
            // uses the values after the weighted rule, not the raw amounts.
            g.SetTextMatrix(row, C_Profit, Plain(saleVal - cost));
        }
        const qint64 opQty = l.hasOpening ? l.opQty : 0;
        const qint64 purQty = l.hasPeriod ? l.purQty : 0;
        const qint64 saleQty = l.hasPeriod ? l.saleQty : 0;
        g.SetTextMatrix(row, C_TotQty, orv::equity::Qty4_Text(opQty + purQty));
        g.SetTextMatrix(row, C_TotVal, Plain(opVal + purVal));
        // Sales leave the stock at cost, not at their selling value. Opening 100 for 10000 and
        // purchases of 50 for 6000, less 30 sold at a cost of 3200, close at 120 for 12800. When
        // no quantity is left the value is written as 0, whatever the amounts would give.
        const qint64 clQty = opQty + purQty - saleQty;
        g.SetTextMatrix(row, C_ClQty, clQty == 0 ? QStringLiteral("0") : orv::equity::Qty4_Text(clQty));
        g.SetTextMatrix(row, C_ClVal, clQty == 0 ? QStringLiteral("0") : Plain(opVal + purVal - cost));
    }
    Add_Screen_Totals(false);
    g.SetRedraw(true);
}

// Totals each column per class first and then over the whole grid, where -1 stands for no grouping
// column. Only a saved run also gets totals of its purchase, sale and closing quantities.
void Rep_EquityStock_Movement::Add_Screen_Totals(bool runTotals) {
    VSFlexGrid& g = *VSF_Stock_Val;
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    g.SetColAlignment(C_Name, 1);
    std::vector<int> classCols(std::begin(Screen_Total_Cols), std::end(Screen_Total_Cols));
    if (runTotals) classCols.insert(classCols.end(), {C_PurQty, C_SaleQty, C_ClQty});
    for (int c : classCols) g.Subtotal(2, C_Class, c, QStringLiteral("0.00"), {}, Blue, true, QStringLiteral("Total"));
    for (int c : Screen_Total_Cols) g.Subtotal(2, -1, c, QStringLiteral("0.00"), {}, Red, true);
    if (runTotals)
        for (int c : {C_PurQty, C_SaleQty, C_ClQty})
            g.Subtotal(2, -1, c, QStringLiteral("0.00"), {}, Blue, true, QStringLiteral("Total"));
}

void Rep_EquityStock_Movement::Load_Run(int id) {
    const auto run = orv::equity::Load_Valuation_Run(App_Conn(), id, Txt_Name->text());
    // An unknown run leaves an empty grid and clears the form's Tag; the boxes keep what they
    // held, and nothing is locked.
    if (!run) {
        Set_Tag(this, QString());
        Init_Movement_Grid();
        return;
    }
    Set_Tag(this, QStringLiteral("U"));
    // The run's own name, company, dates and group replace what is on the form. This has to
    // precede Init_Movement_Grid, so that the headings show the run's dates.
    Txt_Name->setText(run->name);
    Set_Tag(Txt_Name, QString::number(run->id));
    Txt_Comp->setText(run->companyName);
    Set_Tag(Txt_Comp, QString::number(run->company));
    DTP_From->Set_Value(run->from);
    DTP_To->Set_Value(run->to);
    Set_Tag(txt_Eqt_Group, run->group);
    txt_Eqt_Group->setText(run->group.isEmpty() ? QString() : Get_Sundry_Desc(24, run->group));
    Init_Movement_Grid();
    VSFlexGrid& g = *VSF_Stock_Val;
    g.SetRedraw(false);
    g.SetRows(2 + static_cast<int>(run->rows.size()) + 1);
    int row = 2;
    for (const orv::equity::Valuation_Run_Row& r : run->rows) {
        // The run's figures in the order of the keys.
        const QStringList cells{r.secClass,
                                QString::number(r.equityId),
                                r.shortName,
                                r.group,
                                r.group.isEmpty() ? QString() : Get_Sundry_Desc(24, r.group),
                                orv::equity::Qty4_Text(orv::equity::Qty4(r.opQty)),
                                Plain(r.opPaise),
                                orv::equity::Qty4_Text(orv::equity::Qty4(r.purQty)),
                                Plain(r.purPaise),
                                orv::equity::Qty4_Text(orv::equity::Qty4(r.opQty) + orv::equity::Qty4(r.purQty)),
                                Plain(r.opPaise + r.purPaise),
                                orv::equity::Qty4_Text(orv::equity::Qty4(r.saleQty)),
                                Plain(r.salePaise),
                                Plain(r.costPaise),
                                Plain(r.profitPaise),
                                orv::equity::Qty4_Text(orv::equity::Qty4(r.clQty)),
                                Plain(r.clPaise),
                                orv::equity::Qty4_Text(orv::equity::Qty4(r.marketRate)),
                                r.rateRef,
                                Plain(r.marketPaise),
                                Plain(r.stockPaise),
                                r.updYn};
        // Reads one cell for each key, so the list above must hold C_Count entries. Only the total
        // purchases are added up there; profit and closing figures are shown as the run stored
        // them.
        for (int c = C_Class; c < C_Count; ++c) g.SetTextMatrix(row, c, cells[c]);
        ++row;
    }
    Add_Screen_Totals(true);
    g.SetRedraw(true);
    cmdPrint->setEnabled(true);
    cmdExport->setEnabled(true);
    // Locks the criteria so that they keep describing the loaded run; CmdClear_Click unlocks them.
    for (QWidget* w : std::initializer_list<QWidget*>{Txt_Name, Cmd_Comp, cmd_Eqt_Group, cmd_Eqt_Type, DTP_From, DTP_To})
        w->setEnabled(false);
}

// Shared by the report and the export, which differ in the colour and caption of the grand total.
// Captions are written last, as they go into rows that the totals have added.
void Rep_EquityStock_Movement::Add_Print_Totals(const QColor& grandColor, const QString& grandCaption) {
    VSFlexGrid& p = *PG->Inner_Grid;
    p.Subtotal(1);
    p.SetSubtotalPosition(0);
    // With no rows under the headings there is nothing to total or caption.
    if (p.Rows() <= p.FixedRows()) return;
    for (int c : Print_Total_Cols) p.Subtotal(2, C_Class, c, QStringLiteral("0.00"), {}, Blue, true, QStringLiteral("Total"));
    for (int c : Print_Total_Cols) p.Subtotal(2, -1, c, QStringLiteral("0.00"), {}, grandColor, true, grandCaption);
    Caption_Last_Totals(p);
}

void Rep_EquityStock_Movement::cmdPrint_Click() {
    VSFlexGrid& p = *PG->Inner_Grid;
    Copy_Grid(*VSF_Stock_Val, p, true, 0);
    Add_Print_Totals(Blue, QStringLiteral("Grand Total"));
    // One width for each column in key order, followed by a closing 0, so the list is one longer
    // than the columns.
    std::vector<int> widths;
    for (int c = C_Class; c < p.Cols(); ++c) widths.push_back(p.ColData(c).toInt());
    widths.push_back(0);
    PG->SetCompany_Heading(Txt_Comp->text());
    PG->SetReport_Title(QStringLiteral("Stock Ledger Equity"));
    PG->SetPrint_Option(3);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\StkEqt.txt"));
    // Company, title, option and file name have to be set by now; Print_File below then takes the
    // file written here.
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
}

void Rep_EquityStock_Movement::cmdExport_Click() {
    VSFlexGrid& s = *VSF_Stock_Val;
    VSFlexGrid& p = *PG->Inner_Grid;
    p.SetTabBehavior(1);
    p.Subtotal(1);
    p.Clear(1);
    p.SetRows(s.FixedRows());
    p.SetCols(s.Cols());
    p.SetFixedRows(s.FixedRows());
    // Counts the rows written, headings included, apart from r, so skipped totals leave no gaps.
    // Two headings, three lines and two totals end with copied at 5.
    int copied = 0;
    for (int r = 0; r < s.Rows(); ++r) {
        // The screen's totals are left behind because Add_Print_Totals makes its own; copied as
        // plain rows, they would be added in a second time.
        if (s.IsSubtotal(r)) continue;
        if (copied >= p.Rows()) p.SetRows(copied + 1);
        for (int c = C_Class; c < s.Cols(); ++c) p.SetTextMatrix(copied, c, s.TextMatrix(r, c));
        ++copied;
    }
    p.SetRows(copied);
    // Shows every column but these three, so the remarks that are hidden on the screen do appear
    // in the export.
    for (int c = C_Class; c < p.Cols(); ++c) p.SetColHidden(c, c == C_FromTable || c == C_Group || c == C_Class);
    Add_Print_Totals(Red, QString());
    PG->SetExport_Folder(g_AppDataPath);
    PG->Export_To_Excel();
}
