/*
 * Enters, changes and deletes opening assets of the fixed-asset register through one form. The
 * boxes are the only working copy: pick lists put a description in a box and its code in the box's
 * Tag, and the save reads the Tags. entryMode_ is "A" for a new asset and "R" for one already
 * stored, whose AH_ID sits in the Tag of the asset code box. Picking a parent asset or a category
 * fills in the depreciation set-up. Saving first validates the boxes and gathers them into
 * saving_, then writes that record and shows the id and code it comes back with.
 */
#include "assets/forms/Ast_Opening.h"

#include "platform/shell/Report_Text.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "app/kit/Report_Dialog.h"
#include "app/kit/Text_Room.h"
#include "assets/core/Asset_Register.h"
#include "assets/core/Opening_Assets.h"
#include "assets/forms/Asset_Form_Kit.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Validate.h"
#include "platform/ui/Typed_Input.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// An amount (or a quantity in hundredths) with two decimals, grouped for
// showing or plain for editing.
QString Amount_Text(qint64 hundredths, bool separators) {
    // Shows 123450 as "1,234.50" with separators and as "1234.50" without. Quantities go the same
    // way, so 2.5 pieces are held as 250.
    const QString plain = orv::money::PaiseText(hundredths);
    return separators ? grid::Format_Value(plain, QStringLiteral("#,##0.00")) : plain;
}

// What the boxes refuse: a plain number only, with no more decimals than the
// columns keep (an exponent, "12.345" or a word is no quantity or cost).
Kind Numeric(Kind kind) { return kind.Message(QStringLiteral("Enter Numeric Values"), vbOKOnly); }

// A box filled from a pick list: the description shown, the code in its Tag.
void coded(QLineEdit* box, const QString& text, const QString& code) {
    // Text and code are always set together here; a new text over an old Tag would save the old
    // code.
    box->setText(text);
    Set_Tag(box, code);
}

} // namespace

