/*
 * Drives forms by control name as a user would, and switches the message, pick-list and modal
 * services in and out of test mode together. Find_Control resolves the name, and the playing
 * functions then set values, click or send keys while a Played_By_User is alive. Ui_Test_Problems
 * gathers what those services recorded or still hold in their queues, so it has to be read before
 * a reset.
 */
#include "platform/ui/Test_Hooks.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Key_Codes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QRadioButton>

namespace orv::ui {


void Reset_Ui_Test_State() {
    Reset_Message_Test_State();
    Reset_Lov_Test_State();
    Reset_Modal_Test_State();
}

void Set_Ui_Test_Mode(bool on) {
    Set_Message_Test_Mode(on);
    Set_Lov_Test_Mode(on);
    Set_Modal_Test_Mode(on);
    Reset_Ui_Test_State();
}

// The state is read from the message service alone, before the switch, and stands for all three.
Ui_Test_Scope::Ui_Test_Scope() : wasOn_(Message_Test_Mode()) { Set_Ui_Test_Mode(true); }

Ui_Test_Scope::~Ui_Test_Scope() {
    Release_All_Forms();
    // Objects waiting on deleteLater are destroyed here, while test mode is still on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This also empties queues and records, so problems must be collected while the scope is
    // alive.
    Set_Ui_Test_Mode(wasOn_);
}

QStringList Ui_Test_Problems() {
    QStringList out = Message_Test_Problems() + Lov_Test_Problems();
    for (const QString& t : Unexpected_Modal_Dialogs()) out << QStringLiteral("modal window \"%1\" was not answered").arg(t);
    if (Pending_Message_Answers() > 0)
        out << QStringLiteral("%1 message answer(s) left unused").arg(Pending_Message_Answers());
    if (Pending_Lov_Choices() > 0) out << QStringLiteral("%1 pick-list choice(s) left unused").arg(Pending_Lov_Choices());
    if (Pending_Modal_Handlers() > 0)
        out << QStringLiteral("%1 modal window handler(s) left unused").arg(Pending_Modal_Handlers());
    return out;
}

QWidget* Find_Control(QWidget* root, const QString& name) {
    if (!root) return nullptr;
    // The root itself can match; otherwise its descendants are searched at any depth.
    if (root->objectName() == name) return root;
    return root->findChild<QWidget*>(name);
}

bool Set_Value(QWidget* root, const QString& name, const QString& value) {
    const Played_By_User user;
    QWidget* c = Find_Control(root, name);
    if (!c) return false;
    if (auto* d = qobject_cast<DTPicker*>(c)) {
        if (value.isEmpty()) {
            d->Set_Value(QDate());
            return true;
        }
        // ISO form is tried first, as in "2024-03-05", then the box's display format with English
        // month names whatever the system language.
        QDate date = QDate::fromString(value, Qt::ISODate);
        if (!date.isValid()) date = QLocale(QLocale::English).toDate(value, d->Display_Format());
        if (!date.isValid()) return false;
        d->Set_Value(date);
        return true;
    }
    if (auto* cb = qobject_cast<QCheckBox*>(c)) {
        const QString v = value.trimmed().toUpper();
        cb->setChecked(v == QLatin1String("1") || v == QLatin1String("Y") || v == QLatin1String("TRUE"));
        return true;
    }
    if (auto* rb = qobject_cast<QRadioButton*>(c)) {
        rb->setChecked(true);
        return true;
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(c)) {
        bool number = false;
        // A value that reads as a number is taken as an index, even if a caption has the same
        // text. Otherwise captions are compared without "&", so "Signing" finds "&Signing".
        int page = value.toInt(&number);
        for (int i = 0; !number && i < tabs->count(); ++i)
            if (tabs->tabText(i).remove(QLatin1Char('&')) == value) page = i, number = true;
        if (!number || page < 0 || page >= tabs->count()) return false;
        tabs->setCurrentIndex(page);
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(c)) {
        const int i = combo->findText(value);
        // Only an editable box accepts text that is not in its list.
        if (i < 0 && !combo->isEditable()) return false;
        if (combo->isEditable()) combo->setEditText(value);
        if (i >= 0) combo->setCurrentIndex(i);
        return true;
    }
    if (Kind_Of(c) != Control_Kind::TextBox) return false;
    Set_Control_Text(c, value);
    return true;
}

QString Value_Of(QWidget* root, const QString& name) { return Control_Text(Find_Control(root, name)); }

bool Click(QWidget* root, const QString& name) {
    const Played_By_User user;
    // The cast gives null both for a missing control and for one that is not a button, so either
    // returns false.
    auto* b = qobject_cast<QAbstractButton*>(Find_Control(root, name));
    if (!b) return false;
    b->click();
    return true;
}

namespace {
QWidget* Key_Target(QWidget* c) {
    // A date box takes its keys through its inner editor, so they are sent there.
    if (auto* d = qobject_cast<DTPicker*>(c)) return d->Editor();
    return c;
}

} // namespace

bool Type_Into(QWidget* root, const QString& name, const QString& text) {
    const Played_By_User user;
    QWidget* c = Find_Control(root, name);
    if (!c) return false;
    QWidget* target = Key_Target(c);
    Send_Text(target, text);
    return true;
}

void Press_Key(QWidget* control, int keyCode, int shift) {
    const Played_By_User user;
    if (!control) return;
    Send_Key(Key_Target(control), keyCode, shift);
}

bool Press_Key(QWidget* root, const QString& name, int keyCode, int shift) {
    QWidget* c = Find_Control(root, name);
    if (!c) return false;
    Press_Key(c, keyCode, shift);
    return true;
}

} // namespace orv::ui
