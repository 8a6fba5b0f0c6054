#include "app/security/Menu_Tree_Nodes.h"

#include "platform/db/Shown_Text.h"

namespace orv::security {

QString Menu_Key(int menuId) { return QStringLiteral("HC") + QString::number(menuId); }

int Menu_Id_Of(const orv::ui::Tree_Node& node) {
    return node ? static_cast<int>(orv::typed::Shown_Whole(node.Key().mid(2))) : 0;
}

void Load_Menu_Nodes(orv::ui::TreeView& tv, orv::db::Connection& c,
                     const std::function<void(orv::ui::Tree_Node, const Menu_Item&)>& placed) {
    tv.Clear_Nodes();
    const std::vector<Menu_Item> items = Read_Menu_Items(c);
    // The walk gives every item after its parent, so the parent's node is
    // there when its child comes. Only the root numbered 0 is the menu.
    bool underRoot = false;
    for (const Menu_Item& item : items) {
        orv::ui::Tree_Node node;
        if (item.level == 1) {
            underRoot = item.id == 0;
            if (!underRoot) continue;
            node = tv.Add(Menu_Key(0), item.text);
        } else {
            if (!underRoot) continue;
            node = tv.Add(Menu_Key(item.parent), orv::ui::TreeView::tvwChild, Menu_Key(item.id), item.text);
        }
        if (placed) placed(node, item);
    }
    if (tv.Count() == 0) {
        Menu_Item root;
        root.text = QStringLiteral("Orvelle ");
        orv::ui::Tree_Node node = tv.Add(Menu_Key(0), root.text);
        if (placed) placed(node, root);
    }
    for (orv::ui::Tree_Node node : tv.All_Nodes()) node.Set_Expanded(true);
}

} // namespace orv::security
