#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Test_Hooks.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QGuiApplication>
#include <QLabel>
#include <QHBoxLayout>
#include <QFrame>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFrame>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace orv::ui;

namespace {

// A form with a public member that its load step reads, as the dispatcher
// sets such members before it shows a form.
class Fnd_Sample : public Form {
    Q_OBJECT
public:
    Fnd_Sample() {
        setWindowTitle(QStringLiteral("Sample"));
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Txt_Mode"));
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("Cmd_OK"));
        connect(ok, &QPushButton::clicked, this, [this] { Hide(); });
        auto* close = new QPushButton(QStringLiteral("Close"), this);
        close->setObjectName(QStringLiteral("Cmd_Close"));
        connect(close, &QPushButton::clicked, this, [this] { Unload(); });
    }
    int ViewType = 0;
    int loads = 0;
    bool keepOnUnload = false;
    static int unloads;
    static bool failLoad;

protected:
    void Form_Load() override {
        if (failLoad) throw std::runtime_error("cannot load");
        ++loads;
        Control<QLineEdit>(QStringLiteral("Txt_Mode"))->setText(QString::number(ViewType));
    }
    void Form_Unload(bool& cancel) override {
        cancel = keepOnUnload;
        if (!cancel) ++unloads;
    }
    void Form_Activate() override { ++activations; }

public:
    int activations = 0;
};

class Mst_Other : public Form {
    Q_OBJECT
};

// A form whose button, on a frame of the form and wired to the frame, notes
// who acts while its handler runs and shows another form, as a finder shows
// what it opens; a second button is wired with a plain connect.
class Fnd_Opener : public Form {
    Q_OBJECT
public:
    Fnd_Opener() {
        auto* frame = new QFrame(this);
        auto* go = new QPushButton(QStringLiteral("Go"), frame);
        go->setObjectName(QStringLiteral("Cmd_Go"));
        On(go, &QPushButton::clicked, frame, [this] {
            during = orv::db::Acting_Now();
            if (opens) opens->Show();
        });
        auto* plain = new QPushButton(QStringLiteral("Plain"), this);
        plain->setObjectName(QStringLiteral("Cmd_Plain"));
        connect(plain, &QPushButton::clicked, this, [this] { during = orv::db::Acting_Now(); });
    }
    orv::db::Acting_For during;
    Form* opens = nullptr;
};
int Fnd_Sample::unloads = 0;
bool Fnd_Sample::failLoad = false;

class FormRuntime : public ::testing::Test {
protected:
    void SetUp() override {
        Fnd_Sample::unloads = 0;
        Fnd_Sample::failLoad = false;
    }
    void TearDown() override { Set_Mdi_Area(nullptr); }
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    Ui_Test_Scope ui;
};

