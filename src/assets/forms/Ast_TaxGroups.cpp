/*
 * Edits a tax group, its write-off flag and its rate per year, and writes them with one save.
 * Typing a code or picking one from the list sets mode_ and fills the rate grid. Entering a grid
 * row marks it in the hidden status column: "A" for a row added here, "R" for a loaded row that
 * was visited. The save checks the whole grid but hands over just the marked rows, while mode_
 * tells it whether the group itself is to be written.
 */
#include "assets/forms/Ast_TaxGroups.h"

#include "platform/db/Money.h"
#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "assets/core/Asset_Masters.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {
// The columns of the rate grid; the last, hidden, holds the row's state for the save.
enum { C_Year, C_Rate, C_Status, C_Count };
}

Ast_TaxGroups::Ast_TaxGroups() {
    setWindowTitle(QStringLiteral("Define TaxGroups & Rates"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row code = rows.Pick("txtTaxGroup", "cmdTaxGroup", QStringLiteral("Tax Group"), {.max = 4, .width = 80});
    txtTaxGroup = code.box;
    cmdTaxGroup = code.button;
    txtDescription = rows.Text("txtDescription", QStringLiteral("Description"), {.max = 40});
    chkWriteOff = rows.Check("chkWriteOff", QStringLiteral("Write Off Below 5000"));
    outer->addLayout(rows.Layout());
    auto* frame = Named(new QGroupBox(QStringLiteral("Define Rates"), this), "Frame_Rates");
    auto* fl = new QVBoxLayout(frame);
    vsfTaxRate = Named(new VSFlexGrid(frame), "vsfTaxRate");
    vsfTaxRate->setMinimumSize(360, 220);
    fl->addWidget(vsfTaxRate);
    outer->addWidget(frame, 1);

    Button_Strip strip(this, *outer);
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Form(); });
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    save_.button = cmdSave;
    // The check gets the whole grid, blank trailing row included, while the write below gets the
    // marked rows alone. A rule that spans several years must therefore be tested here.
    save_.check = [this] {
        if (txtDescription->text().trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter Tax Group Description"));
        const QString refusal =
            orv::assets::Check_Tax_Group(txtTaxGroup->text(), txtDescription->text(), Rate_Rows(false));
        if (!refusal.isEmpty()) throw orv::db::Refusal(refusal);
    };
    // An empty mode_ passes false for the group, so marked rates can be saved without touching a
    // stored group.
    save_.write = [this](orv::db::Connection& c) {
        orv::assets::Write_Tax_Group(c, txtTaxGroup->text(), txtDescription->text(), chkWriteOff->isChecked(),
                                     !mode_.isEmpty(), Rate_Rows(true));
    };
    save_.failurePrefix = QStringLiteral("Error Occured while saving \nError: ");
    save_.failureStyle = vbCritical;
    save_.failureTitle = QStringLiteral("Error");
    // The added rows are now stored, so they turn from "A" to "R": Delete and F9 no longer act on
    // them, though a further save hands them over again. An "A" row with no year keeps its mark,
    // because F9 needs it to fill the year in.
    save_.saved = [this] {
        auto& g = *vsfTaxRate;
        mode_.clear();
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, C_Status) == QLatin1String("A") && !g.TextMatrix(r, C_Year).trimmed().isEmpty())
                g.SetTextMatrix(r, C_Status, QStringLiteral("R"));
    };
    save_.message = QStringLiteral("Tax Rates Saved!");
    save_.messageTitle = QStringLiteral("Message");

    On(cmdTaxGroup, &QPushButton::clicked, this, [this] { cmdTaxGroup_Click(); });
    On_Validate(txtTaxGroup, [this](bool&) { Code_Check(); });
    // Validating the description marks the group for writing even when the text is the same. "A"
    // is kept, so a new group still counts as new.
    On_Validate(txtDescription, [this](bool&) {
        if (mode_ != QLatin1String("A")) mode_ = QStringLiteral("R");
    });
    // A fresh first row has an empty status and becomes "A" at once, so F9 and Delete work on it.
    // A loaded row holds a single space as its status, so a stored year with a blank rate isn't
    // mistaken for a new one.
    On(vsfTaxRate, &VSFlexGrid::GotFocus, this, [this] {
        Show_List_Hint();
        if (vsfTaxRate->Rows() > 1 && vsfTaxRate->TextMatrix(1, C_Rate).trimmed().isEmpty() &&
            vsfTaxRate->TextMatrix(1, C_Status).isEmpty())
            vsfTaxRate->SetTextMatrix(1, C_Status, QStringLiteral("A"));
    });
    On(vsfTaxRate, &VSFlexGrid::EnterCell, this, [this] { Grid_EnterCell(); });
    // The year is filled from the F9 list and can't be typed. The rate can't be edited until its
    // row has a year.
    connect(vsfTaxRate, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        cancel = col != C_Rate || vsfTaxRate->TextMatrix(row, C_Year).trimmed().isEmpty();
    });
    connect(vsfTaxRate, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) { Guard([&] { Grid_KeyDown(keyCode); }, vbOKOnly, this); });
    // While the cell editor is open, Delete arrives through this event and not through KeyDown, so
    // the question about an added row has to be asked here too.
    connect(vsfTaxRate, &VSFlexGrid::KeyDownEdit, this, [this](int row, int, int& keyCode, int) {
        if (keyCode == vbKeyDelete && vsfTaxRate->TextMatrix(row, C_Status) == QLatin1String("A"))
            Guard([&] { Ask_Delete_Row(row); }, vbOKOnly, this);
    });
}

