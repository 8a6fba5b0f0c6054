// A failure that a handler lets out never ends the program: the grid's and
// the date box's events run their handlers guarded however they were
// connected, and the application's last resort shows whatever else escapes
// an event, once the transaction the event left open has rolled back.
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Test_Hooks.h"
#include "platform/ui/VSFlexGrid.h"
#include "support/TestDatabase.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace orv::ui;
using orv::db::Refusal;

namespace {

class EscapingFailure : public orv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().ExecuteDdl(QStringLiteral("CREATE TABLE orv_test_escape (id INTEGER PRIMARY KEY)"));
        QObject::connect(&button, &QPushButton::clicked, [this] {
            ++clicks;
            handler();
        });
        button.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    }
    int Rows() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM orv_test_escape"));
        return rs["N"].Int();
    }
    void Insert(int id) { conn().Execute(QStringLiteral("INSERT INTO orv_test_escape (id) VALUES (?)"), {id}); }
    void Click() { QTest::mouseClick(&button, Qt::LeftButton); }

    Ui_Test_Scope ui;
    // A button connected as the forms must not: no On(), no Guard.
    QPushButton button{QStringLiteral("Run")};
    std::function<void()> handler;
    int clicks = 0;
};

TEST_F(EscapingFailure, WhatARawConnectionLetsOutIsShownAndTheProgramGoesOn) {
    ASSERT_NE(dynamic_cast<Application*>(QCoreApplication::instance()), nullptr);
    struct Case {
        const char* name;
        std::function<void()> failure;
        const char* shown;
        int icon;
    };
    const Case cases[] = {
        {"a refusal, as it stands with its icon and title",
         [] { throw Refusal(QStringLiteral("Select Bank"), vbCritical, QStringLiteral("Bank")); }, "Select Bank", vbCritical},
        {"a database error", [] { throw orv::db::DbError(1, QStringLiteral("the server has gone")); },
         "Error : the server has gone", 0},
        {"any other exception", [] { throw std::runtime_error("no such row"); }, "Error : no such row", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handler = c.failure;
        const size_t before = Shown_Messages().size();
        Click();
        ASSERT_EQ(Shown_Messages().size(), before + 1);
        EXPECT_EQ(Shown_Messages().back().prompt, QString::fromUtf8(c.shown));
        EXPECT_EQ(Shown_Messages().back().icon, c.icon);
    }
    EXPECT_EQ(Shown_Messages().front().title, QStringLiteral("Bank"));
    EXPECT_EQ(clicks, 3);  // every click after a failure still reached its handler
}

TEST_F(EscapingFailure, TheTransactionTheEventLeftOpenIsRolledBackAndOneOpenBeforeItCannotCommit) {
    handler = [this] {
        conn().BeginTrans();  // begun without a Transaction, which would have ended it itself
        Insert(1);
        throw Refusal(QStringLiteral("Net Amount can not be zero"), vbInformation);
    };
    Click();
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Net Amount can not be zero"));

    // A transaction open when the event came is the code's that let the
    // event through: its own scope ends it, but cannot commit what a failed
    // handler may have left in it. The commit says why, and only it.
    const size_t shown = Shown_Messages().size();
    orv::db::Transaction outer(conn());
    Insert(2);
    handler = [this] {
        Insert(3);
        throw std::runtime_error("a repaint failed");
    };
    Click();
    EXPECT_TRUE(conn().InTransaction());
    EXPECT_EQ(Shown_Messages().size(), shown);
    try {
        outer.Commit();
        ADD_FAILURE() << "committed";
    } catch (const Refusal& r) {
        EXPECT_EQ(r.text, QStringLiteral("Error : a repaint failed"));
    }
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(Rows(), 0);
}

// A handler's failure takes back what the handler did, however its event
// was raised (the grid's, a handler connected with On): a transaction it
// began is rolled back; inside a transaction open before its event, the rows
// it wrote go and the outer code's stay, the transaction usable (on
// PostgreSQL also after a statement of the handler failed).
class FailedHandler : public EscapingFailure {
protected:
    void SetUp() override {
        EscapingFailure::SetUp();
        // The test's own form: its handlers act for what the test acts for.
        form.Act_For(orv::db::Acting_Now());
        grid = new VSFlexGrid(&form);
        grid->SetRows(3);
        grid->SetCols(3);
        auto* layout = new QHBoxLayout(&form);
        layout->addWidget(grid);
        layout->addWidget(save);
        QObject::connect(grid, &VSFlexGrid::KeyDown, [this](int&, int) { handler(); });  // a raw connection
        On(save, &QPushButton::clicked, &form, [this] { handler(); });
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    struct Raiser {
        const char* name;
        std::function<void(FailedHandler&)> raise;
    };
    static std::vector<Raiser> Raisers() {
        return {{"a grid's KeyDown", [](FailedHandler& t) { QTest::keyClick(t.grid, Qt::Key_F9); }},
                {"a button connected with On", [](FailedHandler& t) { t.save->click(); }}};
    }
    QList<int> Ids() {
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT id FROM orv_test_escape ORDER BY id"));
        QList<int> ids;
        for (; !rs.Eof(); rs.MoveNext()) ids << rs["id"].Int();
        return ids;
    }

    Form form;
    VSFlexGrid* grid = nullptr;
    QPushButton* save = new QPushButton(QStringLiteral("Save"), &form);
};

TEST_F(FailedHandler, ATransactionTheHandlerBeganIsRolledBack) {
    for (const Raiser& r : Raisers()) {
        SCOPED_TRACE(r.name);
        handler = [this] {
            conn().BeginTrans();
            Insert(1);
            throw Refusal(QStringLiteral("Select Location"), vbInformation);
        };
        r.raise(*this);
        EXPECT_FALSE(conn().InTransaction());
        EXPECT_EQ(Rows(), 0);
        EXPECT_EQ(Shown_Message_Texts().back(), QStringLiteral("Select Location"));
    }
}

// Inside a transaction open before its event, the rows the handler wrote go
// and the outer code's stay, the transaction answering (on PostgreSQL also
// after a statement of the handler failed); what failed there is then the
// transaction's: its commit is refused with the failure's words, nothing of
// it stays, and nothing was shown at the event.
TEST_F(FailedHandler, InsideAnOpenTransactionItTakesBackItsRowsAndTheOuterCommitIsRefused) {
    const bool postgres = conn().isPostgres();
    struct Case {
        const char* name;
        std::function<void(int id, int outer)> handler;  // writes row `id` first; `outer`: the outer code's
        const char* refused;                             // the commit's words (their start); null: it commits
    };
    const Case cases[] = {
        {"refused after writing", [this](int id, int) { Insert(id); throw Refusal(QStringLiteral("Select Location")); },
         "Select Location"},
        {"a statement of it failed",
         [this](int id, int outer) {
             Insert(id);
             Insert(outer);  // the outer code's row again: on PostgreSQL the transaction is void
         },
         "Error : "},
        {"it returned", [this](int id, int) { Insert(id); }, nullptr},
        // A failed statement the handler let pass still voided the outer
        // transaction on PostgreSQL: its work goes, the transaction lives.
        {"it returned past a failed statement",
         [this](int id, int outer) {
             Insert(id);
             try {
                 Insert(outer);
             } catch (const orv::db::DbError&) {
             }
         },
         postgres ? "Error : The transaction was rolled back because a statement in it failed" : nullptr},
    };
    int id = 0;
    for (const Raiser& r : Raisers()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(r.name) + ": " + c.name);
            const size_t shown = Shown_Messages().size();
            const QList<int> before = Ids();
            const int row = ++id, outerRow = 1000 + row;
            orv::db::Transaction outer(conn());
            Insert(outerRow);
            handler = [&c, row, outerRow] { c.handler(row, outerRow); };
            r.raise(*this);
            ASSERT_TRUE(conn().InTransaction());
            QList<int> inside = before;
            if (!c.refused) inside << row;
            inside << outerRow;
            std::sort(inside.begin(), inside.end());
            EXPECT_EQ(Ids(), inside);  // the transaction still answers
            EXPECT_EQ(Shown_Messages().size(), shown);
            if (!c.refused) {
                outer.Commit();
                EXPECT_EQ(Ids(), inside);
                continue;
            }
            try {
                outer.Commit();
                ADD_FAILURE() << "committed";
            } catch (const Refusal& refusal) {
                EXPECT_TRUE(refusal.text.startsWith(QString::fromUtf8(c.refused))) << refusal.text.toStdString();
            }
            EXPECT_FALSE(conn().InTransaction());
            EXPECT_EQ(Ids(), before);
        }
    }
}

