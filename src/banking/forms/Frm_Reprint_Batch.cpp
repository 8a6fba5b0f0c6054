/*
 * Replaces one cheque of a printed batch with a new number, date and reason, and prints it again.
 * View lists the matching cheques, a tick chooses one row, and the cell events open, check and
 * clear the three entry columns. Confirm runs through confirm_: Validate_Reprint_Rows checks the
 * ticked row, the write step hands it to Reprint_Cheque, and the saved step copies its batch,
 * transaction and bank into the reprinted fields. Print reads those fields alone, so later changes
 * in the grid or the boxes do not alter what it prints.
 */
#include "banking/forms/Frm_Reprint_Batch.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/core/Cheque_Batches.h"
#include "banking/forms/Batch_Form_Kit.h"
#include "banking/reports/Cheque_Batch_Print.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::banking;

namespace {

// The columns of the batch grid; the table in Init_Batch_Grid follows them.
enum Col { cTick, cBatch, cBatchDate, cTrx, cSr, cType, cDocNo, cDocDate, cPartyType, cPartyCode, cPayTo, cChqNo,
           // cNewNo, cNewDate and cReason must stay side by side in this order: Before_Edit,
           // After_Edit and the colouring in View treat them as one range.
           cChqDate, cAmount, cNewNo, cNewDate, cReason, cCols };

// A date mask left unfilled: the dashes of 00-LLL-0000 with an underscore at each open position.
// Blank_Date counts it as empty, so leaving the cell untouched is not taken for a wrong date.
const QString Empty_Mask = QStringLiteral("__-___-____");

// A ticked cell holds 1 and an unticked one is written as 2, so a test for nonzero would take both
// as ticked.
bool Ticked(const VSFlexGrid& g, int r) { return g.Cell(Grid_Cell::Checked, r, cTick).toInt() == 1; }

// A date cell the program filled (the batch's date).
QDate Cell_Date(const QString& text) { return orv::typed::Shown_Date(text); }

bool Blank_Date(const QString& text) { return text.trimmed().isEmpty() || text.trimmed() == Empty_Mask; }

} // namespace

Frm_Reprint_Batch::Frm_Reprint_Batch() {
    setWindowTitle(QStringLiteral("Reprint Cheque"));
    QVBoxLayout* outer = Build_Batch_Box(true, [this](QWidget*, Form_Rows& rows) {
        Dtp_FromDt = rows.Date("Dtp_FromDt", QStringLiteral("Batch Date"), true);
        Txt_ChequeNo = rows.Text("Txt_ChequeNo", QStringLiteral("Cheque No"), {.max = 25});
    });
    // Never shown: it carries a number from the grid to Check_Cheque_Series, which is given a box
    // and not a text.
    Txt_ChqNo = Named(new QLineEdit(this), "Txt_ChqNo");
    Txt_ChqNo->setVisible(false);
    Add_Batch_Grid(*outer);
    auto* buttons = Named(new QWidget(this), "Fra_Button");
    auto* buttonRow = new QVBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    Button_Strip strip(buttons, *buttonRow);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { View(); });
    Cmd_Confirm = strip.Add("Cmd_Confirm", "SAVE", QStringLiteral("Confirm"), [this] { confirm_.Run(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    // Has to follow the creation of Cmd_Confirm, whose pointer it copies into confirm_. The click
    // handler above may be bound earlier, since it reads confirm_ only when pressed.
    Declare_Confirm();
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(buttons);

    connect(VSFG, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Before_Edit(r, c, cancel); });
    On(VSFG, &VSFlexGrid::AfterEdit, this, [this](int r, int c) { After_Edit(r, c); });
    // Qt does not support an exception that leaves a slot through the signal that called it, so
    // the check runs inside Guard.
    connect(VSFG, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Guard([&] { Validate_Edit(r, c, cancel); }, vbOKOnly, this); });
}

void Frm_Reprint_Batch::Own_Defaults() {
    Dtp_FromDt->Set_Value(Get_Server_Date().date());
    // The null date is set last, so the form opens with no batch date chosen and View does not
    // filter by date until one is given.
    Dtp_FromDt->Set_Value(QDate());
    Cmd_Print->setEnabled(false);
    confirm_.Allow(false);
    Init_Batch_Grid();
}

