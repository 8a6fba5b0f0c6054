#pragma once
#include "platform/ui/Grid_Report.h"

#include <QWidget>
#include <vector>

namespace orv::ui {

class VSFlexGrid;

// The print grid: a grid (Inner_Grid) that a report form fills, with the
// headings and settings of its two outputs, a fixed-width text report
// (Print_To_File) and a workbook (Export_To_Excel). Choosing a row (double
// click or Enter) raises Row_Chosen, by which report forms open the row's
// document.
class PrintGrid : public QWidget {
    Q_OBJECT
public:
    explicit PrintGrid(QWidget* parent = nullptr);

    VSFlexGrid* Inner_Grid = nullptr;

    // Headings and settings, under the names the forms use.
    QString Company_Heading() const { return print_.Company_Heading; }
    void SetCompany_Heading(const QString& text) { print_.Company_Heading = text; }
    QString Report_Title() const { return print_.Report_Title; }
    void SetReport_Title(const QString& text) { print_.Report_Title = text; }
    QString Output_File() const { return print_.Output_File; }
    void SetOutput_File(const QString& path) { print_.Output_File = path; }
    QString Export_Folder() const { return print_.Export_Folder; }
    void SetExport_Folder(const QString& folder) { print_.Export_Folder = folder; }
    // The further heading lines 1 to 3: Heading_Line_n, Sub_Heading_n and
    // Heading_n are the same lines.
    QString Heading_Line(int n) const { return print_.Heading_Line(n); }
    void SetHeading_Line(int n, const QString& text) { print_.Set_Heading_Line(n, text); }
    // Print settings some forms give; the layout does not depend on them.
    int Print_Option() const { return print_.Print_Option; }
    void SetPrint_Option(int value) { print_.Print_Option = value; }
    void SetPrint_Setting(int value) { print_.Print_Setting = value; }
    void SetPrint_Mode(int value) { print_.Print_Mode = value; }
    // The inner grid's number of columns (a form may set it before filling).
    int Col_Count() const;
    void SetCol_Count(int count);
    // Leaves a column out of both outputs (the screen still shows it).
    void Hide_Column(int col, bool hide = true) { print_.Hide_Column(col, hide); }

    // Writes the text report into Output_File; widths in characters, one per
    // column (a trailing extra one is ignored).
    void Print_To_File(const std::vector<int>& widths, bool flag = true, int option = 0);
    // Writes the workbook into Export_Folder and opens it where there is a
    // desktop; returns the workbook's path.
    QString Export_To_Excel(bool open = true);

    Grid_Print& Settings() { return print_; }

signals:
    void Row_Chosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Grid_Print print_;
};

} // namespace orv::ui
