/*
 * Builds a statement of a company's own funds as on a date, with rows for banks, director loans,
 * debt stock, optional interest and exchange funds, closed by a net total. Cmd_View_Click adds the
 * rows in order through Add_Section_Row and has Set_Total_Row sum them. The user may then type
 * adjustments, and the edit handler works out the row's net and the total again, finding the total
 * through netRow_. Print and export work on a copy in PG, with the company and date kept from the
 * last View.
 */
#include "mis/forms/Rep_Own_Fund.h"
#include "mis/core/Debt_Stock.h"
#include "mis/core/Own_Funds.h"
#include "mis/forms/Team_Report_Parts.h"
#include "mis/reports/Team_Mis_Views.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Report_Dialog.h"
#include "app/kit/View_Print.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>

using namespace orv::ui;
using namespace orv::mis;

namespace {
// The order matters in three places: the column table of Init_Own_Fund_Grid, the widths in
// Cmd_Print_Click, and Set_Total_Row, which loops from cAmount to cNet and needs the three amount
// columns side by side.
enum { cKind = 0, cRowNo = 1, cLabel = 2, cGl = 3, cAmount = 4, cAdjusted = 5, cNet = 6, cLogic = 7, cCount = 8 };
const QString kNetRowNo = QStringLiteral("VIII");

// A section's figure: an error is reported and the section reads 0.
qint64 Section_Amount(const std::function<qint64()>& figure) {
    // DbError derives from std::exception, so its handler has to stand first or its Description
    // would not be used. After either message the View goes on, and the total counts this section
    // as 0.
    try {
        return figure();
    } catch (const orv::db::DbError& e) {
        MsgBox(QStringLiteral("Error :") + e.Description, vbCritical);
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Error :") + QString::fromUtf8(e.what()), vbCritical);
    }
    return 0;
}
} // namespace

Rep_Own_Fund::Rep_Own_Fund() {
    setWindowTitle(QStringLiteral("MIS Own funds"));
    auto* outer = new QVBoxLayout(this);
    fra_Search = Named(new QFrame(this), "fra_Search");
    Form_Rows rows(fra_Search, true);
    const Pick_Row comp = rows.Pick("txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    txt_Company = comp.box;
    Cmd_Company = comp.button;
    Cmd_Company->setText(QStringLiteral("...."));
    dtp_Ason = rows.Date("dtp_Ason", QStringLiteral("As on Date"));
    Opt_Dealdate = Named(new QRadioButton(QStringLiteral("Deal Date")), "Opt_Dealdate");
    Opt_SetDate = Named(new QRadioButton(QStringLiteral("Settlement Date")), "Opt_SetDate");
    rows.Add(Option_Row(fra_Search, nullptr, {Opt_Dealdate, Opt_SetDate}), QStringLiteral("Basis for Stock"));
    opt_DealValue = Named(new QRadioButton(QStringLiteral("Deal Value")), "opt_DealValue");
    opt_Stl_Value = Named(new QRadioButton(QStringLiteral("Settlement Value")), "opt_Stl_Value");
    rows.Add(Option_Row(fra_Search, nullptr, {opt_DealValue, opt_Stl_Value}));
    Opt_Inv = Named(new QRadioButton(QStringLiteral("Inventory")), "Opt_Inv");
    Opt_Invst = Named(new QRadioButton(QStringLiteral("Investment")), "Opt_Invst");
    Opt_Both = Named(new QRadioButton(QStringLiteral("Both")), "Opt_Both");
    rows.Add(Option_Row(fra_Search, nullptr, {Opt_Inv, Opt_Invst, Opt_Both}));
    Chk_showInt = rows.Check("Chk_showInt", QStringLiteral("Show Interest on Stock"));
    outer->addWidget(fra_Search);
    fra_Result = Named(new QFrame(this), "fra_Result");
    auto* rv = new QVBoxLayout(fra_Result);
    vsf_BankAc = Named(new VSFlexGrid(fra_Result), "vsf_BankAc");
    rv->addWidget(vsf_BankAc);
    outer->addWidget(fra_Result, 1);
    PG = new PrintGrid(this);
    PG->setVisible(false);
    outer->addWidget(PG);
    Button_Strip strip(this, *outer);
    Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    Cmd_Export = strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Export"), [this] { Cmd_Export_Click(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Cmd_Print_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(Cmd_Company, &QPushButton::clicked, this, [this] { Pick_Company(txt_Company); });
    // Only the adjustment can be typed, and not in rows marked as subtotals. That keeps the group
    // heading and the net row out of reach, since both carry the mark.
    On(vsf_BankAc, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        if (col != cAdjusted || vsf_BankAc->IsSubtotal(row)) cancel = true;
    });
    // Net is amount less adjustment, worked out in paise: 1000.00 with 250.00 adjusted is 100000 -
    // 25000 = 75000, shown as 750.00. The total is then summed afresh. It is skipped while netRow_
    // is -1, when the grid has no total row.
    On(vsf_BankAc, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        if (col != cAdjusted) return;
        vsf_BankAc->SetTextMatrix(row, cNet,
                                  orv::money::PlainPaiseText(Shown_Cell_Paise(*vsf_BankAc, row, cAmount) -
                                                             Cell_Paise(*vsf_BankAc, row, cAdjusted)));
        if (netRow_ >= 0) Set_Total_Row(netRow_);
    });
}

