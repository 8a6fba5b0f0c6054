#include "server/Row_Standing.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

#include <algorithm>
#include <tuple>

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

Wtavg_Stage Stage_Of(bool sale, bool ofDocument, bool opening) {
    if (!Is_Carried(ofDocument, opening)) return Wtavg_Stage::Trade;
    return sale ? Wtavg_Stage::Closing_Sale : Wtavg_Stage::Carried_Lot;
}

bool Wtavg_Walk_Key::operator<(const Wtavg_Walk_Key& o) const {
    // An undated row first, then by day; on a day, a carry's closing sales
    // after its trades and the lots carried after them; then by place (none
    // first) and id.
    const auto key = [](const Wtavg_Walk_Key& k) {
        return std::tuple(k.day.isValid() ? 1 : 0, k.day.isValid() ? k.day.toJulianDay() : 0,
                          static_cast<int>(k.stage), k.place, k.id);
    };
    return key(*this) < key(o);
}

bool Placed_Before(const Wtavg_Placing& a, const Wtavg_Placing& b) {
    if (a.copy != b.copy) return !a.copy;
    const auto forward = [](const Wtavg_Placing& p) { return std::tuple(p.line, p.sale ? 0 : 1, p.id); };
    return a.copy ? forward(b) < forward(a) : forward(a) < forward(b);
}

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

QString Day_Words(const QDate& day) { return day.toString(QStringLiteral("dd-MMM-yyyy")); }

QString Equity_Year_Words(const QString& label, const QDate& start, const QDate& end) {
    if (!label.trimmed().isEmpty()) return QStringLiteral("equity year ") + label.trimmed();
    return QStringLiteral("the equity year %1 to %2").arg(Day_Words(start), Day_Words(end));
}

QString Equity_Words(const QString& shortName, qint64 equityId) {
    const QString name = shortName.trimmed();
    return name.isEmpty() ? QStringLiteral("equity %1").arg(equityId) : name;
}

QString Document_Name(const QString& trxType, std::optional<qint64> docNo, qint64 trxId) {
    const QString type = trxType.trimmed();
    if (type.isEmpty()) return QStringLiteral("document %1").arg(trxId);
    if (!docNo) return type;
    return type + QLatin1Char(' ') + QString::number(*docNo);
}

QString Document_Kind_Word(const QString& docCode) {
    const QString code = docCode.trimmed();
    return code == QLatin1String("7")    ? QStringLiteral("bill")
           : code == QLatin1String("19") ? QStringLiteral("equity journal")
           : code == QLatin1String("15") ? QStringLiteral("journal")
                                         : QStringLiteral("document");
}

std::map<qint64, QString> Document_Names(orv::db::Connection& c, const std::vector<qint64>& trxIds) {
    std::map<qint64, QString> out;
    if (trxIds.empty()) return out;
    for (const qint64 id : trxIds) out[id] = Document_Name({}, std::nullopt, id);
    const orv::db::Sql_Filter which = orv::db::In(QStringLiteral("TM_TRXID"), QVariantList(trxIds.begin(), trxIds.end()));
    orv::db::Recordset rs(c);
    // Every line of a document carries its type and number: its first says.
    rs.Open(QStringLiteral("SELECT TM_TRXID, TM_TRXTYPE, TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE 1 = 1") + which.text +
                QStringLiteral(" ORDER BY TM_TRXID, TM_SRNO"),
            which.values);
    qint64 last = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 id = rs["TM_TRXID"].Lng();
        if (id == last) continue;
        last = id;
        out[id] = Document_Name(rs["TM_TRXTYPE"].Str(), rs["TM_DOCNO"].IsNull() ? std::nullopt : std::optional<qint64>(rs["TM_DOCNO"].Lng()), id);
    }
    return out;
}

QString Sale_Words(const QString& document, const QString& equity, const QDate& day) {
    if (document.isEmpty()) return QStringLiteral("the year-end carry-forward of %1").arg(Day_Words(day));
    return QStringLiteral("sale %1 of %2 %3")
        .arg(document, equity,
             day.isValid() ? QStringLiteral("contracted ") + Day_Words(day) : QStringLiteral("without a contract date"));
}

QString Contract_Day_Words(const QDate& day) {
    return day.isValid() ? Day_Words(day) : QStringLiteral("no contract date");
}

