#pragma once
#include "platform/ui/Form.h"

#include <QHash>

class QMenu;
class QAction;
class QPushButton;
namespace orv::ui { class TreeView; class Tree_Node; class VSFlexGrid; }

// "Define Menu   Items": the menu tree editor. The module's menu is edited
// in memory (folders, registered programs attached under them, texts and
// the order among siblings) and Save writes it back whole in one
// transaction.
//
// Siblings are shown in menu-id order, so moving an item exchanges its menu
// id with its neighbour's. The users' grants stay with the items they were
// given for: Save carries them to the items' new ids, and drops the grants
// of items deleted from the tree, unless the deleted item's program is
// attached again: its grants then go to the program's new item.
class All_Menu : public orv::ui::Form {
    Q_OBJECT
public:
    All_Menu();

    orv::ui::TreeView* TV = nullptr;
    orv::ui::TreeView* TV_Copy = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;
    QMenu* mnupopup = nullptr;
    QAction* mnurename = nullptr;

    // Copies the group of siblings of TV's selected node, with everything
    // below them, into TV_Copy under the copy of their parent.
    void Copy_To_TV_Copy();

    int Running_Menu_Id() const { return running_; }

protected:
    void Form_Load() override;

private:
    void Load_Program_List();
    void Load_Max_Menu_Id();
    void Load_Menu_Tree();
    int Program_Row(const QString& programId) const;
    bool Is_Program_Id(int id) const;
    bool Refuse_Under_Program(const orv::ui::Tree_Node& node);
    void Cmd_Create_Click();
    void VSF_DblClick();
    void TV_KeyDown(int& keyCode, int shift);
    void TV_MouseDown(int button);
    void Cmd_Up_Click();
    void Cmd_Down_Click();
    void Move_Before_Previous(orv::ui::Tree_Node node);
    void Cmd_Save_Click();
    void Save_Menu();
    void Carry_Grants();

    int running_ = 0;
    // The stored menu id each node was loaded with (by the node's key),
    // for nodes that came from the database.
    QHash<QString, int> storedId_;
    // The stored menu ids of program items deleted since the last load or
    // save, by program id: their grants go to the program's next item.
    QMultiHash<QString, int> deletedPrograms_;

    QPushButton* Cmd_Create = nullptr;
    QPushButton* Cmd_Up = nullptr;
    QPushButton* Cmd_Down = nullptr;
    QPushButton* Cmd_Save = nullptr;
};
