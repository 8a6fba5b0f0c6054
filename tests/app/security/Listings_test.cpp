// The user listing and the access listing by employee: what they show, and
// the text reports they print, line by line, against a small fixture.
#include "app/security/Rep_Emp_Menu_Listing.h"
#include "platform/db/Transaction.h"
#include "app/security/Rep_User_Listing.h"
#include "platform/shell/External_Commands.h"
#include "platform/shell/Printer_Codes.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "app/security/Security_Fixture.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

using namespace orv::ui;

namespace {

using prn = orv::shell::Printer_Code;

// Expected report lines are built from exact character counts, so an indent can be checked against
// the column positions of the printed page.
QString Spaces(int n) { return QString(n, QLatin1Char(' ')); }
QString Rule(int n) { return QString(n, QLatin1Char('-')); }

// Shared ground for both listings: report files land in a temporary folder, and print commands are
// recorded instead of being run. Derived fixtures call this SetUp first and then add their own
// rows.
class Listings : public orv::test::SecurityTest {
protected:
    void SetUp() override {
        SecurityTest::SetUp();
        g_AppDataPath = folder.path();
        // Returning true makes the form treat the process as started, while the command line goes
        // into started as one string, the program followed by its arguments. The lambda captures
        // this, so it must not outlive the fixture.
        orv::shell::Set_Process_Starter([this](const QString& program, const QStringList& arguments) {
            started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
            return true;
        });
        orv::shell::Set_Desktop_Opener([](const QString&) { return true; });
    }
    void TearDown() override {
        // Empty hooks replace the ones from SetUp. The first of those writes to a member of this
        // object, which is gone once the test ends.
        orv::shell::Set_Process_Starter({});
        orv::shell::Set_Desktop_Opener({});
        g_AppDataPath.clear();
        SecurityTest::TearDown();
    }
    // Reads a report back as lines. A missing file gives the single line "<no file>", so a
    // comparison fails with a visible cause instead of looking like an empty report.
    QStringList Report(const QString& name) {
        QFile f(folder.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<no file>")};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        // A text ending in CRLF leaves an empty piece after the split. One such piece is dropped,
        // so a further blank line at the end would still show up as a difference.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        // Padding at the end of a line is not compared; indents and the gaps between columns are.
        for (QString& l : lines) {
            while (l.endsWith(QLatin1Char(' '))) l.chop(1);
        }
        return lines;
    }
    // Row 0 holds the headings and is skipped, so a grid with no data gives an empty list. Hidden
    // columns are included, because Cols() counts them: the access listing's column 2 is hidden,
    // yet its "asha" appears in the expected rows.
    static QStringList Grid_Rows(VSFlexGrid& g) {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g.Cols(); ++c) cells << g.TextMatrix(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    QTemporaryDir folder;
    QStringList started;
};

// ---- user listing ----------------------------------------------------------

class UserListing : public Listings {
protected:
    void SetUp() override {
        Listings::SetUp();
        // the users replaced in one go, as the logged-in user could begin it
        orv::db::Transaction trx(conn());
        // The tests compare whole row lists, so leftover users would break them. The base SetUp
        // empties the menu, program and grant tables but not this one.
        conn().Execute(QStringLiteral("DELETE FROM APPL_USERS"));
        User(QStringLiteral("RAVI"), QStringLiteral("Ravi Clerk"));
        User(QStringLiteral("ASHA"), QStringLiteral("Asha Rao"), QStringLiteral("A"));
        // The same user id in a second module. The listing has to show both, each with its own
        // module and name, and not merge them by id.
        User(QStringLiteral("ASHA"), QStringLiteral("Asha Rao (broking)"), QStringLiteral("U"), QStringLiteral("Y"), 1);
        User(QStringLiteral("OLD"), QStringLiteral("Left Us"), QStringLiteral("U"), QStringLiteral("N"));
        // Module code 9 has no name in the listing, so this user is expected with an empty module
        // cell and is not dropped.
        User(QStringLiteral("ODD"), QStringLiteral("Unknown Module"), QStringLiteral("U"), QStringLiteral("Y"), 9);
        // Written by hand because User() always supplies an active flag. NOFLAG appears in none of
        // the expected lists, so a row stored without the flag does not count as active.
        conn().Execute(QStringLiteral("INSERT INTO APPL_USERS (US_MODULE_CODE, US_USERID, US_NAME) VALUES (3, 'NOFLAG', 'No Flag')"));
        trx.Commit();
    }
    Rep_User_Listing& Open() {
        auto& f = Instance<Rep_User_Listing>();
        f.Show();
        return f;
    }
};

TEST_F(UserListing, ListsActiveUsersOfAllModulesOrOfOne) {
    auto& f = Open();
    auto* module = qobject_cast<QComboBox*>(Find_Control(&f, QStringLiteral("cmb_Module")));
    // ASSERT, since the entries read next need a combo that was found and filled. The blank entry
    // at index 0 stands for all modules.
    ASSERT_EQ(module->count(), 6);
    EXPECT_EQ(module->itemText(0), QString());
    EXPECT_EQ(module->itemText(3), QStringLiteral("Orvelle"));
    VSFlexGrid& g = *f.PG->Inner_Grid;
    EXPECT_EQ(Grid_Rows(g), QStringList{});
    Click(&f, QStringLiteral("cmd_View"));
    Click(&f, QStringLiteral("cmd_View"));  // twice shows the list once
    // Ordered by user id and then by module: ASHA in Broking (1) comes before ASHA in Orvelle (3).
    // OLD is missing because its flag is N.
    EXPECT_EQ(Grid_Rows(g), (QStringList{"Broking|ASHA|Asha Rao (broking)", "Orvelle|ASHA|Asha Rao", "|ODD|Unknown Module",
                                         "Orvelle|RAVI|Ravi Clerk"}));
    Set_Value(&f, QStringLiteral("cmb_Module"), QStringLiteral("Orvelle"));
    Click(&f, QStringLiteral("cmd_View"));
    EXPECT_EQ(Grid_Rows(g), (QStringList{"Orvelle|ASHA|Asha Rao", "Orvelle|RAVI|Ravi Clerk"}));
    // No user was added for HR. The two Orvelle rows from the view before must go, not stay on
    // screen under the message.
    Set_Value(&f, QStringLiteral("cmb_Module"), QStringLiteral("HR"));
    Click(&f, QStringLiteral("cmd_View"));
    // The leading space is part of the text. As the whole message list is compared, this also
    // shows that the earlier views gave no message.
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral(" No Record Found.")});
    EXPECT_EQ(Grid_Rows(g), QStringList{});
}

// The report is printed from what the grid holds, so it follows the last View and not the combo's
// current value.
TEST_F(UserListing, PrintsTheGridAsTheUserListingReport) {
    auto& f = Open();
    // The page is 72 columns wide: 64 spaces and the 8 characters of "Page : 1" end exactly under
    // the rule's last dash. Module starts at column 0, User ID at 13 and User Name at 22.
    const QStringList top = {Spaces(29) + QStringLiteral("User Listing"), Spaces(64) + QStringLiteral("Page : 1"), Rule(72),
                             QStringLiteral("Module       User ID  User Name"), Rule(72)};
    Click(&f, QStringLiteral("cmd_Print"));  // before any View: the headings alone
    const QStringList headingsOnly = top + QStringList{Rule(72)};
    EXPECT_EQ(Report(QStringLiteral("user_listing.txt")), headingsOnly);
    Set_Value(&f, QStringLiteral("cmb_Module"), QStringLiteral("Orvelle"));
    Click(&f, QStringLiteral("cmd_View"));
    Click(&f, QStringLiteral("cmd_Print"));
    // The second print must replace the file. Were it appended, the headings-only report would
    // still stand in front of these lines.
    const QStringList listed = top + QStringList{QStringLiteral("Orvelle      ASHA     Asha Rao"),
                                                 QStringLiteral("Orvelle      RAVI     Ravi Clerk"), Rule(72)};
    EXPECT_EQ(Report(QStringLiteral("user_listing.txt")), listed);
    EXPECT_EQ(Shown_Message_Texts(), (QStringList{"Report Printed", "Report Printed"}));
    EXPECT_EQ(Shown_Messages().back().icon, vbInformation);
    // ASSERT, because last() on an empty list is not allowed.
    ASSERT_EQ(started.size(), 2);  // sent to the printer each time
    EXPECT_TRUE(started.last().endsWith(folder.filePath(QStringLiteral("user_listing.txt"))));
    EXPECT_EQ(f.PG->Print_Option(), 3);
    Click(&f, QStringLiteral("cmd_Excel"));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("user_listing.xlsx"))));
}

