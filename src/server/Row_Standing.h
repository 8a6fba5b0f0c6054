#pragma once
// What a row of an equity holding (ZB_EQUITY_TRX) is to the weighted-average
// walk, told once: which sales stand, which rows were costed in the order
// written, which are a reversal's copies, which a reversal passes over, which
// are a year-end carry's, where a row stands in the walk and in its save's
// placing, and what a document and a sale are called to the user. Each test
// is here once in C++ and once as an SQL condition over a query's own row;
// the refusals (Wtavg_Standing), the walk and its readers (Wtavg_Walk), the
// writer's placing (Holding_Writer), the lots' rules, the year-end carry,
// the closed years' refusal (Closed_Equity_Years) and the books checker
// (Wtavg_Check, Books_Check, Books_Ties) ask them, and write none of them by
// hand.
//
// - A sale stands while it is a sale of shares (not a reversal's copy, whose
//   shares are negative) of no document (a year-end carry's closing sales,
//   which nothing reverses) or of a document not reversed (TM_STATUS "R").
// - A reversal's copy is a row of negative shares under the reversal's
//   document: it gives back what the row it copies took or brought.
// - A reversed sale and its copies are passed over: the walk, the standing
//   rule and the checker take them as if neither had been written, so that
//   a lot every sale of which was reversed may be changed.
// - A row was costed in the order written (an older book's, before the walk
//   went by date) when it is placed up to its holding's last place so
//   costed (ZB_EQUITY_WTAVG_AS_WRITTEN.WW_LAST_PLACE); such a sale stood on
//   every row placed before it, whatever their dates.
// - A year-end carry's rows are the rows of no document that are no opening
//   lot: its closing sales, and the lots it carries into the next year.
#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::server {

// ---- where a row stands in the walk

// Where a row of a year-end carry-forward stands among the rows of its day:
// its closing sales after every trade of the day, the lots it carries after
// them (the first rows of the new year).
enum class Wtavg_Stage { Trade = 0, Closing_Sale = 1, Carried_Lot = 2 };
// A carry's rows are the rows of no document that are no opening lot.
bool Is_Carried(bool ofDocument, bool opening);
Wtavg_Stage Stage_Of(bool sale, bool ofDocument, bool opening);

// A row's position in the walk: its contract date (an undated row first),
// its stage on that day, its place (none first), its id. The costing, the
// readers, the writer's refusals and the books checker order rows by it.
struct Wtavg_Walk_Key {
    QDate day;
    Wtavg_Stage stage = Wtavg_Stage::Trade;
    qint64 place = 0;
    qint64 id = 0;
    bool operator<(const Wtavg_Walk_Key& o) const;
};

// A row of one save as it is placed among the save's rows of its holding.
struct Wtavg_Placing {
    qint64 line = -1;   // its document's line (ET_SRNO_MAIN); -1 for none
    bool sale = false;
    bool copy = false;  // a reversal's copy (Is_Reversal_Copy)
    qint64 id = 0;
};
// True when `a` is placed before `b`: the rows before the copies; the rows
// by line (rows of no line first), a line's sales before its purchases,
// then by id; the copies the other way round (by line from the last, a
// line's purchases before its sales, by id from the highest), so that the
// walk retraces the document they take back.
bool Placed_Before(const Wtavg_Placing& a, const Wtavg_Placing& b);

// ---- which rows stand

// True for a reversal's copy: a row of a document (`ofDocument`) of negative
// shares.
bool Is_Reversal_Copy(bool ofDocument, qint64 qtyUnits);
// True for a sale that stands: a sale of shares, of no document or of one
// not reversed.
bool Sale_Stands(bool sale, qint64 qtyUnits, bool ofDocument, bool documentReversed);
// True for a row placed up to its holding's last place costed as written
// (`lastAsWritten`: that place; nothing for a holding without one).
bool Costed_As_Written(std::optional<qint64> place, std::optional<qint64> lastAsWritten);

// The same tests as SQL conditions, parenthesised, over a query's own row of
// ZB_EQUITY_TRX named `row` (its table or alias: a name, nothing else is
// spliced in; orv::db::DbError otherwise). Each reads what else it needs in a
// subquery of its own, so the query joins nothing for it.
QString Reversed_Document_Sql(const QString& row);  // the row's document is reversed
QString Reversal_Copy_Sql(const QString& row);
QString Sale_Stands_Sql(const QString& row);
QString Costed_As_Written_Sql(const QString& row);
QString Carried_Row_Sql(const QString& row);
// The row's document is a bill the trade import wrote (its lines are in
// ZB_EQUITY_TRX_IMPORT): the import takes no line twice, so such a sale is
// entered again in Bill-Equity.
QString Imported_Document_Sql(const QString& row);
// A sale of a reversed document, or a reversal's copy of a sale: the rows
// the walk passes over.
bool Passed_Over(bool sale, qint64 qtyUnits, bool ofDocument, bool documentReversed);
QString Passed_Over_Sql(const QString& row);

// ---- what the user calls them

// A contract date as the refusals show it ("15-Jul-2024").
QString Day_Words(const QDate& day);
// An equity year as the refusals name it: "equity year 2027", or by its
// days ("the equity year 01-Apr-2026 to 31-Mar-2027") where the calendar
// gives it no label.
QString Equity_Year_Words(const QString& label, const QDate& start, const QDate& end);
// An equity by its short name; "equity N" without one.
QString Equity_Words(const QString& shortName, qint64 equityId);
// A document as the user knows it: its transaction type and number
// ("EB 12"); its type alone without a number; "document N" (its TM_TRXID)
// without either.
QString Document_Name(const QString& trxType, std::optional<qint64> docNo, qint64 trxId);
// What a document is called by the code of its transaction type
// (TRX_DOCCODE, blanks aside): "bill" (7), "equity journal" (19), "journal"
// (15), "document" for any other.
QString Document_Kind_Word(const QString& docCode);
// The names of the documents (TM_TRXID), read in one statement; a document
// with no row is named "document N".
std::map<qint64, QString> Document_Names(orv::db::Connection& c, const std::vector<qint64>& trxIds);
// A sale as a refusal names it: "sale EB 12 of ACME contracted 15-Jul-2024";
// a year-end carry's closing sales (no document) "the year-end
// carry-forward of 31-Mar-2025".
QString Sale_Words(const QString& document, const QString& equity, const QDate& day);
// A contract date as a finding shows it: Day_Words, "no contract date"
// without one.
QString Contract_Day_Words(const QDate& day);

// The words the user knows an equity row by, as the books checker's
// findings name it, read as a finding needs them (a finding is rare: each
// document and equity is read once). The equity and the document's type and
// number are the ones the refusals show (Equity_Words, Document_Name).
class Row_Words {
public:
    explicit Row_Words(orv::db::Connection& c) : c_(c) {}
    // "bill EB 12 line 1, Tarn Steel, 05-Jun-2024": the document as the user
    // knows it (left out when the ledger holds it unnumbered, or not at all),
    // the equity's name, the contract date.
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

private:
    orv::db::Connection& c_;
    std::map<qint64, std::pair<QString, QString>> documents_;  // kind, type and number
    std::map<qint64, QString> equities_;
    std::map<qint64, QString> lots_;
    const std::pair<QString, QString>& Known(qint64 document);
};

} // namespace orv::server