TEST_F(FormRuntime, OneInstanceThatLoadsOnShowAndIsReleasedByUnload) {
    EXPECT_EQ(Existing_Instance<Fnd_Sample>(), nullptr);
    auto& f = Instance<Fnd_Sample>();
    EXPECT_EQ(&Instance<Fnd_Sample>(), &f);
    EXPECT_FALSE(f.Is_Loaded());

    f.ViewType = 2;  // set before Show: the load step sees it
    f.Show();
    f.Show();
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(Value_Of(&f, QStringLiteral("Txt_Mode")), QStringLiteral("2"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(Loaded_Forms().contains(&f));

    QPointer<Fnd_Sample> old(&f);
    ASSERT_TRUE(Click(&f, QStringLiteral("Cmd_Close")));
    EXPECT_EQ(Fnd_Sample::unloads, 1);
    EXPECT_EQ(Existing_Instance<Fnd_Sample>(), nullptr);
    EXPECT_TRUE(Loaded_Forms().isEmpty());
    Flush();
    EXPECT_TRUE(old.isNull());

    auto& fresh = Instance<Fnd_Sample>();
    fresh.Show();
    EXPECT_EQ(fresh.ViewType, 0);
    EXPECT_EQ(Value_Of(&fresh, QStringLiteral("Txt_Mode")), QStringLiteral("0"));
}

TEST_F(FormRuntime, UnloadStepCanKeepTheFormAndClosingTheWindowUnloads) {
    auto& f = Instance<Fnd_Sample>();
    f.Show();
    f.keepOnUnload = true;
    EXPECT_FALSE(f.close());
    EXPECT_FALSE(f.Unload());
    EXPECT_EQ(Existing_Instance<Fnd_Sample>(), &f);
    EXPECT_TRUE(f.isVisible());

    f.keepOnUnload = false;
    EXPECT_TRUE(f.close());
    EXPECT_EQ(Fnd_Sample::unloads, 1);
    EXPECT_EQ(Existing_Instance<Fnd_Sample>(), nullptr);
}

TEST_F(FormRuntime, AFailedLoadLeavesNoInstance) {
    Fnd_Sample::failLoad = true;
    EXPECT_THROW(Instance<Fnd_Sample>().Show(), std::runtime_error);
    EXPECT_EQ(Existing_Instance<Fnd_Sample>(), nullptr);
    Fnd_Sample::failLoad = false;
    Instance<Fnd_Sample>().Show();
    EXPECT_TRUE(Instance<Fnd_Sample>().Is_Loaded());
}

TEST_F(FormRuntime, ShowsAsAChildOfTheMdiAreaWhenThereIsOne) {
    QMdiArea area;
    Set_Mdi_Area(&area);
    auto& f = Instance<Fnd_Sample>();
    f.Show();
    EXPECT_TRUE(f.Is_Mdi_Child());
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList().front()->widget(), &f);
    EXPECT_EQ(f.Frame_Window(), area.subWindowList().front());
    EXPECT_FALSE(f.isWindow());

    // Activating its child window is activating the form.
    auto& other = Instance<Mst_Other>();
    other.Show();
    const int before = f.activations;
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f.Frame_Window()));
    EXPECT_EQ(f.activations, before + 1);
    other.Unload();
    Flush();

    // Closing the child window is unloading the form.
    area.subWindowList().front()->close();
    EXPECT_EQ(Fnd_Sample::unloads, 1);
    EXPECT_EQ(Existing_Instance<Fnd_Sample>(), nullptr);
    Flush();
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(FormRuntime, ModalShowReturnsWhenTheFormHidesOrUnloads) {
    auto& f = Instance<Fnd_Sample>();
    QString seen;
    Queue_Modal_Handler([&](QDialog& d) {
        seen = Value_Of(&d, QStringLiteral("Txt_Mode"));
        Set_Value(&d, QStringLiteral("Txt_Mode"), QStringLiteral("typed"));
        Click(&d, QStringLiteral("Cmd_OK"));  // the form hides itself
        return d.result();
    });
    f.ViewType = 5;
    f.Show_Modal();
    EXPECT_EQ(seen, QStringLiteral("5"));
    // Hidden, still loaded: the caller reads what the user left.
    ASSERT_EQ(Existing_Instance<Fnd_Sample>(), &f);
    EXPECT_EQ(Value_Of(&f, QStringLiteral("Txt_Mode")), QStringLiteral("typed"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Is_Modal());

    Queue_Modal_Handler([](QDialog& d) {
        d.close();  // the window's close box
        return d.result();
    });
    QPointer<Fnd_Sample> old(&f);
    f.Show_Modal();
    EXPECT_EQ(Fnd_Sample::unloads, 1);
    EXPECT_EQ(Existing_Instance<Fnd_Sample>(), nullptr);
    Flush();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(Ui_Test_Problems().isEmpty()) << Ui_Test_Problems().join(QLatin1Char('\n')).toStdString();
}

// A wide form shown modally comes up at the size its layout asks for (within
// the screen), not squeezed to its least size with its boxes cut: neither
// laying it out in the modal window nor the two-thirds-of-the-screen rule
// of adjustSize counts as a size of its own.
class Ent_Wide : public Form {
    Q_OBJECT
public:
    Ent_Wide() {
        auto* row = new QHBoxLayout(this);
        for (int i = 0; i < 3; ++i) {
            auto* box = new QLineEdit(this);
            box->setMinimumWidth(40);
            row->addWidget(box);
        }
        wide = new QLabel(QStringLiteral("x"), this);
        wide->setMinimumWidth(100);
        row->addWidget(wide);
    }
    QLabel* wide = nullptr;
};

TEST_F(FormRuntime, AFormShownModallyComesUpAtItsNaturalSize) {
    auto& f = Instance<Ent_Wide>();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // natural: wider than two thirds of the screen, narrower than the screen
    const int room = screen.width() * 3 / 4 - f.sizeHint().width();
    f.wide->setMinimumWidth(f.wide->minimumWidth() + room);
    QSize shown, natural;
    Queue_Modal_Handler([&](QDialog& d) {
        shown = f.size();
        natural = f.sizeHint();
        d.close();
        return d.result();
    });
    f.Show_Modal();
    ASSERT_GT(natural.width(), screen.width() * 2 / 3);
    ASSERT_LT(natural.width(), screen.width());
    EXPECT_GE(shown.width(), natural.width());
    Flush();
}

// A long name put into a narrow box shows its beginning, whether the load
// put it there or a later step (a pick).
TEST_F(FormRuntime, ABoxShowsTheBeginningOfATextTheProgramPutsIntoIt) {
    auto& f = Instance<Fnd_Sample>();
    auto* company = new QLineEdit(&f);
    company->setReadOnly(true);
    company->setText(QStringLiteral("Vermont Securities Ltd"));
    f.Show();
    EXPECT_EQ(company->cursorPosition(), 0);
    auto* name = f.Control<QLineEdit>(QStringLiteral("Txt_Mode"));
    for (QLineEdit* box : {company, name}) {
        box->setText(QStringLiteral("Belmont Securities Ltd"));
        EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
    }
    f.Unload();
    Flush();
}

TEST_F(FormRuntime, AHandlerActsForTheFormHoldingItsControlAndWhatItShowsActsForThat) {
    using orv::db::Acting_For;
    auto& opener = Instance<Fnd_Opener>();
    opener.Set_Program(QStringLiteral("Find Things"));
    opener.Show();
    auto& shown = Instance<Mst_Other>();
    opener.opens = &shown;
    EXPECT_FALSE(orv::db::Acting_Now().Is_Named());
    ASSERT_TRUE(Click(&opener, QStringLiteral("Cmd_Go")));
    EXPECT_EQ(opener.during, Acting_For::Program(QStringLiteral("Find Things")));
    EXPECT_FALSE(orv::db::Acting_Now().Is_Named());  // the handler has returned
    ASSERT_NE(shown.Acting(), nullptr);
    EXPECT_EQ(shown.Acting()->Name(), QStringLiteral("Find Things"));
    // Shown again from a form of another program, it acts for that one; a
    // program of its own stays.
    opener.Set_Program(QStringLiteral("Find Others"));
    ASSERT_TRUE(Click(&opener, QStringLiteral("Cmd_Go")));
    EXPECT_EQ(shown.Acting()->Name(), QStringLiteral("Find Others"));
    shown.Set_Program(QStringLiteral("Own Program"));
    ASSERT_TRUE(Click(&opener, QStringLiteral("Cmd_Go")));
    EXPECT_EQ(shown.Acting()->Name(), QStringLiteral("Own Program"));
    // A handler outside the guard names nothing: its writes are refused.
    ASSERT_TRUE(Click(&opener, QStringLiteral("Cmd_Plain")));
    EXPECT_FALSE(opener.during.Is_Named());
    Release_All_Forms();
}

TEST_F(FormRuntime, RegisteredFormsAreReachedByName) {
    Register_Form_Class<Fnd_Sample>();
    EXPECT_TRUE(Is_Form_Class(QStringLiteral("Fnd_Sample")));
    EXPECT_EQ(Form_By_Name(QStringLiteral("Fnd_Sample"), false), nullptr);
    Form* f = Form_By_Name(QStringLiteral("Fnd_Sample"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f, &Instance<Fnd_Sample>());
    EXPECT_EQ(Form_By_Name(QStringLiteral("No_Such_Form")), nullptr);
}

} // namespace

#include "Form_test.moc"
