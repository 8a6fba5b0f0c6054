#include "server/Row_Standing.h"

#include "platform/db/DbError.h"

namespace orv::server {

namespace {

// A table's name or alias, as a query names its row: nothing else is
// spliced into the conditions.
const QString& Row_Name(const QString& row) {
    bool ok = !row.isEmpty();
    for (qsizetype i = 0; ok && i < row.size(); ++i) {
        const QChar ch = row[i];
        const bool letter = (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ||
                            (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || ch == QLatin1Char('_');
        const bool digit = ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        ok = letter || (digit && i > 0);
    }
    if (!ok)
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("A row of an equity holding is named by its table or alias, not by \"%1\"").arg(row),
                               QStringLiteral("Row_Standing"));
    return row;
}

} // namespace

bool Is_Carried(bool ofDocument, bool opening) { return !ofDocument && !opening; }

bool Is_Reversal_Copy(bool ofDocument, qint64 qtyUnits) { return ofDocument && qtyUnits < 0; }

bool Sale_Stands(bool sale, qint64 qtyUnits, bool ofDocument, bool documentReversed) {
    return sale && qtyUnits > 0 && (!ofDocument || !documentReversed);
}

bool Passed_Over(bool sale, qint64 qtyUnits, bool ofDocument, bool documentReversed) {
    return sale && ofDocument && (Is_Reversal_Copy(ofDocument, qtyUnits) || documentReversed);
}

bool Costed_As_Written(std::optional<qint64> place, std::optional<qint64> lastAsWritten) {
    return place && lastAsWritten && *place <= *lastAsWritten;
}

QString Reversed_Document_Sql(const QString& row) {
    return QStringLiteral("(%1.ET_TRXID_MAIN IS NOT NULL AND EXISTS (SELECT 1 FROM ZB_FIN_TRXMAIN rs_doc"
                          " WHERE rs_doc.TM_TRXID = %1.ET_TRXID_MAIN AND rs_doc.TM_STATUS = 'R'))")
        .arg(Row_Name(row));
}

QString Reversal_Copy_Sql(const QString& row) {
    return QStringLiteral("(%1.ET_TRXID_MAIN IS NOT NULL AND %1.ET_QTY < 0)").arg(Row_Name(row));
}

QString Sale_Stands_Sql(const QString& row) {
    return QStringLiteral("(%1.ET_EQUITY_TRX = 'S' AND %1.ET_QTY > 0 AND NOT %2)").arg(Row_Name(row), Reversed_Document_Sql(row));
}

QString Passed_Over_Sql(const QString& row) {
    return QStringLiteral("(%1.ET_EQUITY_TRX = 'S' AND (%2 OR %3))")
        .arg(Row_Name(row), Reversal_Copy_Sql(row), Reversed_Document_Sql(row));
}

QString Costed_As_Written_Sql(const QString& row) {
    return QStringLiteral("(%1.ET_WRITE_ORDER IS NOT NULL AND EXISTS (SELECT 1 FROM ZB_EQUITY_WTAVG_AS_WRITTEN rs_ww"
                          " WHERE rs_ww.WW_COMPANY = %1.ET_COMPANY AND rs_ww.WW_EQUITY_ID = %1.ET_EQUITY_ID"
                          " AND %1.ET_WRITE_ORDER <= rs_ww.WW_LAST_PLACE))")
        .arg(Row_Name(row));
}

QString Carried_Row_Sql(const QString& row) {
    return QStringLiteral("(%1.ET_TRXID_MAIN IS NULL AND COALESCE(%1.ET_OPENING_YN, 'N') <> 'Y')").arg(Row_Name(row));
}

QString Imported_Document_Sql(const QString& row) {
    return QStringLiteral("(%1.ET_TRXID_MAIN IS NOT NULL AND EXISTS (SELECT 1 FROM ZB_EQUITY_TRX_IMPORT rs_imp"
                          " WHERE rs_imp.ET_TRXID_MAIN = %1.ET_TRXID_MAIN))")
        .arg(Row_Name(row));
}

} // namespace orv::server
