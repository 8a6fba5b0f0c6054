/*
 * Stamps debit-note references and follow-up details onto the ZB_FIN_TRXMAIN lines of a journal,
 * and converts and checks the dates typed for them. The date helpers touch no database.
 * Save_Reference and Write_Follow_Ups write through the caller's connection and neither commits
 * nor rolls back, so a throw or a returned refusal leaves that decision to the caller.
 */
#include "documents/core/Debit_Notes.h"

#include "app/Session_State.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Grid_Format.h"

#include <QLocale>

namespace orv::debit_notes {

// With an empty location, "1", "JV", "" and "7" give "1/JV//7".
QString Compose_Reference(const QString& company, const QString& trxType, const QString& location, const QString& number) {
    return company + QLatin1Char('/') + trxType + QLatin1Char('/') + location + QLatin1Char('/') + number;
}

void Save_Reference(orv::db::Connection& c, qint64 trxId, const QString& reference) {
    orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
    r.Set({{"TM_BILLNO", reference}, {"TM_UPDATED_BY", g_UserShortName.trimmed()}, {"TM_UPDATED_DATE", c.ServerNow()}});
    if (r.Update_Any(c, QStringLiteral("TM_TRXID = ?"), {trxId}) == 0)
        throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("The document is no longer there"));
}

// An invalid date comes back both for an empty cell and for a bad text, so the caller must read ok
// to tell them apart; ok is written without a test and must not be null.
QDate Parse_List_Date(const QString& text, bool* ok) {
    const QString t = text.trimmed();
    *ok = true;
    if (t.isEmpty() || t == QLatin1String("__/___/____") || t == QLatin1String("//")) return {};
    // The month as typed, in any case: "05/feb/2024"; the date controls' rule and range.
    QDateTime when;
    *ok = orv::ui::grid::Parse_Date(t, &when);
    return *ok ? when.date() : QDate();
}

QString List_Date_Text(const QDate& date) {
    // The C locale keeps the month name English whatever the user's settings: 5 February 2024
    // gives "05/Feb/2024".
    return date.isValid() ? QLocale::c().toString(date, QStringLiteral("dd/MMM/yyyy")) : QString();
}

// A pair is compared only when both dates are valid, and equal dates pass. The third test catches
// what the first two let through: journal 1 Feb, sent 10 Feb, acknowledged 5 Feb.
QString Check_Dates(const QDate& docDate, const QDate& sentOn, const QDate& ackOn) {
    const QString invalid = QStringLiteral("Invalid Date");
    if (sentOn.isValid() && docDate.isValid() && sentOn < docDate) return invalid;
    if (ackOn.isValid() && docDate.isValid() && ackOn < docDate) return invalid;
    if (ackOn.isValid() && sentOn.isValid() && ackOn < sentOn) return invalid;
    return {};
}

namespace {

// The journal still holds what was loaded: each value equal, or both none.
void Add_Unchanged(orv::db::Sql_Filter& f, const QString& column, const QVariant& value, bool none) {
    // In SQL a comparison with NULL is never true, so a value loaded as none has to be matched
    // with IS NULL.
    if (none) f.And(orv::db::Is_Null(column));
    else f.And(orv::db::Equal(column, value));
}

} // namespace

// The loaded values sit in the WHERE clause, so check and write are one statement. The first row
// that matches nothing ends the loop with earlier rows already written, which is why the caller
// must roll back.
QString Write_Follow_Ups(orv::db::Connection& c, const std::vector<Follow_Up_Change>& changes) {
    if (changes.empty()) return {};
    const QDateTime now = c.ServerNow();
    for (const Follow_Up_Change& ch : changes) {
        orv::db::Sql_Filter where;
        where.And(orv::db::Sql_Filter::Literal("TM_TRXID = ?", {ch.trxId}));
        Add_Unchanged(where, QStringLiteral("TM_DN_SENTON"), ch.loaded.sentOn, !ch.loaded.sentOn.isValid());
        Add_Unchanged(where, QStringLiteral("TM_DN_DEL_MODE"), ch.loaded.mode, ch.loaded.mode.isEmpty());
        Add_Unchanged(where, QStringLiteral("TM_DN_ACK_RECIEVED_ON"), ch.loaded.ackOn, !ch.loaded.ackOn.isValid());
        Add_Unchanged(where, QStringLiteral("TM_Dn_DEALER"), ch.loaded.dealer, ch.loaded.dealer.isEmpty());
        Add_Unchanged(where, QStringLiteral("TM_DN_REMARKS"), ch.loaded.remarks, ch.loaded.remarks.isEmpty());
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        r.Set({{"TM_DN_DEL_MODE", ch.now.mode},
               {"TM_DN_ACK_RECIEVED_ON", ch.now.ackOn.isValid() ? QVariant(ch.now.ackOn) : QVariant()},
               {"TM_Dn_DEALER", ch.now.dealer},
               {"TM_DN_REMARKS", ch.now.remarks.trimmed()},
               {"TM_DN_SENTON", ch.now.sentOn.isValid() ? QVariant(ch.now.sentOn) : QVariant()},
               {"TM_UPDATED_BY", g_UserShortName.trimmed()},
               {"TM_UPDATED_DATE", now}});
        if (r.Update_Any(c, QStringLiteral("1 = 1") + where.Sql(), where.Values()) == 0)
            return QStringLiteral("The debit note of %1 was changed by another user. View again").arg(ch.docText);
    }
    return {};
}

} // namespace orv::debit_notes
