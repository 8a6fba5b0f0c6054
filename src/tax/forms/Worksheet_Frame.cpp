/*
 * Gives worksheet forms a shared company row, grid and row of buttons, and hands filled lines or a
 * receipt over to other forms. A form describes its columns and titles in the setup and supplies
 * hooks such as view, editable, after_edit and print_adjust, which are tested before they are
 * called and so may be left unset. Add_Company_Row and Add_Grid_And_Buttons must run before
 * Form_Load, which uses the widgets they make. View lays the grid out afresh and lets the view
 * hook fill it; Print and Excel work from the print grid.
 */
#include "tax/forms/Worksheet_Frame.h"

#include "app/App_Conn.h"
#include "platform/db/Refusal.h"
#include "platform/db/Connection.h"
#include "platform/db/Shown_Text.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "schema/Document_Kind_Table.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace orv::tax {

const QColor Worksheet_Frame::kTotalColour(0, 0, 255);

// The days are dropped: 1 April 2024 to 30 June 2024 ends in "Apr-2024 To Jun-2024".
QString Receipts_Heading(const QDate& from, const QDate& to) {
    return QStringLiteral("Payments Received in the Month : ") + from.toString(QStringLiteral("MMM-yyyy")) +
           QStringLiteral(" To ") + to.toString(QStringLiteral("MMM-yyyy"));
}

// Calls the form's method by its name through Qt's meta-object system, so a changed name or
// parameter type shows up at run time, not when compiling. The result is false when there is no
// such form or the call fails. A direct call is needed because a queued one can't give back a
// value.
bool Hand_To_Expense_Voucher(int company, const QVariantList& lines) {
    Form* f = Form_By_Name(QStringLiteral("Ent_EPV_General"));
    bool filled = false;
    if (f)
        QMetaObject::invokeMethod(f, "Prefill_Voucher", Qt::DirectConnection, Q_RETURN_ARG(bool, filled),
                                  Q_ARG(int, company), Q_ARG(QString, QString()), Q_ARG(QString, QString()),
                                  Q_ARG(QVariantList, lines));
    return filled;
}

// Works as the expense voucher hand-over does, with the form's class chosen by the caller.
bool Hand_To_Journal(const QString& formClass, int company, const QVariantList& lines) {
    Form* f = Form_By_Name(formClass);
    bool filled = false;
    if (f)
        QMetaObject::invokeMethod(f, "Prefill_Journal", Qt::DirectConnection, Q_RETURN_ARG(bool, filled),
                                  Q_ARG(int, company), Q_ARG(QVariantList, lines));
    return filled;
}

void Show_Bank_Receipt(qint64 trxId) {
    if (trxId == 0) return;  // the heading or the Total row: no receipt
    const Document_Kind_Row& receipt = Kind_Row(Doc_Kind::Bank_Receipt);
    Form* f = Form_By_Name(QLatin1String(receipt.opens));
    if (!f) return;
    // The properties are set first because the direct call below opens the document at once.
    f->setProperty("ViewType", receipt.viewType);
    f->setProperty("DOCCODE", QString::number(receipt.docCode));
    f->setProperty("mtrxid", trxId);
    f->setProperty("PartyType", QStringLiteral("C"));
    QMetaObject::invokeMethod(f, "Open_Document", Qt::DirectConnection, Q_ARG(qint64, trxId), Q_ARG(bool, true));
}

// Keeps a reference to the form, so the form must outlive this object. No widgets are made here.
Worksheet_Frame::Worksheet_Frame(Form& form, Worksheet_Setup setup) : form_(form), setup_(std::move(setup)) {}

void Worksheet_Frame::Add_Company_Row(Form_Rows& rows) {
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    On(cmd_company, &QPushButton::clicked, &form_, [this] { Company_Click(); });
}