void Rep_Own_Fund::Form_Load() {
    Center_Form(*this);
    dtp_Ason->Set_Value(Get_Server_Date().date());
    // One choice is set in each of the three option rows, so a View can run at once: settlement
    // date, settlement value and inventory.
    Opt_SetDate->setChecked(true);
    opt_Stl_Value->setChecked(true);
    Opt_Inv->setChecked(true);
    Chk_showInt->setChecked(false);
    Init_Own_Fund_Grid();
}

// Brings the grid back to its heading row, both on loading and before each View fills it, so rows
// and adjustments from an earlier View do not remain.
void Rep_Own_Fund::Init_Own_Fund_Grid() {
    VSFlexGrid& g = *vsf_BankAc;
    g.Subtotal(1);
    g.Clear();
    g.SetCols(cCount);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetEditable(2);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    struct Column { const char* caption; int width; const char* format; int alignment; };
    // In the order of the keys (cKind .. cLogic).
    const Column cols[cCount] = {{"", -1, "", -1},
                           {"Row No", -1, "", -1},
                           {"Outstanding", 3500, "", -1},
                           {"GL Code", 1000, "", 1},
                           {"Amount", 1500, "0.00", 7},
                           {"Adjusted Amount", 1500, "0.00", 7},
                           {"Net Amount (Amt-Adj Amt)", 1500, "0.00", 7},
                           {"Logic", 3000, "", -1}};
    for (int c = 0; c < cCount; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(cols[c].caption));
        g.SetColWidth(c, cols[c].width);
        g.SetColFormat(c, QString::fromLatin1(cols[c].format));
        // A negative alignment in the table means that the column keeps the grid's own.
        if (cols[c].alignment >= 0) g.SetColAlignment(c, cols[c].alignment);
        g.SetColData(c, QVariant());
    }
    // The kind column only holds the letter that Cmd_View_Click gives to the bank and loan rows,
    // so the user does not see it.
    g.SetColHidden(cKind, true);
    g.SetRowHeight(0, 600);
    g.SetCell(Grid_Cell::Font_Bold, 0, cKind, 0, cLogic, true);
    // The old total row is gone with the other rows. Without this an edit could write a total into
    // whatever row now has that number.
    netRow_ = -1;
}

// Appends a row at the end, so the order of the calls is the order of the statement. Net starts
// equal to the amount because nothing is adjusted yet. The row number is returned for callers that
// add a kind or a logic text.
int Rep_Own_Fund::Add_Section_Row(const QString& label, qint64 amount, const QString& rowNo, const QString& glText) {
    VSFlexGrid& g = *vsf_BankAc;
    const int row = g.Rows();
    g.SetRows(row + 1);
    g.SetTextMatrix(row, cRowNo, rowNo);
    g.SetTextMatrix(row, cLabel, label);
    g.SetTextMatrix(row, cGl, glText);
    g.SetTextMatrix(row, cAmount, orv::money::PlainPaiseText(amount));
    g.SetTextMatrix(row, cNet, orv::money::PlainPaiseText(amount));
    return row;
}

