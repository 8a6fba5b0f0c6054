/*
 * Lists a party's open bills in a grid, lets the user tick one and settle how much of it to
 * adjust, and hands the choice back through public fields. Show_Outstandings empties those fields,
 * rebuilds and fills the grid, then waits in the modal window; its result rests on link_flg, which
 * cmd_ok_Click sets once the other fields are filled. The grid's cells hold the working state:
 * ticks, amounts, sides and hidden keys are read back from them. Amounts are text in the cells and
 * whole paise wherever they are compared or summed.
 */
#include "parties/forms/Fpartyos.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "parties/core/Party_Rules.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

using namespace orv::ui;
using orv::typed::Kind;
using orv::money::PaiseText;

namespace {

// The columns of the bill grid; the tables in the grid's layout follow them.
enum Col {
    // C_Cols is the number of columns: it sizes the grid and the width table and ends the layout
    // loop. A column put in the middle needs its heading and its width at the same place.
    C_Tick = 0, C_Type = 1, C_DocNo = 2, C_DocDate = 3, C_RefDoc = 4, C_Amount = 5, C_Balance = 6, C_Adjusted = 7,
    C_TrxId = 8, C_SrNo = 9, C_Gl = 10, C_LineSide = 11, C_BalSide = 12, C_Cols = 13
};

// An unticked cell holds 2, not 0, so the code compares with Checked; a plain test for non-zero
// would count unticked bills as ticked.
const int Checked = 1, Unchecked = 2;

} // namespace

