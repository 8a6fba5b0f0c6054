#pragma once
#include "platform/db/Connection.h"

#include <QColor>
#include <QSet>
#include <QString>
#include <vector>

// The rows of the menu window's outline, in tree order, before and after a
// user's grants are applied.
struct Menu_Row {
    QString text;
    QString program;   // empty for a folder
    QString menu_id;   // "Exit" on the closing row
    int level = 1;     // outline level: 1 for the root
    QColor fore;       // invalid: the grid's colour
    QColor back;       // invalid: the grid's colour
};

// One stored item of the module's menu, as the walk of the tree meets it.
struct Menu_Item {
    int id = 0;
    int parent = -1;    // -1 for a root (no parent)
    int level = 1;      // depth in the stored tree: 1 for a root
    QString program;    // MI_FORM_NAME; empty for the root and folders
    QString text;       // MI_MENU_DESC
};

// Walks the module's stored tree from view_all_menu_items (a read only, so
// it may run inside a transaction): roots first, each item followed by its
// subtree, siblings in menu-id order. Items that no root reaches are left out.
std::vector<Menu_Item> Read_Menu_Items(orv::db::Connection& c);

// The menu window's rows from that walk: the root item in capitals; folders
// coloured by depth; a closing "Exit" row.
std::vector<Menu_Row> Build_Menu_Rows(orv::db::Connection& c);

// The menu ids granted to a user in this module (user id without regard to case).
QSet<QString> Granted_Menu_Ids(orv::db::Connection& c, const QString& user_id);

// One user row of the suite, as the checks of his standing read it.
struct User_Row {
    int module = 0;
    bool active = false;
    QString type;
};
// What a user's rows make him here: while he has a row of this module, that
// row decides (inactive here, he holds nothing here, whatever his rows of
// other modules say); without one, an active row of another module lets him
// in, as the login takes him, a user held to his grants. An administrator
// is one whose active rows of this module all say "A" (two rows of one id,
// told apart by the case of a letter, both).
struct User_Standing {
    bool active = false;          // he may act here at all
    bool administrator = false;
    QString type = QStringLiteral("U");
};
User_Standing Judge_User_Rows(const std::vector<User_Row>& rows);

// What a user holds in this module as his rows say now: the type of his
// row of the module (none: "U", as at the login) and his grants, which count
// only while his rows let him act here (User_Standing).
struct User_Access {
    QString type;
    bool active = false;          // User_Standing::active
    bool administrator = false;   // Is_Administrator_Type(type)
    QSet<QString> menu_ids;       // granted
    // The names of the granted menu programs (reads the menu; empty without grants).
    QSet<QString> Held_Programs(orv::db::Connection& c) const;
};
// Both read in one statement (user id without regard to case).
User_Access Read_User_Access(orv::db::Connection& c, const QString& user_id);
// The logged-in user's access, read now; the session's g_UserType follows
// the type read, so a type changed while the user is logged in counts from
// the next opening, for every check of the type.
User_Access Current_User_Access();

// Whether the logged-in user, as his rows say now, holds the menu program of
// that name (an administrator holds every one).
bool User_Holds_Program(const QString& program);

// Keeps the root, the "Exit" row and the granted rows; each row is judged on
// its own, folders included.
std::vector<Menu_Row> Apply_Grants(const std::vector<Menu_Row>& rows, const QSet<QString>& granted);
