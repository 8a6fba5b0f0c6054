/*
 * Edits the tax codes of one tax type in a grid and keeps ZB_TAXMST in step with it. Picking a
 * type leaves its code in the Tag of txtTaxType, and load, delete and save find their rows through
 * that Tag. A hidden flag column tells a line already on file ("U") from a new one; it decides
 * between update and insert, whether the code may be edited, and whether a delete touches the
 * database. Saving goes through save_, whose steps are set up once in the constructor.
 */
#include "tax/forms/Mst_Tax.h"
#include "platform/db/Reckon.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "platform/db/Transaction.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// Grid columns in display order. The headings and widths in Init_Tax_Grid are indexed by these
// values, so a new column needs an entry in both, at the same place.
enum Col { C_Code = 0, C_Desc, C_GL, C_Rate, C_From, C_To, C_Active, C_Flag, C_Cols };
// The grid's own checkbox states. An unticked box is 2, not 0, so a test for plain non-zero would
// take it for ticked.
enum { Checked = 1, Unchecked = 2 };

} // namespace

Mst_Tax::Mst_Tax() {
    setWindowTitle(QStringLiteral("Define Tax codes"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Tax Type"), this));
    txtTaxType = Named(new QLineEdit(this), "txtTaxType");
    txtTaxType->setReadOnly(true);
    cmdTaxType = Named(new QPushButton(QStringLiteral("...."), this), "cmdTaxType");
    cmdTaxType->setFixedWidth(36);
    top->addWidget(txtTaxType, 1);
    top->addWidget(cmdTaxType);
    outer->addLayout(top);

    Vsf1 = Named(new VSFlexGrid(this), "Vsf1");
    Vsf1->setMinimumSize(780, 360);
    outer->addWidget(Vsf1, 1);

    Button_Strip strip(this, *outer);
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    // Has to come after cmdSave is made: Declare_Save copies that pointer into save_, and before
    // the line above it is still null.
    Declare_Save();
    cmdClose = strip.Add("cmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(cmdTaxType, &QPushButton::clicked, this, [this] { cmdTaxType_Click(); });
    On(Vsf1, &VSFlexGrid::EnterCell, this, [this] { Grid_EnterCell(); });
    On(Vsf1, &VSFlexGrid::LeaveCell, this, [] { Clear_Status_Hint(); });
    On(Vsf1, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Grid_BeforeEdit(r, c, cancel); });
    On(Vsf1, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Grid_ValidateEdit(r, c, cancel); });
    // The same handler serves both key events; the flag tells it whether a cell editor is open,
    // which decides what Delete means.
    On(Vsf1, &VSFlexGrid::KeyDown, this, [this](int& key, int) { Grid_Key(key, false); });
    On(Vsf1, &VSFlexGrid::KeyDownEdit, this, [this](int, int, int& key, int) { Grid_Key(key, true); });
}

void Mst_Tax::Form_Load() {
    Center_Form(*this);
    Init_Tax_Grid();
    save_.View_Only(g_ViewOnly == -1);
}

void Mst_Tax::Init_Tax_Grid() {
    VSFlexGrid& g = *Vsf1;
    // Shrinking to the heading row first drops every line along with its flag, so the lines added
    // further down start out as new ones.
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetCols(C_Cols);
    const char* headings[] = {"Tax Code", "Description", "GL Code", "Rate", "From Date", "To Date", "Active", ""};
    const int widths[] = {1000, 3000, 1000, 800, 1300, 1300, 700, 0};
    for (int c = C_Code; c < C_Cols; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        // A width of 0 means the column's width is left alone; the flag column is hidden below
        // instead.
        if (widths[c] > 0) g.SetColWidth(c, widths[c]);
    }
    g.SetColHidden(C_Flag, true);
    g.SetColAlignment(C_Rate, 7);
    // The rate works out every tax amount of its code: the column's figure,
    // from 0 (a rate below it would turn a deduction into a payment) to 100.
    g.SetColKind(C_Rate, Kind::Of_Column(QStringLiteral("ZB_TAXMST"), QStringLiteral("XM_RATE"))
                             .At_Least(orv::money::Figure{0, 0}, QStringLiteral("Rate should be greater than or equal to 0"))
                             .At_Most(orv::money::Figure{100, 0}, QStringLiteral("Rate should be less than or equal to 100")));
    g.SetColEditMask(C_From, QStringLiteral("00/LLL/0000"));
    g.SetColEditMask(C_To, QStringLiteral("00/LLL/0000"));
    g.SetEditable(2);
    // Row 0 is the heading, so this gives 29 blank lines to type into.
    g.SetRows(30);
    for (int r = 1; r < g.Rows(); ++r) Blank_Line(r);
}

// Sets only the Active box to unticked; it clears no text, so it is meant for rows that have just
// been added.
void Mst_Tax::Blank_Line(int row) { Vsf1->SetCell(Grid_Cell::Checked, row, C_Active, Unchecked); }

void Mst_Tax::cmdTaxType_Click() {
    // The grid is reset before the list opens, so lines of the former type are gone even when
    // nothing is chosen.
    Init_Tax_Grid();
    // The description shows, the code is kept.
    if (Pick_Into(txtTaxType,
                  QStringLiteral("SELECT SM_DESC, SM_CODE FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00' "
                                 "AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
                  {11}, QStringLiteral("Select Tax Types"), 2, 1, 1)
            .Chosen())
        Load_Tax_Codes();
}

// Replaces the grid's lines with the codes on file for the chosen type. Needs the type's code in
// the Tag of txtTaxType, so it runs only after a completed pick.
void Mst_Tax::Load_Tax_Codes() {
    VSFlexGrid& g = *Vsf1;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT XM_TAXCODE, XM_TAXDESC, XM_GLCODE, XM_RATE, XM_FROM_DATE, XM_TO_DATE, XM_ACTIVE_YN "
                           "FROM ZB_TAXMST WHERE XM_TAXTYPE = ?"),
            {Tag(txtTaxType)});
    g.SetRows(1);
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        const auto rate = rs[QStringLiteral("XM_RATE")];
        const auto from = rs[QStringLiteral("XM_FROM_DATE")];
        const auto to = rs[QStringLiteral("XM_TO_DATE")];
        g.SetTextMatrix(row, C_Code, rs[QStringLiteral("XM_TAXCODE")].Str());
        g.SetTextMatrix(row, C_Desc, rs[QStringLiteral("XM_TAXDESC")].Str());
        g.SetTextMatrix(row, C_GL, rs[QStringLiteral("XM_GLCODE")].Str());
        // A null rate stays an empty cell rather than becoming 0, so Validate_Tax_Codes asks for
        // it at the next save.
        g.SetTextMatrix(row, C_Rate, rate.IsNull() ? QString() : orv::money::Plain_Text(rate.Figure()));
        // Marks the line as on file: Write will update it, its code is locked, and deleting it
        // removes the database row too.
        g.SetTextMatrix(row, C_Flag, QStringLiteral("U"));
        g.SetTextMatrix(row, C_From, from.IsNull() ? QString() : Date_Cell_Text(from.Date()));
        g.SetTextMatrix(row, C_To, to.IsNull() ? QString() : Date_Cell_Text(to.Date()));
        g.SetCell(Grid_Cell::Checked, row, C_Active,
                  rs[QStringLiteral("XM_ACTIVE_YN")].Str() == QLatin1String("Y") ? Checked : Unchecked);
    }
    // One blank line under the loaded ones takes the next new code; with no rows on file it is the
    // only line.
    g.SetRows(g.Rows() + 1);
    Blank_Line(g.Rows() - 1);
}