// Builds the boxes in two columns, then gives the number boxes their limits, declares the save and
// delete flows and connects the buttons. Boxes filled from a list are mostly read-only, so their
// text cannot drift away from the code behind it.
Ast_Opening::Ast_Opening() {
    setWindowTitle(QStringLiteral("Opening Assets"));
    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);

    Form_Rows left(this);
    const Pick_Row company = left.Pick("txtCompany", "cmdCompany", QStringLiteral("Company"), {.readOnly = true, .noFocus = true});
    txtCompany = company.box;
    cmdCompany = company.button;
    const Pick_Row code = left.Pick("txtAssetCode", "cmdAssetCode", QStringLiteral("Asset Code"), {.width = 90});
    txtAssetCode = code.box;
    // Not typed in: the code is either proposed for a new asset or taken from the one picked.
    txtAssetCode->setEnabled(false);
    const Pick_Row parent =
        left.Pick("txtParentAssetCode", "cmdParentAst", QStringLiteral("Parent Asset Code"), {.width = 90, .readOnly = true, .noFocus = true});
    txtParentAssetCode = parent.box;
    cmdParentAst = parent.button;
    const Pick_Row cat = left.Pick("txtCategory", "cmdCategory", QStringLiteral("Category"), {.readOnly = true, .noFocus = true});
    txtCategory = cat.box;
    cmdCategory = cat.button;
    txtShortDesc = left.Text("txtShortDesc", QStringLiteral("Short Description"), {.max = 30});
    txtQuantity = left.Text("txtQuantity", QStringLiteral("Quantity"), {.width = 120});
    txtSupplier = left.Text("txtSupplier", QStringLiteral("Supplier Name"), {.max = 100});
    dtpCaptDate = left.Date("dtpCaptDate", QStringLiteral("Capitalisation Date"), true);
    txtAssetCost = left.Text("txtAssetCost", QStringLiteral("Asset Cost"), {.width = 120});
    txtAccumDeprn = left.Text("txtAccumDeprn", QStringLiteral("Accum. Deprn."), {.width = 120});
    // Derived from cost and accumulated depreciation by Compute_WDV, hence read-only.
    txtWDV = left.Text("txtWDV", QStringLiteral("W.D.V."), {.width = 120, .readOnly = true, .noFocus = true});
    const Pick_Row tax = left.Pick("txtTaxBlock", "cmdTaxBlock", QStringLiteral("Tax Block"));
    txtTaxBlock = tax.box;
    cmdTaxBlock = tax.button;
    const auto tangible = left.Options(QStringLiteral("Tangible"), {{"optTangible", QStringLiteral("Yes")}, {"optIntangible", QStringLiteral("No")}});
    optTangible = tangible[0];
    optIntangible = tangible[1];
    columns->addLayout(left.Layout(), 1);

    auto* rightBox = new QVBoxLayout;
    Form_Rows right(this);
    // Filled from the category, the parent or the stored asset.
    txtDepRate = right.Text("txtDepRate", QStringLiteral("Deprn. Rate"), {.width = 80, .readOnly = true});
    const Pick_Row grp = right.Pick("txtAssetGroup", "cmdAssetGroup", QStringLiteral("Asset Group"));
    txtAssetGroup = grp.box;
    const auto basis = right.Options(QStringLiteral("Basis"), {{"optWDV", QStringLiteral("W.D.V")}, {"optCost", QStringLiteral("Cost")}});
    optWDV = basis[0];
    optCost = basis[1];
    rightBox->addLayout(right.Layout());
    auto* glFrame = Named(new QGroupBox(QStringLiteral("General Ledger Codes"), this), "Frame_GL");
    Form_Rows gl(glFrame, true);
    const Pick_Row cost = gl.Pick("txtAstCostCode", "cmdAstCost", QStringLiteral("Asset Cost"), {.readOnly = true, .noFocus = true});
    const Pick_Row dexp = gl.Pick("txtDeprnExpCode", "cmdDeprnExpCode", QStringLiteral("Deprn. Exp."), {.readOnly = true, .noFocus = true});
    const Pick_Row accd = gl.Pick("txtAccumDeprnCode", "cmdAccumDeprnCode", QStringLiteral("Accum. Deprn. "), {.readOnly = true, .noFocus = true});
    txtAstCostCode = cost.box;
    cmdAstCost = cost.button;
    txtDeprnExpCode = dexp.box;
    cmdDeprnExpCode = dexp.button;
    txtAccumDeprnCode = accd.box;
    cmdAccumDeprnCode = accd.button;
    rightBox->addWidget(glFrame);
    auto* chargeFrame = Named(new QGroupBox(QStringLiteral("Charge "), this), "Frame_Charge");
    Form_Rows charge(chargeFrame, true);
    const Pick_Row team = charge.Pick("txtTeam", "cmdTeam", QStringLiteral("Team / Desk"), {.readOnly = true, .noFocus = true});
    const Pick_Row loc = charge.Pick("txtLocation", "cmdLocation", QStringLiteral("Location"), {.readOnly = true, .noFocus = true});
    txtTeam = team.box;
    cmdTeam = team.button;
    txtLocation = loc.box;
    cmdLocation = loc.button;
    rightBox->addWidget(chargeFrame);
    auto* trxFrame = Named(new QGroupBox(QStringLiteral("Transaction Details"), this), "Frame_Trx");
    Form_Rows trx(trxFrame, true);
    txtTrxType = trx.Text("txtTrxType", QStringLiteral("Transaction Type"), {.max = 6, .width = 90});
    txtDocNo = trx.Text("txtDocNo", QStringLiteral("Document No."), {.max = 6, .width = 90});
    dtpDocDate = trx.Date("dtpDocDate", QStringLiteral("Document Date"));
    rightBox->addWidget(trxFrame);
    columns->addLayout(rightBox, 1);
    // The company's name (CP_NAME) and the tax block's description (TG_DESC) as they are picked.
    Room_For_Text(txtCompany, kCompany_Name_Chars);
    Room_For_Text(txtTaxBlock, 60);
    for (QLineEdit* box : {txtAssetCode, txtParentAssetCode, txtQuantity, txtAssetCost, txtAccumDeprn, txtWDV, txtDepRate, txtDocNo})
        box->setAlignment(Qt::AlignRight);
    // Each as wide as its column in the register holds, none negative.
    const auto column = [](const char* name) { return Numeric(Kind::Of_Column(QStringLiteral("ZB_FA_ASSETS_HEADER"), QLatin1String(name))); };
    // The limits come from the register's own columns, so what a box accepts also fits when it is
    // saved.
    Set_Kind(txtQuantity, column("AH_QUANTITY"));
    Set_Kind(txtAssetCost, column("AH_ASSET_COST"));
    Set_Kind(txtAccumDeprn, column("AH_ACCUM_DEPRE"));
    Set_Kind(txtDepRate, column("AH_DEPRE_RATE"));

    Button_Strip strip(this, *outer);
    save_.button = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Opening_Form(); });
    strip.Add("cmdDelete", "DELETE", QStringLiteral("Delete"), [this] { delete_.Run(); });
    // Does nothing if the listing form is not registered under this name.
    strip.Add("Cmd_list", "LISTING", QStringLiteral("List"), [] {
        if (Is_Form_Class(QStringLiteral("Ast_Rep_OpAstReg")))
            if (Form* f = Form_By_Name(QStringLiteral("Ast_Rep_OpAstReg"))) f->Show();
    });

    Declare_Save();

    On(cmdCompany, &QPushButton::clicked, this, [this] { cmdCompany_Click(); });
    On(code.button, &QPushButton::clicked, this, [this] { cmdAssetCode_Click(); });
    On(cmdParentAst, &QPushButton::clicked, this, [this] { cmdParentAst_Click(); });
    On(cmdCategory, &QPushButton::clicked, this, [this] { cmdCategory_Click(); });
    // Lists groups whether active or not, unlike Pick_Lookup.
    On(grp.button, &QPushButton::clicked, this, [this] {
        Pick_Into(txtAssetGroup,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 31"
                                 " AND SM_CODE <> '00' ORDER BY SM_CODE"),
                  {}, QStringLiteral("Select Asset Group"));
    });
    On(cmdTaxBlock, &QPushButton::clicked, this, [this] {
        if (!Pick_Into(txtTaxBlock, QStringLiteral("SELECT TG_TAXGROUP AS Code, TG_DESC AS Description FROM ZB_FA_TAXGROUP"
                                                   " ORDER BY TG_TAXGROUP"),
                       {}, QStringLiteral("Select Tax Block"))
                 .Chosen())
            Try_Set_Focus(cmdTaxBlock);
    });
    // 10 and 6 are the record types of teams and locations in ZB_SUNDRYMST; Load_Opening_Asset
    // joins on the same numbers to get their descriptions.
    On(cmdTeam, &QPushButton::clicked, this, [this] { Pick_Lookup(txtTeam, 10, QStringLiteral("Select Team / Desk")); });
    On(cmdLocation, &QPushButton::clicked, this, [this] { Pick_Lookup(txtLocation, 6, QStringLiteral("Select Location")); });
    On(cmdAstCost, &QPushButton::clicked, this, [this] { Pick_GL_Code(txtAstCostCode); });
    On(cmdDeprnExpCode, &QPushButton::clicked, this, [this] { Pick_GL_Code(txtDeprnExpCode); });
    On(cmdAccumDeprnCode, &QPushButton::clicked, this, [this] { Pick_GL_Code(txtAccumDeprnCode); });
    On(dtpCaptDate, &DTPicker::LostFocus, this, [this] {
        // The limit itself is already too late: only a date before it counts as an opening asset.
        // The year label is worked out after this test, so a refused date does not change it.
        if (dtpCaptDate->Value().isValid() && dtpCaptDate->Value() >= orv::assets::Opening_Assets_Limit())
            throw orv::db::Refusal(QStringLiteral("Enter Date in previous Financial Year")).Focus(dtpCaptDate);
        Compute_Asset_Year();
    });
    for (QLineEdit* box : {txtQuantity, txtAssetCost, txtAccumDeprn}) {
        // The event filter takes the separators out when the box gets the focus, and the
        // validation below puts them back when it is left.
        box->installEventFilter(this);
        // The box's kind has passed the text by now.
        On_Validate(box, [this, box](bool&) {
            // An empty box stays empty and does not turn into "0.00". Typing 1234.5 leaves
            // "1,234.50".
            if (!Typed_Empty(box)) box->setText(Amount_Text(Typed_Paise(box), true));
            // The quantity has no part in the written-down value.
            if (box != txtQuantity) Compute_WDV();
        });
    }
    On_Validate(txtDepRate, [this](bool&) {
        // Shown without separators even after editing, so the rate box needs no event filter.
        if (!Typed_Empty(txtDepRate)) txtDepRate->setText(Amount_Text(Typed_Paise(txtDepRate), false));
    });
}

