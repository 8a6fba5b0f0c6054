/*
 * Lays out a form's entry rows in a grid and its picture buttons in a centred strip. Form_Rows
 * keeps a current row: a row method places its controls there and moves on by one, so rows appear
 * in the order of the calls. Column 0 holds captions, column 1 the control, and columns 2 and 3
 * the pick button and description or the rest of a wide control. The widgets are made as children
 * of the form or of a frame in it, so the returned pointers are for wiring and not for deleting.
 * Button_Strip adds its own row to an outer box layout, and Add_Master_Buttons fills one with the
 * usual buttons.
 */
#include "platform/ui/Form_Kit.h"

#include "platform/db/Money.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Placement.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/StatusBar.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orv::ui {

using orv::typed::Kind;

namespace {
// QLineEdit's own length when none is set.
constexpr int kUnlimitedLength = 32767;
} // namespace

// With ownLayout the grid becomes the parent's layout, so the parent must not have one yet.
// Otherwise the grid starts without a parent, and the caller has to add it to another layout,
// which then owns it.
Form_Rows::Form_Rows(QWidget* parent, bool ownLayout)
    : parent_(parent), grid_(ownLayout ? new QGridLayout(parent) : new QGridLayout) {}

// Leaves row_ as it is: the caller puts its control in the same row and then advances. Two calls
// without that would lay two labels over each other in one cell.
QLabel* Form_Rows::Caption(const QString& caption) {
    auto* l = new QLabel(caption, parent_);
    // The captions' column is as wide as its longest caption and no wider:
    // a wider window widens the controls, never the gap after a caption.
    l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    grid_->addWidget(l, row_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// Makes the box without placing it in the grid. A max or width of 0 keeps QLineEdit's own.
QLineEdit* Form_Rows::Make_Box(const char* name, const Box& box) {
    auto* e = Named(new QLineEdit(parent_), name);
    if (box.max > 0) e->setMaxLength(box.max);
    if (box.width > 0) e->setFixedWidth(box.width);
    if (box.upper) Upper_Case_Typing(e);
    e->setReadOnly(box.readOnly);
    if (box.noFocus) e->setFocusPolicy(Qt::NoFocus);
    return e;
}

void Say_Length_Limit(QLineEdit* box, const QString& caption) {
    static const char* const told = "orvLengthTold";
    // The property marks a box already connected: a second call would otherwise show the hint
    // twice for one rejected key. The caption of the first call stays in the message.
    if (box->property(told).toBool()) return;
    box->setProperty(told, true);
    // A key or a paste past the box's length is dropped by the box itself:
    // the status bar says so, naming the box and its limit, so that a text
    // cut short is not taken for the whole of it.
    QObject::connect(box, &QLineEdit::inputRejected, box, [box, caption] {
        // QLineEdit also rejects input that its validator or mask refuses, so the hint waits for a
        // full box. With a limit of 10, a key refused at 3 characters says nothing; one refused at
        // 10 does.
        if (box->maxLength() <= 0 || box->maxLength() >= kUnlimitedLength || box->text().size() < box->maxLength())
            return;
        const QString name = caption.trimmed().isEmpty() ? QStringLiteral("The box") : caption.trimmed();
        Show_Hint(QStringLiteral("%1 takes at most %2 characters: the rest was not taken").arg(name).arg(box->maxLength()));
    });
}

QLineEdit* Form_Rows::Text(const char* name, const QString& caption, Box box) {
    Caption(caption);
    QLineEdit* e = Make_Box(name, box);
    if (box.max > 0 && !box.readOnly) Say_Length_Limit(e, caption);
    // A box of fixed width stays beside its caption.
    grid_->addWidget(e, row_++, 1, box.width > 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment());
    return e;
}

// Caption, box, button and description share one row, in columns 0 to 3. The description box is
// made only when descName is given, and it is read-only and out of the focus order because it
// shows text rather than taking it.
Pick_Row Form_Rows::Pick(const char* name, const char* button, const QString& caption, Box box, const char* descName) {
    Pick_Row r;
    r.caption = Caption(caption);
    r.box = Make_Box(name, box);
    if (box.max > 0 && !box.readOnly) Say_Length_Limit(r.box, caption);
    r.button = Named(new QPushButton(QStringLiteral("..."), parent_), button);
    r.button->setFixedWidth(28);
    Set_Pick_Field(r.button, r.box);
    grid_->addWidget(r.box, row_, 1);
    grid_->addWidget(r.button, row_, 2);
    if (descName) {
        r.desc = Named(new QLineEdit(parent_), descName);
        r.desc->setReadOnly(true);
        r.desc->setFocusPolicy(Qt::NoFocus);
        r.desc->setMinimumWidth(300);
        grid_->addWidget(r.desc, row_, 3);
    }
    // Advances once, after the last control; doing so earlier would split the row over two.
    ++row_;
    return r;
}

QCheckBox* Form_Rows::Check(const char* name, const QString& caption) {
    auto* c = Named(new QCheckBox(caption, parent_), name);
    grid_->addWidget(c, row_++, 1);
    return c;
}

// The buttons are children of their own group box, so Qt makes them exclusive among themselves and
// independent of other option groups on the form.
std::vector<QRadioButton*> Form_Rows::Options(const QString& title, std::initializer_list<Option> options,
                                              const char* frameName) {
    auto* frame = new QGroupBox(title, parent_);
    if (frameName) frame->setObjectName(QLatin1String(frameName));
    auto* h = new QHBoxLayout(frame);
    std::vector<QRadioButton*> buttons;
    for (const Option& o : options) {
        auto* b = Named(new QRadioButton(o.caption, frame), o.name);
        h->addWidget(b);
        buttons.push_back(b);
    }
    // Starts the group with a choice made; exclusivity then keeps one button checked as the user
    // clicks.
    if (!buttons.empty()) buttons.front()->setChecked(true);
    grid_->addWidget(frame, row_++, 1, 1, 3);
    return buttons;
}

DTPicker* Form_Rows::Date(const char* name, const QString& caption, bool checkBox) {
    Caption(caption);
    auto* d = Named(new DTPicker(parent_), name);
    d->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    if (checkBox) {
        d->Set_Check_Box(true);
        // A picker with a check box starts from a null date; one without keeps the value DTPicker
        // gave it.
        d->Set_Value(QDate());
    }
    grid_->addWidget(d, row_++, 1);
    return d;
}

// Goes through Typed, so a box.max above 0 throws here too.
QLineEdit* Form_Rows::Money(const char* name, const QString& caption, Box box, const Kind& kind) {
    return Typed(name, caption, kind, box);
}

QLineEdit* Form_Rows::Typed(const char* name, const QString& caption, const Kind& kind, Box box) {
    Caption(caption);
    QLineEdit* e = Make_Typed_Box(parent_, name, kind);
    if (box.width > 0) e->setFixedWidth(box.width);
    // Its length is the kind's room (Set_Kind), which a length of the form's
    // would only be overridden by.
    if (box.max > 0)
        throw std::logic_error(std::string("A typed row takes its kind's length, not one of its own: ") + name);
    e->setReadOnly(box.readOnly);
    if (box.noFocus) e->setFocusPolicy(Qt::NoFocus);
    grid_->addWidget(e, row_++, 1, box.width > 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment());
    return e;
}

void Form_Rows::Add(QWidget* control, const QString& caption) {
    if (!caption.isEmpty()) Caption(caption);
    grid_->addWidget(control, row_++, 1, 1, 3);
}

QLineEdit* Make_Typed_Box(QWidget* parent, const char* name, const Kind& kind) {
    auto* e = Named(new QLineEdit(parent), name);
    // Amounts and other kinds line up on the right; dates keep the default alignment.
    if (kind.shape() != Kind::Shape::Date) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Set_Kind(e, kind);
    return e;
}

QLineEdit* Make_Money_Box(QWidget* parent, const char* name) { return Make_Typed_Box(parent, name, Kind::Amount()); }

Button_Strip::Button_Strip(QWidget* form, QBoxLayout& outer) : form_(form), row_(new QHBoxLayout) {
    // Room between the captions, or two of them read as one.
    row_->setSpacing(12);
    // The two equal stretches share the spare width, which centres what stands between them. Add
    // counts on the second one being the last item.
    row_->addStretch(1);
    row_->addStretch(1);
    outer.addLayout(row_);
}

// Buttons stand in the order they are added: the first goes in at index 1 of 2 items, the next at
// index 2 of 3, each just ahead of the last stretch. An empty handler leaves the click
// unconnected.
QPushButton* Button_Strip::Add(const char* name, const char* picture, const QString& caption,
                               std::function<void()> handler, const char* labelName) {
    auto* b = Named(new QPushButton(form_), name);
    // Before the closing stretch, so the strip stays centred.
    row_->insertWidget(row_->count() - 1,
                       Picture_Button_Panel(b, QString::fromLatin1(picture), caption, labelName));
    if (handler) On(b, &QPushButton::clicked, form_, std::move(handler));
    return b;
}

// An empty clear handler means no Clear button at all, whereas Save and Close are added even when
// theirs is empty. The strip object ends with this call, but its row belongs to the outer layout
// by then and stays.
Master_Buttons Add_Master_Buttons(QWidget* form, QBoxLayout& outer, std::function<void()> clear,
                                  std::function<void()> save, std::function<void()> close) {
    Button_Strip strip(form, outer);
    Master_Buttons m;
    if (clear) m.Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), std::move(clear));
    m.Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), std::move(save));
    m.Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), std::move(close));
    return m;
}

} // namespace orv::ui
