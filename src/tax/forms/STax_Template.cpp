/*
 * Splits a receipt that already includes service tax into income, tax and cess, and shows the
 * three figures. The date picker governs the rates: on load and on each change DTP_Change looks
 * them up and shows them in read-only boxes. Cmd_calculate_Click looks them up again for the same
 * date and passes them, with the typed amount, to Split_Inclusive. The date and the amount are
 * therefore the only inputs, and the rate boxes are display only.
 */
#include "tax/forms/STax_Template.h"

#include "tax/core/STax_Split.h"

#include "app/App_Conn.h"
#include "platform/db/Connection.h"
#include "app/kit/Form_Utilities.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

STax_Template::STax_Template() {
    setWindowTitle(QStringLiteral("Service tax"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(
        Named(new QLabel(QStringLiteral("Calculation of Service Tax /Cess  when Receipt is inclusive."), this), "Label1"));
    Form_Rows rows(this);
    DTP = rows.Date("DTP", QStringLiteral("Date of Accrual JV"));
    DTP->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    // The number typed, of either sign: the split takes it as it is.
    Txt_RecvdInc = rows.Money("Txt_RecvdInc", QStringLiteral("Amount Received"), {}, orv::typed::Kind::Amount().Signed());
    auto* rates = new QWidget(this);
    auto* ratesRow = new QHBoxLayout(rates);
    ratesRow->setContentsMargins(0, 0, 0, 0);
    Txt_Stax_Perc = Named(new QLineEdit(rates), "Txt_Stax_Perc");
    Txt_Stax_Perc->setReadOnly(true);
    Txt_Stax_Perc->setToolTip(QStringLiteral("Service Tax"));
    Txt_Cess_Perc = Named(new QLineEdit(rates), "Txt_Cess_Perc");
    Txt_Cess_Perc->setReadOnly(true);
    Txt_Cess_Perc->setToolTip(QStringLiteral("Education Cess"));
    ratesRow->addWidget(Txt_Stax_Perc);
    ratesRow->addWidget(new QLabel(QStringLiteral("+"), rates));
    ratesRow->addWidget(Txt_Cess_Perc);
    rows.Add(rates, QStringLiteral("Service Tax %"));
    outer->addLayout(rows.Layout());

    auto* results = Named(new QGroupBox(QStringLiteral("Results"), this), "Frame1");
    Form_Rows res(results, true);
    Txt_Recv_Inc = res.Text("Txt_Recv_Inc", QStringLiteral("Income "), {.readOnly = true});
    Txt_Rec_Stax = res.Text("Txt_Rec_Stax", QStringLiteral("Service Tax"), {.readOnly = true});
    Txt_Rec_Cess = res.Text("Txt_Rec_Cess", QStringLiteral("Ed. Cess"), {.readOnly = true});
    outer->addWidget(results);

    auto* buttons = new QHBoxLayout;
    auto* calc = Named(new QPushButton(QStringLiteral("Calculate"), this), "Cmd_calculate");
    auto* print = Named(new QPushButton(QStringLiteral("Print"), this), "Cmd_Print");
    auto* close = Named(new QPushButton(QStringLiteral("Close"), this), "Cmd_Close");
    buttons->addWidget(calc);
    buttons->addWidget(print);  // the figures are on screen; nothing is printed
    buttons->addWidget(close);
    outer->addLayout(buttons);

    On(DTP, &DTPicker::Change, this, [this] { DTP_Change(); });
    On(calc, &QPushButton::clicked, this, [this] { Cmd_calculate_Click(); });
    On(close, &QPushButton::clicked, this, [this] { Unload(); });
}

void STax_Template::Form_Load() {
    Center_Form(*this);
    // The date comes from the database connection rather than the workstation clock, and must be
    // set before DTP_Change, which reads it back from the picker.
    DTP->Set_Value(App_Conn().ServerNow().date());
    // Called directly so that the rate boxes are filled at opening whether or not setting the
    // value raises Change.
    DTP_Change();
}

void STax_Template::DTP_Change() {
    const orv::tax::STax_Rates r = orv::tax::STax_Rates_On(DTP->Value());
    Txt_Stax_Perc->setText(QString::number(r.staxPercent));
    // The key of the rate record travels in the tag of the tax box, so the key and the percentage
    // shown change together.
    Set_Tag(Txt_Stax_Perc, r.key);
    Txt_Cess_Perc->setText(QString::number(r.cessPercent));
}

void STax_Template::Cmd_calculate_Click() {
    // The amount is counted in paise: 1500.00 typed gives 150000. Only zero is refused below, so a
    // negative receipt goes on to the split.
    const qint64 received = Typed_Paise(Txt_RecvdInc);
    if (received == 0) {
        throw orv::db::Refusal(QStringLiteral("Enter received amount"), vbOKOnly);
    }
    // Taken from the date again, not parsed from the rate boxes, so the split never depends on how
    // a percentage was formatted.
    const orv::tax::STax_Rates rates = orv::tax::STax_Rates_On(DTP->Value());
    const orv::tax::STax_Split s = orv::tax::Split_Inclusive(received, rates);
    Txt_Rec_Stax->setText(QString::number(s.stax));
    Txt_Rec_Cess->setText(QString::number(s.cess));
    // The income is held in paise and needs PaiseText to become an amount, while the tax and cess
    // above are written as the plain numbers the split returns.
    Txt_Recv_Inc->setText(orv::money::PaiseText(s.incomePaise));
}
