/*
 * Shows a company's active transaction types in a grid, each beside its number barrel for one
 * year, and lets the user amend, fill and save them. View runs Init_Grid and then Load_Barrels,
 * which records in two hidden columns whether a row is stored and whether it may still change; the
 * edit handlers and the copy button go by those marks. Saving runs through save_, whose callbacks
 * check the grid, write its rows and then refresh the stored marks and loaded values. Picking a
 * company or leaving a changed year empties the grid, so old rows do not stand under new headings.
 */
#include "ledger/forms/Mst_TrxType_Barrel.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "app/kit/Report_Dialog.h"
#include "ledger/core/Trx_Barrels.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::doc::Doc_No;
using orv::typed::Kind;

namespace {

// The columns of the barrel grid (C_Stored "U" on a stored barrel,
// C_Changeable "N" once a number was drawn from it).
enum Col { C_Doc = 0, C_Type, C_Desc, C_Auto, C_Start, C_End, C_Next, C_Stored, C_Changeable, C_Cols };
const QString Copy_Hint = QStringLiteral("<<Copy>> F4");

bool Is_Number_Col(int col) { return col == C_Start || col == C_End || col == C_Next; }

// Trimming makes a cell of blanks count as empty, which the blank choice of the Auto Number list
// relies on.
QString Cell(const VSFlexGrid& g, int row, int col) { return g.TextMatrix(row, col).trimmed(); }

// A barrel's numbers are document numbers, as their columns hold them.
Kind Barrel_Kind(const char* column, const QString& message) {
    return Kind::Of_Column(QStringLiteral("ZB_TRX_BARREL"), QLatin1String(column)).Message(message, vbCritical);
}

// The barrel a row held when it was read (or last saved), kept with the row.
QVariant Loaded_Values(const QString& autoGen, Doc_No start, Doc_No next) {
    return QVariant::fromValue(Loaded_Barrel{autoGen, start, next});
}

} // namespace

