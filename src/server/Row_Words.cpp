/*
 * Turns ids, codes and dates into the words shown to the user. The free functions build a phrase
 * from values the caller already holds, while Read_Document and Document_Names fetch a document's
 * type and number first. Row_Words sits on top for one connection: Known, Equity and Lot look in
 * their maps before reading, and Of, After, Called and Journal put their phrases together from
 * such answers. What is kept is not read again, so a Row_Words goes on giving a document, equity
 * or lot the words of its first read.
 */
#include "server/Row_Words.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

namespace orv::server {

QString Capitalised(QString words) {
    if (!words.isEmpty()) words[0] = words[0].toUpper();
    return words;
}

QString Within_Sentence(QString words) {
    if (!words.isEmpty()) words[0] = words[0].toLower();
    return words;
}

QString Day_Words(const QDate& day) { return day.toString(QStringLiteral("dd-MMM-yyyy")); }

QString Contract_Day_Words(const QDate& day) {
    // An invalid date would format to an empty text and leave a hole in the sentence.
    return day.isValid() ? Day_Words(day) : QStringLiteral("no contract date");
}

QString Equity_Year_Words(const QString& label, const QDate& start, const QDate& end) {
    if (!label.trimmed().isEmpty()) return QStringLiteral("equity year ") + label.trimmed();
    return QStringLiteral("the equity year %1 to %2").arg(Day_Words(start), Day_Words(end));
}

QString Equity_Words(const QString& shortName, qint64 equityId) {
    const QString name = shortName.trimmed();
    return name.isEmpty() ? QStringLiteral("equity %1").arg(equityId) : name;
}

QString Document_Kind_Words(int docCode) {
    switch (docCode) {
    case Bill_Doc_Code: return QStringLiteral("bill");
    case Equity_Journal_Doc_Code: return QStringLiteral("equity journal");
    case Journal_Doc_Code: return QStringLiteral("journal");
    default: return QStringLiteral("document");
    }
}

QString Document_Kind_Words(const QString& docCode) {
    // The code as stored, blanks aside: a text that is no code of a kind of
    // its own ("07", "") is a document.
    const QString code = docCode.trimmed();
    for (const int kind : {Bill_Doc_Code, Equity_Journal_Doc_Code, Journal_Doc_Code})
        if (code == QString::number(kind)) return Document_Kind_Words(kind);
    return Document_Kind_Words(0);
}

QString Unnumbered_Document_Words(qint64 trxId) { return QStringLiteral("document %1").arg(trxId); }

// The type decides first: " EB " with 12 gives "EB 12", but a blank type falls back to the id even
// when a number is held.
QString Document_Name(const QString& trxType, std::optional<qint64> docNo, qint64 trxId) {
    const QString type = trxType.trimmed();
    if (type.isEmpty()) return Unnumbered_Document_Words(trxId);
    if (!docNo) return type;
    return type + QLatin1Char(' ') + QString::number(*docNo);
}

QString Document_Words(const QString& docCode, const QString& trxType, std::optional<qint64> docNo, qint64 trxId) {
    return Document_Kind_Words(docCode) + QLatin1Char(' ') + Document_Name(trxType, docNo, trxId);
}

Held_Document Read_Document(orv::db::Connection& c, qint64 trxId) {
    // Every line of a document carries its type and number: the first
    // numbered one says.
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT d.TM_TRXTYPE, d.TM_DOCNO, x.TRX_DOCCODE FROM ZB_FIN_TRXMAIN d LEFT JOIN ZB_TRXTYPE x"
                           " ON x.TRX_COMPANY = d.TM_SRC_COMPANY AND x.TRX_TYPE = d.TM_TRXTYPE WHERE d.TM_TRXID = ?"
                           " ORDER BY CASE WHEN d.TM_DOCNO IS NULL THEN 1 ELSE 0 END, d.TM_SRNO"),
            {trxId});
    Held_Document d;
    d.held = !rs.Eof();
    d.numbered = d.held && !rs["TM_DOCNO"].IsNull();
    d.kind = Document_Kind_Words(d.held ? rs["TRX_DOCCODE"].Str() : QString());
    d.name = Document_Name(d.held ? rs["TM_TRXTYPE"].Str() : QString(),
                           d.numbered ? std::optional<qint64>(rs["TM_DOCNO"].Lng()) : std::nullopt, trxId);
    return d;
}

std::map<qint64, QString> Document_Names(orv::db::Connection& c, const std::vector<qint64>& trxIds) {
    std::map<qint64, QString> out;
    if (trxIds.empty()) return out;
    // Each id asked for gets its fallback name first, so one the query finds no row for still has
    // an entry.
    for (const qint64 id : trxIds) out[id] = Document_Name({}, std::nullopt, id);
    const orv::db::Sql_Filter which = orv::db::In(QStringLiteral("TM_TRXID"), QVariantList(trxIds.begin(), trxIds.end()));
    orv::db::Recordset rs(c);
    // Every line of a document carries its type and number: its first says.
    rs.Open(QStringLiteral("SELECT TM_TRXID, TM_TRXTYPE, TM_DOCNO FROM ZB_FIN_TRXMAIN WHERE 1 = 1") + which.Sql() +
                QStringLiteral(" ORDER BY TM_TRXID, TM_SRNO"),
            which.Values());
    qint64 last = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 id = rs["TM_TRXID"].Lng();
        // Rows come grouped by id, lowest line first, so a repeat of the last id is a later line
        // of a document already named.
        if (id == last) continue;
        last = id;
        out[id] = Document_Name(rs["TM_TRXTYPE"].Str(), rs["TM_DOCNO"].IsNull() ? std::nullopt : std::optional<qint64>(rs["TM_DOCNO"].Lng()), id);
    }
    return out;
}