void Ast_Opening::Form_Load() {
    Clear_Opening_Form();
}

bool Ast_Opening::eventFilter(QObject* watched, QEvent* event) {
    // An amount box shows its number without separators while it is edited;
    // a text its kind refuses stays as typed, to be typed over.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && !Typed_Empty(box) && !Typed_Refused(box))
            box->setText(Amount_Text(Typed_Paise(box), false));
    // The event is passed on in all cases; the filter changes the text but does not swallow the
    // focus.
    return Form::eventFilter(watched, event);
}

// Works in whole paise: a cost of 100,000.00 less 35,000.00 of depreciation gives 65,000.00.
void Ast_Opening::Compute_WDV() {
    txtWDV->setText(Amount_Text(Paise_Or_Zero(txtAssetCost) - Paise_Or_Zero(txtAccumDeprn), true));
}

// Must run after each change of the capitalisation date made in code, since setting the picker's
// value is not the same as leaving it. Load_Opening_Asset does so.
void Ast_Opening::Compute_Asset_Year() { assetYear_ = orv::assets::Asset_Year_Label(dtpCaptDate->Value()); }

// Maps the stored flag to the option buttons: R is the written-down value, C is cost. Any other
// flag leaves the present choice alone, which after a clear is cost.
void Ast_Opening::Set_Basis(const QString& flag) {
    if (flag == QLatin1String("R"))
        optWDV->setChecked(true);
    else if (flag == QLatin1String("C"))
        optCost->setChecked(true);
}

