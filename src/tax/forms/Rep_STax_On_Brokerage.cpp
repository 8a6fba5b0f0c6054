/*
 * Builds the worksheet of service tax on accrued brokerage, on top of the shared brokerage
 * worksheet. View fills one row per record: the first row of a document carries its accrued
 * amounts, and further receipts follow below it with a closing balance that runs from row to row.
 * Adjustments the user types are worked in by Recalculate_Closings each time a cell is left. All
 * amounts are whole paise in the arithmetic and text in the grid, which is also where later steps
 * read them back from.
 */
#include "tax/forms/Rep_STax_On_Brokerage.h"
#include "platform/db/Reckon.h"

#include "tax/core/STax_Queries.h"
#include "tax/core/STax_Worksheets.h"

#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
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

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;
using orv::money::PlainPaiseText;

namespace {
// The kinds of amount, each a column of the accrued, received, adjusted and
// closing blocks, in this order: income first, then service tax and the cesses.
constexpr int kIncome = 0, kSTax = 1, kKindCount = 6;
// Endings of the query's field names: ACCR_ or RECVD_ plus one of these gives the field. The place
// in the list is also the offset within each block of columns, so the order must agree with
// kIncome and kSTax and with the headings in Setup.
const char* const kKinds[kKindCount] = {"INCOME", "STAX", "CESS", "CESS2", "SBCESS", "KKCESS"};

// The columns of the worksheet; the setup's column table follows these keys.
// Each block of kinds starts at its ...0 key.
enum Col {
    // A block's first key plus a kind gives the column: cAccr0 is 8, so the six accrued amounts
    // take 8 to 13 and cTotTax is 14; service tax received is cRecvd0 + kSTax, 18 + 1 = 19. A key
    // that follows a block has to be set to the block's start plus kKindCount, or it would land on
    // the block's second column.
    cTrxId = 0, cClientCode, cClient, cTrxType, cDocNo, cBillNo, cDocDate, cType, cAccr0, cTotTax = cAccr0 + kKindCount,
    cPerc, cToBeRecd, cDiff, cRecvd0, cAdj0 = cRecvd0 + kKindCount, cTotAdj = cAdj0 + kKindCount, cBrTrxType, cBrNo,
    cBrDate, cNetRecvd, cClose0, cCloseTotal = cClose0 + kKindCount, cBrTrxId, cCount
};

// Starts from the setup shared by the brokerage worksheets and replaces its columns and totals.
// The column table must have one entry per key of Col, in the same order, 43 in all.
orv::tax::Worksheet_Setup Setup() {
    orv::tax::Worksheet_Setup s = orv::tax::Brokerage_Worksheet_Setup();
    s.columns = {{"TrxId", 200, 1, false, true},   {"Client code", 750, 6},      {"Client", 1200, 15},
                 {"Trx Type", 600, 6},             {"Doc No", 600, 6},           {"DN Ref No", 1035, 20},
                 {"Doc Date", 1005, 11},           {"Type", 1005, 10},           {"Brokerage Billed", 1005, 10},
                 {"STax Billed", 600, 8},          {"Cess Billed", 600, 6},      {"Sec.Cess Billed", 600, 6},
                 {"SB Cess Billed", 600, 6},       {"KK Cess Billed", 600, 0},   {"Tot STax +Cess", 675, 8},
                 {"Stax % appl.", 555, 8},         {"Stax tobe recd.", 600, 8, false, true},
                 {"STax Diff.", 705, 8, false, true},                            {"Brokerage Recvd", 1005, 10},
                 {"STax Recvd", 630, 8},           {"Cess Recvd", 705, 6},       {"Sec.Cess Recvd", 705, 6},
                 {"SB Cess Recvd", 705, 6},        {"KK Cess Recvd", 705, 0},    {"Brokerage Adj", 1005, 10},
                 {"STax Adj", 705, 8},             {"Cess Adj", 705, 6},         {"Sec.Cess Adj", 705, 6},
                 {"SB Cess Adj", 705, 6},          {"KK Cess Adj", 705, 0},      {"Total Adj", 840, 12},
                 {"BR Trx Type", 750, 6},          {"BR No", 600, 6},            {"BR Date", 795, 11},
                 {"Net Recvd Amt", 840, 10},       {"Closing Brokerage", 1005, 10}, {"Closing STax", 705, 8},
                 {"Closing Cess", 705, 6},         {"Closing Sec.Cess", 705, 6}, {"Closing SB Cess", 705, 6},
                 {"Closing KK Cess", 705, 0},      {"Closing Total", 840, 12},   {"BR Trxid", 200, 1, false, true}};
    s.centredHeadings = -2;
    // Adds the six columns of one block to the totals.
    auto kinds = [&s](int first) {
        for (int k = 0; k < kKindCount; ++k) s.totalColumns.push_back(first + k);
    };
    // An assignment, which discards the list so far; it must stand before the calls of kinds, or
    // their columns would be lost.
    s.totalColumns = {cNetRecvd};
    kinds(cAccr0);
    kinds(cRecvd0);
    s.totalColumns.push_back(cToBeRecd);
    kinds(cAdj0);
    s.totalColumns.push_back(cTotAdj);
    kinds(cClose0);
    s.totalColumns.push_back(cCloseTotal);
    return s;
}

// An invalid date, such as one from an empty field, shows as blank.
QString Date_Text(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }
// The report's cells are the program's own.
qint64 Cell(const VSFlexGrid& g, int row, int col) { return orv::typed::Shown_Paise(g.TextMatrix(row, col)); }

} // namespace

