#pragma once
#include <QDate>
#include <QString>

// The line grid's side of the tax dialog ("Tax Details"): what a tax line
// hands to it and what comes back. The dialog belongs to the tax codes'
// area; this is the one place the grid reaches it.
namespace orv::entry {

struct Tax_Request {
    bool existing = false;   // the line has a tax code: the dialog shows its values
    QString taxType;         // the GL code's tax type
    QString glCode;
    QString partyTdsCode;    // the header party's own TDS code: preset, and no other may be picked
    double partyTdsRate = 0;
    // A new tax line:
    double taxable = 0;      // the document's debit total or net amount as shown
    QDate docDate;
    // An existing tax line:
    QString taxCode, taxableText, percText, taxDrCr;
    double taxAmount = 0;
};

struct Tax_Result {
    bool shown = false;      // the dialog came up
    bool ok = false;         // closed with OK
    QString taxCode, taxable, perc, taxDrCr;
    double taxAmount = 0;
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
