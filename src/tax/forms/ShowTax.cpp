#include "tax/forms/ShowTax.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "tax/core/Tax_Amounts.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace orv::ui;
using orv::typed::Kind;

ShowTax::ShowTax() {
    setWindowTitle(QStringLiteral("Tax Details"));
    auto* grid = new QGridLayout(this);
    auto label = [&](int row, const char* text) { grid->addWidget(new QLabel(QString::fromLatin1(text), this), row, 0); };

    txtTaxType = Named(new QLineEdit(this), "txtTaxType");
    txtTaxCode = Named(new QLineEdit(this), "txtTaxCode");
    cmdTaxCode = Named(new QPushButton(QStringLiteral("...."), this), "cmdTaxCode");
    cmdTaxCode->setFixedWidth(32);
    txtTaxableAmt = Named(new QLineEdit(this), "txtTaxableAmt");
    txtPerc = Named(new QLineEdit(this), "txtPerc");
    txtTaxAmt = Named(new QLineEdit(this), "txtTaxAmt");
    txtTaxDrCr = Named(new QLineEdit(this), "txtTaxDrCr");
    txtTaxDrCr->setFixedWidth(32);
    DTP = Named(new DTPicker(this), "DTP");
    DTP->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    for (QLineEdit* box : {txtTaxableAmt, txtPerc, txtTaxAmt}) box->setAlignment(Qt::AlignRight);
    // The taxable amount and the tax are amounts the line books, of either
    // sign as the line's own: what is not one (junk, an exponent, a third
    // decimal) is refused as the amount cells refuse it. The rate is the tax
    // code's, or the one a typed tax stands for: the program's own.
    Set_Kind(txtTaxableAmt, Kind::Of_Column(QStringLiteral("ZB_FIN_TRXTAX"), QStringLiteral("TX_TAXABLE_AMT")).Signed());
    Set_Kind(txtTaxAmt, Kind::Of_Column(QStringLiteral("ZB_FIN_TRXTAX"), QStringLiteral("TX_TAX_AMOUNT")).Signed());

    label(0, "Tax Type");
    grid->addWidget(txtTaxType, 0, 1);
    label(1, "Tax Code");
    grid->addWidget(txtTaxCode, 1, 1);
    grid->addWidget(cmdTaxCode, 1, 2);
    label(2, "Taxable Amount");
    grid->addWidget(txtTaxableAmt, 2, 1);
    label(3, "Percentage");
    grid->addWidget(txtPerc, 3, 1);
    label(4, "Tax Amount");
    grid->addWidget(txtTaxAmt, 4, 1);
    grid->addWidget(txtTaxDrCr, 4, 2);
    label(5, "Docdate");
    grid->addWidget(DTP, 5, 1);

    cmdOk = Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
    cmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
    // Enter in a box is not OK: the dialog has no default button.
    for (QPushButton* b : {cmdTaxCode, cmdOk, cmdCancel}) b->setAutoDefault(false);
    Set_Button_Picture(cmdOk, QStringLiteral("TICK"));
    Set_Button_Picture(cmdCancel, QStringLiteral("CANCEL"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 6, 0, 1, 3);

    // The focus opens on the tax-code button, or on the taxable amount when
    // the button is disabled.
    setTabOrder(cmdTaxCode, txtTaxableAmt);
    setTabOrder(txtTaxableAmt, txtTaxDrCr);
    setTabOrder(txtTaxDrCr, cmdOk);
    setTabOrder(cmdOk, cmdCancel);

    On(cmdTaxCode, &QPushButton::clicked, this, [this] { cmdTaxCode_Click(); });
    On(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    On(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    On_Validate(txtPerc, [this](bool&) { Compute_Amount(); });
    On_Validate(txtTaxableAmt, [this](bool&) { Compute_Amount(); });
    On_Validate(txtTaxAmt, [this](bool&) { Amount_Left(); });
    On_Validate(txtTaxDrCr, [this](bool& cancel) { Side_Left(cancel); });

    Fresh_Start();
}

void ShowTax::Form_Load() { Center_Form(*this); }

void ShowTax::Form_Unload(bool& cancel) {
    // Closing the window keeps the dialog (and its results) for the caller;
    // only the caller releases it.
    if (releasing_) return;
    cancel = true;
    Close_Dialog();
}

void ShowTax::Fresh_Start() {
    OkClk = false;
    Tax_Cancel.clear();
    for (QLineEdit* box : {txtTaxType, txtTaxCode, txtTaxableAmt, txtPerc, txtTaxAmt, txtTaxDrCr}) box->clear();
    for (QLineEdit* box : {txtTaxType, txtTaxCode, txtPerc, txtTaxAmt}) box->setReadOnly(true);
    txtTaxableAmt->setReadOnly(false);
    txtTaxDrCr->setReadOnly(false);
    cmdTaxCode->setEnabled(true);
    needsFreshStart_ = false;
}

void ShowTax::Prepare() {
    if (needsFreshStart_) Fresh_Start();
}

void ShowTax::Show_Dialog() {
    Prepare();
    // A window that opens with its tax code and rate already given (a
    // supplier's own TDS code) shows the tax they make on the taxable value.
    if (txtTaxAmt->text().trimmed().isEmpty() && !txtTaxCode->text().trimmed().isEmpty()) Compute_Amount();
    if (cmdTaxCode->isEnabled()) cmdTaxCode->setFocus();
    else txtTaxableAmt->setFocus();
    Show_Modal();
}

void ShowTax::Close_Dialog() {
    needsFreshStart_ = true;
    Hide();
}

void ShowTax::Reset_Results() {
    Tax_type.clear();
    tax_code.clear();
    tax_able = QStringLiteral("0");
    tax_perc = QStringLiteral("0");
    Tax_Amt = 0;
    Tax_DrCr.clear();
}

void ShowTax::Release_Dialog() {
    releasing_ = true;
    Unload();
}

void ShowTax::show_tax(const QString& taxtype, qint64 taxableamt, const QString& TaxableDrCr, const QString& glcode,
                       const QDate& docdate) {
    Prepare();
    if (!Tax_type.isEmpty()) {
        txtTaxType->setText(Tax_type);
        txtTaxCode->setText(tax_code);
        txtPerc->setText(tax_perc);
        txtTaxableAmt->setText(tax_able);
        txtTaxAmt->setText(orv::money::PlainPaiseText(Tax_Amt));
        txtTaxDrCr->setText(Tax_DrCr);
    } else {
        txtTaxableAmt->setText(orv::money::PlainPaiseText(taxableamt));
        txtTaxDrCr->setText(TaxableDrCr.trimmed() == QLatin1String("D") ? QStringLiteral("C") : QStringLiteral("D"));
        txtTaxType->setText(taxtype);
        glCode_ = glcode;
    }
    DTP->Set_Value(docdate);
    Show_Dialog();
}

void ShowTax::Compute_Amount() {
    const std::optional<qint64> tax =
        Tax_Amount(txtTaxType->text(), orv::ui::Shown_Figure(txtPerc), Typed_Figure(txtTaxableAmt));
    if (!tax) {
        txtTaxAmt->clear();
        throw orv::db::Refusal(orv::money::Too_Wide_Text(QStringLiteral("The tax amount")), vbInformation)
            .Focus(txtTaxableAmt);
    }
    txtTaxAmt->setText(orv::money::PaiseText(*tax));
}

void ShowTax::cmdTaxCode_Click() {
    // From dates left empty count from the first day the codes were kept.
    const QDate firstDay(2001, 4, 1);
    const QDate on = DTP->Value();
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT XM_TAXCODE, XM_TAXDESC, XM_RATE FROM ZB_TAXMST WHERE XM_TAXTYPE = ? "
                                 "AND (XM_GLCODE = ? OR XM_GLCODE IS NULL) AND XM_ACTIVE_YN = 'Y' "
                                 "AND COALESCE(XM_FROM_DATE, ?) <= ? AND (XM_TO_DATE IS NULL OR XM_TO_DATE >= ?)"),
                  {txtTaxType->text().toUpper(), glCode_.toUpper(), firstDay, on, on},
                  App_Conn(), 2, QStringLiteral("Select Tax Code"), 5500, 1300);
    const Lov_Picker pick = Get_Lov_Object();
    if (!pick.Chosen()) {
        txtTaxCode->clear();
        return;
    }
    txtTaxCode->setText(pick.Get_Column_1());
    // The rate as the tax code keeps it, its decimals exactly.
    txtPerc->setText(orv::money::Plain_Text(orv::typed::Shown_Figure(pick.Get_Column_3())));
    Compute_Amount();
    txtTaxAmt->setReadOnly(!Tax_Amount_Typed(txtTaxType->text()));
    txtPerc->setReadOnly(true);
}

void ShowTax::Amount_Left() {
    if (txtTaxAmt->isReadOnly() || !Tax_Amount_Typed(txtTaxType->text())) return;
    if (const auto rate = Tax_Rate_For_Amount(Typed_Figure(txtTaxAmt), Typed_Figure(txtTaxableAmt)))
        txtPerc->setText(orv::typed::Figure_Text(*rate));
}

void ShowTax::Side_Left(bool& cancel) {
    const QString side = txtTaxDrCr->text().toUpper();
    if (side.isEmpty()) return;
    if (side != QLatin1String("D") && side != QLatin1String("C")) {
        cancel = true;
        throw orv::db::Refusal(QStringLiteral("Invalid Dr/Cr flag"));
    }
    txtTaxDrCr->setText(side);
    Compute_Amount();
}

void ShowTax::cmdOk_Click() {
    if (txtTaxCode->text().trimmed().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Tax Code."), vbInformation).Focus(cmdTaxCode);
    }
    // Either box's refused text refuses OK, focused on it.
    qint64 taxPaise = Typed_Paise(txtTaxAmt);
    Typed_Paise(txtTaxableAmt);
    // A tax worked out from the rate is worked out again from the boxes as
    // they stand, never taken from its box (a refused taxable amount left
    // it empty); one that is typed is taken as typed.
    if (!Tax_Amount_Typed(txtTaxType->text())) {
        Compute_Amount();
        taxPaise = Typed_Paise(txtTaxAmt);
    }
    Tax_Amt = taxPaise;
    Tax_DrCr = txtTaxDrCr->text();
    Tax_type = txtTaxType->text();
    tax_code = txtTaxCode->text();
    tax_perc = txtPerc->text();
    tax_able = txtTaxableAmt->text();
    OkClk = true;
    Close_Dialog();
}

void ShowTax::cmdCancel_Click() {
    if (txtTaxCode->text().trimmed().isEmpty()) Tax_Cancel = QStringLiteral("C");
    Close_Dialog();
}
