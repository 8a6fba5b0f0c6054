#pragma once
#include "app/kit/Document_Rights.h"
#include "platform/ui/Form.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

namespace orv::ui { struct Save_Flow; }

// A form that opens documents of one kind. It names the kind once (the
// finder whose programs are the kind's, narrowed by a setting: the rule of
// Document_Rights) and from then on acts for the kind's programs, however it
// opens or starts a document: its finder, a report's drill-down, another
// form's hand-over, New, an amendment. Every opening reads what the user may
// do with Open_Rights(); every document action (Save, Post or Cancel,
// Reverse) runs as Action(...) or a Save_Flow given by Act_As(...), both of
// which take the kind from the form, so no path of the form can leave the
// kind out of its rights or its actions. A write of the form that names no
// action (a handler wired by On() alone, a Save_Flow without Act_As) is
// refused for everyone, administrators too: it would otherwise pass on any
// program of the kind, whichever action it is.
class Document_Form : public orv::ui::Form {
public:
    struct Kind_Name {
        QString finder;
        QString setting;
    };
    // The kind named (an empty finder: not yet known).
    const Kind_Name& Document_Kind() const { return kind_; }
    // What an action of the kind acts for: the kind's programs, asking the
    // action's right (an action of a kind not yet named names no kind, and
    // the check refuses it).
    orv::db::Acting_For Kind_Acting(Document_Action action) const;

    // The watch of what the user typed (Watch_Typing, Forget_Typing,
    // Note_Typed, May_Replace_Document) lives in app/kit/Unsaved_Typing.cpp;
    // the kind, its rights and its actions in app/kit/Document_Rights.cpp.
    //
    // Whether the window holds what the user typed into it (a box, a list, a
    // tick, a grid's cell, a pick) since it was last cleared, loaded or saved;
    // a form that knows more of what it holds adds to it.
    virtual bool Holds_Unsaved_Typing() const { return unsaved_; }
    // Asked by whatever would replace what the window holds (a finder's Show
    // Details or New, a report's drill-down, a load): true when it may, as
    // nothing typed is unsaved or the user answered Yes to "The bill on
    // screen is not saved. Discard it?" (the form's own noun for "bill").
    // No, the default, leaves the window as it is, brought forward.
    bool May_Replace_Document();
    // What the user typed or picked into a control of a document window.
    static void Note_Typed(QWidget* control);

protected:
    explicit Document_Form(Kind_Name kind = {});
    // A kind the form learns when it opens (the bank and cash viewer's view
    // type, set by its opener): named again before the opening reads it.
    void Name_Kind(Kind_Name kind);
    // Each opening of a document or of a new one: the rights over the kind as
    // the user's grants stand now, the form acting for the kind.
    Document_Rights Open_Rights();
    // The handler as the kind's action: its transactions ask the kind's right
    // for it (a button's handler: strip.Add(..., Action(Document_Action::Post,
    // [this] { Post_Click(); }))).
    std::function<void()> Action(Document_Action action, std::function<void()> handler);
    // Work that is part of one of the kind's actions though none of its
    // buttons starts it (the working rows a sale line stages for the save,
    // dropped again when the lines change or the form closes), run now as
    // that action.
    void Run_As(Document_Action action, const std::function<void()>& work);
    // A Save_Flow of the form as the kind's action (a flow wired to its own
    // button, or run by a handler that is no button's): its transaction asks
    // the kind's right for it.
    void Act_As(orv::ui::Save_Flow& flow, Document_Action action);

    // The document's noun in the question ("bill", "voucher"); the window's
    // typing is watched from the next Forget_Typing. Controls under `apart`
    // hold nothing of the document (a reversal's reason).
    void Watch_Typing(const QString& noun, std::initializer_list<QWidget*> apart = {});
    // Nothing typed is unsaved: after the window is cleared, loaded or saved.
    // Controls added since the last call are watched from now on.
    void Forget_Typing();

private:
    void Watch_Controls();

    Kind_Name kind_;
    QString noun_;
    std::vector<QPointer<QWidget>> apart_;
    bool unsaved_ = false;
};
