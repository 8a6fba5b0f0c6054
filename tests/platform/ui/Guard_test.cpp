// A refusal thrown by a handler: shown as it stands (no "Error : "), with its
// icon and title, after the handler's transaction has rolled back, and the
// focus on the control it names.
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Guard_Event.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace orv::ui;
using orv::db::Refusal;

namespace {

class GuardRefusal : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_guard (id INTEGER PRIMARY KEY)"));
    }
    int Rows() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM orv_test_guard"));
        return rs[0].Int();
    }
    Ui_Test_Scope ui;
};

TEST_F(GuardRefusal, IsShownAsItStandsOnceTheTransactionHasRolledBack) {
    EXPECT_FALSE(orv::test::Guarded([&] {
        orv::db::Transaction trx(conn());
        conn().Execute(QStringLiteral("INSERT INTO orv_test_guard (id) VALUES (?)"), {1});
        throw Refusal(QStringLiteral("Net Amount can not be zero"), vbInformation, QStringLiteral("Warning"));
    }));
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(Rows(), 0);
    ASSERT_EQ(Shown_Messages().size(), 1u);
    EXPECT_EQ(Shown_Messages()[0].prompt, QStringLiteral("Net Amount can not be zero"));
    EXPECT_EQ(Shown_Messages()[0].icon, vbInformation);
    EXPECT_EQ(Shown_Messages()[0].title, QStringLiteral("Warning"));
    EXPECT_TRUE(Shown_Messages()[0].informative.isEmpty());

    // Words a rule adds stand below the text, which stays as it is.
    EXPECT_FALSE(Guard([] {
        throw Refusal(QStringLiteral("Cannot reverse bill")).Informative(QStringLiteral("Its trade is in a closed year."));
    }));
    EXPECT_EQ(Shown_Messages().back().prompt, QStringLiteral("Cannot reverse bill"));
    EXPECT_EQ(Shown_Messages().back().informative, QStringLiteral("Its trade is in a closed year."));

    // Any other failure keeps its "Error : ".
    EXPECT_FALSE(Guard([] { throw orv::db::DbError(1, QStringLiteral("gone")); }));
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Error : gone"));
}

TEST(Guard, ARefusalPutsTheFocusOnTheControlItNames) {
    Ui_Test_Scope ui;
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new QLineEdit(&form);
    auto* amount = new QLineEdit(&form);
    amount->setObjectName(QStringLiteral("Txt_Amount"));
    auto* save = new QPushButton(QStringLiteral("Save"), &form);
    layout->addWidget(first);
    layout->addWidget(amount);
    layout->addWidget(save);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::setActiveWindow(&form);

    struct Case {
        const char* name;
        Refusal refusal;
        QWidget* before;
        QWidget* expected;
    };
    const Case cases[] = {
        {"by name, from the handler's form", Refusal(QStringLiteral("Enter Amount"), vbOKOnly, {}, QStringLiteral("Txt_Amount")), save, amount},
        {"by pointer", Refusal(QStringLiteral("Enter Amount")).Focus(first), save, first},
        {"a name the form lacks leaves the focus", Refusal(QStringLiteral("Enter Amount"), vbOKOnly, {}, QStringLiteral("Nope")), save, save},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before->setFocus();
        On(save, &QPushButton::clicked, &form, [&] { throw c.refusal; });
        save->click();
        QApplication::processEvents();
        EXPECT_TRUE(c.expected->hasFocus());
        EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Enter Amount"));
        save->disconnect();
    }
}

// A control's event fails by a failure escaping a handler of its signal,
// connected through On() or not, shown once the control has taken back what
// the event did; a failure a handler shows itself through a Guard of its
// own, or one of another control's event it raises, leaves the event sound.
TEST(GuardEvent, FailsOnlyByAFailureEscapingItsOwnHandler) {
    Ui_Test_Scope ui;
    QWidget form;
    auto* control = new QPushButton(&form);
    auto* other = new QPushButton(&form);
    const auto refuse = [] { throw Refusal(QStringLiteral("Refused")); };
    struct Case {
        const char* name;
        bool on;  // connected through On()
        std::function<void()> handler;
        bool fails;
    };
    const Case cases[] = {
        {"a handler through On refuses", true, refuse, true},
        {"a plain handler refuses", false, refuse, true},
        {"a handler through On shows a step of its own", true, [&] { Guard(refuse); }, false},
        {"a plain handler shows a step of its own", false, [&] { Guard(refuse); }, false},
        {"a handler raises another control's event, which fails", true,
         [&] { EXPECT_FALSE(Guard_Event(other, [&] { other->click(); })); }, false},
    };
    On(other, &QPushButton::clicked, &form, refuse);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Ui_Test_State();
        const auto connection = c.on ? On(control, &QPushButton::clicked, &form, c.handler)
                                     : QObject::connect(control, &QPushButton::clicked, &form, c.handler);
        qsizetype shownAtTakeBack = -1;
        const bool ok = Guard_Event(control, [&] { control->click(); }, [&] { shownAtTakeBack = Shown_Message_Texts().size(); });
        EXPECT_EQ(ok, !c.fails);
        EXPECT_EQ(Shown_Message_Texts(), QStringList{"Refused"});
        EXPECT_EQ(shownAtTakeBack, c.fails ? 0 : -1);
        QObject::disconnect(connection);
    }
}

} // namespace
