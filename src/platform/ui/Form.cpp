#include "platform/ui/Form.h"
#include "platform/ui/Form_Placement.h"
#include "platform/ui/Form_Undo.h"

#include "platform/ui/Guard.h"
#include "platform/ui/Modal.h"
#include "platform/ui/VSFlexGrid.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace orv::ui {

namespace {

struct Instance_Entry {
    QByteArray className;
    Form* form;
};

QPointer<QMdiArea> g_area;
std::vector<Instance_Entry> g_instances;  // in creation order
QHash<QString, Form_Factory> g_factories;

QString Short_Name(const QByteArray& className) {
    const QString n = QString::fromLatin1(className);
    return n.mid(n.lastIndexOf(QLatin1Char(':')) + 1);
}

// The most width a grid of the form lacks for its columns side by side.
int Columns_Lack(QWidget& form) {
    int lack = 0;
    for (VSFlexGrid* g : form.findChildren<VSFlexGrid*>())
        if (g->isVisibleTo(&form) && g->viewport()->width() > 0)
            lack = std::max(lack, g->Columns_Width() - g->viewport()->width());
    return lack;
}

// Widens a window, up to `room`, until the columns of its grids show: a
// window that opened narrower than the area would otherwise show a column
// only once maximised. A layout that shares the window among a grid and
// other parts gives the grid only part of each widening: the next step
// widens by what the last one gave.
void Widen_For_Columns(QWidget& frame, QWidget& form, int room) {
    double share = 1.0;
    for (int step = 0; step < 4; ++step) {
        const int lack = Columns_Lack(form);
        if (lack <= 0 || frame.width() >= room) return;
        const int before = frame.width();
        frame.resize(std::min(room, before + static_cast<int>(std::ceil(lack * share))), frame.height());
        for (QWidget* w : {&form, &frame})
            if (w->layout()) w->layout()->activate();
        const int gained = lack - Columns_Lack(form);
        if (gained <= 0) return;
        share = static_cast<double>(frame.width() - before) / gained;
    }
}

// A window's natural size (never below its least). Not adjustSize: that
// keeps a window within two thirds of the screen, and a wide dialog then
// comes up squeezed to its least size, its boxes cut to a few letters; one
// larger than the screen is cut to it when it is placed (Place_Dialog).
void Take_Natural_Size(QWidget& window) {
    const QSize hint = window.sizeHint();
    if (!hint.isValid()) {
        window.adjustSize();
        return;
    }
    window.resize(hint.expandedTo(window.minimumSizeHint()));
}

// The window that holds a form shown modally. Enter and Escape mean nothing
// to it (a form decides what its keys do); closing it unloads the form.
class Modal_Host : public QDialog {
public:
    Modal_Host(Form* form, QWidget* parent) : QDialog(parent), form_(form) {
        setObjectName(form->objectName().isEmpty() ? QString::fromLatin1(form->metaObject()->className())
                                                   : form->objectName());
        setWindowTitle(form->windowTitle());
        // A form that set its own size keeps it; any other takes its natural
        // size. Asked before the form goes into the window: laying it out
        // there marks it resized (to its least size, every part squeezed).
        const bool ownSize = form->testAttribute(Qt::WA_Resized);
        const QSize size = form->size();
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(form);
        if (ownSize) resize(size);
        else Take_Natural_Size(*this);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            e->ignore();
            return;
        }
        QDialog::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (form_ && !form_->Is_Released() && !form_->Unload()) {
            e->ignore();
            return;
        }
        QDialog::closeEvent(e);
    }

private:
    QPointer<Form> form_;
};

