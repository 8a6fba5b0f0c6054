#pragma once
#include <QString>

// The kinds of bank and cash documents the voucher finder searches for and
// the voucher viewer shows (the forms' ViewType). One row per value 0..13;
// value 3 is set by no menu program and finds nothing.
struct Voucher_View_Kind {
    int viewType;
    const char* finderCaption;   // "" leaves the design caption
    const char* partyLabel;      // "Party", "Broker", or nullptr: party criterion hidden
    const char* numberLabel;     // "Voucher No." or "Receipt No."
    int docCode;                 // 0: none
    char partyRule;              // 'A' chosen type else any, 'N' no party, 'Q' equity broker, '-' none
    int jvTrx;                   // 0: TM_JVTRX not looked at
    char accountClass;           // 'B' bank, 'C' cash, 0 none
    const char* newForm;         // the entry form New shows; "" none
    const char* viewerCaption;   // the viewer's document name; nullptr: not shown by the viewer
};

// The row of a value; nullptr outside 0..13.
const Voucher_View_Kind* Voucher_View_Kind_Of(int viewType);

// The ViewType whose New opens the entry form (by its class name) on an
// account of the class ('B' bank, 'C' cash): the kind the form's documents
// are of. -1 when no finder opens it.
int View_Type_Of_New_Form(const char* form, char accountClass);

// The viewer's ViewType for a document of a code (10..13) with or without a
// party on its header row; -1 for any other code.
int Viewer_Type_For(int docCode, bool hasParty);

// The kind a saved document of a code (10..13) is of, told from its header
// row, whichever finder lists it: a conveyance voucher (TM_JVTRX 19) is the
// conveyance bank or cash voucher's (9, 12), an expense-claim cash voucher
// (TM_JVTRX 25) the expense cash voucher's (13), a broker's document of an
// equity trade (party type "S", deal type "Q") the equity bank voucher's or
// receipt's (5, 6); any other as Viewer_Type_For names it. -1 for any other
// code.
int Own_View_Type(int docCode, const QString& partyType, const QString& dealType, int jvTrx);
