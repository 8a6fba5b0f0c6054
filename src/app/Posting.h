#pragma once
#include <QString>
#include <QVariant>

// Posting and cancelling a saved document through the database's posting
// routine, the guard before a journal is reversed, and the names of the
// generated-document codes (TM_JVTRX).
//
// Post_Doc and Cancel_Doc run inside the caller's transaction when one is
// open (the caller commits on true and rolls back on false) and in one of
// their own otherwise. A refusal is shown as "Error : " and its description.

bool Post_Doc(qint32& trxId);
bool Cancel_Doc(qint32& trxId);
// Post_Doc for a caller that must roll back before it tells the user: a
// refusal comes back in `refusal` ("Error : " and the description) instead
// of a message box shown inside the open transaction.
bool Post_Doc_Unshown(qint32 trxId, QString& refusal);

// False, after "Payment/Receipt already made or Document already Linked,
// Cannot reverse", when something has been paid against or linked to the
// document's own bills (compared in whole paise over its totals).
bool Check_Doc_Reversible(qint32& trxId);

// The name of a Jv_Trx_Code (a number, its text, or empty); empty for codes
// without a name.
QString Get_Jv_Trx_Desc(const QVariant& code);
