#pragma once
#include "platform/shell/Printer_Codes.h"
#include "platform/ui/Grid_Table.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <vector>

// The print grid's two outputs, written from a grid's contents (Grid_Table):
// a fixed-width text report and a spreadsheet workbook. Grid_Print holds the
// settings the report forms give the print grid, under the names they use.
namespace orv::ui {

struct Grid_Report_Headings {
    QString Company_Heading;
    QString Report_Title;
    QString Heading_Lines[3];  // further heading lines, empty ones left out
};

struct Grid_Report_Layout {
    int Lines_Per_Page = 60;  // printed lines on a page, headings included
};

// Whether a raw cell value is of a number type (not a text holding digits).
bool Grid_Value_Is_Number(const QVariant& value);

// A grid cell's number: the raw value when it is a number type, else the
// text read as a number ("1,234.50", "-12", "(5.00)" for -5); nothing for
// an empty or non-numeric cell.
std::optional<double> Grid_Cell_Number(const Grid_Table& table, int row, int col);

// The lines of the text report (without line ends), with their printer codes.
//
// Layout: on every page the company line (bold), the title, the heading
// lines, the page number, a rule, the grid's fixed rows as column headings
// and a rule; then the rows. A run of subtotal rows is ruled off above and
// printed bold, as are rows the grid shows bold. A page that is full ends
// with a form feed before the next page's headings; the report ends with a
// rule. Reports wider than 80 characters are printed condensed.
//
// Columns: hidden columns of the grid and those in hiddenColumns are left
// out; the others take their width from `widths` in column order (n entries,
// or n+1 with the last ignored); a missing or 0 width fits the column to its
// texts. Text is cut to its column, numbers never: a column whose number is
// wider than its width widens the whole report. Numeric columns and right-
// aligned ones are right-aligned, centred ones centred, the rest left-aligned;
// one blank separates columns.
QList<orv::shell::Coded_Text> Grid_Report_Lines(const Grid_Table& table, const Grid_Report_Headings& headings,
                              const std::vector<int>& widths, const std::set<int>& hiddenColumns = {},
                              const Grid_Report_Layout& layout = {});

// Writes those lines into the report file (Report_Path rules; CR LF line
// ends); complete when it returns. Throws std::runtime_error.
void Write_Grid_Report(const Grid_Table& table, const Grid_Report_Headings& headings,
                       const std::vector<int>& widths, const QString& outputFile,
                       const std::set<int>& hiddenColumns = {}, const Grid_Report_Layout& layout = {});

// Writes the grid as an .xlsx workbook: the company line, title and heading
// lines on top, the fixed rows as bold column headings, then the rows
// (subtotal and bold rows bold); numbers are written as numbers, with the
// decimals and grouping the grid shows: a number column's cells, and every
// cell the grid shows as a figure in a column of no alignment of its own
// (an amount a form wrote as text too; a code with a leading zero stays
// text). Hidden rows and columns are left out. Throws std::runtime_error.
void Write_Grid_Workbook(const Grid_Table& table, const Grid_Report_Headings& headings, const QString& path,
                         const std::set<int>& hiddenColumns = {});

// The settings a report form gives the print grid, and its two outputs.
// The print grid control holds one and forwards to it.
class Grid_Print {
public:
    QString Company_Heading;
    QString Report_Title;
    QString Output_File;     // the text report's path, read back as set
    QString Export_Folder;   // where workbooks go; empty: the report folder
    // Print settings the forms hand over; the layout does not depend on them.
    int Print_Option = 0;
    int Print_Setting = 0;
    int Print_Mode = 0;
    Grid_Report_Layout Layout;

    // The further heading lines 1 to 3, whatever a form calls them
    // (Heading_Line_n, Sub_Heading_n, Heading_n).
    void Set_Heading_Line(int n, const QString& text);
    QString Heading_Line(int n) const;
    Grid_Report_Headings Headings() const;

    // Leaves a column out of the text report and the workbook.
    void Hide_Column(int col, bool hide = true);
    const std::set<int>& Hidden_Columns() const { return hidden_; }

    // Writes the text report of the grid into Output_File ("Grid_Report.txt"
    // in the report folder when none is set). `widths` as Grid_Report_Lines
    // takes them; the flag and the option some forms pass change nothing.
    void Print_To_File(const Grid_Table& table, const std::vector<int>& widths, bool flag = true, int option = 0);

    // The path Export_To_Excel writes: Export_Folder (or the report folder)
    // and a name taken from Output_File or the title.
    QString Export_Path() const;
    // Writes the workbook, opens it with the desktop's application when
    // `open` and there is a desktop, and returns its path. The status bar
    // names the file written, and says so when no program could open it.
    QString Export_To_Excel(const Grid_Table& table, bool open = true);

private:
    QString headingLines_[3];
    std::set<int> hidden_;
};

} // namespace orv::ui