// Brings the form back to a blank new asset. Load_Opening_Asset also starts from here, so a field
// it does not fill cannot keep the previous asset's value.
void Ast_Opening::Clear_Opening_Form() {
    // The search goes through nested widgets too, so the boxes inside the three frames are
    // included. Defaults such as the rate and the dates have to be set after this loop.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->clear();
        // The save and the checks read the Tags; clearing the text alone would leave the old codes
        // in force.
        Set_Tag(box, QString());
    }
    txtDepRate->setText(QStringLiteral("0.00"));
    const QDate today = Get_Server_Date().date();
    dtpCaptDate->Set_Value(today);
    dtpDocDate->Set_Value(today);
    assetYear_.clear();
    // From here on a save adds a new asset, until a load or a successful save changes the mode.
    entryMode_ = QStringLiteral("A");
    optTangible->setChecked(true);
    optCost->setChecked(true);
    // A loaded or saved asset locks its company; a new one may choose again.
    cmdCompany->setEnabled(true);
}

// Puts the proposed code in the box's text only. The Tag stays empty, because it stands for the
// AH_ID of a stored asset, and the delete uses that to tell the two apart.
void Ast_Opening::Propose_Next_Code() {
    if (Tag(txtCompany).isEmpty()) return;
    txtAssetCode->setText(QString::number(orv::assets::Next_Asset_Code(App_Conn(), Tag(txtCompany).toInt())));
}

// Codes are proposed by company, so a change of company brings a new proposal. The button is
// disabled while a stored asset is shown, which keeps that asset's code from being overwritten.
void Ast_Opening::cmdCompany_Click() {
    Pick_Company(txtCompany);
    if (!Tag(txtCompany).isEmpty()) Propose_Next_Code();
}

void Ast_Opening::cmdAssetCode_Click() {
    // The list below is limited to one company, so there has to be one.
    if (Tag(txtCompany).trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company First")).Focus(cmdCompany);
    // Only the opening assets in use: capitalised assets are kept elsewhere.
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT AH_ASSET_CODE AS Code, AH_SHORT_DESC AS Description, AH_ID FROM ZB_FA_ASSETS_HEADER"
                                 " WHERE AH_COMPANY = ? AND AH_ASSET_TRXTYPE = 'OPB' AND AH_RETIRE_FLG = 'N'"
                                 " ORDER BY AH_ASSET_CODE"),
                  {Tag(txtCompany).toInt()}, App_Conn(), 2, QStringLiteral("Select Asset Code"), 500, 500);
    const auto pick = Get_Lov_Object();
    if (pick.Get_Column_1().isEmpty()) {
        txtAssetCode->clear();
        Set_Tag(txtAssetCode, QString());
        txtShortDesc->clear();
        Propose_Next_Code();
        return;
    }
    // The third column is AH_ID, the key of the row; the visible code is not used to find the
    // asset.
    Load_Opening_Asset(pick.Get_Column_3().toInt());
}

