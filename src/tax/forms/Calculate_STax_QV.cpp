/*
 * Turns the records of Receipts_Basis_Query into a grid of billed and received brokerage, service
 * tax and cesses, then passes the tax received on to a journal voucher. View writes one grid row a
 * record and lets the frame total them. cmdJV_Click runs no query: it reads the subtotal row's
 * shown text back into paise, so the grid is the only link between the two and View has to come
 * first. The months named in the voucher are read from the date pickers at the click, not kept
 * from View.
 */
#include "tax/forms/Calculate_STax_QV.h"
#include "platform/db/Reckon.h"

#include "tax/core/STax_Queries.h"
#include "tax/core/STax_Worksheets.h"

#include "app/App_Conn.h"
#include "platform/db/Connection.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Money.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;
using orv::money::PlainPaiseText;

namespace {
// The columns of the worksheet; the setup's column table follows these keys.
// The check column is hidden and holds no boxes here.
enum Col {
    // The keys index the grid directly, so a key added here needs an entry at the same place in
    // s.columns. Both lists have 27 entries; a mismatch still compiles and puts figures under the
    // wrong headings.
    cCheck = orv::tax::Worksheet_Frame::Check_Col, cTrxId, cClientCode, cClient, cTrxType, cDocNo, cBillNo, cDocDate,
    cAccrIncome, cAccrSTax, cAccrCess, cAccrCess2, cTotSTax, cSTaxPerc, cToBeRecd, cSTaxDiff, cRecvdIncome, cRecvdSTax,
    cRecvdCess, cRecvdCess2, cBrTrxType, cBrNo, cBrDate, cNetRecvd, cSTaxPayable, cCessPayable, cTotPayable, cCount
};

orv::tax::Worksheet_Setup Setup() {
    // Starts from the shared brokerage setup; fields not assigned below keep its values.
    orv::tax::Worksheet_Setup s = orv::tax::Brokerage_Worksheet_Setup();
    s.columns = {{"", 200, 1, false, true},
                 {"TrxId", 200, 1},
                 {"Client code", 750, 6},
                 {"Client", 1200, 15},
                 {"Trx Type", 600, 6},
                 {"Doc No", 600, 6},
                 {"DN Ref No", 1035, 20},
                 {"Doc Date", 1005, 11},
                 {"Brokerage Billed", 1005, 10},
                 {"STax Billed", 600, 8},
                 {"Cess Billed", 600, 6},
                 {"Sec.Cess Billed", 1000, 6},
                 {"Tot STax +Cess", 675, 8},
                 {"Stax % appl.", 555, 8},
                 {"Stax tobe recd.", 600, 8, false, true},
                 {"STax Diff.", 705, 8, false, true},
                 {"Brokerage Recvd", 1005, 10},
                 {"STax Recvd", 630, 8},
                 {"Cess Recvd", 705, 6},
                 {"Sec.Cess Recvd", 1005, 6},
                 {"BR Trx Type", 750, 6},
                 {"BR No", 600, 6},
                 {"BR Date", 795, 11},
                 {"Net Recvd Amt", 840, 10},
                 {"STax Payable", 800, 8},
                 {"Cess Payable", 800, 8},
                 {"Tot. Payable", 800, 8}};
    s.centredHeadings = 0;
    // cmdJV_Click takes its amount from the subtotal row's cSTaxPayable, so that column has to
    // stay in this list.
    s.totalColumns = {cNetRecvd, cAccrIncome, cToBeRecd, cRecvdIncome, cRecvdSTax, cSTaxPayable, cCessPayable, cTotPayable};
    s.checkColumn = true;
    return s;
}

QString Month_Text(const QDate& d) { return d.toString(QStringLiteral("MMM-yyyy")); }
QString Date_Text(const QDate& d) { return d.toString(QStringLiteral("dd-MMM-yyyy")); }

} // namespace

Calculate_STax_QV::Calculate_STax_QV() : Brokerage_Worksheet(Setup()) {
    QVBoxLayout& outer = Build(QStringLiteral("Calculate Service Tax on Brokerage"), QStringLiteral("Receipts From"));
    Button_Strip own(this, outer);
    own.Add("cmdJV", "SAVE", QStringLiteral("Create Journal Voucher"), [this] { cmdJV_Click(); });
    frame_->Open_Receipt_On_Double_Click(cTrxId);
    // Works on the grid passed in, not on frame_->vsfg, so the totals and alignments apply to that
    // grid.
    frame_->print_adjust = [this](VSFlexGrid& g) {
        frame_->Show_Totals(g);
        for (int c : {cNetRecvd, cAccrIncome, cRecvdSTax, cSTaxPayable}) g.SetColAlignment(c, 7);
    };
}