// Writes the sums of the rows above into the given row, which therefore has to come after all
// sections. Amounts are added with the sign they have. The row itself is left out of the sum, so
// the edit handler can call this again and again without counting the old total.
void Rep_Own_Fund::Set_Total_Row(int row) {
    VSFlexGrid& g = *vsf_BankAc;
    // The three amount columns, Amount to Net, summed over the rows above.
    qint64 sums[cNet - cAmount + 1] = {0, 0, 0};
    for (int r = g.FixedRows(); r < row; ++r)
        for (int c = cAmount; c <= cNet; ++c) sums[c - cAmount] += Shown_Cell_Paise(g, r, c);
    g.SetTextMatrix(row, cLabel, QStringLiteral("Net Balance = Own Funds"));
    for (int c = cAmount; c <= cNet; ++c) g.SetTextMatrix(row, c, orv::money::PlainPaiseText(sums[c - cAmount]));
    g.SetCell(Grid_Cell::Font_Bold, row, cKind, row, cLogic, true);
    g.SetCell(Grid_Cell::Fore_Color, row, cKind, row, cLogic, QColor(255, 0, 0));
    // The mark also makes the edit handler refuse changes to the total's adjustment, which is a
    // sum and not an entry.
    g.SetIsSubtotal(row, true);
}