// Reads the asset with the descriptions of its codes and fills the form from it. The conditions on
// type and retirement repeat those of the pick list, so an asset that has left that state in the
// meantime is not found and the form ends up blank.
void Ast_Opening::Load_Opening_Asset(qint32 id) {
    orv::db::Recordset rs(App_Conn());
    // The joins are left joins: an asset whose location, team or tax block no longer has a master
    // row still loads, with an empty description but its code kept in the Tag.
    rs.Open(QStringLiteral(
                "SELECT A.*, L.SM_DESC AS LOC_DESC, G.SM_DESC AS GRP_DESC, T.SM_DESC AS TEAM_DESC, C.FC_CAT_NAME,"
                " X.TG_DESC, P.CP_NAME FROM ZB_FA_ASSETS_HEADER A"
                " LEFT JOIN ZB_SUNDRYMST L ON L.SM_RECTYPE = 6 AND L.SM_CODE = A.AH_CHG_LOCATION"
                " LEFT JOIN ZB_SUNDRYMST G ON G.SM_RECTYPE = 31 AND G.SM_CODE = A.AH_ASSET_GRP"
                " LEFT JOIN ZB_SUNDRYMST T ON T.SM_RECTYPE = 10 AND T.SM_CODE = A.AH_CHG_TEAM"
                " LEFT JOIN ZB_FA_CATEGORIES C ON C.FC_CATEGORY_ID = A.AH_ASSET_CAT_ID"
                " LEFT JOIN ZB_FA_TAXGROUP X ON X.TG_TAXGROUP = A.AH_TAXBLOCK"
                " LEFT JOIN ZB_COMPANYMST P ON P.CP_COMPANYID = A.AH_COMPANY"
                " WHERE A.AH_ID = ? AND A.AH_ASSET_TRXTYPE = 'OPB' AND A.AH_RETIRE_FLG = 'N'"),
            {id});
    // Has to come before the fields are set and before the mode changes, as it resets both.
    Clear_Opening_Form();
    if (rs.RecordCount() == 0) return;
    const auto f = [&](const char* col) { return rs[QString::fromLatin1(col)]; };
    // The next save now updates this asset instead of adding one.
    entryMode_ = QStringLiteral("R");
    dtpCaptDate->Set_Value(f("AH_IN_SERVICE_DATE").Date());
    Compute_Asset_Year();
    dtpDocDate->Set_Value(f("AH_DOC_DATE").Date());
    txtSupplier->setText(f("AH_SUPPLIER_NAME").Str());
    txtAssetCost->setText(Amount_Text(f("AH_ASSET_COST").Paise(), true));
    coded(txtCategory, f("FC_CAT_NAME").Str(), f("AH_ASSET_CAT_ID").Str());
    txtAssetCode->setText(f("AH_ASSET_CODE").Str());
    // This id is what Asset_Shown and the delete work with; the visible code beside it is for the
    // user.
    Set_Tag(txtAssetCode, f("AH_ID").Str());
    txtShortDesc->setText(f("AH_SHORT_DESC").Str());
    if (f("AH_TANGIBLE_FLG").Str() == QLatin1String("I"))
        optIntangible->setChecked(true);
    else
        optTangible->setChecked(true);
    txtQuantity->setText(Amount_Text(f("AH_QUANTITY").Paise(), true));
    coded(txtLocation, f("LOC_DESC").Str(), f("AH_CHG_LOCATION").Str());
    coded(txtAssetGroup, f("GRP_DESC").Str(), f("AH_ASSET_GRP").Str());
    coded(txtTaxBlock, f("TG_DESC").Str(), f("AH_TAXBLOCK").Str());
    // The rate is taken as a count of hundredths, so 13.91 is read as 1391 and shown as "13.91".
    txtDepRate->setText(orv::money::PaiseText(f("AH_DEPRE_RATE").Figure().Units(2)));
    Set_Basis(f("AH_BASIS_FLG").Str());
    txtAccumDeprnCode->setText(f("AH_ACCDEPRE_ACC").Str());
    txtDeprnExpCode->setText(f("AH_DEPRE_ACC").Str());
    txtAstCostCode->setText(f("AH_ADDITION_ACC").Str());
    txtAccumDeprn->setText(Amount_Text(f("AH_ACCUM_DEPRE").Paise(), true));
    // Shows the stored value as it is. Compute_WDV replaces it once the cost or the accumulated
    // depreciation is validated again.
    txtWDV->setText(Amount_Text(f("AH_WDV").Paise(), true));
    txtDocNo->setText(f("AH_DOCNO").Str());
    txtTrxType->setText(f("AH_TRXTYPE").Str());
    coded(txtTeam, f("TEAM_DESC").Str(), f("AH_CHG_TEAM").Str());
    // The clear above has emptied the company as well, so it is set again from the asset's own
    // row.
    coded(txtCompany, f("CP_NAME").Str(), f("AH_COMPANY").Str());
    // The asset stays with its company.
    cmdCompany->setEnabled(false);
    txtParentAssetCode->setText(f("AH_PARENT_CODE").Str());
}

// Lists assets of all companies and types. The parent is kept by its code in the box's text, with
// no Tag, and picking nothing clears it without touching the set-up copied earlier.
void Ast_Opening::cmdParentAst_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT AH_ASSET_CODE AS Asset_Code, AH_SHORT_DESC AS Short_Description FROM ZB_FA_ASSETS_HEADER"
                                 " ORDER BY AH_ASSET_CODE"),
                  {}, App_Conn(), 2, QStringLiteral("Select Parent Asset"), 500, 500);
    const auto pick = Get_Lov_Object();
    if (pick.Get_Column_1().isEmpty()) {
        txtParentAssetCode->clear();
        Try_Set_Focus(cmdParentAst);
        return;
    }
    txtParentAssetCode->setText(pick.Get_Column_1());
    Apply_Parent(pick.Get_Column_1());
}

