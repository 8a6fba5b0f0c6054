#include "app/kit/Lov_Access.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace orv::ui;

namespace {

TEST(StatusHints, WriteTheFirstPanelOfTheMainWindowsStatusBar) {
    Show_Hint(QString());
    Show_List_Hint();
    EXPECT_EQ(Current_Hint(), QStringLiteral("<<List>> F9"));  // no main window: kept for reading

    StatusBar bar(nullptr, 3);
    bar.Set_Panel_Text(2, QStringLiteral("TESTER"));
    Set_Hint_Bar(&bar);
    EXPECT_EQ(bar.Panel_Text(1), QStringLiteral("<<List>> F9"));
    Set_Status_Text(QStringLiteral("Enter date in dd-Mon-yyyy format"));
    EXPECT_EQ(bar.Panel_Text(1), QStringLiteral("Enter date in dd-Mon-yyyy format"));
    Clear_Status_Hint();
    EXPECT_EQ(bar.Panel_Text(1), QString());
    Set_Status_Text(QStringLiteral("<<Copy>> F4"));
    Set_Status_Text(QString());  // the same as clearing
    EXPECT_EQ(bar.Panel_Text(1), QString());
    EXPECT_EQ(bar.Panel_Text(2), QStringLiteral("TESTER"));  // the other panels are not the hint's
    Set_Hint_Bar(nullptr);
}

class LovAccess : public orv::test::DbTest {
protected:
    // The way every form fills a pick-list box: code into the Tag, the
    // description into the Text, both cleared when nothing is chosen.
    void Pick_Company(QLineEdit& box) {
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("select CP_COMPANYID Code, CP_NAME Description from ZB_COMPANYMST order by CP_COMPANYID"),
                      conn(), 2, QStringLiteral("Select Company"), 500, 500);
        const Lov_Picker pick = Get_Lov_Object();
        if (pick.Get_Column_1().isEmpty()) {
            box.clear();
            Set_Tag(&box, QString());
            return;
        }
        Set_Tag(&box, Get_Lov_Object().Get_Column_1());
        box.setText(Get_Lov_Object().Get_Column_2());
    }
    Ui_Test_Scope ui;
};

TEST_F(LovAccess, TheLatestPickIsReadBackAndNothingChosenClearsTheBox) {
    EXPECT_FALSE(Get_Lov_Object().Chosen());  // before any list of the run
    conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (7, 'Velmont Equities')"));
    conn().Execute(QStringLiteral("INSERT INTO ZB_COMPANYMST (CP_COMPANYID, CP_NAME) VALUES (9, 'Velmont Debt')"));

    QLineEdit box;
    Queue_Lov_Choice(1, QStringLiteral("7"));
    Pick_Company(box);
    EXPECT_EQ(Tag(&box), QStringLiteral("7"));
    EXPECT_EQ(box.text(), QStringLiteral("Velmont Equities"));

    Queue_Lov_Choice(2, QStringLiteral("Velmont Debt"));  // a second pick replaces the first
    Pick_Company(box);
    EXPECT_EQ(Tag(&box), QStringLiteral("9"));
    EXPECT_EQ(box.text(), QStringLiteral("Velmont Debt"));

    Queue_Lov_Nothing();
    Pick_Company(box);
    EXPECT_EQ(Tag(&box), QString());
    EXPECT_EQ(box.text(), QString());
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

} // namespace

// A criterion box: the code a pick put there matches itself only, its "_"
// included; text put there otherwise is a pattern; an empty box matches all.
TEST_F(LovAccess, APickedCodeIsLiteralAndOtherTextAPattern) {
    for (const char* code : {"A_1", "AX1", "B1"})
        conn().Execute(QStringLiteral("INSERT INTO ZB_SUNDRYMST (SM_RECTYPE, SM_CODE, SM_DESC) VALUES (77, ?, 'x')"),
                       {QString::fromLatin1(code)});
    const auto codes = [this](const QString& pattern) {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 77 AND SM_CODE LIKE ? ESCAPE '!' ORDER BY SM_CODE"),
                {pattern});
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext()) out << rs[0].Str();
        return out.join(QLatin1Char(' '));
    };
    QLineEdit box;
    Queue_Lov_Choice(1, QStringLiteral("A_1"));
    Pick_Into(&box, QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 77 ORDER BY SM_CODE"), {},
              QStringLiteral("Select"), 1, 1);
    EXPECT_EQ(box.text(), QStringLiteral("A_1"));
    EXPECT_EQ(codes(Box_Like_Pattern(&box)), QStringLiteral("A_1"));
    box.setText(QStringLiteral("A_%"));
    EXPECT_EQ(codes(Box_Like_Pattern(&box)), QStringLiteral("AX1 A_1"));
    box.clear();
    EXPECT_EQ(codes(Box_Like_Pattern(&box)), QStringLiteral("AX1 A_1 B1"));
}
