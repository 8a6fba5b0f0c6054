/*
 * Lists the posted receipts of one income type, one grid row a receipt, and works out the service
 * tax contained in those that brought none of their own. View fixes the ledger codes, folds a
 * receipt's records into its row and lets finish derive the rest; a later tick goes through
 * after_edit to Row_Calculation. The cells' text is the working store: sums, rates and payables
 * are written there and read back, also by cmdJV_Click. The voucher uses the ledger codes of the
 * last View, so changing the income type alone does not alter them.
 */
#include "tax/forms/Calculate_STax_QV_Old.h"
#include "platform/db/Reckon.h"

#include "tax/core/STax_Worksheets.h"

#include "app/App_Conn.h"
#include "platform/db/Connection.h"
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

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;
using orv::money::PlainPaiseText;
using orv::tax::Worksheet_Frame;

namespace {
// The columns of the worksheet; the setup's column table follows these keys.
enum Col {
    // The keys index the grid directly and match the 21 entries of s.columns by position, so a key
    // and its entry have to be added or moved together.
    cCheck = Worksheet_Frame::Check_Col, cTrxId, cClientCode, cClient, cAccrued, cTrxType, cDocNo, cDocDate, cRate,
    cToBeRecd, cRecvd, cSTaxRecvd, cBrTrxType, cBrNo, cBrDate, cDiff, cTdsPerc, cTds, cOther, cNet, cPayable, cCount
};

// One choice of the combo box with its ledger codes. View finds receipts by income and their tax
// lines by stax; cmdJV_Click credits stax and debits debit.
struct Income_Type {
    const char* item;
    const char* income;
    const char* stax;
    const char* debit;
};
// The position matters: the combo box is filled in this order and Set_Income_GLs uses its index
// here. The last two entries share their tax and debit codes and differ only in the income code,
// 1511 against 1545.
const Income_Type kIncomeTypes[] = {
    {"Private Placement", "1505", "2546", "3190"}, {"Advisory Income", "1517", "2548", "3192"},
    {"Equity", "1529", "2600", "3175"},            {"Consultancy", "1512", "2547", "3191"},
    {"Mutual Fund", "1510", "2598", "3199"},       {"RBI Bonds", "1519", "2556", "3196"},
    {"Derivative Consultancy", "1504", "2599", "3201"}, {"PCG", "1511", "2557", "3202"},
    {"PCG Renewal Fees", "1545", "2557", "3202"}};

orv::tax::Worksheet_Setup Setup() {
    orv::tax::Worksheet_Setup s = orv::tax::Brokerage_Worksheet_Setup();
    // Columns given 0 as their second figure still carry working values: Row_Calculation reads
    // cRate and cRecvd, and finish reads cTds. They can't be dropped as mere display.
    s.columns = {{"", 270, 1},
                 {"TrxId", 705, 1, false, true},
                 {"Client code", 0, 6},
                 {"Client", 2000, 25},
                 {"Brokerage Accrued", 1500, 12, true},
                 {"Trx Type", 0, 5},
                 {"Doc No", 0, 6},
                 {"Doc Date", 0, 12},
                 {"Stax % appl.", 0, 6},
                 {"Stax tobe recd.", 0, 6},
                 {"Brokerage Recvd", 0, 12},
                 {"STax Recvd", 1500, 0, true},
                 {"BR Trx Type", 800, 5},
                 {"BR No", 800, 6},
                 {"BR Date", 1000, 12},
                 {"STax Diff.", 0, 10},
                 {"TDS %", 0, 6},
                 {"TDS Amt", 0, 8},
                 {"Other Amt", 0, 8, true},
                 {"Net Recvd Amt", 1500, 12, true},
                 {"STax Payable", 1500, 0, true}};
    s.centredHeadings = 0;
    // cPayable has to stay in this list, because cmdJV_Click takes the voucher's credit from the
    // subtotal row of that column.
    s.totalColumns = {cOther, cNet, cAccrued, cToBeRecd, cRecvd, cSTaxRecvd, cPayable};
    s.checkColumn = true;
    return s;
}

QString Month_Text(const QDate& d) { return d.toString(QStringLiteral("MMM-yyyy")); }
QString Date_Text(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }
// The worksheet's cells are the program's own: totals, amounts and rates.
qint64 Cell(const VSFlexGrid& g, int row, int col) { return orv::typed::Shown_Paise(g.TextMatrix(row, col)); }
// The rate is kept as a whole percentage, 5 or 8, so narrowing it to int loses nothing.
int Rate_Cell(const VSFlexGrid& g, int row) { return static_cast<int>(orv::typed::Shown_Whole(g.TextMatrix(row, cRate))); }
// 5% up to 14-May-2003, 8% after (and for a receipt without an accrual date).
int Rate_On(const QDate& accrual) { return accrual.isValid() && accrual <= QDate(2003, 5, 14) ? 5 : 8; }
} // namespace

