#pragma once
#include "banking/core/Bank_Reversal.h"

// Reversal of a posted expense purchase voucher: the bank and cash
// documents' reversal with the voucher's own journal code (13), texts, and
// steps: the inward bill it holds is freed in the same transaction (its
// asset-staging and GST item rows go as every reversal's do).
namespace orv::expenses {

constexpr int kJvEpvReversal = 13;

// The voucher's kind of reversal for Reverse_Bank_Document.
Reversal_Kind Epv_Reversal_Kind();

// The refusal of a reversal whose company has no open period to book the
// journal in.
QString No_Open_Period_Message();

} // namespace orv::expenses
