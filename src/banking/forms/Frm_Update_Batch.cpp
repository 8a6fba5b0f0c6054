/*
 * Takes lines out of a batch that is neither confirmed nor printed, or deletes it whole. View
 * lists the lines ticked, the user unticks those to drop, and Update sends the unticked ones for
 * removal. Both actions work on the batch and bank kept by Hold, not on the boxes. A pick allows
 * Delete alone, since the grid is then empty and Update needs listed lines; View allows both.
 * Drop_If_Changed turns both off once the boxes differ from what is held.
 */
#include "banking/forms/Frm_Update_Batch.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/core/Cheque_Batches.h"
#include "banking/forms/Batch_Form_Kit.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Typed_Input.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

using namespace orv::ui;
using namespace orv::banking;

namespace {
// The columns of the batch grid; the table in Init_Batch_Grid follows them.
enum Col { cTick, cTrx, cSr, cType, cDocNo, cDocDate, cPartyType, cPartyCode, cPayTo, cAmount, cCols };
// 1 is the ticked state, the same value View writes into the rows it loads.
bool Ticked(const VSFlexGrid& g, int r) { return g.Cell(Grid_Cell::Checked, r, cTick).toInt() == 1; }
} // namespace

Frm_Update_Batch::Frm_Update_Batch() {
    setWindowTitle(QStringLiteral("Update Batch"));
    QVBoxLayout* outer = Build_Batch_Box(false, [this](QWidget* det, Form_Rows& rows) {
        std::tie(Dtp_BatchDt, Txt_Built_Sum) = Add_Batch_Date_And_Sum(det, rows);
    });
    Add_Batch_Grid(*outer);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { View(); });
    Cmd_Update = strip.Add("Cmd_Update", "SAVE", QStringLiteral("Update"), [this] { update_.Run(); });
    Cmd_Update->setToolTip(QStringLiteral("Update Batch"));
    Cmd_Delete = strip.Add("Cmd_Delete", "DELETE", QStringLiteral("Delete Batch"), [this] { delete_.Run(); });
    Cmd_Delete->setToolTip(QStringLiteral("Delete Entire Batch"));
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // Comes after both buttons exist, because their pointers are copied into the two flows here.
    Declare_Saves();

    connect(VSFG, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        // Only the tick can be changed, and only on a row that holds a transaction; the other
        // columns are for reading.
        cancel = col != cTick || row < 1 || VSFG->TextMatrix(row, cTrx).isEmpty();
    });
    On(VSFG, &VSFlexGrid::AfterEdit, this, [this] { Update_Built_Sum(); });
    // Another batch or bank than the one held: its actions wait for a pick or
    // View. A bank pick writes the name before the code, so the name counts too.
    for (QLineEdit* box : {txt_Bank, Txt_Batch_No})
        connect(box, &QLineEdit::textChanged, this, [this] { Drop_If_Changed(); });
}

// Only turns actions off; typing the held number again does not bring them back. With batch 12
// held, 123 or an empty box drops both. With 0 held, only the text 0 would match, so any picked
// number counts as a change.
void Frm_Update_Batch::Drop_If_Changed() {
    if (Txt_Batch_No->text().trimmed() != QString::number(heldBatch_) || Tag_Number(txt_Bank) != heldBank_ ||
        txt_Bank->text() != heldBankName_) {
        update_.Allow(false);
        delete_.Allow(false);
    }
}

void Frm_Update_Batch::Own_Defaults() {
    Init_Batch_Grid();
    delete_.Allow(false);
    update_.Allow(false);
}

void Frm_Update_Batch::Init_Batch_Grid() {
    Init_Batch_Columns(*VSFG, {{"", 270, false, Cell_Kind::Check},
                               {"Trx Id", 10, true},
                               {"SrNo", 10, true},
                               {"Trxtype", 1000},
                               {"DocNo", 1000},
                               {"DocDate", 1270, false, Cell_Kind::Date},
                               {"Part Type", 1000, true},
                               {"Party Code", 1000, true},
                               {"Payable Name", 5210},
                               {"Amount", 1500, false, Cell_Kind::Amount}});
    VSFG->SetFixedAlignment(cDocNo, 1);
    VSFG->SetFixedAlignment(cAmount, 7);
    VSFG->SetEditable(2);
}

// The name is read from the box at this moment, so the box must already show the bank whose code
// is passed in.
void Frm_Update_Batch::Hold(qint32 batch, int bank) {
    heldBatch_ = batch;
    heldBank_ = bank;
    heldBankName_ = txt_Bank->text();
}

void Frm_Update_Batch::Bank_Click() {
    // QLineEdit signals a change only when the text differs. Two banks shown under the same name
    // would raise no signal, and the test after this call is what notices the new code.
    Cheque_Batch_Form::Bank_Click();
    // the code is in the tag only now
    Drop_If_Changed();
}

void Frm_Update_Batch::Batch_Click() {
    Require_Bank();
    Init_Batch_Grid();
    update_.Allow(false);
    const int bank = Tag_Number(txt_Bank);
    // held before the box changes, so that the change keeps Delete for it
    Hold(0, bank);
    // COALESCE reads a null flag as N, so a batch whose flags were never set is offered too; View
    // applies the same rule.
    const int batch = Pick_Batch_Into(bank, QStringLiteral("COALESCE(BH_CONFIRM_YN, 'N') = 'N' AND COALESCE(BH_PRINT_YN, 'N') = 'N'"),
                                      true, Txt_Batch_No, Dtp_BatchDt, Txt_Built_Sum);
    // A number written into the box differs from the held 0, so Drop_If_Changed has turned both
    // actions off by now. The picked batch is therefore held first and Delete allowed last. A
    // result of 0 leaves Delete off.
    Hold(batch, bank);
    delete_.Allow(batch != 0);
}

