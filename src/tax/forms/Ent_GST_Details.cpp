/*
 * Shows the GST items of one voucher in an editable grid and replaces the stored items with the
 * edited ones. Populate checks the voucher, fills the read-only header and the grid, and shows the
 * form modally. Edits and list picks change grid cells, which hold the working data, and the
 * totals are refreshed after them. On saving, Read_Items turns the rows into items_ and Write
 * stores these with a header taken from the boxes, their tags and the members Populate set. The
 * code relies on the row order headings, items, one blank entry row, totals.
 */
#include "tax/forms/Ent_GST_Details.h"

#include "tax/core/Gst_Items.h"
#include "tax/core/Gst_Voucher.h"
#include "tax/forms/Gst_Grid.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"
#include "parties/core/Party_Rules.h"

#include <QGroupBox>
#include <QStringList>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::tax::Gst_Item;

namespace {

// The order is shared by position with the headings table in Init_GST_Details_Grid, so a column
// added here needs its heading at the same place. Grid_CellButton also relies on the GL columns
// standing together from C_GlExpense to C_GlCess.
enum Col {
    C_SrNo = 0, C_TaxType, C_BillNo, C_BillDate, C_HomeState, C_PartyType, C_Party, C_PartyState, C_Kind, C_Code,
    C_ServiceId, C_Desc, C_Qty, C_Rate, C_Unit, C_Total, C_Discount, C_Taxable, C_CgstRate, C_CgstAmt, C_SgstRate,
    C_SgstAmt, C_IgstRate, C_IgstAmt, C_CessRate, C_CessAmt, C_Net, C_InputCredit, C_CreditType, C_CreditPerc,
    C_GlExpense, C_GlCgst, C_GlSgst, C_GlIgst, C_GlCess, C_PartyCode, C_Gstin, C_Cols
};
constexpr int kFirstItemRow = orv::tax::kGstFirstItemRow;
// Tells the shared GST grid routines where their columns are; it is filled by position, so its
// order matters. Bill, state and party columns are not in it, and Load_Items and Read_Items move
// those themselves.
const orv::tax::Gst_Grid_Columns kCols{C_SrNo, C_TaxType, C_Kind, C_Code, C_ServiceId, C_Desc, C_Qty, C_Rate, C_Unit,
                                       C_Total, C_Discount, C_Taxable, C_CgstRate, C_CgstAmt, C_SgstRate, C_SgstAmt,
                                       C_IgstRate, C_IgstAmt, C_CessRate, C_CessAmt, C_Net, C_InputCredit,
                                       C_CreditType, C_CreditPerc, C_GlExpense, C_GlCgst, C_GlSgst, C_GlIgst, C_GlCess};
// Cells the row computes; the user does not type them.
bool Is_Computed(int col) {
    // Taxable value is not among these: the user may type over it, and Grid_AfterEdit then works
    // the taxes out from the typed figure.
    return col == C_Total || col == C_CgstAmt || col == C_SgstAmt || col == C_IgstAmt || col == C_CessAmt ||
           col == C_Net;
}

// Trimmed, so that a cell holding just blanks counts as empty in the checks below.
QString Cell(const VSFlexGrid& g, int row, int col) { return g.TextMatrix(row, col).trimmed(); }

// The C locale keeps month names English whatever the user's settings, so 5 March 2024 is
// 05-Mar-2024, the pattern of the Bill Date edit mask. An invalid date gives an empty cell.
QString Date_Text(const QDate& d) { return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")) : QString(); }

} // namespace

// Builds the header boxes for display, then the grid with its two buttons, and connects the
// events. The header has to stay closed to typing because Write takes the transaction type and the
// voucher date back out of these boxes.
Ent_GST_Details::Ent_GST_Details() {
    setWindowTitle(QStringLiteral("GST Details"));
    auto* outer = new QVBoxLayout(this);
    Frame_BV = Named(new QGroupBox(this), "Frame_BV");
    auto* heads = new QHBoxLayout(Frame_BV);
    Form_Rows left(Frame_BV);
    Form_Rows right(Frame_BV);
    const Box shown{.readOnly = true};
    Txt_Company = left.Text("Txt_Company", QStringLiteral("Company"), shown);
    TxtPeriod = left.Text("TxtPeriod", QStringLiteral("Period"), shown);
    txtTrxType = left.Text("txtTrxType", QStringLiteral("Trx Type"), shown);
    dtpVoucherDate = left.Date("dtpVoucherDate", QStringLiteral("Date"));
    dtpVoucherDate->setEnabled(false);
    txtVoucherNo = left.Text("txtVoucherNo", QStringLiteral("Voucher No"), shown);
    txtBankCode = right.Text("txtBankCode", QStringLiteral("Cash"), shown);
    txtBankName = right.Text("txtBankName", QString(), shown);
    txtParticulars = right.Text("txtParticulars", QStringLiteral("Paid To"), shown);
    Txt_Net_Amount = right.Text("Txt_Net_Amount", QStringLiteral("Total Amount"), shown);
    Txt_Net_DrCr = right.Text("Txt_Net_DrCr", QString(), shown);
    heads->addLayout(left.Layout(), 1);
    heads->addLayout(right.Layout(), 1);
    outer->addWidget(Frame_BV);

    FraGST = Named(new QGroupBox(QStringLiteral("GST Calculations"), this), "FraGST");
    auto* gst = new QVBoxLayout(FraGST);
    VSFGST = Named(new VSFlexGrid(FraGST), "VSFGST");
    VSFGST->setMinimumSize(1000, 300);
    gst->addWidget(VSFGST, 1);
    auto* buttons = new QHBoxLayout;
    Cmd_Save_GST = Named(new QPushButton(FraGST), "Cmd_Save_GST");
    cmd_GSTClose = Named(new QPushButton(FraGST), "cmd_GSTClose");
    buttons->addStretch(1);
    buttons->addWidget(Picture_Button_Panel(Cmd_Save_GST, QStringLiteral("SAVE"), QStringLiteral("Save"), "lbl_saveGST"));
    buttons->addWidget(Picture_Button_Panel(cmd_GSTClose, QStringLiteral("CLOSE"), QStringLiteral("Clos&e"), "Label1"));
    gst->addLayout(buttons);
    outer->addWidget(FraGST, 1);

    On(Cmd_Save_GST, &QPushButton::clicked, this, [this] {
        // A user without rights to the voucher's programs can look at the details, but a click on
        // Save does nothing.
        if (mayUpdate_) save_.Run();
    });
    // Called once the save button exists, since the declaration keeps its pointer.
    Declare_Save();
    On(cmd_GSTClose, &QPushButton::clicked, this, [this] { Unload(); });
    On(VSFGST, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Grid_BeforeEdit(r, c, cancel); });
    On(VSFGST, &VSFlexGrid::AfterEdit, this, [this](int r, int c) { Grid_AfterEdit(r, c); });
    On(VSFGST, &VSFlexGrid::CellButtonClick, this, [this](int r, int c) { Grid_CellButton(r, c); });
    On(VSFGST, &VSFlexGrid::LostFocus, this, [] { Clear_Status_Hint(); });
    resize(1200, 640);
}

