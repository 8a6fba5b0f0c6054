/*
 * Keeps a stack, one for each thread, of what the running code acts for. An Acting_Scope pushes an
 * entry when made and pops it when destroyed, and Acting_Now reads the top one. The factory
 * methods build the values that scopes are given.
 */
#include "platform/db/Acting_For.h"

#include <vector>

namespace orv::db {

namespace {
// Each thread's own: a session on another thread (a second client of a test)
// acts for what its own scopes name, and never sees or moves another's.
std::vector<const Acting_For*>& Scopes() {
    thread_local std::vector<const Acting_For*> scopes;
    return scopes;
}
bool g_unnamedIsFault = false;
} // namespace

Acting_For Acting_For::Program(const QString& program) {
    Acting_For a;
    a.kind = Kind::Programs;
    a.programs = {program};
    return a;
}

Acting_For Acting_For::Any_Of(const QStringList& programs, const QString& shown) {
    Acting_For a;
    a.kind = Kind::Programs;
    a.programs = programs;
    a.shown = shown;
    return a;
}

Acting_For Acting_For::Unnamed() { return {}; }

Acting_For Acting_For::Without_Program(int which) {
    Acting_For a;
    a.kind = Kind::No_Program;
    a.no_program = which;
    return a;
}

// The shown text wins; without one, programs "A" and "B" give "A", and no programs give an empty
// name.
QString Acting_For::Name() const {
    if (!shown.isEmpty()) return shown;
    return programs.isEmpty() ? QString() : programs.front();
}

Acting_For Acting_For::With_Document_Action(int action) const {
    Acting_For a = *this;
    a.doc_action = action;
    return a;
}

Acting_Scope::Acting_Scope(const Acting_For& acting) : own_(acting) { Scopes().push_back(&own_); }

// Keeps the address, not a copy, so later changes to live show through Acting_Now; live must
// outlast the scope.
Acting_Scope::Acting_Scope(Following, const Acting_For& live) { Scopes().push_back(&live); }

// Pops whatever is on top, so scopes must end in reverse order and on the thread that made them.
Acting_Scope::~Acting_Scope() { Scopes().pop_back(); }

const Acting_For& Acting_Now() {
    static const Acting_For none;
    return Scopes().empty() ? none : *Scopes().back();
}

// Tells an open Unnamed scope from no scope at all, which Acting_Now answers with equally empty
// values.
bool Any_Acting_Scope() { return !Scopes().empty(); }

void Set_Unnamed_Action_Is_Fault(bool fault) { g_unnamedIsFault = fault; }
bool Unnamed_Action_Is_Fault() { return g_unnamedIsFault; }

} // namespace orv::db
