#include "tax/forms/STax_Template_old.h"

#include "tax/forms/Worksheet_Frame.h"

#include "platform/db/Reckon.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

STax_Template_old::STax_Template_old() {
    setWindowTitle(QStringLiteral("Service tax"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    // The rate and the two received figures work out the payable a journal
    // is made of: each is read whole by its kind ("2x5" is no 2 %), the
    // received amounts as the number typed, of either sign. The outstanding
    // figures are only printed, as typed.
    Txt_Stax_Perc = rows.Typed("Txt_Stax_Perc", QStringLiteral("Service Tax %"), Kind::Percentage(2));
    Txt_OSInc = rows.Text("Txt_OSInc", QStringLiteral("Outstanding Income"));
    Txt_OSStax = rows.Text("Txt_OSStax", QStringLiteral("Outstanding S.Tax"));
    Txt_RecvdInc = rows.Money("Txt_RecvdInc", QStringLiteral("Received Income"), {}, Kind::Amount().Signed());
    Txt_RecvdStax = rows.Money("Txt_RecvdStax", QStringLiteral("Received S.Tax"), {}, Kind::Amount().Signed());
    outer->addLayout(rows.Layout());
    auto* results = Named(new QGroupBox(QStringLiteral("Results"), this), "Frame1");
    Form_Rows res(results, true);
    Txt_DervInc = res.Text("Txt_DervInc", QStringLiteral("Derived Income"), {.readOnly = true});
    Txt_BalInc = res.Text("Txt_BalInc", QStringLiteral("Balance Income"), {.readOnly = true});
    Txt_ReduceInc = res.Text("Txt_ReduceInc", QStringLiteral("Reduced Income"), {.readOnly = true});
    Txt_StaxPay = res.Text("Txt_StaxPay", QStringLiteral("S.Tax Payable"), {.readOnly = true});
    outer->addWidget(results);
    auto* buttons = new QHBoxLayout;
    auto* calc = Named(new QPushButton(QStringLiteral("Calculate"), this), "Cmd_calculate");
    auto* jv = Named(new QPushButton(QStringLiteral("Create JV"), this), "Cmd_JV");
    auto* print = Named(new QPushButton(QStringLiteral("Print"), this), "Cmd_Print");
    auto* close = Named(new QPushButton(QStringLiteral("Close"), this), "Cmd_Close");
    for (QPushButton* b : {calc, jv, print, close}) buttons->addWidget(b);
    outer->addLayout(buttons);
    On(calc, &QPushButton::clicked, this, [this] { Cmd_calculate_Click(); });
    On(jv, &QPushButton::clicked, this, [this] { Cmd_JV_Click(); });
    On(print, &QPushButton::clicked, this, [this] { Cmd_Print_Click(); });
    On(close, &QPushButton::clicked, this, [this] { Unload(); });
}

void STax_Template_old::Form_Load() { Center_Form(*this); }

namespace {
struct Worked { qint64 derived = 0, balance = 0, reduced = 0, payable = 0; };

// Every result from the boxes typed, all of them or none: each step is
// reckoned exactly and rounded once to the paisa, and the next takes the
// two-decimal figure before it.
Worked Work_Out(const orv::money::Figure& rate, qint64 receivedStax, qint64 receivedIncome) {
    if (rate.digits == 0) throw orv::db::Refusal(QStringLiteral("Enter Sevice tax %"), vbOKOnly);
    using orv::money::Reckoning;
    const auto paise = [](const Reckoning& r) {
        const std::optional<qint64> p = r.Paise();
        if (!p) throw orv::db::Refusal(orv::money::Too_Wide_Text(QStringLiteral("The figure")), vbOKOnly);
        return *p;
    };
    const std::optional<orv::money::Figure> ratePlus100 = orv::money::Figure_Plus(rate, orv::money::Figure{100, 0});
    Worked w;
    w.derived = paise(Reckoning(receivedStax).Times(100).Over(rate));
    w.balance = paise(Reckoning(receivedIncome - w.derived));
    w.reduced = paise(Reckoning(w.balance).Times(100).Over(ratePlus100.value_or(orv::money::Figure{})));
    w.payable = paise(Reckoning(w.reduced).Percent(rate));
    return w;
}
} // namespace

void STax_Template_old::Cmd_calculate_Click() {
    // A refusal leaves the results as they were, none of them half new.
    const Worked w = Work_Out(Typed_Figure(Txt_Stax_Perc), Typed_Paise(Txt_RecvdStax), Typed_Paise(Txt_RecvdInc));
    Txt_DervInc->setText(orv::money::PaiseText(w.derived));
    Txt_BalInc->setText(orv::money::PaiseText(w.balance));
    Txt_ReduceInc->setText(orv::money::PaiseText(w.reduced));
    Txt_StaxPay->setText(orv::money::PaiseText(w.payable));
}

void STax_Template_old::Cmd_JV_Click() {
    // Never calculated: nothing to hand over.
    if (Txt_StaxPay->text().trimmed().isEmpty()) return;
    // The payable is worked out again from the boxes as they stand, never
    // taken from its box: a rate or an amount changed, or a Calculate
    // refused, since the box was written would hand over a stale figure.
    Cmd_calculate_Click();
    const qint64 payable = orv::ui::Shown_Paise(Txt_StaxPay);
    if (payable == 0) return;
    // The payable, whatever its sign, on both lines; the GL codes are the user's.
    const QString amount = orv::money::PlainPaiseText(payable);
    auto line = [&](const char* particulars, const char* side) {
        return QVariantMap{{QStringLiteral("GLCode"), QString()},
                           {QStringLiteral("Particulars"), QString::fromLatin1(particulars)},
                           {QStringLiteral("Team"), QStringLiteral("AI")},
                           {QStringLiteral("Location"), QStringLiteral("ALL")},
                           {QString::fromLatin1(side), amount}};
    };
    orv::tax::Hand_To_Journal(QStringLiteral("Ent_JV_IncAccr"), 0,
                              {line("Income", "AmountDr"), line("Service Tax Receivable", "AmountCr")});
}

void STax_Template_old::Cmd_Print_Click() {
    Wait_Cursor wait;
    const QString dashes(37, QLatin1Char('-'));
    const QString indent(9, QLatin1Char(' '));
    orv::shell::Report_File f(g_AppDataPath + QStringLiteral("\\stax.TXT"));
    Init_Printer_Codes();
    auto line = [&](const QString& text = QString()) { f.Print_Line(indent + text); };
    auto figure = [&](const char* label, const QString& text, bool gap = true) {
        line(QString::fromLatin1(label).leftJustified(20) + text);
        if (gap) line();
    };
    line();
    line();
    line(dashes);
    line(QStringLiteral("Service Tax on Income Received"));
    line(dashes);
    figure("Sevice Tax %", Txt_Stax_Perc->text());
    figure("Outstanding Income", Txt_OSInc->text());
    figure("Outstanding S.Tax", Txt_OSStax->text());
    figure("Received Income", Txt_RecvdInc->text());
    figure("Received S.tax", Txt_RecvdStax->text(), false);
    line(dashes);
    figure("Derived Income", Txt_DervInc->text());
    figure("Balance Income", Txt_BalInc->text());
    figure("Reduced Income", Txt_ReduceInc->text());
    figure("S.Tax Payable", Txt_StaxPay->text());
    line(dashes);
    line();
    // A longer short name is printed whole rather than refused.
    f.Print(indent + QStringLiteral("Entered By:") + g_UserShortName.rightJustified(6));
    f.Tab(40);
    f.Print_Line(QStringLiteral("Approve by: "));
    line(QStringLiteral("           ") + Format_Sql_Date(App_Conn().ServerNow().date()));
    f.Close();
    Print_File(f.Path());
}
