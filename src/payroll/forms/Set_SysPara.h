#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// The HR parameters: the folder of the employees' photographs, the office
// hours, the lateness and half-day minutes and the salary limit for loan
// deduction. One row, rewritten whole by every save.
class Set_SysPara : public orv::ui::Form {
    Q_OBJECT
public:
    Set_SysPara();

    QGroupBox* Frame_Para = nullptr;
    QGroupBox* Frame_Buttons = nullptr;
    QLineEdit* txtPath = nullptr;
    QLineEdit* dtp_StartTime = nullptr;  // "hh:mm"; empty for no value
    QLineEdit* dtp_EndTime = nullptr;
    QLineEdit* Txt_LateAllowed = nullptr;
    QLineEdit* Txt_LateHalfDay = nullptr;
    QLineEdit* txt_salLimit = nullptr;
    QPushButton* cmd_Save = nullptr;
    QPushButton* cmd_Clear = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void cmd_Clear_Click();
    void cmd_Save_Click();
};