// The focus goes with a window that comes to the front: to the control it
// had the last time, else to its first in tab order.
void Take_Focus(Form& form) {
    if (form.isAncestorOf(QApplication::focusWidget())) return;
    if (QWidget* w = form.focusWidget(); w && w->isVisible() && w->isEnabled()) {
        w->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain())
        if (form.isAncestorOf(w) && w->isVisibleTo(&form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

// A text the program puts into a box (a long company name from a pick or a
// load) is shown from its beginning, as a box shows what the user has not
// yet entered: QLineEdit leaves the cursor after the end, so that a text
// wider than the box shows its end, cut at its start. A box the user is
// typing into keeps its cursor. The editors of date boxes, lists and spin
// boxes place their own cursors.
void Show_Text_Start(QLineEdit* box) {
    if (box->isReadOnly() || !box->hasFocus()) box->setCursorPosition(0);
}

void Show_Text_Starts(QWidget& form) {
    auto placesItsOwn = [&form](QWidget* box) {
        for (QWidget* p = box->parentWidget(); p && p != &form; p = p->parentWidget())
            if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QAbstractItemView*>(p) ||
                p->inherits("orv::ui::DTPicker"))
                return true;
        return false;
    };
    for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
        if (box->property("orv_text_start").toBool() || placesItsOwn(box)) continue;
        box->setProperty("orv_text_start", true);
        Show_Text_Start(box);
        QObject::connect(box, &QLineEdit::textChanged, box, [box] { Show_Text_Start(box); });
    }
}

} // namespace

class Form_Runtime {
public:
    static void Activated(Form* f) {
        if (f && f->loaded_ && !f->released_) Guard([f] { f->Form_Activate(); }, vbOKOnly, f);
    }
    static void Release(Form* f) { f->Release(); }
};

namespace detail {
Form* Find_Instance(const char* className) {
    for (const auto& e : g_instances)
        if (e.className == className) {
            // A handler of an edit under way that reaches another form may
            // write it: the edit's memory holds it from here.
            Form_Undo::Reached(e.form);
            return e.form;
        }
    return nullptr;
}
void Add_Instance(Form* form, const char* className) { g_instances.push_back({QByteArray(className), form}); }
} // namespace detail

namespace {
void Remove_Instance(Form* form) {
    for (auto it = g_instances.begin(); it != g_instances.end(); ++it)
        if (it->form == form) {
            g_instances.erase(it);
            return;
        }
}
} // namespace

Form::Form(QWidget* parent) : QWidget(parent) {}

Form::~Form() { Remove_Instance(this); }

namespace {
// The form's own steps (its loading, its unloading) act for the form.
struct Loading_Scope {
    std::optional<orv::db::Acting_Scope> scope;
    // Following the form's own value: a document form names its kind in
    // its load step, and what the step writes afterwards acts for it.
    explicit Loading_Scope(const Form& f) {
        if (f.Acting()) scope.emplace(orv::db::Acting_Scope::Following{}, *f.Acting());
    }
};
} // namespace

void Form::Ensure_Loaded() {
    if (loaded_ || loading_ || released_) return;
    loading_ = true;
    try {
        // However it is reached (its showing, an entry point another form
        // calls), the load step acts for the form once it names what it
        // acts for.
        const Loading_Scope acting(*this);
        Form_Load();
    } catch (...) {
        loading_ = false;
        Release();
        throw;
    }
    loading_ = false;
    loaded_ = true;
    Show_Text_Starts(*this);
}

