#include "banking/forms/Reversal_Request.h"

#include "app/App_Conn.h"
#include "app/kit/UserControl1.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Guard_Event.h"

#include <QPlainTextEdit>

Bank_Reversal_Request Reversal_Request(qint64 trxId, const UserControl1& period, const orv::ui::DTPicker& date,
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

Bank_Reversal_Result Reverse_Bank_Document(const Bank_Reversal_Request& request) {
    Bank_Reversal_Result result;
    // A step of the caller's action, acting for what the caller named: its
    // failure (the reversal's transaction rolled back) is shown as a guard
    // shows it, and the action goes on.
    try {
        result.journalTrxId = Reverse_Or_Refuse(request);
    } catch (const Reversal_Refused& e) {
        result.outcome = e.outcome;
        orv::ui::Show_Escaped(std::current_exception(), nullptr);
        return result;
    } catch (...) {
        orv::ui::Show_Escaped(std::current_exception(), nullptr);
        return result;
    }
    if (result.journalTrxId == 0) return result;
    result.outcome = Bank_Reversal_Outcome::Reversed;
    orv::ui::MsgBox(Reversed_Message(), orv::ui::vbInformation, QString(),
                    Reversed_Words(App_Conn(), request.trxId, result.journalTrxId));
    return result;
}