Mst_TrxType_Barrel::Mst_TrxType_Barrel() {
    setWindowTitle(QStringLiteral("Transaction Type (Barrel)"));
    auto* outer = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Company"), this), 0, 0);
    Txt_Comp = Named(new QLineEdit(this), "Txt_Comp");
    // The company is picked, not typed: the box only displays it, while the queries and the save
    // take the company number from the box's tag.
    Txt_Comp->setReadOnly(true);
    Cmd_Comp = Named(new QPushButton(QStringLiteral("..."), this), "Cmd_Comp");
    Cmd_Comp->setFixedWidth(28);
    head->addWidget(Txt_Comp, 0, 1);
    head->addWidget(Cmd_Comp, 0, 2);
    head->addWidget(new QLabel(QStringLiteral("Year"), this), 0, 3);
    Txt_Year = Named(new QLineEdit(this), "Txt_Year");
    Txt_Year->setMaxLength(4);
    Txt_Year->setFixedWidth(60);
    head->addWidget(Txt_Year, 0, 4);
    outer->addLayout(head);

    auto* frame = Named(new QGroupBox(this), "Fra_Number");
    auto* fl = new QHBoxLayout(frame);
    fl->addWidget(new QLabel(QStringLiteral("Auto Number"), frame));
    Opt_Yes = Named(new QRadioButton(QStringLiteral("Yes"), frame), "Opt_Yes");
    Opt_No = Named(new QRadioButton(QStringLiteral("No"), frame), "Opt_No");
    // Cmd_Copy_Click tests only Opt_No, so this start state makes the copy button write "Y" until
    // the user chooses No.
    Opt_Yes->setChecked(true);
    fl->addWidget(Opt_Yes);
    fl->addWidget(Opt_No);
    // Builds one captioned box of at most six characters, the same limit Grid_BeforeEdit sets on
    // the grid's number cells. The lambda captures the constructor's locals by reference, so it
    // must not outlive the constructor.
    auto numberBox = [&](const char* name, const char* caption) {
        fl->addWidget(new QLabel(QString::fromLatin1(caption), frame));
        auto* box = Named(new QLineEdit(frame), name);
        box->setMaxLength(6);
        box->setFixedWidth(70);
        fl->addWidget(box);
        return box;
    };
    Txt_StartNumber = numberBox("Txt_StartNumber", "Start Number");
    Txt_EndNumber = numberBox("Txt_EndNumber", "End Number");
    Txt_NextNumber = numberBox("Txt_NextNumber", "Next Number");
    Set_Kind(Txt_StartNumber, Barrel_Kind("TB_START_NUMBER", QStringLiteral("Enter a proper Start number")));
    Set_Kind(Txt_EndNumber, Barrel_Kind("TB_END_NUMBER", QStringLiteral("Enter a proper End number")));
    Set_Kind(Txt_NextNumber, Barrel_Kind("TB_NEXT_NUMBER", QStringLiteral("Enter a proper Next number")));
    Cmd_Copy = Named(new QPushButton(QStringLiteral("Copy"), frame), "Cmd_Copy");
    fl->addWidget(Cmd_Copy);
    outer->addWidget(frame);

    Vsf = Named(new VSFlexGrid(this), "Vsf");
    Vsf->setMinimumSize(820, 360);
    outer->addWidget(Vsf, 1);

    Button_Strip strip(this, *outer);
    Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("&View"), [this] { Cmd_View_Click(); });
    // The button starts the save flow and not Write itself, so that the check and the question
    // declared in Declare_Save come into play.
    CmdSave = strip.Add("CmdSave", "SAVE", QStringLiteral("&Save"), [this] { save_.Run(); });
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clea&r"), [this] { CmdClear_Click(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("&Close"), [this] { Unload(); });

    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Cmd_Comp_Click(); });
    // The cancel flag is ignored: leaving the year box is not refused, it only empties the grid
    // when the year has changed.
    On_Validate(Txt_Year, [this](bool&) { Year_Left(); });
    On(Cmd_Copy, &QPushButton::clicked, this, [this] { Cmd_Copy_Click(); });
    On(Vsf, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Grid_BeforeEdit(r, c, cancel); });
    On(Vsf, &VSFlexGrid::EnterCell, this, [this] { Grid_EnterCell(); });
    On(Vsf, &VSFlexGrid::LeaveCell, this, [this] { Grid_LeaveCell(); });
    // Clears the F4 hint when focus leaves the grid from a number cell, where it would otherwise
    // stay in the status bar.
    On(Vsf, &VSFlexGrid::LostFocus, this, [] { Set_Status_Text(QString()); });
    On(Vsf, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Grid_ValidateEdit(r, c, cancel); });
    On(Vsf, &VSFlexGrid::AfterEdit, this, [this](int r, int c) { Grid_AfterEdit(r, c); });
    On(Vsf, &VSFlexGrid::KeyDown, this, [this](int& key, int) { Grid_KeyDown(key); });
    // Must follow the creation of the buttons, because the save flow is handed the CmdSave pointer
    // as it stands at this moment.
    Declare_Save();
}

void Mst_TrxType_Barrel::Form_Load() {
    Center_Form(*this);
    save_.View_Only(g_ViewOnly == -1);
    CmdClear_Click();
}