Fpartyos::Fpartyos() {
    setWindowTitle(QStringLiteral("Party Outstanding"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Party"), this));
    txt_party = Named(new QLineEdit(this), "txt_party");
    txt_party->setReadOnly(true);
    txt_party->setMinimumWidth(360);
    top->addWidget(txt_party, 1);
    outer->addLayout(top);

    VSF = Named(new VSFlexGrid(this), "VSF");
    VSF->setMinimumSize(760, 260);
    outer->addWidget(VSF, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Total  Adjusted"), this));
    Txt_Adjusted = Named(new QLineEdit(this), "Txt_Adjusted");
    Txt_Adjusted->setReadOnly(true);
    Txt_Adjusted->setAlignment(Qt::AlignRight);
    bottom->addWidget(Txt_Adjusted);
    Txt_Adjusted_DrCr = Named(new QLineEdit(this), "Txt_Adjusted_DrCr");
    Txt_Adjusted_DrCr->setReadOnly(true);
    Txt_Adjusted_DrCr->setFixedWidth(30);
    bottom->addWidget(Txt_Adjusted_DrCr);
    bottom->addStretch(1);
    cmd_ok = Named(new QPushButton(QStringLiteral("OK"), this), "cmd_ok");
    Cmd_Cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), "Cmd_Cancel");
    Cmd_Cancel->setToolTip(QStringLiteral("Close Order"));
    bottom->addWidget(cmd_ok);
    bottom->addWidget(Cmd_Cancel);
    outer->addLayout(bottom);

    On(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        // The tick, and the amount of a ticked bill: amounts stand only
        // beside the bill they adjust.
        cancel = row < VSF->FixedRows() ||
                 !(col == C_Tick || (col == C_Adjusted && VSF->Cell(Grid_Cell::Checked, row, C_Tick).toInt() == Checked));
    });
    On(VSF, &VSFlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) {
        if (col == C_Adjusted) Check_Adjusted(row, cancel);
    });
    On(VSF, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        if (col == C_Tick) Tick_Changed(row);
        else if (col == C_Adjusted) Show_Total();
    });
    // Tab in the Adjusted Amount column goes down to the next bill's amount,
    // and from the last bill to OK; an open edit is checked and kept first.
    auto tabDown = [this](int& keyCode, int shift) {
        if (keyCode != vbKeyTab || shift != 0 || VSF->Col() != C_Adjusted) return;
        keyCode = 0;
        // With three bills Rows() is 4: from row 2 the selection goes to row 3, and at row 3 the
        // test 3 < 3 fails, so OK gets the focus.
        if (VSF->Row() < VSF->Rows() - 1) VSF->Select(VSF->Row() + 1, C_Adjusted);
        else cmd_ok->setFocus();
    };
    On(VSF, &VSFlexGrid::KeyDown, this, tabDown);
    // During an edit the last bill needs its own path: its Tab is passed on untouched, because
    // there is no next row whose selection would end the edit.
    On(VSF, &VSFlexGrid::KeyDownEdit, this, [this, tabDown](int row, int, int& keyCode, int shift) {
        if (row < VSF->Rows() - 1) {
            tabDown(keyCode, shift);
        } else if (keyCode == vbKeyTab && shift == 0 && VSF->Col() == C_Adjusted) {
            // The Tab itself commits the last bill's amount; OK takes the focus after it.
            QTimer::singleShot(0, cmd_ok, [this] { cmd_ok->setFocus(); });
        }
    });
    On(cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    On(Cmd_Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    Mark_Close_Button(Cmd_Cancel);
}

// Returns once the modal window has ended. The order matters: fields and totals are reset first,
// glCode_ is set before Load_Outstanding_Bills reads it, and the grid is laid out before rows are
// put in.
bool Fpartyos::Show_Outstandings(int company, const QString& partyType, const QString& partyCode,
                                 const QString& glCode) {
    Ensure_Loaded();
    link_flg = 0;
    link_docno.clear();
    link_trxid = 0;
    link_srno = 0;
    Adj_amount = 0;
    Adj_DrCr.clear();
    glCode_ = glCode;
    Txt_Adjusted->setText(QStringLiteral("0"));
    Txt_Adjusted_DrCr->clear();
    txt_party->setText(Get_Party_Name(partyType, partyCode));
    Init_Outstanding_Grid();
    Load_Outstanding_Bills(company, partyType, partyCode);
    Show_Modal();
    return link_flg == -1;
}

void Fpartyos::Init_Outstanding_Grid() {
    VSFlexGrid& g = *VSF;
    g.Clear();
    // No fixed column, since the tick box sits in column 0 and must take edits.
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetCols(C_Cols);
    g.SetRows(1);
    g.SetEditable(2);
    // What is adjusted against a bill is an amount: anything else is no
    // amount above zero.
    g.SetColKind(C_Adjusted, Kind::Amount().Message(QStringLiteral("Adjusted amount should be more than zero"), vbExclamation));
    const QStringList headings = {QString(), QStringLiteral("Trx Type"), QStringLiteral("Doc No"),
                                  QStringLiteral("Doc Date"), QStringLiteral("Ref Doc"), QStringLiteral("Original Amount"),
                                  QStringLiteral("Balance Amount"), QStringLiteral("Adjusted Amount"),
                                  QStringLiteral("Trx_Id"), QStringLiteral("SrNo"), QStringLiteral("GL Code"),
                                  QStringLiteral("Dr/Cr"), QStringLiteral("Dr/Cr")};
    const int widths[C_Cols] = {270, 720, 735, 960, 1095, 1335, 1395, 1335, 615, 420, 720, 480, 480};
    for (int c = C_Tick; c < C_Cols; ++c) {
        g.SetTextMatrix(0, c, headings.at(c));
        g.SetColWidth(c, widths[c]);
    }
    // Hidden columns still carry values: cmd_ok_Click takes the bill line's keys from C_TrxId and
    // C_SrNo. Two columns are headed Dr/Cr, the line's side and the balance's; hiding the first
    // leaves the one that decides the sign of the total.
    for (int c : {C_RefDoc, C_TrxId, C_SrNo, C_Gl, C_LineSide}) g.SetColHidden(c, true);
}

void Fpartyos::Load_Outstanding_Bills(int company, const QString& partyType, const QString& partyCode) {
    const auto bills =
        orv::parties::Read_Open_Bills(App_Conn(), company, partyType, partyCode, glCode_);
    VSFlexGrid& g = *VSF;
    // One row more than the bills, for the headings. With no open bill the loops from row 1 find
    // nothing, and OK closes as Cancel does.
    g.SetRows(1 + static_cast<int>(bills.size()));
    const QLocale english(QLocale::English);
    int row = 1;
    for (const auto& b : bills) {
        g.SetCell(Grid_Cell::Checked, row, C_Tick, Unchecked);
        g.SetTextMatrix(row, C_Type, b.trxType);
        g.SetTextMatrix(row, C_DocNo, orv::doc::Doc_No_Text(b.docNo));
        g.SetTextMatrix(row, C_DocDate,
                        b.docDate.isValid() ? english.toString(b.docDate.date(), QStringLiteral("dd-MMM-yyyy")) : QString());
        g.SetTextMatrix(row, C_RefDoc, b.refDoc);
        g.SetTextMatrix(row, C_Amount, PaiseText(b.amountPaise));
        g.SetTextMatrix(row, C_Balance, PaiseText(b.balancePaise));
        g.SetTextMatrix(row, C_TrxId, QString::number(b.trxId));
        g.SetTextMatrix(row, C_SrNo, QString::number(b.srNo));
        g.SetTextMatrix(row, C_Gl, b.glCode);
        g.SetTextMatrix(row, C_LineSide, b.lineSide);
        g.SetTextMatrix(row, C_BalSide, b.balanceSide);
        g.SetCell(Grid_Cell::Back_Color, row, C_Adjusted, QColor(0, 255, 255));
        ++row;
    }
    Show_Total();
}

// Ticking proposes the whole open balance and moves to the amount so that it can be lowered.
// Unticking puts back zero, so that no amount is left beside a bill that is not linked.
void Fpartyos::Tick_Changed(int row) {
    VSFlexGrid& g = *VSF;
    if (g.Cell(Grid_Cell::Checked, row, C_Tick).toInt() == Checked) {
        g.SetTextMatrix(row, C_Adjusted, g.TextMatrix(row, C_Balance));
        g.Select(row, C_Adjusted);
        g.setFocus();
    } else {
        g.SetTextMatrix(row, C_Adjusted, QStringLiteral("0"));
    }
    Show_Total();
}

// Holds the amount above zero and up to the open balance. For a balance of 1500.00, which is
// 150000 paise, 1500.00 passes because equality is allowed, 1500.01 gives 150001 and is refused,
// and 0 falls to the second test.
void Fpartyos::Check_Adjusted(int row, bool& cancel) {
    VSFlexGrid& g = *VSF;
    // The column's kind has taken the text as an amount; the bill bounds it.
    const qint64 typed = Typed_Edit_Paise(g, C_Adjusted);
    if (typed > Shown_Cell_Paise(g, row, C_Balance)) {
        MsgBox(QStringLiteral("Adjusted amount should be less than the Balance amount"), vbExclamation);
        cancel = true;
    } else if (typed <= 0) {
        MsgBox(QStringLiteral("Adjusted amount should be more than zero"), vbExclamation);
        cancel = true;
    } else {
        // The accepted amount is rewritten in the form the balances have, whatever way it was
        // typed.
        g.SetEditText(PaiseText(typed));
    }
}

// The ticked bills' amounts, a debit balance adding and a credit one
// taking away.
qint64 Fpartyos::Signed_Total() const {
    // A debit bill of 500.00 and a credit one of 200.00 give 50000 - 20000 = 30000 paise. Several
    // bills may be ticked until OK is pressed, so the total covers them all.
    qint64 total = 0;
    for (int row = 1; row < VSF->Rows(); ++row) {
        if (VSF->Cell(Grid_Cell::Checked, row, C_Tick).toInt() != Checked) continue;
        const qint64 amount = Typed_Paise(*VSF, row, C_Adjusted);
        total += VSF->TextMatrix(row, C_BalSide) == QLatin1String("C") ? -amount : amount;
    }
    return total;
}

// The box shows the amount without its sign and the letter beside it stands for the sign: -20000
// paise shows as 200 rupees with C. A total of zero shows D.
void Fpartyos::Show_Total() {
    const qint64 total = Signed_Total();
    Txt_Adjusted->setText(orv::money::PlainPaiseText(total < 0 ? -total : total));
    Txt_Adjusted_DrCr->setText(total < 0 ? QStringLiteral("C") : QStringLiteral("D"));
}

void Fpartyos::cmd_ok_Click() {
    const qint64 total = Signed_Total();
    int ticked = 0, bill = -1;
    for (int row = 1; row < VSF->Rows(); ++row) {
        if (VSF->Cell(Grid_Cell::Checked, row, C_Tick).toInt() != Checked) continue;
        ++ticked;
        bill = row;
    }
    // Tested before the zero total: a debit and a credit bill of 500.00 each come to 0, and would
    // otherwise close the window as if nothing were ticked. No link field has been changed yet.
    if (ticked > 1) throw orv::db::Refusal(QStringLiteral("Cannot link more than one transaction"));
    if (total == 0 || bill < 0) {
        Unload();
        return;
    }
    const qint64 amount = Typed_Paise(*VSF, bill, C_Adjusted);
    // The bill's number and keys are the program's own, as the cells were
    // filled from the bill (the number as Doc_No_Text wrote it).
    link_docno = orv::parties::Link_Doc_No(VSF->TextMatrix(bill, C_Type),
                                           orv::doc::Doc_No(orv::typed::Shown_Whole(VSF->TextMatrix(bill, C_DocNo))));
    link_trxid = orv::typed::Shown_Whole(VSF->TextMatrix(bill, C_TrxId));
    link_srno = orv::typed::Shown_Whole(VSF->TextMatrix(bill, C_SrNo));
    Adj_amount = amount;
    // With one bill ticked the sign of the total is the bill's side: a credit balance adjusted by
    // 200.00 gives -20000 and so D.
    Adj_DrCr = total < 0 ? QStringLiteral("D") : QStringLiteral("C");
    link_flg = -1;
    // Hide ends the modal wait without unloading the form, so that the caller can read the link
    // values first and unload it afterwards.
    Hide();
}