// A component takes the set-up of its parent asset.
void Ast_Opening::Apply_Parent(const QString& code) {
    const qint64 parent = orv::typed::Shown_Whole(code);
    // A text that gives no positive code changes nothing on the form.
    if (parent < 1) return;
    orv::db::Recordset rs(App_Conn());
    // A code may occur in more than one company and only the first row is used: the present
    // company's asset comes first, then the lowest AH_ID. Unlike the load, these are inner joins,
    // so a parent lacking its category, group or tax block counts as not found.
    rs.Open(QStringLiteral(
                "SELECT A.AH_ASSET_CAT_ID, C.FC_CAT_NAME, A.AH_TANGIBLE_FLG, A.AH_ASSET_GRP, G.SM_DESC, A.AH_TAXBLOCK,"
                " X.TG_DESC, A.AH_DEPRE_RATE, A.AH_BASIS_FLG, A.AH_ADDITION_ACC, A.AH_DEPRE_ACC, A.AH_ACCDEPRE_ACC"
                " FROM ZB_FA_ASSETS_HEADER A JOIN ZB_FA_CATEGORIES C ON C.FC_CATEGORY_ID = A.AH_ASSET_CAT_ID"
                " JOIN ZB_SUNDRYMST G ON G.SM_RECTYPE = 31 AND G.SM_CODE = A.AH_ASSET_GRP"
                " JOIN ZB_FA_TAXGROUP X ON X.TG_TAXGROUP = A.AH_TAXBLOCK WHERE A.AH_ASSET_CODE = ?"
                " ORDER BY CASE WHEN A.AH_COMPANY = ? THEN 0 ELSE 1 END, A.AH_ID"),
            {parent, Tag(txtCompany).toInt()});
    // Without a usable parent the set-up goes back to the defaults of a blank form, so nothing
    // from an earlier parent is left, and the category is the next thing to pick.
    if (rs.RecordCount() == 0) {
        for (QLineEdit* box : {txtCategory, txtAssetGroup, txtTaxBlock}) coded(box, {}, {});
        for (QLineEdit* box : {txtAstCostCode, txtDeprnExpCode, txtAccumDeprnCode}) box->clear();
        txtDepRate->setText(QStringLiteral("0.00"));
        optTangible->setChecked(true);
        optCost->setChecked(true);
        Try_Set_Focus(cmdCategory);
        return;
    }
    coded(txtCategory, rs["FC_CAT_NAME"].Str(), rs["AH_ASSET_CAT_ID"].Str());
    coded(txtAssetGroup, rs["SM_DESC"].Str(), rs["AH_ASSET_GRP"].Str());
    coded(txtTaxBlock, rs["TG_DESC"].Str(), rs["AH_TAXBLOCK"].Str());
    txtDepRate->setText(orv::money::PaiseText(rs["AH_DEPRE_RATE"].Figure().Units(2)));
    txtAstCostCode->setText(rs["AH_ADDITION_ACC"].Str());
    txtDeprnExpCode->setText(rs["AH_DEPRE_ACC"].Str());
    txtAccumDeprnCode->setText(rs["AH_ACCDEPRE_ACC"].Str());
    if (rs["AH_TANGIBLE_FLG"].Str() == QLatin1String("I")) optIntangible->setChecked(true);
    if (rs["AH_TANGIBLE_FLG"].Str() == QLatin1String("T")) optTangible->setChecked(true);
    Set_Basis(rs["AH_BASIS_FLG"].Str());
    // The description, quantity, cost and dates are the component's own and are not copied, so
    // entry goes on there.
    Try_Set_Focus(txtShortDesc);
}

// Fills the basis, rate, ledger codes and asset group from the category; the tax block is not part
// of it and still has to be picked. Picking nothing empties the same fields, so they do not
// outlive the category they came from.
void Ast_Opening::cmdCategory_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT C.FC_CAT_NAME AS Category, C.FC_CATEGORY_ID, C.FC_BASIS_FLG, C.FC_DEPRE_RATE,"
                                 " C.FC_DEPRE_ACC, C.FC_ACCDEPRE_ACC, C.FC_ADDITION_ACC, C.FC_ASSET_GRP, S.SM_DESC"
                                 " FROM ZB_FA_CATEGORIES C JOIN ZB_SUNDRYMST S ON S.SM_RECTYPE = 31"
                                 " AND S.SM_CODE = C.FC_ASSET_GRP ORDER BY C.FC_CATEGORY_ID"),
                  {}, App_Conn(), 1, QStringLiteral("Select Category"), 500, 500);
    const auto p = Get_Lov_Object();
    if (p.Get_Column_1().isEmpty()) {
        txtCategory->clear();
        Set_Tag(txtCategory, QString());
        for (QLineEdit* box : {txtAstCostCode, txtDeprnExpCode, txtAccumDeprnCode, txtAssetGroup}) {
            box->clear();
            Set_Tag(box, QString());
        }
        txtDepRate->setText(QStringLiteral("0.00"));
        optCost->setChecked(true);
        return;
    }
    // The columns are read by their position in the SELECT above: 1 name, 2 id, 3 basis, 4 rate, 5
    // to 7 ledger accounts, 8 and 9 group code and description. A column added in the middle would
    // shift the ones after it.
    txtCategory->setText(p.Get_Column(1));
    Set_Tag(txtCategory, p.Get_Column(2));
    Set_Basis(p.Get_Column(3));
    // The list hands the rate over as text. It is brought to two decimals, or to "0.00" if that
    // gives no value.
    txtDepRate->setText(orv::shell::Fixed_Decimal_Text(p.Get_Column(4), 2).value_or(QStringLiteral("0.00")));
    txtDeprnExpCode->setText(p.Get_Column(5));
    txtAccumDeprnCode->setText(p.Get_Column(6));
    txtAstCostCode->setText(p.Get_Column(7));
    Set_Tag(txtAssetGroup, p.Get_Column(8));
    txtAssetGroup->setText(p.Get_Column(9));
}