// ---------------------------------------------------------------- loading

void Ent_GST_Details::Populate(qint64 mtrxid, const QString& Travel_no) {
    // Refuses a voucher that is missing, no longer live or in a closed month, in that order and
    // with one message, before any member or box is changed. An accepted voucher is then copied
    // into the members and boxes that the save works from.
    Guard([&] {
        const orv::tax::Gst_Voucher v = orv::tax::Read_Gst_Voucher(App_Conn(), mtrxid);
        if (!v.found) {
            MsgBox(QStringLiteral("No Transaction Found"), vbExclamation, QStringLiteral("Warning"));
            Unload();
            return;
        }
        if (!v.state.Live()) {
            MsgBox(orv::tax::Not_Live_Message(v.state), vbExclamation, QStringLiteral("Warning"));
            Unload();
            return;
        }
        if (v.runClosed) {
            MsgBox(QStringLiteral("Month is closed for entry, GST details cannot be updated."), vbExclamation,
                   QStringLiteral("Warning"));
            Unload();
            return;
        }
        Ensure_Loaded();
        travelNo_ = Travel_no;
        mtrxid_ = mtrxid;
        docCode_ = v.docCode;
        docNo_ = v.docNo;
        mayUpdate_ = orv::tax::User_Holds_Voucher_Program(v);
        // The details are the voucher's own: their save acts for its kind's
        // programs, whichever form (and whichever kind's action) showed them.
        const QStringList programs = orv::tax::Voucher_Programs(v);
        // The form's caption is handed over just when the voucher has no programs of its own;
        // otherwise the second text is empty.
        Act_For(orv::db::Acting_For::Any_Of(programs, programs.isEmpty() ? Caption() : QString()));
        Txt_Company->setText(v.companyName);
        // The tag carries the company number behind the shown name, as the period's tag carries
        // the year. Write and Pick_GL read the tags, so they must be set together with the texts.
        Set_Tag(Txt_Company, QString::number(v.company));
        TxtPeriod->setText(v.period.isValid() ? QLocale::c().toString(v.period, QStringLiteral("MMM-yyyy")) : QString());
        Set_Tag(TxtPeriod, v.year);
        txtTrxType->setText(v.trxType);
        dtpVoucherDate->Set_Value(v.docDate);
        txtVoucherNo->setText(v.docNo.IsNull() ? QString() : orv::doc::Doc_No_Text(v.docNo));
        txtBankCode->setText(v.bankCode);
        txtBankName->clear();
        txtParticulars->setText(v.particulars);
        Txt_Net_Amount->setText(v.amount);
        Txt_Net_DrCr->setText(v.drCr);
        // The grid is set up before the items are loaded, because Load_Items appends its rows to
        // those the setup leaves.
        Init_GST_Details_Grid();
        Load_Items();
        save_.Allow(mayUpdate_);
    }, vbOKOnly, this);
    // The returns above leave just the guarded block, so its outcome is tested again here. A form
    // already unloaded, or one whose id did not become this voucher's, is not shown.
    if (Is_Released() || mtrxid_ != mtrxid) return;
    Show_Modal();
}

