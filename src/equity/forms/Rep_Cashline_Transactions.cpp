/*
 * Lists the cash line receipts of one bank account between two dates, with the charge on each
 * line, a total row under each receipt and a grand total last. The visible grid is the working
 * store: changing a destination, saving, printing and preparing the voucher all read their figures
 * back from its cells. Is_Line tells data rows from total rows, and the rest depends on it.
 * listed_ remembers each receipt's destination and rate as listed, so Save can find what changed.
 * init_grid empties the grid and listed_ together, and it runs whenever the company, the bank or
 * the listing changes.
 */
#include "equity/forms/Rep_Cashline_Transactions.h"
#include "platform/db/Reckon.h"

#include "app/App_Conn.h"
#include "app/kit/Save_Flow.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "banking/forms/Bank_Header.h"
#include "equity/core/Cashline_Transactions.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the transactions grid.
enum : int {
    // The order must match the heading string in init_grid and the widths below. Trxid, Srno and
    // DealTrxid are hidden from the user but kept in the rows: Trxid keys the receipt for Save,
    // and DealTrxid goes to the voucher.
    cTrxid, cTrxType, cDocNo, cDocDate, cPaySlip, cChequeType, cClient, cDealType, cDealNo, cAmount, cDestination,
    cRate, cCharges, cSrno, cDealTrxid, cCount
};
// The print width of each column, in characters (the type's column holds
// "Grand Total" whole).
const int kPrintWidths[cCount] = {1, 11, 8, 11, 10, 8, 20, 8, 8, 13, 15, 7, 11, 1, 1};
const QColor kTotalColour(0, 0, 255);

// A rate as the grid shows it (no trailing zeros); the charge is worked
// out from the figure itself.
QString Rate_Text(const orv::money::Figure& rate) { return orv::money::Plain_Text(rate); }

QString Paise_Text(qint64 paise) { return orv::money::PaiseText(paise); }

} // namespace

