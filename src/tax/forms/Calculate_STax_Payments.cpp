/*
 * Shows the service tax contained in a month's payments to suppliers and reconciles it with the
 * general ledger. View reads the payments and keeps them in reportRows_ together with the company
 * and month they belong to; Cmd_Reco_Click compares exactly those rows with the ledger, so it
 * depends on an earlier View, and its button stays disabled until then. The outcome fills three
 * grids, for lines found in both, in the ledger only and in the report only, whose nets add up to
 * the two control totals. Each of these grids can be exported to Excel through one hidden print
 * grid.
 */
#include "tax/forms/Calculate_STax_Payments.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/kit/Form_Utilities.h"
#include "platform/db/Refusal.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

using namespace orv::ui;
using orv::money::PaiseText;
using orv::money::PlainPaiseText;

namespace {
// The columns of the worksheet; the setup's column table follows these keys.
// The first two are hidden and stay empty (the check column holds no boxes here).
enum Col {
    // The keys must stay in step with the thirty entries of the column table. Some headings occur
    // twice: cStax, cCess1 and cCess2 hold the tax of the bill, while the cPaid columns hold what
    // Paid() returns for the same figures, so tell them apart by key and not by heading.
    cCheck = orv::tax::Worksheet_Frame::Check_Col, cSpare, cBillTrxType, cBillNo, cBillDate, cParticulars, cBillAmt, cStaxPerc, cStax, cCess1Perc, cCess1, cCess2Perc, cCess2,
    cCategory, cDescription, cParty, cProvider, cAddress, cRegNo, cInvoiceNo, cInvoiceDate, cPaymentDate, cBvTrxType,
    cBvNo, cTotTax, cPaidStax, cPaidCess1, cPaidCess2, cChqNo, cChqDate, cCount
};

// The columns of the three reconciliation grids.
namespace reco {
// Unscoped with an int base, so that the keys can be passed directly as column numbers; Count also
// sizes the heading table in Set_Reco_Grid_Layout.
enum : int { TrxId, SrNo, TrxType, DocNo, DocDate, DrAmount, CrAmount, PartyCode, PartyName, Particulars, Count };
}

orv::tax::Worksheet_Setup Setup() {
    orv::tax::Worksheet_Setup s;
    s.companyNameTitle = QStringLiteral("Description");
    s.defaultCode = QStringLiteral("1");
    s.defaultName = QStringLiteral("Velmont & Co Pvt. Ltd.");
    s.columns = {{"", 200, 1, false, true},       {"", 100, 8, false, true},
                 {"TrxType", 800, 7},             {"Bill No", 800, 7},
                 {"Bill Date", 1000, 12},         {"Particulars", 2000, 25},
                 {"Bill Amount", 1000, 12, true}, {"S.Tax %", 0, 10},
                 {"S.Tax", 1000, 10, true},       {"Ed.Cess1 %", 0, 10},
                 {"Ed.Cess1", 0, 10},             {"Ed.Cess2 %", 0, 10},
                 {"Ed.Cess2", 0, 10},             {"Service Category", 0, 16},
                 {"Description", 0, 20},          {"Party", 1000, 8},
                 {"Service Provider", 0, 20},     {"Address", 0, 20},
                 {"Reg No", 0, 20},               {"Invoice No", 0, 12},
                 {"Invoice Date", 0, 12},         {"Payment Date", 1000, 12},
                 {"Trx Type", 800, 7},            {"Voucher No", 800, 7},
                 {"Tot Tax", 0, 8, true},         {"S. Tax", 0, 8},
                 {"Ed.Cess1", 0, 8},              {"Ed.Cess2", 0, 8},
                 {"Chq. No", 800, 12},            {"Chq. Date", 1000, 12}};
    s.autoSearch = 2;
    s.centredHeadings = 0;
    s.totalColumns = {cBillAmt, cStax, cTotTax, cPaidStax, cPaidCess1, cPaidCess2};
    s.checkColumn = true;  // "Select All" stands on the form; the grid has no check boxes
    s.printFile = QStringLiteral("calc_st.txt");
    s.printTitle = QStringLiteral("Service Tax paid to suppliers");
    s.gridInPrintGrid = true;
    return s;
}

// A missing date, such as that of a payment without a cheque date, gives a blank cell.
QString Date_Text(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }
// Rates are kept in hundredths of a percent and can be shown like paise: 1236 appears as 12.36.
QString Rate_Text(qint64 hundredths) { return PaiseText(hundredths); }

// The supplier texts View adds to a payment, which itself carries only the party code.
struct Supplier {
    QString name, category, address, regNo;
};
} // namespace