Calculate_STax_QV_Old::Calculate_STax_QV_Old() : Brokerage_Worksheet(Setup()) {
    QVBoxLayout& outer = Build(QStringLiteral("Calculate Service Tax on Brokerage(Old)"), QStringLiteral("Receipts From"),
                               [this](Form_Rows& rows) {
                                   // Own_Defaults and Set_Income_GLs use Cmb_Inc without a null
                                   // check, so it has to be created before either runs.
                                   Cmb_Inc = Named(new QComboBox(this), "Cmb_Inc");
                                   Cmb_Inc->setEditable(true);
                                   for (const Income_Type& t : kIncomeTypes) Cmb_Inc->addItem(QString::fromLatin1(t.item));
                                   rows.Add(Cmb_Inc, QStringLiteral("Income Type"));
                               });
    Button_Strip own(this, outer);
    own.Add("cmdJV", "SAVE", QStringLiteral("Create Journal Voucher"), [this] { cmdJV_Click(); });
    frame_->Open_Receipt_On_Double_Click(cTrxId);

    frame_->editable = [this](int row, int col) {
        // Only the check column can be edited, and only where the row already has a box. A state
        // of 0 means no box; finish gives one to receipts without service tax of their own, so the
        // others can't be ticked by hand.
        return col == cCheck && frame_->vsfg->Cell(Grid_Cell::Checked, row, cCheck).toInt() != 0;
    };
    frame_->after_edit = [this](int row, int col) {
        if (col == cCheck) Row_Calculation(row);
    };
    // Select All recomputes each row it ticks or unticks, and the Total.
    frame_->select_all_recalculates = true;
    frame_->print_adjust = [](VSFlexGrid& g) {
        for (int c : {cNet, cAccrued, cSTaxRecvd, cPayable}) g.SetColAlignment(c, 7);
    };
}

void Calculate_STax_QV_Old::Own_Defaults() { Cmb_Inc->setCurrentIndex(0); }

void Calculate_STax_QV_Old::Set_Income_GLs() {
    // A typed text that is no item keeps the codes of the last View.
    const int i = Cmb_Inc->findText(Cmb_Inc->currentText(), Qt::MatchExactly);
    // By default, Enter in an editable QComboBox appends the typed text as a new item, so findText
    // can return an index past the table. With nine entries, index 9 is the first one refused.
    if (i < 0 || i >= static_cast<int>(std::size(kIncomeTypes))) return;
    incomeGl_ = QString::fromLatin1(kIncomeTypes[i].income);
    staxGl_ = QString::fromLatin1(kIncomeTypes[i].stax);
    debitGl_ = QString::fromLatin1(kIncomeTypes[i].debit);
}

