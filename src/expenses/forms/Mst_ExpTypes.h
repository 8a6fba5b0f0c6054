#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::db { class Connection; }

// "Expense Types": the expense types of one expense group (lookup codes of
// record type 29), renamed and added in a grid and saved in one
// transaction. Codes are given by the program, never typed, and unique over
// every group.
class Mst_ExpTypes : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_ExpTypes();

    // The next expense-type code: the highest code over all groups plus one
    // (1 for an empty table). Inside a save's transaction it first takes the
    // table's write lock, so that two clients saving at once never draw the
    // same code.
    long Get_MAXID();

protected:
    void Form_Load() override;

private:
    void Init_Grid();
    void cmdExpGroup_Click();
    void Load_Group();
    void Grid_EnterCell();
    // The grid's rows, each renamed or added with a new code.
    void Write(orv::db::Connection& c);

    bool viewOnly_ = false;
    orv::ui::Save_Flow save_;

    QLineEdit* txtExpGroup = nullptr;
    QPushButton* cmdExpGroup = nullptr;
    orv::ui::VSFlexGrid* vsfg = nullptr;
    QPushButton* cmd_Save = nullptr;
    QPushButton* Cmd_Close = nullptr;
    QPushButton* Cmd_Listing = nullptr;
};
