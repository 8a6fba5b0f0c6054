#include "platform/db/Routine_Registry.h"

#include "platform/db/DbError.h"

#include <QHash>
#include <QSet>
#include <mutex>

namespace orv::db {

namespace {
QHash<QString, Routine>& Table() {
    static QHash<QString, Routine> table;
    return table;
}
QSet<QString>& Computing_Only() {
    static QSet<QString> names;
    return names;
}
// Set during static initialisation by the server layer: a plain pointer, so
// it holds its value whatever order the initialisers run in.
void (*Installer)() = nullptr;
} // namespace

void Set_Routine_Installer(void (*install)()) { Installer = install; }

void RegisterRoutine(const QString& name, Routine routine, Routine_Effect effect) {
    const QString key = name.toUpper();
    Table().insert(key, std::move(routine));
    if (effect == Routine_Effect::Computes_Only) Computing_Only().insert(key);
    else Computing_Only().remove(key);
}

const Routine* FindRoutine(const QString& name) {
    static std::once_flag once;
    std::call_once(once, [] {
        if (Installer) Installer();
    });
    auto it = Table().constFind(name.trimmed().toUpper());
    return it == Table().constEnd() ? nullptr : &it.value();
}

Routine_Effect Effect_Of_Routine(const QString& name) {
    return Computing_Only().contains(name.trimmed().toUpper()) ? Routine_Effect::Computes_Only : Routine_Effect::Writes;
}

void RequireParams(const QString& routine, const std::vector<ProcParam>& params, size_t count) {
    if (params.size() < count)
        throw DbError(ErrGeneric, QStringLiteral("wrong number or types of arguments in call to '%1'").arg(routine),
                      routine);
}

} // namespace orv::db