// An action that lets another event through while its transaction is open
// commits only when neither it nor the nested handler was refused;
// otherwise nothing of either stays, and the user sees the words of the
// refusal that ended the action, once.
TEST_F(FailedHandler, ARefusedNestedHandlerFailsTheOuterActionWhole) {
    auto* run = new QPushButton(QStringLiteral("Run"), &form);
    form.layout()->addWidget(run);
    bool nestedRefused = false, outerRefused = false;
    handler = [&] {  // the nested handler, the Save button's
        Insert(2);
        if (nestedRefused) throw Refusal(QStringLiteral("Select Location"), vbInformation);
    };
    On(run, &QPushButton::clicked, &form, [&] {
        orv::db::Transaction trx(conn());
        Insert(1);
        QTest::mouseClick(save, Qt::LeftButton);  // let through while the transaction is open
        if (outerRefused) throw Refusal(QStringLiteral("Enter Amount"), vbExclamation);
        trx.Commit();
    });
    struct Case {
        const char* name;
        bool nestedRefused, outerRefused;
        QStringList shown;
        int icon;
        QList<int> ids;
    };
    const Case cases[] = {
        {"neither refused", false, false, {}, 0, {1, 2}},
        {"the nested handler refused", true, false, {QStringLiteral("Select Location")}, vbInformation, {}},
        {"the outer action refused", false, true, {QStringLiteral("Enter Amount")}, vbExclamation, {}},
        {"both refused", true, true, {QStringLiteral("Enter Amount")}, vbExclamation, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nestedRefused = c.nestedRefused;
        outerRefused = c.outerRefused;
        const qsizetype before = Shown_Message_Texts().size();
        QTest::mouseClick(run, Qt::LeftButton);
        EXPECT_FALSE(conn().InTransaction());
        EXPECT_EQ(Ids(), c.ids);
        EXPECT_EQ(Shown_Message_Texts().mid(before), c.shown);
        if (!c.shown.isEmpty()) { EXPECT_EQ(Shown_Messages().back().icon, c.icon); }
        conn().Execute(QStringLiteral("DELETE FROM orv_test_escape"));
    }
}

// Two forms side by side in one window, each with its own amount box, as
// in the MDI area: a refusal from the second form's grid puts the focus on
// the second form's box.
class RawControlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QHBoxLayout(&window);
        for (Form* f : {first, second}) {
            auto* inner = new QHBoxLayout(f);
            auto* box = new QLineEdit(f);
            box->setObjectName(QStringLiteral("Txt_Amount"));
            inner->addWidget(box);
            layout->addWidget(f);
        }
        grid = new VSFlexGrid(second);
        grid->SetRows(4);
        grid->SetCols(2);
        second->layout()->addWidget(grid);
        date = new DTPicker(second);
        second->layout()->addWidget(date);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
    }
    QLineEdit* Amount(Form* f) { return f->findChild<QLineEdit*>(QStringLiteral("Txt_Amount")); }

    Ui_Test_Scope ui;
    QWidget window;
    Form* first = new Form(&window);
    Form* second = new Form(&window);
    VSFlexGrid* grid = nullptr;
    DTPicker* date = nullptr;
};

