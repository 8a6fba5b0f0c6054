#pragma once
// The journal summary both retirement forms show after a posted retirement:
// one pair of labels a line, and its Close button that hides it.
#include <QString>
#include <functional>
#include <optional>

class QBoxLayout;
class QGroupBox;
class QWidget;
namespace orv::assets { struct Retirement_Jv; }

// Runs a form's confirmation: a database error is shown as errorPrefix and
// the description (critical, "Error") after the rollback; a refusal goes on
// to the handler's guard. The posted journal, or nothing.
std::optional<orv::assets::Retirement_Jv> Run_Retirement(const std::function<orv::assets::Retirement_Jv()>& confirm,
                                                         const QString& errorPrefix);

QGroupBox* Make_Retirement_Jv_Frame(QWidget* form, QBoxLayout& outer);

// Fills the labels from the posted journal and shows the frame; the profit
// line shows the form's own figure (a loss as a debit on the loss account).
void Show_Retirement_Jv(QGroupBox* frame, const orv::assets::Retirement_Jv& jv, qint64 figure);
