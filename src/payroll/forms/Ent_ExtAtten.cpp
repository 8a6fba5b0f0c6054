/*
 * Records a day's attendance by hand for one employee, with a reason, a remark and, for a missed
 * punch, the times. The member mode_ ties the form together: Look_Up sets it to Edit when the
 * employee already has attendance on the date, Clear sets it back to New, and both the checks and
 * the write depend on it. Saving goes through save_, which holds the check, the write and the
 * clearing as callbacks. The office hours read in Form_Load are handed on with each save.
 */
#include "payroll/forms/Ent_ExtAtten.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "payroll/core/Attendance.h"
#include "payroll/core/Hr_Calendar.h"
#include "payroll/core/Hr_Parameters.h"
#include "platform/db/DbError.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::payroll::Attendance_Reason;

Ent_ExtAtten::Ent_ExtAtten() {
    setWindowTitle(QStringLiteral("Enter Attendance Externally"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Named(new QLabel(QStringLiteral("Velmont And Company"), this), "Label1"));
    outer->addWidget(Named(new QLabel(QStringLiteral("Pvt Ltd."), this), "Label2"));
    Form_Rows rows(this);
    DTP_Date = rows.Date("DTP_Date", QStringLiteral("Date"));
    DTP_Date->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    const Pick_Row emp = rows.Pick("Txt_Empcode", "Cmd_No", QStringLiteral("Employee"), {.max = 6, .width = 70});
    Txt_Empcode = emp.box;
    Cmd_No = emp.button;
    Lab_EmpName = Named(new QLabel(this), "Lab_EmpName");
    rows.Add(Lab_EmpName, QString());
    const auto opts = rows.Options(QString(), {{"Opt_OD", "O.D."}, {"Opt_Medical", "Medical"}, {"Opt_Other", "Punching Not Done"}});
    Opt_OD = opts[0];
    Opt_Medical = opts[1];
    Opt_Other = opts[2];
    outer->addLayout(rows.Layout());

    Frm_Time = Named(new QGroupBox(QStringLiteral("Time"), this), "Frm_Time");
    Form_Rows times(Frm_Time, true);
    DTP_Time_In = times.Text("DTP_Time_In", QStringLiteral("Time In"), {.max = 5, .width = 60});
    DTP_Time_Out = times.Text("DTP_Time_Out", QStringLiteral("Time Out"), {.max = 5, .width = 60});
    // The pattern limits only which characters can be typed; "99:99" gets through it, so the text
    // is parsed again before saving. Each box owns its validator.
    for (QLineEdit* t : {DTP_Time_In, DTP_Time_Out})
        t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}:?\\d{0,2}")), t));
    outer->addWidget(Frm_Time);

    auto* remarkRow = new QHBoxLayout();
    Lab_Remark = Named(new QLabel(QStringLiteral("Remark"), this), "Lab_Remark");
    Txt_Remark = Named(new QLineEdit(this), "Txt_Remark");
    Txt_Remark->setMaxLength(25);
    Lab_Remark->setBuddy(Txt_Remark);
    remarkRow->addWidget(Lab_Remark);
    remarkRow->addWidget(Txt_Remark, 1);
    outer->addLayout(remarkRow);

    Button_Strip strip(this, *outer);
    Cmd_Ok = strip.Add("Cmd_Ok", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear(); });
    cmd_Close = strip.Add("cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // Has to come after the strip is filled, because it copies the Cmd_Ok pointer into save_.
    Declare_Save();

    On(Cmd_No, &QPushButton::clicked, this, [this] { Pick_Employee(); });
    // Hiding the frame does not empty the time boxes: their text is still checked and written.
    On(Opt_OD, &QRadioButton::clicked, this, [this] {
        Frm_Time->hide();
        Lab_Remark->setText(QStringLiteral("Remark"));
    });
    // The remark box serves for the doctor's name here, so only its label changes.
    On(Opt_Medical, &QRadioButton::clicked, this, [this] {
        Frm_Time->hide();
        Lab_Remark->setText(QStringLiteral("Dr Name"));
    });
    // Showing the times also looks up the day, so that times already recorded appear for editing.
    On(Opt_Other, &QRadioButton::clicked, this, [this] {
        Frm_Time->show();
        Lab_Remark->setText(QStringLiteral("Remark"));
        Look_Up();
    });
    On(DTP_Date, &DTPicker::Change, this, [this] { Look_Up(); });
}

void Ent_ExtAtten::Form_Load() {
    DTP_Date->Set_Value(Get_Server_Date().date());
    Center_Form(*this);
    // Without a parameters row the office hours are left as they were, and an unset one gives an
    // empty placeholder.
    if (const auto p = orv::payroll::Load_Hr_Parameters(App_Conn())) {
        officeStart_ = orv::payroll::Parse_Hr_Time(p->startTime);
        officeEnd_ = orv::payroll::Parse_Hr_Time(p->endTime);
    }
    // An empty box shows the office time it takes when filled in.
    DTP_Time_In->setPlaceholderText(officeStart_ ? officeStart_->toString(QStringLiteral("HH:mm")) : QString());
    DTP_Time_Out->setPlaceholderText(officeEnd_ ? officeEnd_->toString(QStringLiteral("HH:mm")) : QString());
    Clear();
}

// setChecked does not emit clicked, so the handler of Opt_OD does not run and its two effects, the
// hidden frame and the label, are repeated here. mode_ is set last, so the form ends up in New
// whatever the date box set off on the way.
void Ent_ExtAtten::Clear() {
    Opt_OD->setChecked(true);
    Frm_Time->hide();
    Lab_Remark->setText(QStringLiteral("Remark"));
    DTP_Date->Set_Value(Get_Server_Date().date());
    DTP_Time_In->clear();
    DTP_Time_Out->clear();
    Txt_Empcode->clear();
    Txt_Remark->clear();
    Lab_EmpName->clear();
    mode_ = Record_Mode::New;
}

