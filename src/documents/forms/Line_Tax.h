#pragma once
#include <QDate>
#include <QString>

#include "platform/db/Typed_Figure.h"

// The line grid's side of the tax dialog ("Tax Details"): what a tax line
// hands to it and what comes back. The dialog belongs to the tax codes'
// area; this is the one place the grid reaches it.
namespace orv::entry {

struct Tax_Request {
    bool existing = false;   // the line has a tax code: the dialog shows its values
    QString taxType;         // the GL code's tax type
    QString glCode;
    QString partyTdsCode;    // the header party's own TDS code: preset, and no other may be picked
    orv::money::Figure partyTdsRate;  // its rate, as the tax code keeps it
    // A new tax line:
    qint64 taxable = 0;      // paise: the document's debit total or net amount as shown
    QDate docDate;
    // An existing tax line:
    QString taxCode, taxableText, percText, taxDrCr;
    qint64 taxAmount = 0;    // paise
};

struct Tax_Result {
    bool shown = false;      // the dialog came up
    bool ok = false;         // closed with OK
    QString taxCode, taxable, perc, taxDrCr;
    qint64 taxAmount = 0;    // paise
};

// Shows the dialog for one line; afterwards its kept values are reset for
// the next line.
Tax_Result Run_Tax_Dialog(const Tax_Request& request);
// Whether the dialog was last closed by Cancel without a tax code.
bool Tax_Cancelled();
void Reset_Tax_Cancel();
// Releases the dialog and every value it kept.
void Release_Tax_Dialog();

} // namespace orv::entry
