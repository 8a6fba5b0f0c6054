/*
 * Supplies the points at which this accrual finder differs from Accrual_Finder_Form: the options
 * and columns given to the constructor, the conditions added to the search, one extra cell in each
 * row and the form opened for the chosen document.
 */
#include "documents/forms/Fnd_IncAccJV_Dedit_Note.h"

#include "app/Posting.h"
#include "documents/forms/Upd_Debit_Note.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"

using namespace orv::ui;

namespace {

// The columns of the documents found.
namespace cols {
// Three things share this order: these keys, kFormat and the cells put together in Row_Cells. A
// column added or moved must change in all of them.
enum : int {
    TrxType, DocNo, DocDate, DebitNoteNo, Period, Particulars, TrxId, Amount, DrCr, Status, EnteredBy, EnterDate,
    UpdatedBy, UpdatedDate, ReversedBy, ReversedDate, PostedDate, Count
};
}

// The grid's headings and widths, in the order of the keys.
const char* kFormat =
    "TrxType   |Doc No.     |Doc Date        |Debit Note no.|Period        "
    "|Particulars                                                |TrxID| Amount                  | Dr/Cr "
    "|Status       |Entered By   |Enter Date             |Updated By   |Updated Date           |Reversed By      "
    "|Reversed Date          |Posted Date             ";

} // namespace

Fnd_IncAccJV_Dedit_Note::Fnd_IncAccJV_Dedit_Note()
    : Accrual_Finder_Form(QStringLiteral("Find Income Accrual JV  For updation of Debit Note"),
                          {{"Opt_All", "All"}, {"Opt_With_debitNo", "With Debit Note No."},
                           {"Opt_without_debitno", "Without Debit Note No."}},
                          false, QString::fromLatin1(kFormat),
                          {cols::DocDate, cols::TrxId, cols::Amount, cols::EnterDate}) {}

// Options count from 0 in the order given to the constructor: 1 is With, 2 is Without, and 0, All,
// adds no condition on TM_BILLNO.
void Fnd_IncAccJV_Dedit_Note::Add_Choice(orv::db::Sql_Filter& lines, orv::db::Sql_Filter& shown) const {
    lines.And(orv::db::Sql_Filter::Literal("TM_FINALISED_FLG IS NOT NULL"));
    if (Option_On(1)) shown.And(orv::db::Sql_Filter::Literal("t.TM_BILLNO IS NOT NULL"));
    if (Option_On(2)) shown.And(orv::db::Sql_Filter::Literal("t.TM_BILLNO IS NULL"));
}

QStringList Fnd_IncAccJV_Dedit_Note::Row_Cells(orv::db::Recordset& rs) {
    QStringList cells = Doc_Key_Cells(rs);
    // Inserting at 3 moves the period from 3 to 4, where cols::Period expects it.
    cells.insert(cols::DebitNoteNo, rs["TM_BILLNO"].Str());
    cells << Document_Cells(rs);
    return cells;
}

void Fnd_IncAccJV_Dedit_Note::Open_Document(qint64 trxId) {
    // The mode globals are the dispatcher's: this finder leaves them alone.
    Instance<Upd_Debit_Note>().Populate_JV(trxId);
}