// ---- access listing --------------------------------------------------------

class AccessListing : public Listings {
protected:
    // The rows are chosen so that each rule of the listing has a case that passes and one that
    // fails. Codes T1 and T2 resolve to team names and L1 to a location name through ZB_SUNDRYMST.
    void SetUp() override {
        Listings::SetUp();
        conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (1, 'Velmont Securities')"));
        conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (2, 'Velmont Debt')"));
        // The first element names std::tuple so that the list's type can be deduced; the others
        // are then converted to that type.
        for (auto [type, code, desc] : {std::tuple{10, "T1", "Equity Desk"}, {10, "T2", "Debt Desk"}, {6, "L1", "Fort"}})
            conn().Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC, SM_ACTIVE_YN) VALUES (?, ?, ?, 'Y')"),
                           {type, QString::fromLatin1(code), QString::fromLatin1(desc)});
        // E1: grants in two modules; E2 in another company and team; E3 an
        // administrator; E4 inactive; E5 without a location.
        Employee("E1", "Asha Rao", 1, "T1", "L1", "Y", "U", "ASHA");
        // L9 has no row in ZB_SUNDRYMST. E2 is still listed with an empty location cell, unlike
        // E5, whose location code is NULL and who is left out.
        Employee("E2", "Ravi Menon", 2, "T2", "L9", "Y", "U", "RAVI");
        Employee("E3", "Boss", 1, "T1", "L1", "Y", "A", "BOSS");
        Employee("E4", "Left Us", 1, "T1", "L1", "N", "U", "OLD");
        Employee("E5", "No Branch", 1, "T1", nullptr, "Y", "U", "NOLOC");
        // Default access and crucial are the last two flags. Company has the first, Banks has both
        // and Journal has neither, which gives the three colour cases checked below.
        Program(10, QStringLiteral("Define Company"), QStringLiteral("Y"));
        Program(11, QStringLiteral("View Banks"), QStringLiteral("Y"), QStringLiteral("Y"));
        Program(12, QStringLiteral("JV-Memo"));
        Item(0, QVariant(), QString(), QStringLiteral("Orvelle"));
        Item(20, 0, QString(), QStringLiteral("Masters"));
        Item(10, 20, QStringLiteral("Define Company"), QStringLiteral("Company"));
        Item(11, 20, QStringLiteral("View Banks"), QStringLiteral("Banks"));
        Item(12, 20, QStringLiteral("JV-Memo"), QStringLiteral("Journal"));
        // A second module, code 4, with its own root. "Leave" has no row in ALL_PROGRAMS, and
        // Leave Entry is expected in the listing all the same.
        Item(5, QVariant(), QString(), QStringLiteral("HR Root"), 4);
        Item(7, 5, QStringLiteral("Leave"), QStringLiteral("Leave Entry"), 4);
        // Granted out of order on purpose. The listing is expected as Masters (20), Company (10),
        // Banks (11), Journal (12): the folder first and then its items, which is neither grant
        // order nor id order.
        for (int id : {12, 10, 20, 11}) Grant(QStringLiteral("ASHA"), id);
        Grant(QStringLiteral("ASHA"), 7, 4);
        Grant(QStringLiteral("ASHA"), 99);  // no such item: not listed
        Grant(QStringLiteral("RAVI"), 12);
        // NOBODY has a grant but no employee row, so it must add nothing. BOSS, OLD and NOLOC
        // belong to E3, E4 and E5, which the default view leaves out for their own reasons.
        for (const char* user : {"BOSS", "OLD", "NOLOC", "NOBODY"}) Grant(QString::fromLatin1(user), 10);
    }
    // A null loc is stored as SQL NULL, not as an empty string. The short name is the user id in
    // lower case, so a grid cell reading "asha" shows that the short name is displayed, although
    // grants are keyed by the id "ASHA".
    void Employee(const char* code, const char* name, int company, const char* team, const char* loc, const char* active,
                  const char* type, const char* user) {
        conn().Execute(QStringLiteral("INSERT INTO ZB_EMPMST (EM_EMP_CODE, EM_NAME, EM_COMPANY, EM_TEAM, EM_LOCATION_CODE, "
                                      "EM_ACTIVE_FLG, EM_USERTYPE, EM_USER_ID, EM_USER_SHORTNAME) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {QString::fromLatin1(code), QString::fromLatin1(name), company, QString::fromLatin1(team),
                        loc ? QVariant(QString::fromLatin1(loc)) : QVariant(), QString::fromLatin1(active),
                        QString::fromLatin1(type), QString::fromLatin1(user), QString::fromLatin1(user).toLower()});
    }
    Rep_Emp_Menu_Listing& Open() {
        auto& f = Instance<Rep_Emp_Menu_Listing>();
        f.Show();
        return f;
    }
};

