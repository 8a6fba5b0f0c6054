#pragma once
#include "app/Menu_Tree.h"
#include "platform/ui/TreeView.h"

#include <functional>

// The stored menu of the module as nodes of a tree control, for the forms
// that edit the menu and grant its items. A node is keyed "HC" followed by
// its menu id; the root item (menu id 0) is "HC0".
namespace orv::security {

QString Menu_Key(int menuId);
// The menu id of a node, read back from its key.
int Menu_Id_Of(const orv::ui::Tree_Node& node);

// Empties the tree and fills it with the stored menu (the walk of
// Read_Menu_Items): the root item with its subtree, each node
// as the last child of its parent, every node expanded. Items that the root
// does not reach are not shown. A module without a root item gets the one
// node "HC0" with the text "Orvelle ". `placed` is called for every node
// added with the stored item it stands for (the default root: id 0, level 1).
void Load_Menu_Nodes(orv::ui::TreeView& tv, orv::db::Connection& c,
                     const std::function<void(orv::ui::Tree_Node, const Menu_Item&)>& placed = {});

} // namespace orv::security