QString Sale_Words(const QString& document, const QString& equity, const QDate& day) {
    // An empty document means the carry-forward, and the equity is then left out of the words.
    if (document.isEmpty()) return QStringLiteral("the year-end carry-forward of %1").arg(Day_Words(day));
    return QStringLiteral("sale %1 of %2 %3")
        .arg(document, equity,
             day.isValid() ? QStringLiteral("contracted ") + Day_Words(day) : QStringLiteral("without a contract date"));
}

// Finds or reads a document's kind and name. An id of 0 is never looked up, and a document unheld
// or unnumbered is kept as an empty pair, so that answer too costs one read at most. The reference
// stays good while other documents are added, since a std::map does not move its entries.
const std::pair<QString, QString>& Row_Words::Known(qint64 document) {
    const auto known = documents_.find(document);
    if (known != documents_.end()) return known->second;
    std::pair<QString, QString> name;
    if (document) {
        const Held_Document d = Read_Document(c_, document);
        if (d.numbered) name = {d.kind, d.name};
    }
    return documents_[document] = name;
}

QString Row_Words::Document(qint64 document) {
    const auto& [kind, number] = Known(document);
    return number.isEmpty() ? QString() : kind + QLatin1Char(' ') + number;
}

QString Row_Words::Number(qint64 document) { return Known(document).second; }

QString Row_Words::Journal(qint64 journal) {
    const QString number = Number(journal);
    return number.isEmpty() ? QString::number(journal) : QStringLiteral("%1 (%2)").arg(journal).arg(number);
}

QString Row_Words::Called(qint64 document) {
    const QString named = Document(document);
    return named.isEmpty() ? Unnumbered_Document_Words(document) : named;
}

QString Row_Words::Equity(qint64 equity) {
    const auto known = equities_.find(equity);
    if (known != equities_.end()) return known->second;
    orv::db::Recordset rs(c_);
    rs.Open(QStringLiteral("SELECT EM_SHORTNAME FROM ZB_EQUITYMST WHERE EM_ID = ?"), {equity});
    // An equity with no row is kept under its fallback name, so it is not read for again.
    return equities_[equity] = Equity_Words(rs.Eof() ? QString() : rs["EM_SHORTNAME"].Str(), equity);
}

// The line number goes with the document: without a numbered one, only the equity and date are
// left.
QString Row_Words::Of(qint64 document, qint64 line, qint64 equity, const QDate& day) {
    const QString doc = Document(document);
    return (doc.isEmpty() ? QString() : QStringLiteral("%1 line %2, ").arg(doc).arg(line)) +
           QStringLiteral("%1, %2").arg(Equity(equity), Contract_Day_Words(day));
}

// Of would still give the equity and date for an unnumbered document, so the test for one comes
// first.
QString Row_Words::After(qint64 document, qint64 line, qint64 equity, const QDate& day) {
    if (Document(document).isEmpty()) return QString();
    return QStringLiteral(" (%1)").arg(Of(document, line, equity, day));
}

QString Row_Words::Row_After(qint64 row) {
    orv::db::Recordset rs(c_);
    rs.Open(QStringLiteral("SELECT ET_TRXID_MAIN, ET_SRNO_MAIN, ET_EQUITY_ID, ET_EQCONTRACT_DATE FROM ZB_EQUITY_TRX"
                           " WHERE ET_TRXID = ?"),
            {row});
    // A row that is gone or belongs to no document gives nothing to append. The row itself is read
    // at each call, as only its document and equity are kept.
    if (rs.Eof() || rs["ET_TRXID_MAIN"].IsNull()) return QString();
    return After(rs["ET_TRXID_MAIN"].Lng(), rs["ET_SRNO_MAIN"].Lng(), rs["ET_EQUITY_ID"].Lng(), rs["ET_EQCONTRACT_DATE"].Date());
}

QString Row_Words::Lot(qint64 lot) {
    const auto known = lots_.find(lot);
    if (known != lots_.end()) return known->second;
    orv::db::Recordset rs(c_);
    rs.Open(QStringLiteral("SELECT ET_TRXID_MAIN, ET_SRNO_MAIN, ET_EQCONTRACT_DATE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {lot});
    // The closing comma is part of the phrase, so the caller's sentence can run straight on.
    if (rs.Eof()) return lots_[lot] = QStringLiteral("lot %1, which is gone,").arg(lot);
    const QString doc = rs["ET_TRXID_MAIN"].IsNull() ? QString() : Document(rs["ET_TRXID_MAIN"].Lng());
    const QString day = Contract_Day_Words(rs["ET_EQCONTRACT_DATE"].Date());
    return lots_[lot] = doc.isEmpty() ? QStringLiteral("lot %1 (contracted %2)").arg(lot).arg(day)
                                      : QStringLiteral("lot %1 (%2 line %3, %4)").arg(lot).arg(doc).arg(rs["ET_SRNO_MAIN"].Lng()).arg(day);
}

} // namespace orv::server
