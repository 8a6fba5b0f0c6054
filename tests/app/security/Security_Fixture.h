#pragma once
// A small module menu, its programs, an ordinary user with grants, and the
// menu that user gets: what the security forms' tests share.
#include "app/Menu_Tree.h"
#include "app/Session_State.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/TreeView.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace orv::test {

class SecurityTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        for (const char* table : {"ALL_MENU_USER_ACCESS", "ALL_MENU_ITEMS", "ALL_PROGRAMS"})
            conn().Execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    }

    void Program(int id, const QString& name, const QString& defaultAccess = QStringLiteral("N"),
                 const QString& crucial = QStringLiteral("N")) {
        conn().Execute(QStringLiteral("INSERT INTO ALL_PROGRAMS (AL_MODULE_CODE, AL_PRGID, AL_FORM_NAME, AL_DEFAULT_ACCESS, "
                                      "AL_CRUCIAL_PROG, AL_ENTERED_DATE) VALUES (3, ?, ?, ?, ?, ?)"),
                       {id, name, defaultAccess, crucial, QDateTime(QDate(2026, 1, 5), QTime(10, 0))});
    }
    void Item(int id, const QVariant& parent, const QString& program, const QString& text, int module = 3) {
        conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_ITEMS (MI_MODULE_CODE, MI_MENU_ID, MI_PARENT_ID, MI_FORM_NAME, "
                                      "MI_MENU_DESC) VALUES (?, ?, ?, ?, ?)"),
                       {module, id, parent, program, text});
    }
    void Grant(const QString& user, int menuId, int module = 3) {
        conn().Execute(QStringLiteral("INSERT INTO ALL_MENU_USER_ACCESS (MA_MODULE_CODE, MA_USER_ID, MA_MENU_ID) VALUES (?, ?, ?)"),
                       {module, user, menuId});
    }
    void User(const QString& id, const QString& name, const QString& type = QStringLiteral("U"),
              const QString& active = QStringLiteral("Y"), int module = 3) {
        conn().Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_NAME, US_ACTIVE_FLG, US_USERTYPE) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {module, id, name, active, type});
    }

    // Root "Orvelle" with two folders: Masters (20) holding Company (10) and
    // Banks (11), Vouchers (21) holding Journal (12). CLERK may open Company
    // and Journal.
    void Small_Menu() {
        Program(10, QStringLiteral("Define Company"));
        Program(11, QStringLiteral("View Banks"));
        Program(12, QStringLiteral("JV-Memo"));
        Item(0, QVariant(), QString(), QStringLiteral("Orvelle"));
        Item(20, 0, QString(), QStringLiteral("Masters"));
        Item(10, 20, QStringLiteral("Define Company"), QStringLiteral("Company"));
        Item(11, 20, QStringLiteral("View Banks"), QStringLiteral("Banks"));
        Item(21, 0, QString(), QStringLiteral("Vouchers"));
        Item(12, 21, QStringLiteral("JV-Memo"), QStringLiteral("Journal"));
        User(QStringLiteral("CLERK"), QStringLiteral("Ravi Clerk"));
        for (int id : {20, 10, 21, 12}) Grant(QStringLiteral("CLERK"), id);
    }

    // The menu the user sees after logging in, as "text=program" lines
    // (folders without "="), the root and the closing Exit left out.
    QStringList Menu_Of(const QString& user) {
        QStringList out;
        const auto rows = Apply_Grants(Build_Menu_Rows(conn()), Granted_Menu_Ids(conn(), user));
        for (size_t i = 1; i + 1 < rows.size(); ++i)
            out << (rows[i].program.isEmpty() ? rows[i].text : rows[i].text + QLatin1Char('=') + rows[i].program);
        return out;
    }
    // The whole menu, as an administrator sees it.
    QStringList Whole_Menu() {
        QStringList out;
        const auto rows = Build_Menu_Rows(conn());
        for (size_t i = 1; i + 1 < rows.size(); ++i)
            out << (rows[i].program.isEmpty() ? rows[i].text : rows[i].text + QLatin1Char('=') + rows[i].program);
        return out;
    }
    QStringList Granted(const QString& user) {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT MA_MENU_ID FROM ALL_MENU_USER_ACCESS WHERE MA_MODULE_CODE = 3 AND MA_USER_ID = ? "
                               "ORDER BY MA_MENU_ID"),
                {user});
        QStringList ids;
        for (; !rs.Eof(); rs.MoveNext()) ids << rs[0].Str();
        return ids;
    }
    // The stored items as "id:parent:program:text", by id.
    QStringList Stored_Items() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT MI_MENU_ID, MI_PARENT_ID, MI_FORM_NAME, MI_MENU_DESC FROM ALL_MENU_ITEMS "
                               "WHERE MI_MODULE_CODE = 3 ORDER BY MI_MENU_ID"));
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("%1:%2:%3:%4").arg(rs[0].Str(), rs[1].Str(), rs[2].Str(), rs[3].Str());
        return out;
    }
    QString Scalar(const QString& sql, const QVariantList& values = {}) {
        orv::db::Recordset rs(conn());
        rs.Open(sql, values);
        return rs.RecordCount() ? rs[0].Str() : QString();
    }

    orv::ui::Ui_Test_Scope ui;
};

// Clicks a node of a shown tree with the mouse, as a user would.
inline void Click_Node(orv::ui::TreeView& tv, const QString& key) {
    orv::ui::Tree_Node node = tv.Node(key);
    ASSERT_TRUE(node) << qPrintable(key);
    node.Ensure_Visible();
    QApplication::processEvents();
    QTest::mouseClick(tv.viewport(), Qt::LeftButton, {}, tv.visualItemRect(node.Item()).center());
}

// The keys below a node, in order.
inline QStringList Child_Keys(const orv::ui::Tree_Node& parent) {
    QStringList keys;
    for (orv::ui::Tree_Node n = parent.Child(); n; n = n.Next()) keys << n.Key();
    return keys;
}

} // namespace orv::test
