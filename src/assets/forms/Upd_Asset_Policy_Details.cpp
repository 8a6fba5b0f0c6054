/*
 * Lists the active assets of a company with their insurance cover, lets the user change ticked
 * rows through the boxes or in the grid itself, and saves the rows whose cover changed. A hidden
 * second grid holds a snapshot of each listed row. The save turns the grid row and its snapshot
 * into the same cover type and compares them, so both readings must treat each field alike. Rows
 * reach the database through changed_, which the check step fills, the write step stores and the
 * saved step uses to renew the snapshots.
 */
#include "assets/forms/Upd_Asset_Policy_Details.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "assets/core/Ownership.h"
#include "assets/forms/Asset_Form_Kit.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {
// The grid's columns: the cover list's first ones, then the policy's own.
enum Col {
    // The order must match the heading list in init_grid, which is read by position. Three shown
    // names have a code beside them in a hidden column: kInsurer with kInsurerCode, kSrcDesc with
    // kSrc, kAuthName with kAuth. The codes are what the save takes.
    kRequired = cover_list::Next, kReason, kPolicy,
    kFrom, kTo, kInsurer, kId, kRemarks, kSum, kPremium, kSrcDesc, kSrc, kRate, kAsOn, kInsurerCode, kAuthName, kAuth,
    kCols
};
// The snapshot's columns.
enum Snap { sPolicy, sFrom, sTo, sInsurer, sId, sRemarks, sSum, sPremium, sRate, sAsOn, sInsurerCode, sRequired, sReason,
            sAuthName, sAuth, sSrcDesc, sSrc, sCols };

// Lists the columns a user may type into. The insurer is left out because it needs a code as well
// as a name and is picked with F9; the reason, the authoriser and the rate source are filled from
// the boxes.
bool Typed_In_Grid(int col) {
    return col == kPolicy || col == kFrom || col == kTo || col == kRemarks || col == kSum || col == kPremium ||
           col == kRate || col == kAsOn;
}
// A cover amount as the register's column holds it (its history row's
// column is alike): not negative.
Kind Cover_Amount(const char* column) { return Kind::Of_Column(QStringLiteral("ZB_FA_ASSETS_HEADER"), QLatin1String(column)); }

// Any flag other than Y or N, an empty one included, shows as an empty cell. The flag itself is
// kept in the cell's Data, so nothing has to be read back from the words.
QString Yes_No(const QString& flag) {
    return flag == QLatin1String("Y") ? QStringLiteral("Yes") : flag == QLatin1String("N") ? QStringLiteral("No") : QString();
}
} // namespace

