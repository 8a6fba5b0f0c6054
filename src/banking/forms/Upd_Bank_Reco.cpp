/*
 * Lets the user correct or undo clearances already saved for one bank account. Pick_Bank sets the
 * account, and View loads its cleared lines between two dates into an editable grid. An edit is
 * checked as it is typed by Row_Problem, and the same rules run again over all lines before Write
 * passes them on. Saving and undoing are two separate flows, both set up once in Declare_Save; the
 * undo flow finds its line through undoRow_. The hidden transaction id and serial number tie each
 * grid row to its record, and id "0" marks the opening row, which is not changed here.
 */
#include "banking/forms/Upd_Bank_Reco.h"

#include "banking/forms/Batch_Form_Kit.h"
#include "app/App_Conn.h"
#include "app/kit/Entry_Grid.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "banking/core/Bank_Reco.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the cleared-lines grid; the table in Init_Grid follows them.
enum Col { cTrx, cSr, cClearDate, cChqNo, cChqDate, cChqType, cTrxType, cDocNo, cDocDate, cAmount, cDrCr, cRecoBy, cRecoDate, cCols };

// A date cell the program filled (the document's date).
QDate Cell_Date(const QString& text) { return orv::typed::Shown_Date(text); }

// A code other than H or O, an empty one included, shows as a blank cell.
QString Cheque_Type_Text(const QString& code) {
    if (code == QLatin1String("H")) return QStringLiteral("High Value");
    if (code == QLatin1String("O")) return QStringLiteral("Ordinary");
    return QString();
}

} // namespace

Upd_Bank_Reco::Upd_Bank_Reco() {
    setWindowTitle(QStringLiteral("Update Bank Reco. Entries"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row bank = orv::banking::Add_Reco_Bank_Pick(rows);
    txtBankCode = bank.box;
    cmdBank = bank.button;
    txtBankName = bank.desc;
    txt_Acc_Handle = rows.Text("txt_Acc_Handle", QStringLiteral("Acc Handled By"), {.readOnly = true, .noFocus = true});
    dtpFrom = rows.Date("dtpFrom", QStringLiteral("From"));
    dtpTo = rows.Date("dtpTo", QStringLiteral("To"));
    outer->addLayout(rows.Layout());
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    Button_Strip strip(this, *outer);
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { View(); });
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Has to follow the creation of cmdSave, because the flow takes that pointer as its button.
    Declare_Save();
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(cmdBank, &QPushButton::clicked, this, [this] { Pick_Bank(); });
    // The grid's signals are connected directly, so each handler runs inside Guard: an exception
    // must not travel out through Qt's signal delivery.
    connect(VSF, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Guard([&] { Before_Edit(r, c, cancel); }, vbOKOnly, this); });
    connect(VSF, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Guard([&] { Validate_Edit(r, c, cancel); }, vbOKOnly, this); });
    connect(VSF, &VSFlexGrid::KeyDown, this, [this](int& key, int) { Guard([&] { Key_Down(key); }, vbOKOnly, this); });
}

void Upd_Bank_Reco::Form_Load() {
    Init_Grid();
    const QDate today = Get_Server_Date().date();
    dtpFrom->Set_Value(Get_Year_Start(today));
    dtpTo->Set_Value(today);
}

// Empties the grid as well as setting it up, so it also serves to drop the rows of an earlier
// account or date range.
void Upd_Bank_Reco::Init_Grid() {
    VSFlexGrid& g = *VSF;
    Reset_Entry_Grid(g, cCols);
    g.SetEditable(2);
    // One heading for each column, in the order of Col. A missing entry would be a null pointer
    // and leave the last column without a heading.
    const char* headings[cCols] = {"Trx Id", "Sr No", "Chq. Clear Date", "Cheque No.", "Cheque Date", "Cheque Type", "Trx Type",
                              "Doc No", "Doc Date", "Amount Converted", "Dr/Cr", "Reco By", "Date"};
    for (int c = cTrx; c < cCols; ++c) {
        g.SetTextMatrix(0, c, QLatin1String(headings[c]));
        g.SetColWidth(c, c == cAmount ? 1400 : 1100);
    }
    // Id and serial number are of no use to the user but must stay in the grid: Write and the undo
    // find the record by them.
    g.SetColHidden(cTrx, true);
    g.SetColHidden(cSr, true);
    g.SetColAlignment(cAmount, 7);
    // the dates the user corrects: what is no date is refused as typed
    for (int c : {int(cClearDate), int(cChqDate)})
        g.SetColKind(c, orv::typed::Kind::Date().Message(QStringLiteral("Invalid Date"), vbInformation));
}

