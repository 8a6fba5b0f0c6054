#include "platform/ui/DTPicker.h"

#include "platform/session/Business_Day.h"
#include "platform/ui/Key_Codes.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

namespace {
// Month and day names are English on every workstation: the program's dates
// are read back from what the box shows ("05-Mar-2024").
QLocale English() { return QLocale(QLocale::English, QLocale::UnitedKingdom); }

// The box a date is typed into. Taking the focus from the keyboard (or from
// the program) it selects its first part, so that digits typed at once fill
// the day, the month and the year in turn; a click keeps the part clicked.
class Date_Edit : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QDateEdit::focusInEvent(event);
        if (event->reason() == Qt::MouseFocusReason || sectionCount() == 0) return;
        setCurrentSectionIndex(0);
        setSelectedSection(sectionAt(0));
    }
};
} // namespace

DTPicker::DTPicker(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    check_ = new QCheckBox(this);
    check_->setObjectName(QStringLiteral("Tick"));
    check_->setChecked(true);
    check_->hide();
    layout->addWidget(check_);

    edit_ = new Date_Edit(this);
    edit_->setObjectName(QStringLiteral("Date"));
    edit_->setLocale(English());
    edit_->setCalendarPopup(false);  // our own drop-down, which raises DropDown and CloseUp
    edit_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit_->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    edit_->setDate(orv::session::Business_Day());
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
    connect(edit_, &QDateEdit::dateChanged, this, [this] { Emit_Change(); });
    connect(check_, &QCheckBox::toggled, this, [this](bool on) {
        edit_->setEnabled(on && isEnabled());
        Emit_Change();
    });
    Apply_Format();
}

DTPicker::~DTPicker() = default;

QDate DTPicker::Value() const {
    if (checkBoxOn_ && !check_->isChecked()) return QDate();
    return edit_->date();
}

void DTPicker::Set_Value(const QDate& date) {
    const QDate before = Value();
    quiet_ = true;
    if (date.isValid()) {
        edit_->setDate(date);
        check_->setChecked(true);
    } else if (checkBoxOn_) {
        check_->setChecked(false);
    }
    quiet_ = false;
    if (Value() != before) emit Change();
}

QDate DTPicker::Shown_Date() const { return edit_->date(); }

QString DTPicker::Text() const {
    const QDate d = Value();
    return d.isValid() ? English().toString(d, Display_Format()) : QString();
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

void DTPicker::Apply_Format() { edit_->setDisplayFormat(Display_Format()); }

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
    edit_->setMinimumDate(d);
    calendar_->setMinimumDate(d);
}

void DTPicker::Set_Max_Date(const QDate& d) {
    edit_->setMaximumDate(d);
    calendar_->setMaximumDate(d);
}

void DTPicker::Drop_Down() {
    if (popup_->isVisible() || !isEnabled()) return;
    emit DropDown();
    calendar_->setSelectedDate(edit_->date());
    popup_->adjustSize();
    popup_->move(mapToGlobal(QPoint(0, height())));
    popup_->show();
    calendar_->setFocus();
}

bool DTPicker::Is_Dropped_Down() const { return popup_->isVisible(); }

void DTPicker::Choose_From_Calendar(const QDate& date) {
    if (!popup_->isVisible()) Drop_Down();
    const QDate before = Value();
    quiet_ = true;
    edit_->setDate(date);
    check_->setChecked(true);
    quiet_ = false;
    if (Value() != before) emit Change();
    popup_->hide();  // CloseUp follows
}

void DTPicker::Close_Calendar() { popup_->hide(); }

void DTPicker::Popup_Closed() {
    edit_->setFocus();
    emit CloseUp();
}

void DTPicker::Emit_Change() {
    if (!quiet_) emit Change();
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
        int code = Key_Code_Of(*ke);
        const int shift = Shift_State_Of(ke->modifiers());
        if (code != 0) {
            emit KeyDown(code, shift);
            if (code == 0) return true;
            if (code == vbKeyF4 || (code == vbKeyDown && shift == vbAltMask)) {
                Drop_Down();
                return true;
            }
        }
        int ascii = Key_Ascii_Of(*ke);
        if (ascii != 0) {
            emit KeyPress(ascii);
            if (ascii == 0) return true;
        }
        return false;
    }
    case QEvent::FocusIn:
        emit GotFocus();
        return false;
    case QEvent::FocusOut:
        if (!popup_->isVisible()) emit LostFocus();
        return false;
    default: return false;
    }
}

} // namespace orv::ui
