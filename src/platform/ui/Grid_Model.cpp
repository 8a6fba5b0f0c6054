/*
 * Holds the grid's rows, columns and sparse cell formats, and shows Qt only the scrollable part:
 * fixed rows and fixed or frozen columns are left out of the row and column counts. Changes to the
 * shape go through Qt's insert, remove or reset signals. Before a change the Note_ calls let each
 * open memory copy what is about to be lost, and Take_Back writes such a copy back. Subtotal puts
 * in total rows with a level, and the outline, depth and sort code read those levels and flags to
 * find the groups.
 */
#include "platform/ui/Grid_Model.h"

#include "platform/shell/Printer_Codes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace orv::ui {

// Not set means an invalid colour, -1 for bold, italic, underline and alignment, and 0 for
// checked. The column number does not count. Drop_Empty_Format and Clear remove entries by this
// test, so a new setting must be added here or it could be dropped with them.
bool Grid_Cell_Format::Empty() const {
    return !back.isValid() && !fore.isValid() && bold < 0 && italic < 0 && underline < 0 && checked == 0 &&
           alignment < 0 && comboList.isEmpty() && !data.isValid() && !Has_Picture();
}

// Written out because the cell formats hang on a unique_ptr and need a copy of their own; sharing
// them would let a later change reach the rows kept in a memory. A field added to the row must be
// added to this list too, or copies lose it.
Grid_Row_Data::Grid_Row_Data(const Grid_Row_Data& o)
    : text(o.text), cells(o.cells ? std::make_unique<std::vector<Grid_Cell_Format>>(*o.cells) : nullptr), data(o.data),
      back(o.back), fore(o.fore), bold(o.bold), height(o.height), hidden(o.hidden), outlineHidden(o.outlineHidden),
      subtotal(o.subtotal), merge(o.merge), collapsed(o.collapsed), level(o.level), depth(o.depth) {}

Grid_Row_Data& Grid_Row_Data::operator=(const Grid_Row_Data& o) {
    // Copies first and then moves the copy in, so a failed copy leaves this row as it was. It
    // relies on the move assignment; without one this line would call itself.
    if (this != &o) *this = Grid_Row_Data(o);
    return *this;
}

Grid_Model::Grid_Model(QObject* parent) : QAbstractTableModel(parent) {
    // Columns come before rows, because resizeRow fits a row to the columns there are.
    cols_.resize(1);
    rows_.resize(1);
    resizeRow(rows_[0]);
}

// A table has no child rows, so a valid parent gives 0. Heading rows are not counted: Qt's row 0
// is the grid's row fixedRows_.
int Grid_Model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : qMax(0, Rows() - fixedRows_);
}

int Grid_Model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : qMax(0, Cols() - First_Model_Col());
}

QVariant Grid_Model::data(const QModelIndex& index, int role) const {
    // Only the text is given out here; the look of a cell is painted by the grid, so other roles
    // get nothing.
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return Display_Text(From_Model_Row(index.row()), From_Model_Col(index.column()));
}

// Grows and shrinks at the end, so the rows that stay keep their numbers.
void Grid_Model::Set_Rows(int rows) {
    rows = qMax(0, rows);
    if (rows > Rows()) Insert_Rows(Rows(), rows - Rows());
    else if (rows < Rows()) Remove_Rows(rows, Rows() - rows);
}

void Grid_Model::Insert_Rows(int at, int count) {
    if (count <= 0) return;
    at = qBound(0, at, Rows());
    std::vector<Grid_Row_Data> fresh(static_cast<size_t>(count));
    for (auto& row : fresh) resizeRow(row);
    Put_Rows(at, std::move(fresh));
}