void Upd_Bank_Reco::Pick_Bank() {
    Init_Grid();  // rows of another account must not be saved under this one
    const Lov_Picker pick = Pick_Into(txtBankCode,
                                      QStringLiteral("SELECT a.BA_BANKCODE AS Code, b.BM_BANKNAME AS BankName, a.BA_GLCODE_BNK, "
                                                     "a.BA_ACC_HANDLE_BY FROM ZB_FIN_BANK_ACCOUNTS a JOIN ZB_FIN_BANKMST b "
                                                     "ON a.BA_BANKID = b.BM_BANKID ORDER BY a.BA_BANKCODE"),
                                      {}, QStringLiteral("Select Bank"), 3, 1, 2);
    // Column numbers follow the SELECT list: 2 is the bank's name and 4 is BA_ACC_HANDLE_BY, shown
    // as the account stores it.
    txtBankName->setText(pick.Get_Column_2());
    txt_Acc_Handle->setText(pick.Get_Column_4());
}

void Upd_Bank_Reco::View() {
    if (txtBankCode->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Bank Code"), vbInformation).Focus(cmdBank);
    // Emptied before the query, so that when nothing is found the refusal leaves a blank grid and
    // not the lines of the last search.
    Init_Grid();
    // The filter's conditions are appended after the GL code's placeholder, so its values are
    // appended after the tag in the same order.
    const orv::db::Sql_Filter cleared = orv::db::Days_Between(QStringLiteral("TM_CHQCLEAR_DATE"), dtpFrom->Value(), dtpTo->Value());
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT TM_TRXID, TM_SRNO, TM_CHQCLEAR_DATE, TM_CHEQUE_NO, TM_CHEQUE_DATE, TM_CHEQUE_TYPE, "
                           "TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_AMOUNT_CONVERTED, TM_DRCR_FLG, TM_RECO_BY, TM_RECO_DATE "
                           "FROM ZB_FIN_CLEARTRX WHERE TM_GLCODE = ?") + cleared.Sql() +
                QStringLiteral(" ORDER BY TM_CHQCLEAR_DATE, TM_TRXID, TM_SRNO"),
            QVariantList{Tag(txtBankCode)} + cleared.Values());
    if (rs.RecordCount() == 0) {
        throw orv::db::Refusal(QStringLiteral("Record Not Found"), vbExclamation, QStringLiteral("Warning"));
    }
    VSFlexGrid& g = *VSF;
    // One row for the headings, one for each record and a blank one at the end, where Last_Row
    // stops. Ten records give 12 rows: lines in 1 to 10, row 11 blank.
    g.SetRows(rs.RecordCount() + 2);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetTextMatrix(r, cTrx, rs["TM_TRXID"].Str());
        g.SetTextMatrix(r, cSr, rs["TM_SRNO"].Str());
        g.SetTextMatrix(r, cClearDate, Date_Cell_Text(rs["TM_CHQCLEAR_DATE"].Date()));
        g.SetTextMatrix(r, cChqNo, rs["TM_CHEQUE_NO"].Str());
        g.SetTextMatrix(r, cChqDate, Date_Cell_Text(rs["TM_CHEQUE_DATE"].Date()));
        g.SetTextMatrix(r, cChqType, Cheque_Type_Text(rs["TM_CHEQUE_TYPE"].Str()));
        g.SetTextMatrix(r, cTrxType, rs["TM_TRXTYPE"].Str());
        g.SetTextMatrix(r, cDocNo, rs["TM_DOCNO"].Str());
        g.SetTextMatrix(r, cDocDate, Date_Cell_Text(rs["TM_DOCDATE"].Date()));
        g.SetTextMatrix(r, cAmount, orv::money::PaiseText(rs["TM_AMOUNT_CONVERTED"].Paise()));
        g.SetTextMatrix(r, cDrCr, rs["TM_DRCR_FLG"].Str());
        g.SetTextMatrix(r, cRecoBy, rs["TM_RECO_BY"].Str());
        g.SetTextMatrix(r, cRecoDate, Date_Cell_Text(rs["TM_RECO_DATE"].Date()));
    }
}

// Counts down from row 1 to the first row without a transaction id, so the filled rows must be
// contiguous. An empty grid gives 0, and loops from 1 to the result then do nothing.
int Upd_Bank_Reco::Last_Row() const {
    int r = 1;
    while (r < VSF->Rows() && !VSF->TextMatrix(r, cTrx).isEmpty()) ++r;
    return r - 1;
}

void Upd_Bank_Reco::Before_Edit(int row, int col, bool& cancel) {
    // The account's opening row carries the cleared balance brought forward:
    // it is kept by the opening-balance program, not here.
    const QString trx = VSF->TextMatrix(row, cTrx);
    // The blank last row is locked too, as it stands for no record. On the other lines just the
    // clear date, cheque number and cheque date can be edited.
    cancel = trx.isEmpty() || trx == QLatin1String("0") || (col != cClearDate && col != cChqNo && col != cChqDate);
}

