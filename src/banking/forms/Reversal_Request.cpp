#include "banking/forms/Reversal_Request.h"

#include "app/kit/UserControl1.h"
#include "platform/ui/DTPicker.h"

#include <QPlainTextEdit>

Bank_Reversal_Request Reversal_Request(qint32 trxId, const UserControl1& period, const orv::ui::DTPicker& date,
                                       const QPlainTextEdit& reason) {
    Bank_Reversal_Request r;
    r.trxId = trxId;
    r.reason = reason.toPlainText();
    r.period = period.Period;
    r.periodStart = period.st_date;
    r.periodEnd = period.End_date;
    r.suplNo = period.supl_no;
    r.year = period.year;
    r.docDate = date.Value();
    return r;
}
