/*
 * Lists certificates with their movement dates and bank charges in a grid, lets the charges be
 * corrected, and passes the result to the database, a text report, a workbook or an expense
 * voucher. The picked company, bank and supplier code travel as Tags on controls, and the saving,
 * printing, exporting and voucher steps read the grid's cells rather than the query result. A
 * change of company, bank or date empties the grid, so old rows do not stand under new criteria.
 * The totals row is found by its subtotal mark, and edited_ holds back the voucher until typed
 * charges are saved.
 */
#include "equity/forms/Rep_Certificate_Bank_Charges.h"

#include "app/App_Conn.h"
#include "app/kit/Save_Flow.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "equity/core/Certificate_Charges.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPalette>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;
using orv::equity::kCertKinds;
using orv::equity::kCertMovementKinds;

namespace {

// The columns of the charges grid: a date and a charge column for each kind
// of movement follow the certificate's own.
enum : int { cFixed, cDealNo, cDate, cSecurity, cClient, cCertNo, cFolio, cTrxId, cFirstMove,
             // Columns run in pairs from cFirstMove, which is 8; with six kinds cCount is 20. The
             // headings in Init_Charges_Grid and the widths in Print are written out by hand in
             // this order and must grow with it.
             cCount = cFirstMove + 2 * orv::equity::kCertKinds };
// Both columns of a pair give the same kind through integer division: columns 10 and 11 give (10 -
// 8) / 2 = 1 and (11 - 8) / 2 = 1. The result has meaning only from cFirstMove on, so callers test
// the column first.
int Kind_Of_Col(int col) { return (col - cFirstMove) / 2; }
int Date_Col(int kind) { return cFirstMove + 2 * kind; }
int Charge_Col(int kind) { return cFirstMove + 2 * kind + 1; }
// Charges sit at odd distances from cFirstMove: column 11 is 3 away and passes, column 10 is 2
// away and is a date.
bool Is_Charge_Col(int col) { return col > cFirstMove && col < cCount && (col - cFirstMove) % 2 == 1; }

// An invalid date becomes empty text, and Before_Edit relies on that to tell that a movement is
// not listed. The English locale keeps the month names the same on every machine.
QString Date_Text(const QDate& d) {
    return d.isValid() ? QLocale(QLocale::English).toString(d, QStringLiteral("dd-MMM-yyyy")) : QString();
}

} // namespace