// The form is cleared before the list opens, so leaving the list without a choice gives an empty
// form. The date returns to the server's day as well, which means the employee has to be picked
// before another date is set.
void Ent_ExtAtten::Pick_Employee() {
    Clear();
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT EM_EMP_CODE AS code, EM_NAME AS name FROM ZB_EMPMST WHERE EM_ACTIVE_FLG = 'Y' "
                                 "OR EM_ACTIVE_FLG IS NULL ORDER BY EM_EMP_CODE"),
                  {}, App_Conn(), 2, QStringLiteral("Select Employee"), 500, 500);
    // The choice is fetched through Get_Lov_Object, not from the picker shown above; an empty
    // first column means that nothing was chosen.
    const Lov_Picker pick = Get_Lov_Object();
    Txt_Empcode->setText(pick.Get_Column_1());
    Lab_EmpName->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
}

// Called on a change of date too, so the frame's visibility is worked out again from the selected
// option.
void Ent_ExtAtten::Look_Up() {
    Frm_Time->setVisible(Opt_Other->isChecked());
    const auto latest = orv::payroll::Latest_Attendance(App_Conn(), Txt_Empcode->text(), DTP_Date->Value());
    // Times already in the boxes stay when no attendance is found; only the mode changes.
    if (!latest) {
        mode_ = Record_Mode::New;
        return;
    }
    DTP_Time_In->setText(latest->timeIn);
    DTP_Time_Out->setText(latest->timeOut);
    mode_ = Record_Mode::Edit;
}

// Builds the refusal but leaves the throw to the caller. The beeps sound as it is built, before
// any message is shown.
orv::db::Refusal Ent_ExtAtten::Refused(const QString& message, QWidget* focus, int icon) {
    for (int i = 0; i < 5; ++i) QApplication::beep();
    orv::db::Refusal r(message, vbOKOnly + icon);
    if (focus) r.Focus(focus);
    return r;
}

void Ent_ExtAtten::Check_Before_Save() {
    const bool existing = mode_ == Record_Mode::Edit;
    const auto timeIn = orv::payroll::Parse_Hr_Time(DTP_Time_In->text());
    const auto timeOut = orv::payroll::Parse_Hr_Time(DTP_Time_Out->text());
    if (Txt_Empcode->text().trimmed().isEmpty()) throw Refused(QStringLiteral("Enter Employee"), Txt_Empcode);
    // An existing record must have both times, whatever reason is selected. The frame may be
    // hidden then, so no box is given the focus.
    if (existing && !timeIn) throw Refused(QStringLiteral("Enter Time In"), nullptr);
    if (existing && !timeOut) throw Refused(QStringLiteral("Enter Time Out"), nullptr);
    // O.D. and Medical need a remark; a missed punch may go without one.
    if (Txt_Remark->text().isEmpty() && !Opt_Other->isChecked()) throw Refused(QStringLiteral("Enter Remark"), Txt_Remark);
    if (!orv::payroll::Attendance_Allowed(App_Conn(), Txt_Empcode->text()))
        throw Refused(QStringLiteral("Attendance can not be recorded. Contact P&A Dept."), Txt_Empcode);
    // A time typed that is no time of day is not taken as "none".
    if (!DTP_Time_In->text().isEmpty() && !timeIn) throw Refused(QStringLiteral("Enter Time In"), DTP_Time_In);
    if (!DTP_Time_Out->text().isEmpty() && !timeOut) throw Refused(QStringLiteral("Enter Time Out"), DTP_Time_Out);
}

void Ent_ExtAtten::Write(orv::db::Connection& c) {
    orv::payroll::Attendance_Save s;
    s.emp = Txt_Empcode->text();
    s.day = DTP_Date->Value();
    s.reason = Opt_OD->isChecked() ? Attendance_Reason::OD
               : Opt_Medical->isChecked() ? Attendance_Reason::Medical
                                          : Attendance_Reason::Punching_Not_Done;
    s.remark = Txt_Remark->text();
    s.timeIn = orv::payroll::Parse_Hr_Time(DTP_Time_In->text());
    s.timeOut = orv::payroll::Parse_Hr_Time(DTP_Time_Out->text());
    // Tells Save_Attendance whether the day was found by Look_Up or is entered as new.
    s.existing = mode_ == Record_Mode::Edit;
    s.officeStart = officeStart_;
    s.officeEnd = officeEnd_;
    // Refusals are raised again with their own text and icon, but through Refused, so they gain
    // the beeps and the focus.
    try {
        orv::payroll::Save_Attendance(c, s);
    } catch (const orv::db::Refusal& r) {
        throw Refused(r.text, Txt_Empcode, r.style);
    } catch (const orv::db::DbError& e) {
        // Every failure is told as the form's own, the focus on the employee:
        // a day recorded twice in its words, anything else as an error.
        if (e.Number == orv::db::ErrIntegrity)
            throw Refused(QStringLiteral("Attendance already recorded. Contact P&A Dept."), Txt_Empcode);
        throw Refused(QStringLiteral("Error : ") + e.Description, Txt_Empcode, vbCritical);
    }
}

void Ent_ExtAtten::Declare_Save() {
    save_.button = Cmd_Ok;
    save_.check = [this] { Check_Before_Save(); };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // Clearing as the reload step puts the form back to New, ready for the next employee.
    save_.reload = [this] { Clear(); };
}
