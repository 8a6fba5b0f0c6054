#include "platform/ui/DTPicker.h"

#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Date_Typing.h"
#include "platform/ui/Form_Placement.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Guard_Event.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Validate.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace orv::ui {

namespace {
// Month and day names are English on every workstation: the program's dates
// are read back from what the box shows ("05-Mar-2024").
QLocale English() { return QLocale(QLocale::English, QLocale::UnitedKingdom); }

// The keys that type or move within the date.
bool Is_Typing_Key(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home: case Qt::Key_End:
    case Qt::Key_Backspace: case Qt::Key_Delete: case Qt::Key_Escape:
        return true;
    default: break;
    }
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return e.text().size() == 1 && e.text().at(0).isPrint();
}

bool Is_Modifier_Key(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_AltGr: case Qt::Key_Meta:
        return true;
    default: return false;
    }
}

// What a typed date that is no date is refused with: below the words, what
// was typed and the date the box holds and shows again, so that a box
// showing a good date is not taken for the one refused.
orv::db::Refusal Invalid_Date(QWidget* box, const Date_Typing& typing) {
    orv::db::Refusal refusal(QStringLiteral("Enter Valid Date"), vbInformation);
    refusal.Focus(box);
    const QString held = typing.Date().isValid() ? typing.Text() : QString();
    if (!typing.Refused_Text().isEmpty())
        refusal.Informative(held.isEmpty() ? QStringLiteral("%1 is no date.").arg(typing.Refused_Text())
                                           : QStringLiteral("%1 is no date: the box keeps %2.").arg(typing.Refused_Text(), held));
    return refusal;
}
} // namespace

// The box a date is typed into: shows the date, and hands the keys typed to
// Date_Typing, part by part.
class Date_Line : public QLineEdit {
public:
    explicit Date_Line(QWidget* parent) : QLineEdit(parent) {
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
        // A text put in from outside (a form emptying its boxes) gives way
        // to the date again.
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (!showing_) QTimer::singleShot(0, this, [this] { Show(); });
        });
    }

    Date_Typing typing;
    std::function<void()> changed;  // the user changed the date
    std::function<void()> refused;  // what the user typed was no date: the box kept its own

    void Show() {
        showing_ = true;
        const QString t = typing.Text();
        if (text() != t) setText(t);
        if (hasFocus()) {
            const int part = typing.Current();
            if (part < 0) selectAll();
            else setSelection(typing.Part_Start(part), typing.Part_Length(part));
        }
        showing_ = false;
    }
    void Set_Date(const QDate& date) {
        typing.Set_Date(date);
        Show();
    }
    // Ends the typing: what was typed becomes the date. False when it was
    // no date: the box keeps the one it held, and the caller says so.
    bool Finish_Typing() {
        const bool was = typing.Typing();
        const bool moved = typing.Finish();
        if (was) Show();
        if (moved && changed) changed();
        return !typing.Take_Refusal();
    }
    // The same, saying so itself; false when the typing was refused.
    bool Commit() {
        if (Finish_Typing()) return true;
        if (refused) refused();
        return false;
    }

    // As wide as the widest date of its format, as a date edit is.
    QSize sizeHint() const override {
        const QSize plain = QLineEdit::sizeHint();
        const QFontMetrics fm = fontMetrics();
        Date_Typing sample = typing;
        sample.Set_Date(QDate(2000, 9, 28));
        const int frame = plain.width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
        return QSize(fm.horizontalAdvance(sample.Text() + QLatin1Char(' ')) + frame, plain.height());
    }
    // No narrower: a layout short of room squeezes other boxes, never the
    // date out of its own ("026" for "28-Dec-2026").
    QSize minimumSizeHint() const override { return QSize(sizeHint().width(), QLineEdit::minimumSizeHint().height()); }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const QDate before = typing.Date();
        auto after = [&] {
            Show();
            if (!typing.Typing() && typing.Date() != before && changed) changed();
            // A date complete with its last part is finished: refused, it says so now.
            if (typing.Take_Refusal() && refused) refused();
        };
        const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (mods & Qt::ControlModifier) {
            if (e->key() == Qt::Key_A) {
                typing.Select_Part(-1);
                Show();
            } else if (e->key() == Qt::Key_V) {
                // A pasted date is a date typed in one go.
                typing.Select_Part(-1);
                for (QChar ch : QGuiApplication::clipboard()->text().trimmed()) typing.Type(ch);
                typing.Finish();
                after();
            } else if (e->key() == Qt::Key_C || e->key() == Qt::Key_Insert) {
                QLineEdit::keyPressEvent(e);
            } else {
                e->ignore();
            }
            return;
        }
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            typing.Move(e->key() == Qt::Key_Left ? -1 : 1);
            Show();
            return;
        case Qt::Key_Home:
        case Qt::Key_End:
            typing.Select_Part(e->key() == Qt::Key_Home ? 0 : static_cast<int>(typing.Editable().size()) - 1);
            Show();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (mods & Qt::AltModifier) break;
            typing.Step(e->key() == Qt::Key_Up ? 1 : -1);
            typing.Finish();
            after();
            return;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            typing.Backspace();
            Show();
            return;
        case Qt::Key_Escape:
            if (typing.Typing()) {
                typing.Cancel();
                Show();
                return;
            }
            break;
        default: {
            const QString t = e->text();
            if (t.size() == 1 && t.at(0).isPrint() && !(mods & Qt::AltModifier)) {
                typing.Type(t.at(0));
                after();
                return;
            }
            break;
        }
        }
        // Enter, Tab, the function keys: the date typed so far stands, and
        // the key goes on to the form. A modifier alone finishes nothing.
        if (!Is_Modifier_Key(*e)) Commit();
        e->ignore();
    }
    void inputMethodEvent(QInputMethodEvent* e) override {
        const QDate before = typing.Date();
        for (QChar ch : e->commitString()) typing.Type(ch);
        Show();
        if (!typing.Typing() && typing.Date() != before && changed) changed();
        if (typing.Take_Refusal() && refused) refused();
        e->accept();
    }
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        typing.Select_Part(-1);
        Show();
        // A click that brings the focus leaves the whole date selected, to be
        // typed over; a click in a box that has it selects the part clicked.
        focusByClick_ = e->reason() == Qt::MouseFocusReason;
    }
    void focusOutEvent(QFocusEvent* e) override {
        Commit();
        QLineEdit::focusOutEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        if (e->button() != Qt::LeftButton) return;
        if (focusByClick_) {
            focusByClick_ = false;
            Show();
            return;
        }
        typing.Select_Part(typing.Part_At(cursorPositionAt(e->position().toPoint())));
        Show();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        e->accept();
        focusByClick_ = false;
        typing.Select_Part(typing.Part_At(cursorPositionAt(e->position().toPoint())));
        Show();
    }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }

private:
    bool showing_ = false;
    bool focusByClick_ = false;
};

DTPicker::DTPicker(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    check_ = new QCheckBox(this);
    check_->setObjectName(QStringLiteral("Tick"));
    check_->setChecked(true);
    check_->hide();
    layout->addWidget(check_);

    edit_ = new Date_Line(this);
    edit_->setObjectName(QStringLiteral("Date"));
    edit_->Set_Date(orv::session::Business_Day());
    edit_->installEventFilter(this);
    layout->addWidget(edit_, 1);
    setFocusProxy(edit_);

    dropButton_ = new QToolButton(this);
    dropButton_->setObjectName(QStringLiteral("Drop"));
    dropButton_->setArrowType(Qt::DownArrow);
    dropButton_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(dropButton_);

    popup_ = new QFrame(this, Qt::Popup);
    popup_->setFrameShape(QFrame::Box);
    auto* pl = new QVBoxLayout(popup_);
    pl->setContentsMargins(0, 0, 0, 0);
    calendar_ = new QCalendarWidget(popup_);
    calendar_->setLocale(English());
    calendar_->setGridVisible(true);
    pl->addWidget(calendar_);
    popup_->installEventFilter(this);

    connect(dropButton_, &QToolButton::clicked, this, &DTPicker::Drop_Down);
    connect(calendar_, &QCalendarWidget::clicked, this, &DTPicker::Choose_From_Calendar);
    connect(calendar_, &QCalendarWidget::activated, this, &DTPicker::Choose_From_Calendar);
    edit_->changed = [this] { Emit_Change(); };
    edit_->refused = [this] { Guard([this] { throw Invalid_Date(edit_, edit_->typing); }, vbOKOnly, this); };
    // Leaving the box with a typing that is no date: refused, and the focus
    // stays (a click that was taking it elsewhere is dropped).
    On_Validate(edit_, [this](bool& cancel) {
        if (edit_->Finish_Typing()) return;
        cancel = true;
        throw Invalid_Date(edit_, edit_->typing);
    });
    connect(check_, &QCheckBox::toggled, this, [this](bool on) {
        edit_->setEnabled(on && isEnabled());
        Emit_Change();
    });
    Apply_Format();
}

DTPicker::~DTPicker() = default;

QLineEdit* DTPicker::Editor() const { return edit_; }

QDate DTPicker::Value() const {
    if (checkBoxOn_ && !check_->isChecked()) return QDate();
    return edit_->typing.Pending_Date();
}

void DTPicker::Set_Value(const QDate& date) {
    const QDate before = Value();
    quiet_ = true;
    if (date.isValid()) {
        edit_->Set_Date(date);
        check_->setChecked(true);
    } else if (checkBoxOn_) {
        check_->setChecked(false);
    }
    quiet_ = false;
    if (Value() != before) Guard_Event(this, [this] { emit Change(); });
}

QDate DTPicker::Shown_Date() const { return edit_->typing.Pending_Date(); }

QString DTPicker::Text() const {
    const QDate d = Value();
    // Month names as every other date of the program writes them: the
    // British locale abbreviates September to "Sept", which no mask holds.
    return d.isValid() ? QLocale(QLocale::English).toString(d, Display_Format()) : QString();
}

