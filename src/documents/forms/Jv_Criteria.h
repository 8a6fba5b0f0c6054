#pragma once
#include "platform/ui/Form_Fwd.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace orv::db { class Recordset; class Sql_Filter; }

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

// What a document finder searches by besides its criteria: the status
// options (All, Not Posted, Posted, Cancelled, each finder laying them out in
// its own order) and the Entered By box with the user's name beside it.
struct Doc_Status_Filter {
    // The options as the voucher finders lay them out: All, Not Posted,
    // Posted, Cancelled.
    void Add_Status_Options(orv::ui::Form_Rows& rows);
    // "N", "Y" or "C" for the option chosen; empty for All.
    QString Status_Flag() const;

    QRadioButton* Opt_All = nullptr;
    QRadioButton* Opt_NotPosted = nullptr;
    QRadioButton* Opt_Posted = nullptr;
    QRadioButton* Opt_Cancel = nullptr;
    QLineEdit* txt_EnterBy = nullptr;
    QLineEdit* txt_EnterBy_Name = nullptr;
};

// The pick of the user who entered the documents: the short name into the
// box, the name beside it; both emptied when nothing is chosen.
void Pick_Entered_By(QLineEdit* box, QLineEdit* name);

// Runs a finder's search into `rs`; a failure of the database is refused
// with its description alone.
void Open_Finder_Search(orv::db::Recordset& rs, const QString& sql, const QVariantList& values);

// Fills a finder's grid from a search: refuses with "There are no documents
// matching your query criteria" when nothing was found (the grid keeps its
// rows); else every body cell is emptied, the i-th result goes into row i
// (the grid gains rows, never loses any) and row 1 becomes current.
void Fill_Finder_Grid(orv::ui::VSFlexGrid& grid, orv::db::Recordset& rs,
                      const std::function<QStringList(orv::db::Recordset&)>& cells);

// A finder's result grid: its headings, 15 rows under one fixed, read-only,
// whole rows selected in cyan.
void Lay_Out_Finder_Grid(orv::ui::VSFlexGrid& grid, const QString& format);

// The buttons under a finder's results, in this order: "Excel" (the grid
// exported through the print grid), "Close", "Back" to the criteria and
// "Show Details" with the given picture.
void Add_Finder_Result_Buttons(QWidget* frame, QBoxLayout& layout, orv::ui::VSFlexGrid& grid, orv::ui::PrintGrid& pg,
                               const char* showPicture, std::function<void()> close, std::function<void()> back,
                               std::function<void()> show);

// The first cells of a finder's row: type, number, date ("dd-MMM-yyyy")
// and period ("mon-yyyy") of the row's document.
QStringList Doc_Key_Cells(orv::db::Recordset& rs);

// A finder's date-time cell: "dd-mm-yyyy DDD HH:MM:SS" (two blanks before
// the weekday when asked); empty for none.
class QDateTime;
QString Finder_Stamp(const QDateTime& when, bool twoBlanks = false);
