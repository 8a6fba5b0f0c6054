#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::db {
class Connection;
} // namespace orv::db

// "Define Bank Group": a named set of one company's bank and cash accounts,
// which the cash-flow statement reports on. Pick a company, then one of its
// groups or type a new name; tick the member accounts; Save writes the
// group and replaces its members in one transaction.
class Mst_Bank_Group : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_Bank_Group();

    // Lists every account of the chosen company, ticked when it belongs to
    // the group (0: no group, nothing ticked).
    void Populate(int groupId);

protected:
    void Form_Load() override;

private:
    void init_grid();
    void Set_Editable_For_Cell();
    void cmdCompanyName_Click();
    void cmdGroupName_Click();
    void Cmd_Clear_Click();
    int Save_Group(orv::db::Connection& c);

    bool view_only_ = false;
    orv::ui::Save_Flow save_;
    int savedGroup_ = 0;
    QLineEdit* txtCompanyName = nullptr;
    QLineEdit* txtGroupName = nullptr;
    QPushButton* cmd_Save = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
};
