#pragma once
#include <QString>
#include <QStringList>

// Who an action on the session's connection acts for: the program whose
// grant it needs. It is named where the action starts (a form's handler
// under Guard, the save flow, a scope a form opens for its loading or a
// document's action), never guessed, and the session's check at every
// begin (app/Action_Rights.h) asks the user's grants for it inside the
// transaction. The innermost scope is the one asked.
namespace orv::db {

struct Acting_For {
    enum class Kind {
        Unnamed,     // nothing named the program
        Programs,    // a grant of any of `programs` allows it
        No_Program,  // one of the few writes that act for no program (app/Action_Rights.h)
    };
    Kind kind = Kind::Unnamed;
    QStringList programs;
    QString shown;        // what a refusal names; empty: the first program
    int no_program = 0;   // which of those writes (app's list)
    // A document's action: the right its kind grants for it is asked too
    // (app/kit/Document_Rights.h). The kind is the finder its programs open,
    // narrowed by a setting.
    QString doc_finder;
    QString doc_setting;
    int doc_action = 0;   // 0: none

    static Acting_For Program(const QString& program);
    static Acting_For Any_Of(const QStringList& programs, const QString& shown = QString());
    static Acting_For Unnamed();
    static Acting_For Without_Program(int which);

    bool Is_Named() const { return kind != Kind::Unnamed; }
    // The name a refusal gives: `shown`, else the first program.
    QString Name() const;
    // The same, asking a document action's right too.
    Acting_For With_Document_Action(int action) const;
    bool operator==(const Acting_For&) const = default;
};

// Names who the actions begun while it lives act for. Scopes nest; the
// innermost is asked. Made and ended on the one thread that uses the
// session's connection.
class Acting_Scope {
public:
    explicit Acting_Scope(const Acting_For& acting);
    ~Acting_Scope();
    Acting_Scope(const Acting_Scope&) = delete;
    Acting_Scope& operator=(const Acting_Scope&) = delete;

    // A scope that follows a value its owner may change while it lives (a
    // form naming its document kind in its own load step). The value must
    // outlive the scope.
    struct Following {};
    Acting_Scope(Following, const Acting_For& live);

private:
    Acting_For own_;
};

// The innermost scope's, or Unnamed when none is open.
const Acting_For& Acting_Now();
// Whether any scope is open.
bool Any_Acting_Scope();

// In the test build a transaction begun on the session's connection with
// no program named is the program's fault, not the user's: the check then
// throws std::logic_error instead of refusing. The test harness turns it on.
void Set_Unnamed_Action_Is_Fault(bool fault);
bool Unnamed_Action_Is_Fault();

} // namespace orv::db
