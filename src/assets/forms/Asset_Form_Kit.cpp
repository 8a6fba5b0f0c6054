#include "assets/forms/Asset_Form_Kit.h"

#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Grid_Format.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Message_Box.h"

bool Save_Asset_Change(const std::function<void(orv::db::Connection&)>& write) {
    try {
        orv::db::Transaction trx(App_Conn());
        write(App_Conn());
        trx.Commit();
        return true;
    } catch (const orv::db::DbError& e) {
        const bool refusal = e.Number == -20001 || e.Description == QLatin1String("Asset no longer on file");
        orv::ui::MsgBox(refusal ? e.Description : QStringLiteral("Error : ") + e.Description, orv::ui::vbCritical);
        return false;
    }
}

QString Asset_Display_Code_Sql(const QString& alias) {
    return QStringLiteral("CAST(%1AH_ASSET_CODE AS TEXT) || '/' || COALESCE(CAST(%1AH_LEASED_ID AS TEXT), '')").arg(alias);
}

void Pick_Lookup(QLineEdit* box, int recType, const QString& title, bool activeOnly, bool descFirst) {
    const QString active = activeOnly ? QStringLiteral(" AND SM_ACTIVE_YN = 'Y'") : QString();
    if (descFirst)
        Pick_Into(box,
                  QStringLiteral("SELECT SM_DESC AS Description, SM_CODE AS Code FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ?"
                                 " AND SM_CODE <> '00'%1 ORDER BY SM_DESC").arg(active),
                  {recType}, title, 2, 1, 2);
    else
        Pick_Into(box,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ?"
                                 " AND SM_CODE <> '00'%1 ORDER BY SM_CODE").arg(active),
                  {recType}, title, 1, 2, 2);
}

QString Stored_Number_Text(const orv::db::Field& f) {
    if (f.IsNull()) return QString();
    const qint64 p = f.Paise();
    if (p % 100 == 0) return QString::number(p / 100);
    QString t = QString::number(orv::money::FromPaise(p), 'f', 2);
    return t.endsWith(QLatin1Char('0')) ? t.chopped(1) : t;
}

std::optional<qint64> Typed_Amount(const QString& text, bool& ok) {
    ok = true;
    if (text.trimmed().isEmpty()) return std::nullopt;
    const auto paise = orv::money::ParsePaise(text.trimmed());
    ok = paise.has_value();
    return paise;
}

QDate Typed_Date(const QString& text, bool& ok) {
    ok = true;
    QString bare = text;
    bare.remove(QLatin1Char('_'));
    bare.remove(QLatin1Char('/'));
    bare.remove(QLatin1Char('-'));
    if (bare.trimmed().isEmpty()) return QDate();
    QDateTime when;
    ok = orv::ui::grid::Parse_Date(text.trimmed(), &when) && when.date().isValid();
    return ok ? when.date() : QDate();
}
