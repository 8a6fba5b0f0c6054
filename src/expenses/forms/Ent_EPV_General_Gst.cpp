// The GST calculation frame of the expense purchase voucher: the supplier's
// bill broken into GST items, their totals, and the items of a posted voucher
// saved on their own.
#include "expenses/forms/Ent_EPV_General.h"

#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "expenses/core/Epv_Save.h"
#include "app/kit/Save_Flow.h"
#include "documents/forms/Jv_Form_Parts.h"
#include "platform/db/Reckon.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"
#include "tax/core/Gst_Items.h"
#include "tax/core/Gst_Voucher.h"
#include "tax/forms/Gst_Grid.h"

#include <QBoxLayout>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

using namespace orv::ui;
using orv::tax::Gst_Item;

namespace {

// These positions carry meaning beyond naming. Gst_Clear_Item wipes G_Kind to G_Net, User_Editable
// opens G_InputCredit to G_GlCess, and Apply_GST_Rate treats G_GlExpense to G_GlCess as GL codes.
// A column put inside one of these runs joins it, and needs its place in kCols and in the headings
// of Init_GST_Grid too.
enum Col {
    G_SrNo = 0, G_TaxType, G_Kind, G_Code, G_ServiceId, G_Desc, G_Qty, G_Rate, G_Unit, G_Total, G_Discount, G_Taxable,
    G_CgstRate, G_CgstAmt, G_SgstRate, G_SgstAmt, G_IgstRate, G_IgstAmt, G_CessRate, G_CessAmt, G_Net, G_InputCredit,
    G_CreditType, G_CreditPerc, G_GlExpense, G_GlCgst, G_GlSgst, G_GlIgst, G_GlCess, G_Cols
};
// Rows above this one hold headings, so loops over items start here.
constexpr int kFirstItemRow = orv::tax::kGstFirstItemRow;
// Tells the shared tax functions where this grid keeps each value. The list is positional, so it
// must follow the member order of Gst_Grid_Columns.
const orv::tax::Gst_Grid_Columns kCols{G_SrNo, G_TaxType, G_Kind, G_Code, G_ServiceId, G_Desc, G_Qty, G_Rate, G_Unit,
                                       G_Total, G_Discount, G_Taxable, G_CgstRate, G_CgstAmt, G_SgstRate, G_SgstAmt,
                                       G_IgstRate, G_IgstAmt, G_CessRate, G_CessAmt, G_Net, G_InputCredit,
                                       G_CreditType, G_CreditPerc, G_GlExpense, G_GlCgst, G_GlSgst, G_GlIgst, G_GlCess};

// Trimming makes a cell of blanks count as empty wherever a row is tested for a code, a tax type
// or a service.
QString Cell(const VSFlexGrid& g, int row, int col) { return g.TextMatrix(row, col).trimmed(); }

// The columns left out, such as the total, the tax rates and amounts and the net, are filled by
// code and would lose what was typed at the next calculation.
bool User_Editable(int col) {
    switch (col) {
    case G_SrNo: case G_TaxType: case G_Kind: case G_Code: case G_Qty: case G_Rate: case G_Unit: case G_Discount:
    case G_Taxable:
        return true;
    default:
        // Covers columns 21 to 28: input credit, credit type, credit percentage and the five GL
        // codes.
        return col >= G_InputCredit && col <= G_GlCess;
    }
}

} // namespace

