/*
 * Lists the companies that have calendar rows for a typed year, with both of their statuses shown
 * as Close or Open. Loading the form lays out an empty grid, and View lays it out again before
 * filling it from one query. The listing lives in the print grid's inner grid, so Excel exports
 * whatever the last View left there.
 */
#include "ledger/forms/Rep_Calender.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the years' grid.
namespace cols { enum : int { Company, YearStatus, EquityYear, Count }; }
} // namespace

Rep_Calender::Rep_Calender() {
    setWindowTitle(QStringLiteral("Financial Year Status"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Txt_Year = rows.Text("Txt_Year", QStringLiteral("Year"), {.width = 60});
    // The pattern accepts digits only, but an empty box also passes it, so cmd_View_Click still
    // has to check for that.
    Txt_Year->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Txt_Year));
    rows.Layout()->setColumnStretch(3, 1);  // the year box stays beside its caption
    outer->addLayout(rows.Layout());
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    cmd_View = strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { cmd_View_Click(); });
    cmd_excel = strip.Add("cmd_excel", "EXCEL", QStringLiteral("Excel"), [this] { PG->Export_To_Excel(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
}

void Rep_Calender::Form_Load() {
    Center_Form(*this);
    Reset_Form(*this);
    Reset_Grid();
}

void Rep_Calender::Reset_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    // The table follows the keys of cols::.
    Init_Listing_Grid(g, {{"Company", 3700, 40}, {"Final Year Status", 1700, 17}, {"Equity Year", 1100, 11}});
    g.SetFontSize(8);
    g.SetBackColorBkg(palette().color(QPalette::Button));
    g.SetExplorerBar(5);
    g.SetFocusRect(1);
    g.SetHighLight(1);
    g.SetTabBehavior(1);
    // Row 0 holds the headings; the range ends at the last column, so it must be widened if a
    // column is added after it.
    g.SetCell(Grid_Cell::Font_Bold, 0, cols::Company, 0, cols::EquityYear, true);
}

// An empty year is refused before the grid is reset, so the previous listing stays on screen.
void Rep_Calender::cmd_View_Click() {
    const QString year = Txt_Year->text();
    if (year.isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter Year"), vbInformation);
    Reset_Grid();
    orv::db::Recordset rs(App_Conn());
    // Only 'C' gives Close; any other value, null included, falls to Open. DISTINCT folds a
    // company's calendar rows with equal statuses into one line, while a company with mixed
    // statuses gets a line per combination.
    rs.Open(QStringLiteral("SELECT DISTINCT m.CP_NAME, CASE WHEN c.GC_YEAR_STATUS = 'C' THEN 'Close' ELSE 'Open' END AS Year_Status, "
                           "CASE WHEN c.GC_EQUITYYEAR_STATUS_03 = 'C' THEN 'Close' ELSE 'Open' END AS EQUITY "
                           "FROM ZB_COMPANYMST m JOIN ZB_FIN_CALENDER c ON m.CP_COMPANYID = c.GC_COMPANY WHERE c.GC_YEAR = ?"),
            {year});
    VSFlexGrid& g = *PG->Inner_Grid;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The row count before growing is the index of the new row: with only the heading, 1.
        const int r = g.Rows();
        g.SetRows(r + 1);
        g.SetTextMatrix(r, cols::Company, rs["CP_NAME"].Str());
        g.SetTextMatrix(r, cols::YearStatus, rs["Year_Status"].Str());
        g.SetTextMatrix(r, cols::EquityYear, rs["EQUITY"].Str());
    }
}