// Serves both flows. It looks at the boxes only, while the writes use the held pair; the two agree
// as long as Drop_If_Changed has not turned the buttons off.
void Frm_Update_Batch::Check_Update_Inputs() {
    if (txt_Bank->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Bank"), vbCritical);
    if (Txt_Batch_No->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Enter Batch Number"), vbCritical);
}

void Frm_Update_Batch::Declare_Saves() {
    update_.button = Cmd_Update;
    update_.check = [this] { Check_Update_Inputs(); };
    update_.question = QStringLiteral("Are You Sure?");
    update_.questionStyle = vbYesNo + vbInformation + vbDefaultButton2;
    update_.write = [this](orv::db::Connection& c) {
        // Gathers transaction and serial number of each unticked line. With four lines listed and
        // the third unticked, one pair is sent; with all of them ticked, the list is passed on
        // empty.
        std::vector<std::pair<qint64, int>> out;
        for (int r = 1; r < VSFG->Rows(); ++r)
            if (!VSFG->TextMatrix(r, cTrx).isEmpty() && !Ticked(*VSFG, r))
                out.emplace_back(orv::typed::Shown_Whole(VSFG->TextMatrix(r, cTrx)), static_cast<int>(orv::typed::Shown_Whole(VSFG->TextMatrix(r, cSr))));
        Remove_Batch_Lines(c, heldBatch_, heldBank_, out, g_UserShortName);
    };
    update_.failurePrefix.clear();
    // The removed lines are still in the grid after the save, and a second run would send them
    // again. View lists what is left and allows Update anew.
    update_.disableAfterSave = true;
    update_.message = QStringLiteral("Batch Updated");

    delete_.button = Cmd_Delete;
    delete_.check = [this] { Check_Update_Inputs(); };
    delete_.question = QStringLiteral("Are You Sure?\n Entire Batch will be deleted");
    delete_.questionStyle = vbYesNo + vbInformation + vbDefaultButton2;
    // Needs nothing from the grid, so the batch can be deleted straight after a pick, without
    // View.
    delete_.write = [this](orv::db::Connection& c) { Delete_Batch(c, heldBatch_, heldBank_, g_UserShortName); };
    delete_.failurePrefix.clear();
    delete_.failureStyle = vbCritical;
    delete_.disableAfterSave = true;
    delete_.message = QStringLiteral("Batch Deleted");
    // Delete's own button is handled by disableAfterSave. Update belongs to the other flow and has
    // to be turned off here, because the batch it would change is gone.
    delete_.reload = [this] { update_.Allow(false); };
}

void Frm_Update_Batch::View() {
    Check_Bank_And_Batch(txt_Bank, Txt_Batch_No);
    Wait_Cursor hourglass;
    Init_Batch_Grid();
    // the batch its pick wrote into the box
    const qint32 batchNo = static_cast<qint32>(orv::ui::Shown_Whole(Txt_Batch_No));
    const int bank = Tag_Number(txt_Bank);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT d.BD_TRXID, d.BD_SRNO, d.BD_TRXTYPE, d.BD_DOCNO, d.BD_DOCDATE, d.BD_PARTYTYPE, "
                           "d.BD_PARTYCODE, d.BD_AMOUNT_CONVERTED, d.BD_PAYTO FROM ZB_FIN_CHQBATCH_DETAILS d "
                           "JOIN ZB_FIN_CHQBATCH_HEADER h ON h.BH_BATCH_NO = d.BD_BATCH_NO WHERE h.BH_BANK_CODE = ? "
                           "AND h.BH_BATCH_NO = ? AND COALESCE(h.BH_CONFIRM_YN, 'N') = 'N' AND COALESCE(h.BH_PRINT_YN, 'N') = 'N' "
                           "ORDER BY d.BD_TRXID, d.BD_SRNO"),
            {bank, batchNo});
    // Both actions go off even if an earlier batch is still held, since its lines have just been
    // cleared from the grid.
    if (rs.RecordCount() == 0) {
        update_.Allow(false);
        delete_.Allow(false);
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbCritical);
    }
    VSFlexGrid& g = *VSFG;
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        // Lines start ticked, meaning they stay in the batch: Update straight after View takes out
        // nothing.
        g.SetCell(Grid_Cell::Checked, r, cTick, 1);
        Fill_Batch_Line(g, r, cTrx, cPayTo, cAmount, rs);
    }
    // Held from the same two values the query used, so the lines on screen and the batch the
    // actions work on belong together.
    Hold(batchNo, bank);
    update_.Allow(true);
    delete_.Allow(true);
}

void Frm_Update_Batch::Update_Built_Sum() {
    qint64 total = 0;
    bool any = false;
    for (int r = 1; r < VSFG->Rows(); ++r)
        if (Ticked(*VSFG, r)) {
            // Added up in whole paise, so no fractions are rounded on the way: ticked lines of
            // 100.50 and 20.25 give 10050 + 2025 = 12075, turned into text only at the end.
            total += Shown_Cell_Paise(*VSFG, r, cAmount);
            any = true;
        }
    // The flag tells no ticked line, which clears the box, from ticked lines that add up to zero,
    // which still show an amount.
    Txt_Built_Sum->setText(any ? orv::money::PlainPaiseText(total) : QString());
}
