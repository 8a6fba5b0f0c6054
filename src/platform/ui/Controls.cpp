/*
 * Serves Qt's widgets and this layer's own controls through free functions that find the concrete
 * type at run time with qobject_cast. Kind_Of classifies a control, and Part_Of_Other_Control
 * applies it to a widget's ancestors. The tag and the close mark are dynamic properties on the
 * object itself, so no table has to follow its lifetime. Picture_Button_Panel joins the button
 * helpers: Set_Button_Picture takes its icon from Button_Picture, which registers the picture
 * resources before it looks one up.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/File_Lists.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SSTab.h"
#include "platform/ui/TreeView.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

// The pictures live in the static library: bring them in explicitly.
static void InitPictureResources() { Q_INIT_RESOURCE(ui_pictures); }

namespace orv::ui {

namespace {
constexpr char kTagProperty[] = "Tag";

// The grid control is another class of this layer; it is known by name here
// so that this file does not depend on it.
bool Is_Grid(const QObject* o) {
    // Climbs the meta-object chain, so a class derived from the grid counts as one too.
    // className() carries the namespace, which is why orv::ui::VSFlexGrid is matched by its
    // ending.
    for (const QMetaObject* m = o->metaObject(); m; m = m->superClass()) {
        const QByteArray n(m->className());
        if (n == "VSFlexGrid" || n.endsWith("::VSFlexGrid")) return true;
    }
    return false;
}

QString Picture_Path(const QString& name) { return QStringLiteral(":/orvelle/pictures/") + name.toUpper(); }

void Ensure_Pictures() {
    static const bool done = (InitPictureResources(), true);
    Q_UNUSED(done);
}

int g_waitDepth = 0;
} // namespace

QString Tag(const QObject* control) { return control ? control->property(kTagProperty).toString() : QString(); }

void Set_Tag(QObject* control, const QString& tag) {
    if (control) control->setProperty(kTagProperty, tag);
}

// The order of the tests decides the result. QLabel, QTextEdit, QPlainTextEdit and QListWidget all
// derive from QFrame, so the Frame test has to stay behind theirs or they would be reported as
// frames.
Control_Kind Kind_Of(const QObject* c) {
    if (!c) return Control_Kind::Other;
    if (qobject_cast<const DTPicker*>(c)) return Control_Kind::DateBox;
    if (qobject_cast<const TreeView*>(c)) return Control_Kind::Tree;
    if (qobject_cast<const QTabWidget*>(c)) return Control_Kind::Tabs;
    if (qobject_cast<const QProgressBar*>(c)) return Control_Kind::ProgressBar;
    if (Is_Grid(c)) return Control_Kind::Grid;
    if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c) ||
        qobject_cast<const QTextEdit*>(c))
        return Control_Kind::TextBox;
    if (qobject_cast<const QCheckBox*>(c)) return Control_Kind::CheckBox;
    if (qobject_cast<const QRadioButton*>(c)) return Control_Kind::OptionButton;
    if (qobject_cast<const QPushButton*>(c) || qobject_cast<const QToolButton*>(c)) return Control_Kind::CommandButton;
    if (qobject_cast<const QComboBox*>(c)) return Control_Kind::ComboBox;
    if (qobject_cast<const QListWidget*>(c)) return Control_Kind::ListBox;
    if (const auto* l = qobject_cast<const QLabel*>(c))
        return l->pixmap().isNull() ? Control_Kind::Label : Control_Kind::Picture;
    if (qobject_cast<const QGroupBox*>(c) || qobject_cast<const QFrame*>(c)) return Control_Kind::Frame;
    return Control_Kind::Other;
}

// Starts at the parent, so the kind of w itself plays no part, and stops before root, whose kind
// is not tested either. The line inside an editable combo box gives true, since its parent is the
// combo box.
bool Part_Of_Other_Control(const QWidget* w, const QWidget* root) {
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget()) {
        const Control_Kind kind = Kind_Of(p);
        if (kind == Control_Kind::Grid || kind == Control_Kind::DateBox || kind == Control_Kind::ComboBox ||
            qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    }
    return false;
}

QString Control_Text(const QObject* c) {
    if (const auto* d = qobject_cast<const DTPicker*>(c)) return d->Text();
    if (const auto* e = qobject_cast<const QLineEdit*>(c)) return e->text();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(c)) return e->toPlainText();
    if (const auto* e = qobject_cast<const QTextEdit*>(c)) return e->toPlainText();
    if (const auto* b = qobject_cast<const QAbstractButton*>(c)) return b->text();
    if (const auto* cb = qobject_cast<const QComboBox*>(c)) return cb->currentText();
    if (const auto* l = qobject_cast<const QLabel*>(c)) return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(c)) return g->title();
    if (const auto* w = qobject_cast<const QListWidget*>(c)) return w->currentItem() ? w->currentItem()->text() : QString();
    return QString();
}

void Set_Control_Text(QObject* c, const QString& text) {
    if (auto* d = qobject_cast<DTPicker*>(c)) {
        // Parsed with English names whatever the user's locale, and in the box's own display
        // format. Text that does not match yields an invalid QDate, the same value that empty text
        // passes on.
        const QDate date = QLocale(QLocale::English).toDate(text, d->Display_Format());
        d->Set_Value(text.isEmpty() ? QDate() : date);
    } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
        e->setText(text);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(c)) {
        e->setPlainText(text);
    } else if (auto* e = qobject_cast<QTextEdit*>(c)) {
        e->setPlainText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        b->setText(text);
    } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
        // This is -1 when no entry matches, and a box that is not editable then ends with nothing
        // selected. An editable one takes the text and keeps its current index.
        const int i = cb->findText(text);
        if (cb->isEditable()) cb->setEditText(text);
        else cb->setCurrentIndex(i);
    } else if (auto* l = qobject_cast<QLabel*>(c)) {
        l->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
        g->setTitle(text);
    }
}

// Qt keeps override cursors on a stack, so the push here needs exactly the one pop in the
// destructor; g_waitDepth counts the same nesting for Wait_Cursor_Shown.
Wait_Cursor::Wait_Cursor() {
    ++g_waitDepth;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Wait_Cursor::~Wait_Cursor() {
    --g_waitDepth;
    QApplication::restoreOverrideCursor();
}

bool Wait_Cursor_Shown() { return g_waitDepth > 0; }

namespace {
// The picture as a disabled button shows it: grey and faded, so that a
// button that cannot be pressed never looks as if it could.
QPixmap Faded(const QPixmap& picture) {
    // ARGB32 holds unmultiplied colour and alpha in 32 bits a pixel, so the loop can read a scan
    // line as QRgb and change alpha on its own.
    QImage grey = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Lifts the grey into the upper half of the range: black 0 becomes 128, and white 255
            // becomes 128 + 127 = 255. On the next line an opaque alpha of 255 becomes 510 / 5 =
            // 102.
            const int g = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(g, g, g, qAlpha(line[x]) * 2 / 5);
        }
    }
    return QPixmap::fromImage(grey);
}

// Keeps a button's caption label as enabled as its button.
class Caption_Follows_Button : public QObject {
public:
    // Being the button's child, the filter is deleted with it. The label can go first, hence the
    // QPointer. The state is copied once here because the filter hears only of later changes.
    Caption_Follows_Button(QAbstractButton* button, QLabel* label) : QObject(button), label_(label) {
        button->installEventFilter(this);
        label->setEnabled(button->isEnabled());
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange && label_)
            label_->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        return false;
    }

private:
    QPointer<QLabel> label_;
};
} // namespace

QIcon Button_Picture(const QString& name) {
    Ensure_Pictures();
    const QString path = Picture_Path(name);
    // Set_Button_Picture tests for this null icon and then leaves the button untouched.
    if (!QFile::exists(path)) return QIcon();
    const QPixmap picture(path);
    QIcon icon;
    icon.addPixmap(picture, QIcon::Normal);
    icon.addPixmap(Faded(picture), QIcon::Disabled);
    return icon;
}

QStringList Button_Picture_Names() {
    Ensure_Pictures();
    return QDir(QStringLiteral(":/orvelle/pictures")).entryList(QDir::Files, QDir::Name);
}

void Set_Button_Picture(QAbstractButton* button, const QString& name) {
    const QIcon icon = Button_Picture(name);
    if (!button || icon.isNull()) return;
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    if (name == QLatin1String("CLOSE") || name == QLatin1String("EXIT")) Mark_Close_Button(button);
}

namespace {
constexpr char kClosesWindow[] = "orv_closes_window";
}

void Mark_Close_Button(QAbstractButton* button) {
    if (button) button->setProperty(kClosesWindow, true);
}

bool Is_Close_Button(const QObject* control) { return control && control->property(kClosesWindow).toBool(); }

namespace {
class Upper_Case_Validator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the input in place, which QLineEdit takes over as its text, and accepts everything,
    // so no key is refused.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};
} // namespace

// The box does not own a validator handed to it, so it is made the box's child; one set earlier is
// replaced.
void Upper_Case_Typing(QLineEdit* box) { box->setValidator(new Upper_Case_Validator(box)); }

QWidget* Picture_Button_Panel(QAbstractButton* button, const QString& picture, const QString& caption,
                              const char* labelName) {
    // The panel takes the button's present parent, so this has to come before the button is moved
    // into it. The button must not be null.
    auto* panel = new QWidget(button->parentWidget());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    button->setParent(panel);
    Set_Button_Picture(button, picture);
    button->setToolTip(caption);
    button->setAccessibleName(caption);
    auto* label = new QLabel(caption, panel);
    if (labelName) label->setObjectName(QLatin1String(labelName));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setBuddy(button);
    new Caption_Follows_Button(button, label);
    // A run of blanks in a caption is where it was meant to break onto a
    // second line under the button ("Create Menu         Items"): shown on
    // one line it reads as two buttons' captions.
    static const QRegularExpression kBreak(QStringLiteral(" {2,}"));
    if (caption.contains(kBreak)) {
        int widest = 0;
        for (const QString& part : caption.split(kBreak, Qt::SkipEmptyParts))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(part));
        // The label gets the width of its widest part plus 4 pixels. In the example "Create Menu"
        // fills the first line and "Items" no longer fits beside it, so word wrap breaks at the
        // run of blanks.
        label->setWordWrap(true);
        label->setFixedWidth(widest + 4);
    }
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    return panel;
}

} // namespace orv::ui
