#pragma once
#include "platform/db/Doc_Types.h"
#include "platform/session/Session_Globals.h"

#include <QString>

// The session state: values that live for the whole run of the program.
// Strings start empty and numbers at 0.
extern long g_AppRevision;
extern QString g_ContraGL;
extern QString g_LeaseAssetPayableGL;
extern QString g_SecurityGLList;
extern QString g_SegmentDecodeList;
extern QString g_SegmentDescList;
extern QString g_SegmentComboList;
extern QString g_UserId;
extern QString g_UserShortName;
extern QString g_UserType;
extern orv::doc::Company_Id g_CompanyId;  // the login's company; null when it named none
extern QString g_ShowSalaryGL;  // the login's salary flag; a list asks the rows now (May_See_Salary_Gl_Now)
extern long g_SessionId;
// Mode globals: written by the dispatcher just before it shows a form, and
// read by that form once, when it opens.
extern int g_ViewOnly;
extern long g_FinderMode;
extern long g_ApproveMode;
extern long g_LeaseConvertMode;
extern long g_FbtMode;
extern long g_JvTrx;
extern QString g_ConvBackdateYN;
extern long g_CentreWidthAdjust;

// The one test of an administrator: the user type "A", exactly. Any other
// type (blank, "a", "A " with a blank after it, "X", ...) is a user held to
// his grants.
bool Is_Administrator_Type(const QString& user_type);
// The same test in SQL, for a query that leaves administrators out: the
// condition that a type column holds anything but an administrator's type
// (a null type is a user's too), for a WHERE clause.
QString Not_Administrator_Type_Sql(const QString& column);

// Back to the values of a fresh start (tests run many sessions in one process).
void Reset_Session_State();
