#pragma once
#include "app/kit/Save_Flow.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
class TreeView;
class Tree_Node;
} // namespace orv::ui

// "GL Grouping": the tree of one GL group. Headings are added under the
// current node (the one last clicked, drawn in red), GL codes are attached
// from the list of codes the saved group does not hold, nodes are deleted,
// renamed and moved among their siblings, another group's tree can be
// copied in, and Save replaces the group's stored tree with the one shown.
// Print writes the stored tree; Update rewrites its levels with three-digit
// numbers.
class Mst_GLGrouping : public orv::ui::Form {
    Q_OBJECT
public:
    Mst_GLGrouping();

    // The node new nodes go under: none, or the node with this key.
    QString Current_Key() const { return currentKey_; }
    // Makes a node current (and selected), as a click on it does.
    void Node_Click(const QString& key);
    void Rename_Node();

protected:
    void Form_Load() override;

private:
    void Cmd_Comp_Click();
    void Cmd_GLGroup_Click();
    void Fill_GL_List();
    void Load_Grouping_Tree(long groupId);
    void Add_Tree_Node(const QString& label, const QString& glCode);  // throws orv::db::Refusal
    void Add_Group_Node();
    void Add_GL_Leaf();
    void Delete_Tree_Node();
    void Move_Up(const orv::ui::Tree_Node& node);
    void cmdUP_Click();
    void cmdDown_Click();
    void cmdCopyFrom_Click();
    void Declare_Saves();
    void Refuse_System_Groups(orv::db::Connection& c, bool withSource) const;
    void cmdPrint_Click();
    void cmdClear_Click();
    void Set_Current(const QString& key);
    void Add_To_List(const QString& code, const QString& desc);

    orv::ui::Save_Flow save_;     // the tree of the group; view-only fixed when the form opens
    orv::ui::Save_Flow update_;   // the group's levels padded
    QString currentKey_;
    long copiedFrom_ = 0;         // the group whose tree Copy From brought in; 0 for the group's own

    QLineEdit* Txt_Comp = nullptr;
    QPushButton* Cmd_Comp = nullptr;
    QLineEdit* txt_glGroup = nullptr;
    QPushButton* Cmd_GLGroup = nullptr;
    QRadioButton* Opt_Gr_Active = nullptr;
    QRadioButton* opt_gr_Inactive = nullptr;
    QRadioButton* opt_gr_all = nullptr;
    orv::ui::TreeView* tv = nullptr;
    QRadioButton* Opt_Active = nullptr;
    QRadioButton* Opt_Inactive = nullptr;
    QRadioButton* Opt_All = nullptr;
    orv::ui::VSFlexGrid* Lv = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdGL = nullptr;
    QPushButton* cmdCopyFrom = nullptr;
    QPushButton* cmdUP = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmd_New = nullptr;
};