// Expects a position from 0 to Rows() and at least one row, which both callers see to. With one
// heading row, two rows put in at 3 are Qt's rows 2 and 3. Rows put in among the headings have no
// Qt number, so that case resets the model instead.
void Grid_Model::Put_Rows(int at, std::vector<Grid_Row_Data>&& fresh) {
    Note_Whole();
    const int count = static_cast<int>(fresh.size());
    const bool scrollable = at >= fixedRows_;
    if (scrollable) beginInsertRows(QModelIndex(), at - fixedRows_, at - fixedRows_ + count - 1);
    else beginResetModel();
    rows_.insert(rows_.begin() + at, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    if (!scrollable) fixedRows_ += count;  // rows put in among the headings are headings too
    if (scrollable) endInsertRows();
    else endResetModel();
}

// Takes the texts by moving them and announces all rows with a single insert. resizeRow brings
// each row to the grid's column count, as the other methods index text by column without checking.
void Grid_Model::Append_Rows(std::vector<std::vector<QString>>&& texts) {
    if (texts.empty()) return;
    std::vector<Grid_Row_Data> fresh(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        fresh[i].text = std::move(texts[i]);
        resizeRow(fresh[i]);
    }
    Put_Rows(Rows(), std::move(fresh));
}

// A start outside the grid does nothing, and a count that runs too far is cut at the last row.
// Only a removal that begins below the headings can be told to Qt as removed rows.
void Grid_Model::Remove_Rows(int at, int count) {
    if (at < 0 || at >= Rows() || count <= 0) return;
    count = qMin(count, Rows() - at);
    Note_Whole();
    if (at >= fixedRows_) {
        beginRemoveRows(QModelIndex(), at - fixedRows_, at - fixedRows_ + count - 1);
        rows_.erase(rows_.begin() + at, rows_.begin() + at + count);
        endRemoveRows();
        return;
    }
    beginResetModel();
    // Takes off only the headings among the removed rows: with 2 heading rows, removing 3 rows
    // from row 1 takes one heading and two others, and leaves fixedRows_ at 1.
    fixedRows_ -= qMin(count, fixedRows_ - at);
    rows_.erase(rows_.begin() + at, rows_.begin() + at + count);
    endResetModel();
}

void Grid_Model::Set_Cols(int cols) {
    cols = qMax(0, cols);
    if (cols == Cols()) return;
    Note_Whole();
    beginResetModel();
    cols_.resize(static_cast<size_t>(cols));
    for (auto& row : rows_) {
        resizeRow(row);
        if (row.cells) {
            auto& v = *row.cells;
            // Formats of dropped columns go as well; otherwise they would show up again when the
            // grid is made wider later.
            v.erase(std::remove_if(v.begin(), v.end(), [cols](const Grid_Cell_Format& f) { return f.col >= cols; }),
                    v.end());
        }
    }
    // Fixed columns are cut first, as the room for frozen ones depends on them: with 1 fixed and 3
    // frozen, going down to 3 columns leaves 1 and 2.
    fixedCols_ = qMin(fixedCols_, cols);
    frozenCols_ = qMin(frozenCols_, cols - fixedCols_);
    endResetModel();
}

// Rows that become headings, or stop being headings, keep their contents; only the border moves.
// Asking for more headings than there are rows adds empty rows. Qt's row numbers all shift with
// the border, hence the reset.
void Grid_Model::Set_Fixed_Rows(int n) {
    n = qMax(0, n);
    if (n == fixedRows_) return;
    Note_Whole();
    beginResetModel();
    if (n > Rows()) {
        const int add = n - Rows();
        for (int i = 0; i < add; ++i) {
            rows_.emplace_back();
            resizeRow(rows_.back());
        }
    }
    fixedRows_ = n;
    endResetModel();
}

void Grid_Model::Set_Fixed_Cols(int n) {
    n = qMax(0, n);
    if (n == fixedCols_) return;
    Note_Whole();
    beginResetModel();
    if (n > Cols()) {
        cols_.resize(static_cast<size_t>(n));
        // Every row must have a text for each column before the new columns are read.
        for (auto& row : rows_) resizeRow(row);
    }
    fixedCols_ = n;
    frozenCols_ = qMin(frozenCols_, Cols() - fixedCols_);
    endResetModel();
}

void Grid_Model::Set_Frozen_Cols(int n) {
    // Fixed and frozen columns together never exceed the columns there are.
    n = qBound(0, n, Cols() - fixedCols_);
    if (n == frozenCols_) return;
    Note_Whole();
    beginResetModel();
    frozenCols_ = n;
    endResetModel();
}

void Grid_Model::Move_Column(int from, int to) {
    if (!Valid_Col(from) || !Valid_Col(to) || from == to) return;
    Note_Whole();
    beginResetModel();
    // Shifts the columns in between by one. With A B C D, moving 1 to 3 gives A C D B, and moving
    // 3 to 1 gives A D B C.
    auto moveIn = [from, to](auto& v) {
        if (from < to) std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
        else std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
    };
    moveIn(cols_);
    // The same shift for a column number, as cell formats carry their column: for 1 to 3, column 1
    // becomes 3, 2 becomes 1 and 3 becomes 2.
    auto newCol = [from, to](int c) {
        if (c == from) return to;
        if (from < to && c > from && c <= to) return c - 1;
        if (from > to && c >= to && c < from) return c + 1;
        return c;
    };
    for (auto& row : rows_) {
        moveIn(row.text);
        if (row.cells) {
            for (auto& f : *row.cells) f.col = newCol(f.col);
            // Cell formats are looked up by binary search, so they must be in column order again.
            std::sort(row.cells->begin(), row.cells->end(),
                      [](const Grid_Cell_Format& a, const Grid_Cell_Format& b) { return a.col < b.col; });
        }
    }
    endResetModel();
}

// A row keeps formats only for the cells that have some, sorted by column, so most lookups end at
// the null pointer. The result points into that list and holds only until the row's formats or the
// rows themselves change. The row is not checked.
const Grid_Cell_Format* Grid_Model::Cell_Format(int r, int c) const {
    const auto& cells = rows_[static_cast<size_t>(r)].cells;
    if (!cells) return nullptr;
    auto it = std::lower_bound(cells->begin(), cells->end(), c,
                               [](const Grid_Cell_Format& f, int col) { return f.col < col; });
    return it != cells->end() && it->col == c ? &*it : nullptr;
}

// Notes the row before handing out the reference, since the caller writes through it afterwards. A
// missing entry is put in at its sorted place. Adding another format to the row may move the
// entries, so the reference must not be kept across such a call.
Grid_Cell_Format& Grid_Model::Cell_Format_For_Write(int r, int c) {
    Note_Row(r);
    auto& cells = rows_[static_cast<size_t>(r)].cells;
    if (!cells) cells = std::make_unique<std::vector<Grid_Cell_Format>>();
    auto it = std::lower_bound(cells->begin(), cells->end(), c,
                               [](const Grid_Cell_Format& f, int col) { return f.col < col; });
    if (it == cells->end() || it->col != c) {
        Grid_Cell_Format f;
        f.col = c;
        it = cells->insert(it, std::move(f));
    }
    return *it;
}

// Makes room once for several new formats in a row, so that adding them one by one does not copy
// the list again and again.
void Grid_Model::Reserve_Formats(int r, int more) {
    Note_Row(r);
    auto& cells = rows_[static_cast<size_t>(r)].cells;
    if (!cells) cells = std::make_unique<std::vector<Grid_Cell_Format>>();
    cells->reserve(cells->size() + static_cast<size_t>(more));
}

// Takes out an entry with nothing set, and the list itself once it is empty, so that a plain row
// goes back to holding no formats at all.
void Grid_Model::Drop_Empty_Format(int r, int c) {
    Note_Row(r);
    auto& cells = rows_[static_cast<size_t>(r)].cells;
    if (!cells) return;
    auto it = std::lower_bound(cells->begin(), cells->end(), c,
                               [](const Grid_Cell_Format& f, int col) { return f.col < col; });
    if (it != cells->end() && it->col == c && it->Empty()) cells->erase(it);
    if (cells->empty()) cells.reset();
}

void Grid_Model::Set_Col_Combo_List(int c, const QString& list) {
    Note_Cols();
    Grid_Column_Data& col = cols_[static_cast<size_t>(c)];
    col.comboList = list;
    // Parsed once here because the column's list is needed for each cell shown. The text and its
    // parsed form must change together.
    col.parsedList = grid::Parse_Combo_List(list);
}

grid::Combo_List Grid_Model::Combo_List_For(int r, int c) const {
    const Grid_Cell_Format* f = Cell_Format(r, c);
    // A cell's own list wins over the column's and is parsed at each call, as only its text is
    // stored.
    if (f && !f->comboList.isEmpty()) return grid::Parse_Combo_List(f->comboList);
    return cols_[static_cast<size_t>(c)].parsedList;
}

bool Grid_Model::Has_Combo_List(int r, int c) const {
    const Grid_Cell_Format* f = Cell_Format(r, c);
    if (f && !f->comboList.isEmpty()) return true;
    return !cols_[static_cast<size_t>(c)].parsedList.Empty();
}

QString Grid_Model::Display_Text(int r, int c) const {
    // A stored text's bidirectional controls are shown as blanks: an
    // override would lay the rest of the cell out reversed. The cell's own
    // text still picks its item of a list.
    return orv::shell::Bidi_Free_Text(Formatted_Text(r, c));
}

// Headings and empty texts are shown as stored. A list with codes turns the code into its text and
// the column format is then not used. A cell with its own list without codes goes to the column
// format, and the column's list is passed over.
QString Grid_Model::Formatted_Text(int r, int c) const {
    const QString& raw = Text(r, c);
    if (r < fixedRows_ || c < fixedCols_ || raw.isEmpty()) return raw;
    const Grid_Column_Data& col = cols_[static_cast<size_t>(c)];
    const Grid_Cell_Format* f = Cell_Format(r, c);
    if (f && !f->comboList.isEmpty()) {
        const grid::Combo_List list = grid::Parse_Combo_List(f->comboList);
        if (list.mapped) return list.Text_For(raw);
    } else if (col.parsedList.mapped) {
        return col.parsedList.Text_For(raw);
    }
    return grid::Format_Value(raw, col.format);
}

// The listed data types count as numbers whatever the format says; for other types the column's
// number format decides.
bool Grid_Model::Numeric_Column(int c) const {
    const Grid_Column_Data& col = cols_[static_cast<size_t>(c)];
    switch (col.dataType) {
    case 2: case 3: case 4: case 5: case 6: case 14: case 17: case 20:
        return true;
    default:
        return grid::Is_Number_Format(col.format);
    }
}

// ---------------------------------------------------------------- subtotals

void Grid_Model::Remove_Subtotals() {
    // Looks first, so that a grid without subtotals is neither copied into the memories nor reset.
    bool any = false;
    for (const auto& row : rows_) any = any || row.subtotal;
    if (!any) return;
    Note_Whole();
    beginResetModel();
    const auto first = rows_.begin() + qMin(fixedRows_, Rows());
    rows_.erase(std::remove_if(first, rows_.end(), [](const Grid_Row_Data& r) { return r.subtotal; }), rows_.end());
    endResetModel();
}

namespace {

// Adds in long double to keep rounding small. With no values each function gives 0.
double aggregate(int function, const std::vector<double>& values, double grand) {
    const double n = static_cast<double>(values.size());
    long double sum = 0;
    for (double v : values) sum += v;
    switch (function) {
    case Subtotal_Sum: return static_cast<double>(sum);
    case Subtotal_Percent: return grand == 0 ? 0 : static_cast<double>(sum) * 100.0 / grand;
    case Subtotal_Count: return n;
    case Subtotal_Average: return n > 0 ? static_cast<double>(sum / n) : 0;
    case Subtotal_Max: return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    case Subtotal_Min: return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
    default: break;
    }
    // Spread: sample (8, 9) or population (10, 11).
    const bool sample = function == Subtotal_Std || function == Subtotal_Var;
    const double divisor = sample ? n - 1 : n;
    // A single value has no sample spread: n - 1 is 0 and the result is 0. For 2, 4, 6 the mean is
    // 4 and the squares add to 8, so the sample variance is 8 / 2 = 4 with a deviation of 2, while
    // the population variance is 8 / 3.
    if (divisor <= 0) return 0;
    const long double mean = sum / n;
    long double sq = 0;
    for (double v : values) sq += (v - mean) * (v - mean);
    const double var = static_cast<double>(sq / divisor);
    return function == Subtotal_Std || function == Subtotal_StdPop ? std::sqrt(var) : var;
}

// A sum of decimal texts carried in binary picks up noise in the last
// places (0.1 + 0.2); cells and totals are never that fine.
double clean(double v) {
    // Rounds to nine decimals, so 0.30000000000000004 becomes 0.3. For very large values the
    // multiplication can lose digits or overflow; the rounded value is then off by more than 1e-7
    // and v is kept as it came. Infinities and NaN pass through.
    if (!std::isfinite(v)) return v;
    const double r = std::round(v * 1e9) / 1e9;
    return std::fabs(r - v) < 1e-7 ? r : v;
}

} // namespace

// Finds the groups first, then gives each one a total row, new or already there, and writes the
// figure into column totalOn. A negative groupOn means one total over the whole grid. Invalid
// columns leave the grid as it is.
void Grid_Model::Subtotal(const Grid_Subtotal_Request& q) {
    if (q.function == Subtotal_Clear) {
        Remove_Subtotals();
        return;
    }
    if (q.function == Subtotal_None || !Valid_Col(q.totalOn) || q.groupOn >= Cols()) return;
    Note_Whole();
    // Grouping on column 3 with one fixed column and no matchFrom compares columns 1 to 3, gives
    // the total row level 3 and puts the caption in column 3. A grand total has level -1, outside
    // all groups.
    const int level = q.groupOn < 0 ? -1 : q.groupOn;
    const int matchFrom = q.groupOn < 0 ? 0 : qBound(0, q.matchFrom < 0 ? fixedCols_ : q.matchFrom, q.groupOn);
    const int captionCol = q.groupOn < 0 ? qMin(fixedCols_, Cols() - 1) : q.groupOn;

    // Groups are runs of rows that agree in columns matchFrom..groupOn.
    // Subtotal rows of inner groups (a higher level) belong to the run whose
    // values they carry; subtotal rows of this or an outer level end a run.
    struct Run {
        // first and last span the whole run, inner total rows included; details lists only the
        // plain rows, whose values are added, so nothing is counted twice.
        int first = -1, last = -1;
        QString key;
        std::vector<int> details;
    };
    std::vector<Run> runs;
    Run cur;
    auto close = [&]() {
        // A run of nothing but inner total rows has no values to add and gets no total.
        if (cur.first >= 0 && !cur.details.empty()) runs.push_back(cur);
        cur = Run();
    };
    auto keyOf = [&](int r) {
        if (q.groupOn < 0) return QString();
        QString k;
        // The separator keeps neighbouring texts apart: without it "ab" with "c" and "a" with "bc"
        // would make the same key.
        for (int c = matchFrom; c <= q.groupOn; ++c) k += Text(r, c) + QChar(0x1F);
        return k;
    };
    for (int r = fixedRows_; r < Rows(); ++r) {
        const Grid_Row_Data& row = rows_[static_cast<size_t>(r)];
        if (row.subtotal && row.level <= level) {
            close();
            continue;
        }
        const QString key = keyOf(r);
        if (cur.first < 0 || key != cur.key) {
            close();
            cur.first = r;
            cur.key = key;
        }
        cur.last = r;
        if (!row.subtotal) cur.details.push_back(r);
    }
    close();
    if (runs.empty()) return;

    double grand = 0;
    // The whole that percentages are taken of: plain rows only, as total rows repeat their values.
    if (q.function == Subtotal_Percent) {
        for (int r = fixedRows_; r < Rows(); ++r)
            if (!rows_[static_cast<size_t>(r)].subtotal) grand += grid::Leading_Number(Text(r, q.totalOn));
    }

    // Bottom-up, so that a row put in does not move the runs above it.
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
        const Run& run = *it;
        const int neighbour = q.above ? run.first - 1 : run.last + 1;
        int target = -1;
        if (neighbour >= fixedRows_ && neighbour < Rows()) {
            const Grid_Row_Data& n = rows_[static_cast<size_t>(neighbour)];
            // A total row of the same level next to the run is used again, so a second call for
            // another column fills the same row instead of adding one.
            if (n.subtotal && n.level == level) target = neighbour;
        }
        if (target < 0) {
            target = q.above ? run.first : run.last + 1;
            Insert_Rows(target, 1);
            // Taken after the insert, which may move all rows in memory.
            Grid_Row_Data& row = rows_[static_cast<size_t>(target)];
            row.subtotal = true;
            row.level = level;
            const int src = run.details.front() + (q.above ? 1 : 0);  // the detail moved down by one when above
            // Copies the outer group values into the total row, so that a later call grouping on
            // an outer column finds the same key there and keeps this row inside its run.
            for (int c = matchFrom; c < q.groupOn; ++c) row.text[static_cast<size_t>(c)] = Text(src, c);
            const QString value = q.groupOn < 0 ? QString() : Text(src, q.groupOn);
            // An empty caption becomes "Total " and the group's value, as in "Total North"; in a
            // given one each %s stands for that value, which is empty for a grand total.
            QString caption = q.caption;
            if (caption.isEmpty()) caption = q.groupOn < 0 ? QStringLiteral("Grand Total") : QStringLiteral("Total ") + value;
            else caption.replace(QLatin1String("%s"), value);
            if (captionCol >= 0) row.text[static_cast<size_t>(captionCol)] = caption;
        }
        // The detail rows moved down by one when the new row went in above them.
        const int shift = (q.above && target == run.first) ? 1 : 0;
        QString sum;
        if (q.function == Subtotal_Sum) {
            // A sum is added on the cells' decimal digits, so a total of any
            // width is the rows' own figures added to the last digit.
            grid::Decimal total;
            for (int r : run.details) total = grid::Add(total, grid::Leading_Decimal(Text(r + shift, q.totalOn)));
            sum = grid::Decimal_Text(total);
        } else {
            std::vector<double> values;
            values.reserve(run.details.size());
            for (int r : run.details) values.push_back(grid::Leading_Number(Text(r + shift, q.totalOn)));
            sum = grid::Number_Text(clean(aggregate(q.function, values, grand)));
        }
        const QString text = q.format.isEmpty() ? sum : grid::Format_Value(sum, q.format);
        Grid_Row_Data& row = rows_[static_cast<size_t>(target)];
        // Written after the caption, so when totalOn is the caption column the total is what
        // stays.
        row.text[static_cast<size_t>(q.totalOn)] = text;
        // Several calls share a row: a colour not given, or bold not asked
        // for, leaves what an earlier call set.
        if (q.totalOnly) {
            Grid_Cell_Format& f = Cell_Format_For_Write(target, q.totalOn);
            if (q.back.isValid()) f.back = q.back;
            if (q.fore.isValid()) f.fore = q.fore;
            if (q.bold) f.bold = 1;
        } else {
            if (q.back.isValid()) row.back = q.back;
            if (q.fore.isValid()) row.fore = q.fore;
            row.bold = row.bold || q.bold;
        }
    }
    // Total rows that were used again changed without an insert signal, so the views are told of
    // the whole scrollable part.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, qMax(0, columnCount() - 1)));
}