void Frm_Reprint_Batch::Init_Batch_Grid() {
    Init_Batch_Columns(*VSFG, {{"", 345, false, Cell_Kind::Check},
                               {"BatchNo", 750},
                               {"BtahcDate", 1100, false, Cell_Kind::Date},
                               {"Trx Id", 10, true},
                               {"SrNo", 10, true},
                               {"Trxtype", 735},
                               {"DocNo", 750},
                               {"DocDate", 1100, false, Cell_Kind::Date},
                               {"Part Type", 1000, true},
                               {"Party Code", 1000, true},
                               {"Payable Name", 3000},
                               {"Chq Number", 1000},
                               {"Chq Date", 1100, false, Cell_Kind::Date},
                               {"Amount", 1260, false, Cell_Kind::Amount},
                               {"New Chq No", 1000},
                               {"New ChqDate", 1200},
                               {"Reason", 2000}});
    // The mask gives only the shape: day digits, three month letters, year digits. Whether the
    // result is a date is left to the kind set next.
    VSFG->SetColEditMask(cNewDate, QStringLiteral("00-LLL-0000"));
    VSFG->SetColKind(cNewDate,
                     orv::typed::Kind::Date().Message(QStringLiteral("Enter date in 'dd-MMM-yyyy' format "), vbCritical));
    VSFG->SetEditable(2);
}

void Frm_Reprint_Batch::Batch_Click() {
    Require_Bank();
    Init_Batch_Grid();
    confirm_.Allow(false);
    Cmd_Print->setEnabled(false);
    // The pick takes the opposite print flag to the Print Batch form. Only the number is carried
    // over; an empty one clears the box, which View reads as any batch.
    Txt_Batch_No->setText(
        Pick_Batch(Tag_Number(txt_Bank), QStringLiteral("BH_CONFIRM_YN = 'Y' AND BH_PRINT_YN = 'Y'"), false).Get_Column_1());
}

void Frm_Reprint_Batch::Check_Reprint_Bank() {
    // The bank is the one thing View insists on; batch, cheque number and date each narrow the
    // list only when filled.
    if (txt_Bank->text().trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Bank"), vbCritical);
}

void Frm_Reprint_Batch::View() {
    Check_Reprint_Bank();
    Wait_Cursor hourglass;
    // Emptied before the query, so that a search without result leaves no earlier row, tick or
    // entry to confirm.
    Init_Batch_Grid();
    orv::db::Sql_Filter f;
    // The filter's text is appended after the three fixed placeholders, so its value has to follow
    // theirs in the list as well.
    if (Dtp_FromDt->Has_Value()) f.And(orv::db::Sql_Filter::Literal("h.BH_BATCH_DATE = ?", {Dtp_FromDt->Value()}));
    const QString batch = Txt_Batch_No->text().trimmed();
    const QString cheque = Txt_ChequeNo->text().trimmed();
    orv::db::Recordset rs(App_Conn());
    // An empty box becomes %, which matches any text. A filled one is passed as it stands: 12
    // finds batch 12 alone, while 12% also finds 120. The batch number is cast because LIKE
    // compares text. A line whose cheque number is null does not match even %.
    rs.Open(QStringLiteral("SELECT d.BD_BATCH_NO, h.BH_BATCH_DATE, d.BD_TRXID, d.BD_SRNO, d.BD_TRXTYPE, d.BD_DOCNO, d.BD_DOCDATE, "
                           "d.BD_PARTYTYPE, d.BD_PARTYCODE, d.BD_PAYTO, d.BD_CHEQUE_NO, d.BD_CHEQUE_DATE, d.BD_AMOUNT_CONVERTED "
                           "FROM ZB_FIN_CHQBATCH_DETAILS d JOIN ZB_FIN_CHQBATCH_HEADER h ON h.BH_BATCH_NO = d.BD_BATCH_NO "
                           "WHERE h.BH_BANK_CODE = ? AND CAST(h.BH_BATCH_NO AS VARCHAR(12)) LIKE ? AND h.BH_CONFIRM_YN = 'Y' "
                           "AND h.BH_PRINT_YN = 'Y' AND d.BD_CHEQUE_NO LIKE ?") +
                f.Sql() + QStringLiteral(" ORDER BY d.BD_BATCH_NO, d.BD_TRXID"),
            QVariantList{Tag_Number(txt_Bank), batch.isEmpty() ? QStringLiteral("%") : batch,
                         cheque.isEmpty() ? QStringLiteral("%") : cheque} +
                f.Values());
    if (rs.RecordCount() == 0) {
        confirm_.Allow(false);
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbCritical);
    }
    VSFlexGrid& g = *VSFG;
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        // Rows start unticked, so Confirm has nothing to work on until the user chooses a cheque.
        g.SetCell(Grid_Cell::Checked, r, cTick, 2);
        g.SetTextMatrix(r, cBatch, rs["BD_BATCH_NO"].Str());
        g.SetTextMatrix(r, cBatchDate, Date_Cell_Text(rs["BH_BATCH_DATE"].Date()));
        Fill_Batch_Line(g, r, cTrx, cPayTo, cAmount, rs);
        g.SetTextMatrix(r, cChqNo, rs["BD_CHEQUE_NO"].Str());
        g.SetTextMatrix(r, cChqDate, Date_Cell_Text(rs["BD_CHEQUE_DATE"].Date()));
    }
    // Marks the three entry columns from row 1 to the last row. The range needs at least one data
    // row, which the test for no records has ensured.
    g.SetCell(Grid_Cell::Back_Color, 1, cNewNo, g.Rows() - 1, cReason,
              QApplication::palette().color(QPalette::ToolTipBase));
    confirm_.Allow(true);
}

