/*
 * Shows a company's tax blocks for one year in a grid, takes typed adjustments, and hands the rows
 * the user has entered to Write_Tax_Wdvs. Picking a year loads the grid; picking a company empties
 * both the year and the grid, so the year has to be picked again. The hidden C_State column drives
 * the rest: a space marks a row as loaded, R one that has been entered, A one that is new.
 * Grid_EnterCell sets these marks, the key handlers obey them and the save collects rows by them.
 * loadedYear_ names the year the grid was read for, and the save is refused unless it matches the
 * year box.
 */
#include "assets/forms/Ast_Update_TaxWDV.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/core/Tax_Wdv.h"
#include "assets/forms/Asset_Picks.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

constexpr int kCentre = 4;  // the grid's centre-centre alignment
constexpr int kRight = 7;   // right-centre

// The columns of the WDV grid; the last, hidden, holds the row's state for the save.
enum Col { C_Block, C_Desc, C_Opening, C_Adjust, C_Revised, C_State, C_Count };
// The headings and widths follow the keys.
const char* const kHeadings[C_Count] = {"Tax Block", "Description", "Opening WDV", "Adjustment", "Revised WDV", ""};
const int kWidths[C_Count] = {800, 3000, 1600, 1600, 1600, 0};

// A null amount becomes a blank cell, which keeps it apart from a stored zero.
QString Amount_Text(const orv::db::Field& f) { return f.IsNull() ? QString() : orv::money::PaiseText(f.Paise()); }

} // namespace

Ast_Update_TaxWDV::Ast_Update_TaxWDV() {
    setWindowTitle(QStringLiteral("Enter Income Tax WDV"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Tax_Year_Rows taxYear = Add_Tax_Year_Rows(rows);
    Txt_Company = taxYear.company;
    txtYear = taxYear.year;
    outer->addLayout(rows.Layout());
    vsfITaxWDV = Named(new VSFlexGrid(this), "vsfITaxWDV");
    outer->addWidget(vsfITaxWDV, 1);
    Button_Strip strip(this, *outer);
    // The button runs save_, whose steps Declare_Save fills in just below; they read the grid and
    // boxes at the time of the click, not now.
    save_.button = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Declare_Save();
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] {
        // Clear leaves the company alone; only the year and the rows go.
        txtYear->clear();
        Reset_WDV_Grid();
    });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(taxYear.companyButton, &QPushButton::clicked, this, [this] { Cmd_Company_Click(); });
    On(taxYear.yearButton, &QPushButton::clicked, this, [this] { cmdYear_Click(); });
    On(vsfITaxWDV, &VSFlexGrid::EnterCell, this, [this] { Grid_EnterCell(); });
    On(vsfITaxWDV, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) { Grid_KeyDown(keyCode); });
    On(vsfITaxWDV, &VSFlexGrid::KeyDownEdit, this, [this](int row, int, int& keyCode, int) {
        // Delete pressed during a cell edit follows the same rule as in Grid_KeyDown: only a new
        // row (A) can be taken out.
        if (keyCode == vbKeyDelete && vsfITaxWDV->TextMatrix(row, C_State) == QLatin1String("A")) Ask_Delete_Row(row);
    });
    // Only the adjustment of a row with a block is typed into.
    On(vsfITaxWDV, &VSFlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        cancel = col != C_Adjust || vsfITaxWDV->TextMatrix(row, C_Block).trimmed().isEmpty();
    });
    On(vsfITaxWDV, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        if (col == C_Adjust) Calc_Revised_WDV(row);
    });
    On(vsfITaxWDV, &VSFlexGrid::GotFocus, this, [this] {
        // Grid_KeyDown ignores a row that is not marked A, so a blank first row gets its mark as
        // soon as the grid has the focus; F9 and Delete then work there.
        if (vsfITaxWDV->Rows() > 1 && vsfITaxWDV->TextMatrix(1, C_Desc).trimmed().isEmpty())
            vsfITaxWDV->SetTextMatrix(1, C_State, QStringLiteral("A"));
    });
}

void Ast_Update_TaxWDV::Form_Load() {
    Center_Form(*this);
    Reset_WDV_Grid();
    txtYear->clear();
}

