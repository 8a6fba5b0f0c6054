#include "payroll/core/Employee_Records.h"

#include "app/Session_State.h"
#include "app/security/Credentials.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Message_Box.h"

namespace orv::employees {

namespace {

QString Yn(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }

QDate History_Date(const QString& text, int row, const char* what) {
    QDateTime when;
    if (!orv::ui::grid::Parse_Date(text, &when))
        throw orv::db::Refusal(QStringLiteral("Error : %1 \"%2\" of team-location row %3 is no date").arg(QLatin1String(what), text).arg(row),
                               orv::ui::vbCritical);
    return when.date();
}

void Write_Lists(orv::db::Connection& c, const Employee& e) {
    using orv::db::Row;
    c.Execute(QStringLiteral("DELETE FROM ZB_EMP_CREDITCARDS WHERE EC_EMP_CODE = ?"), {e.code});
    int line = 0;
    for (const Card_Row& card : e.cards)
        Row(QStringLiteral("ZB_EMP_CREDITCARDS"))
            .Set({{"EC_EMP_CODE", e.code}, {"EC_CREDITCARD_NO", card.number}, {"EC_SUPLCODE", card.supplier},
                  {"EC_LINE_NO", ++line}})
            .Insert(c);

    c.Execute(QStringLiteral("DELETE FROM ZB_EMP_FREQUENTFLIER WHERE EF_EMP_CODE = ?"), {e.code});
    line = 0;
    for (const Flyer_Row& flyer : e.flyers)
        Row(QStringLiteral("ZB_EMP_FREQUENTFLIER"))
            .Set({{"EF_EMP_CODE", e.code}, {"EF_AIRLINE", flyer.airline}, {"EF_FF_NO", flyer.number},
                  {"EF_LINE_NO", ++line}})
            .Insert(c);

    c.Execute(QStringLiteral("DELETE FROM ZB_EMP_COMPANY_PROPERTIES WHERE EP_EMP_CODE = ?"), {e.code});
    line = 0;
    for (const QString& property : e.properties)
        Row(QStringLiteral("ZB_EMP_COMPANY_PROPERTIES"))
            .Set({{"EP_EMP_CODE", e.code}, {"EP_PROPERTY", property.trimmed()}, {"EP_LINE_NO", ++line}})
            .Insert(c);

    c.Execute(QStringLiteral("DELETE FROM ZB_EMP_TEAM_LOC WHERE TL_EMP_CODE = ?"), {e.code});
    line = 0;
    for (const Team_Loc_Row& h : e.history) {
        ++line;
        const QDate from = History_Date(h.from, line, "From Date");
        const QDate to = h.to.trimmed().isEmpty() ? QDate() : History_Date(h.to, line, "To Date");
        Row(QStringLiteral("ZB_EMP_TEAM_LOC"))
            .Set({{"TL_EMP_CODE", e.code}, {"TL_FROM_DATE", from}, {"TL_TO_DATE", to}, {"TL_TEAM", h.team},
                  {"TL_LOC", h.loc}})
            .Insert(c);
    }
}

} // namespace

void Save_Employee(orv::db::Connection& c, const Employee& e, bool update, const QString& user,
                   const QString& password) {
    const QDateTime now = c.ServerNow();
    orv::db::Row r(QStringLiteral("ZB_EMPMST"));
    if (!update) r.Set(QStringLiteral("EM_EMP_CODE"), e.code);
    r.Set({{"EM_NAME", e.name.trimmed()}, {"EM_LOCATION_CODE", e.location}, {"EM_CATEGORY", e.category},
           {"EM_ACTIVE_FLG", Yn(e.active)}, {"EM_TEAM", e.team}, {"EM_COMPANY", e.company}, {"EM_DOJ", e.joined},
           {"EM_DOL", e.left}, {"EM_DOB", e.born}, {"EM_OT_YN", Yn(e.overtime)}, {"EM_GRADE", e.grade},
           {"EM_RELATED_PARTY", e.relatedParty}, {"EM_CREDIT_YN", Yn(e.credit)},
           {"EM_QUALIFICATION", e.qualification.trimmed()}, {"EM_ATTN_TYPE", e.attendance},
           {"EM_TIME_FROM", e.timeFrom}, {"EM_TIME_TO", e.timeTo}});
    QDate passwordChanged;
    if (update) {
        orv::db::Recordset lock(c);
        lock.Open(QStringLiteral("SELECT EM_PWDCHNG_DATE FROM ZB_EMPMST WHERE EM_EMP_CODE = ?") + c.ForUpdate(), {e.code});
        if (lock.RecordCount() == 0)
            throw orv::db::Refusal(QStringLiteral("Error : Employee %1 is not in the employee master").arg(e.code),
                                   orv::ui::vbCritical);
        passwordChanged = lock[QStringLiteral("EM_PWDCHNG_DATE")].Date();
        r.Set({{"EM_UPDATED_BY", user}, {"EM_UPDATED_DATE", now}});
        r.Update(c, QStringLiteral("EM_EMP_CODE = ?"), {e.code});
    } else {
        r.Set({{"EM_ENTERED_BY", user}, {"EM_ENTERED_DATE", now}, {"EM_APPROVED_YN", QStringLiteral("N")}}).Insert(c);
    }
    // The one credential of the person: hashed, never stored as typed.
    const QString typed = password.trimmed();
    if (!typed.isEmpty()) orv::security::Set_Person_Password(c, e.code, typed, passwordChanged);
    Write_Lists(c, e);
}

bool May_Set_Password(orv::db::Connection& c, const QString& userId, bool administrator, const QString& empCode) {
    if (administrator) return true;
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT US_EMP_CODE FROM APPL_USERS WHERE US_MODULE_CODE = 3 AND US_USERID = ?"), {userId});
    return rs.RecordCount() > 0 && !empCode.isEmpty() && rs[QStringLiteral("US_EMP_CODE")].Str() == empCode;
}

QDateTime Approve_Employee(orv::db::Connection& c, const QString& code, const QString& user) {
    const QString key = code.trimmed().toUpper();
    orv::db::Transaction trx(c);
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT EM_EMP_CODE, EM_APPROVED_YN, EM_APPROVED_BY FROM ZB_EMPMST WHERE UPPER(EM_EMP_CODE) = ?") +
                c.ForUpdate(),
            {key});
    if (rs.RecordCount() == 0)
        throw orv::db::Refusal(QStringLiteral("Employee %1 is not in the employee master").arg(key), orv::ui::vbCritical);
    // Read under the lock: of two approvers the second is told, and the
    // first one's stamp stays.
    for (; !rs.Eof(); rs.MoveNext())
        if (rs[QStringLiteral("EM_APPROVED_YN")].Str() == QLatin1String("Y"))
            throw orv::db::Refusal(QStringLiteral("Employee %1 is already approved by %2").arg(rs[QStringLiteral("EM_EMP_CODE")].Str(),
                                                                                   rs[QStringLiteral("EM_APPROVED_BY")].Str()),
                                   orv::ui::vbCritical);
    const QDateTime now = c.ServerNow();
    orv::db::Row(QStringLiteral("ZB_EMPMST"))
        .Set({{"EM_APPROVED_YN", QStringLiteral("Y")}, {"EM_APPROVED_BY", user}, {"EM_ACTIVE_FLG", QStringLiteral("Y")},
              {"EM_APPROVED_DATE", now}})
        .Update_Any(c, QStringLiteral("UPPER(EM_EMP_CODE) = ?"), {key});
    trx.Commit();
    return now;
}

