#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/Form_Fwd.h"

#include <QHash>
#include <QPair>

namespace orv::ui { class TreeView; class Tree_Node; class VSFlexGrid; }

// "User Access": which items of the module's menu an ordinary user may
// open. The whole menu is shown as a tree with the user's granted programs
// in bold and listed beside it; a click on a program grants it, Delete in the
// listing takes it away, and Save replaces the user's grants with the listed
// programs and every item above them but the root.
class MenuUser : public orv::ui::Form {
    Q_OBJECT
public:
    MenuUser();

    orv::ui::TreeView* TV = nullptr;
    orv::ui::VSFlexGrid* VSF = nullptr;

    QString Chosen_User() const { return user_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cmd_User_Click();
    void Load_Access_Tree();
    void Load_User_Access();
    void Add_Granted_Parents();
    void Clear_Access_Grid();
    int Append_Row(int menuId, const QString& text);
    void TV_NodeClick(const orv::ui::Tree_Node& node);
    void VSF_KeyDown(int& keyCode, int shift);
    void Cmd_Save_Click();
    void Check_Menu_Unchanged();

    QString user_;
    // What each menu id stood for when the tree and the grants were read:
    // its text and program name. Save grants nothing that has changed since.
    QHash<int, QPair<QString, QString>> shown_;

    QLabel* Label1 = nullptr;
    QLineEdit* Txt_Name = nullptr;
    QPushButton* Cmd_User = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Cmd_Close = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmd_print = nullptr;
    QLabel* Label69 = nullptr;
};
