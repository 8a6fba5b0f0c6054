#pragma once
#include "banking/core/Bank_Reversal.h"
#include "platform/ui/Form_Fwd.h"

class UserControl1;

// The reversal of document `trxId` as a reversal panel chose it: the reason
// as typed, the chosen period and its open run, and the date.
Bank_Reversal_Request Reversal_Request(qint64 trxId, const UserControl1& period, const orv::ui::DTPicker& date,
                                       const QPlainTextEdit& reason);

// Reverse_Or_Refuse run from a form's handler: what it throws is shown by the
// guard (after the rollback) and turned into the outcome, and
// Reversed_Message() is shown once the document was reversed, the journal it
// posted named below it (Reversed_Words). A document with
// no rows is Refused, saying nothing.
Bank_Reversal_Result Reverse_Bank_Document(const Bank_Reversal_Request& request);