QString Check_Time_Text(const QString& text) {
    if (text.isEmpty()) return {};
    if (text.mid(2, 1) != QLatin1String(":")) return QStringLiteral("Enter time in HH:MM format");
    // The hours and the minutes, each read whole by the one scanner.
    const bool hours = !orv::typed::Scan(orv::typed::Kind::Whole(0, 24), text.left(2)).Refused() && !text.left(2).trimmed().isEmpty();
    const bool minutes = !orv::typed::Scan(orv::typed::Kind::Whole(0, 59), text.mid(3)).Refused() && !text.mid(3).trimmed().isEmpty();
    if (!hours || !minutes) return QStringLiteral("Enter Time in 24 hrs format");
    return {};
}

bool Code_Fits_Company(const QString& code, int companyId, QString* companyCode) {
    QString prefix = code.left(2);
    // Codes of companies 3 and 4 were issued the other way round.
    if (prefix == QLatin1String("04")) prefix = QStringLiteral("03");
    else if (prefix == QLatin1String("03")) prefix = QStringLiteral("04");
    const QString company = QStringLiteral("%1").arg(companyId, 2, 10, QLatin1Char('0'));
    if (companyCode) *companyCode = company;
    return prefix == company;
}

QString Masked_Card_No(const QString& number) {
    QString out = number;
    int kept = 0;
    for (qsizetype i = out.size() - 1; i >= 0; --i) {
        if (kept < 4 && out.at(i).isDigit()) {
            ++kept;
            continue;
        }
        out[i] = QLatin1Char('X');
    }
    return out;
}

