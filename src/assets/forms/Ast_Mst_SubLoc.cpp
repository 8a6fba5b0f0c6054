/*
 * Edits a three-level outline in one grid: locations at level 1, which are fixed here, and two
 * levels of sub-locations beneath them. Hidden columns carry each row's codes and whether it is
 * already stored, and a row's parent is the nearest row above it with a lower level, so the order
 * of rows is part of the data. A save validates the grid, copies it into records and writes them;
 * the written records are kept and their codes are put back into the grid by position after the
 * save succeeds.
 */
#include "assets/forms/Ast_Mst_SubLoc.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Session_State.h"
#include "assets/core/Asset_Masters.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// C_Loc, C_Sub1 and C_Sub2 hold the codes of the location, first and second level. C_Stored does
// two jobs: its text is "U" for a row already in the database, and its cell data is true once the
// row has been edited.
enum { C_Name = 0, C_Loc = 1, C_Sub1 = 2, C_Sub2 = 3, C_Stored = 4, C_Short = 5, C_Active = 6, C_Cols = 7 };
}

Ast_Mst_SubLoc::Ast_Mst_SubLoc() {
    setWindowTitle(QStringLiteral("Define Sub-Locations"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* location = new QLabel(QStringLiteral("&Location"), this);
    top->addWidget(location);
    top->addWidget(new QLabel(QStringLiteral("Full Name"), this));
    txtLocation = Named(new QLineEdit(this), "txtLocation");
    // Its access key (Alt+L) goes to the name box: shown underlined, not as "&".
    location->setBuddy(txtLocation);
    txtLocation->setMaxLength(50);
    top->addWidget(txtLocation, 2);
    top->addWidget(new QLabel(QStringLiteral("Short Name"), this));
    Txt_ShortName = Named(new QLineEdit(this), "Txt_ShortName");
    Txt_ShortName->setMaxLength(8);
    top->addWidget(Txt_ShortName, 1);
    auto* cmdAdd = Named(new QPushButton(QStringLiteral("&Add"), this), "cmdAdd");
    top->addWidget(cmdAdd);
    outer->addLayout(top);
    vsLoc = Named(new VSFlexGrid(this), "vsLoc");
    vsLoc->setMinimumSize(560, 320);
    outer->addWidget(vsLoc, 1);
    Button_Strip strip(this, *outer);
    auto* save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("&Save"), [this] { save_.Run(); });
    save->setToolTip(QStringLiteral("Save"));
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("&Close"), [this] { Unload(); })->setToolTip(QStringLiteral("Close"));

    save_.button = save;
    Declare_Save();

    On(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(vsLoc, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        // The heading row and the locations cannot be edited; only levels 2 and 3 belong to this
        // form.
        if (row <= 0 || vsLoc->RowOutlineLevel(row) <= 1) {
            cancel = true;
            return;
        }
        // The same limits as the entry boxes above the grid, so a name changed in place is no
        // longer than an added one.
        vsLoc->SetEditMaxLength(col == C_Name ? 50 : col == C_Short ? 8 : 0);
    });
    // A stored row edited since the load is the only stored row the save rewrites.
    connect(vsLoc, &VSFlexGrid::AfterEdit, this, [this](int row, int) {
        if (row > 0) vsLoc->SetCell(Grid_Cell::Data, row, C_Stored, true);
    });
    connect(vsLoc, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        const int row = vsLoc->Row();
        // Left folds the current branch and Right opens it.
        if (row < 0 || !vsLoc->IsSubtotal(row)) return;
        if (keyCode == vbKeyLeft) vsLoc->SetIsCollapsed(row, 2);
        if (keyCode == vbKeyRight) vsLoc->SetIsCollapsed(row, 0);
    });
}

// The grid has to be set up first: the tree's rows go in beneath the heading row and write to
// columns that the set-up creates.
void Ast_Mst_SubLoc::Form_Load() {
    Init_SubLoc_Grid();
    Guard([this] { Load_SubLoc_Tree(); }, vbOKOnly, this);
    Center_Form(*this);
}

void Ast_Mst_SubLoc::Init_SubLoc_Grid() {
    auto& g = *vsLoc;
    // The heading is an ordinary row 0, not a fixed one, and is made an outline node of level 0.
    // That is why the loops over the data start at row 1 and why cmdAdd_Click tests for level 0.
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetRows(1);
    g.SetCols(C_Cols);
    g.SetEditable(2);
    g.SetTextMatrix(0, C_Name, QStringLiteral("Location Name"));
    g.SetTextMatrix(0, C_Short, QStringLiteral("Location ShortName"));
    g.SetTextMatrix(0, C_Active, QStringLiteral("Active"));
    g.SetColWidth(C_Name, 4500);
    g.SetColWidth(C_Short, 2000);
    g.SetColWidth(C_Active, 1000);
    for (int c : {C_Loc, C_Sub1, C_Sub2, C_Stored}) g.SetColHidden(c, true);
    // The cell keeps Y or N while the user sees Active or Inactive.
    g.SetColComboList(C_Active, QStringLiteral("#Y;Active|#N;Inactive"));
    g.SetOutlineBar(1);
    g.SetOutlineCol(C_Name);
    g.SetIsSubtotal(0, true);
    g.SetRowOutlineLevel(0, 0);
    g.SetBackColorSel(QColor(224, 224, 224));
    g.SetForeColorSel(Qt::black);
}

