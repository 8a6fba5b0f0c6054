/*
 * Drives a PrintGrid through the grid inside it: cells set on Inner_Grid come out as a text report
 * and as an .xlsx workbook, and a double click on a row comes back as the Row_Chosen signal. Both
 * tests point the global g_AppDataPath at a temporary folder and clear it at their end. The second
 * also replaces the desktop opener, which the whole process shares.
 */
#include "app/Session_State.h"
#include "platform/shell/External_Commands.h"
#include "platform/ui/Grid_Driver.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace orv::ui;

TEST(PrintGridControl, WritesItsInnerGridAsReportAndWorkbookAndReportsAChosenRow) {
    QTemporaryDir dir;
    g_AppDataPath = dir.path();
    PrintGrid pg;
    VSFlexGrid& g = *pg.Inner_Grid;
    pg.SetCol_Count(2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(pg.Col_Count(), 2);
    g.SetRows(3);
    g.SetTextMatrix(0, 0, QStringLiteral("Code"));
    g.SetTextMatrix(0, 1, QStringLiteral("Amount"));
    g.SetColFormat(1, QStringLiteral("0.00"));
    g.SetTextMatrix(1, 0, QStringLiteral("A1"));
    g.SetTextMatrix(1, 1, 123456789.5);
    g.SetTextMatrix(2, 0, QStringLiteral("B2"));
    g.SetTextMatrix(2, 1, 7.25);
    pg.SetCompany_Heading(QStringLiteral("Velmont Securities"));
    pg.SetReport_Title(QStringLiteral("Balances"));
    pg.SetHeading_Line(1, QStringLiteral("For April"));
    pg.SetOutput_File(dir.path() + QStringLiteral("/bal.txt"));
    // Both columns are 6 characters wide, while 123456789.5 under the format "0.00" becomes
    // 123456789.50, which takes 12.
    pg.Print_To_File({6, 6});
    QFile f(dir.path() + QStringLiteral("/bal.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Velmont Securities")));
    EXPECT_TRUE(text.contains(QStringLiteral("For April")));
    EXPECT_TRUE(text.contains(QStringLiteral("123456789.50")));  // wider than its column, never cut
    pg.SetExport_Folder(dir.path());
    const QString book = pg.Export_To_Excel(false);
    EXPECT_TRUE(QFile::exists(book));
    EXPECT_TRUE(book.endsWith(QStringLiteral(".xlsx")));

    QSignalSpy chosen(&pg, &PrintGrid::Row_Chosen);
    pg.show();
    Grid_Driver d(g);
    d.Double_Click(2, 0);
    // The count has to be asserted, since first() on an empty spy has nothing to return.
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toInt(), 2);
    g_AppDataPath.clear();
}

// An export names the file it wrote in the status bar, and says so when no
// program could open it (no desktop, or none for the file), instead of
// failing where the user does not look.
TEST(PrintGridControl, AnExportTellsWhereItWentAndWhenNoProgramOpenedIt) {
    QTemporaryDir dir;
    g_AppDataPath = dir.path();
    PrintGrid pg;
    pg.SetCol_Count(1);
    pg.Inner_Grid->SetRows(2);
    pg.Inner_Grid->SetTextMatrix(1, 0, QStringLiteral("1250.50"));
    const QString book = dir.path() + QStringLiteral("/Grid_Export.xlsx");
    for (const bool opens : {true, false}) {
        std::vector<QString> opened;
        // The opener holds references to this round's locals, so each round sets a new one before
        // it exports. Its result alone decides the hint: the export returns the same path both
        // times.
        orv::shell::Set_Desktop_Opener([&](const QString& path) {
            opened.push_back(path);
            return opens;
        });
        EXPECT_EQ(pg.Export_To_Excel(), book);
        EXPECT_EQ(opened, std::vector<QString>{book});
        EXPECT_EQ(Current_Hint(), QStringLiteral("Exported to ") + book +
                                      (opens ? QString() : QStringLiteral(": no program could open it")));
    }
    // The last opener refers to locals that ended with the loop, so it must be gone before
    // anything else opens a file.
    orv::shell::Set_Desktop_Opener({});
    Show_Hint(QString());
    g_AppDataPath.clear();
}

} // namespace