// Brings the grid back to its headings and one blank row, and sets up its columns again. Both a
// load and each way of dropping the rows go through here, so whatever must hold for an empty grid
// belongs in this method.
void Ast_Update_TaxWDV::Reset_WDV_Grid() {
    auto& g = *vsfITaxWDV;
    g.Clear();
    g.SetCols(C_Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetRows(2);
    g.SetEditable(2);
    // Both tables are indexed by Col, so a column added to the enum needs an entry at the same
    // place in each; otherwise it gets no heading and a width of zero.
    for (int c = C_Block; c < C_Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(kHeadings[c]));
        g.SetColWidth(c, kWidths[c]);
    }
    g.SetColHidden(C_State, true);
    g.SetColAlignment(C_Block, kCentre);
    g.SetFixedAlignment(C_Block, kCentre);
    for (int c = C_Opening; c <= C_Revised; ++c) {
        g.SetFixedAlignment(c, kRight);
        g.SetColFormat(c, QStringLiteral("#,###.00"));
    }
    // The adjustment, the one cell typed into, takes an amount of either sign.
    g.SetColKind(C_Adjust, Kind::Of_Column(QStringLiteral("ZB_FA_TAXGROUP_DEPRE"), QStringLiteral("TD_WDV_ADJUST")).Signed());
    // An empty loadedYear_ makes the save's check refuse until Load_WDV_Rows has run to its end.
    loadedYear_.clear();
}

void Ast_Update_TaxWDV::Cmd_Company_Click() {
    Pick_Company(Txt_Company);
    // The grid belongs to the company it was loaded for: a new company
    // starts from its year again.
    txtYear->clear();
    Reset_WDV_Grid();
}

void Ast_Update_TaxWDV::cmdYear_Click() {
    const QString year = Pick_Open_Tax_Year();
    // No year picked means nothing to show: the old year's rows go too, and the focus returns to
    // the year button for another try.
    if (year.isEmpty()) {
        txtYear->clear();
        Reset_WDV_Grid();
        if (auto* b = findChild<QPushButton*>(QStringLiteral("cmdYear"))) b->setFocus();
        return;
    }
    txtYear->setText(year);
    Load_WDV_Rows();
}

// Fills the grid for the year and company in the boxes. The inner join lists a block only if its
// group exists in ZB_FA_TAXGROUP. The year and the company code are bound as parameters; only the
// two paise expressions are put into the SQL text.
void Ast_Update_TaxWDV::Load_WDV_Rows() {
    Reset_WDV_Grid();
    Wait_Cursor wait;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT d.TD_TAXGROUP, g.TG_DESC, d.TD_OPWDV, d.TD_WDV_ADJUST, %1 + %2 AS REVISED_WDV "
                           "FROM ZB_FA_TAXGROUP_DEPRE d JOIN ZB_FA_TAXGROUP g ON g.TG_TAXGROUP = d.TD_TAXGROUP "
                           "WHERE d.TD_YEAR = ? AND d.TD_COMPANY = ? ORDER BY d.TD_TAXGROUP")
                .arg(orv::money::Paise_Sql(QStringLiteral("d.TD_OPWDV")), orv::money::Paise_Sql(QStringLiteral("d.TD_WDV_ADJUST"))),
            {txtYear->text(), Tag(Txt_Company).toInt()});
    auto& g = *vsfITaxWDV;
    // One row for the headings and one blank row at the end for a new block: 3 stored blocks give
    // 5 rows, with the data in rows 1 to 3.
    g.SetRows(rs.RecordCount() + 2);
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetTextMatrix(r, C_Block, rs["TD_TAXGROUP"].Str());
        g.SetTextMatrix(r, C_Desc, rs["TG_DESC"].Str());
        g.SetTextMatrix(r, C_Opening, Amount_Text(rs["TD_OPWDV"]));
        g.SetTextMatrix(r, C_Adjust, Amount_Text(rs["TD_WDV_ADJUST"]));
        // Worked out in paise: the two stored figures added exactly.
        g.SetTextMatrix(r, C_Revised, rs["REVISED_WDV"].IsNull() ? QString() : orv::money::PaiseText(rs["REVISED_WDV"].Lng()));
        g.SetTextMatrix(r, C_State, QStringLiteral(" "));
    }
    // Set last, so that a query that throws leaves it empty and the half-loaded grid cannot be
    // saved.
    loadedYear_ = txtYear->text();
}

// Adds opening and adjustment as whole paise, so no rounding creeps in: 1,000.00 and -250.50 are
// 100000 - 25050 = 74950 paise, shown as 749.50.
void Ast_Update_TaxWDV::Calc_Revised_WDV(int row) {
    auto& g = *vsfITaxWDV;
    g.SetTextMatrix(row, C_Revised,
                    orv::money::PaiseText(orv::typed::Shown_Paise(g.TextMatrix(row, C_Opening)) + Typed_Paise(g, row, C_Adjust)));
}

