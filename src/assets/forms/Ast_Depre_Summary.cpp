/*
 * Gathers a company, a range of months and two asset filters, runs a depreciation query on them
 * and puts the rows first in a grid, then in a text report. The two period pickers keep the month
 * text shown in the boxes and the matching period dates in step, because the run hands both to the
 * query. View and Print work on the report path set when the form loads. The Excel button exports
 * the grid itself and stays disabled until a run has got as far as writing the report.
 */
#include "assets/forms/Ast_Depre_Summary.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/reports/Depre_Summary.h"
#include "ledger/core/Calendar_Rules.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// Turns the month text of a period box back into a date by putting the first day in front:
// "Mar-2014" is parsed as "01-Mar-2014" and gives 1 March 2014. A text that does not parse gives a
// null date.
QDate Month_Of(const QString& monYyyy) {
    QDateTime d;
    if (!orv::ui::grid::Parse_Date(QStringLiteral("01-") + monYyyy.trimmed(), &d)) return {};
    return d.date();
}

// The counterpart of Month_Of. The C locale keeps the month names English whatever the machine's
// settings, so 1 March 2014 is "Mar-2014" everywhere.
QString Mon_Yyyy(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("MMM-yyyy")); }

// The columns of the asset grid.
namespace col {
// Count comes last and sizes both the grid and the heading array. A new column goes before it,
// with its heading at the same place in kHeadings and its text set in cmdRun_Click.
enum : int { Group, Code, LeaseCode, Description, Type, InService, Method, Rate, Gross, OpWdv, Depreciation, ClWdv, Count };
}
// The headings follow the keys.
const char* const kHeadings[col::Count] = {"Asset Group", "Asset Code", "Lease Code", "Asset Description", "Asset Type",
                                           "InService Date", "Depreciation Method", "Depreciation Rate", "Gross Value",
                                           "Op-WDV", "Depreciation", "Cl-WDV"};

} // namespace

