/*
 * Gathers a statement or routine name with its parameters and passes them to a connection, which
 * does the work. The connection is held by address, so it must outlive the command.
 */
#include "platform/db/Command.h"
#include "platform/db/DbError.h"

namespace orv::db {

Command::Command() : conn_(&Shared()) {}
Command::Command(Connection& connection) : conn_(&connection) {}

Command& Command::Append(const QString& name, ParamDir dir, QMetaType::Type type,
                         const QVariant& value, int size) {
    Parameters.push_back(ProcParam{name, dir, type, value, size});
    return *this;
}

// Names match without regard to case, and the first match wins. An unknown name throws rather than
// adding a parameter.
ProcParam& Command::Param(const QString& name) {
    for (auto& p : Parameters)
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0) return p;
    throw DbError(ErrGeneric, QStringLiteral("Item cannot be found: parameter %1").arg(name),
                  QStringLiteral("Command"));
}

long Command::Execute(const QVariantList& values) { return conn_->Execute(CommandText, values); }

void Command::ExecuteProc() { conn_->CallRoutine(CommandText, Parameters); }

} // namespace orv::db
