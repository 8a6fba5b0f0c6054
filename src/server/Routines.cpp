/*
 * Holds the server routines in one table keyed by upper-case name, filled by the registration list
 * at the first look-up, and lets a routine check its argument count.
 */
#include "server/Routines.h"

#include "platform/db/DbError.h"

#include <QHash>
#include <mutex>

namespace orv::server {

void RegisterAllRoutines();  // Registry.cpp

namespace {
QHash<QString, Routine>& Table() {
    static QHash<QString, Routine> table;
    return table;
}
} // namespace

void RegisterRoutine(const QString& name, Routine routine) { Table().insert(name.toUpper(), std::move(routine)); }

// The pointer goes into the table itself, and a later insert may move the entries, so registering
// belongs before the look-ups.
const Routine* FindRoutine(const QString& name) {
    static std::once_flag once;
    std::call_once(once, [] { RegisterAllRoutines(); });
    auto it = Table().constFind(name.trimmed().toUpper());
    return it == Table().constEnd() ? nullptr : &it.value();
}

void RequireParams(const QString& routine, const std::vector<orv::db::ProcParam>& params, size_t count) {
    if (params.size() < count)
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("wrong number or types of arguments in call to '%1'").arg(routine),
                               routine);
}

} // namespace orv::server
