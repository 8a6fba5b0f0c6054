/*
 * Builds the reversal group box of a document form and fills it when a reversal starts.
 * Add_Reversal_Panel creates the controls hidden, wires the two buttons and returns a struct of
 * plain pointers to them; the widgets themselves belong to the Qt parent, so copies of the struct
 * share one panel. Open then loads period, run and date before it makes the box visible.
 */
#include "documents/forms/Reversal_Panel.h"

#include "app/kit/UserControl1.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"

#include <QBoxLayout>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace orv::ui;

void Reversal_Panel::Open(int company, const QString& periodText, const QDate& docDate) const {
    rev_period->Init_Connection(company);
    rev_period->Set_Text(periodText);
    // The run is read only after Set_Text has settled the period, otherwise the box would show the
    // run from before that choice.
    rev_suplno->setText(rev_period->supl_no);
    DTP_RevDate->Set_Value(docDate);
    Frame_Reverse->setVisible(true);
    Frame_Reverse->raise();
}

Reversal_Panel Add_Reversal_Panel(QWidget& form, QBoxLayout& outer, std::function<void()> ok, const QString& caption,
                                  const char* captionName) {
    Reversal_Panel p;
    p.Frame_Reverse = Named(new QGroupBox(&form), "Frame_Reverse");
    Form_Rows rows(p.Frame_Reverse, true);
    // A caption given without a captionName gets the object name "Label17".
    if (!caption.isEmpty()) rows.Add(Named(new QLabel(caption, p.Frame_Reverse), captionName ? captionName : "Label17"));
    p.rev_period = Named(new UserControl1(p.Frame_Reverse), "rev_period");
    rows.Add(p.rev_period, caption.isEmpty() ? QStringLiteral("Period") : QString());
    p.rev_suplno = rows.Text("rev_suplno", QString(), {.max = 2, .readOnly = true, .noFocus = true});
    p.DTP_RevDate = rows.Date("DTP_RevDate", QStringLiteral("Doc. Date"));
    p.Txt_Reason = Named(new QPlainTextEdit(p.Frame_Reverse), "Txt_Reason");
    rows.Add(p.Txt_Reason, QStringLiteral("Reason"));
    auto* okButton = Named(new QPushButton(QStringLiteral("Ok"), p.Frame_Reverse), "cmd_reverse_ok");
    auto* close = Named(new QPushButton(QStringLiteral("Close"), p.Frame_Reverse), "cmd_rev_close");
    rows.Add(okButton);
    rows.Add(close);
    p.Frame_Reverse->setVisible(false);
    outer.addWidget(p.Frame_Reverse);
    On(okButton, &QPushButton::clicked, &form, std::move(ok));
    // The handler copies the frame pointer because `p` is a local that is gone once the function
    // returns.
    QGroupBox* frame = p.Frame_Reverse;
    On(close, &QPushButton::clicked, &form, [frame] { frame->setVisible(false); });
    return p;
}