// The clear date is needed; the cheque date may be empty (an invalid date).
QString Upd_Bank_Reco::Row_Problem(int row, const QDate& clear, const QDate& cheque) const {
    // This test comes first because an invalid QDate sorts before all valid ones and would
    // otherwise be reported as earlier than the document.
    if (!clear.isValid()) return QStringLiteral("Invalid Date");
    // Equal dates pass in each comparison. With a document of 10 March and a cheque of 15 March, a
    // clear date of 9 March fails here and 12 March fails on the cheque date, while 15 March is
    // accepted once the server's day has reached it.
    if (clear < Cell_Date(VSF->TextMatrix(row, cDocDate)))
        return QStringLiteral("Cheque Clear Date should be greater than or equal to Document Date.");
    // Today is taken from the server, so a wrong clock on the workstation does not move the limit.
    if (clear > Get_Server_Date().date()) return QStringLiteral("Clear date cannot be the future date");
    if (cheque.isValid() && cheque > clear) return QStringLiteral("Clear date cannot be earlier than Cheque date");
    return QString();
}

void Upd_Bank_Reco::Validate_Edit(int row, int col, bool& cancel) {
    // The columns' kind refused what is no date; an emptied cheque date keeps none.
    QString problem;
    // While a cell is being edited its new text is not in the grid yet. The edited date is
    // therefore read from the editor and the other one from its cell; a cheque number has no rule
    // and passes.
    if (col == cClearDate) problem = Row_Problem(row, Typed_Edit_Date(*VSF), Typed_Date(*VSF, row, cChqDate));
    else if (col == cChqDate) problem = Row_Problem(row, Typed_Date(*VSF, row, cClearDate), Typed_Edit_Date(*VSF));
    if (problem.isEmpty()) return;
    MsgBox(problem, vbInformation);
    cancel = true;
}

void Upd_Bank_Reco::Key_Down(int& key) {
    if (key != vbKeyDelete) return;
    const int row = VSF->Row();
    const QString trx = VSF->TextMatrix(row, cTrx);
    if (row < 1 || trx.isEmpty() || trx == QLatin1String("0")) return;
    // Set before the flow runs, because the flow's write and reload both read the row from here.
    undoRow_ = row;
    undo_.Run();
}

// Only stores the steps; they run later, when Save or the Delete key starts the flow. The lambdas
// read the grid at that time, so they see the values as last edited.
void Upd_Bank_Reco::Declare_Save() {
    save_.button = cmdSave;
    save_.check = [this] {
        // Checks all lines and not just the edited ones, since Write passes all of them on. The
        // first problem stops the save and puts the focus on that line's clear date.
        const int last = Last_Row();
        for (int r = 1; r <= last; ++r) {
            if (VSF->TextMatrix(r, cTrx) == QLatin1String("0")) continue;
            const QString problem = Row_Problem(r, Typed_Date(*VSF, r, cClearDate), Typed_Date(*VSF, r, cChqDate));
            if (!problem.isEmpty()) throw orv::db::Refusal(problem, vbInformation).Focus(VSF, r, cClearDate);
        }
    };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failureText = Saving_Error_Text;
    save_.failureStyle = vbCritical;
    save_.failureTitle = QStringLiteral("Error");
    save_.message = QStringLiteral("Record Updated. ");
    save_.messageTitle = QStringLiteral("Message");

    // Delete on a line undoes its clearance.
    undo_.question = QStringLiteral("Are you sure want to delete bank reco. entry?");
    undo_.write = [this](orv::db::Connection& c) {
        orv::banking::Remove_Clearance(c, orv::typed::Shown_Whole(VSF->TextMatrix(undoRow_, cTrx)),
                                       static_cast<int>(orv::typed::Shown_Whole(VSF->TextMatrix(undoRow_, cSr))),
                                       g_UserShortName, c.ServerNow());
    };
    undo_.failureStyle = vbCritical;
    // Takes the one line out of the grid instead of querying again, so corrections typed on other
    // lines and not yet saved are kept.
    undo_.reload = [this] {
        VSF->RemoveItem(undoRow_);
        VSF->Refresh();
    };
}

// Passes on each line except the opening row, whether it was changed or not. The server's time is
// read once, so all lines of one save carry the same moment.
void Upd_Bank_Reco::Write(orv::db::Connection& c) {
    const int last = Last_Row();
    const QDateTime now = c.ServerNow();
    for (int r = 1; r <= last; ++r) {
        if (VSF->TextMatrix(r, cTrx) == QLatin1String("0")) continue;
        // An empty cheque date goes on as an invalid QDate, which Row_Problem allows; the clear
        // date has been checked as valid.
        orv::banking::Correct_Clearance(c, orv::typed::Shown_Whole(VSF->TextMatrix(r, cTrx)),
                                        static_cast<int>(orv::typed::Shown_Whole(VSF->TextMatrix(r, cSr))), Typed_Date(*VSF, r, cClearDate),
                                        Typed_Date(*VSF, r, cChqDate),
                                        VSF->TextMatrix(r, cChqNo), g_UserShortName, now);
    }
}

void Upd_Bank_Reco::Clear() {
    txtBankCode->clear();
    // View tests the text but queries by the tag, so the two have to be emptied together.
    Set_Tag(txtBankCode, QString());
    txtBankName->clear();
    txt_Acc_Handle->clear();
    Init_Grid();
    // Both dates become today here, while the form opens with a range from the start of the year.
    const QDate today = Get_Server_Date().date();
    dtpFrom->Set_Value(today);
    dtpTo->Set_Value(today);
}
