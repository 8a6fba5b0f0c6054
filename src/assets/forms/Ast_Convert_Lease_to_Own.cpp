/*
 * Takes a leased asset of the chosen company and hands its id and a conversion date to the
 * conversion write. The boxes show text to the user, while the tags behind them carry the ids that
 * the queries, the year check and the write read. Choosing an asset allows the save, and a pick
 * that ends without one forbids it. Opening either picker blanks the date, so the date has to be
 * the last thing entered before Confirm. Save_Flow drives the checks, the question and the write
 * from the lambdas that Declare_Save hands it.
 */
#include "assets/forms/Ast_Convert_Lease_to_Own.h"
#include "assets/forms/Asset_Form_Kit.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/core/Lease_Conversion.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

Ast_Convert_Lease_to_Own::Ast_Convert_Lease_to_Own() {
    setWindowTitle(QStringLiteral("Convert Asset from Lease to Own"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Box shown{.readOnly = true, .noFocus = true};
    const Pick_Row company = rows.Pick("TxtCompany", "CmdCompany", QStringLiteral("Company"), shown);
    TxtCompany = company.box;
    company.button->setText(QStringLiteral("...."));
    const Pick_Row asset = rows.Pick("txtAssetCode", "Cmd_Asset", QStringLiteral("Asset Code"), shown, "txtDescription");
    txtAssetCode = asset.box;
    txtDescription = asset.desc;
    asset.button->setText(QStringLiteral("...."));
    txtYear = rows.Text("txtYear", QStringLiteral("Year of Addition"), shown);
    txtAssetCost = Shown_Figure_Box(rows, "txtAssetCost", QStringLiteral("Asset Cost"), 0);
    txtAssetCost->setFocusPolicy(Qt::NoFocus);
    txtQuantity = Shown_Figure_Box(rows, "txtQuantity", QStringLiteral("Quantity"), 0);
    txtQuantity->setFocusPolicy(Qt::NoFocus);
    txtWDV = Shown_Figure_Box(rows, "txtWDV", QStringLiteral("W. D. V."), 0);
    txtWDV->setFocusPolicy(Qt::NoFocus);
    txtAccumDeprn = Shown_Figure_Box(rows, "txtAccumDeprn", QStringLiteral("Accum. Deprn"), 0);
    txtAccumDeprn->setFocusPolicy(Qt::NoFocus);
    // The lease's residual value, shown for information and typed over at
    // will: the conversion does not use it, so any figure the column holds,
    // of either sign, may be left in it.
    txtRealVal = rows.Money("txtRealVal", QStringLiteral("Realisable Value"), {},
                            Kind::Of_Column(QStringLiteral("ZB_FIN_LEASED_ASSETS"), QStringLiteral("LA_RESIDUAL_VALUE")).Signed());
    dtpRetireDate = rows.Date("dtpRetireDate", QStringLiteral("Conversion Date"), true);
    outer->addLayout(rows.Layout());
    Button_Strip strip(this, *outer);
    // The lambda reads save_ when the button is clicked, so the flow may still be filled in after
    // the button is made.
    Cmd_Confirm = strip.Add("Cmd_Confirm", "TICK", QStringLiteral("Confirm"), [this] { save_.Run(); });
    // Has to follow the creation of Cmd_Confirm, because save_.button takes the pointer's value at
    // this moment, and to come before Allow(false), which needs the flow to know its button.
    Declare_Save();
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    save_.Allow(false);

    On(company.button, &QPushButton::clicked, this, [this] { CmdCompany_Click(); });
    On(asset.button, &QPushButton::clicked, this, [this] { Cmd_Asset_Click(); });
}

void Ast_Convert_Lease_to_Own::Form_Load() {
    Center_Form(*this);
    // A default QDate is invalid and stands for "no date yet". The save's first check refuses it,
    // so the user must choose a date on purpose.
    dtpRetireDate->Set_Value(QDate());
}

void Ast_Convert_Lease_to_Own::CmdCompany_Click() {
    // Runs before the picker opens, so the date is lost even if the user leaves the picker without
    // choosing.
    dtpRetireDate->Set_Value(QDate());
    Pick_Company(TxtCompany);
}

void Ast_Convert_Lease_to_Own::Clear_Asset() {
    for (QLineEdit* box : {txtAssetCode, txtDescription, txtYear, txtAssetCost, txtQuantity, txtWDV, txtAccumDeprn})
        box->clear();
    // Clearing a box empties its text alone. The asset's id sits in the tag, which the write
    // reads, so it has to be emptied separately.
    Set_Tag(txtAssetCode, QString());
}

void Ast_Convert_Lease_to_Own::Cmd_Asset_Click() {
    // The list below binds the company id from this tag, and an empty tag would turn into company
    // 0.
    if (Tag(TxtCompany).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbOKOnly);
    dtpRetireDate->Set_Value(QDate());
    Lov_Picker lov;
    // The Get_Column numbers further down follow the order of this SELECT: 1 is the lease id, 4 is
    // AH_ID and 9 the accumulated depreciation. A column added in the middle shifts all those
    // after it.
    lov.Show_List(QStringLiteral("SELECT AH_LEASED_ID AS \"Lease ID\", AH_ASSET_CODE AS \"Asset Code\", "
                                 "AH_SHORT_DESC AS \"Description\", AH_ID, AH_QUANTITY, AH_YEAR, AH_ASSET_COST, AH_WDV, "
                                 "AH_ACCUM_DEPRE FROM ZB_FA_ASSETS_HEADER WHERE AH_COMPANY = ? AND AH_OWNERSHIP_FLG = 'L' "
                                 "AND AH_LEASE_CONVERSION_DATE IS NULL AND AH_RETIRE_FLG = 'N' ORDER BY AH_ASSET_CODE"),
                  {Tag(TxtCompany).toInt()}, App_Conn(), 3, QStringLiteral("Select Leased Asset"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    // An empty lease id counts as no choice: the asset shown before is wiped and Confirm goes off
    // with it.
    if (pick.Get_Column_1().isEmpty()) {
        Clear_Asset();
        save_.Allow(false);
        return;
    }
    Clear_Asset();
    txtAssetCode->setText(pick.Get_Column_2());
    // The tag takes AH_ID, not the asset code on show, since AH_ID is the key passed to
    // Write_Lease_To_Own.
    Set_Tag(txtAssetCode, pick.Get_Column_4());
    txtDescription->setText(pick.Get_Column_3());
    txtQuantity->setText(pick.Get_Column_5());
    txtYear->setText(pick.Get_Column_6());
    txtAssetCost->setText(pick.Get_Column_7());
    txtWDV->setText(pick.Get_Column_8());
    txtAccumDeprn->setText(pick.Get_Column(9));
    save_.Allow(true);
    orv::db::Recordset rs(App_Conn());
    // LA_ASSET_CODE is matched with the lease id from column 1, not with the asset code the user
    // sees.
    rs.Open(QStringLiteral("SELECT LA_RESIDUAL_VALUE FROM ZB_FIN_LEASED_ASSETS WHERE LA_ASSET_CODE = ?"),
            {pick.Get_Column_1().toLongLong()});
    if (!rs.Eof()) txtRealVal->setText(rs["LA_RESIDUAL_VALUE"].Str());
}

// The lambdas capture the form and not its values, so the asset, company and date are read when
// the save runs, not when it is declared.
void Ast_Convert_Lease_to_Own::Declare_Save() {
    using orv::db::Refusal;
    save_.button = Cmd_Confirm;
    save_.check = [this] {
        if (!dtpRetireDate->Value().isValid()) throw Refusal(QStringLiteral("Please select Conversion Date"), vbCritical);
    };
    save_.question = QStringLiteral("Are you sure?");
    save_.questionStyle = vbYesNo + vbQuestion;
    // Needs a valid date, which the check above ensures, and goes to the database to compare it
    // with the company's open asset year.
    save_.confirmedCheck = [this] {
        if (!orv::assets::In_Open_Asset_Year(App_Conn(), Tag(TxtCompany).toInt(), dtpRetireDate->Value()))
            // The date box takes the focus through its editor.
            throw Refusal(QStringLiteral("Conversion Date Must Be In Current Open Year"), vbOKOnly)
                .Focus(dtpRetireDate->focusProxy());
    };
    save_.write = [this](orv::db::Connection& c) {
        orv::assets::Write_Lease_To_Own(c, Tag(txtAssetCode).toLongLong(), dtpRetireDate->Value());
    };
    save_.failurePrefix = QStringLiteral("Error : \nError: ");
    save_.failureStyle = vbCritical;
    save_.failureTitle = QStringLiteral("Error");
    // Once Confirm is off, the next asset pick is what allows a save again.
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Asset Converted .");
    save_.messageTitle = QStringLiteral("Message");
}
