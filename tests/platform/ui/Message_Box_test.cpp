/*
 * Tests message boxes, input boxes and file choices, first answered from queues in test mode and
 * then with the real QMessageBox driven by a modal handler, and last the Guard that turns
 * exceptions into such boxes. Answers have to be queued before the call that uses them. What was
 * shown is read back from Shown_Messages, one list shared by every kind of box in the order they
 * came up, while unusable or unused answers turn up in Ui_Test_Problems.
 */
#include "platform/db/DbError.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

using namespace orv::ui;

namespace {

class Messages : public ::testing::Test {
protected:
    Ui_Test_Scope ui;
};

// One call of MsgBox: the style passed in, the answer queued for it if there is one, and what must
// be returned and recorded.
struct Box_Case {
    const char* name;
    int style;
    std::optional<int> queued;
    int answer;
    // The style is one sum, and the record takes it apart again: vbYesNo + vbQuestion is recorded
    // as buttons vbYesNo and icon vbQuestion. A part that was not given is 0.
    int buttons, icon, defaultButton;
    bool scripted;
};

TEST_F(Messages, RecordsEveryBoxAndAnswersFromTheQueueOrByDefault) {
    const Box_Case cases[] = {
        {"plain OK, unanswered", vbOKOnly, std::nullopt, vbOK, vbOKOnly, 0, 0, false},
        {"question answered No", vbYesNo + vbQuestion, vbNo, vbNo, vbYesNo, vbQuestion, 0, true},
        {"Yes/No unanswered takes Yes", vbYesNo + vbInformation, std::nullopt, vbYes, vbYesNo, vbInformation, 0, false},
        {"second button is the default", vbYesNo + vbDefaultButton2, std::nullopt, vbNo, vbYesNo, 0, vbDefaultButton2,
         false},
        {"Yes/No/Cancel answered Cancel", vbYesNoCancel + vbExclamation, vbCancel, vbCancel, vbYesNoCancel, vbExclamation,
         0, true},
        {"critical OK", vbOKOnly + vbCritical, vbOK, vbOK, vbOKOnly, vbCritical, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the records of the case before, so that the single message counted below belongs
        // to this one.
        Reset_Ui_Test_State();
        // With nothing queued the box answers with its default button: vbYes for a plain vbYesNo,
        // vbNo once vbDefaultButton2 is added.
        if (c.queued) Queue_Message_Answer(*c.queued);
        EXPECT_EQ(MsgBox(QStringLiteral("Line one\nLine two"), c.style, QStringLiteral("Title")), c.answer);
        ASSERT_EQ(Shown_Messages().size(), 1u);
        const Message_Record& r = Shown_Messages().front();
        EXPECT_EQ(r.prompt, QStringLiteral("Line one\nLine two"));
        EXPECT_EQ(r.title, QStringLiteral("Title"));
        EXPECT_EQ(r.buttons, c.buttons);
        EXPECT_EQ(r.icon, c.icon);
        EXPECT_EQ(r.defaultButton, c.defaultButton);
        EXPECT_EQ(r.answer, c.answer);
        // In the "critical OK" case the queued answer equals the default one, so only this flag
        // shows that the queue was used.
        EXPECT_EQ(r.scripted, c.scripted);
        EXPECT_TRUE(Ui_Test_Problems().isEmpty());
    }
}

TEST_F(Messages, AnAnswerTheBoxDoesNotOfferIsAProblemNotAnAnswer) {
    Queue_Message_Answer(vbYes);
    // An OK box has no Yes, so the queued answer is dropped for the default vbOK and the problem
    // recorded quotes the prompt.
    EXPECT_EQ(MsgBox(QStringLiteral("Saved"), vbInformation), vbOK);
    EXPECT_EQ(Shown_Messages().front().title, QString());  // no title of its own
    ASSERT_EQ(Ui_Test_Problems().size(), 1);
    EXPECT_TRUE(Ui_Test_Problems().front().contains(QStringLiteral("Saved")));

    Reset_Ui_Test_State();
    Queue_Message_Answer(vbYes);
    // Answers still queued are reported as well, so a test should ask for problems only after its
    // last box has been shown.
    EXPECT_EQ(Ui_Test_Problems(), QStringList{QStringLiteral("1 message answer(s) left unused")});
}

TEST_F(Messages, InputBoxesAndFileChoicesAreScriptedToo) {
    // Input answers are used in the order queued: the first box gets "Branches", the second is
    // cancelled, and the third finds nothing left.
    Queue_Input_Answer(QStringLiteral("Branches"));
    Queue_Input_Cancel();
    EXPECT_EQ(InputBox(QStringLiteral("Enter Label for Node "), QStringLiteral("New Node")), QStringLiteral("Branches"));
    // Cancelling returns an empty text and not the default "x". The record's vbCancel, checked
    // below, is what marks it as cancelled.
    EXPECT_EQ(InputBox(QStringLiteral("Enter Label for Node "), QStringLiteral("New Node"), QStringLiteral("x")),
              QString());
    // Unanswered: Enter on the box as it came, its default text.
    EXPECT_EQ(InputBox(QStringLiteral("Name"), QString(), QStringLiteral("preset")), QStringLiteral("preset"));
    ASSERT_EQ(Shown_Messages().size(), 3u);
    EXPECT_EQ(Shown_Messages()[0].kind, Message_Kind::InputBox);
    EXPECT_EQ(Shown_Messages()[0].title, QStringLiteral("New Node"));
    EXPECT_EQ(Shown_Messages()[1].answer, vbCancel);
    EXPECT_FALSE(Shown_Messages()[2].scripted);

    Queue_File_Choice(QStringLiteral("/data/salary.xml"));
    EXPECT_EQ(Choose_Open_File(QStringLiteral("Salary file"), QStringLiteral("/data"), QStringLiteral("*.xml")),
              QStringLiteral("/data/salary.xml"));
    EXPECT_EQ(Choose_Folder(QStringLiteral("Export to")), QString());  // nothing queued: cancelled
    // File and folder choices join the same list, so after three input boxes they stand at 3 and
    // 4.
    EXPECT_EQ(Shown_Messages()[3].folder, QStringLiteral("/data"));
    EXPECT_EQ(Shown_Messages()[4].kind, Message_Kind::Folder);
}

// The real box, answered by a modal-window handler as a user would click.
TEST_F(Messages, TheRealBoxShowsTheTextIconAndButtonsAndReturnsTheClickedOne) {
    Set_Message_Test_Mode(false);
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // The box is gone once MsgBox returns: keep the default button's caption, not the button.
    QString defaultButton;
    Queue_Modal_Handler([&](QDialog& d) {
        // The cast is unchecked; it holds because the only window opened here is the message box
        // that MsgBox makes.
        auto& box = static_cast<QMessageBox&>(d);
        text = box.text();
        title = box.windowTitle();
        icon = box.icon();
        buttons = box.buttons().size();
        // The caption may carry a shortcut mark, as in "&No", which is removed before comparing.
        // Without a default button the text stays empty and the check below fails.
        if (box.defaultButton()) defaultButton = box.defaultButton()->text().remove(QLatin1Char('&'));
        // The click closes the box and sets its result, so it has to come before the result is
        // read.
        box.button(QMessageBox::No)->click();
        return d.result();
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Delete <b>it</b>?"), vbYesNo + vbQuestion + vbDefaultButton2), vbNo);
    EXPECT_EQ(text, QStringLiteral("Delete <b>it</b>?"));
    // No title was passed, and the real box falls back to the program's. In test mode the record
    // keeps the empty title instead.
    EXPECT_EQ(title, Program_Title());
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, 2);
    EXPECT_EQ(defaultButton, QStringLiteral("No"));
}

// A short prompt under a long title: the box is as wide as its title, which
// the window system would otherwise cut ("Or... le").
TEST_F(Messages, TheRealBoxIsWideEnoughForItsTitle) {
    Set_Message_Test_Mode(false);
    const QString title = QStringLiteral("Define Calendar of the Financial Year and its Supplier Periods");
    int width = 0;
    Queue_Modal_Handler([&](QDialog& d) {
        // Lets the layout settle the box's size before its width is read.
        d.adjustSize();
        width = d.width();
        return d.result();
    });
    MsgBox(QStringLiteral("Saved"), vbOKOnly, title);
    QFont bold = QApplication::font();
    // The title is measured in bold with 100 pixels added: one that measures 400 needs a box at
    // least 500 wide.
    bold.setBold(true);
    // The title bar's icon and buttons take room beside the title.
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 100);
}

TEST(Guard, ReportsTheFailureAndKeepsItFromTheEventLoop) {
    Ui_Test_Scope ui;
    // A body that runs to its end returns true and shows nothing, which is why only two messages
    // are counted below.
    EXPECT_TRUE(Guard([] {}));
    EXPECT_FALSE(Guard([] { throw orv::db::DbError(-2147217873, QStringLiteral("unique constraint violated")); }));
    // Any std::exception is reported like a database failure. The second argument is the icon,
    // which is 0 when left out, as in the call above.
    EXPECT_FALSE(Guard([] { throw std::runtime_error("Key is not unique in collection"); }, vbCritical));
    ASSERT_EQ(Shown_Messages().size(), 2u);
    EXPECT_EQ(Shown_Messages()[0].prompt, QStringLiteral("Error : unique constraint violated"));
    EXPECT_EQ(Shown_Messages()[0].icon, 0);
    EXPECT_EQ(Shown_Messages()[1].prompt, QStringLiteral("Error : Key is not unique in collection"));
    EXPECT_EQ(Shown_Messages()[1].icon, vbCritical);

    // A connected handler that throws: the signal's emitter never sees it.
    QPushButton button;
    // Proves that the handler ran; an unconnected button would not throw either.
    int clicks = 0;
    On(&button, &QPushButton::clicked, &button, [&] {
        ++clicks;
        throw orv::db::DbError(1, QStringLiteral("no connection"));
    });
    // click() calls the handler before it returns, so the message is already recorded when the
    // last line reads it.
    EXPECT_NO_THROW(button.click());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Error : no connection"));
}

} // namespace