// Offers only active entries, while the load shows whatever code the asset has. An asset can
// therefore keep a location that is no longer active, but no new one can be given it.
void Ast_Opening::Pick_Lookup(QLineEdit* box, int recType, const QString& title) {
    Pick_Into(box,
              QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ?"
                             " AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_CODE"),
              {recType}, title);
}

// The ledger code itself is the text of the box and is what gets saved; there is no Tag here. The
// description only helps to choose.
void Ast_Opening::Pick_GL_Code(QLineEdit* box) {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_ACTIVE_YN = 'Y' ORDER BY GM_GLCODE"), {},
                  App_Conn(), 2, QStringLiteral("Select GL Code"), 500, 500);
    box->setText(Get_Lov_Object().Get_Column_1());
}

void Ast_Opening::Validate_Opening_Asset() {
    // Throws at the first gap, so the user sees one message at a time, with the focus on the
    // control that mends it.
    const auto fail = [](const QString& message, QWidget* focus) { throw orv::db::Refusal(message).Focus(focus); };
    if (Tag(txtCategory).trimmed().isEmpty()) fail(QStringLiteral("Enter Category"), cmdCategory);
    // Zero is refused for quantity and cost. Accumulated depreciation has no such test and may be
    // zero.
    if (Typed_Paise(txtQuantity) == 0) fail(QStringLiteral("Enter Quantity"), txtQuantity);
    if (Typed_Paise(txtAssetCost) == 0) fail(QStringLiteral("Enter Asset Cost"), txtAssetCost);
    if (Tag(txtCompany).trimmed().isEmpty()) fail(QStringLiteral("Enter Company"), cmdCompany);
    if (Tag(txtLocation).trimmed().isEmpty()) fail(QStringLiteral("Enter Location"), cmdLocation);
    if (Tag(txtTeam).trimmed().isEmpty()) fail(QStringLiteral("Enter Team"), cmdTeam);
    // The code kept behind the box is what is saved: a typed text is no block.
    if (txtTaxBlock->text().trimmed().isEmpty() || Tag(txtTaxBlock).trimmed().isEmpty())
        fail(QStringLiteral("Enter Tax Block"), cmdTaxBlock);
    if (txtAstCostCode->text().trimmed().isEmpty()) fail(QStringLiteral("Enter GL Code for Asset Cost"), cmdAstCost);
    if (txtDeprnExpCode->text().trimmed().isEmpty())
        fail(QStringLiteral("Enter GL Code for Depreciation Expenses"), cmdDeprnExpCode);
    if (txtAccumDeprnCode->text().trimmed().isEmpty())
        fail(QStringLiteral("Enter GL Code for Accumilated Depreciation"), cmdAccumDeprnCode);
}

