#include "platform/ui/DTPicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Test_Hooks.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>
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
    // September in three letters, as the masks and the reports hold it
    box.Set_Value(QDate(2024, 9, 5));
    box.Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    EXPECT_EQ(box.Text(), QStringLiteral("05-Sep-2024"));
    box.Set_Value(QDate(2024, 3, 5));
    box.Set_Format(DTPicker::dtpShortDate);
    EXPECT_EQ(box.Text(), QStringLiteral("05-03-2024"));
    EXPECT_EQ(box.Value(), QDate(2024, 3, 5));
}

TEST_F(DateBox, ClearedTickBoxHoldsNoDateButKeepsItOnDisplay) {
    DTPicker box;
    box.Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    box.Set_Check_Box(true);
    box.Set_Value(QDate(2019, 3, 31));  // not the day set below, whatever today is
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

// A date box in a window that has the focus, as a form holds it, with a
// box before it to take the focus from.
struct Typing_Window {
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    DTPicker* box = new DTPicker(&window);
    Typing_Window(const char* format, const QDate& held) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(box);
        box->Set_Custom_Format(QString::fromLatin1(format));
        box->Set_Value(held);
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus();
    }
    QLineEdit* Edit() const { return box->Editor(); }
    // Into the box by Tab, as the keyboard brings it.
    void Tab_In() {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    void Leave() {
        before->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

// Types keys into the focused box: text as typed, with "<Tab>" (leaving
// it), "<Left>", "<Right>", "<Up>", "<Down>", "<Esc>", "<BS>", "<^A>".
void Type_Keys(Typing_Window& w, const char* keys) {
    static const QRegularExpression token(QStringLiteral("<([^>]+)>|(.)"));
    for (auto m = token.globalMatch(QString::fromLatin1(keys)); m.hasNext();) {
        const auto t = m.next();
        const QString key = t.captured(1);
        if (key.isEmpty()) QTest::keyClicks(w.Edit(), t.captured(2));
        else if (key == QLatin1String("Tab")) w.Leave();
        else if (key == QLatin1String("Left")) QTest::keyClick(w.Edit(), Qt::Key_Left);
        else if (key == QLatin1String("Right")) QTest::keyClick(w.Edit(), Qt::Key_Right);
        else if (key == QLatin1String("Up")) QTest::keyClick(w.Edit(), Qt::Key_Up);
        else if (key == QLatin1String("Down")) QTest::keyClick(w.Edit(), Qt::Key_Down);
        else if (key == QLatin1String("Esc")) QTest::keyClick(w.Edit(), Qt::Key_Escape);
        else if (key == QLatin1String("BS")) QTest::keyClick(w.Edit(), Qt::Key_Backspace);
        else if (key == QLatin1String("^A")) QTest::keyClick(w.Edit(), Qt::Key_A, Qt::ControlModifier);
    }
}

// What is typed into a focused box, and the date it then holds (the held
// date when the typing is refused, with "Enter Valid Date" said once).
TEST_F(DateBox, ADateTypedInOneGoIsTakenWhateverItsSeparators) {
    struct Case {
        const char* format;
        const char* typed;
        QDate date;
        const char* shown;
        bool refused = false;
    };
    const QDate held(2020, 6, 30);
    const Case cases[] = {
        {"dd-MMM-yyyy", "01042026", QDate(2026, 4, 1), "01-Apr-2026"},
        {"dd-MMM-yyyy", "01/04/2026", QDate(2026, 4, 1), "01-Apr-2026"},
        {"dd-MMM-yyyy", "1-4-26<Tab>", QDate(2026, 4, 1), "01-Apr-2026"},
        {"dd-MMM-yyyy", "01-Apr-2026", QDate(2026, 4, 1), "01-Apr-2026"},
        {"dd-MMM-yyyy", "1 apr 2026", QDate(2026, 4, 1), "01-Apr-2026"},
        {"dd-MMM-yyyy", "28/12/2026", QDate(2026, 12, 28), "28-Dec-2026"},
        {"dd-MMM-yyyy", "5.8.99<Tab>", QDate(1999, 8, 5), "05-Aug-1999"},
        {"dd/MM/yyyy", "15032024", QDate(2024, 3, 15), "15/03/2024"},
        {"dd-MM-yyyy", "01/12/2023", QDate(2023, 12, 1), "01-12-2023"},
        {"dd/MMM/yyyy", "9-Jan-2027", QDate(2027, 1, 9), "09/Jan/2027"},
        {"MMM-yyyy", "042026", QDate(2026, 4, 30), "Apr-2026"},
        {"MMM-yyyy", "Mar2025", QDate(2025, 3, 30), "Mar-2025"},
        {"MMM-yyyy", "2/25<Tab>", QDate(2025, 2, 28), "Feb-2025"},
        // A day the month does not have, or a year outside 1601..9999, is no
        // date: refused when the date is complete or the box is left.
        {"dd-MMM-yyyy", "31022026", held, "30-Jun-2020", true},
        {"dd-MM-yyyy", "31-06-2024", held, "30-06-2020", true},
        {"dd-MM-yyyy", "29-02-2023", held, "30-06-2020", true},
        {"dd-MM-yyyy", "01-01-0001", held, "30-06-2020", true},
        {"dd/MM/yyyy", "01/01/1500", held, "30/06/2020", true},
        {"dd-MM-yyyy", "0101666666666666666666666666666666666666", held, "30-06-2020", true},
        {"dd-MM-yyyy", "31<Tab>", held, "30-06-2020", true},
        {"dd-MM-yyyy", "01-01-202<Tab>", held, "30-06-2020", true},
        {"dd-MMM-yyyy", "31-06-2024<^A>01-07-2024", QDate(2024, 7, 1), "01-Jul-2024", true},
        {"dd-MM-yyyy", "29-02-2024", QDate(2024, 2, 29), "29-02-2024"},
        {"dd-MM-yyyy", "01-01-1601", QDate(1601, 1, 1), "01-01-1601"},
        // Only the day typed, then left: the rest stays.
        {"dd-MMM-yyyy", "15<Tab>", QDate(2020, 6, 15), "15-Jun-2020"},
        // Refused: no such month, nothing of a date, an unfinished typing forgotten.
        {"dd-MM-yyyy", "0113<Tab>", QDate(2020, 1, 1), "01-01-2020"},
        {"dd-MMM-yyyy", "xyz<Tab>", held, "30-Jun-2020"},
        {"dd-MMM-yyyy", "0104<Esc><Tab>", held, "30-Jun-2020"},
        // The parts: Right and a separator move on, Up and Down step the part.
        {"dd-MMM-yyyy", "<Right>05<Tab>", QDate(2020, 5, 30), "30-May-2020"},
        {"dd-MMM-yyyy", "/<Up>", QDate(2020, 7, 30), "30-Jul-2020"},
        {"dd-MMM-yyyy", "<Right><Right>2031", QDate(2031, 6, 30), "30-Jun-2031"},
        {"dd-MMM-yyyy", "<Down>", QDate(2020, 6, 29), "29-Jun-2020"},
        {"dd-MMM-yyyy", "1<BS>2<Tab>", QDate(2020, 6, 2), "02-Jun-2020"},
        {"dd-MMM-yyyy", "<Right><^A>01042026", QDate(2026, 4, 1), "01-Apr-2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " typed " + c.typed);
        Ui_Test_Scope ui;
        Typing_Window w(c.format, held);
        w.Tab_In();
        ASSERT_TRUE(w.Edit()->hasFocus());
        Type_Keys(w, c.typed);
        EXPECT_EQ(w.box->Value(), c.date);
        w.Leave();
        EXPECT_EQ(w.box->Value(), c.date);
        EXPECT_EQ(w.Edit()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(Shown_Message_Texts(), c.refused ? QStringList{QStringLiteral("Enter Valid Date")} : QStringList{});
    }
}

// Leaving the box with a typing that is no date: the message, and the focus
// stays in the box with the date it held; no Change was raised. Enter
// (a key the form's handler reads the date on) is kept from the form.
TEST_F(DateBox, LeavingWithNoDateKeepsTheFocusAndTheDateHeld) {
    Ui_Test_Scope ui;
    Typing_Window w("dd-MM-yyyy", QDate(2024, 7, 31));
    QSignalSpy changes(w.box, &DTPicker::Change);
    int enters = 0;
    On(w.box, &DTPicker::KeyDown, w.box, [&](int& code, int) { enters += code == vbKeyReturn; });
    w.Tab_In();
    QTest::keyClick(w.Edit(), Qt::Key_Right);
    QTest::keyClicks(w.Edit(), QStringLiteral("06"));  // the 31st of June, the year still to come
    w.Leave();
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Enter Valid Date")});
    EXPECT_TRUE(w.Edit()->hasFocus());
    EXPECT_EQ(w.box->Value(), QDate(2024, 7, 31));
    EXPECT_EQ(w.Edit()->text(), QStringLiteral("31-07-2024"));
    QTest::keyClick(w.Edit(), Qt::Key_Right);
    QTest::keyClicks(w.Edit(), QStringLiteral("06"));
    QTest::keyClick(w.Edit(), Qt::Key_Return);
    EXPECT_EQ(Shown_Message_Texts().size(), 2);
    EXPECT_EQ(enters, 0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(w.box->Value(), QDate(2024, 7, 31));
}

TEST_F(DateBox, AClickThatBringsTheFocusLeavesTheWholeDateToBeTypedOver) {
    Typing_Window w("dd-MMM-yyyy", QDate(2020, 6, 30));
    QSignalSpy changes(w.box, &DTPicker::Change);
    const QLineEdit* edit = w.Edit();
    // On the month: the whole date is selected, and a date typed in one go takes its place.
    const int monthAt = w.Edit()->fontMetrics().horizontalAdvance(QStringLiteral("30-A"));
    QTest::mouseClick(w.Edit(), Qt::LeftButton, {}, QPoint(monthAt + 4, w.Edit()->height() / 2));
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("30-Jun-2020"));
    QTest::keyClicks(w.Edit(), QStringLiteral("01042026"));
    EXPECT_EQ(w.box->Value(), QDate(2026, 4, 1));
    EXPECT_EQ(changes.count(), 1);  // once, when the date was complete
    // A click in the box that has the focus selects the part clicked.
    QTest::mouseClick(w.Edit(), Qt::LeftButton, {}, QPoint(monthAt + 4, w.Edit()->height() / 2));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("Apr"));
    QTest::keyClicks(w.Edit(), QStringLiteral("Dec"));
    EXPECT_EQ(w.box->Value(), QDate(2026, 12, 1));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("2026"));
}

} // namespace

// A date box near the screen's lower edge: its calendar opens over it,
// wholly on the screen, from the box's left edge.
TEST_F(DateBox, TheCalendarOfABoxNearTheScreensBottomOpensOverIt) {
    Ui_Test_Scope ui;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new DTPicker(&window);
    layout->addWidget(box);
    window.show();
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.left() + 40, screen.bottom() + 1 - window.frameGeometry().height() - 4);
    QApplication::processEvents();
    box->Drop_Down();
    ASSERT_TRUE(box->Is_Dropped_Down());
    const QWidget* popup = box->Calendar()->window();
    const QRect at = popup->frameGeometry();
    const QRect field(box->mapToGlobal(QPoint(0, 0)), box->size());
    EXPECT_TRUE(screen.contains(at)) << at.y() << '+' << at.height() << " on a screen to " << screen.bottom();
    EXPECT_EQ(at.bottom(), field.top() - 1);
    EXPECT_EQ(at.left(), field.left());
    box->Close_Calendar();
}
