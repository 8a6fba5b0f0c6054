#pragma once
#include <QString>

#include <initializer_list>
#include <vector>

namespace orv::ui { class VSFlexGrid; }

// The grid look the team reports share: two header rows (equal captions of
// the first merge), a column per team, group or location keyed by its
// code, totals from the grid and a percentage row worked in paise.
namespace orv::mis {

struct Team_Grid_Column {
    const char* heading0;
    const char* heading1;
    int width;        // twips
    int printWidth;   // characters (ColData)
    bool hidden = false;
};

// The selection, colours and merging every team grid shows.
void Set_Team_Grid_Look(orv::ui::VSFlexGrid& g);

// Empties the grid to its two header rows and the leading columns; every
// column from `firstAmount` on is an amount ("0.00", right-aligned).
void Init_Team_Grid(orv::ui::VSFlexGrid& g, std::initializer_list<Team_Grid_Column> columns, int firstAmount);

// Appends a code column: key the code, header row 1 the caption.
void Add_Team_Column(orv::ui::VSFlexGrid& g, const QString& code, const QString& caption);

// Sums the columns from `firstCol` to the last: per run of equal values in
// `groupCol` (none for -1) and over all rows, below the rows, blue and bold.
// The captions are written into `captionCol` as well, so that they show
// when the group column is hidden.
void Add_Team_Totals(orv::ui::VSFlexGrid& g, int groupCol, int firstCol, const QString& groupCaption,
                     const QString& grandCaption, int captionCol);

// Appends an empty row and the row "Percentage ( % )" (in captionCol): for
// every column from `firstCol` on, its grand total as a share of the grand
// total of `baseCol`, "0.00" throughout when that is 0. Totals are read
// from the grid's last grand-total row.
void Add_Percentage_Row(orv::ui::VSFlexGrid& g, int baseCol, int firstCol, int captionCol);

// The print widths of the grid's columns, one a column and a 0 after them.
std::vector<int> Print_Widths(const orv::ui::VSFlexGrid& g);

// A share in per cent of two paise amounts, as "0.00" text; "0.00" for a
// zero base.
QString Percent_Text(qint64 part, qint64 whole);

} // namespace orv::mis