QString DTPicker::Display_Format() const {
    switch (format_) {
    case dtpLongDate: return QStringLiteral("dd MMMM yyyy");
    case dtpTime: return QStringLiteral("HH:mm:ss");
    case dtpCustom:
        if (!customFormat_.isEmpty()) return customFormat_;
        [[fallthrough]];
    default: return Short_Date_Format();
    }
}

void DTPicker::Set_Custom_Format(const QString& format) {
    customFormat_ = format;
    format_ = dtpCustom;
    Apply_Format();
}

void DTPicker::Set_Format(Format_Kind kind) {
    format_ = kind;
    Apply_Format();
}

void DTPicker::Apply_Format() {
    const QDate d = edit_->typing.Date();
    edit_->typing.Set_Format(Display_Format());
    edit_->Set_Date(d);
    edit_->updateGeometry();
}

void DTPicker::Set_Check_Box(bool on) {
    checkBoxOn_ = on;
    check_->setVisible(on);
    if (!on) {
        quiet_ = true;
        check_->setChecked(true);
        quiet_ = false;
    }
    edit_->setEnabled(isEnabled() && (!on || check_->isChecked()));
}

void DTPicker::Set_Min_Date(const QDate& d) {
    const QDate before = Value();
    edit_->typing.Set_Range(d, edit_->typing.Max());
    edit_->Show();
    calendar_->setMinimumDate(d);
    if (Value() != before) Emit_Change();
}

void DTPicker::Set_Max_Date(const QDate& d) {
    const QDate before = Value();
    edit_->typing.Set_Range(edit_->typing.Min(), d);
    edit_->Show();
    calendar_->setMaximumDate(d);
    if (Value() != before) Emit_Change();
}

void DTPicker::Drop_Down() {
    if (popup_->isVisible() || !isEnabled() || !edit_->Commit()) return;
    Guard_Event(this, [this] { emit DropDown(); });
    calendar_->setSelectedDate(edit_->typing.Date());
    popup_->adjustSize();
    // Under the box, else over it, wholly on its screen.
    const QRect screenRoom = screen() ? screen()->availableGeometry() : QRect();
    popup_->setGeometry(Popup_Geometry(popup_->size(), QRect(mapToGlobal(QPoint(0, 0)), size()), screenRoom, popup_->height()));
    popup_->show();
    calendar_->setFocus();
}

bool DTPicker::Is_Dropped_Down() const { return popup_->isVisible(); }

void DTPicker::Choose_From_Calendar(const QDate& date) {
    if (!popup_->isVisible()) Drop_Down();
    const QDate before = Value();
    quiet_ = true;
    edit_->Set_Date(date);
    check_->setChecked(true);
    quiet_ = false;
    if (Value() != before) Guard_Event(this, [this] { emit Change(); });
    popup_->hide();  // CloseUp follows
}

void DTPicker::Close_Calendar() { popup_->hide(); }

void DTPicker::Popup_Closed() {
    edit_->setFocus();
    Guard_Event(this, [this] { emit CloseUp(); });
}

void DTPicker::Emit_Change() {
    if (!quiet_) Guard_Event(this, [this] { emit Change(); });
}

void DTPicker::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        edit_->setEnabled(isEnabled() && (!checkBoxOn_ || check_->isChecked()));
        dropButton_->setEnabled(isEnabled());
    }
    QWidget::changeEvent(event);
}

bool DTPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == popup_) {
        if (event->type() == QEvent::Hide) Popup_Closed();
        return false;
    }
    if (watched != edit_) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        // A key that is no typing (Enter, Tab, F4, ...) finds the date typed
        // so far finished: the form's handler of it reads that date. A typing
        // refused keeps the key from the form, and the focus in the box. A
        // modifier pressed alone (Shift, Ctrl, Alt before an access key)
        // finishes nothing: what it goes with decides.
        if (!Is_Typing_Key(*ke) && !Is_Modifier_Key(*ke) && !edit_->Commit()) return true;
        int code = Key_Code_Of(*ke);
        const int shift = Shift_State_Of(ke->modifiers());
        if (code != 0) {
            Guard_Event(this, [&] { emit KeyDown(code, shift); });
            if (code == 0) return true;
            if (code == vbKeyF4 || (code == vbKeyDown && shift == vbAltMask)) {
                Drop_Down();
                return true;
            }
        }
        int ascii = Key_Ascii_Of(*ke);
        if (ascii != 0) {
            Guard_Event(this, [&] { emit KeyPress(ascii); });
            if (ascii == 0) return true;
        }
        return false;
    }
    case QEvent::FocusIn:
        Guard_Event(this, [this] { emit GotFocus(); });
        return false;
    case QEvent::FocusOut:
        edit_->Commit();
        if (!popup_->isVisible()) Guard_Event(this, [this] { emit LostFocus(); });
        return false;
    default: return false;
    }
}

} // namespace orv::ui
