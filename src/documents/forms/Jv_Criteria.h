#pragma once
#include "platform/ui/Form_Fwd.h"

#include <QObject>
#include <QStringList>

namespace orv::db { struct Sql_Filter; }

// The criteria the journal finders share: company (its id in the box's
// tag), transaction type of the given document codes, a number range and a
// date range that may be left empty.
class Jv_Criteria {
public:
    Jv_Criteria(QObject* form, orv::ui::Form_Rows& rows, QStringList docCodes, bool typeTyped);

    // Primes the date boxes with the financial year so far, then empties them.
    void Start_Dates();
    // Empties company, type and numbers; the dates stay.
    void Clear();
    // Adds the number, type and company conditions on the unqualified
    // ledger columns.
    void Add_Line_Conditions(orv::db::Sql_Filter& f) const;
    // Adds the date condition on `column`; false after "Specify From & To
    // dates" when only one date is given.
    void Add_Date_Condition(orv::db::Sql_Filter& f, const QString& column) const;  // throws orv::db::Refusal

    QLineEdit* txtCompanyCode = nullptr;
    QLineEdit* txtTrxtype = nullptr;
    QLineEdit* txtDocNoFrom = nullptr;
    QLineEdit* txtDocNoTo = nullptr;
    orv::ui::DTPicker* DTP_FromDt = nullptr;
    orv::ui::DTPicker* DTP_ToDt = nullptr;
};

// The pick of the user who entered the documents: the short name into the
// box, the name beside it; both emptied when nothing is chosen.
void Pick_Entered_By(QLineEdit* box, QLineEdit* name);

// Fills a finder's grid from a search: "There are no documents matching
// your query criteria" and false when nothing was found (the grid keeps its
// rows); else every body cell is emptied, the i-th result goes into row i
// (the grid gains rows, never loses any) and row 1 becomes current.
namespace orv::db { class Recordset; }
#include <functional>
bool Fill_Finder_Grid(orv::ui::VSFlexGrid& grid, orv::db::Recordset& rs,
                      const std::function<QStringList(orv::db::Recordset&)>& cells);

// The first cells of a finder's row: type, number, date ("dd-MMM-yyyy")
// and period ("mon-yyyy") of the row's document.
QStringList Doc_Key_Cells(orv::db::Recordset& rs);

// A finder's date-time cell: "dd-mm-yyyy DDD HH:MM:SS" (two blanks before
// the weekday when asked); empty for none.
class QDateTime;
QString Finder_Stamp(const QDateTime& when, bool twoBlanks = false);