Calculate_STax_Payments::Calculate_STax_Payments()
    : frame_(std::make_unique<orv::tax::Worksheet_Frame>(*this, Setup())) {
    setWindowTitle(QStringLiteral("Service Tax paid to Suppliers"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    frame_->Add_Company_Row(rows);
    dtp_from_prd = rows.Date("dtp_from_prd", QStringLiteral("Payments made in"));
    dtp_from_prd->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    outer->addLayout(rows.Layout());
    outer->addWidget(Named(new QLabel(QStringLiteral("If payment is made against the bill, then only Service tax will be "
                                                     "reflected. Service tax accounted in JVs will not be reflected in "
                                                     "this report."),
                                      this),
                           "Label2"));
    frame_->Add_Grid_And_Buttons(*outer);
    Button_Strip own(this, *outer);
    // Kept in a member because Form_Load disables the button and View enables it.
    Cmd_Reco = own.Add("Cmd_Reco", "PLAN", QStringLiteral("Reconcile"), [this] { Cmd_Reco_Click(); });
    own.Add("cmdJV", "SAVE", QStringLiteral("Create Journal Voucher"), [this] { cmdJV_Click(); });

    // The reconciliation panel, hidden until a reconciliation is run.
    Frame2 = Named(new QGroupBox(this), "Frame2");
    auto* panel = new QGridLayout(Frame2);
    panel->addWidget(new QLabel(QStringLiteral("  Reconcile Service tax paid with General Ledger"), Frame2), 0, 0, 1, 3);
    const char* captions[] = {"(a)  Transactions appear in General ledger & Report >>",
                              "(b)  Transactions appear in General ledger but not in  Report >>",
                              "(c)  Transactions appear in Report but not in General ledger  >>"};
    // The arrays run in parallel: index i ties together caption, grid, Excel button and net box,
    // in the order (a), (b), (c). The pointers lead to the form's members, so the loop both
    // creates the controls and stores them.
    VSFlexGrid** grids[] = {&VSF1, &VSF2, &VSF3};
    QLineEdit** nets[] = {&Text1, &Text2, &Text3};
    const char* gridNames[] = {"VSF1", "VSF2", "VSF3"};
    const char* excelNames[] = {"Cmd_Excel1", "Cmd_Excel2", "Cmd_Excel3"};
    const char* netNames[] = {"Text1", "Text2", "Text3"};
    for (int i = 0; i < 3; ++i) {
        // Each section takes two layout rows: captions stand in rows 1, 3 and 5, grids in 2, 4 and
        // 6. The totals therefore start at row 7, and a fourth section would have to move them
        // down.
        panel->addWidget(new QLabel(QString::fromUtf8(captions[i]), Frame2), 1 + 2 * i, 0, 1, 3);
        *grids[i] = Named(new VSFlexGrid(Frame2), gridNames[i]);
        panel->addWidget(*grids[i], 2 + 2 * i, 0);
        auto* excel = Named(new QPushButton(QStringLiteral("Excel..."), Frame2), excelNames[i]);
        panel->addWidget(excel, 2 + 2 * i, 1);
        *nets[i] = Named(new QLineEdit(Frame2), netNames[i]);
        (*nets[i])->setReadOnly(true);
        panel->addWidget(*nets[i], 2 + 2 * i, 2);
        // The click handler captures this pointer by value, since `grids` and `i` are gone once
        // the constructor returns.
        VSFlexGrid* g = *grids[i];
        On(excel, &QPushButton::clicked, this, [this, g] { Export_Section(*g); });
    }
    Text4 = Named(new QLineEdit(Frame2), "Text4");
    Text5 = Named(new QLineEdit(Frame2), "Text5");
    Text4->setReadOnly(true);
    Text5->setReadOnly(true);
    panel->addWidget(new QLabel(QStringLiteral("Report Total  (a) + (c) = "), Frame2), 7, 0);
    panel->addWidget(Text4, 7, 2);
    panel->addWidget(new QLabel(QStringLiteral("General Ledger  (a) + (b) ="), Frame2), 8, 0);
    panel->addWidget(Text5, 8, 2);
    auto* closeReco = Named(new QPushButton(QStringLiteral("Close"), Frame2), "Cmd_Close_Reco");
    panel->addWidget(closeReco, 9, 2);
    // Never shown; it only carries a section's grid to the Excel export.
    PG_Excel = new PrintGrid(Frame2);
    PG_Excel->setObjectName(QStringLiteral("PG_Excel"));
    PG_Excel->setVisible(false);
    panel->addWidget(PG_Excel, 10, 0);
    outer->addWidget(Frame2, 1);
    Frame2->setVisible(false);
    On(closeReco, &QPushButton::clicked, this, [this] { Frame2->setVisible(false); });

    frame_->set_defaults = [this] {
        dtp_from_prd->Set_Value(orv::tax::Worksheet_Frame::This_Month());
    };
    frame_->view = [this] { View(); };
    frame_->headings = [this] {
        return std::pair{QStringLiteral("Payments done in the Month : ") +
                             dtp_from_prd->Value().toString(QStringLiteral("MMM-yyyy")),
                         QString()};
    };
}

Calculate_STax_Payments::~Calculate_STax_Payments() = default;

void Calculate_STax_Payments::Form_Load() {
    frame_->Form_Load();
    // No report rows have been read yet, so there is nothing to reconcile.
    Cmd_Reco->setEnabled(false);
    for (VSFlexGrid* g : {VSF1, VSF2, VSF3}) Set_Reco_Grid_Layout(*g);
}

void Calculate_STax_Payments::Form_Activate() { frame_->Maximize(); }

void Calculate_STax_Payments::View() {
    const QDate d = dtp_from_prd->Value();
    // TM-style day parts do not matter here: the picker shows only month and year, so the first of
    // the month is taken whatever day it holds.
    const QDate month(d.year(), d.month(), 1);
    // All suppliers are read once by code, which saves a query for each payment row. The left join
    // keeps suppliers whose category has no entry; their category is just blank.
    std::map<QString, Supplier> suppliers;
    {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT S.SM_SUPPLIER_CODE, S.SM_NAME, S.SM_ADDL_1, S.SM_ADDL_2, S.SM_ADDL_3, S.SM_ADDL_4,"
                               " S.SM_ADDL_5, S.SM_SERVICE_TAX_NO, C.SM_DESC AS CATEGORY"
                               " FROM ZB_SUPLMST S LEFT JOIN ZB_SUNDRYMST C ON C.SM_RECTYPE = 23 AND C.SM_CODE = S.SM_CATEGORY"));
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList address;
            for (const char* col : {"SM_ADDL_1", "SM_ADDL_2", "SM_ADDL_3", "SM_ADDL_4", "SM_ADDL_5"})
                address << rs[QLatin1String(col)].Str();
            suppliers[rs["SM_SUPPLIER_CODE"].Str()] = {rs["SM_NAME"].Str(), rs["CATEGORY"].Str(),
                                                       address.join(QLatin1Char(' ')), rs["SM_SERVICE_TAX_NO"].Str()};
        }
    }
    // Rows, company and month are stored together so that a later reconciliation uses the same
    // selection, even if the user has changed the controls since.
    reportRows_ = orv::tax::Read_STax_Paid(App_Conn(), frame_->Company(), month, App_Conn().ServerNow().date());
    reportCompany_ = frame_->Company();
    reportMonth_ = month;
    // Enabled before the test for an empty report, because the ledger may hold tax lines in a
    // month for which the report has none, and reconciling is how they show up.
    Cmd_Reco->setEnabled(true);
    if (reportRows_.empty()) {
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    }
    VSFlexGrid& g = *frame_->vsfg;
    g.SetRows(1 + static_cast<int>(reportRows_.size()));
    int r = 1;
    for (const orv::tax::STax_Paid_Row& x : reportRows_) {
        // A row without a bill type is a payment with no bill behind it: its bill date stays blank
        // and its bill tax is shown as zero, while the paid columns further down are filled all
        // the same.
        const bool bill = !x.billTrxType.isEmpty();
        g.SetTextMatrix(r, cBillTrxType, x.billTrxType);
        // Zero stands for no bill number and is shown as blank.
        g.SetTextMatrix(r, cBillNo, x.billDocNo ? QString::number(x.billDocNo) : QString());
        g.SetTextMatrix(r, cBillDate, bill ? Date_Text(x.billDocDate) : QString());
        g.SetTextMatrix(r, cBillAmt, PaiseText(x.billAmount));
        g.SetTextMatrix(r, cStaxPerc, Rate_Text(x.staxRate));
        g.SetTextMatrix(r, cStax, PaiseText(bill ? x.stax : 0));
        g.SetTextMatrix(r, cCess1Perc, Rate_Text(x.cess1Rate));
        g.SetTextMatrix(r, cCess1, PaiseText(bill ? x.cess1 : 0));
        g.SetTextMatrix(r, cCess2Perc, Rate_Text(x.cess2Rate));
        g.SetTextMatrix(r, cCess2, PaiseText(bill ? x.cess2 : 0));
        g.SetTextMatrix(r, cParty, x.party);
        g.SetTextMatrix(r, cInvoiceNo, x.billNo);
        g.SetTextMatrix(r, cInvoiceDate, Date_Text(x.billDate));
        g.SetTextMatrix(r, cPaymentDate, Date_Text(x.bvDocDate));
        g.SetTextMatrix(r, cBvTrxType, x.bvTrxType);
        g.SetTextMatrix(r, cBvNo, QString::number(x.bvDocNo));
        // Paid() is applied to each of the three taxes, and the total adds those three results.
        // The row therefore always adds up to the paisa, which a separately worked out total might
        // not.
        const qint64 stax = x.Paid(x.stax), cess1 = x.Paid(x.cess1), cess2 = x.Paid(x.cess2);
        g.SetTextMatrix(r, cPaidStax, PaiseText(stax));
        g.SetTextMatrix(r, cPaidCess1, PaiseText(cess1));
        g.SetTextMatrix(r, cPaidCess2, PaiseText(cess2));
        g.SetTextMatrix(r, cTotTax, PaiseText(stax + cess1 + cess2));
        g.SetTextMatrix(r, cChqNo, x.chequeNo);
        g.SetTextMatrix(r, cChqDate, Date_Text(x.chequeDate));
        // A party code missing from the supplier master leaves these five cells unwritten; the
        // payment itself is still listed. find() is used because indexing the map would add an
        // empty supplier.
        if (const auto it = suppliers.find(x.party); it != suppliers.end()) {
            g.SetTextMatrix(r, cCategory, it->second.category);
            g.SetTextMatrix(r, cDescription, QStringLiteral("Payment to ") + it->second.category);
            g.SetTextMatrix(r, cProvider, it->second.name);
            g.SetTextMatrix(r, cAddress, it->second.address);
            g.SetTextMatrix(r, cRegNo, it->second.regNo);
        }
        ++r;
    }
    frame_->Show_Totals();
    // Taken from the palette so that the shading follows the user's colour scheme. It is applied
    // after Show_Totals and runs down to the last row the grid has by then.
    const QColor info = palette().color(QPalette::ToolTipBase);
    for (int c : {cCategory, cDescription, cProvider, cAddress, cRegNo, cInvoiceNo, cInvoiceDate, cPaymentDate, cBvNo,
                  cTotTax, cPaidStax, cPaidCess1, cPaidCess2})
        g.SetCell(Grid_Cell::Back_Color, 1, c, g.Rows() - 1, c, info);
}

