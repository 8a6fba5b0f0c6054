#include "app/kit/Document_Rights.h"
#include "app/kit/Document_Form.h"

#include "app/App_Conn.h"
#include "app/Menu_Tree.h"
#include "app/Session_State.h"
#include "app/kit/Save_Flow.h"
#include "schema/Program_Table.h"
#include "platform/ui/Form.h"

#include <QSet>
#include <QStringList>
#include <QWidget>

Document_Rights Document_Rights::All() { return {true, true, true, true, true}; }

namespace {
// The kind's entries of the program table. An entry whose settings could
// not be read is none of them: it grants nothing.
template <class Each>
void For_Each_Entry(const QString& finder, const QString& setting, Each each) {
    if (finder.isEmpty()) return;
    for (const Program_Entry& e : Program_Table()) {
        if (e.form != finder || !e.Readable()) continue;
        if (!setting.isEmpty() && !e.Sets(setting)) continue;
        each(e);
    }
}

// The finder mode whose entry grants the action.
Finder_Mode Mode_Granting(Document_Action action) {
    switch (action) {
    case Document_Action::Save: return Finder_Mode::Enter;
    case Document_Action::Post: return Finder_Mode::Post;
    case Document_Action::Reverse: return Finder_Mode::Reverse;
    }
    return Finder_Mode::Enter;
}
// Whether a granted entry of the kind that is no view program grants the
// action: by its finder mode, or every action when it sets none.
bool Entry_Grants(const Program_Entry& e, Document_Action action) {
    return !e.finder_mode || *e.finder_mode == Mode_Granting(action);
}
} // namespace

Document_Rights Document_Rights_Of(const QString& finder, const QString& setting) {
    const User_Access access = Current_User_Access();
    if (access.administrator) return Document_Rights::All();
    if (finder.isEmpty()) return {};
    const QSet<QString> held = access.Held_Programs(App_Conn());
    if (held.isEmpty()) return {};
    return Document_Rights_From(finder, setting, held);
}

Document_Rights Document_Rights_From(const QString& finder, const QString& setting, const QSet<QString>& held) {
    Document_Rights r;
    For_Each_Entry(finder, setting, [&](const Program_Entry& e) {
        if (!held.contains(e.name)) return;
        if (e.Is_View()) {
            r.references = r.print = true;
            return;
        }
        r.save = r.save || Entry_Grants(e, Document_Action::Save);
        r.post = r.post || Entry_Grants(e, Document_Action::Post);
        r.reverse = r.reverse || Entry_Grants(e, Document_Action::Reverse);
        r.references = r.print = true;
    });
    return r;
}

QStringList Document_Programs_Of(const QString& finder, const QString& setting) {
    QStringList programs;
    For_Each_Entry(finder, setting, [&](const Program_Entry& e) {
        if (!programs.contains(e.name)) programs << e.name;
    });
    return programs;
}

namespace {
// The kind's programs to act for, the kind named for its rights.
orv::db::Acting_For Acting_For_Kind(const QStringList& programs, const QString& finder, const QString& setting) {
    orv::db::Acting_For kind = orv::db::Acting_For::Any_Of(programs);
    kind.doc_finder = finder;
    kind.doc_setting = setting;
    return kind;
}
} // namespace

orv::db::Acting_For Document_Kind_Acting(const QString& finder, const QString& setting, Document_Action action) {
    // A kind no program opens acts for none: its action is refused, whoever
    // acts, and never falls back on the acting of the form that asks.
    orv::db::Acting_For kind = Acting_For_Kind(Document_Programs_Of(finder, setting), finder, setting);
    if (kind.programs.isEmpty()) kind.shown = finder;
    return kind.With_Document_Action(static_cast<int>(action));
}

Document_Rights Open_Document_Rights(orv::ui::Form& form, const QString& finder, const QString& setting) {
    const QStringList programs = Document_Programs_Of(finder, setting);
    // A kind the program table opens no finder of has no programs to act
    // for: the form then acts as any form shown by another does.
    if (!programs.isEmpty()) form.Act_For(Acting_For_Kind(programs, finder, setting));
    return Document_Rights_Of(finder, setting);
}

