#pragma once
#include <QDate>
#include <QPointer>
#include <QString>

#include "platform/db/Typed_Figure.h"

namespace orv::ui { class DTPicker; }

// What a voucher form's header tells its line grid: the header party, the
// TDS code and rate remembered for that party, and the form's document-date
// box. One copy for the process; the voucher form in use sets it through
// Set_Header_Party, Check_Party_TDS and Set_Date_Control (Header_Checks.h);
// a form's grid set-up starts it without a header party by calling
// Set_Header_Party() with no arguments.
extern QString g_HeaderPartyCode;
extern QString g_HeaderPartyType;  // a party type letter ("S", "C", "D", "O", ...)
extern QString g_HeaderTdsCode;    // the header party's TDS tax code; empty when none is accepted
extern orv::money::Figure g_HeaderTdsRate;  // its rate in percent, as kept; 0 with an empty code
// The document-date box of the form in use. Held weakly: once its form is
// gone it reads as null instead of pointing at a destroyed box.
extern QPointer<orv::ui::DTPicker> g_DocDateControl;

// The document date in the box held by g_DocDateControl; an invalid date
// when no box is held or the box holds no date.
QDate Header_Doc_Date();

// Back to the state of a fresh start, date box included (tests run many
// sessions in one process).
void Reset_Header_State();