void Calculate_STax_Payments::cmdJV_Click() {
    // The tax paid is not journalled from here: the button only tells an empty grid.
    if (frame_->vsfg->Rows() <= 1) MsgBox(QStringLiteral("Cannot Create Journal Voucher"), vbInformation);
}

void Calculate_STax_Payments::Set_Reco_Grid_Layout(VSFlexGrid& g) {
    // The grid gets its columns first; the headings, widths and alignments below are set on them.
    frame_->Lay_Out_Grid(g, reco::Count, 2);
    // Indexed by key.
    const struct { const char* heading; int width; } cols[reco::Count] = {
        {"TrxID", 200}, {"srno", 100}, {"Trx Type", 800}, {"Doc No", 800}, {"Doc Date", 1000},
        {"Dr Amount", 1000}, {"Cr Amount", 1000}, {"Party Code", 800}, {"Party Name", 1500}, {"Particulars", 1500}};
    for (int c = reco::TrxId; c < reco::Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(cols[c].heading));
        g.SetColWidth(c, cols[c].width);
    }
    // Fill_Section still writes the transaction id and serial number, which identify a line but
    // are of no use on screen.
    g.SetColHidden(reco::TrxId, true);
    g.SetColHidden(reco::SrNo, true);
    g.SetColAlignment(reco::DrAmount, 7);
    g.SetColAlignment(reco::CrAmount, 7);
}