void Ent_EPV_General::Build_Gst_Frame(QBoxLayout& outer) {
    FraGST = Named(new QGroupBox(QStringLiteral("GST Calculations"), this), "FraGST");
    auto* box = new QHBoxLayout(FraGST);
    box->setContentsMargins(6, 2, 6, 2);
    VSFGST = Named(new VSFlexGrid(FraGST), "VSFGST");
    // Two heading rows and two lines at least, under its scroll bar; it
    // grows with the window.
    VSFGST->setMinimumHeight(VSFGST->fontMetrics().height() * 6 + 12);
    box->addWidget(VSFGST, 1);
    auto* buttons = new QVBoxLayout;
    cmd_GSTOK = Named(new QPushButton(FraGST), "cmd_GSTOK");
    cmd_GSTClose = Named(new QPushButton(FraGST), "cmd_GSTClose");
    Cmd_Save_GST = Named(new QPushButton(FraGST), "Cmd_Save_GST");
    buttons->addWidget(Picture_Button_Panel(Cmd_Save_GST, QStringLiteral("SAVE"), QStringLiteral("Save"), "lbl_saveGST"));
    buttons->addWidget(Picture_Button_Panel(cmd_GSTOK, QStringLiteral("TICK"), QStringLiteral("&Ok"), "lbl_GSTOK"));
    buttons->addWidget(Picture_Button_Panel(cmd_GSTClose, QStringLiteral("CLOSE"), QStringLiteral("Clos&e"), "lbl_GSTClose"));
    buttons->addStretch(1);
    box->addLayout(buttons);
    // Picture_Button_Panel is given this name for the label, so it is looked up by name once the
    // panels are in the frame.
    lbl_saveGST = FraGST->findChild<QLabel*>(QStringLiteral("lbl_saveGST"));
    outer.addWidget(FraGST, 1);

    On(cmd_GSTOK, &QPushButton::clicked, this, [this] { Gst_Ok_Click(); });
    // Closing just hides the frame. Edited rows stay in the grid, but the voucher's amount boxes
    // are not refreshed as Gst_Ok_Click does.
    On(cmd_GSTClose, &QPushButton::clicked, this, [this] { FraGST->setVisible(false); });
    On(Cmd_Save_GST, &QPushButton::clicked, this, [this] { Save_Gst_Click(); });
    // The cancel flag comes by reference; setting it to true keeps the cell from being edited.
    On(VSFGST, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Gst_Before_Edit(r, c, cancel); });
    // The items go with the voucher's save: an edit of them is an unsaved
    // change of the voucher, as an edit of its lines is.
    On(VSFGST, &VSFlexGrid::AfterEdit, this, [this](int r, int c) {
        // Set before the calculation, so the voucher still counts as changed if that step throws.
        dirty_ = true;
        Compute_GST_Row(r, c);
    });
    On(VSFGST, &VSFlexGrid::CellButtonClick, this, [this](int r, int c) {
        // A code pick left without a choice empties the item, so it is marked as a change as well.
        dirty_ = true;
        Apply_GST_Rate(r, c);
    });
    On(VSFGST, &VSFlexGrid::LostFocus, this, [] { Clear_Status_Hint(); });
}

// The letters are the keys of the tax type list. G is the fallback, returned whenever none of the
// other three options is checked.
QString Ent_EPV_General::Supply_Letter() const {
    if (Opt_SuplType_COMP->isChecked()) return QStringLiteral("C");
    if (Opt_SuplType_Ex->isChecked()) return QStringLiteral("E");
    if (Opt_SuplType_NGST->isChecked()) return QStringLiteral("N");
    return QStringLiteral("G");
}

