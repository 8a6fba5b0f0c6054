#include "platform/db/Routine_Registry.h"

#include "platform/db/DbError.h"

#include <QHash>
#include <mutex>

namespace orv::db {

namespace {
struct Entry {
    Routine routine;
    Routine_Work work = Routine_Work::Tables;
};
QHash<QString, Entry>& Table() {
    static QHash<QString, Entry> table;
    return table;
}
// Set during static initialisation by the server layer: a plain pointer, so
// it holds its value whatever order the initialisers run in.
void (*Installer)() = nullptr;
} // namespace

void Set_Routine_Installer(void (*install)()) { Installer = install; }

void RegisterRoutine(const QString& name, Routine routine, Routine_Work work) {
    Table().insert(name.toUpper(), {std::move(routine), work});
}

namespace {
const Entry* Find_Entry(const QString& name) {
    static std::once_flag once;
    std::call_once(once, [] {
        if (Installer) Installer();
    });
    auto it = Table().constFind(name.trimmed().toUpper());
    return it == Table().constEnd() ? nullptr : &it.value();
}
} // namespace

const Routine* FindRoutine(const QString& name) {
    const Entry* e = Find_Entry(name);
    return e ? &e->routine : nullptr;
}

Routine_Work Work_Of(const QString& name) {
    const Entry* e = Find_Entry(name);
    return e ? e->work : Routine_Work::Tables;
}

void RequireParams(const QString& routine, const std::vector<ProcParam>& params, size_t count) {
    if (params.size() < count)
        throw DbError(ErrGeneric, QStringLiteral("wrong number or types of arguments in call to '%1'").arg(routine),
                      routine);
}

} // namespace orv::db
