/*
 * Builds the grids and controls that stock statements have in common: a grid with two heading rows
 * taken from a column table, a total row, a choice of equity group, a button strip and a tick list
 * of companies. A grid is laid out first, filled with data, then given its total. The tick list
 * has its own order: Build makes the widgets, Init_Company_List sets the columns,
 * Load_Company_List fills the rows. The company id kept as row data links the loader with Ticked
 * and Row_Of, so a selection does not depend on the cell texts.
 */
#include "equity/forms/Stock_Grid_Kit.h"

#include "app/App_Conn.h"
#include "app/kit/Listing_Kit.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv::equity {

using orv::ui::Grid_Cell;
using orv::ui::VSFlexGrid;

// The position in `columns` is the grid's column index, so a form's column keys must follow the
// order of its table.
void Lay_Out_Stock_Grid(VSFlexGrid& g, const Stock_Column* columns, size_t count) {
    g.Subtotal(1);
    g.Clear();
    g.SetRows(2);
    g.SetCols(static_cast<int>(count));
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetEditable(0);
    g.SetSelectionMode(1);
    g.SetAllowUserResizing(1);
    g.SetFocusRect(1);
    g.SetTabBehavior(1);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetSubtotalPosition(0);
    g.SetMergeCells(3);
    g.SetMergeRow(0, true);
    for (size_t i = 0; i < count; ++i) {
        const int c = static_cast<int>(i);
        g.SetTextMatrix(0, c, QString::fromUtf8(columns[i].top));
        g.SetTextMatrix(1, c, QString::fromUtf8(columns[i].bottom));
        // A hidden column keeps its headings, print width and format; just its screen width is
        // left unset.
        g.SetColHidden(c, columns[i].width == 0);
        if (columns[i].width) g.SetColWidth(c, columns[i].width);
        g.SetColData(c, columns[i].print);
        g.SetColFormat(c, QString::fromUtf8(columns[i].format));
        g.SetFixedAlignment(c, 4);
    }
}

QString Paise_Text(qint64 paise) { return orv::money::PaiseText(paise); }

// Can be called again after the rows change: the old total goes first, so it is not summed into
// the new one. `columns` needs at least one entry, because the caption goes to the last row
// whatever that row is.
void Add_Grand_Total(VSFlexGrid& g, std::initializer_list<int> columns, int captionCol) {
    g.SetSubtotalPosition(0);
    g.Subtotal(1);
    if (g.Rows() <= g.FixedRows()) return;
    for (int c : columns) g.Subtotal(2, -1, c, QStringLiteral("0.00"), {}, QColor(0, 0, 255), true, QStringLiteral("Total"));
    const int total = g.Rows() - 1;
    // The first unfixed column is blanked so that "Total" stands in `captionCol` alone. With no
    // fixed columns, a `captionCol` of 2 clears column 0 and writes to column 2.
    if (captionCol != g.FixedCols()) g.SetTextMatrix(total, g.FixedCols(), QString());
    g.SetTextMatrix(total, captionCol, QStringLiteral("Total"));
}

// The pointers start null, so Add_Group_Options must have filled them. An empty result means no
// restriction on the group.
QString Group_Options::Filter() const {
    if (opt_Investment->isChecked()) return QStringLiteral("01");
    if (opt_Inventory->isChecked()) return QStringLiteral("03");
    return QString();
}

Group_Options Add_Group_Options(orv::ui::Form_Rows& rows) {
    const auto g = rows.Options(QStringLiteral("Equity Group"), {{"opt_All", QStringLiteral("All")},
                                                                 {"opt_Inventory", QStringLiteral("Inventory")},
                                                                 {"opt_Investment", QStringLiteral("Investments")}});
    // Filled by position: the list above must keep the order of the struct's members, or Filter
    // would test the wrong button.
    return {g[0], g[1], g[2]};
}

void Add_Statement_Buttons(QWidget* form, QBoxLayout& outer, std::function<void()> view, std::function<void()> print,
                           std::function<void()> excel, std::function<void()> close) {
    Listing_Button_Names names;
    names.view = "Cmd_View";
    names.print = "cmd_print";
    names.excel = "cmd_excel";
    names.close = "cmd_close";
    Add_Listing_Buttons(form, outer, names, std::move(view), std::move(print), std::move(excel), std::move(close));
}

