#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// The first run: a database without any user asks for its first
// administrator before the login window, with the rules of the command
// line's --create-admin. Shown modally by the start-up; it closes once the
// administrator is written, or on Cancel (the program then ends).
class Frm_First_Admin : public orv::ui::Form {
    Q_OBJECT
public:
    Frm_First_Admin();

    // The user id written, "" until then.
    QString Created() const { return created_; }

protected:
    void Form_Load() override;

private:
    void Cmd_Create_Click();

    QString created_;
    QLabel* Lbl_Books = nullptr;
    QLineEdit* Txt_UserId = nullptr;
    QLineEdit* Txt_Name = nullptr;
    QLineEdit* Txt_Password = nullptr;
    QLineEdit* Txt_Password2 = nullptr;
    QPushButton* Cmd_Create = nullptr;
    QPushButton* Cmd_Cancel = nullptr;
};