const std::pair<QString, QString>& Row_Words::Known(qint64 document) {
    const auto known = documents_.find(document);
    if (known != documents_.end()) return known->second;
    std::pair<QString, QString> name;
    if (document) {
        orv::db::Recordset rs(c_);
        rs.Open(QStringLiteral("SELECT d.TM_TRXTYPE, d.TM_DOCNO, x.TRX_DOCCODE FROM ZB_FIN_TRXMAIN d LEFT JOIN ZB_TRXTYPE x"
                               " ON x.TRX_COMPANY = d.TM_SRC_COMPANY AND x.TRX_TYPE = d.TM_TRXTYPE WHERE d.TM_TRXID = ?"
                               " AND d.TM_DOCNO IS NOT NULL ORDER BY d.TM_SRNO"),
                {document});
        if (!rs.Eof()) {
            name.first = Document_Kind_Word(rs["TRX_DOCCODE"].Str());
            name.second = Document_Name(rs["TM_TRXTYPE"].Str(), rs["TM_DOCNO"].Lng(), document);
        }
    }
    return documents_[document] = name;
}

QString Row_Words::Document(qint64 document) {
    const auto& [kind, number] = Known(document);
    return number.isEmpty() ? QString() : kind + QLatin1Char(' ') + number;
}

QString Row_Words::Number(qint64 document) { return Known(document).second; }

QString Row_Words::Equity(qint64 equity) {
    const auto known = equities_.find(equity);
    if (known != equities_.end()) return known->second;
    orv::db::Recordset rs(c_);
    rs.Open(QStringLiteral("SELECT EM_SHORTNAME FROM ZB_EQUITYMST WHERE EM_ID = ?"), {equity});
    return equities_[equity] = Equity_Words(rs.Eof() ? QString() : rs["EM_SHORTNAME"].Str(), equity);
}

QString Row_Words::Of(qint64 document, qint64 line, qint64 equity, const QDate& day) {
    const QString doc = Document(document);
    return (doc.isEmpty() ? QString() : QStringLiteral("%1 line %2, ").arg(doc).arg(line)) +
           QStringLiteral("%1, %2").arg(Equity(equity), Contract_Day_Words(day));
}

QString Row_Words::After(qint64 document, qint64 line, qint64 equity, const QDate& day) {
    if (Document(document).isEmpty()) return QString();
    return QStringLiteral(" (%1)").arg(Of(document, line, equity, day));
}

QString Row_Words::Row_After(qint64 row) {
    orv::db::Recordset rs(c_);
    rs.Open(QStringLiteral("SELECT ET_TRXID_MAIN, ET_SRNO_MAIN, ET_EQUITY_ID, ET_EQCONTRACT_DATE FROM ZB_EQUITY_TRX"
                           " WHERE ET_TRXID = ?"),
            {row});
    if (rs.Eof() || rs["ET_TRXID_MAIN"].IsNull()) return QString();
    return After(rs["ET_TRXID_MAIN"].Lng(), rs["ET_SRNO_MAIN"].Lng(), rs["ET_EQUITY_ID"].Lng(), rs["ET_EQCONTRACT_DATE"].Date());
}

QString Row_Words::Lot(qint64 lot) {
    const auto known = lots_.find(lot);
    if (known != lots_.end()) return known->second;
    orv::db::Recordset rs(c_);
    rs.Open(QStringLiteral("SELECT ET_TRXID_MAIN, ET_SRNO_MAIN, ET_EQCONTRACT_DATE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {lot});
    if (rs.Eof()) return lots_[lot] = QStringLiteral("lot %1, which is gone,").arg(lot);
    const QString doc = rs["ET_TRXID_MAIN"].IsNull() ? QString() : Document(rs["ET_TRXID_MAIN"].Lng());
    const QString day = Contract_Day_Words(rs["ET_EQCONTRACT_DATE"].Date());
    return lots_[lot] = doc.isEmpty() ? QStringLiteral("lot %1 (contracted %2)").arg(lot).arg(day)
                                      : QStringLiteral("lot %1 (%2 line %3, %4)").arg(lot).arg(doc).arg(rs["ET_SRNO_MAIN"].Lng()).arg(day);
}

} // namespace orv::server