namespace {
std::function<QStringList(const QString&)>& Own_Programs_Hook() {
    static std::function<QStringList(const QString&)> hook;
    return hook;
}
QString Class_Name(const QObject& o) {
    const QString name = QString::fromLatin1(o.metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}
} // namespace

void Set_Own_Programs(std::function<QStringList(const QString& formClass)> ownPrograms) {
    Own_Programs_Hook() = std::move(ownPrograms);
}

void Form::Set_Program(const QString& program) {
    program_ = program;
    Act_For(orv::db::Acting_For::Program(program));
}

void Form::Act_For(const orv::db::Acting_For& acting) {
    acting_ = acting;
    ownActing_ = true;
}

void Form::Take_Acting() {
    if (ownActing_) return;
    const QStringList own = Own_Programs_Hook() ? Own_Programs_Hook()(Class_Name(*this)) : QStringList();
    if (!own.isEmpty()) {
        acting_ = orv::db::Acting_For::Any_Of(own);
        return;
    }
    // A dialog or panel of the form whose action shows it: that action's
    // program, not the document right it was asking for.
    orv::db::Acting_For opener = orv::db::Acting_Now();
    opener.doc_action = 0;
    acting_ = opener;
}

const orv::db::Acting_For* Acting_Of(const QObject* object) {
    for (const QObject* o = object; o; o = o->parent())
        if (const auto* f = qobject_cast<const Form*>(o); f && f->Acting()) return f->Acting();
    return nullptr;
}


void Form::Show() {
    Take_Acting();
    Ensure_Loaded();
    if (released_) return;  // the load step unloaded the form
    Note_Form_Shown();
    if (host_) {
        host_->raise();
        return;
    }
    bool placed = false;
    if (g_area && !sub_) {
        sub_ = g_area->addSubWindow(this);
        sub_->setWindowTitle(windowTitle());
        placed = true;
    }
    if (sub_) {
        QWidget::show();
        sub_->show();
        if (placed) {
            // Its natural size when that fits the MDI area; else the area's
            // size (never below what the form needs, the area then scrolls).
            // Measured now that it is shown: its controls measure themselves
            // on the screen's own resolution (a grid's columns, set in
            // twips, grow on a screen finer than 96 dots an inch), and a
            // window that came up smaller than that grows to it.
            const QSize want = sub_->sizeHint().expandedTo(sub_->minimumSizeHint());
            const QSize room = g_area->viewport()->size();
            const QSize grown = sub_->size().expandedTo(want);
            if (!room.isEmpty() && (want.width() > room.width() || want.height() > room.height()))
                sub_->resize(want.boundedTo(room).expandedTo(sub_->minimumSizeHint()));
            else if (grown != sub_->size())
                sub_->resize(room.isEmpty() ? grown : grown.boundedTo(room));
            // Where the eye is: the area's own placement looks for free room
            // and, with the menu filling the area, finds it only in the
            // bottom right corner.
            Centre_In_Mdi_Area(sub_);
            Keep_Inside_Mdi_Area(sub_);
            // A load step may still hide a part once its events run (the
            // window's least size then falls): fit it to the area again.
            // A window still short of its natural size grows to it.
            QTimer::singleShot(0, sub_, [sub = sub_] {
                if (!sub || !sub->parentWidget()) return;
                for (QWidget* w : {sub->widget(), static_cast<QWidget*>(sub)})
                    if (w && w->layout()) w->layout()->activate();
                const QSize room = sub->parentWidget()->size();
                const int middle = sub->geometry().center().x();
                const int width = sub->width();
                if (sub->width() > room.width() || sub->height() > room.height())
                    sub->resize(sub->size().boundedTo(room).expandedTo(sub->minimumSizeHint()));
                else if (const QSize grown = sub->size().expandedTo(sub->sizeHint()).boundedTo(room); grown != sub->size())
                    sub->resize(grown);
                if (QWidget* form = sub->widget()) Widen_For_Columns(*sub, *form, room.width());
                // Widened, it stays where the eye is.
                if (sub->width() > width) sub->move(middle - sub->width() / 2, sub->y());
                Keep_Inside_Mdi_Area(sub);
                Note_Program_Size(*sub);
            });
            Note_Program_Size(*sub_);
        }
        if (sub_->isMinimized()) sub_->showNormal();
        sub_->raise();
        if (g_area) g_area->setActiveSubWindow(sub_);
        // The focus goes with the window that came to the front.
        Take_Focus(*this);
        return;
    }
    QWidget::show();
    raise();
    activateWindow();
}

void Form::To_Front() {
    if (!isVisible()) return;
    if (host_) {
        host_->raise();
        host_->activateWindow();
    } else if (sub_) {
        sub_->raise();
        if (g_area) g_area->setActiveSubWindow(sub_);
    } else {
        raise();
        activateWindow();
    }
    Take_Focus(*this);
}

int Form::Show_Modal() {
    Take_Acting();
    Ensure_Loaded();
    if (released_) return QDialog::Rejected;
    if (host_) return QDialog::Rejected;  // already modal
    if (sub_) {
        // Out of the MDI area for as long as it is modal.
        QMdiSubWindow* old = sub_;
        sub_ = nullptr;
        old->setWidget(nullptr);
        old->deleteLater();
    }
    QPointer<Form> self(this);
    int result = QDialog::Rejected;
    {
        Modal_Host host(this, Dialog_Parent());
        host_ = &host;
        QWidget::show();
        result = Exec_Modal(host);
        if (self) {
            host_ = nullptr;
            QWidget::hide();
            setParent(nullptr);  // out of the host before it goes
        }
    }
    if (self && released_) deleteLater();
    return result;
}

void Form::Hide() {
    if (host_) {
        QWidget::hide();
        host_->done(QDialog::Accepted);
        return;
    }
    if (sub_) sub_->hide();
    QWidget::hide();
}

bool Form::Unload() {
    if (released_) return true;
    if (unloading_) return false;
    if (loaded_) {
        bool cancel = false;
        unloading_ = true;
        try {
            const Loading_Scope acting(*this);
            Form_Unload(cancel);
        } catch (...) {
            unloading_ = false;
            throw;
        }
        unloading_ = false;
        if (cancel) return false;
    }
    Release();
    return true;
}

void Form::Release() {
    if (released_) return;
    released_ = true;
    loaded_ = false;
    Remove_Instance(this);
    if (host_) {
        QWidget::hide();
        host_->done(QDialog::Rejected);
        return;  // Show_Modal deletes the form when the modal window is gone
    }
    if (sub_) {
        sub_->hide();
        sub_->deleteLater();  // takes the form with it
    }
    QWidget::hide();
    deleteLater();
}

namespace {
// What Fit_Frame keeps on a window it grew: the size it had before (its
// own) and the size it was given.
constexpr const char* kOwnSize = "orv_own_size";
constexpr const char* kGrownTo = "orv_grown_to";
// The size the program last gave a form's window: one the user gave it
// since differs.
constexpr const char* kProgramSize = "orv_program_size";
} // namespace

void Note_Program_Size(QWidget& frame) { frame.setProperty(kProgramSize, frame.size()); }


void Grow_To_Contents(Form& form) {
    QWidget* frame = form.Frame_Window();
    if (!frame || frame->property(kProgramSize).toSize() != frame->size()) return;
    Fit_Frame(form);
    Note_Program_Size(*frame);
}

void Fit_Frame(Form& form) {
    QWidget* frame = form.Frame_Window();
    if (frame == &form && !form.isWindow()) return;
    for (QWidget* w : {static_cast<QWidget*>(&form), frame})
        if (w->layout()) w->layout()->activate();
    const QSize want = frame->sizeHint().expandedTo(frame->minimumSizeHint());
    QSize room;
    auto* sub = qobject_cast<QMdiSubWindow*>(frame);
    if (sub && g_area) room = g_area->viewport()->size();
    else if (QScreen* s = frame->screen()) room = s->availableGeometry().size();
    // A window grown for a larger page gets its own size back when the page
    // goes; a size the user gave it (larger) stays.
    QSize own = frame->size();
    const QSize grownTo = frame->property(kGrownTo).toSize();
    const bool grown = grownTo.isValid() && grownTo == frame->size();
    if (grown) own = frame->property(kOwnSize).toSize();
    const QSize size = (room.isEmpty() ? want : want.boundedTo(room)).expandedTo(frame->minimumSizeHint()).expandedTo(own);
    if (size != frame->size()) frame->resize(size);
    if (!room.isEmpty()) Widen_For_Columns(*frame, form, room.width());
    if (frame->size() == own) {
        frame->setProperty(kOwnSize, QVariant());
        frame->setProperty(kGrownTo, QVariant());
    } else {
        frame->setProperty(kOwnSize, own);
        frame->setProperty(kGrownTo, frame->size());
    }
    if (sub) Keep_Inside_Mdi_Area(sub);
    Note_Program_Size(*frame);
}

QWidget* Form::Frame_Window() {
    if (host_) return host_;
    if (sub_) return sub_;
    return this;
}

void Form::closeEvent(QCloseEvent* event) {
    if (released_ || Unload()) {
        event->accept();
        return;
    }
    event->ignore();
}

void Form::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        Form_Runtime::Activated(this);
    QWidget::changeEvent(event);
}