void Ent_EPV_General::Init_GST_Grid() {
    VSFlexGrid& g = *VSFGST;
    // One entry for each Col value, in the same order: the texts of the two heading rows, then a
    // number. Too many entries do not compile, but a missing one leaves the later headings shifted
    // or blank.
    static const orv::tax::Gst_Heading headings[G_Cols] = {
        {"SrNo", "SrNo", 500}, {"Tax Type", "Tax Type", 0}, {"Type", "Type", 0}, {"SAC/HSN Code", "SAC/HSN Code", 1500},
        {"", "", 0}, {"Description of Goods/Services", "Description of Goods/Services", 1500}, {"Qty", "Qty", 1000},
        {"Rate", "Rate", 0}, {"Unit", "Unit", 0}, {"Total", "Total", 1000}, {"Discount", "Discount", 0},
        {"Taxable Value", "Taxable Value", 0}, {"CGST", "Rate", 0}, {"CGST", "Amt", 0}, {"SGST", "Rate", 0},
        {"SGST", "Amt", 0}, {"IGST", "Rate", 0}, {"IGST", "Amt", 0}, {"CESS", "Rate", 0}, {"CESS", "Amt", 0},
        {"NetTotal", "", 0}, {"Input Credit", "", 0}, {"Credit Type", "", 0}, {"Credit %", "", 0},
        {"GL Codes", "Expense", 0}, {"GL Codes", "CGST", 0}, {"GL Codes", "SGST", 0}, {"GL Codes", "IGST", 0},
        {"GL Codes", "CESS", 0},
    };
    orv::tax::Init_Gst_Grid(g, headings, G_Cols, kCols, palette().color(QPalette::Button));
    // The part after # is the key the cell holds, and the part after the semicolon is what the
    // user sees. A reverse-charge invoice offers U where the other vouchers offer C.
    g.SetColComboList(G_TaxType, rcm_ ? QStringLiteral("#G;GST|#E;Exempted|#N;Non-GST|#U;Unregistered")
                                      : QStringLiteral("#G;GST|#E;Exempted|#N;Non-GST|#C;Composition"));
    g.SetColComboList(G_CreditType, QStringLiteral("#I;INPUT|#S;INPUT SERVICES|#C;CAPITAL GOODS"));
    // The first entry row starts with the form's supply type, because Apply_GST_Rate refuses to
    // pick a service for a row without one.
    g.SetTextMatrix(kFirstItemRow, G_TaxType, Supply_Letter());
    // The rebuilt grid has no totals row. Left true, the flag would make Gst_Totals_Refresh write
    // totals over the last item row instead of adding a row.
    gstTotals_ = false;
}

// With 6 rows and a totals row this gives 6 - 1 - 1 = 4; without the totals row it gives 5. The
// empty entry row is included, so callers must skip rows without a code.
int Ent_EPV_General::Gst_Last_Item_Row() const { return VSFGST->Rows() - 1 - (gstTotals_ ? 1 : 0); }

// Each item first adds a row at the bottom and then fills the current one, which keeps one spare
// row below the items. For an invoice the service type option is set per item, so the last item's
// type stands.
void Ent_EPV_General::Load_GST_Rows(qint64 trxId) {
    Init_GST_Grid();
    VSFlexGrid& g = *VSFGST;
    int row = kFirstItemRow;
    for (const Gst_Item& i : orv::tax::Read_Gst_Items(App_Conn(), trxId)) {
        g.SetRows(g.Rows() + 1);
        orv::tax::Load_Gst_Row(g, row, kCols, i);
        // An invoice's service type is that of its items.
        if (rcm_) Choose_Service_Type(i.rcmType);
        ++row;
    }
    // Loaded rows are followed by an empty row, without number or tax type.
    Gst_Totals_Refresh();
    // Must follow the refresh, since it takes the last grid row to be the totals.
    Show_Gst_Totals();
}

void Ent_EPV_General::Gst_Before_Edit(int row, int col, bool& cancel) {
    const VSFlexGrid& g = *VSFGST;
    if ((gstTotals_ && row == g.Rows() - 1) || !User_Editable(col)) {
        cancel = true;
        return;
    }
    // Credit type and percentage open only after the same row's input credit has been set to Y.
    if ((col == G_CreditType || col == G_CreditPerc) && Cell(g, row, G_InputCredit) != QLatin1String("Y")) cancel = true;
}

// Runs after a cell edit and redoes the part of the row that depends on that column. Columns
// without a case change nothing in the row, but the totals are still worked out again.
void Ent_EPV_General::Compute_GST_Row(int row, int col) {
    VSFlexGrid& g = *VSFGST;
    switch (col) {
    case G_Code:
        // A typed code is no service of the master: the row is emptied, so
        // that the totals count nothing the save leaves out.
        Gst_Clear_Item(row);
        Gst_Keep_Entry_Row(row);
        break;
    case G_Qty:
    case G_Rate:
    case G_Discount:
        orv::tax::Gst_Price_Row(g, row, kCols);
        break;
    case G_Taxable:
        // A taxable value typed by hand goes straight to the tax step, not through the pricing
        // that quantity, rate and discount start.
        orv::tax::Gst_Tax_Step(g, row, kCols);
        break;
    case G_GlExpense:
    case G_GlCgst:
    case G_GlSgst:
    case G_GlIgst:
    case G_GlCess:
        // GL codes come from their pick list only.
        g.SetTextMatrix(row, col, QString());
        break;
    default:
        break;
    }
    Gst_Totals_Refresh();
}