void Mst_Tax::Grid_EnterCell() {
    VSFlexGrid& g = *Vsf1;
    const int row = g.Row();
    const int col = g.Col();
    if (row < g.FixedRows()) return;
    // On a line not yet on file, merely entering the code cell ticks Active. A line from the
    // database keeps the state it was loaded with.
    if (col == C_Code && g.TextMatrix(row, C_Flag) != QLatin1String("U"))
        g.SetCell(Grid_Cell::Checked, row, C_Active, Checked);
    if (col == C_GL) Show_List_Hint();
    // Keeps a blank line available: with codes in rows 1 to 3 and row 4 the last, entering row 4
    // adds row 5. If row 4 is entered while row 3 has no code, nothing is added.
    if (row == g.Rows() - 1 && !g.TextMatrix(row - 1, C_Code).trimmed().isEmpty()) {
        g.SetRows(g.Rows() + 1);
        Blank_Line(g.Rows() - 1);
    }
}

void Mst_Tax::Grid_BeforeEdit(int row, int col, bool& cancel) {
    VSFlexGrid& g = *Vsf1;
    // A line starts only under a coded one (the heading counts as coded).
    if (row > g.FixedRows() && g.TextMatrix(row - 1, C_Code).trimmed().isEmpty()) cancel = true;
    // The code of a line on file is the key by which Write and Delete_Line find its database row;
    // a changed code would no longer match that row.
    if (col == C_Code && g.TextMatrix(row, C_Flag) == QLatin1String("U")) cancel = true;
    // Typing a new line's code is being in its code cell: the line is active.
    if (!cancel && col == C_Code) g.SetCell(Grid_Cell::Checked, row, C_Active, Checked);
}