// Walks the rows so that each total row comes before the rows it covers, with the enclosing total
// rows on a stack. State 2 hides all that lies under a total row; state 1 hides the plain rows and
// leaves inner total rows showing.
void Grid_Model::Apply_Outline(bool above) {
    Note_Whole();
    struct Node {
        int level;
        qint8 state;
    };
    std::vector<Node> stack;
    auto visit = [&](Grid_Row_Data& row) {
        // Total rows of the same or a deeper level cannot enclose this one, so their groups end
        // here.
        if (row.subtotal)
            while (!stack.empty() && stack.back().level >= row.level) stack.pop_back();
        bool hide = false;
        for (const Node& n : stack)
            if (n.state == 2 || (n.state == 1 && !row.subtotal)) hide = true;
        // Set before the row joins the stack, so a closed total row hides what is under it but not
        // itself. Since the whole stack is asked, an open group inside a closed one stays hidden.
        row.outlineHidden = hide;
        if (row.subtotal) stack.push_back({row.level, row.collapsed});
    };
    for (int r = 0; r < qMin(fixedRows_, Rows()); ++r) rows_[static_cast<size_t>(r)].outlineHidden = false;
    if (above) {
        for (int r = fixedRows_; r < Rows(); ++r) visit(rows_[static_cast<size_t>(r)]);
    } else {
        // With totals below their rows the walk goes from the bottom up, which again meets the
        // total first.
        for (int r = Rows() - 1; r >= fixedRows_; --r) visit(rows_[static_cast<size_t>(r)]);
    }
}

