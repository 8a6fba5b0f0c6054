/*
 * Reads a company's vehicle expenses for a range of months, shows them in a grid grouped by
 * vehicle with a total under each, and writes the same grid to a text file. View does the whole
 * run: it rebuilds the grid, queries, fills rows, computes totals, enables export and then writes
 * the file that Print sends out. Changing the company, vehicle, GL code, dates or layout empties
 * the grid, so it does not show rows for other criteria. Codes travel in the boxes' tags, and
 * names in their text.
 */
#include "expenses/forms/Rep_Vehicle_Expenses.h"
#include "expenses/core/Vehicle_Expenses.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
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
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

const QColor kBlue(0, 0, 255);

// The columns of the grid: the vehicle (hidden, what the totals group on),
// the GL code or vehicle, the document (hidden in a summary) and the
// amounts. The heading tables follow the keys.
namespace veh {
// The order matters beyond the heading tables. Formatting treats everything from AmountDr on as an
// amount, and the summary hides the run from TrxType to Particulars. Count must stay last, as it
// sizes the tables and the grid: eight columns, numbered 0 to 7.
enum : int { Vehicle, GlOrVehicle, TrxType, DocNo, DocDate, Particulars, AmountDr, AmountCr, Count };
}
} // namespace

Rep_Vehicle_Expenses::Rep_Vehicle_Expenses() {
    setWindowTitle(QStringLiteral("Vehicle Expenses"));
    auto* outer = new QVBoxLayout(this);
    auto* head = Named(new QFrame(this), "Frame_Head");
    Form_Rows rows(head, true);
    const auto pick = [&](const char* box, const char* button, const QString& caption, bool blankForAll, QLineEdit*& b,
                          QPushButton*& p) {
        const Pick_Row r = rows.Pick(box, button, caption, {.readOnly = true});
        b = r.box;
        p = r.button;
        p->setText(QStringLiteral("..."));
        if (blankForAll) rows.Layout()->addWidget(new QLabel(QStringLiteral("(Blank For All)"), head), rows.Row() - 1, 3);
    };
    pick("txt_company", "cmd_company", QStringLiteral("Company"), false, txt_company, cmd_company);
    pick("txt_glcode", "cmd_glcode", QStringLiteral("GL Code"), true, txt_glcode, cmd_glcode);
    pick("txt_vehicle", "cmd_vehicle", QStringLiteral("Vehicle"), true, txt_vehicle, cmd_vehicle);
    dtp_from_prd = rows.Date("dtp_from_prd", QStringLiteral("From Period"));
    dtp_to_prd = rows.Date("dtp_to_prd", QStringLiteral("To"));
    dtp_from_prd->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    dtp_to_prd->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    {
        auto* f = Named(new QFrame(head), "Frame_Layout");
        auto* h = new QHBoxLayout(f);
        h->setContentsMargins(0, 0, 0, 0);
        opt_details = Named(new QRadioButton(QStringLiteral("Details"), f), "opt_details");
        opt_summary = Named(new QRadioButton(QStringLiteral("Summary"), f), "opt_summary");
        h->addWidget(opt_details);
        h->addWidget(opt_summary);
        rows.Add(f);
    }
    Chk_Reversal = rows.Check("Chk_Reversal", QStringLiteral("Include Reversal"));
    outer->addWidget(head);
    PG = Named(new PrintGrid(this), "PG");
    PG->setMinimumSize(700, 300);
    outer->addWidget(PG, 1);

    Button_Strip strip(this, *outer);
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { cmd_View_Click(); });
    cmd_Print = strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] {
        Print_File(PG->Output_File());
        MsgBox(QStringLiteral("Report Printed"), vbInformation);
    });
    cmd_export = strip.Add("cmd_export", "EXCEL", QStringLiteral("To Excel"), [this] { PG->Export_To_Excel(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // The old choices and rows are dropped before the list opens, so a GL code or vehicle picked
    // for one company is not carried over to the next.
    On(cmd_company, &QPushButton::clicked, this, [this] {
        for (QLineEdit* b : {txt_company, txt_glcode, txt_vehicle}) Clear_Choice(b);
        Clear_Grid();
        Pick_Company(txt_company, QStringLiteral("Name"));
    });
    On(cmd_glcode, &QPushButton::clicked, this, [this] {
        Clear_Choice(txt_glcode);
        Clear_Grid();
        const orv::db::Sql_Filter hidden = Get_Salary_GL_Filter(QStringLiteral("GM"));
        Pick_Into(txt_glcode,
                  QStringLiteral("SELECT GM_GLCODE AS \"Code\", GM_GLDESC AS \"Description\" FROM ZB_GLMST "
                                 "WHERE GM_ACC_TYPE = 'E' AND GM_DUMMY_FLG = 'N'") +
                      hidden.Sql() + QStringLiteral(" ORDER BY GM_GLCODE"),
                  hidden.Values(), QStringLiteral("Select GLCode"));
    });
    // Picking a vehicle also drops the GL code, but picking a GL code keeps the vehicle. To use
    // both, the vehicle has to be picked first.
    On(cmd_vehicle, &QPushButton::clicked, this, [this] {
        Clear_Choice(txt_vehicle);
        Clear_Choice(txt_glcode);
        Clear_Grid();
        Pick_Into(txt_vehicle,
                  QStringLiteral("SELECT VH_CODE AS \"Code\", VH_DESC AS \"Name\" FROM ZB_FIN_VEHICLES ORDER BY VH_CODE"), {},
                  QStringLiteral("Select Vehicle"));
    });
    // This runs whenever a date box loses focus, changed or not, and drops the vehicle and GL
    // code. The period therefore has to be set before those two are picked.
    const auto dateLeft = [this] {
        Clear_Choice(txt_glcode);
        Clear_Choice(txt_vehicle);
        Clear_Grid();
    };
    On(dtp_from_prd, &DTPicker::LostFocus, this, dateLeft);
    On(dtp_to_prd, &DTPicker::LostFocus, this, dateLeft);
    // The clicked signal comes from the user and not from setChecked, so the default set in
    // Form_Load does not trigger this. The columns keep their old layout until View rebuilds the
    // grid.
    for (QRadioButton* o : {opt_details, opt_summary})
        On(o, &QRadioButton::clicked, this, [this] {
            Clear_Choice(txt_glcode);
            Clear_Grid();
        });
}

void Rep_Vehicle_Expenses::Form_Load() {
    Center_Form(*this);
    const QDate today = Get_Server_Date().date();
    dtp_from_prd->Set_Value(First_Of_Month(Get_Year_Start(today)));
    dtp_to_prd->Set_Value(First_Of_Month(today));
    Chk_Reversal->setChecked(false);
    // The layout must be chosen before the grid is set up, because Init_Vehicle_Grid reads it to
    // decide which columns to hide.
    opt_details->setChecked(true);
    Init_Vehicle_Grid();
    // Print and export serve a run's output: none yet.
    cmd_Print->setEnabled(false);
    cmd_export->setEnabled(false);
}

// Text and tag are cleared together: a tag left behind a blank box would still restrict the query.
void Rep_Vehicle_Expenses::Clear_Choice(QLineEdit* box) {
    box->clear();
    Set_Tag(box, QString());
}

// Keeps the heading row and drops the rest. Export reads the grid, so it goes off; Print uses the
// file already written and is left as it is.
void Rep_Vehicle_Expenses::Clear_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Subtotal(1);
    g.SetRows(1);
    cmd_export->setEnabled(false);
}

void Rep_Vehicle_Expenses::Init_Vehicle_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Subtotal(1);
    g.Clear();
    g.SetRows(1);
    g.SetCols(veh::Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetTabBehavior(1);
    g.SetExplorerBar(0);
    g.SetAutoSearch(2);
    g.SetAllowUserResizing(1);
    g.SetSubtotalPosition(0);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    const char* headings[veh::Count] = {"Code", "GLCode And Description", "TrxType", "DocNo", "Date", "Particulars", "Amount(Dr)",
                              "Amount(Cr)"};
    const int widths[veh::Count] = {0, 2700, 800, 800, 1100, 2500, 1500, 1500};
    // Widths for the text report, separate from the screen widths above. They are kept as column
    // data, and cmd_View_Click reads them back when it writes the file.
    const int print[veh::Count] = {1, 40, 7, 6, 11, 40, 15, 15};
    const bool summary = opt_summary->isChecked();
    for (int c = 0; c < veh::Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        g.SetFixedAlignment(c, 4);
        g.SetColWidth(c, widths[c]);
        g.SetColData(c, print[c]);
        g.SetColFormat(c, c >= veh::AmountDr ? QStringLiteral("0.00") : QString());
        // The vehicle code is hidden in both layouts but must be filled, since totals group on it.
        // A summary also hides columns 2 to 5, leaving the description and the two amounts.
        g.SetColHidden(c, c == veh::Vehicle || (summary && c >= veh::TrxType && c <= veh::Particulars));
    }
}

void Rep_Vehicle_Expenses::cmd_View_Click() {
    if (Tag(txt_company).isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(cmd_company);
    // The grid is emptied and both outputs are turned off before the query, so an empty or failed
    // read leaves nothing from the previous run.
    Init_Vehicle_Grid();
    cmd_Print->setEnabled(false);
    cmd_export->setEnabled(false);
    // Both ends are moved to the first of their month and shown that way, so 17 March becomes 1
    // March in the box and in the query.
    dtp_from_prd->Set_Value(First_Of_Month(dtp_from_prd->Value()));
    dtp_to_prd->Set_Value(First_Of_Month(dtp_to_prd->Value()));
    orv::expenses::Vehicle_Exp_Query q;
    q.company = Tag(txt_company).toInt();
    q.from = dtp_from_prd->Value();
    q.to = dtp_to_prd->Value();
    q.glCode = Tag(txt_glcode);
    q.vehicle = Tag(txt_vehicle);
    q.includeReversal = Chk_Reversal->isChecked();
    q.summary = opt_summary->isChecked();
    q.hidden = Get_Salary_GL_Filter(QStringLiteral("GM"));
    std::vector<orv::expenses::Vehicle_Exp_Row> rows;
    {
        const Wait_Cursor wait;
        rows = orv::expenses::Read_Vehicle_Expenses(App_Conn(), q);
    }
    if (rows.empty()) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    VSFlexGrid& g = *PG->Inner_Grid;
    QString previous;
    bool first = true;
    for (const auto& r : rows) {
        // A heading row opens whenever the vehicle changes, which relies on rows arriving together
        // by vehicle. The first flag is needed because an empty code equals the initial empty
        // previous, and such a group would otherwise get no heading. The heading row carries the
        // vehicle code too, so it falls in the same group as its lines.
        if (first || r.vehicle != previous) {
            const int h = g.Rows();
            g.SetRows(h + 1);
            g.SetTextMatrix(h, veh::Vehicle, r.vehicle);
            g.SetTextMatrix(h, veh::GlOrVehicle, r.vehicleDesc);
            g.SetCell(Grid_Cell::Fore_Color, h, veh::GlOrVehicle, kBlue);
            g.SetCell(Grid_Cell::Font_Bold, h, veh::GlOrVehicle, true);
        }
        const int row = g.Rows();
        g.SetRows(row + 1);
        g.SetTextMatrix(row, veh::Vehicle, r.vehicle);
        g.SetTextMatrix(row, veh::GlOrVehicle, QStringLiteral("(") + r.glCode + QStringLiteral(")  ") + r.glDesc);
        if (!q.summary) {
            g.SetTextMatrix(row, veh::TrxType, r.trxType);
            g.SetTextMatrix(row, veh::DocNo, r.docNo);
            g.SetTextMatrix(row, veh::DocDate,
                            r.docDate.isValid() ? r.docDate.toString(QStringLiteral("dd-MMM-yyyy")) : QString());
            g.SetTextMatrix(row, veh::Particulars, r.particulars);
        }
        // The amount goes to one side only; with any other mark both cells stay blank and the row
        // adds nothing to the totals.
        if (r.drCr == QLatin1String("D")) g.SetTextMatrix(row, veh::AmountDr, orv::money::PaiseText(r.amount));
        else if (r.drCr == QLatin1String("C")) g.SetTextMatrix(row, veh::AmountCr, orv::money::PaiseText(r.amount));
        previous = r.vehicle;
        first = false;
    }
    // A total under each vehicle, summed anew in paise.
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    for (int c : {veh::AmountDr, veh::AmountCr})
        g.Subtotal(2, veh::Vehicle, c, QStringLiteral("0.00"), QColor(), kBlue, true, QStringLiteral("Total"));
    // The sums run down the grid until a total row, which takes them and resets them for the next
    // vehicle. Debits of 100.00 and 50.50 add up to 15050 paise and are written as 150.50. This
    // depends on each total standing below its own rows, and whole paise avoid floating-point
    // rounding.
    qint64 dr = 0, cr = 0;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (!g.IsSubtotal(r)) {
            dr += Shown_Cell_Paise(g, r, veh::AmountDr);
            cr += Shown_Cell_Paise(g, r, veh::AmountCr);
            continue;
        }
        g.SetTextMatrix(r, veh::Vehicle, QStringLiteral("Total"));
        g.SetTextMatrix(r, veh::AmountDr, orv::money::PaiseText(dr));
        g.SetTextMatrix(r, veh::AmountCr, orv::money::PaiseText(cr));
        dr = cr = 0;
    }
    // Export needs only the filled grid, so it is enabled before the file is written and stays on
    // if writing fails. Print waits until Print_To_File has returned.
    cmd_export->setEnabled(true);
    try {
        std::vector<int> widths;
        // One width per column, hidden ones included, followed by a closing 0: nine entries for
        // eight columns.
        for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
        widths.push_back(0);
        PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\veh_exp.txt"));
        PG->SetReport_Title(QStringLiteral("Vehicle Expenses (From Period ") + q.from.toString(QStringLiteral("MMM-yyyy")) +
                            QStringLiteral(" To ") + q.to.toString(QStringLiteral("MMM-yyyy")) + QStringLiteral(")"));
        PG->SetPrint_Option(5);
        PG->SetHeading_Line(3, QStringLiteral("Company : ") + txt_company->text());
        // A criterion left blank sets an empty line, which replaces the vehicle or GL code heading
        // of an earlier run.
        PG->SetHeading_Line(2, q.vehicle.isEmpty() ? QString() : QStringLiteral("Vehicle : ") + txt_vehicle->text());
        PG->SetHeading_Line(1, q.glCode.isEmpty() ? QString() : QStringLiteral("GLCode  : ") + txt_glcode->text());
        PG->Print_To_File(widths, true);
        cmd_Print->setEnabled(true);
    } catch (const std::exception& e) {
        throw orv::db::Refusal(QStringLiteral("Error :") + QString::fromUtf8(e.what()), vbCritical);
    }
}
