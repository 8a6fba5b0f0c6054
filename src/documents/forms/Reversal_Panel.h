#pragma once
#include <QString>
#include <functional>
#include "platform/ui/Form_Fwd.h"

class QDate;
class UserControl1;

// The reversal panel of the document forms (Frame_Reverse): the period the
// reversal is booked in (rev_period, its run shown in rev_suplno), the
// reversal's date (DTP_RevDate) and the reason (Txt_Reason), with "Ok"
// (cmd_reverse_ok) and "Close" (cmd_rev_close, which hides it). It stays
// hidden until Open.
struct Reversal_Panel {
    QGroupBox* Frame_Reverse = nullptr;
    UserControl1* rev_period = nullptr;
    QLineEdit* rev_suplno = nullptr;
    orv::ui::DTPicker* DTP_RevDate = nullptr;
    QPlainTextEdit* Txt_Reason = nullptr;

    // Shows it over the company's open periods, the document's own period
    // chosen when it is open (else the latest), its run, and the document's
    // date as the reversal's.
    void Open(int company, const QString& periodText, const QDate& docDate) const;
};

// Builds the panel at the end of `outer`; Ok runs `ok`. A `caption` stands
// on a line of its own above the period (a label named `captionName`);
// without one the period takes the caption "Period".
Reversal_Panel Add_Reversal_Panel(QWidget& form, QBoxLayout& outer, std::function<void()> ok,
                                  const QString& caption = QString(), const char* captionName = nullptr);