// Adds the totals row on first use and afterwards recalculates it in place, so it can be called
// after any change. The row has to stay last, because Gst_Last_Item_Row and Show_Gst_Totals find
// it by position.
void Ent_EPV_General::Gst_Totals_Refresh() {
    VSFlexGrid& g = *VSFGST;
    if (!gstTotals_) {
        g.SetRows(g.Rows() + 1);
        gstTotals_ = true;
        orv::tax::Mark_Gst_Totals_Row(g, g.Rows() - 1, kCols);
    }
    orv::tax::Gst_Totals(g, g.Rows() - 1, kCols);
}

// The row that became an item from the last row gets an empty row below it.
bool Ent_EPV_General::Gst_Keep_Entry_Row(int row) {
    // A row higher up already has one below it. False tells Apply_GST_Rate not to write a tax type
    // into that existing row.
    if (row < Gst_Last_Item_Row()) return false;
    // Inserted directly under the item, which pushes the totals row down and keeps it last.
    VSFGST->AddItem({}, row + 1);
    return true;
}

// The serial number, tax type, credit columns and GL codes survive. With the code gone
// Read_Gst_Items skips the row, and with the service id gone Reapply_Gst_Rates does.
void Ent_EPV_General::Gst_Clear_Item(int row) {
    for (int c = G_Kind; c <= G_Net; ++c) VSFGST->SetTextMatrix(row, c, QString());
}

// The state rule of a picked service's rate: CGST and SGST halves within the
// home state, IGST across states, none unless the supply is GST.
void Ent_EPV_General::Gst_Split_Rates(int row, const orv::money::Figure& gstRate) {
    // The states come from the tags, which hold codes. A rate of 18 gives CGST 9 and SGST 9 when
    // both states are the same, and IGST 18 when they differ.
    const orv::tax::Gst_Rate_Split split =
        orv::tax::Split_Gst_Rate(Opt_SuplType_GST->isChecked() ? QStringLiteral("G") : QString(), Tag(Lbl_HomeState),
                                 Tag(txt_Partystate), gstRate);
    VSFGST->SetTextMatrix(row, G_CgstRate, split.cgst);
    VSFGST->SetTextMatrix(row, G_SgstRate, split.sgst);
    VSFGST->SetTextMatrix(row, G_IgstRate, split.igst);
    // The tax step works from the row's cells, so the three rates have to be written before it.
    orv::tax::Gst_Tax_Step(*VSFGST, row, kCols);
}

