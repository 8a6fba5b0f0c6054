/*
 * Shows a company's tax deductions for one year as a grouped grid, by GL code and within it by
 * party, with subtotals at both levels, and prints it through a text file. View fetches the lines,
 * rebuilds the grid with Init_Summary_Grid and walks the lines once, adding a heading row whenever
 * the GL code or the party changes. Two hidden columns carry the group keys on each of these rows,
 * and the subtotals break on them. Print takes its column widths from the data Init_Summary_Grid
 * stored in the grid.
 */
#include "tax/forms/TDS_Rep_Summary.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Text_Reports.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "tax/core/Tds_Reports.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::tax;

namespace {
// Red marks the GL code level and blue the party level, in the heading rows as well as in the
// subtotals.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
// An invalid date gives a blank cell, as for a line with no challan or certificate yet; a valid
// one reads like 05-04-2024.
QString Cell_Date(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

// The columns of the summary grid; its heading tables follow these keys. The
// GL code and the party group, hidden, are what the subtotals break on.
namespace sum {
// The keys are also positions in the heading, width and print tables and in the cells array of
// cmd_View_Click. A new column needs its entry at the same place in each of them.
enum : int {
    GlCode, Group, Document, DocDate, Taxable, Rate, Tax, ChallanNo, ChallanDate, Bank, Branch, CertNo, CertDate, Count
};
}
} // namespace

TDS_Rep_Summary::TDS_Rep_Summary() {
    setWindowTitle(QStringLiteral("TDS Summary"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = company.box;
    const Pick_Row year = rows.Pick("txtYear", "cmdYear", QStringLiteral("Year "), {.readOnly = true});
    txtYear = year.box;
    const Pick_Row gl = rows.Pick("Txt_GL", "Cmd_GL", QStringLiteral("GL Code"), {.readOnly = true});
    Txt_GL = gl.box;
    Txt_GL->setToolTip(QStringLiteral("Blank For All"));
    outer->addLayout(rows.Layout());
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmd_View", "VIEW", QStringLiteral("View"), [this] { cmd_View_Click(); });
    strip.Add("cmd_Print", "PRINT", QStringLiteral("Print"), [this] { cmd_Print_Click(); });
    strip.Add("cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] { PG->Export_To_Excel(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(company.button, &QPushButton::clicked, this, [this] {
        Pick_Company(Txt_Company);
    });
    On(year.button, &QPushButton::clicked, this, [this] {
        // The calendar is kept by company, so the list of years cannot be read before one is
        // picked.
        if (Tag(Txt_Company).isEmpty()) {
            throw orv::db::Refusal(QStringLiteral("Select Company"));
        }
        // Grouping makes one entry per year out of the calendar's rows, running from the earliest
        // start to the latest end date.
        const auto pick = Pick_Into(txtYear,
                                    QStringLiteral("SELECT GC_YEAR AS Year, MIN(GC_YEAR_START_DATE), MAX(GC_YEAR_END_DATE),"
                                                   " MAX(GC_YEAR_STATUS) FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ?"
                                                   " GROUP BY GC_YEAR ORDER BY GC_YEAR"),
                                    {Tag(Txt_Company).toInt()}, QStringLiteral("Select Year"), 1, 1, 1);
        if (!pick.Chosen()) txtYear->setFocus();
    });
    On(gl.button, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_GL, QStringLiteral("SELECT GM_GLCODE, GM_GLDESC FROM ZB_GLMST WHERE GM_TAXTYPE = 'D'"
                                         " ORDER BY GM_GLCODE"),
                  {}, QStringLiteral("Select GL Code"), 1, 1, 2);
    });
}

void TDS_Rep_Summary::Form_Load() { Init_Summary_Grid(); }

// Brings the grid back to its headings alone. It runs at load and again in each view, so
// subtotals, colours and rows of an earlier view do not mix with the new ones.
void TDS_Rep_Summary::Init_Summary_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Subtotal(1);
    g.Clear();
    g.SetCols(sum::Count);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    const char* headings[sum::Count] = {"", "", "", "Doc Date", "Taxable Amt", "Rate", "Tax Amt", "Challan No", "Challan Date",
                                        "Bank", "Branch", "Certificate No", "Certificate Date"};
    const int widths[sum::Count] = {0, 0, 2000, 1000, 1200, 1000, 1200, 1000, 1000, 1500, 1500, 1100, 1200};
    const int prints[sum::Count] = {0, 0, 20, 10, 12, 6, 12, 10, 10, 15, 13, 8, 10};
    for (int c = sum::GlCode; c < sum::Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        // A width of 0 belongs to the two key columns, which are hidden below, so no column width
        // is set for them. Their print width of 0 is still stored, because cmd_Print_Click passes
        // one width for each column.
        if (widths[c]) g.SetColWidth(c, widths[c]);
        g.SetColData(c, prints[c]);
    }
    g.SetColHidden(sum::GlCode, true);
    g.SetColHidden(sum::Group, true);
    g.SetColFormat(sum::Taxable, QStringLiteral("0.00"));
    g.SetColFormat(sum::Tax, QStringLiteral("0.00"));
    g.SetTabBehavior(1);
    g.SetExplorerBar(5);
    g.SetAllowUserResizing(1);
    g.SetBackColorBkg(palette().color(QPalette::Button));
    g.SetSubtotalPosition(0);
    g.SetEditable(0);
}