Upd_Asset_Policy_Details::Upd_Asset_Policy_Details() {
    setWindowTitle(QStringLiteral("Update Asset Policy Details"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    auto* criteria = new QGroupBox(this);
    Form_Rows c(criteria, true);
    Add_Cover_Criteria(*this, c);
    // The buttons are listed as Own, Lease, All, and the indexes below follow that order.
    const auto own = c.Options(QString(), {{"Opt_Own", "Own"}, {"Opt_Lease", "Lease"}, {"Opt_All", "All"}});
    Opt_Own = own[0];
    Opt_Lease = own[1];
    Opt_All = own[2];
    top->addWidget(criteria);

    auto* header = new QVBoxLayout();
    auto* required = Named(new QGroupBox(this), "fra_Insu_Required");
    Form_Rows r(required, true);
    chk_InsuranceYN = r.Check("chk_InsuranceYN", QStringLiteral("Insurance Required"));
    txt_Insu_Reason = r.Text("txt_Insu_Reason", QStringLiteral("Reason"), {.max = 100});
    header->addWidget(required);
    fra_Insurance_dtls = Named(new QGroupBox(this), "fra_Insurance_dtls");
    // Two sets of rows share the frame side by side: the policy and its amounts on the left, the
    // market rate, authoriser and remarks on the right.
    auto* two = new QHBoxLayout(fra_Insurance_dtls);
    Form_Rows h1(fra_Insurance_dtls), h2(fra_Insurance_dtls);
    txt_Policy = h1.Text("txt_Policy", QStringLiteral("Policy No"), {.max = 40});
    DTP_From = h1.Date("DTP_From", QStringLiteral("Dt From"), true);
    DTP_To = h1.Date("DTP_To", QStringLiteral("To"), true);
    Txt_Inv_Comp = h1.Pick("Txt_Inv_Comp", "Cmd_Ins_Company", QStringLiteral("Insurance Company"), {.readOnly = true}).box;
    // The cover's amounts, as the register's columns hold them.
    Txt_SumInsured = h1.Money("Txt_SumInsured", QStringLiteral("Sum Insured"), {}, Cover_Amount("AH_INSU_SUM_INSURED"));
    Txt_Premium = h1.Money("Txt_Premium", QStringLiteral("Premium"), {}, Cover_Amount("AH_INSU_PREMIUM"));
    Txt_MarketRate = h2.Money("Txt_MarketRate", QStringLiteral("Market rate"), {}, Cover_Amount("AH_INSU_MARKET_RATE"));
    Dtp_Marketrate_ason = h2.Date("Dtp_Marketrate_ason", QStringLiteral("As On"));
    txt_MktRate_Src = h2.Pick("txt_MktRate_Src", "cmd_MktRate_Src", QStringLiteral("Market rate Source"), {.readOnly = true}).box;
    txt_Authorised_By = h2.Pick("txt_Authorised_By", "cmd_Authorised_by", QStringLiteral("Authorised By"), {.readOnly = true}).box;
    Txt_Remarks = h2.Text("Txt_Remarks", QStringLiteral("Remarks"), {.max = 100});
    two->addLayout(h1.Layout());
    two->addLayout(h2.Layout());
    header->addWidget(fra_Insurance_dtls);
    auto* upd = Named(new QPushButton(QStringLiteral("Update On Selected Assets"), this), "cmd_Upd");
    header->addWidget(upd, 0, Qt::AlignLeft);
    top->addLayout(header, 1);
    outer->addLayout(top);

    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    vsf_History = Named(new VSFlexGrid(this), "vsf_History");
    vsf_History->setVisible(false);
    Pg = Named(new PrintGrid(this), "Pg");
    Pg->setVisible(false);
    Add_Cover_Buttons(*this, *outer, *VSF, *Pg, save_, [this] { cmdView_Click(); }, [this] { CmdClear_Click(); });
    Declare_Save();

    On(upd, &QPushButton::clicked, this, [this] { cmd_Upd_Click(); });
    // The toggled signal fires only when the state changes, so Set_Default_Values also calls the
    // handler directly.
    On(chk_InsuranceYN, &QCheckBox::toggled, this, [this] { Insurance_Required_Click(); });
    On(Control<QPushButton>(QStringLiteral("Cmd_Ins_Company")), &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Inv_Comp,
                  QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST WHERE SM_CATEGORY = '16'"
                                 " ORDER BY SM_SUPPLIER_CODE"),
                  {}, QStringLiteral("Select Insurance Company"), 1, 2, 2);
    });
    On(Control<QPushButton>(QStringLiteral("cmd_MktRate_Src")), &QPushButton::clicked, this, [this] {
        // The record type 57 is also the one that View joins to show the source's description; the
        // two must stay the same, or a picked source would be listed without its text.
        Pick_Lookup(txt_MktRate_Src, 57, QStringLiteral("Select Market Rate Source"), true);
    });
    On(Control<QPushButton>(QStringLiteral("cmd_Authorised_by")), &QPushButton::clicked, this, [this] {
        Pick_Into(txt_Authorised_By,
                  QStringLiteral("SELECT EM_EMP_CODE AS Code, EM_NAME AS Name FROM ZB_EMPMST WHERE EM_ACTIVE_FLG = 'Y'"
                                 " ORDER BY EM_EMP_CODE"),
                  {}, QStringLiteral("Select Authorised By"), 1, 2, 2);
    });
    // Whether a cell may be edited depends on the row's tick as well as on the column. Entering a
    // cell is not enough to keep that up to date, since a click can change the tick without
    // leaving the cell, so clicks and focus run the same test.
    On(VSF, &VSFlexGrid::EnterCell, this, [this] { Cell_Entry(); });
    On(VSF, &VSFlexGrid::Click, this, [this] { Cell_Entry(); });
    On(VSF, &VSFlexGrid::GotFocus, this, [this] { Cell_Entry(); });
    On(VSF, &VSFlexGrid::LeaveCell, this, [this] {
        if (VSF->Col() == kInsurer) Clear_Status_Hint();
    });
    On(VSF, &VSFlexGrid::LostFocus, this, [] { Clear_Status_Hint(); });
    // These handlers are connected directly because they take the signal's arguments, some of them
    // by reference. An exception must not escape into Qt's signal code, so each one runs inside
    // Guard.
    connect(VSF, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        Guard([&] { Grid_BeforeEdit(row, col, cancel); }, vbOKOnly, this);
    });
    connect(VSF, &VSFlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) {
        Guard([&] { Grid_ValidateEdit(row, col, cancel); }, vbOKOnly, this);
    });
    connect(VSF, &VSFlexGrid::KeyDown, this, [this](int& key, int shift) { Guard([&] { Grid_KeyDown(key, shift); }, vbOKOnly, this); });
    resize(1100, 640);
}