// Depth counts the enclosing total rows, whatever their level numbers: totals of level 1 and 4 get
// depths 0 and 1, and a plain row under both gets 2.
void Grid_Model::Compute_Depths(bool above) {
    std::vector<int> stack;
    auto visit = [&](Grid_Row_Data& row) {
        if (row.subtotal)
            while (!stack.empty() && stack.back() >= row.level) stack.pop_back();
        row.depth = static_cast<int>(stack.size());
        if (row.subtotal) stack.push_back(row.level);
    };
    if (above) {
        for (int r = fixedRows_; r < Rows(); ++r) visit(rows_[static_cast<size_t>(r)]);
    } else {
        for (int r = Rows() - 1; r >= fixedRows_; --r) visit(rows_[static_cast<size_t>(r)]);
    }
}

// Looks only at the next row on the side where the group lies: a plain row or a total of a deeper
// level belongs to it. The row asked about is taken to be a total row and is not checked for that.
bool Grid_Model::Has_Children(int row, bool above) const {
    if (!Valid_Row(row) || row < fixedRows_) return false;
    const int next = above ? row + 1 : row - 1;
    if (next < fixedRows_ || next >= Rows()) return false;
    const Grid_Row_Data& n = rows_[static_cast<size_t>(next)];
    return !n.subtotal || n.level > rows_[static_cast<size_t>(row)].level;
}

