#include "app/Session_State.h"
#include "schema/Program_Table.h"
#include "platform/ui/Form.h"

#include "app/Action_Rights.h"
#include "app/Header_State.h"
#include "platform/db/Connection.h"

long g_AppRevision = 0;
QString g_ContraGL;
QString g_LeaseAssetPayableGL;
QString g_SecurityGLList;
QString g_SegmentDecodeList;
QString g_SegmentDescList;
QString g_SegmentComboList;
QString g_UserId;
QString g_UserShortName;
QString g_UserType;
orv::doc::Company_Id g_CompanyId;
QString g_ShowSalaryGL;
long g_SessionId = 0;
int g_ViewOnly = 0;
long g_FinderMode = 0;
long g_ApproveMode = 0;
long g_LeaseConvertMode = 0;
long g_FbtMode = 0;
long g_JvTrx = 0;
QString g_ConvBackdateYN;
long g_CentreWidthAdjust = 0;

namespace {

const char* const kAdministratorType = "A";

// Every transaction of the session's connection asks the user's rights
// first, from the program's start on: nothing a form writes goes around it.
const bool kRightsAskedAtEachAction = (orv::db::Connection::Set_Begin_Check(&Check_Rights_At_Begin), true);

// A form of the program table reached other than by the dispatcher acts for
// its own programs, never for the form that opened it.
QStringList Own_Programs_Of(const QString& formClass) {
    QStringList programs;
    for (const Program_Entry& e : Program_Table())
        if (e.form == formClass && !programs.contains(e.name)) programs << e.name;
    return programs;
}
const bool kOwnProgramsNamed = (orv::ui::Set_Own_Programs(&Own_Programs_Of), true);

} // namespace

bool Is_Administrator_Type(const QString& user_type) { return user_type == QLatin1String(kAdministratorType); }

QString Not_Administrator_Type_Sql(const QString& column) {
    return QStringLiteral("(%1 IS NULL OR %1 <> '%2')").arg(column, QLatin1String(kAdministratorType));
}

void Reset_Session_State() {
    g_AppRevision = 0;
    g_AppDataPath.clear();
    g_ContraGL.clear();
    g_LeaseAssetPayableGL.clear();
    g_SecurityGLList.clear();
    g_SegmentDecodeList.clear();
    g_SegmentDescList.clear();
    g_SegmentComboList.clear();
    g_UserId.clear();
    g_UserShortName.clear();
    g_UserType.clear();
    g_CompanyId = {};
    g_ShowSalaryGL.clear();
    g_SessionId = 0;
    g_ViewOnly = 0;
    g_FinderMode = 0;
    g_ApproveMode = 0;
    g_LeaseConvertMode = 0;
    g_FbtMode = 0;
    g_JvTrx = 0;
    g_ConvBackdateYN.clear();
    g_CentreWidthAdjust = 0;
    Reset_Header_State();
}
