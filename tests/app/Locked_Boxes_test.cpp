// A box that only its pick list or the program fills takes no typing: keys
// typed into it and a Tab out of it leave its text as the program wrote it,
// and say nothing.
#include "app/Form_Registry.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

using namespace orv::ui;

namespace {

struct Locked_Box {
    const char* form;
    const char* box;
};

// The expense voucher's party GL code in each of its kinds, and the cheque
// number the batch confirmation checks out of sight.
const Locked_Box kLocked[] = {
    {"Ent_EPV_General", "Txt_GLCode"},
    {"Ent_EPV_Refund", "Txt_GLCode"},
    {"Ent_RCM_Invoice", "Txt_GLCode"},
    {"Frm_Confirm_Batch", "Txt_ChqNo"},
};

class LockedBoxes : public orv::test::DbTest {
protected:
    Ui_Test_Scope ui;
};

TEST_F(LockedBoxes, TypingAndTabLeaveTheTextThePickWrote) {
    Register_All_Forms();
    for (const Locked_Box& row : kLocked) {
        SCOPED_TRACE(std::string(row.form) + "." + row.box);
        QPointer<Form> f = Form_By_Name(QString::fromLatin1(row.form));
        ASSERT_NE(f, nullptr);
        Guard([&f] { f->Show(); });
        QApplication::processEvents();
        ASSERT_TRUE(f && !f->Is_Released());
        auto* box = f->Control<QLineEdit>(QString::fromLatin1(row.box));
        ASSERT_NE(box, nullptr);
        box->setText(QStringLiteral("2100"));
        box->selectAll();
        Press_Key(box, vbKeyDelete);
        ASSERT_TRUE(Type_Into(f, QString::fromLatin1(row.box), QStringLiteral("9")));
        Press_Key(box, vbKeyTab);
        QApplication::processEvents();
        EXPECT_EQ(box->text().toStdString(), "2100");
        EXPECT_TRUE(Shown_Message_Texts().isEmpty()) << Shown_Message_Texts().join(QLatin1Char('|')).toStdString();
        Release_All_Forms();
        Reset_Ui_Test_State();
    }
}

} // namespace
