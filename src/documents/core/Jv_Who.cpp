/*
 * Builds the text of a journal's who panel from the recordset's user and moment fields. Who_Text
 * has Who_Entry lay out the entry, the posting and any update. The reversal it lays out itself,
 * with the same name and time helpers.
 */
#include "documents/core/Jv_Who.h"

#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QLocale>

namespace orv::jv {

namespace {

QString Proper(const QString& name) {
    // Lower-casing comes first, so "SALES DESK" becomes "Sales Desk". Only white space starts a
    // new word: "north-east" becomes "North-east".
    QString out = name.toLower();
    bool start = true;
    for (auto& ch : out) {
        if (start && ch.isLetter()) ch = ch.toUpper();
        start = ch.isSpace();
    }
    return out;
}

QString Stamp(const QDateTime& when) {
    if (!when.isValid()) return QString();
    // The C locale keeps the month and day names English whatever locale the user runs.
    return QLocale::c().toString(when, QStringLiteral("dd-MMM-yyyy ddd HH:mm:ss"));
}

QString Padded(const QString& name) { return name.size() >= 8 ? name : name + QString(8 - name.size(), QLatin1Char(' ')); }

} // namespace

QString Who_Entry(const QString& label, const QString& name, const QDateTime& when) {
    return label + QStringLiteral("  ") + Padded(Proper(name)) + QStringLiteral("  [ ") + Stamp(when) + QStringLiteral(" ]");
}

QString Who_Text(orv::db::Recordset& rs) {
    const QString sep = QStringLiteral("\r\n\r\n");
    QString who = Who_Entry(QStringLiteral("Entry        :"), rs["TM_ENTERED_BY"].Str(), rs["TM_ENTRYDATE"].DateTime());
    who += sep + Who_Entry(QStringLiteral("Posted     :"), rs["TM_FINALISED_BY"].Str(), rs["TM_FINALISED_DATE"].DateTime());
    // Without an updater the label stands alone and the date is not read.
    const QString upd = rs["TM_UPDATED_BY"].Str();
    who += sep + (upd.isEmpty() ? QStringLiteral("Updated  :")
                                : Who_Entry(QStringLiteral("Updated  :"), upd, rs["TM_UPDATED_DATE"].DateTime()));
    const QString rev = rs["TM_REVERSED_BY"].Str();
    who += sep + (rev.isEmpty() ? QStringLiteral("Reverse   :")
                                : QStringLiteral("Reverse   :  ") + Proper(rev) + QString(rev.size(), QLatin1Char(' ')) +
                                      QStringLiteral("  [ ") + Stamp(rs["TM_REVERSED_DATE"].DateTime()) +
                                      QStringLiteral(" ]"));
    return who;
}

} // namespace orv::jv