void Upd_Asset_Policy_Details::Form_Load() {
    Center_Form(*this);
    init_grid();
    Set_Default_Values();
}

// Runs at load and at the start of each View, setting up the columns afresh together with their
// formats, masks and kinds.
void Upd_Asset_Policy_Details::init_grid() {
    VSFlexGrid& g = *VSF;
    // The headings and widths follow the keys.
    Init_Tick_Grid(g, {{"Check", 0}, {"Asset Code", 0}, {"Asset Name", 0}, {"Type", 850}, {"Location", 0},
                       {"Capitalisation Date", 0}, {"Cost", 0}, {"Supplier", 0}, {"Identification No", 0},
                       {"Insurance Required", 900}, {"Reason", 2000}, {"Policy", 0}, {"From Date", 1200}, {"To Date", 1200},
                       {"Insurance Company", 2000}, {"Id", 0}, {"Remarks", 2000}, {"Sum Insured", 0}, {"Premium", 0},
                       {"Market rate Source", 1000}, {"", 0}, {"Market rate", 0}, {"Ason Date", 0}, {"", 0},
                       {"Authorised By", 2000}, {"", 0}});
    for (int c : {kId, kSrc, kInsurerCode, kAuth}) g.SetColHidden(c, true);
    g.SetColDataType(cover_list::InService, 7);
    g.SetColFormat(cover_list::InService, QStringLiteral("dd/MMM/yyyy"));
    g.SetColFormat(cover_list::Cost, QStringLiteral("0.00"));
    // The mask asks for a date such as 05/Mar/2024. A cell left unfilled comes back as the bare
    // mask, which Grid_ValidateEdit turns into an empty text.
    g.SetColEditMask(kFrom, QStringLiteral("00/LLL/0000"));
    g.SetColEditMask(kTo, QStringLiteral("00/LLL/0000"));
    // What is typed into the list is read by its column's kind.
    for (int c : {kFrom, kTo, kAsOn}) g.SetColKind(c, Kind::Date().Message(QStringLiteral("Enter Valid Date"), vbCritical));
    // Each amount takes its limits from its own column in the assets table, as the box for the
    // same amount does, so the grid and the boxes accept the same values.
    g.SetColKind(kSum, Cover_Amount("AH_INSU_SUM_INSURED").Message(QStringLiteral("Enter Valid Sum Insured"), vbCritical));
    g.SetColKind(kPremium, Cover_Amount("AH_INSU_PREMIUM").Message(QStringLiteral("Enter Valid Premium"), vbCritical));
    g.SetColKind(kRate, Cover_Amount("AH_INSU_MARKET_RATE").Message(QStringLiteral("Enter Valid Market rate"), vbCritical));
}

