/*
 * Shows the single set of HR parameters for editing and writes it back whole. Checking happens in
 * three stages: validators limit what can be typed, the boxes' kinds read the figures, and
 * Check_Hr_Parameters tests the entries at save before anything is stored. An empty figure box
 * stands for no value, both on loading and on saving.
 */
#include "payroll/forms/Set_SysPara.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "payroll/core/Hr_Parameters.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// The box is the validator's parent and so deletes it. The pattern has to match the whole text,
// not just a part of it.
void Accept_Only(QLineEdit* box, const char* pattern) {
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), box));
}

} // namespace

Set_SysPara::Set_SysPara() {
    setWindowTitle(QStringLiteral("Enter System Parameters"));
    auto* outer = new QVBoxLayout(this);
    Frame_Para = Named(new QGroupBox(this), "Frame_Para");
    Form_Rows rows(Frame_Para, true);
    txtPath = rows.Text("txtPath", QStringLiteral("Path "), {.max = 60});
    dtp_StartTime = rows.Text("dtp_StartTime", QStringLiteral("Start Time"), {.max = 5, .width = 60});
    dtp_EndTime = rows.Text("dtp_EndTime", QStringLiteral("End Time"), {.max = 5, .width = 60});
    Txt_LateAllowed = rows.Text("Txt_LateAllowed", QStringLiteral("Late Allowed"), {.max = 2, .width = 40});
    Txt_LateHalfDay = rows.Text("Txt_LateHalfDay", QStringLiteral("Late/Half Day"), {.max = 2, .width = 40});
    txt_salLimit = rows.Text("txt_salLimit", QStringLiteral("      Min. Salary Limit  (For Loan Deduction)"));
    // The pattern limits the characters but does not prove a time: "9:30" passes, and so do "9:"
    // and "99:99". Whether the text is acceptable is left to the check at save.
    Accept_Only(dtp_StartTime, "\\d{0,2}:?\\d{0,2}");
    Accept_Only(dtp_EndTime, "\\d{0,2}:?\\d{0,2}");
    Accept_Only(Txt_LateAllowed, "\\d{0,2}");
    Accept_Only(Txt_LateHalfDay, "\\d{0,2}");
    // Digits and one point, of any length: a figure wider than the limit's
    // column, or a third decimal, is refused by the box's kind when it is
    // left, never cut to another figure as it is typed.
    Accept_Only(txt_salLimit, "\\d*\\.?\\d*");
    // The keys the boxes take are filtered as typed; what they hold is read
    // by their kinds: whole minutes and an amount.
    const auto column = [](const char* name) { return Kind::Of_Column(QStringLiteral("AS_HR_SYSTEM_PARA"), QLatin1String(name)); };
    // The limit of 99 agrees with the two digits that the box and its validator let in.
    Set_Kind(Txt_LateAllowed, column("SP_LATE_ALLOWED").At_Most(orv::money::Figure{99, 0}));
    Set_Kind(Txt_LateHalfDay, column("SP_HALFDAY").At_Most(orv::money::Figure{99, 0}));
    Set_Kind(txt_salLimit, column("SP_SALARY_LIMIT"));
    outer->addWidget(Frame_Para);

    Frame_Buttons = Named(new QGroupBox(this), "Frame_Buttons");
    auto* buttons = new QVBoxLayout(Frame_Buttons);
    Button_Strip strip(Frame_Buttons, *buttons);
    cmd_Save = strip.Add("cmd_Save", "SAVE", QStringLiteral("Save"), [this] { cmd_Save_Click(); });
    cmd_Clear = strip.Add("cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { cmd_Clear_Click(); });
    cmdClose = strip.Add("cmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Buttons);
}

void Set_SysPara::Form_Load() {
    Center_Form(*this);
    // These two times remain only when no parameters are stored yet; otherwise the boxes are
    // cleared and filled from the row.
    dtp_StartTime->setText(QStringLiteral("00:00"));
    dtp_EndTime->setText(QStringLiteral("00:00"));
    const auto stored = orv::payroll::Load_Hr_Parameters(App_Conn());
    if (!stored) return;
    cmd_Clear_Click();
    txtPath->setText(stored->path);
    dtp_StartTime->setText(stored->startTime);
    dtp_EndTime->setText(stored->endTime);
    // A missing figure becomes an empty box, which keeps it apart from a stored 0, shown as "0".
    const auto minutes = [](const std::optional<qint64>& m) { return m ? QString::number(*m) : QString(); };
    Txt_LateAllowed->setText(minutes(stored->lateAllowed));
    Txt_LateHalfDay->setText(minutes(stored->halfDay));
    txt_salLimit->setText(orv::payroll::Salary_Limit_Text(stored->salaryLimit));
}

void Set_SysPara::cmd_Clear_Click() {
    for (QLineEdit* box : {txtPath, dtp_StartTime, dtp_EndTime, Txt_LateAllowed, Txt_LateHalfDay, txt_salLimit}) box->clear();
    Try_Set_Focus(txtPath);
}

void Set_SysPara::cmd_Save_Click() {
    orv::payroll::Hr_Parameters p{txtPath->text(), dtp_StartTime->text(), dtp_EndTime->text(), {}, {}, {}};
    // The result is not looked at, so a refusal has to come as an exception, which skips the save
    // and the message. The three figures are still unset in p at this point and cannot be judged
    // here.
    orv::payroll::Check_Hr_Parameters(p);
    // The figures are read by their boxes' kinds once the times passed:
    // what the row stores of them.
    const auto whole = [](const QLineEdit* box) {
        // An empty box is stored as no value and not as zero.
        return Typed_Empty(box) ? std::nullopt : std::optional<qint64>(Typed_Whole(box));
    };
    p.lateAllowed = whole(Txt_LateAllowed);
    p.halfDay = whole(Txt_LateHalfDay);
    // The limit is held in paise: 1500.50 typed becomes 150050.
    p.salaryLimit = Typed_Empty(txt_salLimit) ? std::nullopt : std::optional<qint64>(Typed_Paise(txt_salLimit));
    orv::payroll::Save_Hr_Parameters(App_Conn(), p);
    MsgBox(QStringLiteral("Saved"), vbExclamation);
}