void Keep_Inside_Mdi_Area(QWidget* sub) {
    if (!sub || !sub->parentWidget()) return;
    const QRect room = sub->parentWidget()->rect();
    if (room.isEmpty()) return;
    const QRect g = sub->geometry();
    // A window larger than the area keeps its top left in view, where its
    // title bar and first fields are.
    const int x = std::max(room.left(), std::min(g.left(), room.right() + 1 - g.width()));
    const int y = std::max(room.top(), std::min(g.top(), room.bottom() + 1 - g.height()));
    if (x != g.left() || y != g.top()) sub->move(x, y);
}

void Centre_In_Mdi_Area(QWidget* sub, int above) {
    QWidget* viewport = sub ? sub->parentWidget() : nullptr;
    if (!viewport) return;
    const QRect room = viewport->rect();
    if (room.isEmpty()) return;
    QPoint at(room.left() + std::max(0, (room.width() - sub->width()) / 2),
              std::max(room.top(), room.top() + (room.height() - sub->height()) / 2 - above));
    const int step = std::max(16, sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub));
    auto taken = [&](const QPoint& p) {
        for (QObject* o : viewport->children()) {
            auto* other = qobject_cast<QMdiSubWindow*>(o);
            if (other && other != sub && other->isVisible() && !other->isMinimized() &&
                (other->pos() - p).manhattanLength() < step / 2)
                return true;
        }
        return false;
    };
    for (int i = 0; i < 20 && taken(at); ++i) {
        const QPoint next = at + QPoint(step, step);
        if (next.x() + sub->width() > room.right() + 1 || next.y() + sub->height() > room.bottom() + 1) break;
        at = next;
    }
    sub->move(at);
}

