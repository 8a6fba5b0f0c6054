#pragma once
#include <QString>

#include <initializer_list>

class QWidget;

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
// holds every action. A grant taken away while the user is logged in counts
// from the next document opened.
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
