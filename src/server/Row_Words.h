#pragma once
// What the user calls an equity row and what stands around it, told once:
// a day ("15-Jul-2024"), an equity year, an equity, a document ("bill EB
// 12"), a sale, and a lot or a row as the books checker's findings place it
// ("bill EB 12 line 1, Tarn Steel, 05-Jun-2024"). The refusals, the
// narrations of a weighted sale's journal, the year-end carry and the
// checker name these things by the functions here; the sentences around
// the names are each caller's own.
//
// A document is called by the code of its transaction type (TRX_DOCCODE,
// server/Document_Codes.h): the two equity documents and the plain journal
// have words of their own, every other kind is a "document".
#include "server/Document_Codes.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::server {

// Words set at the start of a sentence: their first letter raised ("bill EB
// 12 ..." -> "Bill EB 12 ...").
QString Capitalised(QString words);
// Words set inside a sentence: their first letter lowered ("Bill EB 12 ..."
// -> "bill EB 12 ...").
QString Within_Sentence(QString words);
// A day as the user reads it ("15-Jul-2024").
QString Day_Words(const QDate& day);
// A contract date as a finding shows it: Day_Words, "no contract date"
// without one.
QString Contract_Day_Words(const QDate& day);
// An equity year: "equity year 2027", or by its days ("the equity year
// 01-Apr-2026 to 31-Mar-2027") where the calendar gives it no label.
QString Equity_Year_Words(const QString& label, const QDate& start, const QDate& end);
// An equity by its short name; "equity N" without one.
QString Equity_Words(const QString& shortName, qint64 equityId);

// What a document is called by its code (TRX_DOCCODE as stored, blanks
// aside): "bill", "equity journal", "journal"; "document" for any other.
QString Document_Kind_Words(const QString& docCode);
QString Document_Kind_Words(int docCode);
// A document the ledger holds without a number, or not at all, by its id:
// "document N" (its TM_TRXID), the one name every message gives it.
QString Unnumbered_Document_Words(qint64 trxId);
// A document by its transaction type and number ("EB 12"); its type alone
// without a number; Unnumbered_Document_Words without either.
QString Document_Name(const QString& trxType, std::optional<qint64> docNo, qint64 trxId);
// A document by its kind and name ("bill EB 12", "equity journal JE 4").
QString Document_Words(const QString& docCode, const QString& trxType, std::optional<qint64> docNo, qint64 trxId);

// A document as the ledger holds it, read from its first numbered line (its
// first line when none is numbered): its kind's words and its name.
struct Held_Document {
    QString kind;           // Document_Kind_Words of its type's code
    QString name;           // Document_Name
    bool held = false;      // the ledger holds a line of it
    bool numbered = false;  // that line carries a document number
    // "bill EB 12"
    QString Words() const { return kind + QLatin1Char(' ') + name; }
};
Held_Document Read_Document(orv::db::Connection& c, qint64 trxId);

// The names of the documents (TM_TRXID), read in one statement; a document
// with no row is named "document N".
std::map<qint64, QString> Document_Names(orv::db::Connection& c, const std::vector<qint64>& trxIds);

// A sale as a refusal names it: "sale EB 12 of ACME contracted 15-Jul-2024";
// a year-end carry's closing sales (no document) "the year-end
// carry-forward of 31-Mar-2025".
QString Sale_Words(const QString& document, const QString& equity, const QDate& day);

// The words the books checker's findings place a row by, read as a finding
// needs them and kept: a finding is rare, and each document, equity and lot
// is read once however many findings name it.
class Row_Words {
public:
    explicit Row_Words(orv::db::Connection& c) : c_(c) {}
    // "bill EB 12 line 1, Tarn Steel, 05-Jun-2024": the document (left out
    // when the ledger holds it unnumbered, or not at all), the equity, the
    // contract date.
    QString Of(qint64 document, qint64 line, qint64 equity, const QDate& day);
    // " (bill EB 12 line 1, Tarn Steel, 05-Jun-2024)" after a row's ids, or
    // nothing when the ledger holds no numbered document of that id.
    QString After(qint64 document, qint64 line, qint64 equity, const QDate& day);
    // The same of a lot or sale row, read by its id.
    QString Row_After(qint64 row);
    // A lot as a finding names where it came from: "lot 2 (bill EB 11 line
    // 1, 01-Jun-2024)", "lot 2 (contracted 01-Jun-2024)" for a lot of no
    // numbered document, "lot 2, which is gone," for a lot no row holds.
    QString Lot(qint64 lot);
    QString Equity(qint64 equity);
    // "bill EB 12"; empty when the ledger holds no numbered document.
    QString Document(qint64 document);
    // Its type and number alone: "EB 12".
    QString Number(qint64 document);
    // Document, or where the ledger holds it unnumbered (or not at all) the
    // one name every finding gives such a document: "document N".
    QString Called(qint64 document);
    // A journal by its id and, where the ledger holds it numbered, its type
    // and number: "12 (ERV 303)"; "12" otherwise.
    QString Journal(qint64 journal);

private:
    orv::db::Connection& c_;
    std::map<qint64, std::pair<QString, QString>> documents_;  // kind, type and number
    std::map<qint64, QString> equities_;
    std::map<qint64, QString> lots_;
    const std::pair<QString, QString>& Known(qint64 document);
};

} // namespace orv::server