// ------------------------------------------------------------------ sorting

namespace {

// Numbers compare on their decimal digits: two amounts a paisa apart past
// what a double keeps still sort apart.
int compareGeneric(const QString& a, const QString& b) {
    // Each pair picks its own rule: both numbers, else both dates, else text. "9" comes before
    // "10" as a number, but "10 kg" comes before "9" as text.
    grid::Decimal x, y;
    if (grid::Parse_Decimal(a, &x) && grid::Parse_Decimal(b, &y)) return grid::Compare(x, y);
    QDateTime da, db;
    if (grid::Parse_Date(a, &da) && grid::Parse_Date(b, &db)) return da < db ? -1 : da > db ? 1 : 0;
    const int c = a.compare(b, Qt::CaseInsensitive);
    // Texts that differ only in case still get a fixed order.
    return c != 0 ? c : a.compare(b);
}

// Each odd order and the even one after it share a rule; Sort turns the direction. Under 3 and 4 a
// text without a leading number counts as zero.
int compareBy(int order, const QString& a, const QString& b) {
    switch (order) {
    case 1: case 2: return compareGeneric(a, b);
    case 3: case 4: return grid::Compare(grid::Leading_Decimal(a), grid::Leading_Decimal(b));
    case 5: case 6: return a.compare(b, Qt::CaseInsensitive);
    default: return a.compare(b);
    }
}

} // namespace