// Brings the grid back to its heading row alone, dropping the barrels shown, and notes the year it
// now stands for. It runs on clear, on view and on a changed year.
void Mst_TrxType_Barrel::Init_Grid() {
    VSFlexGrid& g = *Vsf;
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetCols(C_Cols);
    g.SetFontSize(8);
    g.SetBackColorFixed(palette().color(QPalette::Button));
    // the headings and widths follow the keys
    const char* headings[C_Cols] = {"Doc Code", "TrxType", "Description", "Auto Number", "Start Number", "End Number",
                                    "Next Number", "", ""};
    // A width of 0 means that none is set; the two columns concerned are hidden below. Both arrays
    // must keep the order of Col.
    const int widths[C_Cols] = {810, 750, 4280, 1020, 1070, 1000, 1050, 0, 0};
    for (int c = C_Doc; c < C_Cols; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        if (widths[c] > 0) g.SetColWidth(c, widths[c]);
    }
    g.SetColHidden(C_Stored, true);
    g.SetColHidden(C_Changeable, true);
    // The first choice is a blank, by which a row's barrel can be emptied again; Grid_AfterEdit
    // acts on it.
    g.SetColComboList(C_Auto, QStringLiteral(" |Y|N"));
    for (auto [c, column] : {std::pair{C_Start, "TB_START_NUMBER"}, std::pair{C_End, "TB_END_NUMBER"}, std::pair{C_Next, "TB_NEXT_NUMBER"}})
        g.SetColKind(c, Barrel_Kind(column, QStringLiteral("Enter Numeric Value")));
    g.SetEditable(2);
    // Year_Left compares the box with this value, so it has to be taken each time the grid is
    // emptied.
    gridYear_ = Txt_Year->text();
}

// A row without the mark counts as locked, since only an exact "Y" passes. Load_Barrels therefore
// marks each row it fills, including types that have no barrel yet.
bool Mst_TrxType_Barrel::Changeable(int row) const { return Vsf->TextMatrix(row, C_Changeable) == QLatin1String("Y"); }
bool Mst_TrxType_Barrel::Stored(int row) const { return Vsf->TextMatrix(row, C_Stored) == QLatin1String("U"); }

void Mst_TrxType_Barrel::CmdClear_Click() {
    for (QLineEdit* box : {Txt_Comp, Txt_Year, Txt_StartNumber, Txt_EndNumber, Txt_NextNumber}) box->clear();
    // The tag is emptied along with the text; left behind, it would still name the former company
    // to the query and the save.
    Set_Tag(Txt_Comp, QString());
    save_.Allow(true);
    // Comes after the boxes are cleared, because Init_Grid remembers the year text it finds; the
    // other way round the old year would be kept.
    Init_Grid();
}

void Mst_TrxType_Barrel::Cmd_Comp_Click() {
    // Clearing comes before the list, so the year and the barrels on show are gone whatever is
    // then picked.
    CmdClear_Click();
    Pick_Company(Txt_Comp);
}

void Mst_TrxType_Barrel::Year_Left() {
    if (Txt_Year->text() != gridYear_) Init_Grid();  // barrels of another year are never shown under this one
}

