#include "equity/forms/Equity_Report_Kit.h"

#include "app/App_Conn.h"
#include "app/Text_Reports.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Recordset.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>

namespace orv::equity {

using namespace orv::ui;

void Pick_Equity_Id(QLineEdit* id, QLineEdit* desc) {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT EM_ID, EM_SHORTNAME AS Equity_Name FROM ZB_EQUITYMST ORDER BY EM_SHORTNAME, EM_ID"),
                  App_Conn(), 2, QStringLiteral("Select Equity"), 500, 500);
    const Lov_Picker pick = Get_Lov_Object();
    id->setText(pick.Get_Column_1());
    desc->setText(pick.Get_Column_1().isEmpty() ? QString() : pick.Get_Column_2());
}

bool Check_Equity_Id(QLineEdit* id, QLineEdit* desc) {
    const QString text = id->text().trimmed();
    if (text.isEmpty()) return true;
    bool number = false;
    const qint64 value = text.toLongLong(&number);
    if (number) {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT EM_ID, EM_SHORTNAME FROM ZB_EQUITYMST WHERE EM_ID = ?"), {value});
        if (rs.RecordCount() > 0) {
            id->setText(rs[0].Str());
            desc->setText(rs[1].Str());
            return true;
        }
    }
    MsgBox(QStringLiteral("No such equity exists"), vbOKOnly);
    desc->clear();
    return false;
}

void Pick_Equity_Group(QLineEdit* box, const QString& title, bool byDescription) {
    if (byDescription)
        Pick_Into(box,
                  QStringLiteral("SELECT SM_DESC, SM_CODE, SM_REF FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 24"
                                 " AND SM_CODE <> '00' ORDER BY SM_DESC"),
                  {}, title, 2, 1, 1);
    else
        Pick_Into(box,
                  QStringLiteral("SELECT SM_CODE, SM_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 24"
                                 " AND SM_CODE <> '00' ORDER BY SM_CODE"),
                  {}, title, 1, 2, 2);
}

QString Pick_One_Company(QLineEdit* box, const QString& method) {
    const Lov_Picker pick =
        method.isEmpty()
            ? Pick_Into(box, QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description FROM ZB_COMPANYMST"
                                            " ORDER BY CP_COMPANYID"),
                        {}, QStringLiteral("Select Company"), 1, 2, 2)
            : Pick_Into(box,
                        QStringLiteral("SELECT CP_COMPANYID AS Code, CP_NAME AS Description, CP_EQUITY_PL_METHOD"
                                       " FROM ZB_COMPANYMST WHERE CP_EQUITY_PL_METHOD = ? ORDER BY CP_COMPANYID"),
                        {method}, QStringLiteral("Select Company"), 1, 2, 2);
    return pick.Chosen() && !method.isEmpty() ? pick.Get_Column(3) : QString();
}

void Print_Report_Grid(PrintGrid& pg, const QString& fileName, const QString& title, const QString& companyHeading,
                       int printOption) {
    VSFlexGrid& g = *pg.Inner_Grid;
    std::vector<int> widths;
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    pg.SetCompany_Heading(companyHeading);
    pg.SetReport_Title(title);
    pg.SetPrint_Option(printOption);
    pg.SetPrint_Mode(printOption);
    pg.SetOutput_File(g_AppDataPath + QStringLiteral("\\") + fileName);
    pg.Print_To_File(widths, true);
    Print_File(pg.Output_File());
}

} // namespace orv::equity