// Finds the end of the unbroken run of coded lines from the top. With codes in rows 1, 2 and 4 the
// answer is 2, so row 4 is neither checked nor written. When the first line has no code the answer
// is the heading row, and loops from FixedRows() up to it do not run at all.
int Mst_Tax::Last_Coded_Line() const {
    const VSFlexGrid& g = *Vsf1;
    int last = g.FixedRows() - 1;
    for (int r = g.FixedRows(); r < g.Rows() && !g.TextMatrix(r, C_Code).isEmpty(); ++r) last = r;
    return last;
}

// Checks the text still in the editor, before it reaches the cell. Only code, GL code and dates
// are tested here; the limits of the rate belong to the column kind set in Init_Tax_Grid.
void Mst_Tax::Grid_ValidateEdit(int row, int col, bool& cancel) {
    VSFlexGrid& g = *Vsf1;
    const QString text = g.EditText();
    switch (col) {
    case C_Code:
        for (int r = g.FixedRows(); r <= Last_Coded_Line(); ++r) {
            // The edited row is left out, since its cell still holds the old text. The comparison
            // is exact, so "A1" and "a1" count as different codes.
            if (r != row && g.TextMatrix(r, C_Code) == text) {
                // Must be set before the throw, because nothing after it runs and the caller would
                // not learn that the edit is refused.
                cancel = true;
                throw orv::db::Refusal(QStringLiteral("Duplicate Tax Code"));
            }
        }
        break;
    case C_GL: {
        // The GL code is optional: clearing it is accepted without a lookup.
        if (text.isEmpty()) return;
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT GM_GLCODE FROM ZB_GLMST WHERE GM_GLCODE = ? AND GM_ACTIVE_YN = 'Y'"), {text});
        if (rs.RecordCount() == 0) {
            MsgBox(QStringLiteral("No such GL Code exists"));
            cancel = true;
        }
        break;
    }
    case C_From:
    case C_To:
        if (!grid::Parse_Date(text)) {
            MsgBox(QStringLiteral("Enter Valid Date"), vbInformation);
            cancel = true;
        }
        break;
    default:
        break;
    }
}

// Handles F9 on a GL code cell and Delete on a line. Zeroing keyCode uses up the key, so the grid
// does not act on it as well.
void Mst_Tax::Grid_Key(int& keyCode, bool editing) {
    VSFlexGrid& g = *Vsf1;
    if (keyCode == vbKeyF9 && g.Col() == C_GL && g.Row() >= g.FixedRows()) {
        keyCode = 0;
        Pick_GL(g.Row());
    } else if (keyCode == vbKeyDelete && !editing) {
        keyCode = 0;
        if (!save_.Is_View_Only()) Delete_Line();
    }
}

// Puts the chosen code straight into the cell. The list is limited to active GL codes, the same
// condition Grid_ValidateEdit applies to a typed one.
void Mst_Tax::Pick_GL(int row) {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_ACTIVE_YN = 'Y' ORDER BY GM_GLCODE"),
                  {}, App_Conn(), 2, QStringLiteral("Select GLCode"), 500, 500);
    Vsf1->SetTextMatrix(row, C_GL, Get_Lov_Object().Get_Column_1());
}

void Mst_Tax::Delete_Line() {
    VSFlexGrid& g = *Vsf1;
    const int row = g.Row();
    if (row < g.FixedRows()) return;
    if (MsgBox(QStringLiteral("Are you sure you want to delete the selected record ?"), vbYesNo + vbInformation) != vbYes)
        return;
    // Only a line on file has a database row to remove; a new line just leaves the grid.
    if (g.TextMatrix(row, C_Flag) == QLatin1String("U")) {
        orv::db::Transaction trx(App_Conn());  // asks for the user's rights first
        App_Conn().Execute(QStringLiteral("DELETE FROM ZB_TAXMST WHERE XM_TAXTYPE = ? AND XM_TAXCODE = ?"),
                           {Tag(txtTaxType), g.TextMatrix(row, C_Code)});
        trx.Commit();
    }
    // Comes after the commit, so a delete that throws leaves the line in the grid.
    g.RemoveItem(row);
    // When the last line is gone a blank one takes its place, so there is still somewhere to type.
    if (g.Rows() == g.FixedRows()) {
        g.SetRows(g.FixedRows() + 1);
        Blank_Line(g.FixedRows());
    }
}

