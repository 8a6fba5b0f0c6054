/*
 * Carries a listing from its column table to the printed report. Init_Listing_Grid stores each
 * column's print width in the grid itself, and Print_Listing later reads it back from there, so
 * the grid must be set up before it is printed. The button strip merely connects the form's
 * handlers to these steps.
 */
#include "app/kit/Listing_Kit.h"

#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QColor>
#include <QPushButton>

#include <vector>

void Init_Listing_Grid(orv::ui::VSFlexGrid& g, std::initializer_list<Listing_Column> columns) {
    g.Clear();
    g.SetRows(1);
    g.SetCols(static_cast<int>(columns.size()));
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetTabBehavior(1);
    g.SetAllowUserResizing(1);
    g.SetSelectionMode(1);
    g.SetAutoSearch(2);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetFocusRect(1);
    g.SetHighLight(1);
    int c = 0;
    // The grid already has its full column count here. {"Module", 1500, 12} as first entry gives
    // column 0 a screen width of 1500 and a ColData of 12.
    for (const Listing_Column& col : columns) {
        g.SetTextMatrix(0, c, QString::fromLatin1(col.heading));
        g.SetColWidth(c, col.width);
        g.SetColData(c, col.print);
        g.SetColHidden(c, col.hidden);
        ++c;
    }
}

Listing_Buttons Add_Listing_Buttons(QWidget* form, QBoxLayout& outer, const Listing_Button_Names& n,
                                    std::function<void()> view, std::function<void()> print,
                                    std::function<void()> excel, std::function<void()> close) {
    // The handlers run after this function has returned, so whatever they capture must live as
    // long as the buttons.
    orv::ui::Button_Strip strip(form, outer);
    Listing_Buttons b;
    b.view = strip.Add(n.view, "VIEW", QStringLiteral("View"), std::move(view), n.viewLabel);
    b.print = strip.Add(n.print, "PRINT", QStringLiteral("Print"), std::move(print), n.printLabel);
    b.excel = strip.Add(n.excel, "EXCEL", QStringLiteral("Excel"), std::move(excel), n.excelLabel);
    b.close = strip.Add(n.close, "CLOSE", QStringLiteral("Close"), std::move(close), n.closeLabel);
    return b;
}

void Print_Listing(orv::ui::PrintGrid& pg, const QString& fileName, const QString& title) {
    orv::ui::VSFlexGrid& g = *pg.Inner_Grid;
    std::vector<int> widths;
    // Hidden columns give their width too, which keeps positions in step with the grid's columns.
    // Print widths of 12 and 8 make the list 12, 8, 0.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    widths.push_back(0);
    pg.SetOutput_File(g_AppDataPath + QStringLiteral("\\") + fileName);
    pg.SetReport_Title(title);
    pg.SetPrint_Option(3);
    // File name, title and option must be set before this call, and the file must be written
    // before Print_File sends it.
    pg.Print_To_File(widths, true);
    Print_File(pg.Output_File());
    orv::ui::MsgBox(QStringLiteral("Report Printed"), orv::ui::vbInformation);
}