TEST_F(AccessListing, OneRowPerGrantEmployeeAndModuleNamedOnTheirFirstRowOnly) {
    auto& f = Open();
    VSFlexGrid& g = *f.PG->Inner_Grid;
    EXPECT_TRUE(g.ColHidden(2));
    Click(&f, QStringLiteral("cmd_view"));
    // Employee cells are filled on an employee's first row and the module where it changes. E1's
    // fifth row therefore has five empty cells and then HR, while E2's first row names everything
    // again.
    EXPECT_EQ(Grid_Rows(g), (QStringList{"E1|Asha Rao|asha|Equity Desk|Fort|Orvelle|Masters",
                                         "||||||Company",
                                         "||||||Banks",
                                         "||||||Journal",
                                         "|||||HR|Leave Entry",
                                         "E2|Ravi Menon|ravi|Debt Desk||Orvelle|Journal"}));
    // Default access in red, crucial programs in blue (blue wins), folders plain.
    const QColor red(255, 0, 0), blue(0, 0, 255);
    auto colour = [&](int row) { return g.Cell(Grid_Cell::Fore_Color, row, 6).value<QColor>(); };
    EXPECT_EQ(colour(2), red);
    EXPECT_EQ(colour(3), blue);
    // Row 1 is the folder Masters and row 4 is Journal, which has neither flag.
    for (int row : {1, 4}) EXPECT_TRUE(colour(row) != red && colour(row) != blue) << row;
    EXPECT_TRUE(Shown_Message_Texts().isEmpty());

    // Filters: the inactive employees, then one module, then a team.
    Set_Value(&f, QStringLiteral("Opt_Inactive"), QStringLiteral("1"));
    Click(&f, QStringLiteral("cmd_view"));
    EXPECT_EQ(Grid_Rows(g), QStringList{QStringLiteral("E4|Left Us|old|Equity Desk|Fort|Orvelle|Company")});
    // Opt_All lifts the inactive filter, so the next result depends on the module alone. E1's
    // Leave Entry is then the first row for that employee and carries all the names.
    Set_Value(&f, QStringLiteral("Opt_All"), QStringLiteral("1"));
    Set_Value(&f, QStringLiteral("Cmb_Module"), QStringLiteral("HR"));
    // Qt emits activated for a choice made by the user, not for a change made in code, so the test
    // emits it itself.
    emit qobject_cast<QComboBox*>(Find_Control(&f, QStringLiteral("Cmb_Module")))->activated(3);
    Click(&f, QStringLiteral("cmd_view"));
    EXPECT_EQ(Grid_Rows(g), QStringList{QStringLiteral("E1|Asha Rao|asha|Equity Desk|Fort|HR|Leave Entry")});
    // The choice is queued before the click, because the click opens the list that consumes it.
    Queue_Lov_Choice(1, QStringLiteral("T2"));
    Click(&f, QStringLiteral("Cmd_Team"));
    EXPECT_EQ(Grid_Rows(g), QStringList{});  // a pick empties the grid
    Click(&f, QStringLiteral("cmd_view"));
    EXPECT_EQ(Grid_Rows(g), QStringList{});  // RAVI holds nothing in HR
}