// Inserts one outline row at the given index and returns the index after it, so the loader can
// chain its calls. The row may be at most the current row count; at exactly that count it is
// appended. Empty codes with stored false mark a row that the database does not know yet.
int Ast_Mst_SubLoc::Add_SubLoc_Row(int row, const QString& name, const QString& shortName, const QString& active,
                                   int level, const QString& loc, const QString& sub1, const QString& sub2, bool stored) {
    auto& g = *vsLoc;
    g.AddItem({name}, row < g.Rows() ? row : -1);
    g.SetTextMatrix(row, C_Short, shortName);
    g.SetTextMatrix(row, C_Active, active);
    g.SetIsSubtotal(row, true);
    g.SetRowOutlineLevel(row, level);
    g.SetTextMatrix(row, C_Loc, loc);
    g.SetTextMatrix(row, C_Sub1, sub1);
    g.SetTextMatrix(row, C_Sub2, sub2);
    static const QColor colours[] = {Qt::blue, Qt::red, QColor(0, 128, 0)};
    // Levels 1, 2 and 3 take blue, red and green; the clamp keeps the index inside the array for
    // any other level.
    const int i = std::clamp(level, 1, 3) - 1;
    g.SetCell(Grid_Cell::Fore_Color, row, C_Name, colours[i]);
    g.SetCell(Grid_Cell::Font_Bold, row, C_Name, true);
    g.SetTextMatrix(row, C_Stored, stored ? QStringLiteral("U") : QString());
    return row + 1;
}

// Walks the three lists as nested loops and adds each parent before its children, which is the
// order the outline needs. Both sub-location lists are read once and gone through again from the
// start for each parent.
void Ast_Mst_SubLoc::Load_SubLoc_Tree() {
    auto& c = App_Conn();
    orv::db::Recordset locs(c), sub1(c), sub2(c);
    locs.Open(QStringLiteral("SELECT SM_CODE, SM_DESC, SM_SHORT_DESC FROM ZB_SUNDRYMST WHERE SM_RECTYPE = 6"
                             " AND SM_CODE <> '00' ORDER BY SM_DESC"));
    // Codes are whole numbers kept as text: shorter ones first keeps their order.
    sub1.Open(QStringLiteral("SELECT * FROM ZB_ASSET_SUBLOC1 ORDER BY LENGTH(SL_CODE), SL_CODE"));
    sub2.Open(QStringLiteral("SELECT * FROM ZB_ASSET_SUBLOC2 ORDER BY LENGTH(SL_CODE), SL_CODE"));
    int row = 1;
    for (; !locs.Eof(); locs.MoveNext()) {
        const QString loc = locs["SM_CODE"].Str();
        // The query reads no status for locations, so their rows show as active.
        row = Add_SubLoc_Row(row, locs["SM_DESC"].Str(), locs["SM_SHORT_DESC"].Str(), QStringLiteral("Y"), 1, loc, {}, {}, true);
        for (sub1.MoveFirst(); !sub1.Eof(); sub1.MoveNext()) {
            if (sub1[QStringLiteral("SL_LOC_CODE")].Str() != loc) continue;
            const QString s1 = sub1[QStringLiteral("SL_CODE")].Str();
            row = Add_SubLoc_Row(row, sub1[QStringLiteral("SL_DESC")].Str(), sub1[QStringLiteral("SL_SHORTDESC")].Str(),
                                 sub1[QStringLiteral("SL_ACTIVE_YN")].Str(), 2, loc, s1, {}, true);
            for (sub2.MoveFirst(); !sub2.Eof(); sub2.MoveNext()) {
                // Only the first-level code links the two lists, so that code has to be unique
                // across all locations, not just within one.
                if (sub2[QStringLiteral("SL_SUBLOC1_CODE")].Str() != s1) continue;
                row = Add_SubLoc_Row(row, sub2[QStringLiteral("SL_DESC")].Str(), sub2[QStringLiteral("SL_SHORTDESC")].Str(),
                                     sub2[QStringLiteral("SL_ACTIVE_YN")].Str(), 3, loc, s1,
                                     sub2[QStringLiteral("SL_CODE")].Str(), true);
            }
        }
    }
    // Starts folded, with the locations showing and their sub-locations hidden.
    vsLoc->Outline(1);
}

