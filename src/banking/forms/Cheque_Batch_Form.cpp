/*
 * Lays out the batch picks and the grid and brings the form back to its defaults. A derived form
 * calls Build_Batch_Box and passes the returned layout to Add_Batch_Grid; its own Batch_Click and
 * Own_Defaults are reached later through the buttons and Set_Batch_Defaults.
 */
#include "banking/forms/Cheque_Batch_Form.h"

#include "app/kit/Form_Utilities.h"
#include "banking/forms/Batch_Form_Kit.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace orv::banking {

QVBoxLayout* Cheque_Batch_Form::Build_Batch_Box(bool batchTyped,
                                                const std::function<void(QWidget* box, Form_Rows& rows)>& more) {
    auto* outer = new QVBoxLayout(this);
    auto* det = Named(new QGroupBox(this), "Fra_BatchDet");
    Form_Rows rows(det, true);
    const auto [company, bank, batch] = Add_Batch_Picks(rows, batchTyped);
    Txt_Company = company.box;
    txt_Bank = bank.box;
    Txt_Batch_No = batch.box;
    // The picks exist by now, so the form's own rows can already use Txt_Company, txt_Bank and
    // Txt_Batch_No.
    more(det, rows);
    outer->addWidget(det);
    On(company.button, &QPushButton::clicked, this, [this] { Company_Click(); });
    On(bank.button, &QPushButton::clicked, this, [this] { Bank_Click(); });
    On(batch.button, &QPushButton::clicked, this, [this] { Batch_Click(); });
    return outer;
}

void Cheque_Batch_Form::Add_Batch_Grid(QVBoxLayout& outer) {
    VSFG = Named(new VSFlexGrid(this), "VSFG");
    outer.addWidget(VSFG, 1);
}

void Cheque_Batch_Form::Form_Load() { Set_Batch_Defaults(); }

void Cheque_Batch_Form::Bank_Click() {
    Pick_Bank_Of_Company(Txt_Company, txt_Bank, nullptr, [this] { Init_Batch_Grid(); });
}

void Cheque_Batch_Form::Set_Batch_Defaults() {
    Set_Default_Company(Txt_Company);
    Get_Batch_Bank_Sql(txt_Bank, 1);
    // Runs last, so what the derived form sets here stands.
    Own_Defaults();
}

void Cheque_Batch_Form::Company_Click() {
    Reset_Form(*this);
    // The same reset as in Clear, done before the pick so that it cannot wipe the newly picked
    // company.
    Set_Batch_Defaults();
    Repick_Batch_Company(Txt_Company, txt_Bank);
}

void Cheque_Batch_Form::Clear() {
    Reset_Form(*this);
    Set_Batch_Defaults();
}

void Cheque_Batch_Form::Require_Bank() const {
    if (txt_Bank->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Bank"), vbCritical);
}

} // namespace orv::banking
