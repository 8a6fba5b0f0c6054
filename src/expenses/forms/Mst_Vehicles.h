#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Form_Fwd.h"

class Stamp_Box;
namespace orv::db { class Connection; }

// "Vehicle Information": the vehicle master (ZB_FIN_VEHICLES), the one
// writer of the vehicle codes that ledger lines' vehicle rows carry. A code
// is typed when the vehicle is made and never changes; a code typed in any
// letter case finds its vehicle. "View Vehicles" opens it with Save off.
class Mst_Vehicles : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Vehicles();

protected:
    void Form_Load() override;

private:
    void Load_Vehicle();
    void Cmd_Code_Click();
    void Cmd_Comp_Click();
    void cmd_emp_Click();
    void cmd_location_Click();
    void Check();                            // throws orv::db::Refusal
    bool Write(orv::db::Connection& c);      // true: an existing vehicle updated
    void Cmd_Clear_Click();
    void Show_New_Stamps();

    bool viewOnly_ = false;
    orv::ui::Save_Flow save_;
    bool updated_ = false;
    QString lastCode_;       // the code box's text when it was last looked up
    orv::ui::Field_Set fields_;
    Stamp_Box* stamps_ = nullptr;
    orv::ui::Master_Buttons buttons_;

    QLineEdit* Txt_Code = nullptr;
    QPushButton* Cmd_Code = nullptr;
    QPlainTextEdit* Txt_Desc = nullptr;
    QLineEdit* txt_colour = nullptr;
    orv::ui::DTPicker* dtp_mfg_date = nullptr;
    QLineEdit* txt_emp = nullptr;
    QPushButton* cmd_emp = nullptr;
    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* txt_location = nullptr;
    QPushButton* cmd_location = nullptr;
    QCheckBox* Chk_active = nullptr;
};
