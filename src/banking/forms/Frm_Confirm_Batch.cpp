/*
 * Gives the lines of an unconfirmed batch their cheque numbers and records the batch as confirmed.
 * Populate must come first: it loads the header and lines and sets the bank tag, batch number and
 * line count that the other methods read back from the controls. Number_Lines spreads the start
 * number over the grid, both when the start box is left and again as a step of confirm_. The write
 * step then reads the numbers from the grid and hands them to Confirm_Batch, after which Print
 * replaces Confirm as the enabled button.
 */
#include "banking/forms/Frm_Confirm_Batch.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "banking/core/Cheque_Batches.h"
#include "banking/forms/Batch_Form_Kit.h"
#include "banking/reports/Cheque_Batch_Print.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::banking;
using orv::typed::Kind;

namespace {

// The columns of the cheque grid; the table in Init_Cheque_Grid follows them.
enum Col { cTrx, cSr, cType, cDocNo, cDocDate, cPartyType, cPartyCode, cPayTo, cChqNo, cAmount, cCols };

} // namespace

// Lays out the loaded batch's details in one frame and the cheque entry below it, then ties the
// start number to its check. Declare_Confirm only stores lambdas, which look up the controls when
// they run.
Frm_Confirm_Batch::Frm_Confirm_Batch() {
    setWindowTitle(QStringLiteral("Payment Batch Printing"));
    auto* outer = new QVBoxLayout(this);
    Fra_BatchDet = Named(new QGroupBox(this), "Fra_BatchDet");
    Form_Rows det(Fra_BatchDet, true);
    Txt_Batch_No = det.Text("Txt_Batch_No", QStringLiteral("Batch No"));
    txt_Bank = det.Text("txt_Bank", QStringLiteral("Bank"), {.readOnly = true});
    Txt_Built_Sum = det.Text("Txt_Built_Sum", QStringLiteral("Built Sum"), {.readOnly = true});
    Dtp_BatchDt = det.Date("Dtp_BatchDt", QStringLiteral("Batch Date"));
    Txt_Chq_Req = det.Text("Txt_Chq_Req", QStringLiteral("No of Chq Req"), {.readOnly = true});
    // Disabling the frame disables the boxes inside it, including the batch number and batch date,
    // which are not read-only themselves. The code can still set them.
    Fra_BatchDet->setEnabled(false);
    outer->addWidget(Fra_BatchDet);
    Form_Rows rows(this);
    // A cheque number: digits, its leading zeros kept in the numbers it gives.
    Txt_ChqFrom = rows.Typed("Txt_ChqFrom", QStringLiteral("Start Cheque No"),
                             Kind::Whole(0, 999999999999999999LL).Message(QStringLiteral("Enter Numeric value"), vbCritical));
    Txt_ChqTo = rows.Text("Txt_ChqTo", QStringLiteral("End Cheque No"), {.readOnly = true, .noFocus = true});
    Dtp_ChqDt = rows.Date("Dtp_ChqDt", QStringLiteral("Cheque Date"));
    outer->addLayout(rows.Layout());
    // The cheque number the series check is handed: hidden, never typed.
    Txt_ChqNo = rows.Text("Txt_ChqNo", QString(), {.readOnly = true, .noFocus = true});
    Txt_ChqNo->setVisible(false);
    VSFG = Named(new VSFlexGrid(this), "VSFG");
    outer->addWidget(VSFG, 1);
    Button_Strip strip(this, *outer);
    Cmd_Confirm = strip.Add("Cmd_Confirm", "SAVE", QStringLiteral("Confirm"), [this] { confirm_.Run(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // Trims the start number, tests it, and numbers the lines if it holds. Setting cancel refuses
    // the entry. A number the series check turns down is cleared along with the numbers in the
    // grid, so none from an earlier start remain. An empty start passes the tests and Number_Lines
    // then blanks the column.
    On_Validate(Txt_ChqFrom, [this](bool& cancel) {
        Txt_ChqFrom->setText(Txt_ChqFrom->text().trimmed());
        const QString t = Txt_ChqFrom->text();
        // The kind refused what is no number; grouping commas are none here.
        if (!t.isEmpty() && !Is_Cheque_Number(t)) {
            MsgBox(QStringLiteral("Enter Numeric value"), vbCritical);
            cancel = true;
            return;
        }
        // No batch loaded: nothing to check the number against yet.
        if (!t.isEmpty() && !Tag(txt_Bank).isEmpty() && !Check_Cheque_Series(Txt_ChqFrom, Tag_Number(txt_Bank))) {
            Txt_ChqFrom->clear();
            Empty_Numbers();
            cancel = true;
            return;
        }
        Number_Lines();
    });
    Declare_Confirm();
}

void Frm_Confirm_Batch::Form_Load() { Init_Confirm_Form(); }

// Leaves both buttons off. Only Populate turns Confirm on, and only a completed confirmation turns
// Print on.
void Frm_Confirm_Batch::Init_Confirm_Form() {
    Init_Cheque_Grid();
    const QDate today = Get_Server_Date().date();
    Dtp_BatchDt->Set_Value(today);
    Dtp_ChqDt->Set_Value(today);
    Cmd_Print->setEnabled(false);
    Cmd_Confirm->setEnabled(false);
}

// No column is put before the shared document columns here, so cTrx is 0, while cPayTo, cChqNo and
// cAmount are 7, 8 and 9. Keep this table and enum Col in step.
void Frm_Confirm_Batch::Init_Cheque_Grid() {
    Init_Batch_Columns(*VSFG, With_Batch_Line({}, {{"Payable Name", 4500},
                                                   {"Cheque Number", 1500},
                                                   {"Amount", 1500, false, Cell_Kind::Amount}}));
}

// Loads the header first, then the lines. The window is loaded and shown before the query because
// the boxes must exist and be set up before they are filled; running Form_Load later would
// overwrite them.
void Frm_Confirm_Batch::Populate(int batchNo) {
    Ensure_Loaded();
    Show();
    Wait_Cursor hourglass;
    orv::db::Recordset h(App_Conn());
    // A null confirm flag counts as not confirmed. The joins are inner ones, so the batch is found
    // only if its bank account and bank both exist.
    h.Open(QStringLiteral("SELECT h.BH_BATCH_NO, h.BH_BATCH_DATE, h.BH_BANK_CODE, h.BH_BATCH_AMOUNT, b.BM_BANKNAME "
                          "FROM ZB_FIN_CHQBATCH_HEADER h JOIN ZB_FIN_BANK_ACCOUNTS a ON h.BH_BANK_CODE = a.BA_BANKCODE "
                          "JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID "
                          "WHERE h.BH_BATCH_NO = ? AND COALESCE(h.BH_CONFIRM_YN, 'N') = 'N'"),
           {batchNo});
    if (h.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    // A new batch starts from an empty form: no number of the last one stays.
    Txt_ChqFrom->clear();
    Txt_ChqTo->clear();
    Txt_Batch_No->setText(h["BH_BATCH_NO"].Str());
    Dtp_BatchDt->Set_Value(h["BH_BATCH_DATE"].Date());
    // The cheque date starts on the batch date, the earliest day the confirm check accepts.
    Dtp_ChqDt->Set_Value(h["BH_BATCH_DATE"].Date());
    // The tag carries the bank code and the text only the name. The series check, the confirmation
    // and the print all use the tag.
    Set_Tag(txt_Bank, h["BH_BANK_CODE"].Str());
    txt_Bank->setText(h["BM_BANKNAME"].Str());
    Txt_Built_Sum->setText(h["BH_BATCH_AMOUNT"].Str());
    h.Close();

    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT BD_TRXID, BD_SRNO, BD_TRXTYPE, BD_DOCNO, BD_DOCDATE, BD_PARTYTYPE, BD_PARTYCODE, "
                           "BD_AMOUNT_CONVERTED, BD_PAYTO FROM ZB_FIN_CHQBATCH_DETAILS WHERE BD_BATCH_NO = ? "
                           "ORDER BY BD_TRXID, BD_SRNO"),
            {batchNo});
    Init_Cheque_Grid();
    Cmd_Print->setEnabled(false);
    // A batch without lines has nothing to number, so Confirm is turned off here in case an
    // earlier batch left it on.
    if (rs.RecordCount() == 0) {
        Cmd_Confirm->setEnabled(false);
        Txt_Chq_Req->setText(QStringLiteral("0"));
        return;
    }
    VSFlexGrid& g = *VSFG;
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        Fill_Batch_Line(g, r, cTrx, cPayTo, cAmount, rs);
    }
    Cmd_Confirm->setEnabled(true);
    // More than a display: Number_Lines reads this count back to work out the end number and how
    // many rows to fill.
    Txt_Chq_Req->setText(QString::number(rs.RecordCount()));
}

void Frm_Confirm_Batch::Empty_Numbers() {
    Txt_ChqTo->clear();
    for (int r = 1; r < VSFG->Rows(); ++r) VSFG->SetTextMatrix(r, cChqNo, QString());
}

// Numbers the rows upward from the start and returns true only if each number passes the series
// check. Start 000120 with 5 lines gives 000120 to 000124, the last from 120 + 5 - 1. An empty
// start blanks the numbers and returns false.
bool Frm_Confirm_Batch::Number_Lines() {
    const QString start = Txt_ChqFrom->text().trimmed();
    if (start.isEmpty()) {
        Empty_Numbers();
        return false;
    }
    // Digits alone (a start never left is read here first): its width is the numbers'.
    if (!Is_Cheque_Number(start))
        throw orv::db::Refusal(QStringLiteral("Enter Numeric value"), vbCritical).Focus(Txt_ChqFrom);
    // The box accepts at most eighteen digits, so adding the line count stays well inside 64 bits.
    // The width is taken from the text because the number itself has lost its leading zeros.
    const qint64 n = Typed_Whole(Txt_ChqFrom);
    const int w = static_cast<int>(start.size());
    // the number of lines, as the batch's load wrote it
    const qint64 c = orv::ui::Shown_Whole(Txt_Chq_Req);
    // The padding is a minimum width: 999 is followed by 1000.
    Txt_ChqTo->setText(Cheque_Number_Text(n + c - 1, w));
    for (int k = 1; k <= c && k < VSFG->Rows(); ++k) {
        const QString number = Cheque_Number_Text(n + k - 1, w);
        VSFG->SetTextMatrix(k, cChqNo, number);
        // The series check takes a text box, not a string, so each number passes through the
        // hidden one.
        Txt_ChqNo->setText(number);
        if (!Check_Cheque_Series(Txt_ChqNo, Tag_Number(txt_Bank))) {
            // One refused number undoes the whole run, including rows already filled, so the grid
            // never keeps a partly numbered batch. The user is sent back to enter another start.
            Txt_ChqFrom->clear();
            Empty_Numbers();
            Return_Focus(Txt_ChqFrom);
            return false;
        }
    }
    return true;
}

void Frm_Confirm_Batch::Declare_Confirm() {
    confirm_.check = [this] {
        // The same day as the batch passes; only an earlier cheque date is refused.
        if (Dtp_ChqDt->Value() < Dtp_BatchDt->Value())
            throw orv::db::Refusal(QStringLiteral("Cheque date should be greater than Batch date"), vbCritical);
        if (Txt_ChqFrom->text().trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter Cheque Number"), vbCritical);
    };
    confirm_.question = QStringLiteral("Once Confirmed Batch cannot be changed");
    confirm_.questionStyle = vbYesNo + vbInformation + vbDefaultButton2;
    // The numbers written are those of the start number now in the box.
    confirm_.confirm = [this] { return Number_Lines(); };
    // Collects transaction id and cheque number per filled row. The number stays text, which keeps
    // its leading zeros. A filled row without a number stops the write before Confirm_Batch is
    // called, and the focus goes to its cell.
    confirm_.write = [this](orv::db::Connection& c) {
        std::vector<Confirm_Line> lines;
        for (int r = 1; r < VSFG->Rows(); ++r) {
            if (VSFG->TextMatrix(r, cTrx).isEmpty()) continue;
            if (VSFG->TextMatrix(r, cChqNo).trimmed().isEmpty())
                throw orv::db::Refusal(QStringLiteral("Enter Cheque Number"), vbCritical).Focus(VSFG, r, cChqNo);
            lines.push_back({orv::typed::Shown_Whole(VSFG->TextMatrix(r, cTrx)), VSFG->TextMatrix(r, cChqNo)});
        }
        Confirm_Batch(c, Loaded_Batch(), Tag_Number(txt_Bank), Dtp_ChqDt->Value(), lines, g_UserShortName);
    };
    confirm_.failurePrefix.clear();
    // The batch can be confirmed only once, so Confirm goes off as Print comes on.
    confirm_.saved = [this] {
        Cmd_Confirm->setEnabled(false);
        Cmd_Print->setEnabled(true);
    };
    confirm_.message = QStringLiteral("Batch Confirmed");
}

// Does nothing unless a batch number and a bank are present. The button goes off only when
// Print_Cheque_Batch returns true; otherwise it stays on and printing can be tried again.
void Frm_Confirm_Batch::Print() {
    if (Txt_Batch_No->text().trimmed().isEmpty() || Tag(txt_Bank).trimmed().isEmpty()) return;
    Wait_Cursor hourglass;
    if (Print_Cheque_Batch(Loaded_Batch(), Tag_Number(txt_Bank), 0)) Cmd_Print->setEnabled(false);
}

// The batch Populate loaded (its box sits in a disabled frame).
int Frm_Confirm_Batch::Loaded_Batch() const { return static_cast<int>(orv::ui::Shown_Whole(Txt_Batch_No)); }

// After the reset both buttons are off, so Populate has to load a batch before anything can be
// confirmed again.
void Frm_Confirm_Batch::Clear() {
    Reset_Form(*this);
    Init_Confirm_Form();
}
