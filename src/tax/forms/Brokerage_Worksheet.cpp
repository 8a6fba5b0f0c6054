/*
 * Builds the window that the brokerage worksheets share and connects it to the Worksheet_Frame it
 * owns. A derived worksheet passes its setup to the constructor and calls Build, which creates the
 * header controls and gives the frame its callbacks; through these the frame later reaches the
 * derived View and Own_Defaults.
 */
#include "tax/forms/Brokerage_Worksheet.h"

#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::tax {

using namespace orv::ui;

Brokerage_Worksheet::Brokerage_Worksheet(Worksheet_Setup setup)
    : frame_(std::make_unique<Worksheet_Frame>(*this, std::move(setup))) {}

Brokerage_Worksheet::~Brokerage_Worksheet() = default;

Worksheet_Setup Brokerage_Worksheet_Setup() {
    Worksheet_Setup s;
    s.companyNameTitle = QStringLiteral("Name");
    s.defaultCode = QStringLiteral("1");
    s.defaultName = QStringLiteral("Velmont & Co Pvt. Ltd.");
    s.autoSearch = 2;
    s.printFile = QStringLiteral("calc_st.txt");
    s.printTitle = QStringLiteral("Service Tax Calculation on Brokerage(QV)");
    return s;
}

QVBoxLayout& Brokerage_Worksheet::Build(const QString& title, const QString& fromCaption,
                                        const std::function<void(Form_Rows&)>& incomeRow) {
    setWindowTitle(title);
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    frame_->Add_Company_Row(rows);
    // With a row of the worksheet's own, txtTrxType stays null, so code that reads it has to test
    // it first, as the headings callback does.
    if (incomeRow) {
        incomeRow(rows);
    } else {
        const Pick_Row type = rows.Pick("txtTrxType", "cmdTrxType", QStringLiteral("Income Type"), {.readOnly = true});
        txtTrxType = type.box;
        type.button->setText(QStringLiteral("..."));
        On(type.button, &QPushButton::clicked, this, [this] { frame_->Pick_Income_Type(txtTrxType); });
    }
    dtp_from_prd = rows.Date("dtp_from_prd", fromCaption);
    dtp_to_prd = rows.Date("dtp_to_prd", QStringLiteral("To"));
    outer->addLayout(rows.Layout());
    frame_->Add_Grid_And_Buttons(*outer);

    // The income type stays through Clear and a company pick.
    frame_->set_defaults = [this] {
        // Own_Defaults runs last, so a worksheet can replace the months set here.
        dtp_from_prd->Set_Value(Worksheet_Frame::This_Month());
        dtp_to_prd->Set_Value(Worksheet_Frame::This_Month());
        Own_Defaults();
    };
    frame_->view = [this] { View(); };
    frame_->headings = [this] {
        // The second heading line is empty when the worksheet brought its own income control.
        return std::pair{Receipts_Heading(dtp_from_prd->Value(), dtp_to_prd->Value()),
                         txtTrxType ? txtTrxType->text() : QString()};
    };
    return *outer;
}

void Brokerage_Worksheet::Form_Load() { frame_->Form_Load(); }

void Brokerage_Worksheet::Form_Activate() { frame_->Maximize(); }

void Brokerage_Worksheet::Open_Rows(orv::db::Recordset& rs, const QString& sql, const QVariantList& values) {
    rs.Open(sql, values);
    // The refusal is thrown before the caller has touched its grid, so a fill after this call can
    // count on at least one row.
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
}

} // namespace orv::tax