// Answers the button in a cell: a GL column opens the account list, the code column opens the
// service list, and other columns do nothing.
void Ent_EPV_General::Apply_GST_Rate(int row, int col) {
    VSFlexGrid& g = *VSFGST;
    if (col >= G_GlExpense && col <= G_GlCess) {
        // Offers active accounts that are locked to no company or to this one. A null in the
        // party, dummy or inventory flag counts as N, so such accounts are listed.
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT GM_GLCODE AS GLCode, GM_GLDESC AS Description FROM ZB_GLMST "
                                     "WHERE GM_BANK_CODE IS NULL AND COALESCE(GM_PARTY_APPL, 'N') = 'N' "
                                     "AND (GM_COMPANY_LOCK IS NULL OR GM_COMPANY_LOCK = ?) AND GM_ACTIVE_YN = 'Y' "
                                     "AND COALESCE(GM_DUMMY_FLG, 'N') = 'N' AND COALESCE(GM_MAINTAIN_INV, 'N') = 'N' "
                                     "ORDER BY GM_GLCODE"),
                      {Company()}, App_Conn(), 2, QStringLiteral("select GL code "), 500, 500);
        g.SetTextMatrix(row, col, Get_Lov_Object().Get_Column_1());
        return;
    }
    if (col != G_Code) return;
    if (Cell(g, row, G_TaxType).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select supply type"), vbOKOnly);
    // Checked before the list opens, because without both states the picked rate could not be
    // divided into CGST and SGST or IGST.
    if (Tag(Lbl_HomeState).isEmpty() || Tag(txt_Partystate).isEmpty())
        throw orv::db::Refusal(QStringLiteral("Either Home  is not selected or Supply state is not selected"), vbOKOnly);
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT RS_DESCRIPTION AS \"Description\", RS_HSN_SAC AS \"SAC/HSN Code\", "
                                 "RS_GST_PERC AS \"GST %\", RS_SUPPLY_ID, RS_SUPPLY_TYPE, RS_CESS_PERC FROM ZB_FIN_GST_SERVICES "
                                 "WHERE RS_SUPPLY_ACTIVE_YN = 'Y' ORDER BY RS_SUPPLY_ID"),
                  {}, App_Conn(), 3, QStringLiteral("Select SAC/HSN code"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    if (!pick.Chosen()) {
        Gst_Clear_Item(row);
    } else {
        // Get_Column counts from 1 in the order of the SELECT: 1 is the description, 2 the SAC/HSN
        // code, 3 the GST percentage, 4 the service id, 5 the type and 6 the cess percentage.
        g.SetTextMatrix(row, G_Code, pick.Get_Column(2));
        g.SetTextMatrix(row, G_Desc, pick.Get_Column(1));
        g.SetTextMatrix(row, G_ServiceId, pick.Get_Column(4));
        g.SetTextMatrix(row, G_Unit, QString());
        g.SetTextMatrix(row, G_Kind, pick.Get_Column(5));
        // The service's rates as its master row holds them.
        g.SetTextMatrix(row, G_CessRate, orv::money::Plain_Text(orv::typed::Shown_Figure(pick.Get_Column(6))));
        // Comes last because it ends in the tax step, which needs the cess rate already in the
        // row.
        Gst_Split_Rates(row, orv::typed::Shown_Figure(pick.Get_Column(3)));
    }
    if (Gst_Keep_Entry_Row(row)) g.SetTextMatrix(row + 1, G_TaxType, Supply_Letter());
    Gst_Totals_Refresh();
}

// A change of the home state, the supply state or the supply type: every
// row priced from a service takes that service's rate by the rule again.
void Ent_EPV_General::Reapply_Gst_Rates() {
    VSFlexGrid& g = *VSFGST;
    bool changed = false;
    for (int r = kFirstItemRow; r <= Gst_Last_Item_Row(); ++r) {
        const QString id = Cell(g, r, G_ServiceId);
        // A row without a service id has no master rate to go back to and keeps what it shows.
        if (id.isEmpty()) continue;
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT RS_GST_PERC FROM ZB_FIN_GST_SERVICES WHERE RS_SUPPLY_ID = ?"), {orv::typed::Shown_Whole(id)});
        // If the service is no longer in the master, the row keeps its present rates.
        if (rs.RecordCount() == 0) continue;
        Gst_Split_Rates(r, orv::typed::Shown_Figure(rs["RS_GST_PERC"].Str()));
        changed = true;
    }
    // Skipped when no row changed, since the refresh would add a totals row to a grid that has
    // none yet.
    if (changed) Gst_Totals_Refresh();
}

// Needs the totals row in place, as it reads the last row whatever that is. A total that holds no
// amount leaves its box empty.
void Ent_EPV_General::Show_Gst_Totals() {
    const VSFlexGrid& g = *VSFGST;
    const int last = g.Rows() - 1;
    // The totals as the grid shows them, two decimals; its cells keep them
    // unrounded.
    const auto shown = [&](int col) {
        const auto amount = orv::tax::Stored_Gst_Amount(g.TextMatrix(last, col));
        return amount ? orv::tax::Gst_Amount_Shown(*amount) : QString();
    };
    // The bill amount is the net total, not the taxable value.
    Txt_BillAmt->setText(shown(G_Net));
    Txt_CGST->setText(shown(G_CgstAmt));
    Txt_SGST->setText(shown(G_SgstAmt));
    Txt_IGST->setText(shown(G_IgstAmt));
    txt_Cess->setText(shown(G_CessAmt));
}