// In SQL, comparing NULL with <> 'A' gives unknown, so a plain condition would drop E6. A
// comparison that ignores trailing blanks would drop E7. Both must stay, in the grid and in the
// employee list, while E3 with type 'A' stays out.
TEST_F(AccessListing, LeavesOutTheAdministratorsTypeAloneNotANullOrABlankOne) {
    Employee("E6", "No Type", 1, "T1", "L1", "Y", "U", "NOTYPE");
    Employee("E7", "Spaced Type", 1, "T1", "L1", "Y", "U", "SPACED");
    // As another client of the suite's tables may leave them.
    conn().Execute(QStringLiteral("UPDATE ZB_EMPMST SET EM_USERTYPE = NULL WHERE EM_EMP_CODE = 'E6'"));
    conn().Execute(QStringLiteral("UPDATE ZB_EMPMST SET EM_USERTYPE = 'A ' WHERE EM_EMP_CODE = 'E7'"));
    for (const char* user : {"NOTYPE", "SPACED"}) Grant(QString::fromLatin1(user), 10);
    auto& f = Open();
    Click(&f, QStringLiteral("cmd_view"));
    const QStringList rows = Grid_Rows(*f.PG->Inner_Grid);
    EXPECT_TRUE(rows.contains(QStringLiteral("E6|No Type|notype|Equity Desk|Fort|Orvelle|Company"))) << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("E7|Spaced Type|spaced|Equity Desk|Fort|Orvelle|Company"))) << rows.join(QLatin1Char('\n')).toStdString();
    // The positive checks alone would also pass if the filter had been lost altogether.
    for (const QString& row : rows) EXPECT_FALSE(row.startsWith(QLatin1String("E3|"))) << row.toStdString();
    // The list is closed without a choice, as its rows are all that matters here.
    Queue_Lov_Nothing();
    Click(&f, QStringLiteral("Cmd_Emp"));
    QStringList codes;
    for (const auto& row : Shown_Lists().back().rows) codes << row.value(0);
    EXPECT_TRUE(codes.contains(QStringLiteral("E6")) && codes.contains(QStringLiteral("E7")) && !codes.contains(QStringLiteral("E3")))
        << codes.join(QLatin1Char(',')).toStdString();
}