Document_Form::Document_Form(Kind_Name kind) { Name_Kind(std::move(kind)); }

void Document_Form::Name_Kind(Kind_Name kind) {
    kind_ = std::move(kind);
    if (kind_.finder.isEmpty()) return;
    // A kind no program opens (a document of no kind the form knows) acts
    // for none: the kind named before it never stands in, and its actions
    // are refused.
    orv::db::Acting_For acting = Acting_For_Kind(Document_Programs_Of(kind_.finder, kind_.setting), kind_.finder, kind_.setting);
    if (acting.programs.isEmpty()) acting.shown = kind_.finder;
    Act_For(acting);
}

Document_Rights Document_Form::Open_Rights() { return Open_Document_Rights(*this, kind_.finder, kind_.setting); }

orv::db::Acting_For Document_Form::Kind_Acting(Document_Action action) const {
    const QStringList programs = Document_Programs_Of(kind_.finder, kind_.setting);
    // No kind named: the form's own acting, which names none, so the check
    // refuses the action (a fault in the test build).
    const orv::db::Acting_For base = programs.isEmpty() ? (Acting() ? *Acting() : orv::db::Acting_For::Unnamed())
                                                        : Acting_For_Kind(programs, kind_.finder, kind_.setting);
    return base.With_Document_Action(static_cast<int>(action));
}

std::function<void()> Document_Form::Action(Document_Action action, std::function<void()> handler) {
    return [this, action, handler = std::move(handler)] {
        const Document_Action_Scope scope(this, action);
        handler();
    };
}

void Document_Form::Run_As(Document_Action action, const std::function<void()>& work) {
    const Document_Action_Scope scope(this, action);
    work();
}

void Document_Form::Act_As(orv::ui::Save_Flow& flow, Document_Action action) {
    flow.documentAction = static_cast<int>(action);
    flow.form = this;
}

QString Program_Granting(const QString& finder, const QString& setting, Document_Action action) {
    QString whole, found;
    For_Each_Entry(finder, setting, [&](const Program_Entry& e) {
        if (!found.isEmpty() || e.Is_View()) return;
        if (!e.finder_mode) {
            if (whole.isEmpty()) whole = e.name;
            return;
        }
        if (Entry_Grants(e, action)) found = e.name;
    });
    return found.isEmpty() ? whole : found;
}

bool Grants(const Document_Rights& r, Document_Action action) {
    switch (action) {
    case Document_Action::Save: return r.save;
    case Document_Action::Post: return r.post;
    case Document_Action::Reverse: return r.reverse;
    }
    return false;
}

orv::db::Acting_For Document_Action_Acting(const QObject* control, Document_Action action) {
    // A document form's action is of the kind the form named, whatever
    // path opened it.
    for (const QObject* o = control; o; o = o->parent())
        if (const auto* form = dynamic_cast<const Document_Form*>(o)) return form->Kind_Acting(action);
    const orv::db::Acting_For* a = control ? orv::ui::Acting_Of(control) : nullptr;
    return (a ? *a : orv::db::Acting_Now()).With_Document_Action(static_cast<int>(action));
}

Document_Action_Scope::Document_Action_Scope(const QObject* control, Document_Action action) {
    scope_.emplace(Document_Action_Acting(control, action));
}

void Withhold_Ungranted(const Document_Rights& r, const Document_Buttons& b) {
    const auto withhold = [](bool granted, QWidget* w) {
        if (w && !granted) w->setEnabled(false);
    };
    withhold(r.save, b.save);
    withhold(r.post, b.post);
    withhold(r.post, b.cancel);
    withhold(r.reverse, b.reverse);
    withhold(r.references, b.references);
    withhold(r.print, b.print);
    withhold(r.save, b.inverse);
}
