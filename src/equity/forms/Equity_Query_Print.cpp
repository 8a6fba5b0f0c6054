/*
 * Collects the print widths from the grid's ColData, sets headings, option and output path, then
 * writes the file and prints it. The path must be set before Print_To_File, and Print_File comes
 * last because it sends the written file.
 */
#include "equity/forms/Equity_Query_Print.h"

#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <vector>

void Print_Equity_Query(orv::ui::PrintGrid& pg, const QString& company, const QString& title, int option,
                        const QString& fileName) {
    const orv::ui::VSFlexGrid& g = *pg.Inner_Grid;
    std::vector<int> widths;
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    pg.SetCompany_Heading(company);
    pg.SetReport_Title(title);
    pg.SetPrint_Option(option);
    pg.SetOutput_File(g_AppDataPath + QStringLiteral("\\") + fileName);
    pg.Print_To_File(widths, true);
    Print_File(pg.Output_File());
}
