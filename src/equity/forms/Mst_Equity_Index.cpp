/*
 * Edits a list of years, each with one index figure, in a single grid and hands the whole list to
 * one save. Form_Load lays out the grid and then fills it from the stored list. While the user
 * types, handlers set in the constructor filter keys, limit the length, refuse a repeated year and
 * add a blank row at the bottom. The save flow gets Validate_Index as its check and Index_Years as
 * the source of what it writes. The grid is the one store between load and save, and a row belongs
 * to the list when its year is filled.
 */
#include "equity/forms/Mst_Equity_Index.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Session_State.h"
#include "equity/core/Equity_Masters.h"
#include "platform/db/Reckon.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/DbError.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::typed::Kind;

namespace {
// The columns of the index grid.
enum { C_Year = 0, C_Index, Col_Count };

// Puts the error number on the first line and its description on the second. An exception that is
// no DbError carries no number of its own, so it shows ErrGeneric. Loading and saving both word
// their failures through this.
QString Error_Text(const std::exception& e) {
    const auto* db = dynamic_cast<const orv::db::DbError*>(&e);
    return QStringLiteral("%1\n%2").arg(db ? db->Number : orv::db::ErrGeneric).arg(Error_Description(e));
}
} // namespace

Mst_Equity_Index::Mst_Equity_Index() {
    setWindowTitle(QStringLiteral("Cost Inflation Index"));
    auto* outer = new QVBoxLayout(this);
    auto* fraList = Named(new QGroupBox(this), "fraList");
    auto* frame = new QVBoxLayout(fraList);
    vsList = Named(new VSFlexGrid(fraList), "vsList");
    vsList->setMinimumSize(260, 260);
    frame->addWidget(vsList);
    outer->addWidget(fraList, 1);
    Button_Strip strip(this, *outer);
    cmdSave = strip.Add("cmdSave", "SAVE", QStringLiteral("&Save"), [this] { save_.Run(); });
    strip.Add("cmdClose", "CLOSE", QStringLiteral("Clos&e"), [this] { Unload(); });
    save_.button = cmdSave;
    save_.check = [this] { Validate_Index(); };
    // Index_Years runs inside the write, so the records come from the grid as it stands at that
    // moment and not from a copy taken earlier.
    save_.write = [this](orv::db::Connection& c) { orv::equity::Save_Cost_Inflation_Index(c, Index_Years()); };
    // Rolled back: the table keeps its list.
    save_.failureText = Error_Text;
    save_.failureStyle = vbCritical;
    save_.failureTitle = QStringLiteral("Cost Inflation Index");
    save_.message = QStringLiteral("Record Saved");
    save_.messageTitle = QStringLiteral("Record Saved");

    VSFlexGrid* g = vsList;
    On(g, &VSFlexGrid::BeforeEdit, this, [this](int, int col, bool&) {
        // The limit counts every character, the point included: "123.45" fills an index cell.
        vsList->SetEditMaxLength(col == C_Year ? 4 : 6);
    });
    On(g, &VSFlexGrid::KeyPressEdit, this, [this](int, int col, int& key) {
        // Enter, Tab and Escape still end the edit.
        if (key >= 32) key = Numeric_asc(key, vsList->EditText(), col != C_Year);  // years are whole
    });
    // The column's kind has refused a pasted text that is no whole year.
    On(g, &VSFlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) {
        if (col != C_Year) return;
        VSFlexGrid& l = *vsList;
        const QString text = l.EditText().trimmed();
        // An empty text passes, so a year can be cleared again; "98" is refused and "1998" goes on
        // to the duplicate check.
        if (!text.isEmpty() && text.size() != 4) {
            // cancel is set before the throw because nothing after the throw runs, and the grid
            // reads it through the reference.
            cancel = true;
            throw orv::db::Refusal(QStringLiteral("Enter the Year as four digits"), vbExclamation, QStringLiteral("Year"));
        }
        const qint64 year = Typed_Edit_Figure(l, C_Year).digits;
        for (int r = 1; r < l.Rows(); ++r) {
            // The edited row is left out, or confirming an unchanged year would count as its own
            // duplicate. Blank rows are skipped too.
            if (r != row && !Typed_Empty(l, r, C_Year) && Typed_Whole(l, r, C_Year) == year) {
                cancel = true;
                throw orv::db::Refusal(QStringLiteral("Year already entered"), vbExclamation, QStringLiteral("Duplicate Value"));
            }
        }
    });
    On(g, &VSFlexGrid::AfterEdit, this, [this](int row, int col) {
        // Filling the year in the last row adds a blank one under it: with the heading and one
        // data row, a year in row 1 takes the grid from 2 rows to 3.
        if (col == C_Year && row == vsList->Rows() - 1 && !vsList->TextMatrix(row, C_Year).isEmpty())
            vsList->SetRows(vsList->Rows() + 1);
    });
    On(g, &VSFlexGrid::KeyDown, this, [this](int& key, int) {
        if (key != vbKeyDelete) return;
        VSFlexGrid& l = *vsList;
        const int row = l.Row();
        if (row < 1) return;
        // The sole data row is emptied and not removed, so that a row to type into remains under
        // the heading.
        if (row == l.Rows() - 1 && row == 1) {
            l.SetTextMatrix(row, C_Year, QString());
            l.SetTextMatrix(row, C_Index, QString());
        } else {
            l.RemoveItem(row);
        }
        l.setFocus();
    });
}