Rep_Certificate_Bank_Charges::Rep_Certificate_Bank_Charges() {
    setWindowTitle(QStringLiteral("Certificate Charges"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    cmd_company = company.button;
    cmd_company->setText(QStringLiteral(".."));
    const Pick_Row bank = rows.Pick("txt_Bank", "Cmd_Bank", QStringLiteral("Bank"), {.readOnly = true});
    txt_Bank = bank.box;
    Cmd_Bank = bank.button;
    Cmd_Bank->setText(QStringLiteral(".."));
    dtpFromDate = rows.Date("dtpFromDate", QStringLiteral("Date From"));
    dtpToDate = rows.Date("dtpToDate", QStringLiteral("To"));
    outer->addLayout(rows.Layout());

    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    PG = new PrintGrid(this);  // the print's and the export's copy of the list; never shown
    PG->setVisible(false);
    outer->addWidget(PG);

    Button_Strip strip(this, *outer);
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { Show_Bank_Charges(); });
    Cmd_Update = strip.Add("Cmd_Update", "SAVE", QStringLiteral("Update"), [this] { Update_Charges(); });
    CmdPrint = strip.Add("CmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    cmdexcel = strip.Add("cmdexcel", "EXCEL", QStringLiteral("Excel"), [this] { Excel(); });
    cmdJV = strip.Add("cmdJV", "NEW", QStringLiteral("Create Expense Voucher"), [this] { Fill_Expense_Voucher(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(cmd_company, &QPushButton::clicked, this, [this] { Pick_Company(); });
    On(Cmd_Bank, &QPushButton::clicked, this, [this] { Pick_Bank(); });
    // The list is of the bank and the dates it was listed for.
    On(dtpFromDate, &DTPicker::Change, this, [this] { Empty_List(); });
    On(dtpToDate, &DTPicker::Change, this, [this] { Empty_List(); });
    On(VSF, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Before_Edit(r, c, cancel); });
    On(VSF, &VSFlexGrid::AfterEdit, this, [this](int r, int c) { After_Edit(r, c); });
}

// The grid must have its columns before a listing or an edit can use it, so it is laid out first.
// Both dates start at the server's today, not the workstation's.
void Rep_Certificate_Bank_Charges::Form_Load() {
    Center_Form(*this);
    Init_Charges_Grid();
    const QDate today = Get_Server_Date().date();
    dtpFromDate->Set_Value(today);
    dtpToDate->Set_Value(today);
    Empty_List();
}

// Zero is answered without a lookup. The leading :: reaches the global function of the same name;
// without it the method would call itself.
QString Rep_Certificate_Bank_Charges::Get_Security_Name(int securityId) const {
    return securityId == 0 ? QString() : ::Get_Security_Name(securityId);
}

void Rep_Certificate_Bank_Charges::Init_Charges_Grid() {
    VSFlexGrid& g = *VSF;
    g.SetRows(1);
    g.SetCols(cCount);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetFormatString(QStringLiteral(
        "     |Deal No|Date|Security|Client|Certificate No|Folio|TrxID|Purchase Date|Purchase Charge|Transfer In Date|"
        "Transfer In Charge|Create Pledge Date|Create Pledge Charge|Pledge Release Date|Pledge Release Charges|"
        "Transfer Out Date|Transfer Out Charges|Sell Date |Sell Charges"));
    const std::pair<int, int> widths[] = {{cDealNo, 1200}, {cDate, 1200}, {cSecurity, 1000}, {cClient, 1600},
                                          {cCertNo, 1600}};
    for (const auto& [c, w] : widths) g.SetColWidth(c, w);
    for (int c = cFirstMove; c < cCount; ++c) g.SetColWidth(c, 1200);
    // Hidden, yet still needed: Update_Charges reads the transaction id back from this column to
    // know which record a row belongs to, whatever order the rows have been sorted into.
    g.SetColHidden(cTrxId, true);
    // The date columns are named one by one, unlike the charge columns below, which follow
    // kCertKinds.
    for (int c : {int(cDate), Date_Col(0), Date_Col(1), Date_Col(2), Date_Col(3), Date_Col(4), Date_Col(5)}) {
        g.SetColDataType(c, 7);
        g.SetColFormat(c, QStringLiteral("dd/MMM/yyyy"));
    }
    for (int k = 0; k < kCertKinds; ++k) {
        g.SetColDataType(Charge_Col(k), 6);  // numbers: sorted and exported as such
        g.SetColAlignment(Charge_Col(k), 7);
        // A corrected charge is its column's amount, any number (of either
        // sign), refused in the form's own words.
        g.SetColKind(Charge_Col(k), Kind::Of_Column(QStringLiteral("ZB_CERT_CONTROL_BANKS"),
                                                    QLatin1String(orv::equity::kCertMovementKinds[k].chargeColumn))
                                        .Signed()
                                        .Message(QStringLiteral("Enter Numeric Value"), vbOKOnly));
    }
    g.SetSelectionMode(1);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetBackColorBkg(palette().color(QPalette::Window));
    g.SetTabBehavior(1);
    g.SetAllowBigSelection(false);
    g.SetAllowUserResizing(1);
    g.SetExplorerBar(5);
    g.SetAutoSearch(2);
    g.SetEditable(2);
}

// Keeps the heading row and drops the rest, including typed charges not yet saved. Clearing
// edited_ belongs with it, since no correction is left to wait for.
void Rep_Certificate_Bank_Charges::Empty_List() {
    VSF->SetRows(VSF->FixedRows());
    edited_ = false;
}

// The list is emptied before the picker opens, so it is gone even when no company is chosen. The
// bank and the supplier code kept on cmdJV are cleared as well and must be picked again.
void Rep_Certificate_Bank_Charges::Pick_Company() {
    Empty_List();
    ::Pick_Company(Txt_Company);
    txt_Bank->clear();
    Set_Tag(txt_Bank, QString());
    Set_Tag(cmdJV, QString());
}

void Rep_Certificate_Bank_Charges::Pick_Bank() {
    if (Txt_Company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select the company"), vbInformation, QStringLiteral("Message"));
    const auto pick = Pick_Into(txt_Bank,
                                QStringLiteral("SELECT a.BA_BANKCODE AS Code, b.BM_BANKNAME AS BankName, a.BA_SUPLLIER_CODE "
                                               "FROM ZB_FIN_BANK_ACCOUNTS a INNER JOIN ZB_FIN_BANKMST b "
                                               "ON a.BA_BANKID = b.BM_BANKID ORDER BY a.BA_BANKCODE"),
                                {}, QStringLiteral("Select Bank"));
    // Column 3 is the supplier code, the third one selected. It is kept on the voucher button for
    // Fill_Expense_Voucher, which refuses to go on when it is empty.
    Set_Tag(cmdJV, pick.Chosen() ? pick.Get_Column(3) : QString());
    Empty_List();
}

// View and Update need the company and the bank account.
void Rep_Certificate_Bank_Charges::Check_Selection() const {
    // Tests the Tags rather than the shown text, because the Tags are what the query and the
    // update use. With both missing, the company is asked for first.
    const char* missing = Tag(Txt_Company).isEmpty() ? "Select Company" : Tag(txt_Bank).isEmpty() ? "Select Bank" : nullptr;
    if (missing) throw orv::db::Refusal(QString::fromLatin1(missing), vbCritical);
}

void Rep_Certificate_Bank_Charges::Show_Bank_Charges() {
    Check_Selection();
    Wait_Cursor wait;
    // Emptied before the query runs, so a failure or an empty result leaves no rows of an earlier
    // listing on screen.
    Empty_List();
    const auto rows = orv::equity::Query_Certificate_Charges(App_Conn(), Tag(Txt_Company).toInt(), Tag(txt_Bank).toInt(),
                                                             dtpFromDate->Value(), dtpToDate->Value());
    if (rows.empty()) {
        throw orv::db::Refusal(QStringLiteral("Record Not Found"), vbExclamation, QStringLiteral("Warning"));
    }
    VSFlexGrid& g = *VSF;
    g.SetRedraw(false);
    // Room for the heading and the certificates only; the totals row is added after the loop. With
    // 3 certificates the grid has 4 rows, r ends at 4, and the grid then grows to 5 rows with the
    // totals in row 4.
    g.SetRows(1 + static_cast<int>(rows.size()));
    const QColor tip = QToolTip::palette().color(QPalette::ToolTipBase);
    int r = 1;
    for (const auto& row : rows) {
        g.SetTextMatrix(r, cDealNo, row.dealSlipNo);
        g.SetTextMatrix(r, cDate, Date_Text(row.dealDate));
        g.SetTextMatrix(r, cSecurity, row.security);
        g.SetTextMatrix(r, cClient, row.client);
        g.SetTextMatrix(r, cCertNo, row.certNo);
        g.SetTextMatrix(r, cFolio, row.folioNo);
        g.SetTextMatrix(r, cTrxId, QString::number(row.trxId));
        for (int k = 0; k < kCertKinds; ++k) {
            g.SetTextMatrix(r, Date_Col(k), Date_Text(row.dates[k]));
            // A charge the query leaves unset stays blank, which keeps it apart from a charge of
            // zero; Update_Charges carries the same difference back.
            g.SetTextMatrix(r, Charge_Col(k), row.charges[k] ? orv::money::PaiseText(*row.charges[k]) : QString());
            g.SetCell(Grid_Cell::Back_Color, r, Charge_Col(k), tip);
        }
        ++r;
    }
    g.SetRows(r + 1);
    // The mark has to be set before Write_Totals is called, since Totals_Row looks for it and the
    // totals would otherwise not be written.
    g.SetIsSubtotal(r, true);
    g.SetCell(Grid_Cell::Fore_Color, r, cFixed, r, cCount - 1, QColor(0, 0, 255));
    g.SetCell(Grid_Cell::Font_Bold, r, cFixed, r, cCount - 1, true);
    Write_Totals();
    g.SetRedraw(true);
}

// The totals row, wherever a sort has put it.
int Rep_Certificate_Bank_Charges::Totals_Row() const {
    for (int r = VSF->FixedRows(); r < VSF->Rows(); ++r)
        if (VSF->IsSubtotal(r)) return r;
    // No totals row exists while the list is empty; the callers check for -1 before they use the
    // row.
    return -1;
}

// Adds up the cells as shown, in whole paise, so no fractions build up: 125.50 and 74.50 are
// summed as 12550 + 7450 = 20000. The totals row is skipped by its mark, or the old total would be
// added to the new one.
void Rep_Certificate_Bank_Charges::Write_Totals() {
    const int totals = Totals_Row();
    if (totals < 0) return;
    for (int k = 0; k < kCertKinds; ++k) {
        qint64 sum = 0;
        for (int r = VSF->FixedRows(); r < VSF->Rows(); ++r)
            if (!VSF->IsSubtotal(r)) sum += Shown_Cell_Paise(*VSF, r, Charge_Col(k));
        VSF->SetTextMatrix(totals, Charge_Col(k), orv::money::PaiseText(sum));
    }
}

// Only the charge of a movement listed in the range may be corrected.
void Rep_Certificate_Bank_Charges::Before_Edit(int row, int col, bool& cancel) {
    // The tests run from left to right: the row is checked before its mark is read, and the column
    // before its kind is worked out. For column 13 the kind is 2, so the date in column 12 must be
    // filled in.
    cancel = row < VSF->FixedRows() || VSF->IsSubtotal(row) || !Is_Charge_Col(col) ||
             VSF->TextMatrix(row, Date_Col(Kind_Of_Col(col))).isEmpty();
}

// Writes the typed amount back in the same form as the listed ones, then refreshes the totals.
// edited_ is set even when the same amount is typed again.
void Rep_Certificate_Bank_Charges::After_Edit(int row, int col) {
    if (!Is_Charge_Col(col)) return;
    const QString shown = orv::money::PaiseText(Typed_Paise(*VSF, row, col));
    VSF->SetTextMatrix(row, col, shown);
    edited_ = true;
    Write_Totals();
}

void Rep_Certificate_Bank_Charges::Update_Charges() {
    Check_Selection();
    // Takes every listed certificate, corrected or not, since no record is kept of which rows were
    // edited. A blank charge is left unset in its update rather than sent as zero.
    std::vector<orv::equity::Cert_Charges_Update> rows;
    for (int r = VSF->FixedRows(); r < VSF->Rows(); ++r) {
        if (VSF->IsSubtotal(r)) continue;
        orv::equity::Cert_Charges_Update u;
        u.trxId = orv::typed::Shown_Whole(VSF->TextMatrix(r, cTrxId));
        for (int k = 0; k < kCertKinds; ++k)
            if (!Typed_Empty(*VSF, r, Charge_Col(k))) u.charges[k] = Typed_Paise(*VSF, r, Charge_Col(k));
        rows.push_back(u);
    }
    if (rows.empty()) throw orv::db::Refusal(QStringLiteral("Nothing to Save"), vbCritical);
    Save_Flow flow;
    // Holds rows by reference, so Run has to be called while this method's vector is still alive.
    flow.write = [&](orv::db::Connection& c) { orv::equity::Write_Certificate_Charges(c, Tag(txt_Bank).toInt(), rows); };
    // A database failure in its own words alone.
    flow.failureText = [](const std::exception& e) {
        return (dynamic_cast<const orv::db::DbError*>(&e) ? QString() : QStringLiteral("Error : ")) + Error_Description(e);
    };
    // Cleared only in the saved step, so a failed write keeps the voucher blocked.
    flow.saved = [this] { edited_ = false; };
    flow.message = QStringLiteral("Saved.");
    flow.messageStyle = vbOKOnly;
    flow.Run();
}

// The list without its totals row (the copy leaves it out), then the totals.
void Rep_Certificate_Bank_Charges::Copy_To_Print_Grid() {
    VSFlexGrid& inner = *PG->Inner_Grid;
    Copy_Grid(*VSF, inner, false, 0);
    const int totals = Totals_Row();
    if (totals < 0) return;
    // The old row count is the index of the row about to be added, so the totals come last in the
    // copy even when a sort has moved them on the screen.
    const int r = inner.Rows();
    inner.SetRows(r + 1);
    for (int c = cFixed; c < cCount; ++c) inner.SetTextMatrix(r, c, VSF->TextMatrix(totals, c));
    inner.SetIsSubtotal(r, true);
}

void Rep_Certificate_Bank_Charges::Print() {
    Copy_To_Print_Grid();
    VSFlexGrid& inner = *PG->Inner_Grid;
    // Characters of each column in the text report, in the order of the keys.
    const int widths[cCount] = {0, 9, 12, 30, 40, 11, 10, 10, 13, 10, 12, 10, 12, 10, 12, 10, 12, 10, 12, 10};
    // The widths pass through the grid's column data and are read back below for as many columns
    // as PG reports. The fixed first column is left out here.
    for (int c = cDealNo; c < cCount; ++c) inner.SetColData(c, widths[c]);
    // Charges keep their paise in the report.
    for (int k = 0; k < kCertKinds; ++k) inner.SetColFormat(Charge_Col(k), QStringLiteral("0.00"));
    std::vector<int> w;
    for (int c = cFixed; c < PG->Col_Count(); ++c) w.push_back(inner.ColData(c).toInt());
    PG->SetReport_Title(QStringLiteral("Certificate Bank Status"));
    PG->SetCompany_Heading(QStringLiteral("Velmont & Company "));
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\certstat.txt"));
    PG->SetHeading_Line(3, QStringLiteral("Bank : ") + txt_Bank->text());
    PG->SetHeading_Line(2, QStringLiteral("Date From : ") + Date_Text(dtpFromDate->Value()) + QStringLiteral(" To ") +
                               Date_Text(dtpToDate->Value()));
    // The title, headings and output file are set before this call, and Print_File then sends the
    // file it has written.
    PG->Print_To_File(w, true);
    Print_File(PG->Output_File());
}

void Rep_Certificate_Bank_Charges::Excel() {
    Copy_To_Print_Grid();
    // The workbook is named after the print's file.
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\certstat.txt"));
    PG->Export_To_Excel();
}

// Turns the totals row into debit lines and hands them to the voucher form. The checks come first,
// so a refusal leaves that form untouched.
void Rep_Certificate_Bank_Charges::Fill_Expense_Voucher() {
    using orv::db::Refusal;
    // Fewer than two rows means that only the heading is there.
    if (VSF->Rows() < 2) throw Refusal(QStringLiteral("Cannot Create Journal Voucher"), vbInformation);
    // The voucher books what is written, not what is typed on the list.
    if (edited_) throw Refusal(QStringLiteral("Update the charges first"), vbInformation);
    const QString supplier = Tag(cmdJV);
    if (supplier.isEmpty()) throw Refusal(QStringLiteral("Supplier code not attached to bank, cannot proceed"), vbOKOnly);
    const int totals = Totals_Row();
    const QString period = Format_Sql_Date(dtpFromDate->Value()) + QLatin1Char('-') + Format_Sql_Date(dtpToDate->Value());
    QVariantList lines;
    for (int k = 0; totals >= 0 && k < kCertKinds; ++k) {
        const qint64 total = Shown_Cell_Paise(*VSF, totals, Charge_Col(k));
        // A kind without charges gets no voucher line. With totals of 500.00, 0 and 20.00 for the
        // first three kinds, the voucher receives lines for the first and third only.
        if (total == 0) continue;
        lines << QVariantMap{{QStringLiteral("GLCode"), QStringLiteral("3107")},
                             {QStringLiteral("Particulars"), QLatin1String(kCertMovementKinds[k].narration) + period},
                             {QStringLiteral("Team"), QStringLiteral("AI")},
                             {QStringLiteral("Location"), QStringLiteral("ALL")},
                             {QStringLiteral("Amount"), orv::money::PaiseText(total)},
                             {QStringLiteral("DrCr"), QStringLiteral("D")}};
    }
    Form* voucher = Form_By_Name(QStringLiteral("Ent_EPV_General"));
    if (!voucher) return;
    bool filled = false;
    // The method is called by its name at run time, so its name and argument types must match
    // these exactly; the compiler does not check them. The direct connection runs it before this
    // call returns.
    QMetaObject::invokeMethod(voucher, "Prefill_Voucher", Qt::DirectConnection, Q_RETURN_ARG(bool, filled),
                              Q_ARG(int, Tag(Txt_Company).toInt()), Q_ARG(QString, supplier),
                              Q_ARG(QString, QStringLiteral("2560")), Q_ARG(QVariantList, lines));
}
