/*
 * Lists a company's shadow accrual lines for a date range in a print grid, adds their net totals
 * and writes the result to a text file. One handler, Run, does all of this: it reads the codes and
 * the lines, refills the grid, then sets the report's headings and output file and prints to it.
 * View and Print work from the output file name held by the print grid, which Run sets. Refusals
 * are thrown as exceptions, so nothing after the throw in a handler is carried out. The accrual
 * codes are a member and last from one run to the next.
 */
#include "tax/forms/frmRepShadowList.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Text_Reports.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Business_Day.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/VSFlexGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// Grid columns by position, in the same order as the headings in Init_Accrual_Grid. The four from
// kIp to kOther must stay adjacent and in this order: loops run across them, and the nets are
// indexed by the distance from kIp.
enum Col { kHidden, kDeal, kDesc, kFrom, kTo, kTrxType, kDocNo, kDocDate, kIp, kStock, kEx, kOther, kDrCr, kCols };
// An invalid date becomes an empty cell, so a line without a period or document date can still be
// listed.
QString Date_Text(const QDate& d) { return d.isValid() ? Format_Sql_Date(d) : QString(); }
} // namespace

frmRepShadowList::frmRepShadowList() {
    setWindowTitle(QStringLiteral("Shadow Accrual Listing"));
    auto* outer = new QVBoxLayout(this);
    auto* inquiry = Named(new QGroupBox(this), "fraInquiry");
    auto* inner = new QVBoxLayout(inquiry);
    Form_Rows rows(this);
    // The box is read-only, so a company is entered through the button beside it and not by
    // typing.
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    cmd_company->setText(QStringLiteral(".."));
    dtpFrom = rows.Date("dtpFrom", QStringLiteral("From"));
    dtpTo = rows.Date("dtpTo", QStringLiteral("To"));
    inner->addLayout(rows.Layout());
    pg = new PrintGrid(inquiry);
    pg->setObjectName(QStringLiteral("pg"));
    inner->addWidget(pg, 1);
    outer->addWidget(inquiry, 1);
    auto* frame = Named(new QGroupBox(this), "Frame9");
    auto* strip_box = new QVBoxLayout(frame);
    Button_Strip strip(this, *strip_box);
    strip.Add("cmdRun", "RUN", QStringLiteral("Run"), [this] { cmdRun_Click(); });
    strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { cmdView_Click(); });
    strip.Add("cmdPrint", "PRINT", QStringLiteral("Print"), [this] { cmdPrint_Click(); });
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(frame);
    Pbar = Named(new ProgressBar(this), "Pbar");
    Pbar->setVisible(false);
    outer->addWidget(Pbar);
    On(cmd_company, &QPushButton::clicked, this, [this] { cmd_company_Click(); });
    resize(1100, 600);
}

void frmRepShadowList::Form_Load() {
    // The layout comes before the clear, because CmdClear_Click takes its row and column bounds
    // from the grid.
    Init_Accrual_Grid();
    CmdClear_Click();
}

void frmRepShadowList::Init_Accrual_Grid() {
    VSFlexGrid& g = *pg->Inner_Grid;
    // The third figure of each entry is the column's width in the text report; cmdRun_Click reads
    // these widths back through ColData.
    Init_Listing_Grid(g, {{"   ", 0, 1, true},
                          {"Deal No Type", 800, 15},
                          {"Security/Issue-Series", 1000, 30},
                          {"From", 1200, 12},
                          {"To", 1200, 12},
                          {"Trx Type", 1200, 12},
                          {"Doc No", 1200, 12},
                          {"Doc Date", 1200, 12},
                          {"IP Int", 1200, 12},
                          {"Stock Int", 1200, 12},
                          {"Ex Int", 1200, 12},
                          {"Other ", 1200, 12},
                          {"Dr/Cr", 500, 6}});
    g.SetFixedCols(1);
    g.SetEditable(0);
    g.SetColAlignment(kDeal, 7);
    // The four amount columns share the alignment of the deal number, so a new amount column has
    // to fall between kIp and kOther to get it.
    for (int c = kIp; c <= kOther; ++c) g.SetColAlignment(c, 7);
}

void frmRepShadowList::cmd_company_Click() {
    Pick_Company(txt_company);
}

