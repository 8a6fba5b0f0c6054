#pragma once
#include <QString>

// Opening the document behind a listed ledger line of a query grid (the
// party ledger, the expense query's lines): the document code of the
// line's transaction type in the company, then the form of that code
// through Open_Ledger_Document, view-only unless the user holds the form's
// program.
namespace orv::parties {

struct Grid_Line_Document {
    int company = 0;
    QString trxId;        // the row's document id cell; empty or 0 opens nothing
    QString trxType;
    QString partyType;    // empty: a voucher without a party
    QString jvTrx;        // the kind of a generated journal
    QString knownCode;    // a code found for the row before, kept when the look-up finds none
};

// The document code found (or the known one); empty when there is none.
// Whether a form opened is Open_Ledger_Document's to decide; nothing is
// shown when none does.
QString Open_Grid_Line_Document(const Grid_Line_Document& line);

} // namespace orv::parties
