#pragma once
#include <QDate>
#include <QString>
#include <vector>

namespace orv::db { class Connection; }

// The debit note of an income accrual: its reference written on every line
// of the accrual, and its despatch and acknowledgement followed up. Nothing
// here shows a window.
namespace orv::debit_notes {

// The reference as company, type, location and number joined by "/",
// each part as given (an empty part keeps its slashes).
QString Compose_Reference(const QString& company, const QString& trxType, const QString& location, const QString& number);

// Writes the reference with the updated-by stamps on every line of the
// document, inside the caller's transaction. Throws orv::db::DbError when
// the document is no longer there (nothing updated).
void Save_Reference(orv::db::Connection& c, qint64 trxId, const QString& reference);

// The follow-up of one debit note as the list shows it.
struct Follow_Up {
    QDate sentOn;
    QString mode;       // "P" in person, "C" courier, empty
    QDate ackOn;
    QString dealer;
    QString remarks;
    bool operator==(const Follow_Up& o) const {
        return sentOn == o.sentOn && mode == o.mode && ackOn == o.ackOn && dealer == o.dealer && remarks == o.remarks;
    }
};

// A date typed into the list ("dd/MMM/yyyy", or the bare mask); invalid for
// an empty cell. ok is false for a text that is no date.
QDate Parse_List_Date(const QString& text, bool* ok);
QString List_Date_Text(const QDate& date);

// The dates of a row: "Invalid Date" when the acknowledgement comes before
// the sending or either before the journal's date; empty when they fit.
QString Check_Dates(const QDate& docDate, const QDate& sentOn, const QDate& ackOn);

struct Follow_Up_Change {
    qint64 trxId = 0;
    QString docText;     // "type/number", for the refusal
    Follow_Up loaded;    // as View read it
    Follow_Up now;       // as the list holds it
};

// Writes the changed rows inside the caller's transaction on `c`, each on
// every line of its journal and only where the journal still holds what was
// loaded; stamps the updated-by columns. Returns the refusal (for the caller
// to roll the whole save back) when another user changed a journal since,
// else empty.
QString Write_Follow_Ups(orv::db::Connection& c, const std::vector<Follow_Up_Change>& changes);

} // namespace orv::debit_notes
