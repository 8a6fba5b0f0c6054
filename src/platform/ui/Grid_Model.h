#pragma once
#include "platform/ui/Grid_Format.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

// The storage behind a VSFlexGrid: rows of texts with their settings, the
// columns' settings, subtotals, outline and sorting. It is a table model for
// the view, which shows the scrollable part (rows from FixedRows, columns
// from FixedCols + FrozenCols); the fixed and frozen cells are drawn by the
// grid's own headers. Rows and columns here are the grid's numbers (fixed
// ones included), not model indexes.
namespace orv::ui {

// A setting of a single cell, kept only for the cells that have one.
struct Grid_Cell_Format {
    int col = 0;
    QColor back;
    QColor fore;
    qint8 bold = -1;       // -1: as the row and grid
    qint8 italic = -1;
    qint8 underline = -1;
    qint8 checked = 0;     // 0 no box, 1 checked, 2 unchecked
    qint16 alignment = -1; // -1: as the column
    QString comboList;     // the cell's own list, before the column's
    QVariant data;
    // Held apart: few cells have a picture, and a grid of a year's lines
    // holds a format for every cell it colours.
    std::shared_ptr<const QPixmap> picture;
    bool Has_Picture() const { return picture && !picture->isNull(); }
    bool Empty() const;
};

struct Grid_Row_Data {
    Grid_Row_Data() = default;
    Grid_Row_Data(const Grid_Row_Data& other);  // the cells' settings copied too
    Grid_Row_Data& operator=(const Grid_Row_Data& other);
    Grid_Row_Data(Grid_Row_Data&&) noexcept = default;
    Grid_Row_Data& operator=(Grid_Row_Data&&) noexcept = default;

    std::vector<QString> text;
    std::unique_ptr<std::vector<Grid_Cell_Format>> cells;  // sorted by column
    QVariant data;              // RowData
    QColor back, fore;          // the row's own colours (subtotal rows)
    bool bold = false;
    int height = -1;            // pixels; -1 the grid's default
    bool hidden = false;        // RowHidden as set by code
    bool outlineHidden = false; // under a collapsed outline node
    bool subtotal = false;      // IsSubtotal: a subtotal row or an outline node
    bool merge = false;         // MergeRow
    qint8 collapsed = 0;        // 0 expanded, 1 only its subtotal rows show, 2 collapsed
    int level = 0;              // RowOutlineLevel
    int depth = 0;              // how many outline nodes hold the row (for drawing)
    bool Hidden() const { return hidden || outlineHidden; }
};

struct Grid_Column_Data {
    int width = -1;             // pixels; -1 the grid's default
    bool hidden = false;
    int alignment = 9;          // general
    int fixedAlignment = -1;    // -1: as alignment
    int dataType = 0;
    bool merge = false;         // MergeCol
    QString format;
    QString editMask;
    QString comboList;
    QString key;
    QVariant data;
    grid::Combo_List parsedList;  // comboList, parsed once
    std::optional<orv::typed::Kind> kind;  // what is typed into the column (SetColKind)
};

// Subtotal functions.
enum Grid_Subtotal_Function {
    Subtotal_None = 0, Subtotal_Clear = 1, Subtotal_Sum = 2, Subtotal_Percent = 3, Subtotal_Count = 4,
    Subtotal_Average = 5, Subtotal_Max = 6, Subtotal_Min = 7, Subtotal_Std = 8, Subtotal_Var = 9,
    Subtotal_StdPop = 10, Subtotal_VarPop = 11
};

struct Grid_Subtotal_Request {
    int function = Subtotal_Sum;
    int groupOn = -1;           // -1: one total over all rows
    int totalOn = 0;
    QString format;
    QColor back, fore;
    bool bold = false;
    QString caption;            // "%s" stands for the group's value
    int matchFrom = -1;         // first column compared to tell groups apart; -1 FixedCols
    bool totalOnly = false;     // the colours and bold go to the total cells only
    bool above = false;         // SubtotalPosition above
};

// What a grid held before an edit's handlers wrote it (Grid_Model::Remember),
// kept as it is written: each row as it stood before its first write; the
// columns' settings before their first change; and, from the first write
// that adds, removes or moves rows or columns on, the grid whole as it stood
// then. A handler that writes a few cells copies those rows, not the grid.
struct Grid_Memory {
    struct Whole {
        std::vector<Grid_Row_Data> rows;
        std::vector<Grid_Column_Data> cols;
        int fixedRows, fixedCols, frozenCols;
    };
    std::vector<std::pair<int, Grid_Row_Data>> rows;  // until the grid is kept whole
    std::vector<bool> noted;
    std::optional<std::vector<Grid_Column_Data>> cols;
    std::unique_ptr<Whole> whole;
    int sortCol = -1, sortOrder = 0;  // the grid's sort mark
    bool Written() const { return !rows.empty() || cols || whole; }
};

class Grid_Model : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Grid_Model(QObject* parent = nullptr);

    // QAbstractTableModel: the scrollable part.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int Rows() const { return static_cast<int>(rows_.size()); }
    int Cols() const { return static_cast<int>(cols_.size()); }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    int FrozenCols() const { return frozenCols_; }
    // First column that the view shows as a model column.
    int First_Model_Col() const { return qMin(fixedCols_ + frozenCols_, Cols()); }
    int To_Model_Row(int row) const { return row - fixedRows_; }
    int To_Model_Col(int col) const { return col - First_Model_Col(); }
    int From_Model_Row(int mrow) const { return mrow + fixedRows_; }
    int From_Model_Col(int mcol) const { return mcol + First_Model_Col(); }
    bool Valid_Row(int row) const { return row >= 0 && row < Rows(); }
    bool Valid_Col(int col) const { return col >= 0 && col < Cols(); }

