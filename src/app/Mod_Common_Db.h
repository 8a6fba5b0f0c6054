#pragma once
#include "platform/db/Recordset.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The small procedures every form uses to reach the database. They keep no
// state and borrow the session's one shared connection.

// Points the recordset at the shared connection. Our recordsets always
// fetch the whole result at Open and are read-only, so that is all there is
// to set.
void Init_Recordset(orv::db::Recordset& rs);

// "5-Dec-2026": day without a leading zero, English month abbreviation, year.
// For report lines and for the rare statement text that must carry a date
// (list-of-values queries); a statement otherwise binds the date.
QString Format_Sql_Date(const QDate& date);
QString Format_Sql_Date(const QDateTime& date);

// Doubles every single quote, then trims blanks (spaces only) at both ends.
// Only for a typed value that must stand quoted inside a query text handed
// to the list-of-values picker; everywhere else values are bound.
QString Escape_Sql_Quotes(const QString& text);

// A LIKE pattern that finds the text anywhere in a value, the text's own
// '%', '_' and '!' matching only themselves; bind it to "... LIKE ? ESCAPE '!'".
QString Like_Contains(const QString& text);
// The text as a LIKE pattern that matches only itself (a code picked from a
// list); bound to the same "... LIKE ? ESCAPE '!'".
QString Like_Literal(const QString& text);
// An optional code filter: the code as Like_Literal, or "%" (every row whose
// column holds a value) when no code is given or the code is "%" alone, which
// callers pass for "all"; bound to "... LIKE ? ESCAPE '!'".
QString Like_Code_Or_All(const QString& code);
// Text the user typed as a pattern of his own: its '%' any run of characters,
// its '_' any one, anything else (the escape character '!' too) itself, so a
// text without them matches whole; "%" when nothing was typed. Bound to the
// same "... LIKE ? ESCAPE '!'".
QString Like_Typed_Or_All(const QString& text);

// The database server's date and time of day: the business day and time
// (orv::session::Business_Now).
QDateTime Get_Server_Date();

// The id of a new document, from SEQ_Trxmain_Trxid. Drawn once per
// document, inside the save transaction, before its first row is written.
// A value beyond what TM_TRXID holds (a signed 32-bit number) fails with an
// overflow error.
orv::doc::Trx_Id Get_Next_Trx_Id();
// A drawn document id as the client holds it, with the same overflow check.
orv::doc::Trx_Id Checked_Trx_Id(qint64 id);
