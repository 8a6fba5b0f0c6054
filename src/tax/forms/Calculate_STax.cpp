/*
 * Lists the month's client receipts beside the brokerage and service tax of their deals, and turns
 * the ticked rows into debit lines for an expense voucher. The frame drives it through the
 * callbacks set in the constructor: View fills the grid, a tick runs Row_Calculation, and
 * cmdBankVoucher_Click collects the results. The grid's text is the only state between these
 * steps, so what View writes is read back later as amounts and ids.
 */
#include "tax/forms/Calculate_STax.h"
#include "platform/db/Reckon.h"

#include "tax/core/STax_Worksheets.h"

#include "app/App_Conn.h"
#include "platform/db/Connection.h"
#include "app/Segments.h"
#include "platform/db/Money.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::tax::Worksheet_Frame;

namespace {
// The columns of the worksheet; the setup's column table follows these keys.
enum Col {
    // A new key needs its column entry at the same position in Setup; otherwise the headings after
    // it stand over the wrong data.
    cCheck = Worksheet_Frame::Check_Col, cDealNo, cDate, cClient, cSecurity, cFaceValue, cBrNo, cBrDate, cBrAmount,
    cBrokerage, cPercent, cSTax, cPayable, cDealId, cTrxId, cCount
};
// Pale yellow, the background of a receipt and brokerage that do not agree.
const QColor kDiffers(255, 255, 128);

orv::tax::Worksheet_Setup Setup() {
    orv::tax::Worksheet_Setup s;
    s.companyNameTitle = QStringLiteral("Description");
    s.defaultCode = QStringLiteral("2");
    s.defaultName = QStringLiteral("Velmont Securities  Pvt. Ltd.");
    s.columns = {{"", 270, 1},
                 {"Deal No", 705, 7},
                 {"Date", 1035, 12},
                 {"Client", 1000, 20},
                 {"Security", 1225, 20},
                 {"Face Value", 1005, 13, true},
                 {"BR No", 1305, 13},
                 {"BR Date", 1005, 12},
                 {"BR Amount", 700, 9, true},
                 {"Brokerage", 825, 12, true},
                 {"%", 0, 4},
                 {"Service Tax", 990, 11, true},
                 {"STax Payable", 1095, 12, true},
                 {"", 0, 1, false, true},
                 {"", 0, 1, false, true}};
    s.centredHeadings = 11;
    s.totalColumns = {cBrAmount, cBrokerage, cSTax, cPayable};
    s.checkColumn = true;
    s.printFile = QStringLiteral("calc_st.txt");
    s.printTitle = QStringLiteral("Bank Voucher-Service Tax Calculation");
    return s;
}

QString Date_Text(const QDate& d) { return d.toString(QStringLiteral("dd-MMM-yyyy")); }
// The worksheet's cells are the program's own.
qint64 Cell_Paise(const VSFlexGrid& g, int row, int col) { return orv::typed::Shown_Paise(g.TextMatrix(row, col)); }
} // namespace

