#pragma once
#include <QString>

#include <span>

// The kinds of saved documents that the program tells apart to act on them
// (their rights, their finder, the window that shows them, their reversal):
// one row a kind, declared once below and read by everything that decides by
// kind. A row gives the document code, the marks its rows carry, its place
// in the bank and cash finder (the view type and what the finder shows of
// it), the program whose grant reverses it and, through that program's
// finder, every program of the kind, and the window that shows a saved
// document of the kind. Each kind's reversal (its checks and companion rows)
// is a function of its domain, registered by that domain against the kind's
// row (banking/core/Document_Kinds.h); a row left without one fails the
// start-up.
//
// The bank and cash finder's programs take their view type from here: the
// program table's entry of a kind's program opens the kind's finder with the
// kind's view type (schema/Program_Table.h), and an entry of that finder
// that is no kind's program cannot be read.

// What tells a document of the kind from the other kinds of its code.
enum class Kind_Mark {
    Party,         // its header row (the lowest TM_SRNO) names a party
    No_Party,      // its header row names none
    Equity_Trade,  // an equity trade's: lot rows of its own (ZB_EQUITY_TRX), or a broker on its header row
                   // (party type "S") with the equity segment (deal type "Q")
    Jv_Trx,        // a row of it carries the kind's TM_JVTRX
    Code,          // the code alone
};

enum class Doc_Kind {
    Bank_Voucher,
    Misc_Bank_Voucher,
    Bank_Receipt,
    Misc_Bank_Receipt,
    Equity_Bank_Voucher,
    Equity_Bank_Receipt,
    Misc_Cash_Voucher,
    Misc_Cash_Receipt,
    Conveyance_Bank_Voucher,
    Cash_Voucher,
    Cash_Receipt,
    Conveyance_Cash_Voucher,
    Claim_Cash_Voucher,
    Equity_Bill,
    Equity_Journal,
    Expense_Voucher,
    Expense_Refund,
    Rcm_Invoice,
};

// What the bank and cash finder (Fnd_BCRV) shows of a kind of its own, and
// how the voucher viewer shows a document of it.
struct Finder_Face {
    const char* caption = nullptr;        // the finder's caption
    const char* partyLabel = nullptr;     // "Party", "Broker"; nullptr: the party criterion hidden
    const char* numberLabel = nullptr;    // "Voucher No." or "Receipt No."
    bool partyless = false;               // the search keeps header rows without a party only
    char accountClass = 0;                // the accounts offered: 'B' bank, 'C' cash
    const char* newForm = nullptr;        // the entry form New shows
    const char* viewerCaption = nullptr;  // the viewer's document name; nullptr: the viewer does not show it
    bool viewerNoDeal = false;            // the viewer's line grid hides Form and Deal No too
};

struct Document_Kind_Row {
    Doc_Kind kind;
    const char* name;     // what a refusal calls the kind
    int docCode;          // TRX_DOCCODE of its transaction types
    Kind_Mark mark;
    int jvTrx;            // the TM_JVTRX of a Jv_Trx mark; 0 for the others
    int viewType;         // its value of the bank and cash finder's ViewType; -1: no kind of that finder
    const char* finder;   // the finder whose program table entries are the kind's programs
    const char* program;  // the kind's program whose grant reverses it
    const char* opens;    // the window that shows a saved document of the kind
    Finder_Face face;     // the bank and cash kinds' (viewType >= 0)
};

// Every kind, in the order of the enumeration.
std::span<const Document_Kind_Row> Document_Kinds();
const Document_Kind_Row& Kind_Row(Doc_Kind kind);
// The kind of a view type of the bank and cash finder; nullptr for a value
// no kind has (3, and any outside 0 to 13).
const Document_Kind_Row* Kind_Of_View_Type(int viewType);
// The kind whose program is the name and that has a view type; nullptr for
// any other name.
const Document_Kind_Row* View_Kind_Of_Program(const QString& program);
// The bank and cash kind of a code told from its header row alone (with or
// without a party): the kind the viewer shows such a document as. nullptr
// for a code of no bank and cash kind.
const Document_Kind_Row* Plain_Kind_Of(int docCode, bool hasParty);
// The bank and cash kind whose New opens the entry form (by its class name)
// on an account of the class; nullptr when no finder opens it.
const Document_Kind_Row* Kind_Of_New_Form(const QString& form, char accountClass);

// The setting that narrows the kind's finder to its programs
// ("Fnd_BCRV.ViewType=5"); empty for a kind of no view type.
QString Kind_Setting(const Document_Kind_Row& kind);
// The same for a view type, as the program table writes it.
QString View_Type_Setting(int viewType);