void Mst_TrxType_Barrel::Cmd_View_Click() {
    if (Txt_Comp->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    if (Txt_Year->text().isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter Year"), vbCritical);
    Wait_Cursor wait;
    Init_Grid();
    Load_Barrels();
}

// Fills one row per active type. The year is tested in the join and not in the WHERE clause, so a
// type with no barrel in that year still gets a row, with empty barrel cells to fill in.
void Mst_TrxType_Barrel::Load_Barrels() {
    if (Tag(Txt_Comp).isEmpty()) return;
    VSFlexGrid& g = *Vsf;
    try {
        orv::db::Recordset rs(App_Conn());
        rs.Open(QStringLiteral("SELECT T.TRX_DOCCODE, T.TRX_TYPE, T.TRX_DESCRIPTION, B.TB_AUTOGENERATE, B.TB_START_NUMBER, "
                               "B.TB_END_NUMBER, B.TB_NEXT_NUMBER FROM ZB_TRXTYPE T LEFT JOIN ZB_TRX_BARREL B "
                               "ON B.TB_COMPANY = T.TRX_COMPANY AND B.TB_TRX_TYPE = T.TRX_TYPE AND B.TB_YEAR = ? "
                               "WHERE T.TRX_COMPANY = ? AND T.TRX_ACTIVE_YN = 'Y' ORDER BY T.TRX_DOCCODE, T.TRX_TYPE"),
                {Txt_Year->text(), Tag(Txt_Comp).toInt()});
        Grow_Grid_Rows(g, rs.RecordCount(), 0);
        for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
            // One index serves both the grid column and the query field, so the first seven names
            // of Col must stay in the order of the SELECT list. Changing one without the other
            // puts values under the wrong heading.
            for (int c = C_Doc; c <= C_Next; ++c)
                g.SetTextMatrix(row, c, c >= C_Start && !rs[c].IsNull() ? orv::doc::Doc_No_Text(rs[c].DocNo()) : rs[c].Str());
            // The start number tells whether the join found a barrel: it is null for a type that
            // has none in this year.
            const bool stored = !rs[C_Start].IsNull();
            g.SetTextMatrix(row, C_Stored, stored ? QStringLiteral("U") : QString());
            // Keeps the flag, start and next number as read, apart from the cells the user may
            // change; Write hands them to Write_Barrel beside the edited values.
            g.SetRowData(row, Loaded_Values(rs[C_Auto].Str(), rs[C_Start].DocNo(), rs[C_Next].DocNo()));
            g.SetTextMatrix(row, C_Changeable, QStringLiteral("Y"));
            // A barrel counts as drawn from once its next number has left its start. Start 100 and
            // next 100 stays changeable; start 100 and next 137 is locked and greyed, except for
            // its end number.
            if (rs[C_Next].DocNo() != rs[C_Start].DocNo()) {
                g.SetTextMatrix(row, C_Changeable, QStringLiteral("N"));
                g.SetCell(Grid_Cell::Back_Color, row, C_Doc, row, C_Cols - 1, QColor(224, 224, 224));
            }
        }
    } catch (const std::exception& e) {
        throw orv::db::Refusal(Error_Description(e), vbCritical);
    }
}

// ------------------------------------------------------------ grid

void Mst_TrxType_Barrel::Grid_BeforeEdit(int row, int col, bool& cancel) {
    VSFlexGrid& g = *Vsf;
    if (row < g.FixedRows()) return;
    // Code, type and description come from the type itself, and the last two columns are the
    // form's own marks, so none of them is typed into.
    if (col <= C_Desc || col >= C_Stored) cancel = true;
    else if (col != C_End && !Changeable(row)) cancel = true;
    // Set at each edit, because the limit belongs to the whole grid: six characters for a number
    // must not carry over to the flag column.
    g.SetEditMaxLength(Is_Number_Col(col) ? 6 : 0);
}

void Mst_TrxType_Barrel::Grid_EnterCell() {
    if (Is_Number_Col(Vsf->Col())) Set_Status_Text(Copy_Hint);
}

void Mst_TrxType_Barrel::Grid_LeaveCell() {
    VSFlexGrid& g = *Vsf;
    const int row = g.Row();
    const int col = g.Col();
    if (Is_Number_Col(col)) Set_Status_Text(QString());
    // Next follows Start in a changeable row: leaving a start of 100 makes next 100 as well, the
    // state of a barrel not yet drawn from. A locked row is passed over, or its next number would
    // fall back to its start.
    if (col == C_Start && row >= g.FixedRows() && Changeable(row))
        g.SetTextMatrix(row, C_Next, g.TextMatrix(row, C_Start));
}

// The numbers are document numbers by their columns' kind; this weighs the
// one typed against the row's others.
void Mst_TrxType_Barrel::Grid_ValidateEdit(int row, int col, bool& cancel) {
    if (!Is_Number_Col(col)) return;
    VSFlexGrid& g = *Vsf;
    // The new figure is still in the editor, so it is read from there, while the row's other
    // numbers come from their cells.
    const Doc_No value = Typed_Edit_Doc_No(g, col);
    // An emptied number is let through here; Check_Barrels decides at save time whether the row
    // may lack it.
    if (value.IsNull()) return;
    auto refuse = [&](const char* message) {
        MsgBox(QString::fromLatin1(message), vbCritical);
        cancel = true;
    };
    const Doc_No start = Typed_Doc_No(g, row, C_Start), end = Typed_Doc_No(g, row, C_End);
    const bool hasStart = !start.IsNull(), hasEnd = !end.IsNull();
    if (col == C_Start && hasEnd && value > end) return refuse("Enter Start No Less than End No");
    if (col == C_End && hasStart && value < start) return refuse("Enter End No Greater than Start No");
    // Both bounds are allowed: with start 100 and end 200, a next number of 200 passes and 201 is
    // refused. While either bound is empty there is nothing to weigh it against.
    if (col == C_Next && hasStart && hasEnd && (value < start || value > end))
        return refuse("Enter Next No between Start No and End No");
}

void Mst_TrxType_Barrel::Grid_AfterEdit(int row, int col) {
    VSFlexGrid& g = *Vsf;
    // Choosing the blank flag empties the whole barrel. A row not yet stored is then passed over
    // by the save, while a stored one is refused by Check_Barrels for its missing start.
    if (col == C_Auto && Cell(g, row, C_Auto).isEmpty())
        for (int c : {C_Auto, C_Start, C_End, C_Next}) g.SetTextMatrix(row, c, QString());
}

void Mst_TrxType_Barrel::Grid_KeyDown(int& keyCode) {
    VSFlexGrid& g = *Vsf;
    if (g.Rows() <= g.FixedRows()) return;
    const int row = g.Row();
    const int col = g.Col();
    if (keyCode == vbKeyDelete) {
        // Only a barrel entered here and not yet saved can be removed, and only from the grid. A
        // stored row stays, as this form has no step that deletes it from the table.
        if (row < g.FixedRows() || Cell(g, row, C_Start).isEmpty() || Stored(row)) return;
        if (MsgBox(QStringLiteral("Delete Entire Row?"), vbYesNo + vbInformation) == vbYes) g.RemoveItem(row);
    } else if (keyCode == vbKeyF4) {
        // The first barrel row has only the heading above it, so copying down begins at the
        // second.
        if (row <= g.FixedRows() || !Is_Number_Col(col)) return;
        // The same rule as in Grid_BeforeEdit, repeated because this copy sets the cell directly
        // without opening an editor.
        if (col != C_End && !Changeable(row)) return;
        g.SetTextMatrix(row, col, g.TextMatrix(row - 1, col));
    }
}

// ------------------------------------------------------------ buttons

void Mst_TrxType_Barrel::Cmd_Copy_Click() {
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {Txt_StartNumber, "Start"}, {Txt_EndNumber, "End"}, {Txt_NextNumber, "Next"}};
    Doc_No values[3];
    // All three boxes are read before the first row is touched, so a missing number leaves the
    // grid as it was.
    for (int i = 0; i < 3; ++i) {
        values[i] = Typed_Doc_No(boxes[i].first);
        if (values[i].IsNull())
            throw orv::db::Refusal(QStringLiteral("Enter a proper ") + QString::fromLatin1(boxes[i].second) +
                                       QStringLiteral(" number"),
                                   vbCritical)
                .Focus(boxes[i].first);
    }
    VSFlexGrid& g = *Vsf;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        // Rows already drawn from are left entirely alone, their end number included; the other
        // rows have all four values overwritten, even where a barrel is stored.
        if (!Changeable(r)) continue;
        g.SetTextMatrix(r, C_Auto, Opt_No->isChecked() ? QStringLiteral("N") : QStringLiteral("Y"));
        g.SetTextMatrix(r, C_Start, orv::doc::Doc_No_Text(values[0]));
        g.SetTextMatrix(r, C_End, orv::doc::Doc_No_Text(values[1]));
        g.SetTextMatrix(r, C_Next, orv::doc::Doc_No_Text(values[2]));
    }
}