// The policy dates start empty, so an update that requires insurance is refused until the user has
// chosen both.
void Upd_Asset_Policy_Details::Set_Default_Values() {
    for (DTPicker* d : {DTP_CapFrom, DTP_CapTo, DTP_From, DTP_To}) d->Set_Value(QDate());
    DTP_Status_As_On->Set_Value(Get_Server_Date().date());
    Dtp_Marketrate_ason->Set_Value(Get_Server_Date().date());
    chk_InsuranceYN->setChecked(true);
    // Called by hand because setting a box that is already checked sends no toggled signal, and
    // the reason and the frame would then keep their former state.
    Insurance_Required_Click();
    Opt_All->setChecked(true);
    vsf_History->Clear();
    // Without a heading row the snapshot of grid row 1 is row 0, the shift by one that
    // Snapshot_Row and Cover_Of_Snapshot count on.
    vsf_History->SetFixedRows(0);
    vsf_History->SetCols(sCols);
    vsf_History->SetRows(0);
}

// A reason belongs to an asset that needs no insurance, and the policy boxes to one that does, so
// one side is open at a time. Requiring insurance also clears the reason, so that an old one is
// not copied to the rows.
void Upd_Asset_Policy_Details::Insurance_Required_Click() {
    const bool on = chk_InsuranceYN->isChecked();
    if (on) txt_Insu_Reason->clear();
    txt_Insu_Reason->setEnabled(!on);
    fra_Insurance_dtls->setEnabled(on);
}

bool Upd_Asset_Policy_Details::Ticked(int row) const { return Row_Ticked(*VSF, row); }