void frmRepShadowList::cmdRun_Click() {
    Wait_Cursor wait;
    // The Tag holds the code that is passed to the query, while the visible text is used just for
    // the report heading; an empty Tag therefore means no company.
    if (Tag(txt_company).isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbExclamation, QStringLiteral("Warning"));
    }
    // Without a row of parameters the codes of the last run stay.
    orv::tax::Read_Accrual_Codes(App_Conn(), codes_);
    const orv::tax::Accrual_Listing listing = orv::tax::Read_Shadow_Accruals(
        App_Conn(), codes_, Tag(txt_company).toInt(), dtpFrom->Value(), dtpTo->Value());
    // Laid out again before the test for no lines, so a run that finds nothing also passes through
    // the layout.
    Init_Accrual_Grid();
    if (listing.lines.empty()) {
        throw orv::db::Refusal(QStringLiteral("No Records found"), vbExclamation, QStringLiteral("Warning"));
    }
    VSFlexGrid& g = *pg->Inner_Grid;
    // The bar goes away however the run ends.
    struct Hide_Bar {
        QWidget* bar;
        // Runs on a normal return and when an exception leaves the function, and as the object
        // lives to the end of the function, the bar stays up while the file is written.
        ~Hide_Bar() { bar->setVisible(false); }
    } hide{Pbar};
    Pbar->Set_Min(0);
    Pbar->Set_Value(0);
    Pbar->Set_Max(100);
    Pbar->setVisible(true);
    const int n = static_cast<int>(listing.lines.size());
    // Painting is held back until every cell is set, instead of following each of the many cell
    // changes.
    g.SetRedraw(false);
    // Seven rows beyond the lines: the heading in row 0, then dashes, nets, dashes, a blank row,
    // the total and its double rule. With 3 lines there are 10 rows: lines in 1 to 3, nets in 5,
    // the blank in 7, the total in 8 and the rule in 9.
    g.SetRows(n + 7);
    int r = 1;
    for (const orv::tax::Accrual_Line& l : listing.lines) {
        g.SetTextMatrix(r, kDeal, orv::tax::Deal_No_Type(l.dealSlipNo, l.dealType));
        g.SetTextMatrix(r, kDesc, l.description);
        g.SetTextMatrix(r, kFrom, Date_Text(l.ipFrom));
        g.SetTextMatrix(r, kTo, Date_Text(l.ipTo));
        g.SetTextMatrix(r, kTrxType, l.trxType);
        g.SetTextMatrix(r, kDocNo, l.docNo);
        g.SetTextMatrix(r, kDocDate, Date_Text(l.docDate));
        // The line carries its own grid column, so the numbers given by the reader have to agree
        // with the enum above.
        g.SetTextMatrix(r, l.column, orv::money::PaiseText(l.paise));
        g.SetTextMatrix(r, kDrCr, l.drcr);
        // Runs one row ahead, so the last steps reach or pass the maximum and are skipped below.
        // With 4 lines the values are 50, 75, 100 and 125, of which 50 and 75 are set.
        const double done = (r + 1) * 100.0 / n;
        if (done < Pbar->Max()) Pbar->Set_Value(done);
        ++r;
    }
    const QString dashes(12, QLatin1Char('-'));
    for (int c = kIp; c <= kOther; ++c) {
        g.SetTextMatrix(n + 1, c, dashes);
        // The nets come in column order, so kIp takes nets[0] and kOther nets[3].
        g.SetTextMatrix(n + 2, c, orv::tax::Net_Text(listing.nets[c - kIp]));
        g.SetTextMatrix(n + 3, c, dashes);
    }
    g.SetTextMatrix(n + 5, kEx, QStringLiteral("Total : "));
    g.SetTextMatrix(n + 5, kOther, orv::tax::Net_Text(listing.Total()));
    g.SetTextMatrix(n + 6, kEx, QString(12, QLatin1Char('=')));
    g.SetTextMatrix(n + 6, kOther, QString(12, QLatin1Char('=')));
    g.SetRedraw(true);

    std::vector<int> widths;
    // Starts at the hidden column, so that the list has one width for each grid column and
    // positions match.
    for (int c = kHidden; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    pg->SetReport_Title(QStringLiteral("Shadow Accrual List"));
    pg->SetPrint_Option(5);
    pg->SetPrint_Setting(1);
    pg->SetOutput_File(g_AppDataPath + QStringLiteral("\\shAccLst.txt"));
    pg->SetHeading_Line(3, QStringLiteral("Company : ") + txt_company->text());
    pg->SetHeading_Line(2, QStringLiteral("From Date : ") + Format_Sql_Date(dtpFrom->Value()) + QStringLiteral(" To : ") +
                               Format_Sql_Date(dtpTo->Value()));
    pg->Print_To_File(widths, true);
}

// The name is the one set on the print grid by a run, so what opens is the written file and not
// the grid as it now stands.
void frmRepShadowList::cmdView_Click() { Open_In_Write(pg->Output_File()); }

void frmRepShadowList::cmdPrint_Click() {
    // With no output file name set, the button does nothing.
    if (!pg->Output_File().isEmpty()) Print_File(pg->Output_File());
}

void frmRepShadowList::CmdClear_Click() {
    // Both dates come from the business day of the session, giving the year to date; the chosen
    // company is left as it is.
    dtpFrom->Set_Value(Get_Year_Start(orv::session::Business_Day()));
    dtpTo->Set_Value(orv::session::Business_Day());
    VSFlexGrid& g = *pg->Inner_Grid;
    // Blanks the text of the cells outside the fixed row and column; the number of rows stays as
    // the last run set it.
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        for (int c = g.FixedCols(); c < g.Cols(); ++c) g.SetTextMatrix(r, c, QString());
}
