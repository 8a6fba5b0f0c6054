#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

#include <QTime>
#include <optional>

namespace orv::db {
class Connection;
struct Refusal;
} // namespace orv::db

// One employee's attendance of a day recorded from outside the punching
// system: on duty elsewhere, sick, or not punched.
class Ent_ExtAtten : public orv::ui::Form {
    Q_OBJECT
public:
    Ent_ExtAtten();

    orv::ui::DTPicker* DTP_Date = nullptr;
    QLineEdit* Txt_Empcode = nullptr;
    QPushButton* Cmd_No = nullptr;
    QLabel* Lab_EmpName = nullptr;
    QRadioButton* Opt_OD = nullptr;
    QRadioButton* Opt_Medical = nullptr;
    QRadioButton* Opt_Other = nullptr;
    QGroupBox* Frm_Time = nullptr;
    QLineEdit* DTP_Time_In = nullptr;   // "hh:mm"; empty for no value
    QLineEdit* DTP_Time_Out = nullptr;
    QLabel* Lab_Remark = nullptr;
    QLineEdit* Txt_Remark = nullptr;
    QPushButton* Cmd_Ok = nullptr;
    QPushButton* Cmd_Clear = nullptr;
    QPushButton* cmd_Close = nullptr;

protected:
    void Form_Load() override;

private:
    void Pick_Employee();
    void Look_Up();
    void Clear();
    void Declare_Save();
    void Check_Before_Save();   // throws orv::db::Refusal
    void Write(orv::db::Connection& c);
    // A refusal of the form: the bell first, as the form always rang it.
    orv::db::Refusal Refused(const QString& message, QWidget* focus, int icon = 0);

    orv::ui::Save_Flow save_;
    orv::ui::Record_Mode mode_ = orv::ui::Record_Mode::New;   // Edit: the day's punched times are shown
    std::optional<QTime> officeStart_, officeEnd_;
};