// With gridInPrintGrid the worksheet is the print grid's own inner grid. Otherwise it is a
// separate grid, and a hidden print grid receives a copy for printing and export.
void Worksheet_Frame::Add_Grid_And_Buttons(QBoxLayout& outer) {
    if (setup_.checkColumn) {
        chk_select_all = Named(new QCheckBox(QStringLiteral("Select All"), &form_), "chk_select_all");
        outer.addWidget(chk_select_all);
        On(chk_select_all, &QCheckBox::clicked, &form_, [this] { Select_All_Click(); });
    }
    PG = new PrintGrid(&form_);
    if (setup_.gridInPrintGrid) {
        vsfg = PG->Inner_Grid;
        outer.addWidget(PG, 1);
    } else {
        vsfg = Named(new VSFlexGrid(&form_), "vsfg");
        outer.addWidget(vsfg, 1);
        PG->setVisible(false);
        outer.addWidget(PG);
    }
    Button_Strip strip(&form_, outer);
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { View_Click(); });
    strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print_Click(); });
    strip.Add("cmdexcel", "EXCEL", QStringLiteral("Excel"), [this] { Excel_Click(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Worksheet(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { form_.Unload(); });
    On(vsfg, &VSFlexGrid::EnterCell, &form_, [this] { Enter_Cell(); });
    On(vsfg, &VSFlexGrid::Click, &form_, [this] { Enter_Cell(); });
    On(vsfg, &VSFlexGrid::GotFocus, &form_, [this] { Enter_Cell(); });
    // The hook runs before the totals, so cells it works out from the edited one are counted in
    // them.
    On(vsfg, &VSFlexGrid::AfterEdit, &form_, [this](int row, int col) {
        if (after_edit) after_edit(row, col);
        Show_Totals();
    });
}

// The grid is laid out first, so the set_defaults hook finds its columns in place.
void Worksheet_Frame::Form_Load() {
    Set_Grid_Layout();
    Set_Defaults();
}

// Leaves the grid with its heading row alone and editing switched off; Enter_Cell allows editing
// cell by cell.
void Worksheet_Frame::Lay_Out_Grid(VSFlexGrid& g, int cols, int autoSearch) {
    g.Clear();
    g.SetRows(1);
    g.SetCols(cols);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetTabBehavior(1);
    g.SetAllowUserResizing(1);
    g.SetSubtotalPosition(0);
    g.SetEditable(0);
    g.SetBackColorBkg(form_.palette().color(QPalette::Button));
    g.SetAutoSearch(autoSearch);
    g.SetExplorerBar(5);
    g.SetSelectionMode(1);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
}

void Worksheet_Frame::Set_Grid_Layout() {
    VSFlexGrid& g = *vsfg;
    const int cols = static_cast<int>(setup_.columns.size());
    Lay_Out_Grid(g, cols, setup_.autoSearch);
    for (int c = 0; c < cols; ++c) {
        const Worksheet_Column& col = setup_.columns[c];
        g.SetTextMatrix(0, c, QString::fromUtf8(col.heading));
        // -1 centres every heading; any other number is the last column centred, so 3 centres
        // columns 0 to 3.
        if (setup_.centredHeadings == -1 || c <= setup_.centredHeadings) g.SetFixedAlignment(c, 4);
        if (col.width > 0) g.SetColWidth(c, col.width);
        // The print width travels as column data, and Print_Click reads it back from the print
        // grid.
        g.SetColData(c, col.print);
        if (col.right) g.SetColAlignment(c, 7);
        g.SetColHidden(c, col.hidden);
    }
}

// Drops the data rows along with resetting the company. The hook runs last, so what it sets
// stands.
void Worksheet_Frame::Set_Defaults() {
    txt_company->setText(setup_.defaultName);
    Set_Tag(txt_company, setup_.defaultCode);
    if (chk_select_all) chk_select_all->setChecked(false);
    vsfg->Clear(1);
    vsfg->SetRows(1);
    if (set_defaults) set_defaults();
}

// Ends with the company at the setup's default, because Set_Defaults runs after the clearing.
void Worksheet_Frame::Clear_Worksheet() {
    txt_company->clear();
    Set_Tag(txt_company, QString());
    Set_Defaults();
}

void Worksheet_Frame::Need_Company() {
    if (Tag(txt_company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(cmd_company);
}

// An empty Tag gives 0, so callers that need a company call Need_Company first.
int Worksheet_Frame::Company() const { return Tag(txt_company).toInt(); }
QString Worksheet_Frame::Company_Name() const { return txt_company->text(); }

// False for the heading, for a row outside the grid and for subtotal rows.
bool Worksheet_Frame::Is_Data_Row(int row) const { return row >= 1 && row < vsfg->Rows() && !vsfg->IsSubtotal(row); }

void Worksheet_Frame::Open_Receipt_On_Double_Click(int trxIdColumn) {
    On(vsfg, &VSFlexGrid::DblClick, &form_, [this, trxIdColumn] {
        const int row = vsfg->Row();
        // The id cell is the program's own, filled from the receipt.
        if (Is_Data_Row(row)) Show_Bank_Receipt(orv::typed::Shown_Whole(vsfg->TextMatrix(row, trxIdColumn)));
    });
}

// Uses the database server's date, not the workstation's: on 17 March 2024 it gives 1 March 2024.
QDate Worksheet_Frame::This_Month() {
    const QDate today = App_Conn().ServerNow().date();
    return QDate(today.year(), today.month(), 1);
}

void Worksheet_Frame::Maximize() {
    if (QWidget* w = form_.Frame_Window(); w && w != &form_) w->showMaximized();
}

// Without a company it does nothing and shows no message, since the types are listed per company.
void Worksheet_Frame::Pick_Income_Type(QLineEdit* box) {
    if (Tag(txt_company).isEmpty()) return;
    Pick_Into(box, QStringLiteral("SELECT TRX_TYPE, TRX_DESCRIPTION FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? AND TRX_DOCCODE = ?"),
              {Company(), QStringLiteral("25")}, QStringLiteral("Select Trx Type"));
}

// The worksheet is emptied before the pick, because its rows belong to the company chosen before.
void Worksheet_Frame::Company_Click() {
    Clear_Worksheet();
    // A list closed without a choice leaves the company empty, not at its default.
    Pick_Company(txt_company, setup_.companyNameTitle);
}

// The company is checked first, so a refusal leaves the shown worksheet as it was; after that the
// old rows are dropped.
void Worksheet_Frame::View_Click() {
    Need_Company();
    Set_Grid_Layout();
    Wait_Cursor wait;
    if (view) view();
}

// Earlier totals are taken off before the columns are summed again, so a call after each edit does
// not pile up Total rows.
void Worksheet_Frame::Show_Totals(VSFlexGrid& g) {
    g.SetSubtotalPosition(0);
    g.Subtotal(1);
    for (int col : setup_.totalColumns)
        g.Subtotal(2, -1, col, QString(), QColor(), kTotalColour, true, QStringLiteral("Total"));
}

void Worksheet_Frame::Enter_Cell() {
    const int row = vsfg->Row(), col = vsfg->Col();
    // The row is tested before the hook is called, so the hook is not asked about the heading or a
    // total row.
    vsfg->SetEditable(editable && Is_Data_Row(row) && editable(row, col) ? 2 : 0);
}

void Worksheet_Frame::Select_All_Click() {
    const int rows = vsfg->Rows();
    const int state = chk_select_all->isChecked() ? Checked : Unchecked;
    // Rows without a check box (the Total row among them) stay as they are.
    for (int r = 1; r < rows; ++r) {
        if (vsfg->IsSubtotal(r) || vsfg->Cell(Grid_Cell::Checked, r, Check_Col).toInt() == 0) continue;
        vsfg->SetCell(Grid_Cell::Checked, r, Check_Col, state);
        // Each row is recalculated on its own, but the totals are made once after the loop.
        if (select_all_recalculates && after_edit) after_edit(r, Check_Col);
    }
    if (select_all_recalculates) Show_Totals();
}

void Worksheet_Frame::Copy_To_Print_Grid() {
    // Here the worksheet is the inner grid itself, and the Clear below would wipe it.
    if (setup_.gridInPrintGrid) return;
    VSFlexGrid& inner = *PG->Inner_Grid;
    inner.Clear();
    Copy_Grid(*vsfg, inner, false, 0);
}

void Worksheet_Frame::Print_Click() {
    // The copy leaves total rows out; a worksheet that prints its Total row
    // lifts the mark while the grid is copied.
    std::vector<int> totals;
    if (setup_.printTotalRows)
        for (int r = 1; r < vsfg->Rows(); ++r)
            if (vsfg->IsSubtotal(r)) {
                // The row numbers are remembered so that exactly these rows get their mark back
                // after the copy.
                totals.push_back(r);
                vsfg->SetIsSubtotal(r, false);
            }
    Copy_To_Print_Grid();
    for (int r : totals) vsfg->SetIsSubtotal(r, true);
    VSFlexGrid& inner = *PG->Inner_Grid;
    // With gridInPrintGrid this is the grid on screen, so the hook's changes show there too.
    if (print_adjust) print_adjust(inner);
    // Read after print_adjust, so its changes to the column data count. The list ends with an
    // extra 0, one entry more than there are columns.
    std::vector<int> widths;
    for (int c = 0; c < inner.Cols(); ++c) widths.push_back(inner.ColData(c).toInt());
    widths.push_back(0);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\") + setup_.printFile);
    PG->SetCompany_Heading(txt_company->text());
    PG->SetReport_Title(setup_.printTitle);
    if (headings) {
        const auto [third, second] = headings();
        PG->SetHeading_Line(3, third);
        PG->SetHeading_Line(2, second);
    }
    PG->SetPrint_Option(0);
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
    MsgBox(QStringLiteral("Report Printed"), vbInformation);
}

// Total rows keep their mark here and print_adjust is not called, so the export can differ from
// the printed report.
void Worksheet_Frame::Excel_Click() {
    Copy_To_Print_Grid();
    PG->Export_To_Excel();
}

} // namespace orv::tax