void Calculate_STax_QV_Old::View() {
    Set_Income_GLs();
    const QString posted = QStringLiteral(" AND (%1.TM_STATUS IS NULL OR %1.TM_STATUS <> 'R') AND %1.TM_FINALISED_FLG = 'Y'");
    // A receipt's lines' figures summed in paise (read with Lng()).
    const auto sum = [](const char* amount) { return orv::money::Sum_Paise_Sql(App_Conn(), QLatin1String(amount)); };
    orv::db::Recordset rs(App_Conn());
    // The inner select picks receipts with an income line that has a bank code; the outer one
    // takes all posted lines of those receipts in the period and sorts each into signed amounts.
    // Income and tax count credits as positive, net and TDS debits. Links are kept on income lines
    // only, so grouping gives one record per settled accrual and one with link 0 for the rest. The
    // values are bound by position: the 13 entries must follow the question marks. View's loop
    // needs a receipt's records side by side, which the ORDER BY provides.
    Open_Rows(rs, QStringLiteral(
                      "SELECT TM_TRXID, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_PARTYCODE, CM_NAME, LINK_TRXID, LINK_SRNO,"
                      " %3 AS NET_AMOUNT, %4 AS AMT_VEV, %5 AS AMT_STAX, %6 AS AMT_TDS"
                      " FROM (SELECT T.TM_TRXID, T.TM_TRXTYPE, T.TM_DOCNO, T.TM_DOCDATE, T.TM_PARTYCODE, C.CM_NAME,"
                      "  CASE WHEN T.TM_GLCODE = ? THEN COALESCE(T.TM_LINK_TRXID, 0) ELSE 0 END AS LINK_TRXID,"
                      "  CASE WHEN T.TM_GLCODE = ? THEN COALESCE(T.TM_LINK_SRNO, 0) ELSE 0 END AS LINK_SRNO,"
                      "  CASE WHEN T.TM_SRNO = 0 AND T.TM_DRCR_FLG = 'D' THEN T.TM_AMOUNT_CONVERTED"
                      "   WHEN T.TM_SRNO = 0 AND T.TM_DRCR_FLG = 'C' THEN -T.TM_AMOUNT_CONVERTED ELSE 0 END AS NET_AMOUNT,"
                      "  CASE WHEN T.TM_GLCODE = ? AND T.TM_DRCR_FLG = 'C' THEN T.TM_AMOUNT_CONVERTED"
                      "   WHEN T.TM_GLCODE = ? AND T.TM_DRCR_FLG = 'D' THEN -T.TM_AMOUNT_CONVERTED ELSE 0 END AS AMT_VEV,"
                      "  CASE WHEN T.TM_GLCODE = ? AND T.TM_DRCR_FLG = 'C' THEN T.TM_AMOUNT_CONVERTED"
                      "   WHEN T.TM_GLCODE = ? AND T.TM_DRCR_FLG = 'D' THEN -T.TM_AMOUNT_CONVERTED ELSE 0 END AS AMT_STAX,"
                      "  CASE WHEN G.GM_TAXTYPE = 'I' AND T.TM_DRCR_FLG = 'D' THEN T.TM_AMOUNT_CONVERTED"
                      "   WHEN G.GM_TAXTYPE = 'I' AND T.TM_DRCR_FLG = 'C' THEN -T.TM_AMOUNT_CONVERTED ELSE 0 END AS AMT_TDS"
                      "  FROM ZB_FIN_TRXMAIN T"
                      "  JOIN ZB_CLIENTMST C ON C.CM_CLIENT_NO = T.TM_PARTYCODE"
                      "  JOIN ZB_GLMST G ON G.GM_GLCODE = T.TM_GLCODE"
                      "  JOIN ZB_TRXTYPE X ON X.TRX_TYPE = T.TM_TRXTYPE AND X.TRX_COMPANY = T.TM_SRC_COMPANY AND X.TRX_DOCCODE = '11'"
                      "  WHERE T.TM_PERIOD BETWEEN ? AND ? AND T.TM_SRC_COMPANY = ?%1"
                      "  AND T.TM_TRXID IN (SELECT I.TM_TRXID FROM ZB_FIN_TRXMAIN I WHERE I.TM_GLCODE = ?"
                      "   AND I.TM_BANK_CODE IS NOT NULL AND I.TM_PERIOD BETWEEN ? AND ? AND I.TM_SRC_COMPANY = ?%2)) R"
                      " GROUP BY TM_TRXID, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_PARTYCODE, CM_NAME, LINK_TRXID, LINK_SRNO"
                      " ORDER BY TM_DOCDATE, TM_TRXID, LINK_TRXID DESC, LINK_SRNO DESC")
                      .arg(posted.arg(QStringLiteral("T")), posted.arg(QStringLiteral("I")), sum("NET_AMOUNT"), sum("AMT_VEV"),
                           sum("AMT_STAX"), sum("AMT_TDS")),
                  {incomeGl_, incomeGl_, incomeGl_, incomeGl_, staxGl_, staxGl_, dtp_from_prd->Value(), dtp_to_prd->Value(),
                   frame_->Company(), incomeGl_, dtp_from_prd->Value(), dtp_to_prd->Value(), frame_->Company()});
    frame_->chk_select_all->setChecked(true);
    VSFlexGrid& g = *frame_->vsfg;
    // One row a receipt: its brokerage received summed over the accruals it settles.
    int r = 0;
    // 0 stands for no receipt yet, so the first record opens a row without finishing one.
    qint64 previous = 0;
    // Derives the figures that need a receipt's complete sums, so it may run only once all its
    // records have been added to the row.
    auto finish = [&](int row) {
        // What the receipt's other figures leave unexplained: brokerage 1000.00 plus tax 80.00,
        // less TDS 50.00 and a net of 1020.00, leaves 10.00.
        g.SetTextMatrix(row, cOther, PlainPaiseText(Cell(g, row, cRecvd) + Cell(g, row, cSTaxRecvd) - Cell(g, row, cTds) -
                                                    Cell(g, row, cNet)));
        const qint64 accrued = Cell(g, row, cAccrued);
        const int rate = Rate_Cell(g, row);
        // A tax past 64 bits leaves it and its difference empty.
        const std::optional<qint64> toBeRecd = orv::money::Mul_Div_Paise(accrued, rate, 100);
        g.SetTextMatrix(row, cToBeRecd, PaiseText(toBeRecd));
        // TDS as a percentage of the accrued brokerage, in hundredths: 50.00 on 1000.00 is 5000 *
        // 10000 / 100000 = 500, shown as 5.00. Without an accrual the cell stays empty, as there
        // is nothing to divide by.
        g.SetTextMatrix(row, cTdsPerc,
                        accrued != 0 ? PlainPaiseText(orv::money::Mul_Div_Paise(Cell(g, row, cTds), 10000, accrued)) : QString());
        g.SetTextMatrix(row, cDiff, toBeRecd ? PaiseText(*toBeRecd - Cell(g, row, cSTaxRecvd)) : QString());
        // A receipt with service tax lines of its own gets no box and no payable here, and so no
        // debit line in the voucher.
        if (Cell(g, row, cSTaxRecvd) == 0) {
            // No service tax of its own: the tax contained in the brokerage received.
            g.SetCell(Grid_Cell::Checked, row, cCheck, Worksheet_Frame::Checked);
            // The box has to be set first, since Row_Calculation chooses by its state; it also
            // needs cRecvd and cRate filled in.
            Row_Calculation(row);
        }
    };
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 trxId = rs["TM_TRXID"].Lng();
        // A new TM_TRXID closes the row of the receipt before it and opens the next; further
        // records of the same receipt add to the open row.
        if (trxId != previous) {
            if (previous != 0) finish(r);
            ++r;
            g.SetRows(r + 1);
            g.SetTextMatrix(r, cTrxId, QString::number(trxId));
            g.SetTextMatrix(r, cBrTrxType, rs["TM_TRXTYPE"].Str());
            g.SetTextMatrix(r, cBrNo, rs["TM_DOCNO"].Str());
            g.SetTextMatrix(r, cBrDate, Date_Text(rs["TM_DOCDATE"].Date()));
            g.SetTextMatrix(r, cClient, rs["CM_NAME"].Str());
            g.SetTextMatrix(r, cClientCode, rs["TM_PARTYCODE"].Str());
            // An invalid date gives 8, which stands unless a linked accrual is found below and
            // sets its own rate.
            g.SetTextMatrix(r, cRate, QString::number(Rate_On(QDate())));
            previous = trxId;
        }
        const qint64 linkTrx = rs["LINK_TRXID"].Lng();
        if (linkTrx != 0) {
            // Adds to the cell, as a receipt may settle several accruals: 600.00 and then 400.00
            // show as 1000.00. This happens before the accrual is looked up, so the amount counts
            // even if that line isn't found.
            g.SetTextMatrix(r, cRecvd, PaiseText(Cell(g, r, cRecvd) + rs["AMT_VEV"].Lng()));
            orv::db::Recordset link(App_Conn());
            link.Open(QStringLiteral("SELECT TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_AMOUNT_CONVERTED FROM ZB_FIN_TRXMAIN"
                                     " WHERE TM_TRXID = ? AND TM_SRNO = ?"),
                      {linkTrx, rs["LINK_SRNO"].Lng()});
            if (!link.Eof()) {
                // With several accruals the document cells and the rate are overwritten and keep
                // those of the last one found, while cAccrued adds up. Links are read in
                // descending order, so the lowest link found decides the rate for the whole row.
                g.SetTextMatrix(r, cTrxType, link["TM_TRXTYPE"].Str());
                g.SetTextMatrix(r, cDocNo, link["TM_DOCNO"].Str());
                g.SetTextMatrix(r, cDocDate, Date_Text(link["TM_DOCDATE"].Date()));
                // This query reads the stored amount itself, so Paise() converts it; the main
                // query's sums are in paise already and are read with Lng().
                g.SetTextMatrix(r, cAccrued, PaiseText(Cell(g, r, cAccrued) + link["TM_AMOUNT_CONVERTED"].Paise()));
                g.SetTextMatrix(r, cRate, QString::number(Rate_On(link["TM_DOCDATE"].Date())));
            }
        } else {
            // Link 0 gathers the receipt's net, tax and TDS lines in one record when they share a
            // party code, so these cells are set, not added to.
            g.SetTextMatrix(r, cNet, PaiseText(rs["NET_AMOUNT"].Lng()));
            g.SetTextMatrix(r, cSTaxRecvd, PaiseText(rs["AMT_STAX"].Lng()));
            g.SetTextMatrix(r, cTds, PaiseText(rs["AMT_TDS"].Lng()));
            // Income lines without a link count as brokerage received too.
            if (rs["AMT_VEV"].Lng() != 0) g.SetTextMatrix(r, cRecvd, PaiseText(Cell(g, r, cRecvd) + rs["AMT_VEV"].Lng()));
        }
    }
    // The loop finishes a receipt when the next one starts, so the last one is finished here,
    // before the totals are taken from its cells.
    finish(r);
    frame_->Show_Totals();
}