// Adds the typed name as a child of the selected row, one level deeper. With a location selected
// (level 1) the new row is a first-level sub-location at level 2; with a level 3 row selected it
// is refused, as is the heading row.
void Ast_Mst_SubLoc::cmdAdd_Click() {
    using orv::db::Refusal;
    if (txtLocation->text().trimmed().isEmpty())
        throw Refusal(QStringLiteral("Enter the Location"), vbCritical, QStringLiteral("Location Code")).Focus(txtLocation);
    // With no row selected the grid's row can be negative; it then counts as the heading and is
    // refused below.
    const int row = std::max(0, vsLoc->Row());
    const int level = vsLoc->RowOutlineLevel(row);
    if (level + 1 > 3) throw Refusal(QStringLiteral("You Can not add more than three levels"), vbCritical, QStringLiteral(" "));
    if (level == 0) throw Refusal(QStringLiteral("Cannot add Main Location "), vbCritical, QStringLiteral(" "));
    vsLoc->SetIsCollapsed(row, 0);
    // Goes directly under its parent, ahead of the existing children. Position alone ties it to
    // the parent, as its codes stay empty until a save.
    Add_SubLoc_Row(row + 1, txtLocation->text(), Txt_ShortName->text(), QStringLiteral("Y"), level + 1, {}, {}, {}, false);
    txtLocation->clear();
    Txt_ShortName->clear();
}

void Ast_Mst_SubLoc::Validate_SubLoc_Grid() {
    using orv::db::Refusal;
    auto& g = *vsLoc;
    // Opens all branches, so that a row with an empty name can take the focus even if it was
    // folded away.
    g.Outline(-1);
    if (g.Rows() <= 1) throw Refusal(QStringLiteral("Nothing to save"));
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, C_Name).trimmed().isEmpty())
            throw Refusal(QStringLiteral("Enter the Location Name"), vbCritical, QStringLiteral("Locatikon Name")).Focus(vsLoc, r, C_Name);
}

// Copies the grid below the heading into records without leaving a row out: grid row r becomes
// element r - 1. Show_Saved_Codes relies on this match.
std::vector<orv::assets::SubLoc_Row> Ast_Mst_SubLoc::Rows_Shown() const {
    const auto& g = *vsLoc;
    std::vector<orv::assets::SubLoc_Row> rows;
    for (int r = 1; r < g.Rows(); ++r) {
        orv::assets::SubLoc_Row row;
        row.level = g.RowOutlineLevel(r);
        row.locCode = g.TextMatrix(r, C_Loc);
        // A row's own code is in the column of its own level. For a location this is the empty
        // C_Sub1, and its code travels in locCode.
        row.code = g.TextMatrix(r, row.level == 3 ? C_Sub2 : C_Sub1);
        row.name = g.TextMatrix(r, C_Name);
        row.shortName = g.TextMatrix(r, C_Short);
        row.active = g.TextMatrix(r, C_Active);
        row.stored = g.TextMatrix(r, C_Stored) == QLatin1String("U");
        row.changed = g.Cell(Grid_Cell::Data, r, C_Stored).toBool();
        rows.push_back(row);
    }
    return rows;
}

// The check runs on the grid as shown, and the write takes its rows afresh from the grid.
void Ast_Mst_SubLoc::Declare_Save() {
    save_.check = [this] { Validate_SubLoc_Grid(); };
    save_.write = [this](orv::db::Connection& c) {
        std::vector<orv::assets::SubLoc_Row> rows = Rows_Shown();
        orv::assets::Write_SubLocations(c, rows, g_UserShortName);
        // Kept only if the write returns without throwing; the codes it has set in the rows are
        // needed by Show_Saved_Codes.
        saved_ = std::move(rows);
    };
    save_.saved = [this] { Show_Saved_Codes(); };
    save_.message = QStringLiteral("Record Saved");
    save_.messageTitle = QStringLiteral("Record Saved");
}

// Only a committed save gives the new rows their codes.
void Ast_Mst_SubLoc::Show_Saved_Codes() {
    auto& g = *vsLoc;
    QString loc, sub1;
    // Goes down the rows remembering the last location and first-level code seen. After location 5
    // and sub-location 12, a level 3 row with code 40 gets 5, 12 and 40 in its three code columns.
    for (int r = 1; r < g.Rows() && r - 1 < static_cast<int>(saved_.size()); ++r) {
        const auto& row = saved_[r - 1];
        if (row.level == 1) loc = row.locCode;
        if (row.level == 2) sub1 = row.code;
        if (row.level >= 2) g.SetTextMatrix(r, C_Loc, loc);
        if (row.level == 2) g.SetTextMatrix(r, C_Sub1, row.code);
        if (row.level == 3) {
            g.SetTextMatrix(r, C_Sub1, sub1);
            g.SetTextMatrix(r, C_Sub2, row.code);
        }
        g.SetTextMatrix(r, C_Stored, QStringLiteral("U"));
        // The row now counts as stored and unedited, so the next save rewrites it only after a
        // further edit.
        g.SetCell(Grid_Cell::Data, r, C_Stored, QVariant());
    }
}