TEST_F(RawControlEvents, AGridHandlerThatThrowsIsShownAndTheGridGoesOn) {
    QObject::connect(grid, &VSFlexGrid::BeforeRowColChange, [](int, int, int newRow, int, bool&) {
        if (newRow == 2) throw Refusal(QStringLiteral("Enter GL Code"), vbInformation).Focus(QStringLiteral("Txt_Amount"));
    });
    grid->SetRow(2);
    ASSERT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Enter GL Code")});
    EXPECT_EQ(Shown_Messages().back().icon, vbInformation);
    EXPECT_TRUE(Amount(second)->hasFocus());
    // The move went on, as after a handler that returned, and so does the next.
    EXPECT_EQ(grid->Row(), 2);
    grid->SetRow(3);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(Shown_Messages().size(), 1u);
}

TEST_F(RawControlEvents, ADateBoxHandlerThatThrowsIsShownAndTheBoxKeepsTheDate) {
    date->Set_Value(QDate(2026, 3, 31));  // not the day set below, whatever today is
    QObject::connect(date, &DTPicker::Change, [] { throw std::runtime_error("no period for the date"); });
    const QDate day(2026, 4, 1);
    date->Set_Value(day);
    EXPECT_EQ(Shown_Message_Texts(), QStringList{QStringLiteral("Error : no period for the date")});
    EXPECT_EQ(date->Value(), day);
}

} // namespace
