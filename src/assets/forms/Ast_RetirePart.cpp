#include "assets/forms/Ast_RetirePart.h"
#include "assets/forms/Asset_Form_Kit.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/forms/Retirement_Jv_Frame.h"
#include "platform/db/Reckon.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Validate.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;

namespace {

// A number box: junk is refused by its kind and keeps the focus, a number of
// either sign is shown "0.00", an empty box may be left. Nothing, or less, is
// refused by the retirement's own checks.
void Number_Box(QLineEdit* box, std::function<void()> left) {
    On_Validate(box, [box, left](bool&) {
        if (left) left();
        if (!Typed_Empty(box)) box->setText(PaiseText(Typed_Paise(box)));
    });
}

// A number box's kind: the column its figure is written to, of either sign.
orv::typed::Kind Number_Kind(const char* table, const char* column) {
    return orv::typed::Kind::Of_Column(QLatin1String(table), QLatin1String(column)).Signed();
}

QLabel* Mark(QWidget* parent, const char* name) {
    auto* l = Named(new QLabel(QStringLiteral("*"), parent), name);
    l->setStyleSheet(QStringLiteral("color: red"));
    return l;
}

}  // namespace

Ast_RetirePart::Ast_RetirePart() {
    setWindowTitle(QStringLiteral("Retire Assets (Part)"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    auto* assetFrame = Named(new QGroupBox(this), "Fra_Asset");
    Form_Rows asset(assetFrame, true);
    const Pick_Row company = asset.Pick("TxtCompany", "cmdCompany", QStringLiteral("Company"), {.width = 220, .readOnly = true});
    TxtCompany = company.box;
    cmdCompany = company.button;
    cmdCompany->setText(QStringLiteral("...."));
    txt_Asset_Code = asset.Text("txt_Asset_Code", QStringLiteral("Asset Code"), {.width = 100, .readOnly = true});
    txt_Description = Named(new QLineEdit(assetFrame), "txt_Description");
    txt_Description->setReadOnly(true);
    txt_Description->setFixedWidth(220);
    asset.Add(txt_Description);
    txt_Year = asset.Text("txt_Year", QStringLiteral("Year of Addition"), {.width = 100, .readOnly = true});
    txt_Quantity = asset.Text("txt_Quantity", QStringLiteral("Quantity"), {.width = 100, .readOnly = true});
    txt_Asset_Cost = Shown_Figure_Box(asset, "txt_Asset_Cost", QStringLiteral("Asset Cost"));
    txt_Salvage_Val = Shown_Figure_Box(asset, "txt_Salvage_Val", QStringLiteral("Salvage Value"));
    txt_Accum_Deprn = Shown_Figure_Box(asset, "txt_Accum_Deprn", QStringLiteral("Accum. Deprn."));
    txt_WDV = Shown_Figure_Box(asset, "txt_WDV", QStringLiteral("W. D. V."));
    txt_net_carrying_Cost = Shown_Figure_Box(asset, "txt_net_carrying_Cost", QStringLiteral("Net Carrying Cost"));
    top->addWidget(assetFrame);

    auto* middle = new QVBoxLayout;
    top->addLayout(middle);
    auto* saleFrame = Named(new QGroupBox(this), "Fra_Sale");
    Form_Rows sale(saleFrame, true);
    dtp_Retire_Date = sale.Date("dtp_Retire_Date", QStringLiteral("Retirement Date"));
    txt_Real_Val = sale.Money("txt_Real_Val", QStringLiteral("Realisable Value"), {}, Number_Kind("ZB_FA_RETIREMENT", "FT_SALE_VALUE"));
    txt_InvNo = sale.Text("txt_InvNo", QStringLiteral("Invoice No"), {.max = 30});
    dtp_InvDate = sale.Date("dtp_InvDate", QStringLiteral("Invoice Date"), true);
    txt_Customer = sale.Text("txt_Customer", QStringLiteral("Customer"), {.max = 100});
    const Pick_Row block = sale.Pick("txt_TaxBlock", "cmd_TaxBlock", QStringLiteral("Tax Block"), {.width = 100, .readOnly = true});
    txt_TaxBlock = block.box;
    cmd_TaxBlock = block.button;
    for (int row = 0; row < 6; ++row) sale.Layout()->addWidget(Mark(saleFrame, nullptr), row, 4);
    middle->addWidget(saleFrame);

    auto* byFrame = Named(new QGroupBox(QStringLiteral("Retirement by"), this), "Fra_RetireBy");
    auto* by = new QGridLayout(byFrame);
    optQuantity = Named(new QRadioButton(QStringLiteral("Quantity"), byFrame), "optQuantity");
    optValue = Named(new QRadioButton(QStringLiteral("Value"), byFrame), "optValue");
    // The part retired becomes the split-off asset's quantity or cost.
    txt_Qty_Retire = Make_Typed_Box(byFrame, "txt_Qty_Retire", Number_Kind("ZB_FA_ASSETS_HEADER", "AH_QUANTITY"));
    txt_Val_Retire = Make_Typed_Box(byFrame, "txt_Val_Retire", Number_Kind("ZB_FA_ASSETS_HEADER", "AH_ASSET_COST"));
    Label38 = Mark(byFrame, "Label38");
    Label39 = Mark(byFrame, "Label39");
    by->addWidget(optQuantity, 0, 0);
    by->addWidget(txt_Qty_Retire, 0, 1);
    by->addWidget(Label38, 0, 2);
    by->addWidget(optValue, 1, 0);
    by->addWidget(txt_Val_Retire, 1, 1);
    by->addWidget(Label39, 1, 2);
    middle->addWidget(byFrame);

    auto* retired = Named(new QGroupBox(QStringLiteral("Retirement Result"), this), "Fra_Result");
    Form_Rows ret(retired, true);
    txt_RetQty = Shown_Figure_Box(ret, "txt_RetQty", QStringLiteral("Quantity"));
    txt_RetCost = Shown_Figure_Box(ret, "txt_RetCost", QStringLiteral("Asset Cost"));
    txt_RetAccumDeprn = Shown_Figure_Box(ret, "txt_RetAccumDeprn", QStringLiteral("Accum. Deprn."));
    txt_CurDeprn = Shown_Figure_Box(ret, "txt_CurDeprn", QStringLiteral("Current Deprn."));
    txt_RetWDV = Shown_Figure_Box(ret, "txt_RetWDV", QStringLiteral("W. D. V."));
    txt_RetNCC = Shown_Figure_Box(ret, "txt_RetNCC", QStringLiteral("Net Carrying Cost"));
    txt_ProfitLoss = Shown_Figure_Box(ret, "txt_ProfitLoss", QStringLiteral("Profit/Loss"));
    top->addWidget(retired);

    auto* retained = Named(new QGroupBox(QStringLiteral("Retained Values"), this), "Fra_Retained");
    Form_Rows bal(retained, true);
    txt_BalCost = Shown_Figure_Box(bal, "txt_BalCost", QStringLiteral("Asset Cost"));
    txt_BalQty = Shown_Figure_Box(bal, "txt_BalQty", QStringLiteral("Quantity"));
    txt_BalAccumDeprn = Shown_Figure_Box(bal, "txt_BalAccumDeprn", QStringLiteral("Accum. Deprn."));
    txt_BalWDV = Shown_Figure_Box(bal, "txt_BalWDV", QStringLiteral("W. D. V."));
    txt_BalNCC = Shown_Figure_Box(bal, "txt_BalNCC", QStringLiteral("Net Carrying Cost"));
    txt_BalSalvageVal = Shown_Figure_Box(bal, "txt_BalSalvageVal", QStringLiteral("Salvage Value"));
    top->addWidget(retained);

    Button_Strip strip(this, *outer);
    cmd_Retire = strip.Add("cmd_Retire", "RUN", QStringLiteral("Retire"), [this] { cmd_Retire_Click(); });
    cmd_Retire->setToolTip(QStringLiteral("Retire Assets"));
    cmd_Confirm = strip.Add("cmd_Confirm", "TICK", QStringLiteral("Confirm"), [this] { save_.Run(); });
    cmd_Confirm->setToolTip(QStringLiteral("Confirm"));
    auto* close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("&c"), [this] { Unload(); });
    close->setToolTip(QStringLiteral("Close"));
    Frame_JV = Make_Retirement_Jv_Frame(this, *outer);
    Declare_Save();

    On(cmdCompany, &QPushButton::clicked, this, [this] { Pick_Company(TxtCompany); });
    On(cmd_TaxBlock, &QPushButton::clicked, this, [this] {
        if (!Pick_Into(txt_TaxBlock,
                       QStringLiteral("SELECT TG_TAXGROUP AS Code, TG_DESC AS Description FROM ZB_FA_TAXGROUP ORDER BY TG_TAXGROUP"),
                       {}, QStringLiteral("Select Tax Block"))
                 .Chosen())
            cmd_TaxBlock->setFocus();
    });
    On(optQuantity, &QRadioButton::clicked, this, [this] { Option_Click(true); });
    On(optValue, &QRadioButton::clicked, this, [this] { Option_Click(false); });
    On(dtp_Retire_Date, &DTPicker::LostFocus, this, [this] { result_.reset(); });
    Number_Box(txt_Real_Val, [this] { result_.reset(); });
    Number_Box(txt_Qty_Retire, [this] { result_.reset(); });
    Number_Box(txt_Val_Retire, [this] { result_.reset(); });
    for (QLineEdit* box : {txt_Real_Val, txt_Qty_Retire, txt_Val_Retire}) box->installEventFilter(this);
}

bool Ast_RetirePart::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        for (QLineEdit* box : {txt_Real_Val, txt_Qty_Retire, txt_Val_Retire})
            if (watched == box && !Typed_Empty(box) && !Typed_Refused(box))
                box->setText(PaiseText(Typed_Paise(box)));
    return Form::eventFilter(watched, event);
}