// Fills one section, closes it with a total row and returns the net in paise, debits less credits.
// `reportRows` says that the lines come from the report and not from the ledger, which decides
// where the party name is taken from.
qint64 Calculate_STax_Payments::Fill_Section(VSFlexGrid& g, const std::vector<orv::tax::Reco_Line>& lines, bool reportRows) {
    g.SetRows(1 + static_cast<int>(lines.size()));
    qint64 dr = 0, cr = 0;
    int r = 1;
    for (const orv::tax::Reco_Line& l : lines) {
        g.SetTextMatrix(r, reco::TrxId, QString::number(l.trxId));
        g.SetTextMatrix(r, reco::SrNo, QString::number(l.srNo));
        g.SetTextMatrix(r, reco::TrxType, l.trxType);
        g.SetTextMatrix(r, reco::DocNo, QString::number(l.docNo));
        g.SetTextMatrix(r, reco::DocDate, Date_Text(l.docDate));
        // The sign decides the column, and credits are shown without it: lines of 500.00 and
        // -120.00 give debits of 500.00, credits of 120.00 and a net of 380.00.
        if (l.amount > 0) {
            g.SetTextMatrix(r, reco::DrAmount, PaiseText(l.amount));
            dr += l.amount;
        } else {
            g.SetTextMatrix(r, reco::CrAmount, PaiseText(-l.amount));
            cr += -l.amount;
        }
        g.SetTextMatrix(r, reco::PartyCode, l.partyCode);
        // For report lines the name is looked up by code as a supplier ("S"); ledger lines use the
        // name that was read with them.
        g.SetTextMatrix(r, reco::PartyName, reportRows ? Get_Party_Name(QStringLiteral("S"), l.partyCode) : l.partyName);
        g.SetTextMatrix(r, reco::Particulars, l.particulars);
        ++r;
    }
    // The total row: debits, credits and, under "Party Code", the net.
    g.SetRows(g.Rows() + 1);
    // The index is taken after the extra row has been added. A section without lines still gets
    // its total row, as row 1 with a net of zero.
    const int total = g.Rows() - 1;
    g.SetIsSubtotal(total, true);
    g.SetTextMatrix(total, reco::DrAmount, PaiseText(dr));
    g.SetTextMatrix(total, reco::CrAmount, PaiseText(cr));
    g.SetTextMatrix(total, reco::PartyCode, PlainPaiseText(dr - cr));
    g.SetCell(Grid_Cell::Fore_Color, total, reco::TrxId, total, reco::Particulars, orv::tax::Worksheet_Frame::kTotalColour);
    g.SetCell(Grid_Cell::Font_Bold, total, reco::TrxId, total, reco::Particulars, true);
    return dr - cr;
}

