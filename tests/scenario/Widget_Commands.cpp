// set, click, key, expect text / enabled / visible: controls found by name.
#include "Context.h"

#include "app/kit/UserControl1.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Test_Hooks.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

namespace orv::scenario {

namespace {

int Key_Code(const QString& name) {
    static const std::map<QString, int> keys = {
        {"Enter", Qt::Key_Return}, {"Return", Qt::Key_Return}, {"Tab", Qt::Key_Tab}, {"Escape", Qt::Key_Escape},
        {"Delete", Qt::Key_Delete}, {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}, {"Backspace", Qt::Key_Backspace},
        {"Space", Qt::Key_Space}, {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}};
    auto it = keys.find(name);
    if (it != keys.end()) return it->second;
    if (name.size() >= 2 && name.at(0) == QLatin1Char('F')) {
        const int n = name.mid(1).toInt();
        if (n >= 1 && n <= 12) return Qt::Key_F1 + n - 1;
    }
    if (name.size() == 1) return name.at(0).toUpper().unicode();
    throw Step_Failed(QStringLiteral("unknown key %1").arg(name));
}

void Focus(QWidget* w) {
    QWidget* top = w->window();
    if (!top->isVisible()) top->show();
    QApplication::setActiveWindow(top);
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

QString Text_Of(QWidget* w) {
    if (auto* d = qobject_cast<orv::ui::DTPicker*>(w)) return d->Text();
    if (auto* p = qobject_cast<UserControl1*>(w)) return p->Text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    for (const char* prop : {"text", "Text", "currentText"}) {
        const QVariant v = w->property(prop);
        if (v.isValid()) return v.toString();
    }
    if (w->isWindow()) return w->windowTitle();
    throw Step_Failed(QStringLiteral("%1 has no text").arg(w->objectName()));
}

} // namespace

// Sets a control's value as a user would: the control takes the focus, text
// is typed key by key (so key handlers see it), and the control is left, so
// its leave and validate steps run.
void Set_Control(QWidget* w, const QString& value) {
    Require(w->isEnabled(), QStringLiteral("%1 is disabled").arg(w->objectName()));
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        Require(!e->isReadOnly(), QStringLiteral("%1 is read-only").arg(w->objectName()));
        Focus(e);
        e->selectAll();
        if (value.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
        else QTest::keyClicks(e, value);
        e->clearFocus();
    } else if (auto* period = qobject_cast<UserControl1*>(w)) {
        // The period picker: its month as the list shows it ("Apr-2019").
        Focus(period);
        period->Set_Text(value);
        Require(period->Text() == value, QStringLiteral("%1 offers no period \"%2\"").arg(w->objectName(), value));
        period->clearFocus();
    } else {
        QWidget* focusTarget = w;
        if (auto* d = qobject_cast<orv::ui::DTPicker*>(w)) focusTarget = d->Editor();
        Focus(focusTarget);
        Require(orv::ui::Set_Value(w->parentWidget() ? w->parentWidget() : w, w->objectName(), value),
                QStringLiteral("%1 does not take \"%2\"").arg(w->objectName(), value));
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->currentIndex() >= 0) emit c->activated(c->currentIndex());
        focusTarget->clearFocus();
    }
    QApplication::processEvents();
}

void Register_Widget_Commands() {
    Register_Command(QStringLiteral("set"), [](Context&, const Step& s) { Set_Control(Find_Widget(Arg(s, 0)), Arg(s, 1)); });
    Register_Command(QStringLiteral("click"), [](Context&, const Step& s) {
        auto* b = qobject_cast<QAbstractButton*>(Find_Widget(Arg(s, 0)));
        Require(b, QStringLiteral("%1 is not a button").arg(Arg(s, 0)));
        Require(b->isEnabled() && b->isVisible(), QStringLiteral("%1 cannot be clicked (disabled or hidden)").arg(Arg(s, 0)));
        b->click();
    });
    // key NAME KEY [shift|ctrl|alt]
    Register_Command(QStringLiteral("key"), [](Context&, const Step& s) {
        QWidget* w = Find_Widget(Arg(s, 0));
        Qt::KeyboardModifiers mods;
        for (int i = 2; i < s.words.size(); ++i) {
            const QString m = s.words.at(i).toLower();
            if (m == QLatin1String("shift")) mods |= Qt::ShiftModifier;
            else if (m == QLatin1String("ctrl")) mods |= Qt::ControlModifier;
            else if (m == QLatin1String("alt")) mods |= Qt::AltModifier;
        }
        Focus(w);
        QTest::keyClick(w, static_cast<Qt::Key>(Key_Code(Arg(s, 1))), mods);
    });
    Register_Command(QStringLiteral("expect text"), [](Context&, const Step& s) {
        const QString got = Plain_Lines(Text_Of(Find_Widget(Arg(s, 0))));
        Require(got == Plain_Lines(Arg(s, 1)), QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(Arg(s, 0), got, Arg(s, 1)));
    });
    // expect control NAME present|absent: an open window has it
    Register_Command(QStringLiteral("expect control"), [](Context&, const Step& s) {
        bool present = true;
        try {
            Find_Widget(Arg(s, 0));
        } catch (const Step_Failed& e) {
            present = QString::fromStdString(e.what()).contains(QLatin1String("several open windows"));
        }
        Require(present == (Arg(s, 1) == QLatin1String("present")),
                QStringLiteral("%1 is %2").arg(Arg(s, 0), present ? "present" : "absent"));
    });
    Register_Command(QStringLiteral("expect enabled"), [](Context&, const Step& s) {
        const bool got = Find_Widget(Arg(s, 0))->isEnabled();
        Require(got == Flag(Arg(s, 1)), QStringLiteral("%1 is %2").arg(Arg(s, 0), got ? "enabled" : "disabled"));
    });
    Register_Command(QStringLiteral("expect visible"), [](Context&, const Step& s) {
        const bool got = Find_Widget(Arg(s, 0))->isVisible();
        Require(got == Flag(Arg(s, 1)), QStringLiteral("%1 is %2").arg(Arg(s, 0), got ? "visible" : "hidden"));
    });
    Register_Command(QStringLiteral("expect checked"), [](Context&, const Step& s) {
        QWidget* w = Find_Widget(Arg(s, 0));
        if (auto* d = qobject_cast<orv::ui::DTPicker*>(w)) w = d->Tick_Box();
        auto* b = qobject_cast<QAbstractButton*>(w);
        Require(b, QStringLiteral("%1 is not a check box or option button").arg(Arg(s, 0)));
        Require(b->isChecked() == Flag(Arg(s, 1)), QStringLiteral("%1 is %2").arg(Arg(s, 0), b->isChecked() ? "ticked" : "not ticked"));
    });
}

} // namespace orv::scenario