void Ast_RetirePart::Form_Load() {
    const QDate today = Get_Server_Date().date();
    dtp_Retire_Date->Set_Value(today);
    dtp_InvDate->Set_Value(today);
    txt_Qty_Retire->setEnabled(false);
    txt_Val_Retire->setEnabled(false);
    Label38->hide();
    Label39->hide();
}

void Ast_RetirePart::Form_Activate() {
    // The two result frames want the whole width.
    if (Is_Mdi_Child()) Frame_Window()->showMaximized();
}

void Ast_RetirePart::Clear_Result() {
    result_.reset();
    for (QLineEdit* box : {txt_RetQty, txt_RetCost, txt_RetAccumDeprn, txt_CurDeprn, txt_RetWDV, txt_RetNCC, txt_ProfitLoss,
                           txt_BalCost, txt_BalQty, txt_BalAccumDeprn, txt_BalWDV, txt_BalNCC, txt_BalSalvageVal}) {
        box->clear();
        Set_Tag(box, QString());
    }
}

void Ast_RetirePart::Populate_Asset(qlonglong assetId) {
    if (assetId == 0) return;
    Ensure_Loaded();
    Center_Form(*this);
    asset_ = orv::assets::Load_Retire_Asset(App_Conn(), assetId);
    Clear_Result();
    lngAssetID = asset_ ? assetId : 0;
    // The retirement is booked under the asset's own company only.
    TxtCompany->setEnabled(!asset_);
    cmdCompany->setEnabled(!asset_);
    if (!asset_) {
        MsgBox(QStringLiteral("Already Marked as Retire"));
        Unload();
        return;
    }
    const orv::assets::Retire_Asset& a = *asset_;
    Set_Tag(TxtCompany, QString::number(a.company));
    TxtCompany->setText(Get_Company_Name(a.company));
    txt_Asset_Code->setText(QString::number(a.code));
    txt_Description->setText(a.description);
    txt_Year->setText(a.year);
    txt_Quantity->setText(QString::number(orv::money::Figure{a.quantity, 2}.Units(0)));
    txt_Asset_Cost->setText(PaiseText(a.cost));
    txt_Salvage_Val->setText(PaiseText(a.salvage));
    txt_Accum_Deprn->setText(PaiseText(a.Accum_Shown()));
    Set_Tag(txt_Accum_Deprn, PaiseText(a.accum));
    txt_WDV->setText(PaiseText(a.Wdv_Shown()));
    Set_Tag(txt_WDV, PaiseText(a.wdv));
    txt_net_carrying_Cost->setText(PaiseText(a.ncc));
    txt_Customer->clear();
    txt_InvNo->clear();
    txt_Real_Val->setText(QStringLiteral("0"));
    dtp_InvDate->Set_Value(QDate());
    txt_TaxBlock->setText(a.taxDesc);
    Set_Tag(txt_TaxBlock, a.taxBlock);
    Show();
}

