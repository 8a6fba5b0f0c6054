/*
 * Tells what a holding's row is in two forms that must agree: SQL conditions built around a
 * query's own row name, and C++ tests over facts already read. Row_Facts_Sql writes the columns,
 * Read_Row_Facts turns them into a Row_Facts, and the predicates decide from that value without
 * going back to the database. A rule changed in one form has to be changed in its twin too.
 */
#include "server/Row_Standing.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Typed_Figure.h"

namespace orv::server {

namespace {

// A table's name or alias, as a query names its row: nothing else is
// spliced into the conditions.
const QString& Row_Name(const QString& row) {
    // The name is spliced in as text, since an identifier cannot be bound as a value, so it is
    // checked before it enters a condition.
    if (!orv::db::Is_Sql_Name(row))
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("A row of an equity holding is named by its table or alias, not by \"%1\"").arg(row),
                               QStringLiteral("Row_Standing"));
    return row;
}

// An opening lot: a row marked "Y", none unmarked.
QString Opening_Sql(const QString& row) {
    // An unmarked row gives 'N' rather than a null, so NOT over this condition in Carried_Row_Sql
    // is true for it instead of unknown.
    return QStringLiteral("COALESCE(%1.ET_OPENING_YN, 'N') = 'Y'").arg(Row_Name(row));
}

} // namespace

QString Row_Facts_Sql(const QString& row, Reversal reversal) {
    // Left unread, the column is still selected, as NULL, so Read_Row_Facts finds the same names
    // either way and leaves reversed empty.
    const QString reversed = reversal == Reversal::Read
                                 ? QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(Reversed_Document_Sql(row))
                                 : QStringLiteral("NULL");
    return QStringLiteral("%1.ET_EQUITY_TRX AS RF_TRX, %1.ET_QTY AS RF_QTY, %1.ET_TRXID_MAIN AS RF_DOCUMENT,"
                          " CASE WHEN %2 THEN 1 ELSE 0 END AS RF_OPENING, %3 AS RF_REVERSED")
        .arg(Row_Name(row), Opening_Sql(row), reversed);
}

Row_Facts Read_Row_Facts(const orv::db::Recordset& rs) {
    Row_Facts r;
    r.sale = rs["RF_TRX"].Str() == QLatin1String("S");
    r.qtyUnits = orv::money::Share_Units(rs["RF_QTY"].Figure());
    if (!rs["RF_DOCUMENT"].IsNull()) r.document = rs["RF_DOCUMENT"].Lng();
    if (!rs["RF_REVERSED"].IsNull()) r.reversed = rs["RF_REVERSED"].Int() == 1;
    r.opening = rs["RF_OPENING"].Int() == 1;
    return r;
}

bool Of_Document(const Row_Facts& r) { return r.document.has_value(); }

bool Document_Reversed(const Row_Facts& r) {
    // Answered before the unread check, so a row of no document gives false even when its reversal
    // was not read.
    if (!Of_Document(r)) return false;
    if (!r.reversed)
        throw orv::db::DbError(orv::db::ErrGeneric,
                               QStringLiteral("A row's document's reversal was asked of its facts read without it"),
                               QStringLiteral("Row_Standing"));
    return *r.reversed;
}

bool Is_Carried(const Row_Facts& r) { return !Of_Document(r) && !r.opening; }

bool Is_Reversal_Copy(const Row_Facts& r) { return Of_Document(r) && r.qtyUnits < 0; }

// The order matters: a row that is no sale, or a copy of -100 shares, is decided without the
// reversal. Only a document's sale that is no copy asks Document_Reversed, which throws if the
// reversal was left unread.
bool Passed_Over(const Row_Facts& r) { return r.sale && Of_Document(r) && (Is_Reversal_Copy(r) || Document_Reversed(r)); }

QString Reversed_Document_Sql(const QString& row) {
    return QStringLiteral("(%1.ET_TRXID_MAIN IS NOT NULL AND EXISTS (SELECT 1 FROM ZB_FIN_TRXMAIN rs_doc"
                          " WHERE rs_doc.TM_TRXID = %1.ET_TRXID_MAIN AND rs_doc.TM_STATUS = 'R'))")
        .arg(Row_Name(row));
}

namespace {
constexpr char kReversalCopy[] = "(%1.ET_TRXID_MAIN IS NOT NULL AND %1.ET_QTY < 0)";
}

QString Reversal_Copy_Sql(const QString& row) { return QString::fromLatin1(kReversalCopy).arg(Row_Name(row)); }

orv::db::Sql_Filter Not_Reversal_Copy(const QString& row) {
    return orv::db::Not(orv::db::Sql_Filter::Of_Columns(kReversalCopy, {Row_Name(row)}));
}

QString Sale_Stands_Sql(const QString& row) {
    return QStringLiteral("(%1.ET_EQUITY_TRX = 'S' AND %1.ET_QTY > 0 AND NOT %2)").arg(Row_Name(row), Reversed_Document_Sql(row));
}

QString Passed_Over_Sql(const QString& row) {
    return QStringLiteral("(%1.ET_EQUITY_TRX = 'S' AND (%2 OR %3))")
        .arg(Row_Name(row), Reversal_Copy_Sql(row), Reversed_Document_Sql(row));
}

QString Costed_As_Written_Sql(const QString& row) {
    // With a last place of 40, the row placed 40th counts as costed in the order written and the
    // 41st does not; a holding without a row in that table has none.
    return QStringLiteral("(%1.ET_WRITE_ORDER IS NOT NULL AND EXISTS (SELECT 1 FROM ZB_EQUITY_WTAVG_AS_WRITTEN rs_ww"
                          " WHERE rs_ww.WW_COMPANY = %1.ET_COMPANY AND rs_ww.WW_EQUITY_ID = %1.ET_EQUITY_ID"
                          " AND %1.ET_WRITE_ORDER <= rs_ww.WW_LAST_PLACE))")
        .arg(Row_Name(row));
}

QString Carried_Row_Sql(const QString& row) {
    return QStringLiteral("(%1.ET_TRXID_MAIN IS NULL AND NOT %2)").arg(Row_Name(row), Opening_Sql(row));
}

QString Imported_Document_Sql(const QString& row) {
    return QStringLiteral("(%1.ET_TRXID_MAIN IS NOT NULL AND EXISTS (SELECT 1 FROM ZB_EQUITY_TRX_IMPORT rs_imp"
                          " WHERE rs_imp.ET_TRXID_MAIN = %1.ET_TRXID_MAIN))")
        .arg(Row_Name(row));
}

} // namespace orv::server