// Must run before the methods that use the grid. The Select All handler keeps `this`, so the
// object must stay at one address while the form lives.
void Company_Check_List::Build(QWidget* form, bool withShortNames) {
    shortNames = withShortNames;
    fra_to = orv::ui::Named(new QFrame(form), "fra_to");
    fra_to->setFrameShape(QFrame::Box);
    auto* l = new QVBoxLayout(fra_to);
    vsfg = orv::ui::Named(new VSFlexGrid(fra_to), "vsfg");
    l->addWidget(vsfg);
    auto* b = new QHBoxLayout();
    Chk_select = orv::ui::Named(new QCheckBox(QStringLiteral("Select All"), fra_to), "Chk_select");
    auto* ok = orv::ui::Named(new QPushButton(QStringLiteral("&OK"), fra_to), "cmd_ok");
    cmd_ok = ok;
    b->addWidget(Chk_select);
    b->addWidget(ok);
    l->addLayout(b);
    fra_to->hide();
    // Only the tick is the user's; the company is the one the row was
    // loaded with, whatever its cells show.
    QObject::connect(vsfg, &VSFlexGrid::BeforeEdit, form, [](int, int col, bool& cancel) {
        if (col != company_col::Select) cancel = true;
    });
    // `clicked` follows a user's click and not setChecked, so the reset at the end of
    // Load_Company_List does not run this loop. A tick is stored as 1, no tick as 2.
    orv::ui::On(Chk_select, &QCheckBox::clicked, form, [this] {
        for (int r = 1; r < vsfg->Rows(); ++r)
            vsfg->SetCell(Grid_Cell::Checked, r, company_col::Select, Chk_select->isChecked() ? 1 : 2);
    });
}

void Company_Check_List::Init_Company_List() {
    VSFlexGrid& g = *vsfg;
    g.Clear();
    g.SetRows(2);
    // The enum doubles as a count: Short_Name is 3, which covers Select, Code and Name; Count is 4
    // and adds the short name.
    g.SetCols(shortNames ? company_col::Count : company_col::Short_Name);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetFontSize(8);
    g.SetEditable(2);
    g.SetTextMatrix(0, company_col::Select, QStringLiteral("Select"));
    g.SetTextMatrix(0, company_col::Code, QStringLiteral("CODE"));
    g.SetTextMatrix(0, company_col::Name, QStringLiteral("NAME"));
    if (shortNames) g.SetTextMatrix(0, company_col::Short_Name, QStringLiteral("Short Name"));
    for (int c = company_col::Select; c <= company_col::Name; ++c) g.SetFixedAlignment(c, 4);
    g.SetCell(Grid_Cell::Checked, 1, company_col::Select, 2);
    // The blank row stands for no company. Its row data stays invalid, so Ticked passes over it
    // even when Select All has ticked it.
    g.SetRowData(1, QVariant());
}

// Replaces the rows but not the columns, so Init_Company_List must have run. Earlier ticks are
// lost.
void Company_Check_List::Load_Company_List() {
    VSFlexGrid& g = *vsfg;
    orv::db::Recordset rs(App_Conn());
    if (method.isEmpty())
        rs.Open(QStringLiteral("SELECT CP_COMPANYID, CP_NAME, CP_SHORTNAME FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"));
    else
        rs.Open(QStringLiteral("SELECT CP_COMPANYID, CP_NAME, CP_SHORTNAME FROM ZB_COMPANYMST"
                               " WHERE CP_EQUITY_PL_METHOD = ? ORDER BY CP_COMPANYID"),
                {method});
    // One row for the headings and one per company: three companies make four rows, and an empty
    // result leaves the headings alone.
    g.SetRows(rs.RecordCount() + 1);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetCell(Grid_Cell::Checked, row, company_col::Select, 2);
        g.SetRowData(row, rs["CP_COMPANYID"].Int());
        g.SetTextMatrix(row, company_col::Code, rs["CP_COMPANYID"].Str());
        g.SetTextMatrix(row, company_col::Name, rs["CP_NAME"].Str());
        if (shortNames) g.SetTextMatrix(row, company_col::Short_Name, rs["CP_SHORTNAME"].Str().isEmpty() ? rs["CP_COMPANYID"].Str() : rs["CP_SHORTNAME"].Str());
    }
    Chk_select->setChecked(false);
}

QVariantList Company_Check_List::Ticked() const {
    QVariantList out;
    for (int row = 1; row < vsfg->Rows(); ++row)
        if (vsfg->Cell(Grid_Cell::Checked, row, company_col::Select).toInt() == 1 && vsfg->RowData(row).isValid())
            out << vsfg->RowData(row).toInt();
    return out;
}

QString Company_Check_List::Codes_Text(const QVariantList& companies) {
    QStringList parts;
    for (const QVariant& c : companies) parts << QStringLiteral("'%1'").arg(c.toString());
    return parts.join(QLatin1Char(','));
}

// A company that is not in the list appears by its id instead of being dropped.
QString Company_Check_List::Names_Text(const QVariantList& companies) const {
    QStringList names;
    for (const QVariant& c : companies) {
        const int row = Row_Of(c);
        names << (row < 0 ? c.toString() : vsfg->TextMatrix(row, company_col::Name));
    }
    return names.join(QStringLiteral(", "));
}

// Returns -1 when no row holds the company; row 0 is the heading and is not searched.
int Company_Check_List::Row_Of(const QVariant& company) const {
    for (int row = 1; row < vsfg->Rows(); ++row)
        if (vsfg->RowData(row).isValid() && vsfg->RowData(row) == company) return row;
    return -1;
}

} // namespace orv::equity