// Lists the assets that meet the criteria and takes a snapshot of each row as it is shown. Grid
// edits that were not saved are lost.
void Upd_Asset_Policy_Details::cmdView_Click() {
    if (Tag(TxtCompany).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation);
    Wait_Cursor wait;
    init_grid();
    // The old snapshots go before the query runs. If no list opens and the method returns early,
    // none are left over from the previous list.
    vsf_History->SetRows(0);
    const QDate asOn = DTP_Status_As_On->Value();
    orv::db::Sql_Filter f =
        Cover_List_Filter(Tag(Txt_Location), *DTP_CapFrom, *DTP_CapTo, Ownership_Choice(Opt_Own, Opt_Lease), asOn);
    f.And(orv::db::Sql_Filter::Literal("h.AH_RETIRE_FLG = 'N'"));  // retired assets need no cover
    orv::db::Recordset rs(App_Conn());
    VSFlexGrid& g = *VSF;
    // Both joins are left joins, so an asset with no authoriser or no market rate source is still
    // listed, with that name empty.
    if (!Open_Cover_List(g, rs, Tag(TxtCompany).toInt(),
                         QStringLiteral("h.AH_INSU_REQUIRED_YN, h.AH_INSU_REASON, h.AH_INSU_POLICY_NO, h.AH_INSU_FROM, h.AH_INSU_TO, h.AH_INSU_COMPANY,"
                                        " h.AH_REMARKS, h.AH_INSU_SUM_INSURED, h.AH_INSU_PREMIUM, m.SM_DESC AS SRC_DESC,"
                                        " h.AH_INSU_MARKETRATE_SRC, h.AH_INSU_MARKET_RATE, h.AH_INSU_MKTRATE_ASON, e.EM_NAME,"
                                        " h.AH_INSU_AUTHORISED_BY"),
                         QStringLiteral("LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = h.AH_INSU_AUTHORISED_BY"
                                        " LEFT JOIN ZB_SUNDRYMST m ON m.SM_RECTYPE = 57 AND m.SM_CODE = h.AH_INSU_MARKETRATE_SRC"), f, asOn))
        return;
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetTextMatrix(r, kRequired, Yes_No(rs["AH_INSU_REQUIRED_YN"].Str()));
        // The Data keeps the flag as stored, while the cell shows Yes or No. The save and the
        // snapshot both use the Data.
        g.SetCell(Grid_Cell::Data, r, kRequired, rs["AH_INSU_REQUIRED_YN"].Str());
        g.SetTextMatrix(r, kReason, rs["AH_INSU_REASON"].Str());
        g.SetTextMatrix(r, kPolicy, rs["AH_INSU_POLICY_NO"].Str());
        g.SetTextMatrix(r, kFrom, Date_Cell_Text(rs["AH_INSU_FROM"].Date()));
        g.SetTextMatrix(r, kTo, Date_Cell_Text(rs["AH_INSU_TO"].Date()));
        // The insurer's name is looked up from the code for each row, not joined in the query; the
        // code itself goes into kInsurerCode further down.
        g.SetTextMatrix(r, kInsurer, Get_Supplier_Name(rs["AH_INSU_COMPANY"].Str()));
        g.SetTextMatrix(r, kId, rs["AH_ID"].Str());
        g.SetTextMatrix(r, kRemarks, rs["AH_REMARKS"].Str());
        g.SetTextMatrix(r, kSum, Stored_Number_Text(rs["AH_INSU_SUM_INSURED"]));
        g.SetTextMatrix(r, kPremium, Stored_Number_Text(rs["AH_INSU_PREMIUM"]));
        g.SetTextMatrix(r, kSrcDesc, rs["SRC_DESC"].Str());
        g.SetTextMatrix(r, kSrc, rs["AH_INSU_MARKETRATE_SRC"].Str());
        g.SetTextMatrix(r, kRate, Stored_Number_Text(rs["AH_INSU_MARKET_RATE"]));
        g.SetTextMatrix(r, kAsOn, Date_Cell_Text(rs["AH_INSU_MKTRATE_ASON"].Date()));
        g.SetTextMatrix(r, kInsurerCode, rs["AH_INSU_COMPANY"].Str());
        g.SetTextMatrix(r, kAuthName, rs["EM_NAME"].Str());
        g.SetTextMatrix(r, kAuth, rs["AH_INSU_AUTHORISED_BY"].Str());
        // The snapshot grid grows with the list: for r = 1 it gets one row, and Snapshot_Row
        // writes to row 0. The snapshot comes last because it copies the cells filled above.
        vsf_History->SetRows(r);
        Snapshot_Row(r);
    }
    g.AutoSize(cover_list::Tick, kReason);
    Shade_Columns(g, {cover_list::Tick, kRequired, kReason, kPolicy, kFrom, kTo, kInsurer, kRemarks, kSum, kPremium, kSrcDesc,
                      kRate, kAsOn, kAuthName});
}

// The snapshot row of grid row `row` (rows match one to one, the snapshot
// without a heading) holds the cover as View read it, or as the last save
// of the row wrote it.
void Upd_Asset_Policy_Details::Snapshot_Row(int row) {
    VSFlexGrid& g = *VSF;
    VSFlexGrid& h = *vsf_History;
    const int s = row - 1;
    // All the policy's own columns are paired here, names as well as codes, though the comparison
    // uses the codes.
    const std::pair<int, int> pairs[] = {{sPolicy, kPolicy}, {sFrom, kFrom}, {sTo, kTo}, {sInsurer, kInsurer}, {sId, kId},
                                         {sRemarks, kRemarks}, {sSum, kSum}, {sPremium, kPremium}, {sRate, kRate},
                                         {sAsOn, kAsOn}, {sInsurerCode, kInsurerCode}, {sRequired, kRequired},
                                         {sReason, kReason}, {sAuthName, kAuthName}, {sAuth, kAuth}, {sSrcDesc, kSrcDesc},
                                         {sSrc, kSrc}};
    // The shown text is copied, not the stored value, so a row nobody touched reads back the same
    // from both grids whatever the formatting did to its dates and amounts.
    for (const auto& [sc, gc] : pairs) h.SetTextMatrix(s, sc, g.TextMatrix(row, gc));
    // Copying the text carries over just the word Yes or No; the flag in the Data has to be copied
    // separately, and Cover_Of_Snapshot reads it from there.
    h.SetCell(Grid_Cell::Data, s, sRequired, g.Cell(Grid_Cell::Data, row, kRequired));
}