void Ent_GST_Details::Init_GST_Details_Grid() {
    VSFlexGrid& g = *VSFGST;
    // One entry per column in the order of Col: upper heading, lower heading and a figure for the
    // width. Columns that belong together repeat the upper text, as CGST does over Rate and Amt.
    static const orv::tax::Gst_Heading headings[C_Cols] = {
        {"SrNo", "SrNo", 500}, {"Tax Type", "Tax Type", 0}, {"Bill No", "Bill No", 0}, {"Bill Date", "Bill Date", 0},
        {"Home State", "Home State", 1200}, {"Party Type", "Party Type", 1200}, {"Party", "Party", 2000},
        {"Party State", "Party State", 1200}, {"Type", "Type", 0}, {"SAC/HSN Code", "SAC/HSN Code", 1000}, {"", "", 0},
        {"Description of Goods/Services", "Description of Goods/Services", 1500}, {"Qty", "Qty", 1000},
        {"Rate", "Rate", 0}, {"Unit", "Unit", 0}, {"Total", "Total", 1000}, {"Discount", "Discount", 0},
        {"Taxable Value", "Taxable Value", 0}, {"CGST", "Rate", 0}, {"CGST", "Amt", 0}, {"SGST", "Rate", 0},
        {"SGST", "Amt", 0}, {"IGST", "Rate", 0}, {"IGST", "Amt", 0}, {"CESS", "Rate", 0}, {"CESS", "Amt", 0},
        {"NetTotal", "NetTotal", 0}, {"Input Credit", "Input Credit", 0}, {"Credit Type", "Credit Type", 0},
        {"Credit %", "Credit %", 0}, {"GL Codes", "Expense", 0}, {"GL Codes", "CGST", 0}, {"GL Codes", "SGST", 0},
        {"GL Codes", "IGST", 0}, {"GL Codes", "CESS", 0}, {"", "", 0}, {"", "", 0},
    };
    orv::tax::Init_Gst_Grid(g, headings, C_Cols, kCols, palette().color(QPalette::Button));
    // Each choice pairs the letter the cell holds with the text the user sees. The code compares
    // the letters, such as G for the tax type and S for the party type, so changing one here means
    // changing those tests too.
    g.SetColComboList(C_TaxType, QStringLiteral("#B;BToC|#E;Exempted|#N;Non-GST|#C;Composition|#G;GST|#U;Unregistered"));
    // The blank first choice lets the user take a party type away again; Grid_AfterEdit then
    // empties the party.
    g.SetColComboList(C_PartyType, QStringLiteral("#;|#S;Supplier"));
    g.SetColComboList(C_CreditType, QStringLiteral("#;|#I;INPUT|#S;INPUT SERVICES|#C;CAPITAL GOODS"));
    const QString states = Get_State_Combo_List();
    g.SetColComboList(C_HomeState, states);
    g.SetColComboList(C_PartyState, states);
    // Gives the party cell a button in place of a list; its click arrives in Grid_CellButton.
    g.SetColComboList(C_Party, QStringLiteral("..."));
    g.SetColEditMask(C_BillDate, QStringLiteral("00-LLL-0000"));
    g.SetColFormat(C_BillDate, QStringLiteral("dd/MMM/yyyy"));
    // The party's code and GSTIN travel in hidden cells, from where Read_Items takes them; the
    // visible party cell holds just the name.
    for (int c : {C_PartyCode, C_Gstin}) g.SetColHidden(c, true);
}