// Column c1 decides first and each further column up to c2 breaks ties. Orders outside 1 to 8 do
// nothing, and the columns may come in either order.
void Grid_Model::Sort(int c1, int c2, int order) {
    if (order < 1 || order > 8) return;
    if (c1 > c2) std::swap(c1, c2);
    c1 = qMax(0, c1);
    c2 = qMin(Cols() - 1, c2);
    if (c1 > c2 || Rows() - fixedRows_ < 2) return;
    Note_Whole();
    const bool descending = order % 2 == 0;
    auto less = [&](const Grid_Row_Data& a, const Grid_Row_Data& b) {
        for (int c = c1; c <= c2; ++c) {
            const int cmp = compareBy(order, a.text[static_cast<size_t>(c)], b.text[static_cast<size_t>(c)]);
            // Descending turns the comparison around rather than negating the result, so equal
            // rows are still not less than each other, as the sort demands.
            if (cmp != 0) return descending ? cmp > 0 : cmp < 0;
        }
        return false;
    };
    beginResetModel();
    int start = fixedRows_;
    for (int r = fixedRows_; r <= Rows(); ++r) {
        // Total rows stay where they are and each stretch between them is sorted by itself. With
        // one heading, a total in row 4 and 7 rows, rows 1 to 3 and rows 5 to 6 are sorted apart.
        // The turn at r == Rows() closes the last stretch, and is tested first so that no row past
        // the end is read.
        if (r == Rows() || rows_[static_cast<size_t>(r)].subtotal) {
            // Whole rows move, with their formats and data. Rows that compare equal keep their
            // order, so an earlier sort by another column still shows among them.
            std::stable_sort(rows_.begin() + start, rows_.begin() + r, less);
            start = r + 1;
        }
    }
    endResetModel();
}

