#include "assets/forms/Ast_RetireFull.h"
#include "assets/forms/Asset_Form_Kit.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/forms/Retirement_Jv_Frame.h"
#include "platform/db/Reckon.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/db/Money.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Validate.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;

Ast_RetireFull::Ast_RetireFull() {
    setWindowTitle(QStringLiteral("Retire Asset (Full)"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    auto* assetFrame = Named(new QGroupBox(QStringLiteral("Asset"), this), "Fra_Asset");
    Form_Rows asset(assetFrame, true);
    const Pick_Row company = asset.Pick("TxtCompany", "CmdCompany", QStringLiteral("Company"), {.width = 220, .readOnly = true});
    TxtCompany = company.box;
    CmdCompany = company.button;
    CmdCompany->setText(QStringLiteral("...."));
    txtAssetCode = asset.Text("txtAssetCode", QStringLiteral("Asset Code"), {.width = 100, .readOnly = true});
    txtDescription = Named(new QLineEdit(assetFrame), "txtDescription");
    txtDescription->setReadOnly(true);
    txtDescription->setFixedWidth(220);
    asset.Add(txtDescription);
    txtYear = asset.Text("txtYear", QStringLiteral("Year of Addition"), {.width = 100, .readOnly = true});
    txtQuantity = asset.Text("txtQuantity", QStringLiteral("Quantity"), {.width = 100, .readOnly = true});
    txtAssetCost = Shown_Figure_Box(asset, "txtAssetCost", QStringLiteral("Asset Cost"));
    txtAccumDeprn = Shown_Figure_Box(asset, "txtAccumDeprn", QStringLiteral("Accum. Deprn"));
    txtWDV = Shown_Figure_Box(asset, "txtWDV", QStringLiteral("W. D. V."));
    txt_net_carrying_Cost = Shown_Figure_Box(asset, "txt_net_carrying_Cost", QStringLiteral("Net Carrying Cost"));
    top->addWidget(assetFrame);

    auto* right = new QVBoxLayout;
    top->addLayout(right);
    auto* saleFrame = Named(new QGroupBox(QStringLiteral("Retirement"), this), "Fra_Retirement");
    Form_Rows sale(saleFrame, true);
    dtpRetireDate = sale.Date("dtpRetireDate", QStringLiteral("Retirement Date"));
    // The sale value's column; a number of either sign, as the profit or loss it gives.
    txtRealVal = sale.Money("txtRealVal", QStringLiteral("Realisable Value"), {},
                            orv::typed::Kind::Of_Column(QStringLiteral("ZB_FA_RETIREMENT"), QStringLiteral("FT_SALE_VALUE"))
                                .Signed()
                                .Message(QStringLiteral("Realisable Value Should Be Numeric")));
    txtInvNo = sale.Text("txtInvNo", QStringLiteral("Invoice No."), {.max = 15});
    dtpInvDate = sale.Date("dtpInvDate", QStringLiteral("Invoice Date"), true);
    txtCustomer = sale.Text("txtCustomer", QStringLiteral("Customer"), {.max = 60});
    const Pick_Row block = sale.Pick("txtTaxBlock", "cmdTaxBlock", QStringLiteral("Tax Block"), {.width = 100, .readOnly = true});
    txtTaxBlock = block.box;
    cmdTaxBlock = block.button;
    right->addWidget(saleFrame);

    auto* resultFrame = Named(new QGroupBox(QStringLiteral("Retirement Result"), this), "Fra_Result");
    Form_Rows result(resultFrame, true);
    txtAstCostNew = Shown_Figure_Box(result, "txtAstCostNew", QStringLiteral("Asset Cost"));
    txtOPDepNew = Shown_Figure_Box(result, "txtOPDepNew", QStringLiteral("Accum. Deprn"));
    txtCurDeprn = Shown_Figure_Box(result, "txtCurDeprn", QStringLiteral("Current Deprn"));
    txtWDVNew = Shown_Figure_Box(result, "txtWDVNew", QStringLiteral("W. D. V."));
    txtProfitLoss = Shown_Figure_Box(result, "txtProfitLoss", QStringLiteral("Profit / Loss"));
    right->addWidget(resultFrame);

    Button_Strip strip(this, *outer);
    Cmd_Retire = strip.Add("Cmd_Retire", "RUN", QStringLiteral("Retire"), [this] { Cmd_Retire_Click(); });
    Cmd_Confirm = strip.Add("Cmd_Confirm", "TICK", QStringLiteral("Confirm"), [this] { save_.Run(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Frame_JV = Make_Retirement_Jv_Frame(this, *outer);
    Declare_Save();

    On(CmdCompany, &QPushButton::clicked, this, [this] { Pick_Company(TxtCompany); });
    On(cmdTaxBlock, &QPushButton::clicked, this, [this] { cmdTaxBlock_Click(); });
    On(dtpRetireDate, &DTPicker::LostFocus, this, [this] { Results_Stale(); });
    On_Validate(txtRealVal, [this](bool&) { Results_Stale(); });
}

void Ast_RetireFull::Form_Load() {
    Center_Form(*this);
    const QDate today = Get_Server_Date().date();
    dtpRetireDate->Set_Value(today);
    dtpInvDate->Set_Value(today);
    save_.Allow(false);
}

void Ast_RetireFull::Clear_Result() {
    result_.reset();
    for (QLineEdit* box : {txtAstCostNew, txtOPDepNew, txtCurDeprn, txtWDVNew, txtProfitLoss}) box->clear();
    save_.Allow(false);
}

void Ast_RetireFull::Results_Stale() {
    result_.reset();
    save_.Allow(false);
}

void Ast_RetireFull::Clear_Form() {
    asset_.reset();
    m_assetID = 0;
    for (QLineEdit* box : {TxtCompany, txtAssetCode, txtDescription, txtYear, txtQuantity, txtAssetCost, txtAccumDeprn,
                           txtWDV, txt_net_carrying_Cost, txtInvNo, txtCustomer, txtTaxBlock})
        box->clear();
    Set_Tag(TxtCompany, QString());
    Set_Tag(txtTaxBlock, QString());
    txtRealVal->setText(QStringLiteral("0"));
    dtpInvDate->Set_Value(QDate());
    Clear_Result();
}

void Ast_RetireFull::Populate_AstRetire_Details(qlonglong assetId) {
    Ensure_Loaded();
    Clear_Form();
    asset_ = orv::assets::Load_Retire_Asset(App_Conn(), assetId);
    // The retirement is booked under the asset's own company only.
    TxtCompany->setEnabled(!asset_);
    CmdCompany->setEnabled(!asset_);
    if (!asset_) {
        MsgBox(QStringLiteral("Already Marked as Retire"));
        return;
    }
    const orv::assets::Retire_Asset& a = *asset_;
    m_assetID = a.id;
    Set_Tag(TxtCompany, QString::number(a.company));
    TxtCompany->setText(Get_Company_Name(a.company));
    txtAssetCode->setText(QString::number(a.code));
    txtDescription->setText(a.description);
    txtYear->setText(a.year);
    txtQuantity->setText(QString::number(orv::money::Figure{a.quantity, 2}.Units(0)));
    txtAssetCost->setText(PaiseText(a.cost));
    txtAccumDeprn->setText(PaiseText(a.Accum_Shown()));
    txtWDV->setText(PaiseText(a.Wdv_Shown()));
    txt_net_carrying_Cost->setText(PaiseText(a.ncc));
    txtTaxBlock->setText(a.taxDesc);
    Set_Tag(txtTaxBlock, a.taxBlock);
    Show();
}

void Ast_RetireFull::cmdTaxBlock_Click() {
    Pick_Into(txtTaxBlock, QStringLiteral("SELECT TG_TAXGROUP AS Code, TG_DESC AS Description FROM ZB_FA_TAXGROUP ORDER BY TG_TAXGROUP"),
              {}, QStringLiteral("Select Tax Block"));
}

void Ast_RetireFull::Cmd_Retire_Click() {
    Clear_Result();
    if (!asset_) throw orv::db::Refusal(QStringLiteral("Select Asset"));
    const orv::assets::Retire_Asset& a = *asset_;
    Result r;
    r.entry.date = dtpRetireDate->Value();
    const auto period = orv::assets::Find_Retirement_Period(App_Conn(), a.company, r.entry.date);
    // The date box takes the focus through its editor.
    if (!period) throw orv::db::Refusal(QStringLiteral("Retirement Date Must Be In  Open Year")).Focus(dtpRetireDate->focusProxy());
    r.entry.period = *period;
    // An empty realisable value counts 0; junk never leaves the box.
    r.entry.realisable = Typed_Paise(txtRealVal);
    txtAstCostNew->setText(PaiseText(a.cost));
    txtOPDepNew->setText(PaiseText(a.Accum_Shown()));
    qint64 current = 0;
    try {
        current = orv::assets::Retirement_Depreciation(App_Conn(), a, *period, r.entry.date, a.cost, a.ncc, a.Accum_Shown());
    } catch (const orv::db::DbError&) {
        // No figure is better than a wrong one: Confirm waits for a Retire that works.
        Clear_Result();
        throw;
    }
    r.figures = orv::assets::Full_Retirement_Result(a, current, r.entry.realisable);
    txtCurDeprn->setText(PaiseText(r.figures.current));
    txtWDVNew->setText(PaiseText(r.figures.closingWdv));
    txtProfitLoss->setText(PaiseText(r.figures.profit));
    result_ = r;
    save_.Allow(true);
}

void Ast_RetireFull::Declare_Save() {
    using orv::db::Refusal;
    save_.button = Cmd_Confirm;
    save_.check = [this] {
        if (txtTaxBlock->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Define Tax Block")).Focus(cmdTaxBlock);
        if (!asset_ || !result_)
            throw Refusal(QStringLiteral("Can not Confirm Since Retirement Results not Known")).Focus(Cmd_Retire);
    };
    save_.write = [this](orv::db::Connection& c) {
        const auto e = Invoiced_Entry(result_->entry, txtInvNo, dtpInvDate, txtCustomer, txtTaxBlock);
        jv_ = orv::assets::Write_Full_Retirement(c, *asset_, e, result_->figures);
    };
    save_.failurePrefix = QStringLiteral("Error : \nError: ");
    save_.failureStyle = vbCritical;
    save_.failureTitle = QStringLiteral("Error");
    save_.saved = [this] {
        Show_Retirement_Jv(Frame_JV, jv_, result_->figures.profit);
        Cmd_Retire->setEnabled(false);
    };
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Asset Retirement Information Saved.");
    save_.messageTitle = QStringLiteral("Message");
}