void Mst_TrxType_Barrel::Check_Barrels() {
    // Throws, so the first fault ends the check and the lines after a refusal can count on the
    // condition it tested.
    auto refuse = [](const char* message) { throw orv::db::Refusal(QString::fromLatin1(message), vbCritical); };
    if (Txt_Comp->text().isEmpty()) refuse("Select  Company");
    if (Txt_Year->text().isEmpty()) refuse("Enter Year");
    VSFlexGrid& g = *Vsf;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (Cell(g, r, C_Start).isEmpty()) {
            // Write passes over rows without a start number, so an emptied stored barrel would
            // quietly keep its old values in the table. A type that has no barrel may stay empty.
            if (Stored(r)) refuse("Enter Start number.");
            continue;
        }
        const Doc_No start = Typed_Doc_No(g, r, C_Start);
        if (Cell(g, r, C_End).isEmpty()) refuse("Enter End number.");
        const Doc_No end = Typed_Doc_No(g, r, C_End);
        if (Cell(g, r, C_Next).isEmpty()) refuse("Enter Next number.");
        Typed_Doc_No(g, r, C_Next);
        // Equal numbers pass: start 100 and end 100 is a barrel of a single number.
        if (start > end) refuse("Enter Start No Less than End No");
        if (Cell(g, r, C_Auto).isEmpty()) refuse("Select Auto Generate Flag");
    }
    if (g.Rows() <= g.FixedRows()) refuse("Nothing to Save");
}

