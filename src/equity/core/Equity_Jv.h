#pragma once
// The equity journal (document code 19): a journal whose lines on inventory
// GL codes buy shares into new lots and sell them out of lots the form has
// staged; saved and posted in one transaction.
#include "documents/core/Jv_Doc.h"

#include <optional>

namespace orv::equity {

// The checks before the save: the journal's (date in the period unless a
// saved journal is shown, company, type, lines, balanced totals) and each
// equity line's (broker, exchange, type, settlement, purchase or sale,
// contract date, equity, shares and rate, both above 0; a purchase on the
// debit, a sale on the credit).
orv::jv::Jv_Refusal Validate_Equity_Jv(const orv::jv::Jv_Header& h, const orv::jv::Ledger_Lines& lines, bool loaded);

// Writes a new journal of the lines in the caller's transaction on `c`:
// numbered, its lines written with their equity columns, a lot for each
// purchase on an inventory GL, the form's staged rows of its sale lines
// filed as sale rows (a sale line whose shares differ from its staged rows is
// refused; rows of lines no longer sales are dropped), the staging emptied,
// and the journal posted. Throws Bill_Refusal, Posting_Refusal or orv::db::DbError, for the
// caller to roll back. Returns the number; h.trxId is the journal's id.
orv::doc::Doc_No Write_Equity_Jv(orv::db::Connection& c, orv::jv::Jv_Header& h, const orv::jv::Ledger_Lines& lines,
                                 qint64 token);

// Whether a line buys or sells shares on an inventory GL code.
bool Is_Equity_Purchase(const orv::entry::Ledger_Line& l);
bool Is_Equity_Sale(const orv::entry::Ledger_Line& l);

} // namespace orv::equity