void Ent_GST_Details::Load_Items() {
    VSFlexGrid& g = *VSFGST;
    const std::vector<Gst_Item> items = orv::tax::Read_Gst_Items(App_Conn(), mtrxid_);
    int row = kFirstItemRow;
    for (const Gst_Item& i : items) {
        // The grid grows by one row before each item is filled in from the top, so the blank row
        // left by the setup moves down and ends up after the last item as the entry row. With two
        // items the order is item, item, entry row, totals.
        g.SetRows(g.Rows() + 1);
        orv::tax::Load_Gst_Row(g, row, kCols, i);
        g.SetTextMatrix(row, C_BillNo, i.billNo);
        g.SetTextMatrix(row, C_BillDate, Date_Text(i.billDate));
        g.SetTextMatrix(row, C_HomeState, i.homeState);
        g.SetTextMatrix(row, C_PartyType, i.partyType);
        if (!i.partyType.isEmpty() && !i.partyCode.isEmpty())
            g.SetTextMatrix(row, C_Party, Get_Party_Name(i.partyType, i.partyCode));
        g.SetTextMatrix(row, C_PartyState, i.partyState);
        g.SetTextMatrix(row, C_PartyCode, i.partyCode);
        g.SetTextMatrix(row, C_Gstin, i.partyGstin);
        ++row;
    }
    // The totals row, always last.
    g.SetRows(g.Rows() + 1);
    orv::tax::Mark_Gst_Totals_Row(g, g.Rows() - 1, kCols);
    Update_Totals();
}

// ---------------------------------------------------------------- editing

void Ent_GST_Details::Grid_BeforeEdit(int row, int col, bool& cancel) {
    const VSFlexGrid& g = *VSFGST;
    // Totals and computed cells are closed to typing. The checks here set cancel to true and do
    // not reset it.
    if (row == g.Rows() - 1 || Is_Computed(col)) {
        cancel = true;
        return;
    }
    // Credit type and percentage are open just for rows whose input credit is Y.
    if ((col == C_CreditType || col == C_CreditPerc) && Cell(g, row, C_InputCredit) != QLatin1String("Y")) cancel = true;
    // A party can be picked once the row has tax type G and a party type, which Pick_Party needs
    // to choose its list.
    if (col == C_Party && (Cell(g, row, C_TaxType) != QLatin1String("G") || Cell(g, row, C_PartyType).isEmpty()))
        cancel = true;
}