Rep_Cashline_Transactions::Rep_Cashline_Transactions() {
    setWindowTitle(QStringLiteral("Report CashLine Transactions"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    const Pick_Row bank = rows.Pick("txtBankCode", "cmdBankCode", QStringLiteral("Bank Code"), {.readOnly = true});
    txtBankCode = bank.box;
    cmdBankCode = bank.button;
    cmdBankCode->setText(QStringLiteral("...."));
    DTP_From = rows.Date("DTP_From", QStringLiteral("Date From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    outer->addLayout(rows.Layout());

    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    PG = new PrintGrid(this);  // the print's copy of the listing; never shown
    PG->setVisible(false);
    outer->addWidget(PG);

    Button_Strip strip(this, *outer);
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { View(); });
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { Save(); });
    cmd_Print = strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    cmdBankVoucher = strip.Add("cmdBankVoucher", "NEW", QStringLiteral("Create Bank Voucher"), [this] { Populate_CashLine(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(cmd_company, &QPushButton::clicked, this, [this] { Pick_Company(); });
    On(cmdBankCode, &QPushButton::clicked, this, [this] { Pick_Bank(); });
    // The key code arrives by reference and is passed on that way to Grid_Key.
    On(VSF, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) { Grid_Key(keyCode); });
}

// Starts with the period from the start of the year to today by the server's date; if no valid
// year start is found, the period is today alone.
void Rep_Cashline_Transactions::Form_Load() {
    Center_Form(*this);
    init_grid();
    const QDate today = Get_Server_Date().date();
    const QDate start = Get_Year_Start(today);
    DTP_From->Set_Value(start.isValid() ? start : today);
    DTP_To->Set_Value(today);
}

// Leaves the heading row alone and sets the columns up again. Everything listed before is lost,
// including destinations changed but not saved.
void Rep_Cashline_Transactions::init_grid() {
    VSFlexGrid& g = *VSF;
    g.SetRows(1);
    g.SetCols(cCount);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    // The headings follow the keys.
    g.SetFormatString(QStringLiteral("Trxid|TrxType|DocNo|DocDate|PaySlipNo|Cheque Type|Client          |DealType|Deal No|"
                                     "Amount |Destination |Charge Percent|Charges |srno|DealTrxid"));
    // The print widths are stored as column data so that Print can read them back later.
    for (int c = cTrxid; c < cCount; ++c) g.SetColData(c, kPrintWidths[c]);
    for (int c : {int(cTrxid), int(cSrno), int(cDealTrxid)}) g.SetColHidden(c, true);
    for (int c : {int(cAmount), int(cRate), int(cCharges)}) {
        g.SetColDataType(c, 6);  // numbers, in the print and the sort
        g.SetColAlignment(c, 7);
    }
    g.SetEditable(0);
    g.SetSelectionMode(1);
    g.SetBackColorSel(Qt::cyan);
    g.SetForeColorSel(Qt::red);
    g.SetAllowUserResizing(1);
    // The print's hidden grid gets the same number of columns, because Print walks them with the
    // same keys.
    PG->SetCol_Count(cCount);
    // The remembered values belong to the rows just removed, so they go at the same time; View
    // fills both again.
    listed_.clear();
}

void Rep_Cashline_Transactions::Pick_Company() {
    ::Pick_Company(txt_company);
    // The account belongs to the company it was chosen for.
    txtBankCode->clear();
    // The tag holds the bank code that View and the voucher use, so clearing the text alone would
    // leave the old account in force.
    Set_Tag(txtBankCode, QString());
    BankAcc.clear();
    BankGl.clear();
    init_grid();
}

void Rep_Cashline_Transactions::Pick_Bank() {
    // The list is limited to the company's accounts, so without a company there is nothing to
    // choose from.
    if (Tag(txt_company).isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select the company"), vbInformation, QStringLiteral("Message")).Focus(cmd_company);
    const auto pick = Pick_Into(txtBankCode,
                                QStringLiteral("SELECT a.BA_BANKCODE AS Code, b.BM_BANKNAME AS BankName, a.BA_ACCOUNTNO, "
                                               "a.BA_GLCODE_BNK FROM ZB_FIN_BANK_ACCOUNTS a "
                                               "INNER JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID "
                                               "WHERE a.BA_COMPANY = ? AND a.BA_BANK_CASH_FLG = 'B' ORDER BY a.BA_BANKCODE"),
                                {Tag(txt_company).toInt()}, QStringLiteral("Select Bank"));
    // Columns 3 and 4 are the account number and its GL code, counted from 1 in the order of the
    // SELECT. They are taken only on a real choice, so the old values stay otherwise.
    if (pick.Chosen()) {
        BankAcc = pick.Get_Column(3);
        BankGl = pick.Get_Column(4);
    }
    init_grid();
}

// True only for a receipt line: not the heading, not a total, not a row outside the grid. Because
// the bounds are tested first, callers may ask about the row before the first or after the last.
bool Rep_Cashline_Transactions::Is_Line(int row) const {
    return row >= VSF->FixedRows() && row < VSF->Rows() && !VSF->IsSubtotal(row);
}

void Rep_Cashline_Transactions::View() {
    if (Tag(txt_company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    if (Tag(txtBankCode).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Bank"), vbCritical);
    Wait_Cursor wait;
    // Emptying comes before the query, so when nothing is found the early return below leaves an
    // empty grid and not the former listing.
    init_grid();
    const auto lines = orv::equity::Query_Cashline_Lines(App_Conn(), Tag(txt_company).toInt(), Tag(txtBankCode).toInt(),
                                                         DTP_From->Value(), DTP_To->Value());
    if (lines.empty()) return;
    VSFlexGrid& g = *VSF;
    // Drawing is held back while the cells are written and turned on again at the end; the early
    // return for no lines stands before this point.
    g.SetRedraw(false);
    // A receipt's lines, its total row, ...; the grand total last.
    int receipts = 0;
    // A receipt begins wherever the transaction id differs from the line before, so the lines of
    // one receipt must come next to each other.
    for (size_t i = 0; i < lines.size(); ++i)
        if (i == 0 || lines[i].trxId != lines[i - 1].trxId) ++receipts;
    // One heading, the lines, one total per receipt and the grand total. Lines with ids 10, 10 and
    // 11 make 1 + 3 + 2 + 1 = 7 rows. The count must agree with the loop below, which uses the
    // same test for a receipt's end.
    g.SetRows(1 + static_cast<int>(lines.size()) + receipts + 1);
    // Month names are written in English whatever the workstation's language.
    const QLocale english(QLocale::English);
    int row = 1, first = 1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const orv::equity::Cashline_Line& l = lines[i];
        g.SetTextMatrix(row, cTrxid, QString::number(l.trxId));
        g.SetTextMatrix(row, cTrxType, l.trxType);
        g.SetTextMatrix(row, cDocNo, l.docNo);
        g.SetTextMatrix(row, cDocDate, l.docDate.isValid() ? english.toString(l.docDate, QStringLiteral("dd-MMM-yyyy")) : QString());
        g.SetTextMatrix(row, cPaySlip, l.paySlip);
        g.SetTextMatrix(row, cChequeType, l.chequeType == QLatin1String("H") ? QStringLiteral("High Value")
                                                                             : QStringLiteral("Ordinary"));
        g.SetTextMatrix(row, cClient, l.client);
        // Only deal types A and B name a form, shown as "Form A" or "Form B"; any other type
        // leaves both the form and the deal number blank.
        const bool deal = l.dealType == QLatin1String("A") || l.dealType == QLatin1String("B");
        g.SetTextMatrix(row, cDealType, deal ? QStringLiteral("Form ") + l.dealType : QString());
        g.SetTextMatrix(row, cDealNo, deal ? l.dealSlipNo : QString());
        g.SetTextMatrix(row, cAmount, Paise_Text(l.amountPaise));
        g.SetTextMatrix(row, cDestination, l.destination);
        g.SetTextMatrix(row, cRate, l.rate ? Rate_Text(*l.rate) : QString());
        // The charge is worked out from the rate itself and not from the text in the cell; a line
        // without a rate uses an empty Figure.
        g.SetTextMatrix(row, cCharges, Paise_Text(orv::equity::Cashline_Charge_Paise(l.amountPaise, l.rate.value_or(orv::money::Figure{}))));
        g.SetTextMatrix(row, cSrno, QString::number(l.srNo));
        g.SetTextMatrix(row, cDealTrxid, l.dealTrxId);
        // The rate is kept as the text in the cell, because Save compares cell text with it. Lines
        // of one receipt share the key, so the last one written stands for the receipt.
        listed_[l.trxId] = {l.destination, g.TextMatrix(row, cRate)};
        ++row;
        // The receipt ends at the last line of all or where the next id differs. The size is
        // tested first, so the line after the last is not read.
        if (i + 1 == lines.size() || lines[i + 1].trxId != l.trxId) {
            // The mark is what makes Is_Line refuse this row; without it the grand total would add
            // the receipt totals to the lines and count each charge twice.
            g.SetIsSubtotal(row, true);
            g.SetCell(Grid_Cell::Fore_Color, row, cTrxid, row, cCount - 1, kTotalColour);
            Write_Receipt_Total(row, first, row - 1);
            ++row;
            // The next receipt starts just below the total row, and first is where its sum will
            // begin.
            first = row;
        }
    }
    // After the loop, row stands on the last row of the grid, the one Write_Grand_Total writes to.
    g.SetIsSubtotal(row, true);
    g.SetCell(Grid_Cell::Fore_Color, row, cTrxid, row, cCount - 1, kTotalColour);
    g.SetCell(Grid_Cell::Font_Bold, row, cTrxid, row, cCount - 1, true);
    g.SetTextMatrix(row, cTrxType, QStringLiteral("Grand Total"));
    Write_Grand_Total();
    g.SetRedraw(true);
    // Widths are fitted last, once every text including the totals is in place.
    g.AutoSize(cTrxid, cCount - 1);
}

// Walks up and down from a line while the neighbours are lines with the same id, and returns the
// first and last row. If rows 1 and 2 are one receipt and row 3 its total, row 2 gives {1, 2}. The
// row passed in must itself be a line.
std::pair<int, int> Rep_Cashline_Transactions::Receipt_Lines(int row) const {
    const QString trx = VSF->TextMatrix(row, cTrxid);
    int first = row, last = row;
    while (Is_Line(first - 1) && VSF->TextMatrix(first - 1, cTrxid) == trx) --first;
    while (Is_Line(last + 1) && VSF->TextMatrix(last + 1, cTrxid) == trx) ++last;
    return {first, last};
}

// Adds up the charges as the cells show them, so the total always agrees with the figures printed
// above it.
void Rep_Cashline_Transactions::Write_Receipt_Total(int totalRow, int first, int last) {
    qint64 sum = 0;
    for (int r = first; r <= last; ++r) sum += Shown_Cell_Paise(*VSF, r, cCharges);
    VSF->SetTextMatrix(totalRow, cCharges, Paise_Text(sum));
}

// Writes to the last row, which must be the grand total, so it is called only on a filled grid.
// Receipt totals are passed over, and only lines are added.
void Rep_Cashline_Transactions::Write_Grand_Total() {
    const int last = VSF->Rows() - 1;
    qint64 sum = 0;
    for (int r = VSF->FixedRows(); r < last; ++r)
        if (Is_Line(r)) sum += Shown_Cell_Paise(*VSF, r, cCharges);
    VSF->SetTextMatrix(last, cCharges, Paise_Text(sum));
}

// F9 on a line's destination: the account's destinations; the receipt's
// destination and rate belong to all its lines, so all of them take it.
void Rep_Cashline_Transactions::Grid_Key(int& keyCode) {
    // Acts only for F9 on the destination column of a receipt line; every other key or place is
    // left as it came.
    if (keyCode != vbKeyF9 || VSF->Col() != cDestination || !Is_Line(VSF->Row())) return;
    const auto pick = orv::vouchers::Pick_Cashline_Destination(Tag(txtBankCode).toInt());
    const QString destination = pick.Get_Column_1();
    const QString rateText = pick.Get_Column_2();
    const orv::money::Figure rate = orv::typed::Shown_Figure(rateText);  // as the destinations list holds it
    const auto [first, last] = Receipt_Lines(VSF->Row());
    for (int r = first; r <= last; ++r) {
        VSF->SetTextMatrix(r, cDestination, destination);
        VSF->SetTextMatrix(r, cRate, rateText.trimmed().isEmpty() ? QString() : Rate_Text(rate));
        // The charge is worked out anew for each line from its own shown amount, since the lines
        // share the rate but not the amount.
        VSF->SetTextMatrix(r, cCharges, Paise_Text(orv::equity::Cashline_Charge_Paise(Shown_Cell_Paise(*VSF, r, cAmount), rate)));
    }
    // View puts a receipt's total directly below its last line, hence last + 1. Both totals are
    // written after all the lines have their new charges.
    Write_Receipt_Total(last + 1, first, last);
    Write_Grand_Total();
}

// Gathers one stamp for each changed receipt, writes them in one flow and then takes the new
// values as the listed ones.
void Rep_Cashline_Transactions::Save() {
    // Only receipts whose destination or rate changed since the listing.
    std::vector<orv::equity::Cashline_Stamp> stamps;
    std::map<qint64, std::pair<QString, QString>> now;
    for (int r = VSF->FixedRows(); r < VSF->Rows(); ++r) {
        if (!Is_Line(r)) continue;
        // The hidden id column is read back as a whole number to find the receipt in listed_.
        const qint64 trx = orv::typed::Shown_Whole(VSF->TextMatrix(r, cTrxid));
        const std::pair<QString, QString> shown{VSF->TextMatrix(r, cDestination), VSF->TextMatrix(r, cRate)};
        const auto was = listed_.find(trx);
        // Skips a receipt that was not listed, one whose texts are unchanged, and one already
        // gathered. A changed receipt of three lines therefore gives a single stamp, from its
        // first line.
        if (was == listed_.end() || was->second == shown || now.count(trx)) continue;
        now[trx] = shown;
        // The rate as the listing or the destinations list wrote it.
        stamps.push_back({trx, shown.first, orv::typed::Shown_Figure(shown.second)});
    }
    if (stamps.empty()) throw orv::db::Refusal(QStringLiteral("Nothing to Save"), vbInformation);
    Save_Flow flow;
    flow.write = [&](orv::db::Connection& c) { orv::equity::Write_Cashline_Stamps(c, stamps, g_UserShortName); };
    // A database failure in its own words alone.
    flow.failureText = [](const std::exception& e) {
        return (dynamic_cast<const orv::db::DbError*>(&e) ? QString() : QStringLiteral("Error : ")) + Error_Description(e);
    };
    // Once saved, the new values become the ones to compare with, so pressing Save again without
    // further changes finds nothing to save.
    flow.saved = [&] {
        for (const auto& [trx, shown] : now) listed_[trx] = shown;
    };
    flow.message = QStringLiteral("Records Updated");
    // The callbacks hold references to stamps and now, which end with this method, so the flow has
    // to finish its work inside this call.
    flow.Run();
}

// Builds the report on the hidden grid, so the listing on screen is not disturbed, then writes it
// to a text file and prints that file.
void Rep_Cashline_Transactions::Print() {
    VSFlexGrid& inner = *PG->Inner_Grid;
    Copy_Grid(*VSF, inner, false, 0);
    // The copy leaves every total row out; the report keeps the grand total.
    const int last = VSF->Rows() - 1;
    // The last row is the grand total only when it is marked as one; before any listing there is
    // just the heading row and nothing is added.
    if (last >= VSF->FixedRows() && VSF->IsSubtotal(last)) {
        const int r = inner.Rows();
        inner.SetRows(r + 1);
        for (int c = cTrxid; c < cCount; ++c) inner.SetTextMatrix(r, c, VSF->TextMatrix(last, c));
        // Marked as a total in the copy too, since the added row does not bring its mark with the
        // texts.
        inner.SetIsSubtotal(r, true);
    }
    for (int c : {int(cTrxid), int(cSrno), int(cDealTrxid)}) PG->Hide_Column(c, true);
    std::vector<int> widths;
    // One width for every column, hidden ones included, so that each width stands at its column's
    // number.
    for (int c = cTrxid; c < PG->Col_Count(); ++c) widths.push_back(inner.ColData(c).toInt());
    PG->SetPrint_Option(1);
    PG->SetCompany_Heading(txt_company->text());
    PG->SetReport_Title(QStringLiteral("Cash Line Transactions"));
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\CASHLINE.TXT"));
    PG->SetHeading_Line(3, QStringLiteral("Bank : ") + txtBankCode->text());
    PG->SetHeading_Line(2, QStringLiteral("Date From ") + Format_Sql_Date(DTP_From->Value()) + QStringLiteral(" To ") +
                               Format_Sql_Date(DTP_To->Value()));
    // The file must be written before the next line sends it to print.
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
}

// The charges of the listed lines as a payment from the account, prepared
// on the miscellaneous bank voucher for the user to complete and save.
void Rep_Cashline_Transactions::Populate_CashLine() {
    // The grid must hold at least one receipt line; the scan stops at the first one found.
    bool anyLine = false;
    for (int r = VSF->FixedRows(); r < VSF->Rows() && !anyLine; ++r) anyLine = Is_Line(r);
    if (!anyLine) throw orv::db::Refusal(QStringLiteral("Cannot Create Bank Voucher"), vbInformation);
    const QString gl = orv::equity::Cashline_Charges_Gl(App_Conn());
    // This only tells the user; the voucher is still prepared, with the GL code left blank on its
    // lines.
    if (gl.isEmpty()) MsgBox(QStringLiteral("Cashline GL Code Not Defined in system Parameters"), vbInformation);
    QVariantList lines;
    for (int r = VSF->FixedRows(); r < VSF->Rows(); ++r) {
        // Total rows and lines without a charge give no voucher line, so the voucher's lines come
        // from charged receipt lines alone.
        if (!Is_Line(r) || Shown_Cell_Paise(*VSF, r, cCharges) == 0) continue;
        // Each charge becomes a map whose keys are the names handed to the voucher form. The
        // particulars join the transaction type, document number and date with slashes, so each
        // charge can be traced to its receipt.
        QVariantMap m{{QStringLiteral("GLCode"), gl},
                      {QStringLiteral("Particulars"), QStringLiteral("CashLine Charges for ") + VSF->TextMatrix(r, cTrxType) +
                                                          QLatin1Char('/') + VSF->TextMatrix(r, cDocNo) + QLatin1Char('/') +
                                                          VSF->TextMatrix(r, cDocDate)},
                      {QStringLiteral("Team"), QStringLiteral("AI")},
                      {QStringLiteral("Location"), QStringLiteral("ALL")},
                      {QStringLiteral("ExpenseType"), QStringLiteral("166")},
                      {QStringLiteral("DealNo"), VSF->TextMatrix(r, cDealNo)},
                      {QStringLiteral("DealId"), VSF->TextMatrix(r, cDealTrxid)},
                      {QStringLiteral("Amount"), VSF->TextMatrix(r, cCharges)},
                      {QStringLiteral("DrCr"), QStringLiteral("D")}};
        // The line's segment stays the GL code's when the receipt names no deal form.
        if (!VSF->TextMatrix(r, cDealType).isEmpty()) m.insert(QStringLiteral("Form"), VSF->TextMatrix(r, cDealType));
        lines << m;
    }
    Form* voucher = Form_By_Name(QStringLiteral("BVMisc"));
    // When no such form is found, the method ends without a message and nothing is prepared.
    if (!voucher) return;
    bool filled = false;
    // The method is called by its name at run time, so a renamed method or a changed argument type
    // is not caught when building. The direct connection runs it before this call returns, while
    // filled and lines still exist.
    QMetaObject::invokeMethod(voucher, "Prefill_Voucher", Qt::DirectConnection, Q_RETURN_ARG(bool, filled),
                              Q_ARG(int, Tag(txt_company).toInt()), Q_ARG(int, Tag(txtBankCode).toInt()),
                              Q_ARG(QVariantList, lines));
}

// Both dates become today, a narrower period than the one set on load. The grid is emptied as
// well, so the listing does not outlast the company and bank it was made for.
void Rep_Cashline_Transactions::Clear() {
    Clear_Text_Boxes(*this);
    const QDate today = Get_Server_Date().date();
    DTP_From->Set_Value(today);
    DTP_To->Set_Value(today);
    init_grid();
}