void Calculate_STax_Payments::Cmd_Reco_Click() {
    frame_->Need_Company();
    // Every run lays the grids out afresh before filling them, as Fill_Section writes no headings.
    for (VSFlexGrid* g : {VSF1, VSF2, VSF3}) Set_Reco_Grid_Layout(*g);
    // The ledger of the company and month the report rows were read for.
    const orv::tax::STax_Reco reco =
        orv::tax::Reconcile_STax_Paid(App_Conn(), reportCompany_, reportMonth_, reportRows_);
    // The nets are kept for the control totals below; only the third section holds report lines,
    // hence its `true`.
    const qint64 a = Fill_Section(*VSF1, reco.both, false);
    const qint64 b = Fill_Section(*VSF2, reco.ledgerOnly, false);
    const qint64 c = Fill_Section(*VSF3, reco.reportOnly, true);
    Text1->setText(PlainPaiseText(a));
    Text2->setText(PlainPaiseText(b));
    Text3->setText(PlainPaiseText(c));
    // The lines found in both belong to either side. With nets of 1,000.00, 200.00 and 50.00 the
    // ledger comes to 1,200.00 and the report to 1,050.00, and the difference of 150.00 is
    // explained by (b) less (c).
    Text5->setText(PaiseText(a + b));
    Text4->setText(PaiseText(a + c));
    // Shown only once everything is filled, so a reconciliation that throws does not open a
    // half-filled panel.
    Frame2->setVisible(true);
    Frame2->raise();
}

void Calculate_STax_Payments::Export_Section(VSFlexGrid& g) {
    // All three sections share the one print grid, so the copy has to be made right before each
    // export.
    Copy_Grid(g, *PG_Excel->Inner_Grid, true, -1);
    PG_Excel->Export_To_Excel();
}
