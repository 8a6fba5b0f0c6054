#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
class TreeView;
} // namespace orv::ui

// "Define Team Group": the team groups (lookup type 47) as a tree with their
// teams (lookup type 10) beneath, and the teams of no group in a grid beside
// it. Moves into a group are stored by Save, which rewrites ZB_TEAM_GROUPS
// from the tree; Delete on a team takes it out of its group at once.
class Mst_TeamGroups : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_TeamGroups();

    void Populate_Teams();
    void Load_Group_Tree();

protected:
    void Form_Load() override;

private:
    void Add_Team();
    void TV_KeyDown(int& keyCode);
    void Write(orv::db::Connection& c);

    orv::ui::Save_Flow save_;
    orv::ui::TreeView* TV = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QPushButton* cmd_Add = nullptr;
    QPushButton* cmd_Save = nullptr;
    QPushButton* cmd_Close = nullptr;
};
