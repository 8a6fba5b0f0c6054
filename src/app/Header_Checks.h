#pragma once
#include <QString>
#include <QStringList>

#include "platform/db/Sql_Filter.h"
#include "platform/ui/Form_Fwd.h"

namespace orv::db { class Connection; }

// The checks a voucher header makes and the filters many queries share: the
// header party and document date the line grid works with (Header_State.h),
// the TDS particulars of the header party, whether a cheque number may be
// used, the minimum balance of a bank account, the salary GL codes hidden
// from restricted users, and the settlement bank accounts.
//
// Database errors are not caught here: they reach the form's own handler.

// Takes a new header party (both empty: none) and forgets the TDS code and
// rate remembered for the last one. Every change of a voucher's header party
// calls it, and so does the set-up of a voucher's line grid.
void Set_Header_Party(const QString& partyCode = QString(), const QString& partyType = QString());

// Remembers the form's document-date box; the line grid reads the document
// date from it (Header_Doc_Date).
void Set_Date_Control(orv::ui::DTPicker* picker);

// Whether the party may be given TDS on the GL code: it must be in its
// master ("Enter Supplier", "Enter Client", "Enter Depositor", "Enter Other
// Party"), have a PAN ("PAN not available, Cannot Proceed"), and its TDS tax
// code must not be attached to another GL code ("Attached Tax Code not
// Valid for this GLCode, Valid GL : " and that GL code). On success the
// party's TDS code (possibly empty) and its rate are remembered in
// g_HeaderTdsCode and g_HeaderTdsRate; a missing PAN or a GL code that does
// not match empties them; a party missing from its master leaves them as
// they were. Only the party types "S", "C", "D" and "O" have a master to
// look in; any other type is refused without a message.
bool Check_Party_TDS(const QString& partyCode, const QString& glCode, const QString& partyType);

// Whether the number in the cheque-number box may be used on the bank
// account: it must lie in one of the account's cheque books ("Invalid
// Cheque No."), and when a ledger line of the account already carries it
// (a document of any status) the user is asked whether to proceed. A
// refused number is emptied from the box, which takes the focus. The
// hourglass shows while it runs.
bool Check_Cheque_No(QLineEdit* chequeBox, int bankCode);

// A cheque number as the books hold it: digits only ("000123").
bool Is_Cheque_Number(const QString& text);
// The save's check of every form that takes a cheque number (the check on
// leaving the box passes a text that is no number, and a paste never left
// is not checked at all): a box that holds something other than a whole
// number is emptied and refused with "Invalid Cheque No.", focus on it
// (orv::db::Refusal). An empty box is left to the form's own rule.
void Refuse_Invalid_Cheque_No(QLineEdit* chequeBox);

// Refuses (orv::db::Refusal, "Condition of minimum balance of Rs. <minimum>
// is violated,Cannot Proceed") when paying the amount would take the bank
// GL's balance (on the business day, regular run) below the minimum.
// Compared in whole paise.
void Refuse_Below_Minimum_Balance(int company, const QString& bankGlCode, qint64 voucherPaise, qint64 minimumPaise);

// Whether the logged-in user may see the salary GL codes as his rows say
// now, not as they stood at the login: an administrator (Administrator_Now),
// or a user whose employee's salary flag (EM_SHOW_SALGL_YN) is "Y", read
// through his row of this module (every such row active and its employee
// saying so: one made inactive here clears nobody here), or, without one,
// through his active rows of the other modules. Read on c, so inside the
// caller's transaction when one is open.
bool May_See_Salary_Gl_Now(orv::db::Connection& c);

// The condition that keeps the salary GL codes out of a query for a user
// who may not see them (May_See_Salary_Gl_Now, asked each time a list or a
// query is filled), to be added to the query's other conditions with its
// values: " AND tm_glcode NOT IN (?,...)" for prefix "TM" (ledger lines),
// "GM" (GL master) or "GB" (GL balances); no condition for any other prefix
// (exactly these, upper case), for an administrator and for a user whose
// salary flag is "Y".
orv::db::Sql_Filter Get_Salary_GL_Filter(const QString& prefix);

// Whether the code (blanks around it aside) is one of the salary GL codes.
bool Is_Salary_Gl_Code(const QString& glCode);

// For a write that puts or keeps lines on these GL codes, inside its
// transaction: refuses it (orv::db::Refusal, by default "Invalid GL code",
// the line cell's words; a form whose GL box words it otherwise gives its
// own) when one is a salary GL code and the user may no longer see them, so
// that a code picked while he could is not saved after. Codes that are no
// salary codes cost no read.
void Refuse_Hidden_Salary_Gl(orv::db::Connection& c, const QStringList& glCodes,
                             const QString& words = QStringLiteral("Invalid GL code"), int style = 0);

// The bank accounts whose payments and receipts carry a settlement breakup.
bool Is_Settlement_Bank(double bankCode);