void Ent_EPV_General::Gst_Ok_Click() {
    Gst_Totals_Refresh();
    Show_Gst_Totals();
    FraGST->setVisible(false);
}

// The option pointers are tested because they may be null. U is the answer when neither option is
// there and checked.
QString Ent_EPV_General::Service_Type_Letter() const {
    if (Opt_Import && Opt_Import->isChecked()) return QStringLiteral("I");
    if (Opt_RCM && Opt_RCM->isChecked()) return QStringLiteral("R");
    return QStringLiteral("U");
}

void Ent_EPV_General::Choose_Service_Type(const QString& rcmType) {
    if (rcmType == QLatin1String("I")) Opt_Import->setChecked(true);
    else if (rcmType == QLatin1String("R")) Opt_RCM->setChecked(true);
    else Opt_URD->setChecked(true);
}

// Turns the grid rows that have a code into items, and throws at the first row the reader refuses.
// By then the vector may hold the rows before it, so a caller must not use it after a refusal.
void Ent_EPV_General::Read_Gst_Items(std::vector<Gst_Item>& items) {
    VSFlexGrid& g = *VSFGST;
    orv::tax::Gst_Grid_Reader reader;
    items.clear();
    // An invoice's items are numbered 1 to n as they stand in the grid.
    if (rcm_) {
        int n = 0;
        // The numbers are written into the grid before it is read, so the reader picks them up.
        // With codes in the first and third item rows and none in the second, those rows get 1 and
        // 2.
        for (int r = kFirstItemRow; r <= Gst_Last_Item_Row(); ++r)
            if (!Cell(g, r, G_Code).isEmpty()) g.SetTextMatrix(r, G_SrNo, QString::number(++n));
    }
    for (int r = kFirstItemRow; r <= Gst_Last_Item_Row(); ++r) {
        if (Cell(g, r, G_Code).isEmpty()) continue;
        // Counts from 1 at the first item row, with rows lacking a code included in the count.
        reader.Start_Row(r - kFirstItemRow + 1);
        Gst_Item i;
        orv::tax::Read_Gst_Row(g, r, kCols, reader, i);
        // Checked only when the row itself was read without refusal, so the first message is the
        // one kept.
        if (!reader.Refused()) reader.Item_Number_Unique(i.srNo);
        if (reader.Refused()) break;
        if (rcm_) {
            // The service type goes with each item; the supply type is the
            // invoice's own (row 0's).
            i.gstSupplyType.clear();
            i.rcmType = Service_Type_Letter();
            // An import of services is stored with inward type M, the other two service types with
            // I.
            i.inwardType = i.rcmType == QLatin1String("I") ? QStringLiteral("M") : QStringLiteral("I");
        }
        items.push_back(std::move(i));
    }
    if (reader.Refused()) throw orv::db::Refusal(reader.Message(), vbInformation);
}

// Saves the items of a stored voucher without saving the voucher itself. It does nothing while no
// voucher is loaded or the Save button is hidden.
void Ent_EPV_General::Save_Gst_Click() {
    if (mTrxId == 0 || !Cmd_Save_GST->isVisible()) return;
    std::vector<Gst_Item> items;
    // Read before the flow is set up, so a refused row stops the save with nothing written.
    Read_Gst_Items(items);
    Save_Flow flow;
    // Correcting a posted voucher's items is entering it: the kind's Save right.
    Act_As(flow, Document_Action::Save);
    // The items are moved into the write, so this closure is good for one run. Capturing by
    // reference holds because the flow runs before the function returns.
    flow.write = [&](orv::db::Connection& c) {
        orv::expenses::Write_Posted_Gst_Items(c, mTrxId, std::move(items),
                                              rcm_ ? orv::expenses::kRcmDocCode : orv::expenses::kEpvDocCode);
    };
    Word_Save_Failure(flow, QStringLiteral("\n"));
    flow.message = QStringLiteral("GST details saved");
    flow.messageStyle = vbOKOnly;
    flow.Run();
}