int Mst_Equity_Index::Numeric_asc(int keyAscii, const QString& text, bool decimals) const {
    // Returning 0 drops the key. With "12.5" in the cell a second point gives 0, and in the year
    // column, where decimals is false, even the first one does.
    if (keyAscii == vbKeyBack || (keyAscii >= '0' && keyAscii <= '9')) return keyAscii;
    if (decimals && keyAscii == '.' && !text.contains(QLatin1Char('.'))) return keyAscii;
    return 0;
}

void Mst_Equity_Index::Form_Load() {
    Center_Form(*this);
    save_.View_Only(g_ViewOnly == -1);
    // The layout must come before the load: it resets the rows and sets the column kinds, and
    // Load_Index then writes into the cells.
    Init_Index_Grid();
    // The form opens whether or not the index could be read.
    Guard([this] { Load_Index(); }, vbOKOnly, this);
}

void Mst_Equity_Index::Init_Index_Grid() {
    VSFlexGrid& g = *vsList;
    g.SetRows(2);
    g.SetCols(Col_Count);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.Clear(1);
    g.SetTextMatrix(0, C_Year, QStringLiteral("Year"));
    g.SetTextMatrix(0, C_Index, QStringLiteral("Index"));
    g.SetColWidth(C_Year, 1200);
    g.SetColWidth(C_Index, 1500);
    // Beside the key filter: a year of four digits, an index as the table
    // keeps it (four decimals).
    g.SetColKind(C_Year, Kind::Whole(0, 9999).Message(QStringLiteral("Enter the Year as four digits"), vbExclamation));
    g.SetColKind(C_Index, Kind::Of_Column(QStringLiteral("ZB_EQUITY_INDEX"), QStringLiteral("ET_INDEX")));
    g.SetEditable(2);
    g.SetTabBehavior(1);
    g.SetAllowUserResizing(1);
}

void Mst_Equity_Index::Load_Index() {
    try {
        const auto years = orv::equity::Cost_Inflation_Index(App_Conn());
        // With nothing stored the grid keeps the single blank row from Init_Index_Grid, ready for
        // the first year.
        if (years.empty()) return;
        VSFlexGrid& g = *vsList;
        // Two rows more than the years: the heading and a blank row for the next entry. Three
        // years give 5 rows, with the years in rows 1 to 3 and row 4 blank.
        g.SetRows(static_cast<int>(years.size()) + 2);
        for (size_t i = 0; i < years.size(); ++i) {
            g.SetTextMatrix(static_cast<int>(i) + 1, C_Year, QString::number(years[i].year));
            g.SetTextMatrix(static_cast<int>(i) + 1, C_Index, orv::money::Plain_Text(years[i].index));
        }
    } catch (const std::exception& e) {
        // Any failure becomes a Refusal, so that it carries the number, the critical style and the
        // title to the Guard in Form_Load.
        throw orv::db::Refusal(Error_Text(e), vbCritical, QStringLiteral("Cost Inflation Index"));
    }
}

void Mst_Equity_Index::Validate_Index() {
    VSFlexGrid& g = *vsList;
    bool any = false;
    for (int r = 1; r < g.Rows(); ++r) {
        // The same test decides in Index_Years which rows are written; the two must stay alike, or
        // a row could be saved unchecked.
        if (g.TextMatrix(r, C_Year).trimmed().isEmpty()) continue;
        any = true;
        // The key filter lets only digits and a point in; a pasted text is
        // read whole by the column's kind, never by its leading digits.
        if (Typed_Figure(g, r, C_Index).digits == 0)
            throw orv::db::Refusal(QStringLiteral("Enter the Index "), vbCritical, QStringLiteral("Enter Index")).Focus(vsList, r, C_Index);
    }
    // A grid without a single year is refused, so an empty list does not reach the write.
    if (!any)
        throw orv::db::Refusal(QStringLiteral("Nothing To Saved"), vbCritical, QStringLiteral("Nothing To Saved")).Focus(vsList);
}

std::vector<orv::equity::Index_Year> Mst_Equity_Index::Index_Years() const {
    const VSFlexGrid& g = *vsList;
    std::vector<orv::equity::Index_Year> years;
    for (int r = 1; r < g.Rows(); ++r) {
        const QString year = g.TextMatrix(r, C_Year).trimmed();
        if (year.isEmpty()) continue;
        // The cast to int cannot cut the value, as the column's kind holds a year within 0 to
        // 9999. Rows go out in grid order, unsorted.
        years.push_back({static_cast<int>(Typed_Whole(g, r, C_Year)), Typed_Figure(g, r, C_Index)});
    }
    return years;
}