// Setup is a free function because it runs before the base class exists and so cannot use any
// member.
Rep_STax_On_Brokerage::Rep_STax_On_Brokerage() : Brokerage_Worksheet(Setup()) {
    Build(QStringLiteral("Calculate Service Tax on Brokerage(Accrual Basis)"), QStringLiteral("Income Accrued  From"));
    if (auto* clear = findChild<QPushButton*>(QStringLiteral("Cmd_Clear"))) clear->setToolTip(QStringLiteral("Clear Form"));
    On(frame_->vsfg, &VSFlexGrid::LeaveCell, this, [this] { Recalculate_Closings(); });
    frame_->Open_Receipt_On_Double_Click(cBrTrxId);
    // Only the six adjustment columns can be typed in, and only on a row that shows accrued
    // income. Rows for further receipts of the same document have that cell blank and stay locked.
    frame_->editable = [this](int row, int col) {
        return col >= cAdj0 && col < cAdj0 + kKindCount && !frame_->vsfg->TextMatrix(row, cAccr0).isEmpty();
    };
    frame_->print_adjust = [this](VSFlexGrid& g) {
        frame_->Show_Totals(g);
        // The cast gives all three values the type int; a braced list that mixes the enum with int
        // would not compile here.
        for (int c : {int(cNetRecvd), cAccr0 + kIncome, cRecvd0 + kSTax}) g.SetColAlignment(c, 7);
    };
}