Calculate_STax::Calculate_STax() : frame_(std::make_unique<Worksheet_Frame>(*this, Setup())) {
    setWindowTitle(QStringLiteral("Calculate Service Tax"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    frame_->Add_Company_Row(rows);
    dtp_from_prd = rows.Date("dtp_from_prd", QStringLiteral("Deals From"));
    dtp_to_prd = rows.Date("dtp_to_prd", QStringLiteral("To"));
    dtp_payments_recd = rows.Date("dtp_payments_recd", QStringLiteral("Payments Received in the Month Of"));
    dtp_payments_recd->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    outer->addLayout(rows.Layout());
    frame_->Add_Grid_And_Buttons(*outer);
    Button_Strip own(this, *outer);
    own.Add("cmdBankVoucher", "SAVE", QStringLiteral("Create Expense Voucher"), [this] { cmdBankVoucher_Click(); });

    frame_->set_defaults = [this] {
        const QDate today = App_Conn().ServerNow().date();
        // The deal range opens at a fixed early date so that old deals paid only now are still
        // found; the receipt month does the narrowing.
        dtp_from_prd->Set_Value(QDate(2003, 5, 1));
        dtp_to_prd->Set_Value(today);
        dtp_payments_recd->Set_Value(QDate(today.year(), today.month(), 1));
    };
    frame_->view = [this] { View(); };
    // Only the tick can be changed, so the amounts Row_Calculation reads back are the ones View
    // wrote.
    frame_->editable = [](int, int col) { return col == cCheck; };
    frame_->after_edit = [this](int row, int col) {
        if (col == cCheck) Row_Calculation(row);
    };
    frame_->select_all_recalculates = true;
    frame_->headings = [this] {
        return std::pair{QStringLiteral("Deals From                        : ") + Date_Text(dtp_from_prd->Value()) +
                             QStringLiteral(" To ") + Date_Text(dtp_to_prd->Value()),
                         QStringLiteral("Payments Received in the Month Of : ") +
                             dtp_payments_recd->Value().toString(QStringLiteral("MMM-yyyy"))};
    };
    frame_->print_adjust = [](VSFlexGrid& g) {
        // The ids serve the program and not the reader, so the print leaves them out.
        g.SetColHidden(cDealId, true);
        g.SetColHidden(cTrxId, true);
        for (int c : {cFaceValue, cBrokerage, cSTax, cPayable}) g.SetColAlignment(c, 7);
    };
}

Calculate_STax::~Calculate_STax() = default;

void Calculate_STax::Form_Load() { frame_->Form_Load(); }

void Calculate_STax::Form_Activate() { frame_->Maximize(); }

void Calculate_STax::View() {
    const QDate month = dtp_payments_recd->Value();
    // The picker shows only month and year but holds a full date, and the query compares TM_PERIOD
    // for equality. A picked 17 March is therefore set back to 1 March, in the control too,
    // because the query reads its value from there.
    dtp_payments_recd->Set_Value(QDate(month.year(), month.month(), 1));
    // The query gives one row for each deal, client and receipt line, so a client who paid in two
    // parts appears twice, each time with the full brokerage and tax. The status test names NULL
    // separately because in SQL NULL <> 'R' is not true and would drop those receipts. The deal
    // date is compared with the day after "To", so deals with a time on the last day are included.
    orv::db::Recordset rs(App_Conn());
    // Posted receipts only: a receipt not yet posted has paid nothing.
    rs.Open(QStringLiteral(
                "SELECT D.DL_TRXID, D.DL_DEAL_SLIP_NO, D.DL_DEAL_DATE, D.DL_FACE_VALUE, DD.DD_BROKERAGE,"
                " DD.DD_SERVICE_TAX, T.TM_TRXID, T.TM_TRXTYPE, T.TM_DOCNO, T.TM_DOCDATE, T.TM_AMOUNT_CONVERTED,"
                " C.CM_NAME, S.SC_NAME"
                " FROM ZB_DEALSLIP_A D"
                " JOIN ZB_DEALSLIP_DETAILS_A DD ON DD.DD_TRXID = D.DL_TRXID"
                " JOIN ZB_FIN_TRXMAIN T ON T.TM_DEAL_TYPE = 'A' AND T.TM_DEAL_TRXID = D.DL_TRXID"
                "  AND T.TM_PARTYTYPE = 'C' AND T.TM_PARTYCODE = DD.DD_CLIENT_NO AND T.TM_PERIOD = ?"
                "  AND (T.TM_STATUS IS NULL OR T.TM_STATUS <> 'R') AND T.TM_FINALISED_FLG = 'Y'"
                " JOIN ZB_TRXTYPE X ON X.TRX_TYPE = T.TM_TRXTYPE AND X.TRX_COMPANY = T.TM_SRC_COMPANY"
                "  AND X.TRX_DOCCODE = ?"
                " JOIN ZB_CLIENTMST C ON C.CM_CLIENT_NO = DD.DD_CLIENT_NO"
                " JOIN ZB_SECURITYMST S ON S.SC_SECURITY_ID = D.DL_SECURITY_ID"
                " WHERE D.DL_STATUS = 'F' AND D.DL_COMPANY = ? AND D.DL_DEAL_DATE >= ? AND D.DL_DEAL_DATE < ?"
                " ORDER BY D.DL_DEAL_DATE, D.DL_TRXID, DD.DD_CLIENT_NO, T.TM_TRXID, T.TM_SRNO"),
            {dtp_payments_recd->Value(), QStringLiteral("11"), frame_->Company(), dtp_from_prd->Value(), dtp_to_prd->Value().addDays(1)});
    // Thrown before the grid is resized, so this method writes no row when nothing is found.
    if (rs.RecordCount() == 0) {
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    }
    VSFlexGrid& g = *frame_->vsfg;
    // Row 0 holds the headings; data rows start at 1.
    g.SetRows(1 + rs.RecordCount());
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        const qint64 brokerage = rs["DD_BROKERAGE"].Paise(), stax = rs["DD_SERVICE_TAX"].Paise(),
                     received = rs["TM_AMOUNT_CONVERTED"].Paise();
        // Every row starts unticked with no payable amount written, the same state Row_Calculation
        // gives an unticked row.
        g.SetCell(Grid_Cell::Checked, r, cCheck, Worksheet_Frame::Unchecked);
        g.SetTextMatrix(r, cDealNo, rs["DL_DEAL_SLIP_NO"].Str());
        g.SetTextMatrix(r, cDate, Date_Text(rs["DL_DEAL_DATE"].Date()));
        g.SetTextMatrix(r, cClient, rs["CM_NAME"].Str());
        g.SetTextMatrix(r, cSecurity, rs["SC_NAME"].Str());
        g.SetTextMatrix(r, cFaceValue, orv::money::PaiseText(rs["DL_FACE_VALUE"].Paise()));
        g.SetTextMatrix(r, cBrNo, rs["TM_TRXTYPE"].Str() + QLatin1Char('/') + rs["TM_DOCNO"].Str());
        g.SetTextMatrix(r, cBrDate, Date_Text(rs["TM_DOCDATE"].Date()));
        g.SetTextMatrix(r, cBrAmount, orv::money::PaiseText(received));
        g.SetTextMatrix(r, cBrokerage, orv::money::PaiseText(brokerage));
        // The factor 10,000 gives hundredths of a percent, which PaiseText shows with two
        // decimals: tax 80.00 on brokerage 1,000.00 is 8,000 * 10,000 / 100,000 = 800, shown as
        // 8.00. Without brokerage there is nothing to divide by and the cell is not written.
        if (brokerage != 0)
            g.SetTextMatrix(r, cPercent, orv::money::PaiseText(orv::money::Mul_Div_Paise(stax, 10000, brokerage)));
        g.SetTextMatrix(r, cSTax, orv::money::PaiseText(stax));
        // Kept in a hidden column because the voucher line needs the deal's id as well as its slip
        // number.
        g.SetTextMatrix(r, cDealId, rs["DL_TRXID"].Str());
        g.SetTextMatrix(r, cTrxId, rs["TM_TRXID"].Str());
        // A receipt that is not the deal's brokerage is marked for the user to look at.
        if (brokerage != received) g.SetCell(Grid_Cell::Back_Color, r, cBrAmount, r, cBrokerage, kDiffers);
    }
    // Called after the loop so that the totals cover all the rows.
    frame_->Show_Totals();
}

// Fills or empties the payable amount of one row according to its tick, working from the texts in
// the grid and not from the database.
void Calculate_STax::Row_Calculation(int row) {
    VSFlexGrid& g = *frame_->vsfg;
    // Rows that hold no deal, such as totals, have no tax to work out.
    if (!frame_->Is_Data_Row(row)) return;
    const int state = g.Cell(Grid_Cell::Checked, row, cCheck).toInt();
    if (state == Worksheet_Frame::Checked) {
        // With brokerage 1,000.00, tax 80.00 and a receipt of 500.00 the payable is 8,000 * 50,000
        // / 100,000 = 4,000 paise, shown as 40.00. With no brokerage there is no proportion to
        // take, so the whole tax is payable.
        const qint64 brokerage = Cell_Paise(g, row, cBrokerage), stax = Cell_Paise(g, row, cSTax);
        // The tax in proportion to what this receipt paid of the brokerage.
        const std::optional<qint64> payable =
            brokerage != 0 ? orv::money::Mul_Div_Paise(stax, Cell_Paise(g, row, cBrAmount), brokerage) : stax;
        g.SetTextMatrix(row, cPayable, orv::money::PaiseText(payable));
    } else if (state == Worksheet_Frame::Unchecked) {
        // The voucher goes by this amount and not by the tick, so unticking has to empty the cell.
        g.SetTextMatrix(row, cPayable, QString());
    }
}

void Calculate_STax::cmdBankVoucher_Click() {
    VSFlexGrid& g = *frame_->vsfg;
    // Only the heading row is there, so nothing has been viewed.
    if (g.Rows() < 2) {
        throw orv::db::Refusal(QStringLiteral("Cannot Create Bank Voucher"), vbInformation);
    }
    QString gl;
    if (const auto stGl = orv::tax::Service_Tax_GL(App_Conn())) gl = *stGl;
    else MsgBox(QStringLiteral("System Parameters Not Defined"), vbInformation);
    // The same segment "A" that View selects deals from, looked up once for all the lines.
    const QString segment = Get_Segment_Desc(QStringLiteral("A"));
    QVariantList lines;
    for (int r = 1; r < g.Rows(); ++r) {
        if (!frame_->Is_Data_Row(r)) continue;
        const qint64 payable = Cell_Paise(g, r, cPayable);
        // Passes over rows that were not ticked and ticked rows whose tax comes to nothing, so
        // that no zero line reaches the voucher.
        if (payable == 0) continue;
        // One debit line per row, with deal number and id taken from the grid. The keys are plain
        // strings that the receiver must spell the same way, so a change here needs the same
        // change there.
        lines << QVariantMap{{QStringLiteral("GLCode"), gl},
                             {QStringLiteral("Particulars"), QString()},
                             {QStringLiteral("Team"), QStringLiteral("DLA")},
                             {QStringLiteral("Location"), QStringLiteral("ALL")},
                             {QStringLiteral("Form"), segment},
                             {QStringLiteral("DealNo"), g.TextMatrix(r, cDealNo)},
                             {QStringLiteral("DealId"), g.TextMatrix(r, cDealId)},
                             {QStringLiteral("Amount"), orv::money::PlainPaiseText(payable)},
                             {QStringLiteral("DrCr"), QStringLiteral("D")}};
    }
    orv::tax::Hand_To_Expense_Voucher(frame_->Company(), lines);
}