// The company and both periods are read-only boxes filled by their pick buttons, so the run can
// rely on the company's code in the Tag and on period text written by Mon_Yyyy.
Ast_Depre_Summary::Ast_Depre_Summary() {
    setWindowTitle(QStringLiteral("Depreciation Summary"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("TxtCompany", "CmdCompany", QStringLiteral("Company"), {.readOnly = true});
    TxtCompany = company.box;
    company.button->setText(QStringLiteral("...."));
    const Pick_Row from = rows.Pick("txtFrmPeriod", "cmdFrmPeriod", QStringLiteral("Period From"), {.width = 90, .readOnly = true});
    txtFrmPeriod = from.box;
    cmdFrmPeriod = from.button;
    const Pick_Row to = rows.Pick("txtToPeriod", "cmdToPeriod", QStringLiteral("To"), {.width = 90, .readOnly = true});
    txtToPeriod = to.box;
    cmdToPeriod = to.button;
    const auto which = rows.Options(QString(), {{"optOpening", "Opening"}, {"optAddition", "Additions"}, {"optBoth", "Both"}});
    optOpening = which[0];
    optAddition = which[1];
    optBoth = which[2];
    const auto own = rows.Options(QString(), {{"Opt_Own", "Own"}, {"Opt_Lease", "Lease"}, {"Opt_All", "All"}});
    Opt_Own = own[0];
    Opt_Lease = own[1];
    Opt_All = own[2];
    Opt_All->setChecked(true);
    outer->addLayout(rows.Layout());
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    strip.Add("cmdRun", "RUN", QStringLiteral(" Run"), [this] { cmdRun_Click(); });
    strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { Open_In_Write(reportPath_); });
    strip.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [this] { Print_File(reportPath_); });
    Cmd_Excel = strip.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] { PG->Export_To_Excel(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(company.button, &QPushButton::clicked, this, [this] { CmdCompany_Click(); });
    On(cmdFrmPeriod, &QPushButton::clicked, this, [this] { cmdFrmPeriod_Click(); });
    On(cmdToPeriod, &QPushButton::clicked, this, [this] { cmdToPeriod_Click(); });
}

// The report path is fixed here, before a button can use it. The grid starts with its heading row
// alone.
void Ast_Depre_Summary::Form_Load() {
    Center_Form(*this);
    optBoth->setChecked(true);
    reportPath_ = g_AppDataPath + QStringLiteral("\\DEPRNREP.TXT");
    Cmd_Excel->setEnabled(false);
    Layout_Asset_Grid();
}

// Clears the grid down to the heading row. A run calls this again before sizing the grid, so no
// row of an earlier and longer result is left over.
void Ast_Depre_Summary::Layout_Asset_Grid() {
    auto& g = *PG->Inner_Grid;
    g.Clear();
    g.SetCols(col::Count);
    g.SetFixedCols(0);
    g.SetRows(1);
    g.SetFixedRows(1);
    for (int c = col::Group; c < col::Count; ++c) g.SetTextMatrix(0, c, QString::fromLatin1(kHeadings[c]));
}

void Ast_Depre_Summary::CmdCompany_Click() {
    Pick_Company(TxtCompany);
}

namespace {
// The periods of a company's open asset years: the month as "Mon-yyyy"
// text, its first and last day.
QString Periods_Sql() {
    // A period without an asset-year status counts as 'N' and is not listed. The order of the
    // three columns matters: the pickers read them by position as month, start and end.
    return QStringLiteral("SELECT ") + orv::periods::Period_Text_Sql(QStringLiteral("GC_PERIOD")) +
           QStringLiteral(" AS Period, GC_PERIOD_START_DATE, GC_PERIOD_END_DATE FROM ZB_FIN_CALENDER "
                          "WHERE GC_COMPANY = ? AND COALESCE(GC_ASSETYEAR_STATUS, 'N') = 'O' ORDER BY GC_PERIOD");
}
}

// Choosing the first period also sets the last one to the same month, so a single-month report
// needs one pick only. Picking nothing clears both boxes and all three dates together, which
// leaves no date behind without its month.
void Ast_Depre_Summary::cmdFrmPeriod_Click() {
    if (TxtCompany->text().isEmpty()) return;
    Lov_Picker lov;
    lov.Show_List(Periods_Sql(), {Tag(TxtCompany).toInt()}, App_Conn(), 1, QStringLiteral("Select Period"), 500, 500);
    QDateTime month, start, end;
    if (!lov.Chosen() || !grid::Parse_Date(lov.Get_Column_1(), &month)) {
        txtFrmPeriod->clear();
        txtToPeriod->clear();
        fromStart_ = fromEnd_ = toEnd_ = QDate();
        cmdFrmPeriod->setFocus();
        return;
    }
    // The query gets the calendar's own first and last day of the period, not dates worked out
    // from the month name.
    grid::Parse_Date(lov.Get_Column_2(), &start);
    grid::Parse_Date(lov.Get_Column_3(), &end);
    txtFrmPeriod->setText(Mon_Yyyy(month.date()));
    fromStart_ = start.date();
    fromEnd_ = end.date();
    // With Apr-2014 picked here, both boxes show "Apr-2014" and toEnd_ is that period's last day
    // until another end is chosen.
    txtToPeriod->setText(txtFrmPeriod->text());
    toEnd_ = fromEnd_;
    cmdToPeriod->setFocus();
}

// Needs a first period, since that is what it falls back on. Picking nothing sets the range back
// to that single period instead of emptying the box.
void Ast_Depre_Summary::cmdToPeriod_Click() {
    if (TxtCompany->text().isEmpty()) return;
    if (txtFrmPeriod->text().trimmed().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Define Period From First")).Focus(cmdFrmPeriod);
    Lov_Picker lov;
    lov.Show_List(Periods_Sql(), {Tag(TxtCompany).toInt()}, App_Conn(), 1, QStringLiteral("Select Period"), 500, 500);
    QDateTime month, end;
    if (!lov.Chosen() || !grid::Parse_Date(lov.Get_Column_1(), &month)) {
        txtToPeriod->setText(txtFrmPeriod->text());
        toEnd_ = fromEnd_;
        cmdToPeriod->setFocus();
        return;
    }
    grid::Parse_Date(lov.Get_Column_3(), &end);
    txtToPeriod->setText(Mon_Yyyy(month.date()));
    toEnd_ = end.date();
    optBoth->setFocus();
}

// Reads the filters, queries, fills the grid and writes the report, in that order. A refusal for
// an empty period comes before anything is changed, so the previous result stays on the screen.
void Ast_Depre_Summary::cmdRun_Click() {
    if (txtFrmPeriod->text().trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter From Period")).Focus(cmdFrmPeriod);
    if (txtToPeriod->text().trimmed().isEmpty()) throw orv::db::Refusal(QStringLiteral("Enter Period To")).Focus(cmdToPeriod);
    orv::assets::Summary_Selection s;
    s.company = Tag(TxtCompany).toInt();
    // The months go as first-of-month dates, while fromStart and toEnd carry the calendar's real
    // bounds of the same periods.
    s.fromMonth = Month_Of(txtFrmPeriod->text());
    s.toMonth = Month_Of(txtToPeriod->text());
    s.fromStart = fromStart_;
    s.toEnd = toEnd_;
    // Both is the fallback when neither of the other two buttons is checked; the ownership choice
    // below falls back on All in the same way.
    s.assets = optOpening->isChecked()    ? orv::assets::Summary_Assets::Opening
               : optAddition->isChecked() ? orv::assets::Summary_Assets::Additions
                                          : orv::assets::Summary_Assets::Both;
    s.ownership = Opt_Own->isChecked()     ? orv::assets::Ownership::Own
                  : Opt_Lease->isChecked() ? orv::assets::Ownership::Lease
                                           : orv::assets::Ownership::All;
    std::vector<orv::assets::Summary_Asset> rows;
    {
        // The wait cursor lives as long as this block, so it is gone before the message box at the
        // end waits for the user.
        Wait_Cursor wait;
        rows = orv::assets::Query_Depre_Summary(App_Conn(), s);
        orv::assets::Summary_Heading h;
        h.company = TxtCompany->text();
        h.ownershipLabel = s.ownership == orv::assets::Ownership::Own     ? QStringLiteral("(Own Assets)")
                           : s.ownership == orv::assets::Ownership::Lease ? QStringLiteral("(Lease Assets)")
                                                                          : QString();
        h.fromText = txtFrmPeriod->text();
        h.toText = txtToPeriod->text();
        // The run date is the server's day, so a wrong clock on the workstation does not reach the
        // report.
        h.runDate = Get_Server_Date().date();
        Layout_Asset_Grid();
        auto& g = *PG->Inner_Grid;
        // One heading row plus a row for each asset: 250 assets make 251 rows, and asset i goes to
        // row i + 1. An empty result leaves the heading alone.
        g.SetRows(1 + static_cast<int>(rows.size()));
        // Each row written whole: cell by cell costs more than the report over thousands of assets.
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& a = rows[i];
            std::vector<QString> texts(col::Count);
            texts[col::Group] = a.groupDesc;
            texts[col::Code] = a.code;
            texts[col::LeaseCode] = a.leasedId;
            texts[col::Description] = a.description;
            texts[col::Type] = a.type;
            texts[col::InService] = QLocale::c().toString(a.inService, QStringLiteral("dd/MMM/yyyy"));
            texts[col::Method] = a.wdvBasis ? QStringLiteral("WDV") : QStringLiteral("SLM");
            texts[col::Rate] = a.rate;
            texts[col::Gross] = orv::money::PlainPaiseText(a.costPaise);
            texts[col::OpWdv] = orv::money::PlainPaiseText(a.opWdvPaise);
            texts[col::Depreciation] = orv::money::PlainPaiseText(a.deprnPaise);
            // The closing value is derived, not queried: an opening value of 80,000.00 and
            // depreciation of 12,000.00 give 68,000.00. The subtraction is done in whole paise, so
            // no rounding creeps in.
            texts[col::ClWdv] = orv::money::PlainPaiseText(a.opWdvPaise - a.deprnPaise);
            g.Set_Row_Texts(static_cast<int>(i) + 1, std::move(texts));
        }
        // The file only once the grid is filled: "Report Generated" only after a complete build.
        orv::assets::Write_Depre_Summary(reportPath_, rows, h);
    }
    MsgBox(QStringLiteral("Report Generated"));
    // Reached only if neither the query nor the write has thrown.
    Cmd_Excel->setEnabled(true);
}
