/*
 * Lists the lines of one batch that is confirmed but not yet printed, then prints that batch. View
 * reads it by bank and number, fills the grid and, near its end, records the pair in listedBatch_
 * and listedBank_. Print works from that pair, not from the boxes. The Print button follows the
 * same rule: it is off at load, after a new pick and once a box no longer matches the pair, and a
 * View that finds lines turns it on.
 */
#include "banking/forms/Frm_Print_Batch.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "banking/forms/Batch_Form_Kit.h"
#include "banking/reports/Cheque_Batch_Print.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

using namespace orv::ui;
using namespace orv::banking;

namespace {
// The columns of the batch grid; the table in Init_Batch_Grid follows them.
enum Col { cTrx, cSr, cType, cDocNo, cDocDate, cPartyType, cPartyCode, cPayTo, cChqNo, cChqDate, cAmount, cCols };
}

Frm_Print_Batch::Frm_Print_Batch() {
    setWindowTitle(QStringLiteral("Print Batch"));
    QVBoxLayout* outer = Build_Batch_Box(true, [this](QWidget* det, Form_Rows& rows) {
        std::tie(Dtp_BatchDt, Txt_Built_Sum) = Add_Batch_Date_And_Sum(det, rows);
    });
    // A batch number typed: a whole number of BH_BATCH_NO, from 1.
    Set_Kind(Txt_Batch_No, orv::typed::Kind::Of_Column(QStringLiteral("ZB_FIN_CHQBATCH_HEADER"), QStringLiteral("BH_BATCH_NO"))
                               .At_Least(orv::money::Figure{1, 0}));
    Add_Batch_Grid(*outer);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { View(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print(); });
    strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // A batch or bank other than the one listed is printed only after View.
    for (QLineEdit* box : {txt_Bank, Txt_Batch_No})
        connect(box, &QLineEdit::textChanged, this, [this] {
            // The batch is compared as text: with 12 listed, 123 or 012 turns Print off. Going
            // back to 12 does not turn it on again; that takes another View.
            if (Txt_Batch_No->text().trimmed() != QString::number(listedBatch_) || Tag_Number(txt_Bank) != listedBank_)
                Cmd_Print->setEnabled(false);
        });
}

void Frm_Print_Batch::Form_Load() {
    Cheque_Batch_Form::Form_Load();
    Cmd_Print->setEnabled(false);
}

void Frm_Print_Batch::Own_Defaults() {
    Init_Batch_Grid();
    Dtp_BatchDt->Set_Value(Get_Server_Date().date());
}

void Frm_Print_Batch::Init_Batch_Grid() {
    Init_Batch_Columns(*VSFG, With_Batch_Line({}, {{"Payable Name", 3400},
                                                   {"Cheque Number", 1500},
                                                   {"Cheque Date", 1100, false, Cell_Kind::Date},
                                                   {"Amount", 1500, false, Cell_Kind::Amount}}));
}

void Frm_Print_Batch::Batch_Click() {
    Require_Bank();
    // Emptied before the pick, with Print off as well, so that the lines of the former batch do
    // not stay on screen beside a new number.
    Init_Batch_Grid();
    Cmd_Print->setEnabled(false);
    // The pick is limited by the same two flags that View tests again in its own query.
    Pick_Batch_Into(Tag_Number(txt_Bank), QStringLiteral("BH_CONFIRM_YN = 'Y' AND BH_PRINT_YN = 'N'"), false, Txt_Batch_No,
                    Dtp_BatchDt, Txt_Built_Sum);
}

void Frm_Print_Batch::View() {
    Check_Bank_And_Batch(txt_Bank, Txt_Batch_No);
    Wait_Cursor hourglass;
    Init_Batch_Grid();
    // Cleared before the query, so that a search that fails or finds nothing leaves no pair
    // behind; Print takes a zero in either as nothing listed.
    listedBatch_ = 0;
    listedBank_ = 0;
    // The box's kind refused what is no batch number.
    const qint32 batchNo = static_cast<qint32>(Typed_Whole(Txt_Batch_No));
    orv::db::Recordset rs(App_Conn());
    // The header is joined to test bank and flags along with the number: a batch of another bank,
    // or one printed since it was picked, gives no rows.
    rs.Open(QStringLiteral("SELECT d.BD_TRXID, d.BD_SRNO, d.BD_TRXTYPE, d.BD_DOCNO, d.BD_DOCDATE, d.BD_PARTYTYPE, "
                           "d.BD_PARTYCODE, d.BD_AMOUNT_CONVERTED, d.BD_PAYTO, d.BD_CHEQUE_NO, d.BD_CHEQUE_DATE "
                           "FROM ZB_FIN_CHQBATCH_DETAILS d JOIN ZB_FIN_CHQBATCH_HEADER h ON h.BH_BATCH_NO = d.BD_BATCH_NO "
                           "WHERE h.BH_BANK_CODE = ? AND h.BH_BATCH_NO = ? AND h.BH_CONFIRM_YN = 'Y' AND h.BH_PRINT_YN = 'N' "
                           "ORDER BY d.BD_TRXID, d.BD_SRNO"),
            {Tag_Number(txt_Bank), batchNo});
    if (rs.RecordCount() == 0) {
        Cmd_Print->setEnabled(false);
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbCritical);
    }
    VSFlexGrid& g = *VSFG;
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        Fill_Batch_Line(g, r, cTrx, cPayTo, cAmount, rs);
        g.SetTextMatrix(r, cChqNo, rs["BD_CHEQUE_NO"].Str());
        g.SetTextMatrix(r, cChqDate, Date_Cell_Text(rs["BD_CHEQUE_DATE"].Date()));
    }
    // Set only when the rows are all in the grid; an error while reading them leaves the pair at
    // zero.
    listedBatch_ = batchNo;
    listedBank_ = Tag_Number(txt_Bank);
    Cmd_Print->setEnabled(true);
}

void Frm_Print_Batch::Print() {
    if (listedBatch_ == 0 || listedBank_ == 0) return;
    Wait_Cursor hourglass;
    // The 0 stands where the reprint form passes a single transaction. After a false result the
    // button stays on, and the same batch can be tried again.
    if (Print_Cheque_Batch(listedBatch_, listedBank_, 0)) Cmd_Print->setEnabled(false);
}