void Ast_TaxGroups::Form_Load() {
    save_.View_Only(g_ViewOnly == -1);
    Init_Rate_Grid();
    Center_Form(*this);
    txtTaxGroup->clear();
    txtDescription->clear();
    mode_.clear();
}

// Leaves the heading and one blank row whose status is empty, which is the state that lets the row
// become "A" when the grid is entered.
void Ast_TaxGroups::Init_Rate_Grid() {
    auto& g = *vsfTaxRate;
    g.SetRows(2);
    g.SetCols(C_Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.Clear(1);
    g.SetTextMatrix(0, C_Year, QStringLiteral("Previous Year"));
    g.SetTextMatrix(0, C_Rate, QStringLiteral("Rate"));
    g.SetColAlignment(C_Year, 4);
    g.SetFixedAlignment(C_Year, 4);
    g.SetFixedAlignment(C_Rate, 7);
    g.SetColWidth(C_Year, 1450);
    g.SetColWidth(C_Rate, 1200);
    g.SetColHidden(C_Status, true);
    g.SetColFormat(C_Rate, QStringLiteral("####.00"));
    // The rate's column, a percentage from 0 to 100.
    g.SetColKind(C_Rate, Kind::Of_Column(QStringLiteral("ZB_FA_TAXGROUP_RATES"), QStringLiteral("TR_RATE"))
                             .At_Most(orv::money::Figure{100, 0})
                             .Message(QStringLiteral("The rate must be from 0 to 100, with two decimals at most")));
    g.SetEditable(2);
}

// Rebuilds the grid from the stored rates of the code in the box, dropping earlier rows and their
// marks. Three stored years give five rows: the heading, the three years and a blank one for
// adding. A group with no rates gets the heading and the blank row.
void Ast_TaxGroups::Load_Tax_Rates() {
    Wait_Cursor wait;
    auto& g = *vsfTaxRate;
    g.SetRows(1);
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT TR_PYEAR, TR_RATE FROM ZB_FA_TAXGROUP_RATES WHERE TR_TAXGROUP = ? ORDER BY TR_PYEAR"),
            {txtTaxGroup->text().trimmed()});
    int k = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        ++k;
        g.SetRows(k + 1);
        g.SetTextMatrix(k, C_Year, rs["TR_PYEAR"].Str());
        g.SetTextMatrix(k, C_Rate, rs["TR_RATE"].IsNull() ? QString() : orv::money::PaiseText(rs["TR_RATE"].Figure().Units(2)));
        // The space means stored and not visited. It must not be an empty string, which stands for
        // a row not yet used.
        g.SetTextMatrix(k, C_Status, QStringLiteral(" "));
    }
    g.SetRows(k + 2);
}

void Ast_TaxGroups::cmdTaxGroup_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT TG_TAXGROUP AS Code, TG_DESC AS Description, TG_WRITEOFF_YN FROM ZB_FA_TAXGROUP"
                                 " ORDER BY TG_TAXGROUP"),
                  {}, App_Conn(), 2, QStringLiteral("Select Tax Group"), 1500, 1500);
    const auto pick = Get_Lov_Object();
    if (pick.Get_Column_1().isEmpty()) {
        txtTaxGroup->clear();
        txtDescription->clear();
        Try_Set_Focus(txtTaxGroup);
        return;
    }
    txtTaxGroup->setText(pick.Get_Column_1());
    txtDescription->setText(pick.Get_Column_2());
    chkWriteOff->setChecked(pick.Get_Column_3() == QLatin1String("Y"));
    // A group picked from the list is written by the next save even if nothing is edited, unlike a
    // stored code typed in the box, for which Code_Check leaves mode_ empty.
    mode_ = QStringLiteral("R");
    Load_Tax_Rates();
    Try_Set_Focus(vsfTaxRate);
}

// A code typed in the box: a stored block shows with its rates, a new one
// starts with an empty rates grid.
void Ast_TaxGroups::Code_Check() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT TG_DESC, TG_WRITEOFF_YN FROM ZB_FA_TAXGROUP WHERE TG_TAXGROUP = ?"),
            {txtTaxGroup->text().trimmed()});
    if (rs.RecordCount() == 0) {
        mode_ = QStringLiteral("A");
        Init_Rate_Grid();
        Try_Set_Focus(txtDescription);
        return;
    }
    // A stored group starts with nothing to write. Validating the description later turns this
    // into "R".
    mode_.clear();
    txtDescription->setText(rs["TG_DESC"].Str());
    chkWriteOff->setChecked(rs["TG_WRITEOFF_YN"].Str() == QLatin1String("Y"));
    Load_Tax_Rates();
    Try_Set_Focus(vsfTaxRate);
}