void Rep_Own_Fund::Cmd_View_Click() {
    if (Tag(txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    auto& c = App_Conn();
    const int company = Tag(txt_Company).toInt();
    const QDate asOn = dtp_Ason->Value();
    // The period is looked up just to learn whether the calendar covers the date; its value is not
    // used further. The check comes before the grid is touched, so a refusal leaves the earlier
    // statement on screen.
    std::optional<QDate> period;
    {
        const Wait_Cursor wait;
        period = Own_Fund_Period(c, company, asOn);
    }
    if (!period) throw orv::db::Refusal(QStringLiteral("Calendar not defined"), vbInformation);
    const Own_Fund_Sections& sections = Default_Own_Fund_Sections();
    try {
        const Wait_Cursor wait;
        // The banks are read before the grid is emptied, so a failing query leaves the earlier
        // statement and its company and date in place.
        const auto banks = Query_Bank_Outstanding(c, company, asOn);
        Init_Own_Fund_Grid();
        // Kept together with the rows so that print and export name the company and date the
        // figures belong to, even after the fields change.
        lastCompanyName_ = txt_Company->text().trimmed();
        lastAsOn_ = asOn;
        VSFlexGrid& g = *vsf_BankAc;
        for (const auto& b : banks) {
            const int row = Add_Section_Row(b.bankName, b.amount, QString(), b.glCode);
            g.SetTextMatrix(row, cKind, QStringLiteral("B"));
        }
        const int loans = Add_Section_Row(
            sections.loanLabel, Section_Amount([&] { return Get_Director_Loans(c, company, asOn, sections.loanGlCodes); }),
            QString(), sections.loanGlText);
        g.SetTextMatrix(loans, cLogic, sections.loanLogic);
        g.SetTextMatrix(loans, cKind, QStringLiteral("I"));
        // The exchange rows below sum from this day up to the as-on date. The lookup is not
        // wrapped in Section_Amount: without a year start those rows would have no range, so an
        // error here ends the View.
        const QDate yearStart = Company_Year_Start(c, company, asOn);
        Stock_Options o;
        o.company = company;
        o.asOn = asOn;
        o.byDealDate = Opt_Dealdate->isChecked();
        o.dealValue = opt_DealValue->isChecked();
        // Inventory is what remains when neither Investment nor Both is chosen.
        o.kind = Opt_Invst->isChecked() ? Holding_Kind::Investment : Opt_Both->isChecked() ? Holding_Kind::Both
                                                                                           : Holding_Kind::Inventory;
        Add_Section_Row(QStringLiteral("Debt Stock Inventory"), Section_Amount([&] { return Get_Stock_Value(c, o); }),
                        QStringLiteral("II"), QString());
        // Without the tick there is no row III at all, rather than one with 0. The later rows keep
        // their numbers, since these are fixed texts and not counted.
        if (Chk_showInt->isChecked())
            Add_Section_Row(QStringLiteral("Interest Accrued on stock on hand."),
                            Section_Amount([&] { return Calc_Stock_Interest(c, o); }), QStringLiteral("III"), QString());
        // A heading without figures, so it adds nothing to the total. Marking it as a subtotal row
        // keeps the user from typing an adjustment into it.
        const int heading = g.Rows();
        g.SetRows(heading + 1);
        g.SetTextMatrix(heading, cLabel, QStringLiteral("Fund given for Equity Dealing from O/d "));
        g.SetIsSubtotal(heading, true);
        g.SetCell(Grid_Cell::Fore_Color, heading, cKind, heading, cLogic, QColor(128, 0, 0));
        g.SetCell(Grid_Cell::Font_Bold, heading, cLabel, true);
        // The exchange rows come from the section list with their label, GL code, expense type and
        // row number, so a change to that list shows up here without a change to this loop.
        for (const auto& s : sections.exchange) {
            const int row = Add_Section_Row(
                s.label, Section_Amount([&] { return Get_ExpType_Net(c, company, s.glCode, s.expenseType, yearStart, asOn); }),
                s.rowNo, s.glCode);
            g.SetTextMatrix(row, cLogic, s.logic);
        }
        // The total row is added last because Set_Total_Row sums what lies above it. netRow_ is
        // set once the row is complete, and from then on edits refresh it.
        const int net = g.Rows();
        g.SetRows(net + 1);
        g.SetTextMatrix(net, cRowNo, kNetRowNo);
        Set_Total_Row(net);
        netRow_ = net;
        // Shades the adjustment column to show where figures can be typed. It is done at the end,
        // when the number of rows is known.
        g.SetCell(Grid_Cell::Back_Color, g.FixedRows(), cAdjusted, g.Rows() - 1, cAdjusted,
                  QToolTip::palette().color(QPalette::ToolTipBase));
    } catch (const orv::db::DbError& e) {
        // Figures wrapped in Section_Amount report their own errors and do not get here; this is
        // for the bank query, the year start and the other calls made directly.
        throw orv::db::Refusal(QStringLiteral("Error :") + e.Description, vbCritical);
    }
}

// The statement hides no row: every row goes over as it stands.
void Rep_Own_Fund::Copy_To_Print_Grid(bool merge, int mergeRow) {
    // Print and export make their own changes, such as widths, hidden columns and title rows, to
    // this copy. The grid on screen keeps its layout and the row number in netRow_ stays right.
    Transfer_Grid_Print(*vsf_BankAc, *PG->Inner_Grid, merge, mergeRow, QStringLiteral("P"));
}

void Rep_Own_Fund::Cmd_Print_Click() {
    Copy_To_Print_Grid(true, 0);
    VSFlexGrid& g = *PG->Inner_Grid;
    g.SetColHidden(cLogic, true);
    PG->Hide_Column(cLogic);
    PG->Hide_Column(cKind);
    // One print width for each column in the order of the keys, so a new column needs an entry
    // here. The row number and logic columns are skipped in the loop and keep the column data they
    // have in the copy; their zeros in the table are not used.
    const int widths[] = {6, 0, 40, 15, 18, 18, 18, 0};
    std::vector<int> w;
    for (int c = 0; c < g.Cols(); ++c) {
        if (c != cRowNo && c != cLogic) g.SetColData(c, widths[c]);
        w.push_back(g.ColData(c).toInt());
    }
    PG->SetReport_Title(QStringLiteral("Own Funds (As on )") + Format_Sql_Date(lastAsOn_));
    PG->SetPrint_Option(3);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\OwnFund"));
    PG->SetCompany_Heading(lastCompanyName_);
    PG->Print_To_File(w, true);
    View_Print::show_dialog(PG->Output_File());
}

void Rep_Own_Fund::Cmd_Export_Click() {
    Copy_To_Print_Grid(true, 0);
    VSFlexGrid& g = *PG->Inner_Grid;
    // Two rows are put in above the captions for the company and the date. The fixed rows grow by
    // the same two, so with one caption row there are three and the captions still count as
    // headings.
    g.AddItem({}, 0);
    g.AddItem({}, 0);
    g.SetFixedRows(g.FixedRows() + 2);
    g.SetTextMatrix(0, cLabel, lastCompanyName_);
    g.SetTextMatrix(1, cLabel, QStringLiteral("As on ") + lastAsOn_.toString(QStringLiteral("dd-MMM-yyyy")));
    g.SetColHidden(cLogic, true);
    PG->Hide_Column(cLogic);
    PG->SetExport_Folder(g_AppDataPath);
    PG->Export_To_Excel();
}
