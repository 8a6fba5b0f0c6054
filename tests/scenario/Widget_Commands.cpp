// set, click, key, expect text / enabled / visible: controls found by name.
#include "Context.h"

#include "app/kit/UserControl1.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/File_Lists.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Test_Hooks.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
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

// Types key by key: ASCII as the keyboard's keys, any other character (an
// accent, an emoji) as the character it types, as an input method gives it.
void Type_Text(QWidget* w, const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.unicode() < 0x80) {
            QTest::keyClick(w, ch.toLatin1());
            continue;
        }
        const int n = ch.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        orv::ui::Send_Text(w, text.mid(i, n));
        i += n - 1;
    }
}

QString Text_Of(QWidget* w) {
    // A date box as it shows, a typing not yet finished included.
    if (auto* d = qobject_cast<orv::ui::DTPicker*>(w)) return d->Value().isValid() ? d->Editor()->text() : d->Text();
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

// The window of the control in front, as the user's hand on it makes it.
void Activate_Window_Of(QWidget* w) {
    QWidget* top = w->window();
    if (!top->isVisible()) top->show();
    if (QApplication::activeWindow() != top) {
        QApplication::setActiveWindow(top);
        QApplication::processEvents();
    }
}

// A left click on a button as the mouse gives it. The press moves the focus
// to the button first (when it takes the focus on a click), so the control
// that had it runs its LostFocus and Validate; a Validate that keeps the
// focus swallows the press, and the click does not happen. Nothing runs
// between the focus change and the press, as nothing does for the user.
// The left button pressed and released at a point of the widget.
void Press_And_Release(QWidget* w, QPoint at) {
    QPointer<QWidget> alive(w);
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        if (!alive) return;
        QMouseEvent e(type, QPointF(at), QPointF(alive->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(alive, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

void Mouse_Click(QAbstractButton* b) {
    Activate_Window_Of(b);
    QPoint at = b->rect().center();
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
        // On the box itself: a stretched check box's middle may be empty.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
        const QRect box = b->style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, b);
        if (!box.isEmpty()) at = box.center();
    }
    if ((b->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) b->setFocus(Qt::MouseFocusReason);
    Press_And_Release(b, at);
}

// A button pressed by a key (its access key, Space) is released a moment
// later, and clicked then: the step waits for it, as the user sees it happen.
void Finish_Key_Clicks() {
    QElapsedTimer waited;
    waited.start();
    auto pressed = [] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown()) return true;
        return false;
    };
    QApplication::processEvents();
    while (pressed() && waited.elapsed() < 2000) QTest::qWait(10);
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
        else Type_Text(e, value);
        e->clearFocus();
    } else if (auto* d = qobject_cast<orv::ui::DTPicker*>(w);
               d && !value.isEmpty() && d->Editor()->isEnabled() && d->Display_Format().contains(QLatin1Char('d'))) {
        // A date box with a day: the date typed key by key, as it shows
        // (a date given as YYYY-MM-DD), or as written, then left (the
        // form's Change may move it on: "expect date" tells).
        const QDate iso = QDate::fromString(value, Qt::ISODate);
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        Focus(d->Editor());
        Type_Text(d->Editor(), iso.isValid() ? english.toString(iso, d->Display_Format()) : value);
        d->Editor()->clearFocus();
    } else if (auto* period = qobject_cast<UserControl1*>(w)) {
        // The period picker: its month as the list shows it ("Apr-2019").
        Focus(period);
        period->Set_Text(value);
        Require(period->Text() == value, QStringLiteral("%1 offers no period \"%2\"").arg(w->objectName(), value));
        period->clearFocus();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
        // The user's click: its Click handler runs. An option button is
        // clicked whatever its state; a check box only when it changes.
        const QString v = value.trimmed().toUpper();
        const bool tick = v == QLatin1String("1") || v == QLatin1String("Y") || v == QLatin1String("TRUE");
        if (qobject_cast<QRadioButton*>(w) || b->isChecked() != tick) Mouse_Click(b);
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
    Register_Command(QStringLiteral("set"), [](Context& ctx, const Step& s) {
        QWidget* w = Find_Widget(Arg(s, 0));
        // The folder and file lists: a path in the data folder ("" for the
        // folder itself), as the user's click there would choose it.
        const QString path = Arg(s, 1).startsWith(QLatin1Char('/')) ? Arg(s, 1)
                                                                    : QDir(ctx.data_folder()).filePath(Arg(s, 1));
        if (auto* dir = qobject_cast<orv::ui::DirListBox*>(w)) {
            Require(QFileInfo(path).isDir(), QStringLiteral("no folder %1 in the data folder").arg(Arg(s, 1)));
            dir->Set_Path(QDir::cleanPath(path));
        } else if (auto* files = qobject_cast<orv::ui::FileListBox*>(w)) {
            const QFileInfo file(path);
            Require(file.isFile(), QStringLiteral("no file %1 in the data folder").arg(Arg(s, 1)));
            if (QDir(files->Path()) != file.absoluteDir()) files->Set_Path(file.absolutePath());
            files->Set_File_Name(file.fileName());
            Require(files->File_Name() == file.fileName(),
                    QStringLiteral("%1 does not list %2 (pattern %3)").arg(Arg(s, 0), file.fileName(), files->Pattern()));
        } else {
            Set_Control(w, Arg(s, 1));
        }
    });
    Register_Command(QStringLiteral("click"), [](Context&, const Step& s) {
        QWidget* w = Find_Widget(Arg(s, 0));
        // A label the window makes clickable (the menu's "Change Password")
        // is clicked in its middle, as the user clicks it.
        if (auto* label = qobject_cast<QLabel*>(w)) {
            Require(label->isEnabled() && label->isVisible(), QStringLiteral("%1 cannot be clicked (disabled or hidden)").arg(Arg(s, 0)));
            Activate_Window_Of(label);
            Press_And_Release(label, label->rect().center());
            return;
        }
        auto* b = qobject_cast<QAbstractButton*>(w);
        Require(b, QStringLiteral("%1 is not a button or a label").arg(Arg(s, 0)));
        Require(b->isEnabled() && b->isVisible(), QStringLiteral("%1 cannot be clicked (disabled or hidden)").arg(Arg(s, 0)));
        Mouse_Click(b);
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
        // A date box's keys go to its editor, where the user's typing is.
        if (auto* d = qobject_cast<orv::ui::DTPicker*>(w)) w = d->Editor();
        Focus(w);
        QTest::keyClick(w, static_cast<Qt::Key>(Key_Code(Arg(s, 1))), mods);
        Finish_Key_Clicks();
    });
    // type NAME "TEXT": typed key by key into the control, which keeps the focus
    Register_Command(QStringLiteral("type"), [](Context&, const Step& s) {
        QWidget* w = Find_Widget(Arg(s, 0));
        Require(w->isEnabled(), QStringLiteral("%1 is disabled").arg(Arg(s, 0)));
        if (auto* d = qobject_cast<orv::ui::DTPicker*>(w)) w = d->Editor();
        Focus(w);
        Type_Text(w, Arg(s, 1));
        QApplication::processEvents();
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
    // expect focus NAME: the control holds the keyboard focus (itself or a
    // part of it: a date box's editor, a grid's open editor)
    Register_Command(QStringLiteral("expect focus"), [](Context&, const Step& s) {
        QWidget* w = Find_Widget(Arg(s, 0));
        QWidget* focus = QApplication::focusWidget();
        Require(focus && (focus == w || w->isAncestorOf(focus)),
                QStringLiteral("%1 does not hold the focus (%2 does)")
                    .arg(Arg(s, 0), focus ? (focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                                                            : focus->objectName())
                                          : QStringLiteral("nothing")));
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