// Carries an edit through the rest of its row. Quantity, rate and discount start at the price
// step; a typed taxable value or tax rate goes straight to the tax step, past the pricing. The
// totals are refreshed whichever column was edited.
void Ent_GST_Details::Grid_AfterEdit(int row, int col) {
    VSFlexGrid& g = *VSFGST;
    switch (col) {
    case C_Code:
        // A typed code is no service of the master: the row starts again
        // from its picked service, its rates and amounts emptied (not worked
        // out again as nothing), so that the totals count nothing the save
        // leaves out.
        for (int c : {C_Code, C_Desc, C_Qty, C_Rate, C_Total, C_Discount, C_Taxable, C_CgstRate, C_CgstAmt, C_SgstRate,
                      C_SgstAmt, C_IgstRate, C_IgstAmt, C_CessRate, C_CessAmt, C_Net})
            g.SetTextMatrix(row, c, QString());
        // If this was the entry row, a new one is added although this row is now empty. Read_Items
        // passes over it because it has no code.
        Keep_Entry_Row(row);
        break;
    case C_Qty:
    case C_Rate:
    case C_Discount:
        orv::tax::Gst_Price_Row(g, row, kCols);
        break;
    case C_Taxable:
    case C_CgstRate:
    case C_SgstRate:
    case C_IgstRate:
    case C_CessRate:
        Recalculate_Row(row);
        break;
    case C_PartyType:
        // The hidden code and GSTIN go with the name, or the save would still store a party the
        // user no longer sees.
        if (Cell(g, row, C_PartyType).isEmpty())
            for (int c : {C_Party, C_PartyCode, C_Gstin}) g.SetTextMatrix(row, c, QString());
        break;
    default:
        break;
    }
    Update_Totals();
}

// Works from the taxable value and the rates already in the row, without pricing it again. It
// leaves the totals row alone, so its callers refresh the totals afterwards.
void Ent_GST_Details::Recalculate_Row(int row) { orv::tax::Gst_Tax_Step(*VSFGST, row, kCols); }

void Ent_GST_Details::Update_Totals() {
    const int totals = VSFGST->Rows() - 1;
    // With no items the entry row is at kFirstItemRow and the totals row just below it, so the
    // totals are still worked out. A grid without its totals row is left alone.
    if (totals > kFirstItemRow) orv::tax::Gst_Totals(*VSFGST, totals, kCols);
}

// A row that became an item from the entry row gets a new entry row below.
void Ent_GST_Details::Keep_Entry_Row(int row) {
    VSFlexGrid& g = *VSFGST;
    // The last row is the totals and the one before it the entry row. In a grid of 10 rows, using
    // row 8 inserts a blank row 9 and the totals move to row 10; using row 7 adds nothing.
    if (row >= g.Rows() - 2) g.AddItem({}, row + 1);
}

void Ent_GST_Details::Grid_CellButton(int row, int col) {
    if (col == C_Party) Pick_Party(row);
    else if (col == C_Code) Pick_Service(row);
    else if (col >= C_GlExpense && col <= C_GlCess) Pick_GL(row, col);
}

