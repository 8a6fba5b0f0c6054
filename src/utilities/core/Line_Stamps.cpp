/*
 * Supports conditional re-tagging in two steps: the condition and its bound value are appended
 * together for each line, and the lines that miss are refused in one exception.
 */
#include "utilities/core/Line_Stamps.h"

#include "platform/db/DbError.h"

namespace orv::utilities {

void And_Unchanged_Since_Listed(QString& sql, QVariantList& values, const QString& column, const QVariant& listed) {
    if (listed.isValid() && !listed.isNull()) {
        sql += QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
        values << listed;
    } else {
        // An = comparison with NULL matches nothing, so a line listed without a stamp needs this
        // form.
        sql += QStringLiteral(" AND ") + column + QStringLiteral(" IS NULL");
    }
}

void Refuse_Changed_Lines(const QStringList& lines) {
    if (lines.isEmpty()) return;
    throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("Lines changed by another user: ") + lines.join(QStringLiteral(", ")));
}

} // namespace orv::utilities