void Frm_Reprint_Batch::Before_Edit(int row, int col, bool& cancel) {
    // Refused unless a case below lifts it: the tick on a row that holds a cheque, or an entry
    // column on the ticked row. An empty cTrx means the row holds none.
    cancel = true;
    if (row < 1 || VSFG->TextMatrix(row, cTrx).isEmpty()) return;
    if (col == cTick) cancel = false;
    else if (col >= cNewNo && col <= cReason && Ticked(*VSFG, row)) cancel = false;
    // Set anew for each cell that opens, so that the limit of 100 for a reason or 25 for a number
    // does not carry over to another column.
    VSFG->SetEditMaxLength(col == cNewNo ? 25 : col == cReason ? 100 : 0);
}

void Frm_Reprint_Batch::After_Edit(int row, int col) {
    if (col != cTick) return;
    VSFlexGrid& g = *VSFG;
    for (int r = 1; r < g.Rows(); ++r) {
        // Keeps the ticks exclusive. If row 3 was just ticked, it is skipped and the other rows
        // lose tick and entries. If row 3 was just unticked, it is not skipped, so its own entries
        // go too. Ticked_Row relies on there being one ticked row at most.
        if (r == row && Ticked(g, r)) continue;
        if (r != row) g.SetCell(Grid_Cell::Checked, r, cTick, 2);
        for (int c = cNewNo; c <= cReason; ++c) g.SetTextMatrix(r, c, QString());
    }
}

void Frm_Reprint_Batch::Validate_Edit(int row, int col, bool& cancel) {
    VSFlexGrid& g = *VSFG;
    const QString text = g.EditText().trimmed();
    // Put back trimmed, so that the cell takes the text without outer blanks, also in columns with
    // no check below.
    g.SetEditText(text);
    if (col == cNewDate) {
        // Clearing the date is allowed while editing; it becomes compulsory only at Confirm.
        if (Blank_Date(text)) {
            g.SetEditText(QString());
            return;
        }
        // The column's kind refused what is no date.
        if (Typed_Edit_Date(g) < Cell_Date(g.TextMatrix(row, cBatchDate))) {
            // Reached only for a date before the batch's own; the same day passes, here and in
            // Validate_Reprint_Rows.
            MsgBox(QStringLiteral("Cheque Date must be greater than Batch Date"), vbCritical);
            cancel = true;
        }
    } else if (col == cNewNo) {
        // Any other text is refused before Confirm.
        if (!Is_Cheque_Number(text)) return;
        // The number goes into the hidden box first, because that box is what the series check
        // reads. If it fails, the editor is emptied and the edit is not accepted.
        Txt_ChqNo->setText(text);
        if (!Check_Cheque_Series(Txt_ChqNo, Tag_Number(txt_Bank))) {
            g.SetEditText(QString());
            cancel = true;
        }
    }
}