// The asset as the boxes show it, refused as the save would refuse it.
orv::assets::Opening_Asset Ast_Opening::Asset_Shown() {
    using orv::db::Refusal;
    orv::assets::Opening_Asset a;
    // A new asset has no id yet. In any other mode the id says which row to change, so a save
    // without one is refused.
    if (entryMode_ != QLatin1String("A")) {
        a.id = Tag(txtAssetCode).toInt();
        if (a.id == 0) throw Refusal(QStringLiteral("Select Asset Code"));
    }
    // The boxes' kinds refuse a text that is no quantity or amount.
    a.quantityHundredths = Typed_Paise(txtQuantity);
    a.costPaise = Typed_Paise(txtAssetCost);
    a.accumPaise = Typed_Paise(txtAccumDeprn);
    a.rate = Typed_Figure(txtDepRate);
    // The code the form proposed or loaded (the box is never typed in).
    a.code = orv::ui::Shown_Whole(txtAssetCode);
    // The company, category, group, tax block, location and team all come from the Tags; the
    // descriptions in their boxes are not saved.
    a.company = Tag(txtCompany).toInt();
    a.parentCode = txtParentAssetCode->text();
    a.shortDesc = txtShortDesc->text();
    a.supplier = txtSupplier->text();
    a.inService = dtpCaptDate->Value();
    a.docDate = dtpDocDate->Value();
    a.categoryId = Tag(txtCategory);
    a.assetGroup = Tag(txtAssetGroup);
    a.taxBlock = Tag(txtTaxBlock);
    a.location = Tag(txtLocation);
    a.team = Tag(txtTeam);
    a.tangible = optTangible->isChecked();
    a.costBasis = optCost->isChecked();
    a.additionAcc = txtAstCostCode->text();
    a.depreAcc = txtDeprnExpCode->text();
    a.accDepreAcc = txtAccumDeprnCode->text();
    a.trxType = txtTrxType->text();
    a.docNo = txtDocNo->text();
    // The rules that need no particular box live in the register's own code. An empty answer means
    // that the asset is accepted.
    const QString refusal = orv::assets::Check_Opening_Asset(a);
    if (!refusal.isEmpty()) throw Refusal(refusal);
    return a;
}

namespace {
// A refusal inside the write, worded as the flow words its failures.
orv::db::Refusal Worded_Failure(const Save_Flow& flow, const orv::db::Refusal& r) {
    // Puts the flow's prefix before the reason and takes over its style and title, so a refusal
    // thrown during the write reads like the flow's other failures.
    return orv::db::Refusal(flow.failurePrefix + r.text, flow.failureStyle, flow.failureTitle);
}
} // namespace

// Sets up the save and delete flows once; the buttons merely run them. The lambdas read the form
// when they are called, not now.
void Ast_Opening::Declare_Save() {
    save_.check = [this] {
        Validate_Opening_Asset();
        // The boxes are read here once, after the test for gaps. The write uses this record and
        // does not look at the boxes again.
        saving_ = Asset_Shown();
    };
    save_.write = [this](orv::db::Connection& c) {
        // Works on a copy, so a refused write leaves saving_ as it was checked. Only a finished
        // write hands its result back, and the step after the save takes the id and the code from
        // there.
        orv::assets::Opening_Asset a = saving_;
        try {
            orv::assets::Write_Opening_Asset(c, a, g_UserShortName);
        } catch (const orv::assets::Opening_Asset_Refused& r) {
            // Only the register's own refusals are reworded; any other exception passes through
            // unchanged.
            throw Worded_Failure(save_, r);
        }
        saving_ = a;
    };
    save_.failurePrefix = QStringLiteral("Error Occured while saving \nError: ");
    save_.failureStyle = vbCritical;
    save_.failureTitle = QStringLiteral("Error");
    // Turns the form from a new asset into a stored one: with the id in the Tag and the mode "R",
    // a second press of Save changes this asset instead of adding another.
    save_.saved = [this] {
        Set_Tag(txtAssetCode, QString::number(saving_.id));
        // Shows the code as saved, which takes the place of the one proposed earlier.
        txtAssetCode->setText(QString::number(saving_.code));
        assetYear_ = orv::assets::Asset_Year_Label(saving_.inService);
        entryMode_ = QStringLiteral("R");
        cmdCompany->setEnabled(false);
    };
    save_.message = QStringLiteral("Asset Saved.");
    save_.messageTitle = QStringLiteral("Message");

    delete_.check = [this] {
        const qint32 id = Tag(txtAssetCode).toInt();
        // A new asset can show a proposed code but has no id in the Tag, so there is nothing to
        // delete.
        if (id == 0) throw orv::db::Refusal(QStringLiteral("Select Asset Code"));
        // Asks the database whether this asset may go; a text in return is the reason why not.
        const QString refusal = orv::assets::Opening_Delete_Refusal(App_Conn(), id);
        if (!refusal.isEmpty()) throw orv::db::Refusal(refusal);
    };
    delete_.question = QStringLiteral("DELETE! Are You Sure?");
    delete_.write = [this](orv::db::Connection& c) {
        try {
            orv::assets::Write_Opening_Delete(c, Tag(txtAssetCode).toInt());
        } catch (const orv::assets::Opening_Asset_Refused& r) {
            throw Worded_Failure(delete_, r);
        }
    };
    delete_.failurePrefix = QStringLiteral("Error Occured while deleting \nError: ");
    delete_.failureStyle = vbCritical;
    delete_.failureTitle = QStringLiteral("Error");
    delete_.message = QStringLiteral("Asset Deleted.");
    delete_.messageTitle = QStringLiteral("Message");
    // Afterwards the form is blank and in the mode for a new asset, so the deleted id cannot be
    // used again.
    delete_.reload = [this] { Clear_Opening_Form(); };
}