void Calculate_STax_QV_Old::Row_Calculation(int row) {
    VSFlexGrid& g = *frame_->vsfg;
    // Heading and total rows are left alone, so a tick handled there can't overwrite a total.
    if (!frame_->Is_Data_Row(row)) return;
    // A row with neither state has no box, and its payable is left as it is.
    const int state = g.Cell(Grid_Cell::Checked, row, cCheck).toInt();
    if (state == Worksheet_Frame::Checked) {
        // The tax contained in the brokerage received, at the accrual's rate.
        const int rate = Rate_Cell(g, row);
        // The amount received is taken to include the tax, hence the division by 100 + rate:
        // 1080.00 at 8% gives 108000 * 8 / 108 = 8000 paise, or 80.00, and 1050.00 at 5% gives
        // 50.00.
        g.SetTextMatrix(row, cPayable, PaiseText(orv::money::Mul_Div_Paise(Cell(g, row, cRecvd), rate, 100 + rate, orv::money::Rounding::Half_Even)));
    } else if (state == Worksheet_Frame::Unchecked) {
        // The zero takes the row out of the voucher, as cmdJV_Click skips payables of 0.
        g.SetTextMatrix(row, cPayable, QStringLiteral("0"));
    }
}

void Calculate_STax_QV_Old::cmdJV_Click() {
    VSFlexGrid& g = *frame_->vsfg;
    if (g.Rows() < 2) {
        throw orv::db::Refusal(QStringLiteral("Cannot Create Journal Voucher"), vbInformation);
    }
    QVariantList lines;
    // The side is the map's key for the amount, so a line carries either AmountCr or AmountDr, not
    // both.
    auto line = [](const QString& gl, const QString& particulars, const char* side, qint64 paise) {
        return QVariantMap{{QStringLiteral("GLCode"), gl},
                           {QStringLiteral("Particulars"), particulars},
                           {QStringLiteral("Team"), QStringLiteral("AI")},
                           {QStringLiteral("Location"), QStringLiteral("ALL")},
                           {QString::fromLatin1(side), PlainPaiseText(paise)}};
    };
    const int rows = g.Rows();
    for (int r = 1; r < rows; ++r) {
        const qint64 payable = Cell(g, r, cPayable);
        if (payable == 0) continue;
        // The subtotal row becomes the credit and each ticked receipt a debit. Unticked rows hold
        // 0, so the sides agree as long as the total is up to date: debits of 80.00 and 20.00 face
        // a credit of 100.00.
        if (g.IsSubtotal(r)) {
            lines << line(staxGl_,
                          QStringLiteral("Service tax @8% Payable on Receipts from ") + Month_Text(dtp_from_prd->Value()) +
                              QStringLiteral("-") + Month_Text(dtp_to_prd->Value()),
                          "AmountCr", payable);
        } else if (g.Cell(Grid_Cell::Checked, r, cCheck).toInt() == Worksheet_Frame::Checked) {
            // The text is put together from the row's cells, so the receipt's type, number, date
            // and client read as they do in the grid.
            lines << line(debitGl_,
                          QStringLiteral("Service tax @8% Payable on Receipt# ") + g.TextMatrix(r, cBrTrxType) +
                              QStringLiteral("/") + g.TextMatrix(r, cBrNo) + QStringLiteral("\r\ndated ") +
                              g.TextMatrix(r, cBrDate) + QStringLiteral(", Client: ") + g.TextMatrix(r, cClient),
                          "AmountDr", payable);
        }
    }
    orv::tax::Hand_To_Journal(QStringLiteral("Ent_JV"), frame_->Company(), lines);
}
