#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Re-tagging forms write a listed line only if no one changed it since it
// was listed: the update is conditional on the stamp column read with the
// listing, and the lines that no longer match are refused together.
namespace orv::utilities {

// Appends " AND column = ?" (the listed stamp) or " AND column IS NULL" to
// an update of one line.
void And_Unchanged_Since_Listed(QString& sql, QVariantList& values, const QString& column, const QVariant& listed);

// Throws a DbError "Lines changed by another user: ..." naming the lines;
// nothing when the list is empty.
void Refuse_Changed_Lines(const QStringList& lines);

} // namespace orv::utilities