void Ent_GST_Details::Pick_Party(int row) {
    VSFlexGrid& g = *VSFGST;
    const QString type = Cell(g, row, C_PartyType);
    if (type.isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Party Type"), vbInformation);
    }
    // Suppliers are the one party type with a list here; for another type the row is left as it
    // is.
    if (type != QLatin1String("S")) return;
    Lov_Picker lov;
    // The column numbers read below follow the order of this SELECT: 1 name, 2 supplier code, 3
    // GSTIN. The choice comes back through Get_Lov_Object, not through lov.
    lov.Show_List(QStringLiteral("SELECT SM_NAME, SM_SUPPLIER_CODE, SM_GSTIN FROM ZB_SUPLMST WHERE SM_ACTIVE_YN = 'Y' "
                                 "ORDER BY SM_SUPPLIER_CODE"),
                  {}, App_Conn(), 2, QStringLiteral("select Party"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // No pick leaves no party: its hidden code goes with its name.
    g.SetTextMatrix(row, C_Party, pick.Get_Column_1());
    g.SetTextMatrix(row, C_PartyCode, pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
    g.SetTextMatrix(row, C_Gstin, pick.Get_Column_1().isEmpty() ? QString() : orv::parties::Copied_Gstin(pick.Get_Column_3()));
}

void Ent_GST_Details::Pick_Service(int row) {
    VSFlexGrid& g = *VSFGST;
    // These three cells decide how the service's rate is split, so they must be filled before the
    // list opens. The first empty one in this order is the one reported.
    const struct {
        int col;
        const char* message;
    } needed[] = {{C_TaxType, "Select Tax Type"}, {C_HomeState, "Select Home State"}, {C_PartyState, "Select Party State"}};
    for (const auto& n : needed) {
        if (Cell(g, row, n.col).isEmpty()) {
            throw orv::db::Refusal(QString::fromLatin1(n.message), vbOKOnly);
        }
    }
    Lov_Picker lov;
    // The reads below count by this order: 1 description, 2 HSN/SAC code, 3 GST percent, 4 supply
    // id, 5 supply type, 6 cess percent.
    lov.Show_List(QStringLiteral("SELECT RS_DESCRIPTION, RS_HSN_SAC, RS_GST_PERC, RS_SUPPLY_ID, RS_SUPPLY_TYPE, "
                                 "RS_CESS_PERC FROM ZB_FIN_GST_SERVICES WHERE RS_SUPPLY_ACTIVE_YN = 'Y' "
                                 "ORDER BY RS_SUPPLY_ID"),
                  {}, App_Conn(), 3, QStringLiteral(" Select SAC/HSN code"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // An empty description means nothing was picked. The service's cells are then emptied, the
    // code among them, and a row without a code is not saved.
    if (pick.Get_Column_1().isEmpty()) {
        for (int c : {C_Code, C_Desc, C_CgstRate, C_SgstRate, C_IgstRate, C_ServiceId, C_Unit, C_Kind, C_CessRate})
            g.SetTextMatrix(row, c, QString());
    } else {
        g.SetTextMatrix(row, C_Code, pick.Get_Column_2());
        g.SetTextMatrix(row, C_Desc, pick.Get_Column_1());
        g.SetTextMatrix(row, C_ServiceId, pick.Get_Column_4());
        g.SetTextMatrix(row, C_Kind, pick.Get_Column_5());
        // The service's rates as its row holds them (an empty one: 0).
        // read exactly, as the row holds them: a rate passes no double
        g.SetTextMatrix(row, C_CessRate, orv::tax::Gst_Rate_Text(orv::typed::Shown_Figure(pick.Get_Column_6())));
        g.SetTextMatrix(row, C_Unit, QString());
        // The split needs the tax type and both states. Under GST a rate of 18 is commonly charged
        // as 9 CGST and 9 SGST within a state, and as 18 IGST between states.
        const orv::tax::Gst_Rate_Split split =
            orv::tax::Split_Gst_Rate(Cell(g, row, C_TaxType), Cell(g, row, C_HomeState), Cell(g, row, C_PartyState),
                                     orv::typed::Shown_Figure(pick.Get_Column_3()));
        g.SetTextMatrix(row, C_CgstRate, split.cgst);
        g.SetTextMatrix(row, C_SgstRate, split.sgst);
        g.SetTextMatrix(row, C_IgstRate, split.igst);
    }
    // The row's taxes come first and the totals last, since the totals need the new amounts and a
    // new entry row may move the totals row down.
    Recalculate_Row(row);
    Keep_Entry_Row(row);
    Update_Totals();
}

void Ent_GST_Details::Pick_GL(int row, int col) {
    Lov_Picker lov;
    // Offers active GLs that are not bank, party, dummy or inventory accounts and are either free
    // for any company or locked to this voucher's. The IS NULL tests matter: a comparison with
    // NULL is not true in SQL, so accounts with an unset flag would otherwise drop out of the
    // list.
    lov.Show_List(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_BANK_CODE IS NULL "
                                 "AND (GM_PARTY_APPL = 'N' OR GM_PARTY_APPL IS NULL) "
                                 "AND (GM_COMPANY_LOCK IS NULL OR GM_COMPANY_LOCK = ?) AND GM_ACTIVE_YN = 'Y' "
                                 "AND (GM_DUMMY_FLG = 'N' OR GM_DUMMY_FLG IS NULL) "
                                 "AND (GM_MAINTAIN_INV = 'N' OR GM_MAINTAIN_INV IS NULL) ORDER BY GM_GLCODE"),
                  {Tag(Txt_Company)}, App_Conn(), 2, QStringLiteral("select GL code "), 500, 500);
    // Closing the list without a pick gives an empty text, which clears the cell.
    VSFGST->SetTextMatrix(row, col, Get_Lov_Object().Get_Column_1());
}

// ---------------------------------------------------------------- saving

void Ent_GST_Details::Declare_Save() {
    save_.button = Cmd_Save_GST;
    // The check fills items_ and the write stores that list, so the write depends on the check
    // having run first on the current grid.
    save_.check = [this] { Read_Items(); };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failureText = [](const std::exception& e) {
        // A database error shows its number and description on a second line; other failures show
        // just their description.
        if (const auto* db = dynamic_cast<const orv::db::DbError*>(&e))
            return QStringLiteral("Error Occured while saving") + QLatin1Char('\n') + QString::number(db->Number) +
                   QLatin1Char(' ') + db->Description;
        return QStringLiteral("Error : ") + Error_Description(e);
    };
    save_.failureStyle = vbCritical;
    save_.failureTitle = QStringLiteral("Error");
    save_.message = QStringLiteral("GST Details saved");
    save_.messageStyle = vbOKOnly;
}

// Turns the grid rows into items_. The reader notes the first problem instead of throwing, so the
// loop tests it after reading a row and again after the item number check, and the refusal is
// thrown once at the end. With no coded rows nothing is refused and an empty list goes on to
// Write.
void Ent_GST_Details::Read_Items() {
    const VSFlexGrid& g = *VSFGST;
    orv::tax::Gst_Grid_Reader reader;
    std::vector<Gst_Item>& items = items_;
    // Emptied first, so that a second save does not add the same rows again.
    items.clear();
    // The item rows lie between the headings and the entry and totals rows.
    for (int r = kFirstItemRow; r <= g.Rows() - 3; ++r) {
        if (Cell(g, r, C_Code).isEmpty()) continue;
        // Rows are numbered from 1 by their place in the grid, skipped ones included: if the first
        // row has no code, the next is still row 2, where the user sees it.
        reader.Start_Row(r - kFirstItemRow + 1);
        Gst_Item i;
        orv::tax::Read_Gst_Row(g, r, kCols, reader, i);
        i.billNo = Cell(g, r, C_BillNo);
        reader.Date(QStringLiteral("Bill Date"), Cell(g, r, C_BillDate), i.billDate);
        i.homeState = Cell(g, r, C_HomeState);
        i.partyType = Cell(g, r, C_PartyType);
        i.partyState = Cell(g, r, C_PartyState);
        i.partyCode = Cell(g, r, C_PartyCode);
        i.partyGstin = Cell(g, r, C_Gstin);
        // The travel number given to Populate becomes the narration of every item read here.
        i.narration = travelNo_.trimmed();
        // Has to follow Read_Gst_Row, which fills the supply type tested here. Supply type U gives
        // U, and any other leaves the field empty.
        i.rcmType = i.gstSupplyType == QLatin1String("U") ? QStringLiteral("U") : QString();
        if (reader.Refused()) break;
        reader.Item_Number_Unique(i.srNo);
        if (reader.Refused()) break;
        items.push_back(std::move(i));
    }
    if (reader.Refused()) throw orv::db::Refusal(reader.Message(), vbInformation);
}

// Stores items_ under a header rebuilt from what Populate loaded. Company and year come from the
// tags, since the boxes show a name and a month instead.
void Ent_GST_Details::Write(orv::db::Connection& c) {
    orv::tax::Gst_Doc_Header header;
    header.company = Tag(Txt_Company).toInt();
    header.year = Tag(TxtPeriod);
    header.trxType = txtTrxType->text();
    // The voucher's number as read with it, not the shown box's text.
    if (!docNo_.IsNull()) header.docNo = docNo_;
    header.docDate = dtpVoucherDate->Value();
    header.docCode = docCode_;
    const QString warning = QStringLiteral("Warning");
    // Populate made this check too, but the month can be closed while the form is open, so it is
    // repeated on the save's own connection before anything is replaced.
    if (orv::tax::Voucher_Run_Closed(c, mtrxid_, true))
        throw orv::db::Refusal(QStringLiteral("Month is closed for entry, GST details cannot be updated."), vbExclamation,
                               warning);
    // A voucher no longer live is refused by the replace, read under its lock.
    orv::tax::Replace_Gst_Items(c, mtrxid_, header, items_);
}
