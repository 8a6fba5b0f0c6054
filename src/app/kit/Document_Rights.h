#pragma once
#include "platform/db/Acting_For.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

class QObject;
class QWidget;
namespace orv::ui { class Form; }

// What the logged-in user may do to a document of one kind, answered from the
// grants the user holds when the document is opened: one rule for every form
// a document opens in, whoever opens it (its finder, a report's drill-down,
// another form).
//
// The programs of a kind are the program table's entries that open its
// finder (`Document_Rights_Of("FndJV")`: "Journal Voucher", "JV-Post/Cancel",
// "JV-Reverse"), narrowed to the entries that set `setting` when one is given
// (the bank and cash finder's view type, "Fnd_BCRV.ViewType=2"). Each granted
// entry grants by the finder mode it sets:
//   0 (enter or edit)    Save, and the inverse of a posted document (a new one)
//   1 (post or cancel)   Post and Cancel
//   2 (reverse)          Reverse
//   none                 every action: the kind has that one program
//   view-only            none of the above
// and any of them grants References and Print. An administrator (type "A")
// holds every action. The buttons follow the rights read at the opening; the
// action itself asks its right again inside its transaction
// (Document_Action_Scope), so a grant taken away while the document is open
// counts from the next action.
struct Document_Rights {
    bool save = false;
    bool post = false;      // post and cancel
    bool reverse = false;
    bool references = false;
    bool print = false;

    static Document_Rights All();
    static Document_Rights None() { return {}; }
    bool Any() const { return save || post || reverse || references || print; }
    // What of these serves a look only: References and Print.
    Document_Rights Looking_Only() const { return {.references = references, .print = print}; }
    bool operator==(const Document_Rights&) const = default;
};

Document_Rights Document_Rights_Of(const QString& finder, const QString& setting = QString());
// The same from the programs held (for a user who is no administrator).
Document_Rights Document_Rights_From(const QString& finder, const QString& setting, const QSet<QString>& held);
// The kind's programs: the entries of the program table that open its finder
// (narrowed by the setting).
QStringList Document_Programs_Of(const QString& finder, const QString& setting = QString());
// What a document form reads when it opens a document, by whatever path:
// the rights over its kind as the user's grants stand, and the form made to
// act for the kind's programs, so that its actions need a grant of the kind
// and never the grant of the form that opened it.
Document_Rights Open_Document_Rights(orv::ui::Form& form, const QString& finder, const QString& setting = QString());

// The actions a kind grants, each asked inside the action's transaction.
enum class Document_Action { Save = 1, Post = 2, Reverse = 3 };  // Post: post and cancel
bool Grants(const Document_Rights& rights, Document_Action action);
// The kind's program that grants the action (what a refusal names).
QString Program_Granting(const QString& finder, const QString& setting, Document_Action action);
// What an action of a document of that kind acts for, whoever starts it:
// the kind's programs, with the action's right asked (none when the program
// table opens no finder of the kind: the action is then refused, whoever
// acts).
orv::db::Acting_For Document_Kind_Acting(const QString& finder, const QString& setting, Document_Action action);
// What a document action of the control's form acts for: the kind its
// Document_Form named (app/kit/Document_Form.h), else the form's acting (as
// Open_Document_Rights named it), else the scope open now; with the action's
// right asked.
orv::db::Acting_For Document_Action_Acting(const QObject* control, Document_Action action);
// While it lives, the transactions begun act for Document_Action_Acting and
// ask the kind's right for the action with the grants.
class Document_Action_Scope {
public:
    Document_Action_Scope(const QObject* control, Document_Action action);

private:
    std::optional<orv::db::Acting_Scope> scope_;
};

// The action buttons of a document form in this order; a missing one is
// skipped. Every action not granted is disabled, whatever the form's own
// rule enabled; a granted one is left as the form set it.
struct Document_Buttons {
    QWidget* save = nullptr;
    QWidget* post = nullptr;
    QWidget* cancel = nullptr;
    QWidget* reverse = nullptr;
    QWidget* references = nullptr;
    QWidget* print = nullptr;
    QWidget* inverse = nullptr;   // with Save: it starts a new document
};
void Withhold_Ungranted(const Document_Rights& rights, const Document_Buttons& buttons);