void Ast_RetirePart::Option_Click(bool byQuantity) {
    result_.reset();
    txt_Qty_Retire->setEnabled(byQuantity);
    txt_Val_Retire->setEnabled(!byQuantity);
    (byQuantity ? txt_Val_Retire : txt_Qty_Retire)->clear();
    Label38->setVisible(byQuantity);
    Label39->setVisible(!byQuantity);
}

void Ast_RetirePart::Validate_Retirement() {
    using orv::db::Refusal;
    if (!optQuantity->isChecked() && !optValue->isChecked())
        throw Refusal(QStringLiteral("Select either Quantity option or Value option"));
    // Nothing, or less than nothing, cannot be retired.
    if (optQuantity->isChecked() && Typed_Paise(txt_Qty_Retire) <= 0)
        throw Refusal(QStringLiteral("Retirement quatity cannot be 0"));
    if (optValue->isChecked() && Typed_Paise(txt_Val_Retire) <= 0)
        throw Refusal(QStringLiteral("Retirement value cannot be 0"));
    const QDate date = dtp_Retire_Date->Value();
    period_ = orv::assets::Find_Retirement_Period(App_Conn(), asset_->company, date);
    // The date box takes the focus through its editor.
    if (!period_) throw Refusal(QStringLiteral("Year Not Opened"), vbInformation).Focus(dtp_Retire_Date->focusProxy());
    if (date < period_->yearStart || date > period_->yearEnd)
        throw Refusal(QStringLiteral("Retirement Date Must Be In Open Year"), vbInformation).Focus(dtp_Retire_Date->focusProxy());
    Typed_Paise(txt_Real_Val);  // a refused text refuses the retirement
    if (asset_->quantity <= Typed_Paise(txt_Qty_Retire))
        throw Refusal(QStringLiteral("The Quantity Retired Must Be Less Than \n The Quantity Available Befor Retirement"),
                      vbInformation);
    if (asset_->cost <= Typed_Paise(txt_Val_Retire))
        throw Refusal(QStringLiteral("The Value Of Asset Must Be Less Than \n The Cost Of Asset Available Befor Retirement"),
                      vbInformation);
}

