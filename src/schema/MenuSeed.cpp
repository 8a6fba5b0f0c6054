// The first program register and menu of a new database, so that the first
// administrator who logs in finds every program of the dispatcher in a
// folder of its area. Administrators reshape it later with the menu editor.
#include "schema/Schema.h"

#include "platform/db/Recordset.h"
#include "schema/Menu_Ids.h"
#include "schema/Program_Table.h"

#include <map>

namespace orv::schema {

namespace {

// Registers every program of the dispatcher's table that the database does
// not have yet, with a menu item in its area's folder (the root when an
// administrator has removed that folder). A new database has them all from
// its first menu already, so this finds nothing there; an older one gets the
// programs added to the table since it was made. A batch of new program
// names therefore comes with a migration that calls this again.
void Register_Missing_Programs(orv::db::Connection& c) {
    auto scalar = [&c](const QString& sql, const QVariantList& values) -> QVariant {
        orv::db::Recordset rs(c);
        rs.Open(sql, values);
        return rs.RecordCount() && !rs[0].IsNull() ? rs[0].Value : QVariant();
    };
    const QDateTime now = c.ServerNow();
    for (const auto& p : Program_Table()) {
        if (p.kind == Program_Kind::Exit || p.kind == Program_Kind::Help) continue;
        if (scalar(QStringLiteral("SELECT 1 FROM ALL_PROGRAMS WHERE AL_MODULE_CODE = 3 AND AL_FORM_NAME = ?"), {p.name})
                .isValid())
            continue;
        QVariant folder = scalar(QStringLiteral("SELECT MIN(MI_MENU_ID) FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = 3 "
                                                "AND MI_FORM_NAME IS NULL AND MI_MENU_DESC = ?"),
                                 {Program_Area_Name(p.subsystem)});
        if (!folder.isValid())
            folder = scalar(QStringLiteral("SELECT MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = 3 AND MI_MENU_ID = 0"), {});
        const int id = orv::security::Next_Program_Id(c);
        c.Execute(QStringLiteral("INSERT INTO ALL_PROGRAMS (AL_MODULE_CODE, AL_PRGID, AL_FORM_NAME, AL_FORM_FILENAME, "
                                 "AL_DEFAULT_ACCESS, AL_CRUCIAL_PROG, AL_ENTERED_DATE) VALUES (3, ?, ?, ?, 'N', 'N', ?)"),
                  {id, p.name, p.form, now});
        if (folder.isValid())
            c.Execute(QStringLiteral("INSERT INTO ALL_MENU_ITEMS (MI_MODULE_CODE, MI_MENU_ID, MI_PARENT_ID, MI_FORM_NAME, "
                                     "MI_MENU_DESC) VALUES (3, ?, ?, ?, ?)"),
                      {id, folder.toInt(), p.name, p.name});
    }
}

} // namespace

void AddMenuSeedMigrations(std::vector<Migration>& out) {
    out.push_back({2002, "first program register and menu", [](orv::db::Connection& c) {
        const auto& table = Program_Table();
        std::map<int, int> folderId;  // area -> menu id, in area order
        for (const auto& p : table)
            if (p.kind == Program_Kind::Form || p.kind == Program_Kind::Nothing)
                folderId[p.subsystem] = 0;
        int next = 1;
        for (auto& [area, id] : folderId) id = next++;

        const QString insertItem = QStringLiteral(
            "INSERT INTO ALL_MENU_ITEMS (MI_MODULE_CODE, MI_MENU_ID, MI_PARENT_ID, MI_FORM_NAME, MI_MENU_DESC) "
            "VALUES (3, ?, ?, ?, ?)");
        const QString insertProgram = QStringLiteral(
            "INSERT INTO ALL_PROGRAMS (AL_MODULE_CODE, AL_PRGID, AL_FORM_NAME, AL_FORM_FILENAME, "
            "AL_DEFAULT_ACCESS, AL_CRUCIAL_PROG, AL_ENTERED_DATE) VALUES (3, ?, ?, ?, 'N', 'N', ?)");
        const QDateTime now = c.ServerNow();

        c.Execute(insertItem, {0, QVariant(), QVariant(), QStringLiteral("Orvelle")});
        for (const auto& [area, id] : folderId)
            c.Execute(insertItem, {id, 0, QVariant(), Program_Area_Name(area)});

        // Programs first, then the two actions, so Help and Exit close the root.
        auto addProgram = [&](const Program_Entry& p, int parent) {
            const int id = next++;
            c.Execute(insertProgram, {id, p.name, p.form, now});
            c.Execute(insertItem, {id, parent, p.name, p.name});
        };
        for (const auto& p : table)
            if (folderId.count(p.subsystem) && (p.kind == Program_Kind::Form || p.kind == Program_Kind::Nothing))
                addProgram(p, folderId[p.subsystem]);
        for (const auto& p : table)
            if (p.kind == Program_Kind::Help) addProgram(p, 0);
        for (const auto& p : table)
            if (p.kind == Program_Kind::Exit) addProgram(p, 0);
    }});

    // The menu window ends every menu with an Exit row of its own, so a
    // stored menu item of the exit program showed a second one. Its grants
    // go with it; the program stays registered (the window's row opens it).
    out.push_back({2004, "no stored menu item for the exit program", [](orv::db::Connection& c) {
        for (const auto& p : Program_Table()) {
            if (p.kind != Program_Kind::Exit) continue;
            c.Execute(QStringLiteral("DELETE FROM ALL_MENU_USER_ACCESS WHERE MA_MODULE_CODE = 3 AND MA_MENU_ID IN "
                                     "(SELECT MI_MENU_ID FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = 3 AND MI_FORM_NAME = ?)"),
                      {p.name});
            c.Execute(QStringLiteral("DELETE FROM ALL_MENU_ITEMS WHERE MI_MODULE_CODE = 3 AND MI_FORM_NAME = ?"), {p.name});
        }
    }});

    // "Define Employee" and "Approve Employee".
    out.push_back({2005, "programs added to the dispatcher's table since the first menu", &Register_Missing_Programs});
}

} // namespace orv::schema