int Frm_Reprint_Batch::Ticked_Row() const {
    // The search starts below the heading row, so 0 can stand for no ticked cheque.
    for (int r = 1; r < VSFG->Rows(); ++r)
        if (!VSFG->TextMatrix(r, cTrx).isEmpty() && Ticked(*VSFG, r)) return r;
    return 0;
}

// Tests the whole row again at Confirm, because a row can be ticked without its entry cells ever
// being opened. The first failure throws, so the user meets one message at a time: number, then
// date, then reason.
void Frm_Reprint_Batch::Validate_Reprint_Rows() {
    VSFlexGrid& g = *VSFG;
    const int r = Ticked_Row();
    auto refuse = [](const char* text) { return orv::db::Refusal(QLatin1String(text), vbCritical); };
    if (r == 0) throw refuse("Nothing to Confirm");
    if (g.TextMatrix(r, cNewNo).trimmed().isEmpty()) throw refuse("Enter New Cheque Number");
    Txt_ChqNo->setText(g.TextMatrix(r, cNewNo).trimmed());
    // Needed although the cell was checked on entry: Validate_Edit lets text that is no cheque
    // number pass without a series check. A refused number is also wiped from the cell, so it has
    // to be entered anew.
    if (!In_Cheque_Series(Txt_ChqNo->text(), Tag_Number(txt_Bank))) {
        Txt_ChqNo->clear();
        g.SetTextMatrix(r, cNewNo, QString());
        throw Invalid_Cheque_No();
    }
    // Must come before the comparison, which needs a date on both sides.
    if (Blank_Date(g.TextMatrix(r, cNewDate))) throw refuse("Enter New Cheque Date");
    if (Cell_Date(g.TextMatrix(r, cBatchDate)) > Typed_Date(g, r, cNewDate))
        throw refuse("Cheque date should be greater than Batch date");
    if (g.TextMatrix(r, cReason).trimmed().isEmpty()) throw refuse("Enter Reason for Reprinting");
}

void Frm_Reprint_Batch::Declare_Confirm() {
    confirm_.button = Cmd_Confirm;
    confirm_.check = [this] { Validate_Reprint_Rows(); };
    confirm_.question = QStringLiteral("Once Confirmed Batch cannot be changed");
    // No is the default answer, so pressing Enter by habit does not confirm.
    confirm_.questionStyle = vbYesNo + vbInformation + vbDefaultButton2;
    confirm_.write = [this](orv::db::Connection& c) {
        const VSFlexGrid& g = *VSFG;
        // Looked up afresh when the write runs; the check has by then refused the case of no
        // ticked row, where r would be 0. The change goes through the connection handed in, not
        // through App_Conn().
        const int r = Ticked_Row();
        Reprint_Cheque(c, static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(r, cBatch))), Tag_Number(txt_Bank),
                       orv::typed::Shown_Whole(g.TextMatrix(r, cTrx)), g.TextMatrix(r, cNewNo), Typed_Date(g, r, cNewDate),
                       g.TextMatrix(r, cReason),
                       g_UserShortName);
    };
    confirm_.failurePrefix.clear();
    // Copied now because Print comes later, when the tick may have moved or View may have refilled
    // the grid.
    confirm_.saved = [this] {
        const int r = Ticked_Row();
        reprintedBatch_ = static_cast<int>(orv::typed::Shown_Whole(VSFG->TextMatrix(r, cBatch)));
        reprintedTrx_ = orv::typed::Shown_Whole(VSFG->TextMatrix(r, cTrx));
        reprintedBank_ = Tag_Number(txt_Bank);
    };
    confirm_.disableAfterSave = true;
    confirm_.message = QStringLiteral("Batch Confirmed\nPrint the Cheque Immediately");
    // The list is not read again; this step only opens Print for the cheque just replaced.
    confirm_.reload = [this] { Cmd_Print->setEnabled(true); };
}

void Frm_Reprint_Batch::Print() {
    // Zero is the starting value: no reprint has been confirmed on this form yet.
    if (reprintedTrx_ == 0) return;
    Wait_Cursor hourglass;
    // Passing the transaction limits the print to one cheque, where the Print Batch form passes 0.
    // A false result leaves the button on for another try.
    if (Print_Cheque_Batch(reprintedBatch_, reprintedBank_, reprintedTrx_)) Cmd_Print->setEnabled(false);
}