// Opens or shuts the whole grid for editing according to the current cell. The tick column is open
// in each row; Sum Insured is open once its row is ticked; the insurer stays shut even then and
// shows the list hint instead.
void Upd_Asset_Policy_Details::Cell_Entry() {
    const int row = VSF->Row(), col = VSF->Col();
    const bool open = col == cover_list::Tick || (Ticked(row) && Typed_In_Grid(col));
    VSF->SetEditable(open ? 2 : 0);
    if (Ticked(row) && col == kInsurer) Show_List_Hint();
}

// Applies the same rule as Cell_Entry to the cell that is about to be edited, so an edit is
// refused even if the grid was left open by another cell.
void Upd_Asset_Policy_Details::Grid_BeforeEdit(int row, int col, bool& cancel) {
    if (col == cover_list::Tick) return;
    if (!Ticked(row) || !Typed_In_Grid(col)) {
        cancel = true;
        return;
    }
    // The limits match those of the Policy No and Remarks boxes. The setting belongs to the grid,
    // not to a column, so it is set for each edit; otherwise the 40 from a policy number would
    // carry over to the next cell. Zero means no limit.
    VSF->SetEditMaxLength(col == kPolicy ? 40 : col == kRemarks ? 100 : 0);
}

// Works for each column alike: a text of blanks also becomes empty. Cover_Of_Row then takes an
// empty amount as no amount at all.
void Upd_Asset_Policy_Details::Grid_ValidateEdit(int, int col, bool& cancel) {
    const QString text = VSF->EditText();
    // The columns' kinds have passed the text by now; an empty date leaves
    // the cell empty rather than its mask.
    if (text.trimmed().isEmpty() || text == QLatin1String("__/___/____")) VSF->SetEditText(QString());
}

// F9 on the insurer of a ticked row opens the pick list; other keys, columns and unticked rows are
// left alone.
void Upd_Asset_Policy_Details::Grid_KeyDown(int& keyCode, int) {
    const int row = VSF->Row();
    if (keyCode != vbKeyF9 || VSF->Col() != kInsurer || !Ticked(row)) return;
    orv::ui::Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT SM_SUPPLIER_CODE AS Code, SM_NAME AS Name FROM ZB_SUPLMST WHERE SM_CATEGORY = '16'"
                                 " ORDER BY SM_SUPPLIER_CODE"),
                  {}, App_Conn(), 2, QStringLiteral("Select Insurance Company"), 500, 500);
    const auto pick = Get_Lov_Object();
    // Code and name are set together. The name is for the eye, the code is what the save compares
    // and stores.
    VSF->SetTextMatrix(row, kInsurerCode, pick.Get_Column_1());
    VSF->SetTextMatrix(row, kInsurer, pick.Get_Column_2());
}