void Set_Mdi_Area(QMdiArea* area) {
    if (g_area) QObject::disconnect(g_area, &QMdiArea::subWindowActivated, nullptr, nullptr);
    g_area = area;
    if (area)
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* sub) {
            if (sub) Form_Runtime::Activated(qobject_cast<Form*>(sub->widget()));
        });
}

QMdiArea* Mdi_Area() { return g_area; }

void Place_Dialog(QWidget& dialog) {
    // A dialog its caller placed (a pick list under its field) stays there.
    if (dialog.testAttribute(Qt::WA_Moved) || dialog.isVisible()) return;
    if (!dialog.testAttribute(Qt::WA_Resized)) Take_Natural_Size(dialog);
    QWidget* over = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (!over || !over->isVisible()) over = Main_Window();
    if (over && !over->isVisible()) over = nullptr;
    QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect();
    QRect around = avail;
    if (over && over == Main_Window() && g_area && g_area->isVisible())
        around = QRect(g_area->viewport()->mapToGlobal(QPoint(0, 0)), g_area->viewport()->size());
    else if (over)
        around = QRect(over->mapToGlobal(QPoint(0, 0)), over->size());
    if (around.isEmpty()) return;
    // The dialog's frame is not known before it shows: as wide as the
    // window it belongs to has.
    const QMargins frame = over ? Expected_Frame(over) : QMargins();
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    // Larger than the screen: cut to it.
    if (!avail.isEmpty() && (dialog.width() + extra.width() > avail.width() || dialog.height() + extra.height() > avail.height()))
        dialog.resize(dialog.size().boundedTo(avail.size() - extra).expandedTo(dialog.minimumSizeHint()));
    QRect r(QPoint(0, 0), dialog.size() + extra);
    r.moveCenter(around.center());
    if (!avail.isEmpty()) {
        r.moveLeft(std::clamp(r.left(), avail.left(), std::max(avail.left(), avail.right() + 1 - r.width())));
        r.moveTop(std::clamp(r.top(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - r.height())));
    }
    dialog.move(r.topLeft());
}