Query Listing_Query(const Listing_Filter& f) {
    Query q;
    q.sql = QStringLiteral(
        "SELECT E.EM_EMP_CODE, E.EM_NAME, CAT.SM_DESC AS CATEGORY_DESC, E.EM_COMPANY, E.EM_LOCATION_CODE, E.EM_TEAM, "
        "E.OLD_CODE, E.EM_DOJ, E.EM_DOL, E.EM_DOB, E.EM_ACTIVE_FLG, E.EM_OT_YN, E.EM_GRADE, E.EM_RELATED_PARTY, "
        "C.EC_CREDITCARD_NO, S.SM_NAME AS SUPPLIER_NAME, E.EM_APPROVED_YN, E.EM_ATTN_TYPE, E.EM_TIME_FROM, E.EM_TIME_TO "
        "FROM ZB_EMPMST E "
        "LEFT OUTER JOIN ZB_EMP_CREDITCARDS C ON C.EC_EMP_CODE = E.EM_EMP_CODE "
        "LEFT OUTER JOIN ZB_SUNDRYMST CAT ON CAT.SM_RECTYPE = 19 AND CAT.SM_CODE = E.EM_CATEGORY "
        "LEFT OUTER JOIN ZB_SUPLMST S ON S.SM_SUPPLIER_CODE = C.EC_SUPLCODE WHERE ");
    // A blank filter takes every value but none: an employee without a
    // company, location or team is never listed.
    auto filter = [&q](const char* column, const QString& code, QVariant value) {
        if (code.isEmpty()) {
            q.sql += QStringLiteral("E.%1 IS NOT NULL").arg(QLatin1String(column));
        } else {
            q.sql += QStringLiteral("E.%1 = ?").arg(QLatin1String(column));
            q.values << value;
        }
    };
    filter("EM_COMPANY", f.company, orv::typed::Shown_Whole(f.company));
    q.sql += QStringLiteral(" AND ");
    filter("EM_LOCATION_CODE", f.location, f.location);
    q.sql += QStringLiteral(" AND ");
    filter("EM_TEAM", f.team, f.team);
    auto option = [&q](const char* column, const QString& letter) {
        if (letter.isEmpty()) return;
        q.sql += QStringLiteral(" AND E.%1 = ?").arg(QLatin1String(column));
        q.values << letter;
    };
    option("EM_APPROVED_YN", f.approved);
    option("EM_ACTIVE_FLG", f.active);
    option("EM_ATTN_TYPE", f.attendance);
    q.sql += QStringLiteral(" ORDER BY E.EM_EMP_CODE, COALESCE(C.EC_LINE_NO, 0), C.EC_CREDITCARD_NO");
    return q;
}

QString Attendance_Word(const QString& letter) {
    if (letter == QLatin1String("V")) return QStringLiteral("Flexi");
    if (letter == QLatin1String("F")) return QStringLiteral("Fixed");
    if (letter == QLatin1String("N")) return QStringLiteral("Not Applicable");
    if (letter == QLatin1String("S")) return QStringLiteral("Special");
    return {};
}

} // namespace orv::employees