// Copies the cover from the boxes onto the ticked rows of the grid; the database waits for the
// save. The checks and the reading of the amounts come before the loop, so a refusal leaves each
// row as it was.
void Upd_Asset_Policy_Details::cmd_Upd_Click() {
    if (chk_InsuranceYN->isChecked()) {
        const std::pair<bool, const char*> checks[] = {{txt_Policy->text().isEmpty(), "Enter Policy"},
                                                       {Tag(Txt_Inv_Comp).isEmpty(), "Enter Insurance Company"},
                                                       {!DTP_From->Has_Value(), "Select From Date"},
                                                       {!DTP_To->Has_Value(), "Select To Date"}};
        // The first failed check gives the message, in the order listed: with both the policy
        // number and the To date missing, the user sees "Enter Policy".
        for (const auto& [failed, message] : checks)
            if (failed) throw orv::db::Refusal(QString::fromLatin1(message), vbCritical);
    } else if (txt_Insu_Reason->text().trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Enter Reason"), vbCritical).Focus(txt_Insu_Reason);
    }
    const bool required = chk_InsuranceYN->isChecked();
    // The boxes' amounts as their kinds read them (a refused text refuses the update).
    const auto amount = [](const QLineEdit* box) { return Typed_Empty(box) ? QString() : orv::money::PaiseText(Typed_Paise(box)); };
    // An empty box stays an empty text and does not become zero, so the save can tell an amount
    // not given from an amount of 0.
    const QString sum = amount(Txt_SumInsured), premium = amount(Txt_Premium), rate = amount(Txt_MarketRate);
    VSFlexGrid& g = *VSF;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (!Ticked(r)) continue;
        g.SetTextMatrix(r, kPolicy, txt_Policy->text());
        g.SetTextMatrix(r, kFrom, Date_Cell_Text(DTP_From->Value()));
        g.SetTextMatrix(r, kTo, Date_Cell_Text(DTP_To->Value()));
        g.SetTextMatrix(r, kInsurer, Txt_Inv_Comp->text());
        g.SetTextMatrix(r, kInsurerCode, Tag(Txt_Inv_Comp));
        g.SetTextMatrix(r, kRemarks, Txt_Remarks->text());
        g.SetTextMatrix(r, kSum, sum);
        g.SetTextMatrix(r, kPremium, premium);
        g.SetTextMatrix(r, kRate, rate);
        g.SetTextMatrix(r, kAsOn, Format_Sql_Date(Dtp_Marketrate_ason->Value()));
        g.SetTextMatrix(r, kRequired, required ? QStringLiteral("Yes") : QStringLiteral("No"));
        // The flag must change together with the word above it, because the save reads the Data
        // and not the text.
        g.SetCell(Grid_Cell::Data, r, kRequired, required ? QStringLiteral("Y") : QStringLiteral("N"));
        g.SetTextMatrix(r, kReason, txt_Insu_Reason->text());
        g.SetTextMatrix(r, kAuthName, txt_Authorised_By->text());
        g.SetTextMatrix(r, kAuth, Tag(txt_Authorised_By));
        g.SetTextMatrix(r, kSrcDesc, txt_MktRate_Src->text());
        g.SetTextMatrix(r, kSrc, Tag(txt_MktRate_Src));
    }
    g.AutoSize(kPolicy, kRemarks);
}

// Builds the cover to be saved from what the grid row holds now. It must fill the same fields as
// Cover_Of_Snapshot and trim the same ones; with trimming on one side alone, a stored policy
// number ending in a blank would make an untouched row look changed.
orv::assets::Insurance_Cover Upd_Asset_Policy_Details::Cover_Of_Row(int row) const {
    using orv::db::Refusal;
    orv::assets::Insurance_Cover cover;
    const VSFlexGrid& g = *VSF;
    // By the columns' kinds: a refused text refuses the save, on its cell.
    const std::pair<int, QDate*> dates[] = {{kFrom, &cover.from}, {kTo, &cover.to}, {kAsOn, &cover.marketRateAsOn}};
    for (const auto& [col, date] : dates) *date = Typed_Date(g, row, col);
    const std::pair<int, std::optional<qint64>*> amounts[] = {
        {kSum, &cover.sumInsured}, {kPremium, &cover.premium}, {kRate, &cover.marketRate}};
    for (const auto& [col, amount] : amounts)
        *amount = Typed_Empty(g, row, col) ? std::nullopt : std::optional<qint64>(Typed_Paise(g, row, col));
    cover.policyNo = g.TextMatrix(row, kPolicy).trimmed();
    cover.company = g.TextMatrix(row, kInsurerCode).trimmed();
    cover.remarks = g.TextMatrix(row, kRemarks).trimmed();
    cover.requiredYN = g.Cell(Grid_Cell::Data, row, kRequired).toString();
    cover.reason = g.TextMatrix(row, kReason);
    cover.authorisedBy = g.TextMatrix(row, kAuth);
    cover.marketRateSource = g.TextMatrix(row, kSrc);
    return cover;
}