void Calculate_STax_QV::View() {
    const orv::tax::Bound_Query q =
        orv::tax::Receipts_Basis_Query(App_Conn(), frame_->Company(), dtp_from_prd->Value(), dtp_to_prd->Value(), Tag(txtTrxType));
    orv::db::Recordset rs(App_Conn());
    Open_Rows(rs, q.sql, q.values);
    VSFlexGrid& g = *frame_->vsfg;
    Redraw_Held held(g);
    // Row 0 holds the headings, so the first record goes to row 1. The grid is sized once from
    // RecordCount, and the loop adds no rows.
    g.SetRows(1 + rs.RecordCount());
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        const qint64 accIncome = rs["ACCR_INCOME"].Lng(), accSTax = rs["ACCR_STAX"].Lng(),
                     accCess = rs["ACCR_CESS"].Lng(), accCess2 = rs["ACCR_CESS2"].Lng();
        const qint64 recIncome = rs["RECVD_INCOME"].Lng(), recSTax = rs["RECVD_STAX"].Lng(),
                     recCess = rs["RECVD_CESS"].Lng(), recCess2 = rs["RECVD_CESS2"].Lng();
        // Billed tax is service tax plus both cesses, in paise; the rate and the difference below
        // both rest on this sum.
        const qint64 billedTax = accSTax + accCess + accCess2;
        g.SetTextMatrix(r, cTrxId, rs["TM_TRXID"].Str());
        g.SetTextMatrix(r, cClientCode, rs["TM_PARTYCODE"].Str());
        g.SetTextMatrix(r, cClient, rs["CM_NAME"].Str());
        g.SetTextMatrix(r, cTrxType, rs["JV_TRXTYPE"].Str());
        g.SetTextMatrix(r, cDocNo, rs["JV_DOCNO"].Str());
        g.SetTextMatrix(r, cBillNo, rs["JV_BILLNO"].Str());
        g.SetTextMatrix(r, cDocDate, Date_Text(rs["JV_DOCDATE"].Date()));
        g.SetTextMatrix(r, cAccrIncome, PaiseText(accIncome));
        g.SetTextMatrix(r, cAccrSTax, PaiseText(accSTax));
        g.SetTextMatrix(r, cAccrCess, PaiseText(accCess));
        g.SetTextMatrix(r, cAccrCess2, PaiseText(accCess2));
        g.SetTextMatrix(r, cTotSTax, PaiseText(billedTax));
        // The percentage is worked out in hundredths so that PaiseText can show it: tax of 80.00
        // on 1000.00 is 8000 * 10000 / 100000 = 800, shown as 8.00. A bill without income gets 0,
        // which avoids a division by zero.
        g.SetTextMatrix(r, cSTaxPerc,
                        accIncome != 0 ? PaiseText(orv::money::Mul_Div_Paise(billedTax, 10000, accIncome)) : QStringLiteral("0"));
        // View writes nothing to cToBeRecd, so the difference is the billed tax negated: 80.00
        // billed gives minus 80.00.
        g.SetTextMatrix(r, cSTaxDiff, PaiseText(-billedTax));
        g.SetTextMatrix(r, cRecvdIncome, PaiseText(recIncome));
        g.SetTextMatrix(r, cRecvdSTax, PaiseText(recSTax));
        g.SetTextMatrix(r, cRecvdCess, PaiseText(recCess));
        g.SetTextMatrix(r, cRecvdCess2, PaiseText(recCess2));
        g.SetTextMatrix(r, cBrTrxType, rs["BR_TRXTYPE"].Str());
        g.SetTextMatrix(r, cBrNo, rs["BR_DOCNO"].Str());
        g.SetTextMatrix(r, cBrDate, Date_Text(rs["BR_DOCDATE"].Date()));
        g.SetTextMatrix(r, cNetRecvd, PaiseText(recSTax + recIncome + recCess + recCess2));
        // Service tax alone, without the cesses, which go to cCessPayable. This is the column the
        // voucher is made from, so the cesses are not part of its amount.
        g.SetTextMatrix(r, cSTaxPayable, PaiseText(recSTax));
        g.SetTextMatrix(r, cCessPayable, PlainPaiseText(recCess + recCess2));
        g.SetTextMatrix(r, cTotPayable, PlainPaiseText(recSTax + recCess + recCess2));
    }
    frame_->Show_Totals();
}

void Calculate_STax_QV::cmdJV_Click() {
    VSFlexGrid& g = *frame_->vsfg;
    if (g.Rows() < 2) {
        throw orv::db::Refusal(QStringLiteral("Cannot Create Journal Voucher"), vbInformation);
    }
    // The service tax received, from the Total row; the GL code is the user's to enter.
    QVariantList lines;
    for (int r = 1; r < g.Rows(); ++r) {
        // Only subtotal rows count; taking the receipt rows as well would enter the same tax
        // twice.
        if (!g.IsSubtotal(r)) continue;
        const qint64 payable = orv::typed::Shown_Paise(g.TextMatrix(r, cSTaxPayable));
        // A zero total makes no voucher line, and the list is then handed on empty.
        if (payable == 0) continue;
        lines << QVariantMap{{QStringLiteral("GLCode"), QString()},
                             {QStringLiteral("Particulars"),
                              QStringLiteral("Service tax @8% Payable on Receipts from ") + Month_Text(dtp_from_prd->Value()) +
                                  QStringLiteral("-") + Month_Text(dtp_to_prd->Value())},
                             {QStringLiteral("Team"), QStringLiteral("AI")},
                             {QStringLiteral("Location"), QStringLiteral("ALL")},
                             {QStringLiteral("AmountCr"), PlainPaiseText(payable)}};
    }
    orv::tax::Hand_To_Journal(QStringLiteral("Ent_JV"), frame_->Company(), lines);
}
