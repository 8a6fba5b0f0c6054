#pragma once
#include "platform/db/Acting_For.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <type_traits>

class QDialog;
class QMdiArea;
class QMdiSubWindow;

// The forms runtime. Every form of the program is a class derived from Form
// (with Q_OBJECT), named as the program names it (Mst_Company, Ent_JV, ...).
// There is one instance per form class, created on first use by
// Instance<F>() and released when the form unloads; other forms reach it by
// name, set its public members or call its public methods, then show it:
//
//     auto& f = orv::ui::Instance<Fnd_BCRV>();
//     f.ViewType = 2;
//     f.Show();                 // modeless, a child window of the MDI area
//
// The load step (Form_Load) runs once, when the form is first shown or when
// Ensure_Loaded is called (public methods that need the form loaded call it
// first), so it sees the members set before Show. Unload() runs the unload
// step (Form_Unload, which may cancel) and releases the instance; the next
// Instance<F>() makes a fresh one. Closing the window unloads the form too.
namespace orv::ui {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Runs the load step unless it ran already. A load step that throws
    // leaves no instance behind; the exception goes on to the caller.
    void Ensure_Loaded();
    bool Is_Loaded() const { return loaded_; }
    // True once the form has been unloaded (or released without unloading);
    // the object only waits to be deleted then.
    bool Is_Released() const { return released_; }

    // Shows the form modeless: a child window of the MDI area, or a window
    // of its own when there is no MDI area (tests, tools).
    void Show();
    // Brings a shown form's window in front again, the focus in it: after a
    // box its action showed, whose closing may hand the front to whichever
    // child window the main window's activation finds first.
    void To_Front();
    // Shows the form modally (through Exec_Modal) and returns when it hides
    // or unloads. Returns the result of the modal window.
    int Show_Modal();
    bool Is_Modal() const { return host_ != nullptr; }
    // Hides the form, which stays loaded; a modal form's Show_Modal returns.
    void Hide();
    // Runs the unload step; unless the step cancels, hides the form and
    // releases the global instance. Returns false when the step cancelled.
    bool Unload();

    // Who the form's actions act for (platform/db/Acting_For.h), whose
    // grant they need:
    //  - the program the dispatcher opened it as (Set_Program);
    //  - a document form, its kind's programs, named when it opens a
    //    document (Act_For), whoever opened it;
    //  - a form of the program table reached another way (from another
    //    form, a query), its own programs: the opener's grant never stands
    //    in for them;
    //  - any other form (a dialog or panel of the form whose handler shows
    //    it) the action that showed it, taken again at each showing.
    // Null for a form never shown that named nothing: its handlers act for
    // whatever acts around them (a form embedded in another).
    const orv::db::Acting_For* Acting() const { return acting_ ? &*acting_ : nullptr; }
    // The dispatcher's program (empty when none opened the form).
    const QString& Program() const { return program_; }
    void Set_Program(const QString& program);
    // The form's own acting, kept whoever shows it next.
    void Act_For(const orv::db::Acting_For& acting);

    QString Caption() const { return windowTitle(); }
    void Set_Caption(const QString& caption) { setWindowTitle(caption); }
    // The window that frames the form on the screen: its MDI child window,
    // the modal window that holds it, or the form itself. Placing and
    // centring a form moves this.
    QWidget* Frame_Window();
    bool Is_Mdi_Child() const { return !sub_.isNull(); }

    // A control of the form by its name (nullptr when there is none).
    template <class T = QWidget>
    T* Control(const QString& name) const {
        return findChild<T*>(name);
    }

protected:
    // The form's load step; runs once, before the form is first shown.
    virtual void Form_Load() {}
    // The form's unload step; setting cancel keeps the form loaded.
    virtual void Form_Unload(bool& cancel) { (void)cancel; }
    // The form became the active window.
    virtual void Form_Activate() {}

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class Form_Runtime;
    void Release();
    void Take_Acting();

    QString program_;
    std::optional<orv::db::Acting_For> acting_;
    bool ownActing_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool released_ = false;
    bool unloading_ = false;
    QPointer<QMdiSubWindow> sub_;
    QDialog* host_ = nullptr;
};

// The MDI area of the main window that modeless forms are shown in; none
// (the default) shows them as windows of their own.
void Set_Mdi_Area(QMdiArea* area);
QMdiArea* Mdi_Area();
// The main window (the MDI area's window), or nullptr.
QWidget* Main_Window();
// The window a message box or modal dialog belongs to: the active window,
// else the main window, else none.
QWidget* Dialog_Parent();

namespace detail {
Form* Find_Instance(const char* className);
void Add_Instance(Form* form, const char* className);
} // namespace detail

// The one instance of a form class, created on first use (not yet loaded).
template <class F>
F& Instance() {
    static_assert(std::is_base_of_v<Form, F>, "a form derives from orv::ui::Form");
    static_assert(&F::staticMetaObject != &Form::staticMetaObject, "a form class needs Q_OBJECT");
    if (Form* f = detail::Find_Instance(F::staticMetaObject.className())) return static_cast<F&>(*f);
    F* f = new F();
    detail::Add_Instance(f, F::staticMetaObject.className());
    return *f;
}

// The instance when one exists, else nullptr (nothing is created).
template <class F>
F* Existing_Instance() {
    return static_cast<F*>(detail::Find_Instance(F::staticMetaObject.className()));
}

// Late-bound access by class name (without namespace), for the dispatcher
// and code that names a form in data. A class is reachable by name once it
// is registered.
using Form_Factory = std::function<Form*()>;
void Register_Form_Class(const QString& name, Form_Factory factory);
template <class F>
void Register_Form_Class() {
    QString name = QString::fromLatin1(F::staticMetaObject.className());
    name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    Register_Form_Class(name, [] { return static_cast<Form*>(&Instance<F>()); });
}
bool Is_Form_Class(const QString& name);
// The names of every registered form class, sorted.
QStringList Form_Class_Names();
// The instance of the named form class: the existing one, else (when create
// is set and the class is registered) a new one; nullptr otherwise.
Form* Form_By_Name(const QString& name, bool create = true);

// Forms whose load step has run and that have not been unloaded.
QList<Form*> Loaded_Forms();
// Who an action of the object acts for: that of the nearest form holding
// it (the object itself, a frame, a strip or a dialog of the form) that
// names one, going out through a form that names nothing (a form embedded
// in another). Null when no form holding it names one.
const orv::db::Acting_For* Acting_Of(const QObject* object);
// The program table's entries that open the form class, by its name: the
// programs a form of the table acts for when it is reached other than by the
// dispatcher. Set once by the application (the table is above this layer).
void Set_Own_Programs(std::function<QStringList(const QString& formClass)> ownPrograms);
// Unloads the forms newest first, up to a shown one whose unload cancels.
void Unload_All_Forms();
// Releases every instance without running unload steps (the program ends,
// a test finishes).
void Release_All_Forms();

} // namespace orv::ui
