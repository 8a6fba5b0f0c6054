#include "app/kit/UserControl1.h"
#include "platform/db/Connection.h"
#include "platform/ui/Test_Hooks.h"
#include "books/Ledger_Books.h"
#include "support/TestDatabase.h"

#include <QComboBox>

using namespace orv::ui;

namespace {

// Company 1: year "2019" (April 2018 to March 2019) with February and March
// open, March also in a supplementary run, and year "2020" with April and
// May open. Company 2 has a calendar with every period closed.
class PeriodPicker : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Reset_Ui_Test_State();
        orv::test::Define_Company(conn(), 1);
        orv::test::Define_Company(conn(), 2);
        orv::test::Define_Year(conn(), 1, "2019", QDate(2018, 4, 1), true, "C");
        orv::test::Define_Year(conn(), 1, "2020", QDate(2019, 4, 1), true, "C");
        orv::test::Define_Year(conn(), 2, "2020", QDate(2019, 4, 1), true, "C");
        for (const QDate& period : {QDate(2019, 2, 1), QDate(2019, 3, 1), QDate(2019, 4, 1), QDate(2019, 5, 1)})
            orv::test::Set_Run_Status(conn(), 1, period, "00", "O");
        conn().Execute("INSERT INTO ZB_FIN_PERIOD_STATUS (GS_COMPANY, GS_YEAR, GS_PERIOD_NO, GS_PERIOD, GS_SUPPL_NO, "
                       "GS_PERIOD_STATUS, GS_PERIOD_START_DATE, GS_PERIOD_END_DATE) "
                       "VALUES (1, '2019', 12, ?, '01', 'O', ?, ?)",
                       {QDate(2019, 3, 1), QDate(2019, 3, 1), QDate(2019, 3, 31)});
    }
    static QStringList Entries(const UserControl1& p) {
        QStringList out;
        for (int i = 0; i < p.ListCount(); ++i) out << QStringLiteral("%1=%2").arg(p.List(i)).arg(p.ItemData(i));
        return out;
    }
    static void Expect_Chosen(const UserControl1& p, const QString& year, const QDate& period, const QString& suplNo) {
        EXPECT_EQ(p.year, year);
        EXPECT_EQ(p.Period, period);
        EXPECT_EQ(p.st_date, period);
        EXPECT_EQ(p.End_date, period.addMonths(1).addDays(-1));
        EXPECT_EQ(p.supl_no, suplNo);
    }
    Ui_Test_Scope ui;
};

TEST_F(PeriodPicker, OffersTheOpenRunsYearByYearAndChoosesTheLatest) {
    UserControl1 picker;
    EXPECT_EQ(picker.objectName(), "UserControl1");
    auto* list = picker.findChild<QComboBox*>("cmb_period");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEditable());
    // Nothing chosen before the first fill.
    EXPECT_EQ(picker.Text(), "");
    EXPECT_EQ(picker.year, "");
    EXPECT_FALSE(picker.st_date.isValid());

    picker.Init_Connection(1);
    EXPECT_EQ(Entries(picker), (QStringList{"Feb-2019=201911", "Mar-2019=201912", "Mar-2019=201912",
                                            "Apr-2019=202001", "May-2019=202002"}));
    EXPECT_EQ(picker.ListIndex(), 4);
    EXPECT_EQ(picker.Text(), "May-2019");
    Expect_Chosen(picker, "2020", QDate(2019, 5, 1), "00");

    // Period 12 of a year: the year and the period come back from 201912;
    // of the two open runs the first entry is chosen and the regular run
    // reported.
    picker.Set_Text("Mar-2019");
    EXPECT_EQ(picker.ListIndex(), 1);
    Expect_Chosen(picker, "2019", QDate(2019, 3, 1), "00");

    // A closed period's month, or no month at all: the choice stays.
    picker.Set_Text("Jan-2019");
    picker.Set_Text("");
    EXPECT_EQ(picker.ListIndex(), 1);
    Expect_Chosen(picker, "2019", QDate(2019, 3, 1), "00");

    // The user picks April.
    list->setCurrentIndex(3);
    emit list->activated(3);
    EXPECT_EQ(picker.Text(), "Apr-2019");
    Expect_Chosen(picker, "2020", QDate(2019, 4, 1), "00");

    // May was closed after the list was filled: the entry is chosen, the
    // members keep April.
    orv::test::Set_Run_Status(conn(), 1, QDate(2019, 5, 1), "00", "C");
    picker.Set_Text("May-2019");
    EXPECT_EQ(picker.Text(), "May-2019");
    Expect_Chosen(picker, "2020", QDate(2019, 4, 1), "00");

    // March's regular run closed, its supplementary run still open: the
    // supplementary run is reported.
    orv::test::Set_Run_Status(conn(), 1, QDate(2019, 3, 1), "00", "C");
    picker.Set_Text("Mar-2019");
    Expect_Chosen(picker, "2019", QDate(2019, 3, 1), "01");

    EXPECT_TRUE(Shown_Messages().empty());
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join("; ").toStdString();
}

TEST_F(PeriodPicker, ACompanyWithoutOpenPeriodsLeavesNothingChosen) {
    UserControl1 picker;
    picker.Init_Connection(1);
    ASSERT_EQ(picker.Text(), "May-2019");

    for (int company : {2, 3, 0}) {
        SCOPED_TRACE(company);
        picker.Init_Connection(1);
        picker.Init_Connection(company);
        EXPECT_EQ(picker.ListCount(), 0);
        EXPECT_EQ(picker.ListIndex(), -1);
        EXPECT_EQ(picker.Text(), "");
        // Nothing of company 1's period is left to stamp another company's rows.
        EXPECT_EQ(picker.year, "");
        EXPECT_EQ(picker.supl_no, "");
        EXPECT_FALSE(picker.Period.isValid());
        EXPECT_FALSE(picker.st_date.isValid());
        EXPECT_FALSE(picker.End_date.isValid());
        picker.Set_Text("May-2019");
        EXPECT_EQ(picker.Text(), "");
    }
    EXPECT_TRUE(Shown_Messages().empty());
}

TEST_F(PeriodPicker, WithoutAConnectionNothingChangesAndAFailedReadIsShown) {
    UserControl1 picker;
    picker.Init_Connection(1);

    // No session connection: the list and the choice stay as they are.
    orv::db::SetShared(nullptr);
    picker.Init_Connection(2);
    orv::db::SetShared(&conn());
    EXPECT_EQ(picker.ListCount(), 5);
    Expect_Chosen(picker, "2020", QDate(2019, 5, 1), "00");

    // The period table cannot be read. Company 0 asks nothing of it.
    conn().ExecuteDdl("DROP TABLE ZB_FIN_PERIOD_STATUS");
    picker.Init_Connection(0);
    EXPECT_TRUE(Shown_Messages().empty());
    EXPECT_EQ(picker.ListCount(), 0);

    picker.Init_Connection(1);
    ASSERT_EQ(Shown_Messages().size(), 1u);
    EXPECT_TRUE(Shown_Messages()[0].prompt.startsWith("Error: ")) << Shown_Messages()[0].prompt.toStdString();
    EXPECT_GT(Shown_Messages()[0].prompt.size(), 7);
    EXPECT_EQ(Shown_Messages()[0].buttons, vbOKOnly);
    EXPECT_EQ(Shown_Messages()[0].icon, 0);
    EXPECT_EQ(picker.ListCount(), 0);
    EXPECT_EQ(picker.Text(), "");
}

} // namespace
