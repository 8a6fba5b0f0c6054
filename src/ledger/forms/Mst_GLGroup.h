#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

class Stamp_Box;

// "GL Group Entry": the header of a GL group (description, purpose,
// company, active flag) and the users who may use it. A description names
// one group whatever its letter case: typing one that exists loads it.
// Deleting a group deletes its users and its tree with it.
class Mst_GLGroup : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_GLGroup();

    // Set by the window that opens this one: -1 read-only. Taken once, at load.
    int ViewOnly = 0;

protected:
    void Form_Load() override;

private:
    void Show_New_Stamps();
    void New_Group_State();
    void cmd_group_Click();
    void Load_Group_By_Desc(bool& cancel);
    void Declare_Save();
    void Write(orv::db::Connection& c);
    void cmd_delete_Click();
    void Cmd_User_Access_Click();
    void Init_Users_Grid();
    void Cmd_Ok_Click();
    void CmdClear_Click();
    bool Group_Loaded();

    orv::ui::Save_Flow save_;
    // New until a group is shown; the form's view-only mode is the save's.
    orv::ui::Record_Mode mode_ = orv::ui::Record_Mode::New;

    Stamp_Box* stamps_ = nullptr;
    QLineEdit* txt_group = nullptr;
    QPushButton* cmd_group = nullptr;
    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* txt_purpose = nullptr;
    QCheckBox* Chk_Active = nullptr;
    QPushButton* Cmd_User_Access = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmd_delete = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdClose = nullptr;
    QGroupBox* Fra_User_Access = nullptr;
    orv::ui::VSFlexGrid* Vsf = nullptr;
    QPushButton* Cmd_Ok = nullptr;
    QPushButton* Cmd_Cancel = nullptr;
};