// Marks the row that is entered, keeps a blank row below it and opens the rate for typing. The
// mark records a visit, not a change: moving onto a loaded row turns its space into "R", and the
// save then hands it over with the same rate.
void Ast_TaxGroups::Grid_EnterCell() {
    auto& g = *vsfTaxRate;
    Clear_Status_Hint();
    const int row = g.Row();
    if (row < g.FixedRows()) return;
    // Entering the last row adds another. In a grid of five rows, stepping onto row 4 makes it
    // six, so there is room for the next year.
    if (row == g.Rows() - 1) g.SetRows(g.Rows() + 1);
    const QString status = g.TextMatrix(row, C_Status);
    if (g.TextMatrix(row, C_Year).trimmed().isEmpty()) {
        if (status.isEmpty()) g.SetTextMatrix(row, C_Status, QStringLiteral("A"));
    } else if (status != QLatin1String("A")) {
        g.SetTextMatrix(row, C_Status, QStringLiteral("R"));
    }
    if (g.Col() == C_Year) {
        Show_List_Hint();
        return;
    }
    // This refusal comes after the marking above, so the row is already "A" and F9 works as soon
    // as the user goes back to the year column.
    if (g.TextMatrix(row, C_Year).trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Define Year First "));
    if (g.Col() == C_Rate && !save_.Is_View_Only()) g.EditCell();
}

void Ast_TaxGroups::Grid_KeyDown(int& keyCode) {
    auto& g = *vsfTaxRate;
    const int row = g.Row();
    // Rows that came from the database are left alone, so a stored year can be neither removed nor
    // replaced from the keyboard.
    if (row < g.FixedRows() || g.TextMatrix(row, C_Status) != QLatin1String("A")) return;
    if (keyCode == vbKeyDelete) {
        Ask_Delete_Row(row);
        return;
    }
    if (g.Col() == C_Year) Pick_Rate_Year(row, keyCode);
}

// Takes the row out of the grid alone. No database call is needed, because the callers ask this
// just for "A" rows. When the heading is all that is left, a blank row is put back so that adding
// can go on.
void Ast_TaxGroups::Ask_Delete_Row(int row) {
    if (MsgBox(QStringLiteral("Delete Entire Row ?"), vbYesNo + vbQuestion) != vbYes) return;
    vsfTaxRate->RemoveItem(row);
    if (vsfTaxRate->Rows() < 2) vsfTaxRate->SetRows(2);
}

// Fills the year of an added row from the financial calendar. A year once set isn't replaced by
// F9: the row has to be deleted and added again.
void Ast_TaxGroups::Pick_Rate_Year(int row, int keyCode) {
    auto& g = *vsfTaxRate;
    if (keyCode != vbKeyF9 || !g.TextMatrix(row, C_Year).trimmed().isEmpty()) return;
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT DISTINCT GC_YEAR AS Year FROM ZB_FIN_CALENDER ORDER BY GC_YEAR DESC"), {},
                  App_Conn(), 1, QStringLiteral("Select Year"), 500, 500);
    const QString year = Get_Lov_Object().Get_Column_1();
    if (year.isEmpty()) return;
    // The grid is searched before the year is set, so after a duplicate the cell is still blank
    // and another year can be picked. The row itself is skipped.
    for (int r = 1; r < g.Rows(); ++r)
        if (r != row && g.TextMatrix(r, C_Year) == year) throw orv::db::Refusal(QStringLiteral("Duplicate Year"));
    g.SetTextMatrix(row, C_Year, year);
}

void Ast_TaxGroups::Clear_Form() {
    txtTaxGroup->clear();
    txtDescription->clear();
    chkWriteOff->setChecked(false);
    Init_Rate_Grid();
    mode_.clear();
    Try_Set_Focus(cmdTaxGroup);
}

std::vector<orv::assets::Tax_Rate_Row> Ast_TaxGroups::Rate_Rows(bool changedOnly) const {
    const auto& g = *vsfTaxRate;
    std::vector<orv::assets::Tax_Rate_Row> rows;
    for (int r = 1; r < g.Rows(); ++r) {
        const QString status = g.TextMatrix(r, C_Status);
        // With statuses space, "R", "A" and empty, the changed rows are two and the full list is
        // four. Blank years aren't filtered out, so an "A" row still without a year reaches both
        // the check and the write.
        if (!changedOnly || status == QLatin1String("A") || status == QLatin1String("R"))
            rows.push_back({g.TextMatrix(r, C_Year), Typed_Figure(g, r, C_Rate)});
    }
    return rows;
}
