/*
 * Helpers for database access: dates as text, quoted text, LIKE patterns and new document ids. The
 * pattern builders share '!' as escape character, so their results fit only a LIKE that declares
 * it. Only the recordset setup and the id draw touch the shared connection directly; the rest
 * transform their arguments or ask for the business time.
 */
#include "app/Mod_Common_Db.h"

#include "platform/db/DbError.h"
#include "platform/session/Business_Day.h"

#include <limits>

void Init_Recordset(orv::db::Recordset& rs) { rs = orv::db::Recordset(orv::db::Shared()); }

QString Format_Sql_Date(const QDate& date) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Must come before the month lookup, since an invalid date has month 0 and would index kMonths
    // at -1.
    if (!date.isValid()) return QString();
    return QStringLiteral("%1-%2-%3").arg(date.day()).arg(QLatin1String(kMonths[date.month() - 1])).arg(date.year());
}

QString Format_Sql_Date(const QDateTime& date) { return Format_Sql_Date(date.date()); }

QString Escape_Sql_Quotes(const QString& text) {
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar ch : text) {
        out.append(ch);
        if (ch == QLatin1Char('\'')) out.append(QLatin1Char('\''));
    }
    qsizetype first = 0, last = out.size();
    while (first < last && out.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && out.at(last - 1) == QLatin1Char(' ')) --last;
    return out.mid(first, last - first);
}

QString Like_Literal(const QString& text) {
    QString escaped;
    for (const QChar ch : text) {
        // '!' is escaped too, or it would act on the character after it: "5%!" becomes "5!%!!".
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('!')) escaped += QLatin1Char('!');
        escaped += ch;
    }
    return escaped;
}

QString Like_Contains(const QString& text) { return QLatin1Char('%') + Like_Literal(text) + QLatin1Char('%'); }

QString Like_Code_Or_All(const QString& code) {
    if (code.isEmpty() || code == QLatin1String("%")) return QStringLiteral("%");
    return Like_Literal(code);
}

QString Like_Typed_Or_All(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("%");
    QString pattern = text;
    // Only '!' is doubled, so "A_!%" becomes "A_!!%" and keeps its wildcards.
    return pattern.replace(QLatin1Char('!'), QStringLiteral("!!"));
}

QDateTime Get_Server_Date() { return orv::session::Business_Now(); }

orv::doc::Trx_Id Get_Next_Trx_Id() { return Checked_Trx_Id(orv::db::Shared().NextVal(QStringLiteral("SEQ_Trxmain_Trxid"))); }

orv::doc::Trx_Id Checked_Trx_Id(qint64 id) {
    // Checked while still 64 bits wide: 2147483647 passes, 2147483648 throws.
    if (id > std::numeric_limits<qint32>::max() || id < std::numeric_limits<qint32>::min())
        throw orv::db::DbError(orv::db::ErrOverflow, QStringLiteral("Overflow"), QStringLiteral("Get_Next_Trx_Id"));
    return orv::doc::Trx_Id(id);
}
