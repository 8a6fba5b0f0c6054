#pragma once
// The journal summary both retirement forms show after a posted retirement:
// one pair of labels a line, and its Close button that hides it.
#include <QtGlobal>

class QBoxLayout;
class QGroupBox;
class QWidget;
namespace orv::assets { struct Retirement_Jv; }

QGroupBox* Make_Retirement_Jv_Frame(QWidget* form, QBoxLayout& outer);

// Fills the labels from the posted journal and shows the frame; the profit
// line shows the form's own figure (a loss as a debit on the loss account).
void Show_Retirement_Jv(QGroupBox* frame, const orv::assets::Retirement_Jv& jv, qint64 figure);
