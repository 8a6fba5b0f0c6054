/*
 * Turns the module's stored menu into outline rows and works out which of its programs a user may
 * open. The stored items are read in one query, walked depth first from the roots, and shaped into
 * display rows, which a set of granted menu ids can then filter. Access takes its own path: one
 * query returns user rows and grants together, the user rows are judged as a group, and the grants
 * survive only if that judgement is active. The two paths meet when granted ids are translated
 * into program names. Nothing is cached, and reading the logged-in user's access also rewrites
 * g_UserType.
 */
#include "app/Menu_Tree.h"

#include "app/App_Conn.h"
#include "app/Login.h"
#include "app/Session_State.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <functional>
#include <map>

std::vector<Menu_Item> Read_Menu_Items(orv::db::Connection& c) {
    // The view belongs to the schema, made with the menu's tables: the walk
    // only reads it, so an opening writes nothing and waits on no other client.
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT MI_MENU_ID, MI_PARENT_ID, MI_FORM_NAME, MI_MENU_DESC FROM view_all_menu_items "
                           "WHERE MI_MODULE_CODE = ? ORDER BY MI_MENU_ID"),
            {3});
    std::vector<Menu_Item> roots;
    // Children are filed by parent id because a parent may have a higher id than its child and so
    // arrive later; the walk can start only after the last row is read.
    std::map<int, std::vector<Menu_Item>> children;  // by parent, in menu-id order
    for (; !rs.Eof(); rs.MoveNext()) {
        Menu_Item it;
        it.id = rs["MI_MENU_ID"].Int();
        it.parent = rs["MI_PARENT_ID"].IsNull() ? -1 : rs["MI_PARENT_ID"].Int();
        it.program = rs["MI_FORM_NAME"].Str();
        it.text = rs["MI_MENU_DESC"].Str();
        // Tests the column, not it.parent: a stored parent of -1 would be filed as a child and not
        // taken for a root.
        if (rs["MI_PARENT_ID"].IsNull()) roots.push_back(it);
        else children[it.parent].push_back(it);
    }
    std::vector<Menu_Item> walked;
    // A std::function, so that the lambda can call itself. The item comes by value, so its level
    // is set on the copy and the entries in children stay unchanged while they are being iterated.
    std::function<void(Menu_Item, int)> walk = [&](Menu_Item item, int depth) {
        item.level = depth;
        walked.push_back(item);
        auto found = children.find(item.id);
        if (found == children.end()) return;
        for (const Menu_Item& child : found->second) walk(child, depth + 1);
    };
    for (const Menu_Item& root : roots) walk(root, 1);
    return walked;
}

std::vector<Menu_Row> Build_Menu_Rows(orv::db::Connection& c) {
    const std::vector<Menu_Item> items = Read_Menu_Items(c);
    std::vector<Menu_Row> rows;
    // Starting at 1 makes the first root an equal-depth step, which adds no ordinary row. Root 0
    // with child 5 gives the capitals row at level 1, then 5 at level 2 (depth 2 > 1, so 1 + 1).
    int previousDepth = 1;
    for (const Menu_Item& item : items) {
        const int depth = item.level;
        if (item.id == 0) {
            Menu_Row root{item.text.toUpper(), item.program, QString::number(item.id), 1, QColor(), QColor()};
            if (depth == 1) {
                root.back = QColor(128, 128, 255);
                root.fore = QColor(0, 0, 128);  // the colour of an active title bar
            }
            rows.push_back(root);
        }
        bool add = true;
        int level = depth;
        // A row goes at most one outline level below the item before it: after depth 1, a depth of
        // 3 would be shown at 2.
        if (depth > previousDepth) level = previousDepth + 1;
        else if (depth == previousDepth && depth == 1) add = false;
        if (add) {
            Menu_Row r{item.text, item.program, QString::number(item.id), level, QColor(), QColor()};
            // Only folders are coloured, and only at depths 2 to 4; other rows keep the invalid
            // colour.
            if (item.program.isEmpty()) {
                if (depth == 2) r.fore = QColor(255, 0, 0);
                else if (depth == 3) r.fore = QColor(0, 0, 255);
                else if (depth == 4) r.fore = QColor(128, 0, 0);
            }
            rows.push_back(r);
        }
        previousDepth = depth;
    }
    // Apply_Grants recognises this row by its menu id, so that text must match there. An empty
    // menu gets no closing row.
    if (!items.empty()) rows.push_back({QStringLiteral("Exit"), QStringLiteral("Exit"), QStringLiteral("Exit"), 2, QColor(255, 0, 0), QColor()});
    return rows;
}

// Goes through the full access read, so an inactive user gets an empty set even where grant rows
// are stored.
QSet<QString> Granted_Menu_Ids(orv::db::Connection& c, const QString& user_id) {
    return Read_User_Access(c, user_id).menu_ids;
}