TEST_F(AccessListing, TheEmployeeListFollowsTheFiltersAndTheState) {
    auto& f = Open();
    // Company 1 rules out E2, who would otherwise be offered.
    Queue_Lov_Choice(1, QStringLiteral("1"));
    Click(&f, QStringLiteral("Cmd_Comp"));
    EXPECT_EQ(Value_Of(&f, QStringLiteral("Txt_Comp")), QStringLiteral("Velmont Securities"));
    Queue_Lov_Choice(1, QStringLiteral("E1"));
    Click(&f, QStringLiteral("Cmd_Emp"));
    const Lov_Record& list = Shown_Lists().back();
    EXPECT_EQ(list.title, QStringLiteral("Select Employee"));
    EXPECT_EQ(list.headings, (QStringList{"Code", "Employee", "Company", "Status"}));
    QStringList codes;
    for (const auto& row : list.rows) codes << row.value(0);
    EXPECT_EQ(codes, QStringList{QStringLiteral("E1")});  // no administrator, no inactive, no one without a location
    Click(&f, QStringLiteral("cmd_view"));
    // Row 0 is the heading, so five grants make 6 rows.
    EXPECT_EQ(f.PG->Inner_Grid->Rows(), 6);  // E1's five grants
    // Closing the list without a choice clears the employee picked before, so the filter is lifted
    // and not kept.
    Queue_Lov_Nothing();
    Click(&f, QStringLiteral("Cmd_Emp"));
    EXPECT_EQ(Value_Of(&f, QStringLiteral("Txt_Emp")), QString());
}