    void Set_Rows(int rows);
    void Set_Cols(int cols);
    void Set_Fixed_Rows(int n);
    void Set_Fixed_Cols(int n);
    void Set_Frozen_Cols(int n);
    // Inserts empty rows before `at` (Rows() appends).
    void Insert_Rows(int at, int count);
    // Appends a row for each list of texts (from column 0, made as wide as
    // the grid), in one insertion.
    void Append_Rows(std::vector<std::vector<QString>>&& texts);
    void Remove_Rows(int at, int count);
    void Move_Column(int from, int to);
    // Tells the view that everything may have changed.
    void Reset() { beginResetModel(); endResetModel(); }

    // The row or column to write (remembered first, while a memory is open).
    Grid_Row_Data& Row(int r) {
        Note_Row(r);
        return rows_[static_cast<size_t>(r)];
    }
    const Grid_Row_Data& Row(int r) const { return rows_[static_cast<size_t>(r)]; }
    Grid_Column_Data& Column(int c) {
        Note_Cols();
        return cols_[static_cast<size_t>(c)];
    }
    const Grid_Column_Data& Column(int c) const { return cols_[static_cast<size_t>(c)]; }

    const QString& Text(int r, int c) const { return rows_[static_cast<size_t>(r)].text[static_cast<size_t>(c)]; }
    void Set_Text(int r, int c, const QString& text) {
        Note_Row(r);
        rows_[static_cast<size_t>(r)].text[static_cast<size_t>(c)] = text;
    }

    // Remembers what every write from now on changes, until the memory is
    // forgotten (the writes stand) or taken back. Memories nest: each keeps
    // what was there when it began.
    Grid_Memory* Remember();
    void Forget(Grid_Memory* memory);
    // Puts back what the memory holds and ends it; true when the rows or
    // columns had changed shape (the view has been reset).
    bool Take_Back(Grid_Memory* memory);

    // While an edit's memory is open (Form_Undo), the first write to a grid
    // that no memory holds, made no later than the `madeUpTo`th grid, tells
    // `watch` before it is done, so that the write is remembered; a grid
    // made since is the handler's own. A null watch ends the watching.
    using Write_Watch = void (*)(Grid_Model&);
    static void Watch_Writes(Write_Watch watch, quint64 madeUpTo) {
        s_watch = watch;
        s_watchUpTo = madeUpTo;
    }
    // How many grids have been made so far, and the how-manyth this one was.
    static quint64 Made_So_Far() { return s_made; }
    quint64 Made() const { return made_; }

    // The cell's settings, or null when it has none.
    const Grid_Cell_Format* Cell_Format(int r, int c) const;
    // The cell's settings, created when missing.
    Grid_Cell_Format& Cell_Format_For_Write(int r, int c);
    // Room for `more` formats in row r, before a block of them is written.
    void Reserve_Formats(int r, int more);
    void Drop_Empty_Format(int r, int c);

    void Set_Col_Combo_List(int c, const QString& list);
    // The list in force for a cell: its own, else its column's.
    grid::Combo_List Combo_List_For(int r, int c) const;
    bool Has_Combo_List(int r, int c) const;

    // The text a cell shows: a data-mapped list's text for the code it
    // holds, the column format applied to scrollable cells, with its
    // bidirectional controls blanked.
    QString Display_Text(int r, int c) const;
    bool Numeric_Column(int c) const;

    // Subtotals and outline.
    void Subtotal(const Grid_Subtotal_Request& request);
    void Remove_Subtotals();
    // Recomputes which rows hide under collapsed nodes. `above`: a node
    // owns the rows after it (else the rows before it).
    void Apply_Outline(bool above);
    // Counts, for drawing the outline, how many nodes hold each row.
    void Compute_Depths(bool above);
    // The outline children of a node row exist (for its +/- button).
    bool Has_Children(int row, bool above) const;

    // Sorts the rows below the fixed rows on columns c1..c2 (runs between
    // subtotal rows are sorted on their own). Orders: 1/2 generic
    // ascending/descending (numbers and dates by value, else text without
    // regard to case), 3/4 numeric, 5/6 text without regard to case, 7/8
    // text as it is.
    void Sort(int c1, int c2, int order);

    // Clears cells: where 0 everywhere, 1 the scrollable cells, or the given
    // range; what 0 everything, 1 text, 2 formatting, 3 cell data.
    void Clear(int r1, int r2, int c1, int c2, int what);

private:
    void Note_Row(int r) {
        if (Remembered()) Note_Row_Now(r);
    }
    void Note_Cols() {
        if (Remembered()) Note_Cols_Now();
    }
    void Note_Whole() {
        if (Remembered()) Note_Whole_Now();
    }
    bool Remembered() {
        if (!memories_.empty()) return true;
        if (!s_watch || made_ > s_watchUpTo) return false;
        s_watch(*this);
        return !memories_.empty();
    }
    void Note_Row_Now(int r);
    void Note_Cols_Now();
    void Note_Whole_Now();
    QString Formatted_Text(int r, int c) const;
    void resizeRow(Grid_Row_Data& row) const { row.text.resize(cols_.size()); }
    // Puts ready rows in before `at`, telling the view.
    void Put_Rows(int at, std::vector<Grid_Row_Data>&& fresh);
    std::vector<Grid_Row_Data> rows_;
    std::vector<Grid_Column_Data> cols_;
    int fixedRows_ = 1;
    int fixedCols_ = 0;
    int frozenCols_ = 0;
    std::vector<std::unique_ptr<Grid_Memory>> memories_;
    inline static quint64 s_made = 0;
    inline static Write_Watch s_watch = nullptr;
    inline static quint64 s_watchUpTo = 0;
    const quint64 made_ = ++s_made;
};

} // namespace orv::ui
