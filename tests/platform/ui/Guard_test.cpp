// A refusal thrown by a handler: shown as it stands (no "Error : "), with its
// icon and title, after the handler's transaction has rolled back, and the
// focus on the control it names.
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Guard.h"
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

} // namespace