void Mst_TrxType_Barrel::Declare_Save() {
    save_.button = CmdSave;
    save_.check = [this] { Check_Barrels(); };
    save_.question = QStringLiteral("Are you sure?");
    save_.questionStyle = vbYesNo + vbQuestion;
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // After a failed save no row may be taken for written, so the list collected so far is
    // dropped.
    save_.failed = [this] { written_.clear(); };
    save_.failurePrefix.clear();
    save_.failureStyle = vbCritical;
    save_.saved = [this] {
        VSFlexGrid& g = *Vsf;
        // The row numbers were noted by Write, so the grid must not gain, lose or reorder rows
        // between the writing and this step.
        for (const auto& [r, b] : written_) {
            g.SetTextMatrix(r, C_Stored, QStringLiteral("U"));
            // What the table now holds is what a later save compares with; a
            // used barrel kept its own flag, start and next number.
            if (!b.stored || !Barrel_Used(b.loadedStart, b.loadedNext))
                g.SetRowData(r, Loaded_Values(b.autoGenerate, b.start, b.next));
        }
    };
    save_.message = QStringLiteral("Record saved.");
}

// Turns each row with a start number into a Barrel_Edit, hands it to Write_Barrel on the save's
// own connection and notes it in written_. The cells' marks are left alone here, since a later row
// may still fail.
void Mst_TrxType_Barrel::Write(orv::db::Connection& c) {
    VSFlexGrid& g = *Vsf;
    // The list of the previous successful save is still there and would otherwise be marked again.
    written_.clear();
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (Cell(g, r, C_Start).isEmpty()) continue;
        Barrel_Edit b;
        b.year = Txt_Year->text();
        b.company = Tag(Txt_Comp).toInt();
        b.trxType = g.TextMatrix(r, C_Type);
        b.autoGenerate = Cell(g, r, C_Auto);
        b.start = Typed_Doc_No(g, r, C_Start);
        b.end = Typed_Doc_No(g, r, C_End);
        b.next = Typed_Doc_No(g, r, C_Next);
        b.stored = Stored(r);
        // Row data that holds no Loaded_Barrel leaves the loaded fields at their defaults.
        if (g.RowData(r).canConvert<Loaded_Barrel>()) {
            const auto loaded = g.RowData(r).value<Loaded_Barrel>();
            b.loadedAutoGenerate = loaded.autoGenerate;
            b.loadedStart = loaded.start;
            b.loadedNext = loaded.next;
        }
        Write_Barrel(c, b);
        // Reached only when Write_Barrel has returned without throwing; the copy keeps the values
        // as written for the step after the save.
        written_.emplace_back(r, b);
    }
}
