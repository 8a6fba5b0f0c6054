#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// The login window, shown modally by the main window's load step. It
// closes after a successful login with the user in the session state; every
// other way out of it ends the program.
class Splash : public orv::ui::Form {
    Q_OBJECT
public:
    Splash();

    bool Logged_In = false;

    QLabel* Lbl_Version = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void cmd_conn_Click();
    // An expired password: the user changes it for their own employee code
    // and then logs in with the new one.
    void Offer_Password_Change(const QString& emp_code);

    QLabel* Label4 = nullptr;
    QLabel* Lbl_Mod_Name = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txt_userid = nullptr;
    QLineEdit* txt_pwd = nullptr;
    QPushButton* cmd_conn = nullptr;
    QPushButton* cmd_cancel = nullptr;
};