void TDS_Rep_Summary::cmd_View_Click() {
    // Without a company or a year no line can match: say which is missing.
    if (Tag(Txt_Company).isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company"));
    }
    if (txtYear->text().isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Year"));
    }
    Wait_Cursor wait;
    // The query runs before the grid is reset, so the previous summary stays if it throws. A blank
    // GL code asks for all of them.
    const auto lines = Summary_Lines(App_Conn(), Tag(Txt_Company).toInt(), txtYear->text(), Txt_GL->text());
    Init_Summary_Grid();
    VSFlexGrid& g = *PG->Inner_Grid;
    QString gl, group;
    // Appends a row and returns its index: a grid with only the heading grows to 2 rows and the
    // result is 1.
    auto add_row = [&g] {
        g.SetRows(g.Rows() + 1);
        return g.Rows() - 1;
    };
    // Headings depend on a change from the line before, so the lines have to arrive with equal GL
    // codes together and, within them, equal parties together. One GL code with two parties of two
    // and one documents gives 6 rows: a GL heading, a party heading, two documents, a party
    // heading and one document.
    for (const Summary_Line& l : lines) {
        if (l.glCode != gl) {
            gl = l.glCode;
            // Forgetting the party makes the next check add a party heading even if the same party
            // ended the previous GL code.
            group.clear();
            const int row = add_row();
            g.SetTextMatrix(row, sum::GlCode, gl);
            // The GL heading already carries the key of its first party. With an empty key it
            // would count as a group of its own and get a separate party subtotal.
            g.SetTextMatrix(row, sum::Group, l.kind + l.code);
            g.SetTextMatrix(row, sum::Document, Get_GL_Desc(gl) + QLatin1Char('(') + gl + QLatin1Char(')'));
            g.SetCell(Grid_Cell::Fore_Color, row, sum::GlCode, row, sum::CertDate, kRed);
            g.SetCell(Grid_Cell::Font_Bold, row, sum::GlCode, row, sum::CertDate, true);
        }
        // Groups break on the kind and the code: a depositor and a supplier
        // may share a code.
        if (l.kind + l.code != group) {
            // The group is updated before the row is added, so the party heading and the documents
            // after it share one key. The heading has no amounts and adds nothing to the
            // subtotals.
            group = l.kind + l.code;
            const int row = add_row();
            g.SetTextMatrix(row, sum::GlCode, gl);
            g.SetTextMatrix(row, sum::Group, group);
            g.SetTextMatrix(row, sum::Document, l.name);
            g.SetCell(Grid_Cell::Fore_Color, row, sum::GlCode, row, sum::CertDate, kBlue);
            g.SetCell(Grid_Cell::Font_Bold, row, sum::GlCode, row, sum::CertDate, true);
        }
        const int row = add_row();
        // The cells stand in the order of the sum keys, starting with the two hidden ones that tie
        // the document to its GL code and party.
        const QString cells[sum::Count] = {gl, group, l.document, Cell_Date(l.docDate), l.taxable, l.percent, l.tax,
                                           l.challanNo, Cell_Date(l.challanDate), l.bank, l.branch, l.certificate,
                                           Cell_Date(l.certDate)};
        for (int c = sum::GlCode; c < sum::Count; ++c) g.SetTextMatrix(row, c, cells[c]);
    }
    if (!lines.empty()) {
        // GL code totals are made first, then party totals. The last argument of the party call
        // makes the comparison start at the GL code column, so a party found under two GL codes
        // gets a subtotal under each.
        for (int col : {sum::Taxable, sum::Tax}) g.Subtotal(2, sum::GlCode, col, QStringLiteral("0.00"), {}, kRed, true);
        for (int col : {sum::Taxable, sum::Tax})
            g.Subtotal(2, sum::Group, col, QStringLiteral("0.00"), {}, kBlue, true, {}, sum::GlCode);
    }
}

void TDS_Rep_Summary::cmd_Print_Click() {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    // The widths come from the column data, including the zeros of the hidden columns, so that
    // positions in the list agree with grid columns.
    for (int c = sum::GlCode; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    const QString path = g_AppDataPath + QStringLiteral("\\TDS_Summary.txt");
    PG->SetOutput_File(path);
    PG->SetCompany_Heading(Txt_Company->text());
    PG->SetReport_Title(QStringLiteral("TDS Summary For The Year ") + txtYear->text());
    // The heading line is set to an empty text when no GL code is chosen, which also replaces the
    // line of an earlier print.
    PG->SetHeading_Line(3, Txt_GL->text().isEmpty() ? QString()
                                                    : QStringLiteral("GL  : ") + Txt_GL->text() + QStringLiteral(" - ") +
                                                          Get_GL_Desc(Txt_GL->text()));
    PG->SetPrint_Mode(1);
    PG->Print_To_File(widths, true, 0);
    Open_In_Write(path);
    MsgBox(QStringLiteral("Report Printed"));
}
