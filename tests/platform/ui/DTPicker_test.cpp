#include "platform/ui/DTPicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Test_Hooks.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace orv::ui;

namespace {

// Another workstation language must not change the month names shown.
class DateBox : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void TearDown() override { QLocale::setDefault(saved); }
    QLocale saved;
};

TEST_F(DateBox, ShowsTheFormatsOfTheFormsWithEnglishMonths) {
    struct Case {
        const char* format;
        QString shown;
    };
    const Case cases[] = {
        {"dd-MMM-yyyy", QStringLiteral("05-Mar-2024")},
        {"MMM-yyyy", QStringLiteral("Mar-2024")},
        {"dd/MM/yyyy", QStringLiteral("05/03/2024")},
        {"dd/MMM/yyyy", QStringLiteral("05/Mar/2024")},
        {"dd-MMMM-yyyy", QStringLiteral("05-March-2024")},
    };
    DTPicker box;
    box.Set_Value(QDate(2024, 3, 5));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        box.Set_Custom_Format(QString::fromLatin1(c.format));
        EXPECT_EQ(box.Text(), c.shown);
        EXPECT_EQ(box.Editor()->text(), c.shown);
    }
    box.Set_Format(DTPicker::dtpShortDate);
    EXPECT_EQ(box.Text(), QStringLiteral("05-03-2024"));
    EXPECT_EQ(box.Value(), QDate(2024, 3, 5));
}

TEST_F(DateBox, ClearedTickBoxHoldsNoDateButKeepsItOnDisplay) {
    DTPicker box;
    box.Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    box.Set_Check_Box(true);
    QSignalSpy changes(&box, &DTPicker::Change);
    box.Set_Value(QDate(2019, 4, 1));
    box.Set_Value(QDate());  // "today's date and then no date"
    EXPECT_FALSE(box.Has_Value());
    EXPECT_EQ(box.Text(), QString());
    EXPECT_EQ(box.Shown_Date(), QDate(2019, 4, 1));
    EXPECT_EQ(box.Editor()->text(), QStringLiteral("01-Apr-2019"));
    EXPECT_FALSE(box.Editor()->isEnabled());
    EXPECT_EQ(changes.count(), 2);

    box.Tick_Box()->click();  // the user ticks it: the shown date is the value again
    EXPECT_EQ(box.Value(), QDate(2019, 4, 1));
    EXPECT_TRUE(box.Editor()->isEnabled());
    EXPECT_EQ(changes.count(), 3);

    // Without a tick box there is always a date.
    DTPicker plain;
    plain.Set_Value(QDate(2020, 1, 2));
    plain.Set_Value(QDate());
    EXPECT_EQ(plain.Value(), QDate(2020, 1, 2));
}

TEST_F(DateBox, F4OpensTheCalendarAndChoosingADayClosesItUp) {
    Ui_Test_Scope ui;
    DTPicker box;
    box.Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    box.Set_Check_Box(true);
    box.Set_Value(QDate(2024, 1, 10));
    box.show();
    QSignalSpy drop(&box, &DTPicker::DropDown), closeUp(&box, &DTPicker::CloseUp), changes(&box, &DTPicker::Change);
    QList<int> keys;
    QObject::connect(&box, &DTPicker::KeyDown, [&](int& code, int) { keys << code; });

    Press_Key(&box, vbKeyF4);
    EXPECT_TRUE(box.Is_Dropped_Down());
    EXPECT_EQ(drop.count(), 1);
    EXPECT_EQ(keys, QList<int>{vbKeyF4});
    EXPECT_EQ(box.Calendar()->selectedDate(), QDate(2024, 1, 10));

    box.Choose_From_Calendar(QDate(2024, 1, 31));
    EXPECT_FALSE(box.Is_Dropped_Down());
    EXPECT_EQ(box.Value(), QDate(2024, 1, 31));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(closeUp.count(), 1);

    // Escape closes it without a choice; CloseUp still follows.
    box.Drop_Down();
    QTest::keyClick(box.Calendar(), Qt::Key_Escape);
    EXPECT_FALSE(box.Is_Dropped_Down());
    EXPECT_EQ(closeUp.count(), 2);
    EXPECT_EQ(box.Value(), QDate(2024, 1, 31));
}

TEST_F(DateBox, AKeyDownHandlerCanSwallowTheKey) {
    DTPicker box;
    box.Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    box.Set_Value(QDate(2024, 1, 10));
    // Connected the way forms connect their handlers: the key code comes by reference.
    On(&box, &DTPicker::KeyDown, &box, [](int& code, int) {
        if (code == vbKeyF4 || code == vbKeyUp) code = 0;
    });
    Press_Key(&box, vbKeyF4);
    EXPECT_FALSE(box.Is_Dropped_Down());
    Press_Key(&box, vbKeyUp);
    EXPECT_EQ(box.Value(), QDate(2024, 1, 10));
}

TEST_F(DateBox, ADateTypedAsDigitsFillsDayMonthAndYearInTurn) {
    struct Case {
        const char* format;
        const char* typed;
        QDate date;
    };
    const Case cases[] = {
        {"dd/MM/yyyy", "15032024", QDate(2024, 3, 15)},
        {"dd-MM-yyyy", "01/12/2023", QDate(2023, 12, 1)},  // a separator moves on to the next part too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* box = new DTPicker(&window);
        box->Set_Custom_Format(QString::fromLatin1(c.format));
        box->Set_Value(QDate(2020, 6, 30));
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus();
        box->setFocus(Qt::TabFocusReason);
        auto* edit = box->findChild<QDateEdit*>(QStringLiteral("Date"));
        ASSERT_TRUE(edit->hasFocus());
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->Value(), c.date);
    }
}

} // namespace