void Rep_STax_On_Brokerage::View() {
    const orv::tax::Bound_Query q =
        orv::tax::Accrual_Basis_Query(App_Conn(), frame_->Company(), dtp_from_prd->Value(), dtp_to_prd->Value(), Tag(txtTrxType));
    orv::db::Recordset rs(App_Conn());
    Open_Rows(rs, q.sql, q.values);
    VSFlexGrid& g = *frame_->vsfg;
    // One empty row stays under the last filled one.
    g.SetRows(2 + rs.RecordCount());
    QString previous;
    bool first = true;
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        const QString incTrxId = rs["INC_TRXID"].Str();
        const QString brKind = rs["BR_JVTRX"].Str();
        // The accrued amounts go on the first row of a document and on rows without a receipt.
        // Repeating them for each further receipt would count the same accrual several times in
        // the totals.
        if (first || incTrxId != previous || brKind.isEmpty()) {
            g.SetTextMatrix(r, cClientCode, rs["TM_PARTYCODE"].Str());
            g.SetTextMatrix(r, cClient, rs["CLIENT"].Str());
            g.SetTextMatrix(r, cTrxType, rs["JV_TRXTYPE"].Str());
            g.SetTextMatrix(r, cDocNo, rs["JV_DOCNO"].Str());
            g.SetTextMatrix(r, cBillNo, rs["JV_BILLNO"].Str());
            g.SetTextMatrix(r, cDocDate, Date_Text(rs["JV_DOCDATE"].Date()));
            g.SetTextMatrix(r, cType, rs["INC_JVTRX"].Str());
            qint64 tax = 0;
            for (int k = 0; k < kKindCount; ++k) {
                const qint64 a = rs[QStringLiteral("ACCR_") + QLatin1String(kKinds[k])].Lng();
                g.SetTextMatrix(r, cAccr0 + k, PaiseText(a));
                // Income is left out: the total is service tax plus the cesses.
                if (k != kIncome) tax += a;
            }
            const qint64 income = Cell(g, r, cAccr0);
            g.SetTextMatrix(r, cTotTax, PaiseText(tax));
            // The factor 10000 gives hundredths of a percent, which PaiseText shows with two
            // decimals. Income 1000.00 and tax 120.00 are 100000 and 12000 paise: 12000 * 10000 /
            // 100000 = 1200, shown as 12.00. Zero income would divide by zero, so it gets a plain
            // 0.
            g.SetTextMatrix(r, cPerc, income != 0 ? PaiseText(orv::money::Mul_Div_Paise(tax, 10000, income)) : QStringLiteral("0"));
        }
        first = false;
        previous = incTrxId;
        // A row without accrued details, or with an empty accrual type, shows the receipt's type
        // instead.
        if (g.TextMatrix(r, cType).isEmpty()) g.SetTextMatrix(r, cType, brKind);
        // Written on every row, including those without accrued amounts, because the test for a
        // new document compares this cell with the row above.
        g.SetTextMatrix(r, cTrxId, incTrxId);
        g.SetTextMatrix(r, cBrTrxId, rs["BR_TRXID"].Str());
        g.SetTextMatrix(r, cDiff, PaiseText(Cell(g, r, cToBeRecd) - Cell(g, r, cTotTax)));
        qint64 net = 0;
        for (int k = 0; k < kKindCount; ++k) {
            const qint64 v = rs[QStringLiteral("RECVD_") + QLatin1String(kKinds[k])].Lng();
            g.SetTextMatrix(r, cRecvd0 + k, PaiseText(v));
            net += v;
        }
        g.SetTextMatrix(r, cNetRecvd, PaiseText(net));
        g.SetTextMatrix(r, cBrTrxType, rs["BR_TRXTYPE"].Str());
        g.SetTextMatrix(r, cBrNo, rs["BR_DOCNO"].Str());
        g.SetTextMatrix(r, cBrDate, Date_Text(rs["BR_DOCDATE"].Date()));
        // For row 1 the row above is the heading, which holds no document id, so the first row
        // always opens a document.
        const bool firstOfDocument = g.TextMatrix(r, cTrxId) != g.TextMatrix(r - 1, cTrxId);
        qint64 total = 0;
        for (int k = 0; k < kKindCount; ++k) {
            // The first row starts from the accrued amount, later rows from the closing above.
            // Accrued 100 with receipts of 60 and 30 closes at 40 and then at 10.
            const qint64 closing = (firstOfDocument ? Cell(g, r, cAccr0 + k) : Cell(g, r - 1, cClose0 + k)) -
                                   Cell(g, r, cRecvd0 + k);
            g.SetTextMatrix(r, cClose0 + k, PlainPaiseText(closing));
            total += closing;
        }
        g.SetTextMatrix(r, cCloseTotal, PlainPaiseText(total));
    }
    frame_->Show_Totals();
}

// Works out all closings again from the cells, now with the typed adjustments. Rows go from top to
// bottom because each may start from the closing just written above it, so one adjustment carries
// through all later rows of its document.
void Rep_STax_On_Brokerage::Recalculate_Closings() {
    VSFlexGrid& g = *frame_->vsfg;
    for (int r = 1; r < g.Rows(); ++r) {
        // The Total row and the empty row under the data hold no document.
        if (g.IsSubtotal(r) || g.TextMatrix(r, cTrxId).isEmpty()) continue;
        const bool firstOfDocument = r == 1 || g.TextMatrix(r, cTrxId) != g.TextMatrix(r - 1, cTrxId);
        qint64 adjustments = 0, total = 0;
        for (int k = 0; k < kKindCount; ++k) {
            const qint64 opening = firstOfDocument ? 0 : Cell(g, r - 1, cClose0 + k);
            // Accrued 100, received 60 and adjusted 10 close at 30; a further receipt of 20 on the
            // next row, with blank accrued cells, brings that to 10.
            const qint64 closing =
                opening + (firstOfDocument ? 1 : -1) * Cell(g, r, cAccr0 + k) - Cell(g, r, cRecvd0 + k) - Cell(g, r, cAdj0 + k);
            g.SetTextMatrix(r, cClose0 + k, PlainPaiseText(closing));
            adjustments += Cell(g, r, cAdj0 + k);
            total += closing;
        }
        g.SetTextMatrix(r, cTotAdj, PlainPaiseText(adjustments));
        g.SetTextMatrix(r, cCloseTotal, PlainPaiseText(total));
    }
}
