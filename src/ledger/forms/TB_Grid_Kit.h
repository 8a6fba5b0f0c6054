#pragma once
#include <QDate>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

#include <functional>
#include "platform/ui/Form_Fwd.h"

namespace orv::ui {
class Form;
} // namespace orv::ui

// What the trial balance queries (the company's and the GL group's) share:
// the cells and total rows of their drill-down grids, and the print and
// export of a level through the print grid's shared columns.
namespace orv::ledger::tb {

// The columns of the GL codes' grid.
namespace gl_cols { enum : int { GlCode, Desc, OpeningDr, OpeningCr, PeriodDr, PeriodCr, ClosingDr, ClosingCr, Count }; }
// The columns of a GL code's runs, or of its teams or locations over the
// year: the run's month (or the team's or location's name) and number, the
// figures, and the team's or location's code hidden at the end.
namespace per_cols {
enum : int { Period, Supl, OpeningDr, OpeningCr, PeriodDr, PeriodCr, ClosingDr, ClosingCr, Net, DrCr, GroupCode, Count };
}
// The columns of one run's teams or locations: the code hidden first.
namespace team_cols { enum : int { Code, Name, Dr, Cr, Net, DrCr, Count }; }
// The columns of the posted lines: what both queries show, the keys of the
// line's document hidden, then who entered it (the trial balance's grid
// also shows when, its story mark and whether it was reversed).
namespace det_cols {
enum : int {
    TrxType, DocNo, DocDate, PartyCode, Particulars, AmountDr, AmountCr,
    TrxId, DocCode, PartyType, JvTrx,
    EnteredBy, EnteredDate, Story, Status, Count
};
}
// The print grid's shared columns: each level shows its own among them
// (the GL codes their code, description and figures; a GL's breakdown and a
// run's teams the caption, figures and net; the lines TrxType to AmountCr);
// the unused ones stay hidden. A query may add columns of its own after Count.
namespace print_cols {
enum : int {
    GlCode, GlDesc, Caption, Unused3,
    OpeningDr, OpeningCr, PeriodDr, PeriodCr, ClosingDr, ClosingCr,
    TrxType, DocNo, DocDate, PartyCode, Particulars, AmountDr, AmountCr,
    Net, DrCr, FirstUnused, LastUnused = FirstUnused + 3, Count
};
}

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
// A GL code's runs (periods) or its teams or locations (the code in per_cols::GroupCode).
void Setup_Period_Grid(orv::ui::VSFlexGrid& g, bool periods, bool location);
// A period's teams or locations (the code in team_cols::Code).
void Setup_Team_Grid(orv::ui::VSFlexGrid& g, bool location);

// ---- Print and export of a level ("G" the GL codes, "P" a GL's periods or
// teams or locations, "T" a period's teams or locations, "D" the lines).

struct Print_Column {
    int target;  // column of the print grid
    int source;  // column of the screen grid
    int width;   // print width in characters
};
struct Print_Layout {
    int cols = print_cols::Count;
    QString level;
    bool yearGroups = false;  // "P" shows teams or locations over the year
    std::vector<Print_Column> columns;
};
// The shared layout of the level; `docExtras` adds columns to "D".
Print_Layout Layout_Of(const QString& level, bool yearGroups, int cols = print_cols::Count,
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