// The range is cut to the grid, and what selects the parts: 0 all of them, 1 text, 2 look, 3 data.
// Height, subtotal flag, level and other row settings are left alone.
void Grid_Model::Clear(int r1, int r2, int c1, int c2, int what) {
    r1 = qMax(0, r1);
    r2 = qMin(Rows() - 1, r2);
    c1 = qMax(0, c1);
    c2 = qMin(Cols() - 1, c2);
    if (r1 > r2 || c1 > c2) return;
    Note_Whole();
    const bool text = what == 0 || what == 1;
    const bool look = what == 0 || what == 2;
    const bool data = what == 0 || what == 3;
    // Starting at the first scrollable column is enough to count as whole rows; the row's own
    // colours, bold and data are cleared only then, since they hold for cells outside a smaller
    // range too.
    const bool wholeRows = c1 <= fixedCols_ && c2 == Cols() - 1;
    for (int r = r1; r <= r2; ++r) {
        Grid_Row_Data& row = rows_[static_cast<size_t>(r)];
        if (text)
            for (int c = c1; c <= c2; ++c) row.text[static_cast<size_t>(c)].clear();
        if (row.cells) {
            for (auto& f : *row.cells) {
                if (f.col < c1 || f.col > c2) continue;
                if (look) {
                    f.back = QColor();
                    f.fore = QColor();
                    f.bold = f.italic = f.underline = -1;
                    f.alignment = -1;
                    f.checked = 0;
                    f.picture.reset();
                }
                // A cell's own list is neither look nor data and goes only when everything is
                // cleared.
                if (what == 0) f.comboList.clear();
                if (data) f.data = QVariant();
            }
            auto& v = *row.cells;
            // Entries with nothing left are removed, so cleared rows do not carry empty formats
            // along.
            v.erase(std::remove_if(v.begin(), v.end(), [](const Grid_Cell_Format& f) { return f.Empty(); }), v.end());
            if (v.empty()) row.cells.reset();
        }
        if (wholeRows && look) {
            row.back = row.fore = QColor();
            row.bold = false;
        }
        if (wholeRows && data) row.data = QVariant();
    }
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// --------------------------------------------------------------- memories

Grid_Memory* Grid_Model::Remember() {
    // A new memory is empty and costs little; rows are copied into it only when they are about to
    // change. The model owns it, and the pointer holds until Forget or Take_Back.
    memories_.push_back(std::make_unique<Grid_Memory>());
    return memories_.back().get();
}

// Lets go of the copies and leaves the grid as it now is. An unknown pointer does nothing.
void Grid_Model::Forget(Grid_Memory* memory) {
    memories_.erase(std::remove_if(memories_.begin(), memories_.end(), [memory](const auto& m) { return m.get() == memory; }),
                    memories_.end());
}

void Grid_Model::Note_Row_Now(int r) {
    if (!Valid_Row(r)) return;
    for (const auto& m : memories_) {
        if (m->whole) continue;
        // The rows keep their number until the grid is kept whole.
        if (m->noted.size() < rows_.size()) m->noted.resize(rows_.size());
        // Only the first note counts: by a second one the row may have changed already, and the
        // memory must give back the state at its start.
        if (m->noted[static_cast<size_t>(r)]) continue;
        m->noted[static_cast<size_t>(r)] = true;
        m->rows.emplace_back(r, rows_[static_cast<size_t>(r)]);
    }
}

void Grid_Model::Note_Cols_Now() {
    for (const auto& m : memories_)
        if (!m->whole && !m->cols) m->cols = cols_;
}

// Needed before rows or columns are moved, added or removed, as single rows could not be found by
// number afterwards. It keeps the grid as it is at this moment, changes already made included;
// those are undone by the rows and columns noted earlier. Later notes in that memory are then
// skipped.
void Grid_Model::Note_Whole_Now() {
    for (const auto& m : memories_)
        if (!m->whole) m->whole.reset(new Grid_Memory::Whole{rows_, cols_, fixedRows_, fixedCols_, frozenCols_});
}

// Restores the whole grid if it was kept, then lays the rows and columns noted before that over
// it. If row 5 was edited and the grid then sorted, the first step undoes the sort and the second
// the edit. True means the model was reset; false means that only contents were written back, or
// that the memory is not known.
bool Grid_Model::Take_Back(Grid_Memory* memory) {
    auto it = std::find_if(memories_.begin(), memories_.end(), [memory](const auto& m) { return m.get() == memory; });
    if (it == memories_.end()) return false;
    // Taken out of the list first, so the memory is used up and the pointer the caller holds is no
    // longer valid after this call.
    std::unique_ptr<Grid_Memory> m = std::move(*it);
    memories_.erase(it);
    // Written back past the hooks: an outer memory already holds what it
    // needs of these rows (they were noted in both).
    const bool reset = m->whole != nullptr;
    if (reset) beginResetModel();
    if (m->whole) {
        rows_ = std::move(m->whole->rows);
        cols_ = std::move(m->whole->cols);
        fixedRows_ = m->whole->fixedRows;
        fixedCols_ = m->whole->fixedCols;
        frozenCols_ = m->whole->frozenCols;
    }
    // Noted before the grid was kept whole, so in its shape then.
    for (auto& [r, row] : m->rows)
        if (r < Rows()) rows_[static_cast<size_t>(r)] = std::move(row);
    if (m->cols && m->cols->size() == cols_.size()) cols_ = std::move(*m->cols);
    if (reset) endResetModel();
    else if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return reset;
}

} // namespace orv::ui
