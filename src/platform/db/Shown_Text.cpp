/*
 * Drops commas from shown numbers before the parsers read them, and turns text that does not parse
 * into a zero figure, 0 or an invalid date.
 */
#include "platform/db/Shown_Text.h"

#include "platform/db/File_Numbers.h"
#include "platform/db/Money.h"
#include "platform/db/Typed_Kind.h"

namespace orv::typed {

orv::money::Figure Shown_Figure(const QString& text) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    return orv::money::ParseFigure(t).value_or(orv::money::Figure{});
}

qint64 Shown_Whole(const QString& text) { return Shown_Whole(text, nullptr); }

qint64 Shown_Whole(const QString& text, bool* ok) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    const std::optional<qint64> n = orv::file_numbers::Whole(t, 18, true);
    // Tells a real 0 from text that did not parse, as both return 0.
    if (ok) *ok = n.has_value();
    return n.value_or(0);
}

QDate Shown_Date(const QString& text) {
    QDateTime when;
    return Parse_Date(text, &when) ? when.date() : QDate();
}

} // namespace orv::typed