// Stops at the first coded line lacking a description or a rate and puts the focus on that cell.
// GL code and dates may stay empty.
void Mst_Tax::Validate_Tax_Codes() {
    using orv::db::Refusal;
    VSFlexGrid& g = *Vsf1;
    if (g.Rows() <= g.FixedRows() || g.TextMatrix(g.FixedRows(), C_Code).isEmpty())
        throw Refusal(QStringLiteral("Nothing to save."));
    for (int r = g.FixedRows(); r <= Last_Coded_Line(); ++r) {
        if (g.TextMatrix(r, C_Desc).trimmed().isEmpty()) throw Refusal(QStringLiteral("Enter Description.")).Focus(Vsf1, r, C_Desc);
        if (g.TextMatrix(r, C_Rate).trimmed().isEmpty()) throw Refusal(QStringLiteral("Enter Rate.")).Focus(Vsf1, r, C_Rate);
    }
}

// Hands save_ its steps and texts; nothing runs here, only when the Save button calls save_.Run().
// The tax type is tested in check, the lines separately in confirmedCheck.
void Mst_Tax::Declare_Save() {
    save_.button = cmdSave;
    save_.check = [this] {
        if (txtTaxType->text().trimmed().isEmpty())
            throw orv::db::Refusal(QStringLiteral("Select Tax Type."), vbInformation).Focus(cmdTaxType);
    };
    save_.question = QStringLiteral("Are you sure?");
    save_.questionStyle = vbYesNo + vbQuestion;
    save_.confirmedCheck = [this] { Validate_Tax_Codes(); };
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failureText = [](const std::exception& e) {
        // The cast gives null for an exception that is not a database error, and the message then
        // shows 0 as the number.
        const auto* db = dynamic_cast<const orv::db::DbError*>(&e);
        return QStringLiteral("Error Occured while saving\n%1 %2").arg(db ? db->Number : 0).arg(Error_Description(e));
    };
    save_.failureStyle = vbCritical;
    save_.failureTitle = QStringLiteral("Error");
    save_.message = QStringLiteral("Record Saved. ");
    save_.messageTitle = QStringLiteral("Message");
    // Does not read the table again; it flags the written lines as on file. Without this a second
    // save would insert the same codes once more, and their code cells would stay open to editing.
    save_.reload = [this] {
        VSFlexGrid& g = *Vsf1;
        for (int r = g.FixedRows(); r <= Last_Coded_Line(); ++r) g.SetTextMatrix(r, C_Flag, QStringLiteral("U"));
    };
}

// Writes every coded line, changed or not, on the connection it is given, and commits nothing
// itself.
void Mst_Tax::Write(orv::db::Connection& c) {
    VSFlexGrid& g = *Vsf1;
    const QString type = Tag(txtTaxType);
    const int last = Last_Coded_Line();
    for (int r = g.FixedRows(); r <= last; ++r) {
        const QString code = g.TextMatrix(r, C_Code);
        orv::db::Row line(QStringLiteral("ZB_TAXMST"));
        // Holds no key columns, so the same set serves both cases: an update names the keys in its
        // condition, an insert adds them to the row.
        line.Set({{"XM_TAXDESC", g.TextMatrix(r, C_Desc)},
                  {"XM_GLCODE", g.TextMatrix(r, C_GL)},
                  {"XM_RATE", orv::typed::Figure_Text(Typed_Figure(g, r, C_Rate))},
                  {"XM_FROM_DATE", Date_Cell_Value(g.TextMatrix(r, C_From))},
                  {"XM_TO_DATE", Date_Cell_Value(g.TextMatrix(r, C_To))},
                  {"XM_ACTIVE_YN", g.Cell(Grid_Cell::Checked, r, C_Active).toInt() == Checked ? QStringLiteral("Y")
                                                                                               : QStringLiteral("N")}});
        if (g.TextMatrix(r, C_Flag) == QLatin1String("U")) {
            line.Update(c, QStringLiteral("XM_TAXTYPE = ? AND XM_TAXCODE = ?"), {type, code},
                        QStringLiteral("Tax code %1 is no longer on file").arg(code));
        } else {
            line.Set({{"XM_TAXTYPE", type}, {"XM_TAXCODE", code}}).Insert(c);
        }
    }
}