void Ast_RetirePart::cmd_Retire_Click() {
    if (!asset_) throw orv::db::Refusal(QStringLiteral("Select Asset"));
    Validate_Retirement();
    Clear_Result();
    const orv::assets::Retire_Asset& a = *asset_;
    const bool byQuantity = optQuantity->isChecked();
    QLineEdit* typedBox = byQuantity ? txt_Qty_Retire : txt_Val_Retire;
    Result r;
    r.entry.date = dtp_Retire_Date->Value();
    r.entry.period = *period_;
    r.entry.realisable = Typed_Paise(txt_Real_Val);
    r.figures = orv::assets::Split_Part(a, byQuantity, Typed_Paise(typedBox), typedBox->text().trimmed());
    orv::assets::Part_Result& f = r.figures;
    // A failure leaves no figure: Confirm waits for a Retire that works.
    const qint64 current =
        orv::assets::Retirement_Depreciation(App_Conn(), a, *period_, r.entry.date, f.retCost, f.retNcc, f.retAccum);
    orv::assets::Finish_Part_Result(f, current, r.entry.realisable);
    txt_RetQty->setText(byQuantity ? f.retiredText : PaiseText(f.retQty));
    txt_RetCost->setText(byQuantity ? PaiseText(f.retCost) : f.retiredText);
    txt_RetAccumDeprn->setText(PaiseText(f.retAccum));
    Set_Tag(txt_RetAccumDeprn, PaiseText(f.retAccumTag));
    txt_CurDeprn->setText(PaiseText(f.current));
    txt_RetWDV->setText(PaiseText(f.retClosingWdv));
    Set_Tag(txt_RetWDV, PaiseText(f.retWdvTag));
    txt_RetNCC->setText(PaiseText(f.retClosingNcc));
    txt_ProfitLoss->setText(PaiseText(f.profit));
    txt_BalCost->setText(PaiseText(f.balCost));
    txt_BalQty->setText(PaiseText(f.balQty));
    txt_BalAccumDeprn->setText(PaiseText(f.balAccum));
    Set_Tag(txt_BalAccumDeprn, PaiseText(f.balAccumTag));
    txt_BalWDV->setText(PaiseText(f.balWdv));
    Set_Tag(txt_BalWDV, PaiseText(f.balWdvTag));
    txt_BalNCC->setText(PaiseText(f.balNcc));
    txt_BalSalvageVal->setText(PaiseText(f.balSalvage));
    result_ = r;
}

void Ast_RetirePart::Declare_Save() {
    using orv::db::Refusal;
    save_.button = cmd_Confirm;
    save_.check = [this] {
        const std::pair<bool, const char*> checks[] = {
            {txt_TaxBlock->text().trimmed().isEmpty(), "Select Tax Block"},
            {txt_Real_Val->text().trimmed().isEmpty(), "Enter Realisable Value"},
            {txt_InvNo->text().trimmed().isEmpty(), "Enter Invoice No"},
            {!dtp_InvDate->Value().isValid(), "Enter Invoice Date"},
            {txt_Customer->text().trimmed().isEmpty(), "Enter Customer"},
        };
        for (const auto& [failed, message] : checks)
            if (failed) throw Refusal(QString::fromLatin1(message));
        if (!asset_ || !result_)
            throw Refusal(QStringLiteral("Can not Confirm Since Retirement Results not Known")).Focus(cmd_Retire);
    };
    save_.write = [this](orv::db::Connection& c) {
        const auto e = Invoiced_Entry(result_->entry, txt_InvNo, dtp_InvDate, txt_Customer, txt_TaxBlock);
        jv_ = orv::assets::Write_Part_Retirement(c, *asset_, e, result_->figures);
    };
    save_.failureStyle = vbCritical;
    save_.failureTitle = QStringLiteral("Error");
    save_.saved = [this] {
        Show_Retirement_Jv(Frame_JV, jv_, result_->figures.profit);
        cmd_Retire->setEnabled(false);
    };
    save_.disableAfterSave = true;
    save_.message = QStringLiteral("Asset Retirement Saved!");
    save_.messageTitle = QStringLiteral("Message");
}