Focus_Spot Focus_Spot_Now() {
    Focus_Spot spot;
    QWidget* w = QApplication::focusWidget();
    if (!w) return spot;
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(p) || p->isWindow()) {
            spot.window = p;
            break;
        }
        spot.controls.emplace_back(p);
    }
    return spot;
}

void Give_Focus_Back(const Focus_Spot& spot) {
    QWidget* window = spot.window;
    if (!window || !window->isVisible()) return;
    QWidget* now = QApplication::focusWidget();
    if (now && (now == window || window->isAncestorOf(now))) return;
    // A window of its own that has the focus keeps it.
    if (now && now->window() != window->window() && now->window()->isVisible()) return;
    QWidget* target = nullptr;
    for (const auto& c : spot.controls)
        if (c && c->isVisible() && c->isEnabled() && c->focusPolicy() != Qt::NoFocus) {
            target = c;
            break;
        }
    auto* sub = qobject_cast<QMdiSubWindow*>(window);
    if (sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub) sub->mdiArea()->setActiveSubWindow(sub);
    if (target) {
        target->setFocus(Qt::ActiveWindowFocusReason);
    } else if (auto* form = qobject_cast<Form*>(sub ? sub->widget() : window)) {
        Take_Focus(*form);
    }
}

QWidget* Main_Window() { return g_area ? g_area->window() : nullptr; }

QWidget* Dialog_Parent() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    return Main_Window();
}

void Register_Form_Class(const QString& name, Form_Factory factory) { g_factories.insert(name, std::move(factory)); }

bool Is_Form_Class(const QString& name) { return g_factories.contains(name); }

QStringList Form_Class_Names() {
    QStringList names = g_factories.keys();
    names.sort();
    return names;
}

Form* Form_By_Name(const QString& name, bool create) {
    for (const auto& e : g_instances)
        if (Short_Name(e.className) == name) {
            Form_Undo::Reached(e.form);
            return e.form;
        }
    if (!create) return nullptr;
    auto it = g_factories.constFind(name);
    return it == g_factories.constEnd() ? nullptr : (*it)();
}

QList<Form*> Loaded_Forms() {
    QList<Form*> out;
    for (const auto& e : g_instances)
        if (e.form->Is_Loaded()) out << e.form;
    return out;
}

void Unload_All_Forms() {
    // Newest first, the way child windows close. A shown form whose unload
    // step cancels (it keeps work its user chose to keep) stops the rest:
    // it and the forms older than it stay. A hidden one that cancels is a
    // dialog kept for a caller (the tax dialog keeps its results): with the
    // shown forms gone it is released without its step.
    std::vector<QPointer<Form>> forms;
    for (auto it = g_instances.rbegin(); it != g_instances.rend(); ++it) forms.emplace_back(it->form);
    std::vector<QPointer<Form>> kept;
    for (const QPointer<Form>& f : forms) {
        if (!f || f->Is_Released()) continue;
        bool unloaded = false;
        Guard([&] { unloaded = f->Unload(); }, vbOKOnly, f);
        if (unloaded || !f || f->Is_Released()) continue;
        if (f->Frame_Window()->isVisible()) return;
        kept.push_back(f);
    }
    for (const QPointer<Form>& f : kept)
        if (f && !f->Is_Released()) Form_Runtime::Release(f);
}

void Release_All_Forms() {
    const auto copy = g_instances;
    for (const auto& e : copy) Form_Runtime::Release(e.form);
}

} // namespace orv::ui