// The result does not depend on row order, except for which type is reported among several that
// are not administrator types: the last one wins.
User_Standing Judge_User_Rows(const std::vector<User_Row>& rows) {
    User_Standing s;
    bool here = false, activeHere = false, activeElsewhere = false, allAdministrator = true;
    for (const User_Row& r : rows) {
        if (r.module != 3) {
            activeElsewhere = activeElsewhere || r.active;
            continue;
        }
        // Set before the active test, so an inactive row here still overrules other modules:
        // inactive in 3 and active in 5 gives an inactive standing.
        here = true;
        if (!r.active) continue;
        // The first active row sets the type; after that only a non-administrator type replaces
        // it, so mixed rows report the lesser type.
        if (!activeHere || !Is_Administrator_Type(r.type)) s.type = r.type;
        activeHere = true;
        allAdministrator = allAdministrator && Is_Administrator_Type(r.type);
    }
    s.active = here ? activeHere : activeElsewhere;
    // allAdministrator starts true and stays so when no row was looked at, hence the activeHere
    // condition.
    s.administrator = activeHere && allAdministrator;
    if (!activeHere) s.type = QStringLiteral("U");
    return s;
}

User_Access Read_User_Access(orv::db::Connection& c, const QString& user_id) {
    // The values are bound by position: the user filter's, the module number, then the grant
    // filter's, in the order the statement text joins them.
    const orv::db::Sql_Filter user = User_Id_Rows(QStringLiteral("US_USERID"), user_id);
    const orv::db::Sql_Filter grants = User_Id_Rows(QStringLiteral("MA_USER_ID"), user_id);
    orv::db::Recordset rs(c);
    // The rows of every module (a user of another module logs in with his
    // row there), active or not: a row of this module decides.
    rs.Open(QStringLiteral("SELECT 'T' AS KIND, US_USERID AS USER_ID, US_USERTYPE AS USER_TYPE, US_MODULE_CODE AS MODULE_CODE, "
                           "US_ACTIVE_FLG AS ACTIVE, 0 AS MENU_ID FROM APPL_USERS WHERE 1 = 1") +
                user.Sql() +
                QStringLiteral(" UNION ALL SELECT 'G', MA_USER_ID, '', MA_MODULE_CODE, '', MA_MENU_ID FROM ALL_MENU_USER_ACCESS "
                               "WHERE MA_MODULE_CODE = ?") +
                grants.Sql(),
            user.Values() + QVariantList{3} + grants.Values());
    User_Access a;
    std::vector<User_Row> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The id is compared again on the client, so a row counts only if Same_User_Id accepts it,
        // whatever the filter let through.
        if (!Same_User_Id(rs["USER_ID"].Str(), user_id)) continue;
        if (rs["KIND"].Str() == QLatin1String("G")) {
            // Kept as decimal text, the form Menu_Row::menu_id and Held_Programs compare with.
            a.menu_ids.insert(QString::number(rs["MENU_ID"].Lng()));
            continue;
        }
        rows.push_back({rs["MODULE_CODE"].Int(), rs["ACTIVE"].Str() == QLatin1String("Y"), rs["USER_TYPE"].Str()});
    }
    const User_Standing s = Judge_User_Rows(rows);
    a.type = s.type;
    a.active = s.active;
    a.administrator = s.administrator;
    if (!s.active) a.menu_ids.clear();
    return a;
}

QSet<QString> User_Access::Held_Programs(orv::db::Connection& c) const {
    QSet<QString> held;
    // Without grants the menu query is spared.
    if (menu_ids.isEmpty()) return held;
    for (const Menu_Item& item : Read_Menu_Items(c))
        if (!item.program.isEmpty() && menu_ids.contains(QString::number(item.id))) held.insert(item.program.trimmed());
    return held;
}

User_Access Current_User_Access() {
    User_Access a = Read_User_Access(App_Conn(), g_UserId);
    g_UserType = a.type;
    return a;
}

// An administrator is answered without reading the menu. For others the match is exact in case,
// against trimmed names, so the argument must carry no outer blanks.
bool User_Holds_Program(const QString& program) {
    const User_Access access = Current_User_Access();
    return access.administrator || access.Held_Programs(App_Conn()).contains(program);
}

std::vector<Menu_Row> Apply_Grants(const std::vector<Menu_Row>& rows, const QSet<QString>& granted) {
    std::vector<Menu_Row> kept;
    if (rows.empty()) return kept;
    const QString rootText = rows.front().text;
    for (const Menu_Row& r : rows) {
        // An empty text ends the scan, so no row after it is kept.
        if (r.text.isEmpty()) break;
        if (r.menu_id == QLatin1String("Exit") || r.text == rootText || granted.contains(r.menu_id)) kept.push_back(r);
    }
    return kept;
}