// Marks the row being entered and keeps the user out of the other columns until it has a block.
// The mark is set before the refusal is thrown, so a refused blank row is already A and F9 works
// in its first cell.
void Ast_Update_TaxWDV::Grid_EnterCell() {
    auto& g = *vsfITaxWDV;
    const int row = g.Row(), col = g.Col();
    if (row < g.FixedRows()) return;
    Clear_Status_Hint();
    // Entering the last row adds another below it, so there is a spare row to go on with.
    if (row == g.Rows() - 1) g.SetRows(g.Rows() + 1);
    if (g.TextMatrix(row, C_Block).trimmed().isEmpty()) g.SetTextMatrix(row, C_State, QStringLiteral("A"));
    // A loaded row turns from a space to R on entry, whether or not its amount is changed later; a
    // new row keeps its A even after its block is filled in.
    if (g.TextMatrix(row, C_State) != QLatin1String("A")) g.SetTextMatrix(row, C_State, QStringLiteral("R"));
    if (col == C_Block) {
        Show_List_Hint();
        return;
    }
    if (g.TextMatrix(row, C_Block).trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Tag Group First "));
    if (col == C_Revised) Calc_Revised_WDV(row);
}

// Takes the row out of the grid only; nothing is deleted in the database. Both callers have
// checked that the row is marked A.
void Ast_Update_TaxWDV::Ask_Delete_Row(int row) {
    if (MsgBox(QStringLiteral("Delete Entire Row ?"), vbYesNo) == vbYes) vsfITaxWDV->RemoveItem(row);
}

void Ast_Update_TaxWDV::Grid_KeyDown(int& keyCode) {
    auto& g = *vsfITaxWDV;
    const int row = g.Row();
    // Rows read from the database carry a space or R and stop here, so they can be neither deleted
    // nor given another block.
    if (row < g.FixedRows() || g.TextMatrix(row, C_State) != QLatin1String("A")) return;
    if (keyCode == vbKeyDelete) {
        Ask_Delete_Row(row);
        return;
    }
    if (g.Col() == C_Block) Pick_Tax_Group(row, keyCode);
}

void Ast_Update_TaxWDV::Pick_Tax_Group(int row, int keyCode) {
    auto& g = *vsfITaxWDV;
    // Only F9 in an empty cell opens the list. To change the block of a new row, the user deletes
    // the row and picks in a blank one.
    if (keyCode != vbKeyF9 || !g.TextMatrix(row, C_Block).isEmpty()) return;
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT TG_TAXGROUP, TG_DESC FROM ZB_FA_TAXGROUP ORDER BY TG_TAXGROUP"), App_Conn(), 2,
                  QStringLiteral("Select Tax Group"), 500, 500);
    if (!lov.Chosen()) {
        g.SetTextMatrix(row, C_Block, QString());
        g.SetTextMatrix(row, C_Desc, QString());
        return;
    }
    QString code = lov.Get_Column_1();
    // A block may stand in the grid once. If row 2 holds a code and the same one is picked in row
    // 5, the code is emptied, and row 5 ends with neither block nor description.
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (r != row && g.TextMatrix(r, C_Block) == code) {
            MsgBox(QStringLiteral("Duplicate Tax Group"));
            code.clear();
            break;
        }
    }
    g.SetTextMatrix(row, C_Block, code);
    g.SetTextMatrix(row, C_Desc, code.trimmed().isEmpty() ? QString() : lov.Get_Column_2());
}

void Ast_Update_TaxWDV::Declare_Save() {
    using orv::db::Refusal;
    save_.check = [this] {
        if (Tag(Txt_Company).isEmpty()) throw Refusal(QStringLiteral("Select Company"), vbInformation);
        // Comparing with loadedYear_ also catches a year box that is filled while the grid was not
        // loaded for it.
        if (txtYear->text().isEmpty() || loadedYear_ != txtYear->text())
            throw Refusal(QStringLiteral("Select Year"), vbInformation);
    };
    save_.write = [this](orv::db::Connection& c) {
        auto& g = *vsfITaxWDV;
        std::vector<orv::assets::Tax_Wdv_Row> rows;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            const QString block = g.TextMatrix(r, C_Block).trimmed();
            const QString state = g.TextMatrix(r, C_State);
            // Rows never entered keep their space and are skipped, as is the blank spare row,
            // which may be marked A but has no block.
            if (block.isEmpty() || (state != QLatin1String("A") && state != QLatin1String("R"))) continue;
            rows.push_back({block, orv::typed::Shown_Paise(g.TextMatrix(r, C_Opening)), Typed_Paise(g, r, C_Adjust),
                            state == QLatin1String("A")});
        }
        orv::assets::Write_Tax_Wdvs(c, Tag(Txt_Company).toInt(), txtYear->text(), rows);
    };
    save_.failurePrefix = QStringLiteral("Error Occured while saving \nError: ");
    save_.failureStyle = vbCritical;
    save_.failureTitle = QStringLiteral("Error");
    save_.saved = [this] {
        auto& g = *vsfITaxWDV;
        // What was new is stored now. Without the change to R, a second save would pass these rows
        // as new again, and Delete would still remove them from the grid.
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (g.TextMatrix(r, C_State) == QLatin1String("A") && !g.TextMatrix(r, C_Block).trimmed().isEmpty())
                g.SetTextMatrix(r, C_State, QStringLiteral("R"));
    };
    save_.message = QStringLiteral("ITax WDVs Saved!");
    save_.messageTitle = QStringLiteral("Message");
}
