// A document window knows what the user typed into it since it was last
// cleared, loaded or saved, and asks before anything replaces it.
#include "app/kit/Document_Form.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace orv::ui;

namespace {

// A note with a box, a tick and a reversal frame whose reason is no part of it.
class Note_Form : public Document_Form {
public:
    // Builds the controls first, then starts watching them. The reversal frame is passed as an
    // exception, so typing in the box inside it does not count. The word "note" returns in the
    // question put to the user. The object names are what Type_Into and Click use to find a
    // control.
    Note_Form() {
        auto* layout = new QVBoxLayout(this);
        box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Txt_Note"));
        layout->addWidget(box);
        tick = new QCheckBox(QStringLiteral("Urgent"), this);
        tick->setObjectName(QStringLiteral("Chk_Urgent"));
        layout->addWidget(tick);
        auto* reverse = new QGroupBox(this);
        auto* inside = new QVBoxLayout(reverse);
        reason = new QLineEdit(reverse);
        reason->setObjectName(QStringLiteral("Txt_Reason"));
        inside->addWidget(reason);
        layout->addWidget(reverse);
        Watch_Typing(QStringLiteral("note"), {reverse});
        Forget_Typing();
    }
    void Cleared() { Forget_Typing(); }
    QLineEdit* box = nullptr;
    QCheckBox* tick = nullptr;
    QLineEdit* reason = nullptr;
};

class UnsavedTyping : public ::testing::Test {
protected:
    void SetUp() override { form.Ensure_Loaded(); }
    // Declared before the form, so the test scope is set up first and is still there when the form
    // is destroyed.
    Ui_Test_Scope ui;
    Note_Form form;
};

// Qt's setText emits textChanged but not textEdited, and the first case requires that such text,
// put there by the program, does not count as typing.
TEST_F(UnsavedTyping, OnlyTheUsersTypingIntoTheDocumentCounts) {
    struct Case {
        const char* name;
        std::function<void(Note_Form&)> act;
        bool unsaved;
    };
    const Case cases[] = {
        {"the program's own text", [](Note_Form& f) { f.box->setText(QStringLiteral("loaded")); }, false},
        {"typed into a box", [](Note_Form& f) { Type_Into(&f, QStringLiteral("Txt_Note"), QStringLiteral("x")); }, true},
        {"a tick clicked", [](Note_Form& f) { Click(&f, QStringLiteral("Chk_Urgent")); }, true},
        {"a reversal's reason typed", [](Note_Form& f) { Type_Into(&f, QStringLiteral("Txt_Reason"), QStringLiteral("why")); }, false},
        {"typed, then cleared",
         [](Note_Form& f) {
             Type_Into(&f, QStringLiteral("Txt_Note"), QStringLiteral("x"));
             f.Cleared();
         },
         false},
    };
    for (const Case& c : cases) {
        // All cases share one form, so the record of typing is dropped before each. Otherwise the
        // box typed into earlier would make the later cases report unsaved typing.
        form.Cleared();
        c.act(form);
        EXPECT_EQ(form.Holds_Unsaved_Typing(), c.unsaved) << c.name;
    }
}

TEST_F(UnsavedTyping, AReplacementAsksFirstWithNoAsItsDefault) {
    EXPECT_TRUE(form.May_Replace_Document());  // nothing typed: nothing asked
    EXPECT_TRUE(Shown_Message_Texts().isEmpty());

    Type_Into(&form, QStringLiteral("Txt_Note"), QStringLiteral("d"));
    Queue_Message_Answer(vbNo);
    EXPECT_FALSE(form.May_Replace_Document());
    // Stops the test here if no message was logged, since back() on an empty list is undefined.
    ASSERT_EQ(Shown_Messages().size(), 1u);
    const Message_Record& asked = Shown_Messages().back();
    EXPECT_EQ(asked.prompt, QStringLiteral("The note on screen is not saved. Discard it?"));
    EXPECT_EQ(asked.buttons, vbYesNo);
    // The second of the Yes and No buttons is No, so pressing Enter without reading keeps the
    // note.
    EXPECT_EQ(asked.defaultButton, vbDefaultButton2);
    EXPECT_EQ(form.box->text(), QStringLiteral("d"));
    EXPECT_TRUE(form.Holds_Unsaved_Typing());

    // Yes lets it go: the load that follows asks nothing again.
    Queue_Message_Answer(vbYes);
    EXPECT_TRUE(form.May_Replace_Document());
    EXPECT_TRUE(form.May_Replace_Document());
    // One question was answered No and one Yes. A third would mean that the call after the Yes had
    // asked again.
    EXPECT_EQ(Shown_Messages().size(), 2u);
    EXPECT_TRUE(Ui_Test_Problems().isEmpty());
}

} // namespace
