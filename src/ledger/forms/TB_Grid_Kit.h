#pragma once
#include <QDate>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
namespace orv::ui {
class DTPicker;
class Form;
class PrintGrid;
class VSFlexGrid;
} // namespace orv::ui

// What the trial balance queries (the company's and the GL group's) share:
// the cells and total rows of their drill-down grids, and the print and
// export of a level through the print grid's shared columns.
namespace orv::ledger::tb {

// An amount cell: empty for 0 unless the zero is to be shown.
QString Amount_Cell(qint64 paise, bool showZero = false);
// The net of a debit and a credit into an amount and a side ("D", "C" or
// empty for nothing left).
void Put_Net(orv::ui::VSFlexGrid& g, int row, int amountCol, int sideCol, qint64 net);
// The grid's one grand-total row, "Total" in bold blue, over the columns;
// the sums are the rows' own amounts added in paise.
void Add_Total_Row(orv::ui::VSFlexGrid& g, std::initializer_list<int> cols, int captionCol = 0);
// A heading row, a total row or a row past the end.
bool Is_Total_Row(const orv::ui::VSFlexGrid& g, int row);
// A row of option buttons in a frame of its own; the buttons in `out`.
QFrame* Option_Frame(QWidget* parent, const char* name, std::initializer_list<std::pair<const char*, const char*>> opts,
                     std::vector<QRadioButton*>& out);
// The first day of the month a cell shows ("Apr-2024" or "2024-04-01").
QDate Period_Of(const QString& text);
// A cell that reads as a date in the format; any other text unchanged.
QString Reformat_Date(const QString& text, const QString& format);

// ---- The levels of the drill-down

// A level's frame: its heading label and small close button above its
// grid; the caller adds the rest (options, the button strip).
QFrame* Make_Level(QWidget* parent, const char* frameName, const char* smallClose, QLabel*& heading,
                   const char* headingName, orv::ui::VSFlexGrid*& grid, const char* gridName, QPushButton*& small);
// A double-click or Enter on a row of the grid runs the handler.
void On_Drill(orv::ui::Form* form, orv::ui::VSFlexGrid* grid, std::function<void()> handler);
// The picker's month as its first day, which the picker is set to.
QDate Month_Of(orv::ui::DTPicker& picker);
// The grid of the GL codes: code, description, opening, period and closing
// debits and credits.
void Setup_GL_Grid(orv::ui::VSFlexGrid& g);
// A GL code's runs (periods) or its teams or locations (column 10 the code).
void Setup_Period_Grid(orv::ui::VSFlexGrid& g, bool periods, bool location);
// A period's teams or locations (column 0 the code).
void Setup_Team_Grid(orv::ui::VSFlexGrid& g, bool location);

// ---- Print and export of a level ("G" the GL codes, "P" a GL's periods or
// teams or locations, "T" a period's teams or locations, "D" the lines).

struct Print_Column {
    int target;  // column of the print grid
    int source;  // column of the screen grid
    int width;   // print width in characters
};
struct Print_Layout {
    int cols = 23;
    QString level;
    bool yearGroups = false;  // "P" shows teams or locations over the year
    std::vector<Print_Column> columns;
};
// The shared layout of the level; `docExtras` adds columns to "D".
Print_Layout Layout_Of(const QString& level, bool yearGroups, int cols = 23,
                       const std::vector<Print_Column>& docExtras = {});

// Lays the print grid out for the level and copies the screen grid into it
// (its own total row and what follows left out), with one total row summed
// again in paise; "P" and "T" also net it.
void Fill_Print_Grid(orv::ui::PrintGrid& pg, const Print_Layout& layout, orv::ui::VSFlexGrid& source,
                     const std::vector<int>& extraVisible = {});

// The report's headings as the four levels print them.
struct Print_Context {
    QString companyName;
    QDate upto;
    QString glLine;      // "code(description)"
    QString periodCell;  // first cell of the current period-grid row
    QString teamCell;    // the description of the current team-grid row
    bool glTeam = false, glLocation = false;    // the GL level's option
    bool prdTeam = false, prdLocation = false;  // the period level's option
    bool periodOfGroups = false;  // "For Period" of the lines from a GL's teams: left out
};
// Asks "Are You Sure?", fills the print grid, writes "Tbal.txt" and prints
// it; a failure shows "Error :" and its description.
void Print_Level(orv::ui::PrintGrid& pg, const Print_Layout& layout, orv::ui::VSFlexGrid& source,
                 const Print_Context& ctx, const std::vector<int>& extraVisible = {});
// Fills the print grid and exports it as a workbook (the GL level into the
// data folder); a failure shows "Error :" and its description.
void Export_Level(orv::ui::PrintGrid& pg, const Print_Layout& layout, orv::ui::VSFlexGrid& source,
                  const std::vector<int>& extraVisible = {});

} // namespace orv::ledger::tb
