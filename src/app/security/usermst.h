#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

// "Define User": the users of this module. An administrator picks or types
// a user id, fills in the user's particulars and saves, deletes or lists.
//
// A stored password never comes back into the form: the password box only
// sets a new password (left empty it changes nothing), and the password is
// the person's one credential, shared with the employee the user names.
class usermst : public orv::ui::Form {
    Q_OBJECT
public:
    usermst();

    enum class Record_Mode { None, New_User, Existing_User };
    Record_Mode Mode() const { return mode_; }

    // The look-up of the typed user id, as when the focus leaves the box.
    Q_INVOKABLE void Lookup_User();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Populate_Grid();
    void Show_User_List();
    void Take_Row(int row);
    void vsf_KeyDown(int& keyCode, int shift);
    void Cmd_comp_Click();
    void Cmd_Emp_Code_Click();
    void cmd_Save_Click();
    void cmd_delete_Click();
    void Show_Company(const QString& companyId);
    void Show_Sundry(QLineEdit* box, int recType, const QString& code);
    void Pick_Sundry(QLineEdit* box, int recType, const QString& title);
    void Store_Password(const QString& userId, const QString& empCode);

    Record_Mode mode_ = Record_Mode::None;

    QLineEdit* txt_userid = nullptr;
    QPushButton* cmd_user = nullptr;
    QLineEdit* txt_name = nullptr;
    QLineEdit* txt_pwd = nullptr;
    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_comp = nullptr;
    QLineEdit* txt_email = nullptr;
    QLineEdit* Txt_Team = nullptr;
    QPushButton* Cmd_Team = nullptr;
    QLineEdit* Txt_Branch = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* Txt_Emp_Code = nullptr;
    QPushButton* Cmd_Emp_Code = nullptr;
    QRadioButton* Opt_Admin = nullptr;
    QRadioButton* Opt_User = nullptr;
    QCheckBox* Chk_Show_SalGL = nullptr;
    QCheckBox* chk_active = nullptr;
    QPushButton* cmd_Save = nullptr;
    QPushButton* cmd_delete = nullptr;
    QPushButton* Cmd_List = nullptr;
    QPushButton* Cmd_Close = nullptr;
    orv::ui::VSFlexGrid* vsf = nullptr;
};
