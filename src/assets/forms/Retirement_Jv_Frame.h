#pragma once
// What both retirement forms share: the sale's invoice on the entry they
// confirm, and the journal summary they show after a posted retirement (one
// pair of labels a line, and its Close button that hides it).
#include "assets/core/Retirement.h"
#include "platform/ui/Form_Fwd.h"

// The entry Retire worked on, with the invoice, customer and tax block as
// the form shows them.
orv::assets::Retirement_Entry Invoiced_Entry(orv::assets::Retirement_Entry e, const QLineEdit* invoiceNo,
                                             const orv::ui::DTPicker* invoiceDate, const QLineEdit* customer,
                                             const QLineEdit* taxBlock);

QGroupBox* Make_Retirement_Jv_Frame(QWidget* form, QBoxLayout& outer);

// Fills the labels from the posted journal and shows the frame; the profit
// line shows the form's own figure (a loss as a debit on the loss account).
void Show_Retirement_Jv(QGroupBox* frame, const orv::assets::Retirement_Jv& jv, qint64 figure);
