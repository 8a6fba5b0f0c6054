/*
 * Holds C++ routines in a process-wide hash under upper-cased names and reads their arguments
 * strictly. The installer pointer is set first; the first FindRoutine runs it once, and
 * RegisterRoutine fills the table, with a second set remembering the names that only compute. The
 * argument readers end in one shared refusal, Bad_Arguments, when a value is missing, null or of
 * the wrong kind.
 */
#include "platform/db/Routine_Registry.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>
#include <mutex>
#include <optional>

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
    // Registering a name again replaces the routine, so the set must follow in both directions, or
    // the name would keep its former effect.
    if (effect == Routine_Effect::Computes_Only) Computing_Only().insert(key);
    else Computing_Only().remove(key);
}

const Routine* FindRoutine(const QString& name) {
    static std::once_flag once;
    std::call_once(once, [] {
        // The installer must not look a routine up itself: it runs inside call_once, which does
        // not allow re-entry on the same flag.
        if (Installer) Installer();
    });
    auto it = Table().constFind(name.trimmed().toUpper());
    // The pointer leads into the hash itself, so it holds only until a later registration changes
    // the table.
    return it == Table().constEnd() ? nullptr : &it.value();
}

// Does not run the installer: the effects of installed routines are known here only once
// FindRoutine has been called.
Routine_Effect Effect_Of_Routine(const QString& name) {
    return Computing_Only().contains(name.trimmed().toUpper()) ? Routine_Effect::Computes_Only : Routine_Effect::Writes;
}

namespace {
[[noreturn]] void Bad_Arguments(const QString& routine) {
    throw DbError(ErrGeneric, QStringLiteral("wrong number or types of arguments in call to '%1'").arg(routine), routine);
}

const QVariant& Param_Value(const QString& routine, const std::vector<ProcParam>& params, size_t i) {
    if (i >= params.size() || params[i].Value.isNull()) Bad_Arguments(routine);
    return params[i].Value;
}

} // namespace

void RequireParams(const QString& routine, const std::vector<ProcParam>& params, size_t count) {
    if (params.size() < count) Bad_Arguments(routine);
}

qint64 Param_Paise(const QString& routine, const std::vector<ProcParam>& params, size_t i) {
    const auto paise = Integer_Of(Param_Value(routine, params, i));
    if (!paise) Bad_Arguments(routine);
    return *paise;
}

qint64 Param_Whole(const QString& routine, const std::vector<ProcParam>& params, size_t i) {
    const QVariant& v = Param_Value(routine, params, i);
    if (const auto n = Integer_Of(v)) return *n;
    if (v.typeId() != QMetaType::QString) Bad_Arguments(routine);
    const QString text = v.toString().trimmed();
    // A lone "-" passes this test, as nothing is left to check, and is refused by toLongLong
    // below, as are digits too large for 64 bits. "+5" and "1 000" fail here.
    const bool digits = !text.isEmpty() && std::all_of(text.cbegin() + (text.startsWith(QLatin1Char('-')) ? 1 : 0),
                                                       text.cend(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
    bool ok = false;
    const qint64 n = digits ? text.toLongLong(&ok) : 0;
    if (!ok) Bad_Arguments(routine);
    return n;
}

bool Whole_Paise(const Field& f) {
    if (f.IsNull()) return true;
    switch (f.Value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    case QMetaType::QString: {
        const auto figure = money::ParseFigure(f.Value.toString());
        if (!figure) return false;
        qint64 past = 1;  // the figure's unit past its second decimal
        // 100.500 held as digits 100500 at scale 3 gives past = 10 and remainder 0, so it is
        // whole; 100.005 leaves 5 and is not. At scale 2 or less past stays 1 and the test passes.
        for (int s = figure->scale; s > 2; --s) past *= 10;
        return figure->digits % past == 0;
    }
    default:
        return f.Value.toDouble() == money::FromPaise(f.Paise());
    }
}

orv::money::Figure Param_Figure(const QString& routine, const std::vector<ProcParam>& params, size_t i) {
    const QVariant& v = Param_Value(routine, params, i);
    // An integer becomes a figure of scale 0: 12 is {12, 0}.
    if (const auto n = Integer_Of(v)) return {*n, 0};
    if (v.typeId() != QMetaType::QString) Bad_Arguments(routine);
    const std::optional<money::Figure> f = money::ParseFigure(v.toString());
    if (!f) Bad_Arguments(routine);
    return *f;
}

QDate Param_Date(const QString& routine, const std::vector<ProcParam>& params, size_t i) {
    const QVariant& v = Param_Value(routine, params, i);
    QDate d;
    if (v.typeId() == QMetaType::QDate) d = v.toDate();
    else if (v.typeId() == QMetaType::QDateTime) d = v.toDateTime().date();
    else if (v.typeId() == QMetaType::QString) d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    if (!d.isValid()) Bad_Arguments(routine);
    return d;
}

} // namespace orv::db
