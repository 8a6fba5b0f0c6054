#pragma once
#include "banking/core/Bank_Reversal.h"

class QPlainTextEdit;
class UserControl1;
namespace orv::ui { class DTPicker; }

// The reversal of document `trxId` as a reversal panel chose it: the reason
// as typed, the chosen period and its open run, and the date.
Bank_Reversal_Request Reversal_Request(qint32 trxId, const UserControl1& period, const orv::ui::DTPicker& date,
                                       const QPlainTextEdit& reason);