// Builds the cover the row had when it was last listed or saved, for comparison with Cover_Of_Row.
// It takes the number of the grid row, not of the snapshot row.
orv::assets::Insurance_Cover Upd_Asset_Policy_Details::Cover_Of_Snapshot(int row) const {
    const VSFlexGrid& h = *vsf_History;
    const int s = row - 1;
    // The snapshot holds what the list showed when it was filled or saved.
    const auto amount = [](const QString& text) {
        return text.trimmed().isEmpty() ? std::nullopt : std::optional<qint64>(orv::typed::Shown_Paise(text));
    };
    orv::assets::Insurance_Cover c;
    c.policyNo = h.TextMatrix(s, sPolicy).trimmed();
    c.from = orv::typed::Shown_Date(h.TextMatrix(s, sFrom));
    c.to = orv::typed::Shown_Date(h.TextMatrix(s, sTo));
    c.company = h.TextMatrix(s, sInsurerCode).trimmed();
    c.sumInsured = amount(h.TextMatrix(s, sSum));
    c.premium = amount(h.TextMatrix(s, sPremium));
    c.marketRate = amount(h.TextMatrix(s, sRate));
    c.marketRateAsOn = orv::typed::Shown_Date(h.TextMatrix(s, sAsOn));
    c.marketRateSource = h.TextMatrix(s, sSrc);
    // Taken from the Data, as Cover_Of_Row does, so that Y is compared with Y and not with Yes.
    c.requiredYN = h.Cell(Grid_Cell::Data, s, sRequired).toString();
    c.reason = h.TextMatrix(s, sReason);
    c.authorisedBy = h.TextMatrix(s, sAuth);
    c.remarks = h.TextMatrix(s, sRemarks).trimmed();
    return c;
}

// Sets the steps of the save, which pass the rows along in changed_.
void Upd_Asset_Policy_Details::Declare_Save() {
    // Every ticked row is read before anything is written; only the rows
    // whose cover changed since View (or their last save) are written.
    save_.check = [this] {
        // Emptied first, so that rows gathered by an attempt that was refused or failed are not
        // written by the next one.
        changed_.clear();
        for (int r = VSF->FixedRows(); r < VSF->Rows(); ++r) {
            if (!Ticked(r)) continue;
            // Reading the row can throw a refusal. As this happens in the check step, one bad cell
            // stops the save before the first row has been written.
            const orv::assets::Insurance_Cover cover = Cover_Of_Row(r);
            // If a row was listed with premium 500.00 and now shows 650.00, the covers differ and
            // the row joins the list. A ticked row with no difference is passed over.
            if (!(cover == Cover_Of_Snapshot(r))) changed_.emplace_back(r, cover);
        }
    };
    save_.write = [this](orv::db::Connection& c) {
        for (const auto& [row, cover] : changed_)
            orv::assets::Save_Insurance_Cover(c, static_cast<qint32>(orv::typed::Shown_Whole(VSF->TextMatrix(row, kId))), cover, g_UserShortName);
    };
    Word_Asset_Failures(save_);
    // Makes the saved cover the new state to compare with. The reload step clears the boxes and
    // ticks but does not read the list again, so without this a saved row ticked once more would
    // be written again.
    save_.saved = [this] {
        for (const auto& entry : changed_) Snapshot_Row(entry.first);
    };
    save_.message = QStringLiteral("Policy Details Updated");
    save_.reload = [this] { CmdClear_Click(); };
}

// Gets the form ready for the next update: the policy boxes are emptied and the rows unticked,
// while the criteria, the listed rows and their snapshots stay.
void Upd_Asset_Policy_Details::CmdClear_Click() {
    for (QLineEdit* box : {txt_Policy, Txt_Inv_Comp, Txt_Remarks, txt_Authorised_By, txt_Insu_Reason, txt_MktRate_Src,
                           Txt_SumInsured, Txt_Premium}) {
        box->clear();
        // The tag holds the picked code, and the update tests and copies it. If the text alone
        // were cleared, an insurer no longer shown could still pass the check and reach the rows.
        Set_Tag(box, QString());
    }
    DTP_From->Set_Value(QDate());
    DTP_To->Set_Value(QDate());
    Untick_Rows(*VSF);
}