TEST_F(AccessListing, PrintsTheGridWithTheChosenFiltersInItsHeadings) {
    auto& f = Open();
    // This page is 125 columns wide: 117 spaces plus the 8 characters of "Page : 1".
    const QString page = Spaces(117) + QStringLiteral("Page : 1");
    const QStringList columns = {Rule(125), QStringLiteral("Emp Code   Name                           Team                 "
                                                           "Location             Module     Menu"),
                                 Rule(125)};
    const QString company = Spaces(53) + prn::BoldOn.Text() + QStringLiteral("Velmont & Company") + prn::BoldOff.Text();
    const QString title = Spaces(50) + QStringLiteral("Employee Access Listing");
    // Columns start at 0, 11, 42, 63, 84 and 95. The continuation lines rely on this: 95 spaces
    // lead to the menu column, and 84 to the module column when the module changes.
    const QString e1 = QStringLiteral("E1         Asha Rao                       Equity Desk          Fort                 Orvelle    Masters");
    const QStringList e1Rest = {Spaces(95) + QStringLiteral("Company"), Spaces(95) + QStringLiteral("Banks"),
                                Spaces(95) + QStringLiteral("Journal"), Spaces(84) + QStringLiteral("HR         Leave Entry")};
    Click(&f, QStringLiteral("cmd_view"));
    Click(&f, QStringLiteral("cmd_print"));
    // The condensed codes wrap the whole report, so they belong to the text of its first and last
    // lines. E2's empty location leaves its 21 columns blank and keeps Orvelle at 84.
    const QStringList everyone =
        QStringList{prn::CondensedOn.Text() + company, title, page} + columns + QStringList{e1} + e1Rest +
        QStringList{QStringLiteral("E2         Ravi Menon                     Debt Desk                                 "
                                   "Orvelle    Journal"),
                    Rule(125) + prn::CondensedOff.Text()};
    EXPECT_EQ(Report(QStringLiteral("empmenu.txt")), everyone);

    // Each filter is picked from its own list, so a choice is queued before each click. The view
    // has to run again before printing, since a pick empties the grid.
    Queue_Lov_Choice(1, QStringLiteral("1"));
    Click(&f, QStringLiteral("Cmd_Comp"));
    Queue_Lov_Choice(1, QStringLiteral("T1"));
    Click(&f, QStringLiteral("Cmd_Team"));
    Queue_Lov_Choice(1, QStringLiteral("L1"));
    Click(&f, QStringLiteral("Cmd_Loc"));
    Click(&f, QStringLiteral("cmd_view"));
    Click(&f, QStringLiteral("cmd_print"));
    // The chosen company's name takes the place of the general heading, while team and location
    // add a line each between the title and the page number. E2 is gone, being in company 2 and
    // team T2.
    const QStringList filtered =
        QStringList{prn::CondensedOn.Text() + Spaces(53) + prn::BoldOn.Text() + QStringLiteral("Velmont Securities") + prn::BoldOff.Text(), title,
                    Spaces(51) + QStringLiteral("Team     : Equity Desk"), Spaces(54) + QStringLiteral("Location : Fort"), page} +
        columns + QStringList{e1} + e1Rest + QStringList{Rule(125) + prn::CondensedOff.Text()};
    EXPECT_EQ(Report(QStringLiteral("empmenu.txt")), filtered);
    EXPECT_EQ(Shown_Message_Texts(), (QStringList{"Report Printed", "Report Printed"}));
    EXPECT_EQ(started.size(), 2);
    Click(&f, QStringLiteral("cmd_excel"));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("empmenu.xlsx"))));
}

} // namespace
