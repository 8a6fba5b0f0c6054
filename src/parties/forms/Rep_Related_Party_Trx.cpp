/*
 * Lists a company's related party transactions in a grid, from which they can be printed or
 * exported. View checks the criteria, sets the grid up again for details or summary, reads the
 * lines and fills in a blue heading row per related party with its lines below, then adds the
 * subtotals. Two hidden columns carry the related party and the GL code, and the subtotals group
 * by them. Print and Export work on what the grid holds, so View comes first.
 */
#include "parties/forms/Rep_Related_Party_Trx.h"
#include "parties/core/Party_Ledger.h"

#include "app/App_Conn.h"
#include "app/Header_Checks.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
const QColor kBlue(0, 0, 255);
// The columns of the listing; the table in Setup_Related_Party_Grid follows them.
enum {
    // These are grid positions, and Setup_Related_Party_Grid loops from cType to cPart to hide the
    // detail columns, so columns that exist in details alone must stay between those two.
    cRp = 0, cGl = 1, cDesc = 2, cType = 3, cDocNo = 4, cDate = 5, cPType = 6, cPCode = 7, cPart = 8, cDr = 9, cCr = 10,
    cCols = 11
};
} // namespace

Rep_Related_Party_Trx::Rep_Related_Party_Trx() {
    setWindowTitle(QStringLiteral("Transactions with Related Party"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true});
    Txt_Company = comp.box;
    Cmd_Company = comp.button;
    Cmd_Company->setText(QStringLiteral("...."));
    DTP_From = rows.Date("DTP_From", QStringLiteral("Period From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    DTP_From->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    DTP_To->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    {
        auto* f = Named(new QFrame(this), "Frame_AccType");
        auto* h = new QHBoxLayout(f);
        h->setContentsMargins(0, 0, 0, 0);
        chk_asset = Named(new QCheckBox(QStringLiteral("Asset"), f), "chk_asset");
        chk_lib = Named(new QCheckBox(QStringLiteral("Liability"), f), "chk_lib");
        chk_exp = Named(new QCheckBox(QStringLiteral("Expense"), f), "chk_exp");
        chk_income = Named(new QCheckBox(QStringLiteral("Income"), f), "chk_income");
        for (QCheckBox* c : {chk_asset, chk_lib, chk_exp, chk_income}) h->addWidget(c);
        h->addStretch();
        rows.Add(f, QStringLiteral("AccType"));
    }
    {
        auto* f = Named(new QFrame(this), "Frame_Kind");
        auto* h = new QHBoxLayout(f);
        h->setContentsMargins(0, 0, 0, 0);
        // Radio buttons under one parent exclude each other, so the frame is what makes these two
        // a pair.
        opt_details = Named(new QRadioButton(QStringLiteral("Details"), f), "opt_details");
        opt_summary = Named(new QRadioButton(QStringLiteral("Summary"), f), "opt_summary");
        h->addWidget(opt_details);
        h->addWidget(opt_summary);
        h->addStretch();
        rows.Add(f);
    }
    outer->addLayout(rows.Layout());
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Cmd_Print_Click(); });
    Cmd_Export = strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Export"), [this] { Cmd_Export_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(Cmd_Company, &QPushButton::clicked, this, [this] { Pick_Company(Txt_Company); });
}

// The report kind is chosen before the grid is set up, because the setup reads it to decide which
// columns to hide. The period runs from the first month of the current year, as Get_Year_Start
// gives it, to the current month, both from the server's date.
void Rep_Related_Party_Trx::Form_Load() {
    Center_Form(*this);
    opt_details->setChecked(true);
    Setup_Related_Party_Grid();
    const QDate today = Get_Server_Date().date();
    DTP_From->Set_Value(First_Of_Month(Get_Year_Start(today)));
    DTP_To->Set_Value(First_Of_Month(today));
    chk_exp->setChecked(true);
    chk_income->setChecked(true);
    chk_asset->setChecked(false);
    chk_lib->setChecked(false);
}

// Runs on load and again on each View, since the report kind may have changed in between. The
// columns are described in the order of the enum, and Cmd_Print_Click later takes its print widths
// from their ColData.
void Rep_Related_Party_Trx::Setup_Related_Party_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    Init_Listing_Grid(g, {{"RelParty", 0, 1, true},
                          {"GL_CODE", 0, 1, true},
                          {"GL Description", 2500, 25},
                          {"TrxType", 800, 8},
                          {"Docno", 800, 6},
                          {"DocDate", 1000, 11},
                          {"PartyType", 800, 9},
                          {"Partycode", 900, 9},
                          {"Particulars", 2500, 30},
                          {"Amount(Dr)", 1000, 13},
                          {"Amount(Cr)", 1000, 13}});
    g.Subtotal(1);
    g.SetSubtotalPosition(0);
    g.SetExplorerBar(5);
    g.SetEditable(0);
    for (int c = cRp; c < cCols; ++c) g.SetFixedAlignment(c, 4);
    g.SetColFormat(cDate, QStringLiteral("dd-MMM-yyyy"));
    g.SetColAlignment(cPCode, 1);
    for (int c : {cDr, cCr}) {
        g.SetColFormat(c, QStringLiteral("0.00"));
        g.SetColAlignment(c, 7);
    }
    const bool summary = opt_summary->isChecked();
    // The six columns from type to particulars have no single value in a summed line. Passing the
    // flag, not a fixed true, brings them back when the next View is for details. They are hidden
    // both in the grid and through the PrintGrid.
    for (int c = cType; c <= cPart; ++c) {
        g.SetColHidden(c, summary);
        PG->Hide_Column(c, summary);
    }
    // These two hold the keys for the subtotals and are not meant to be read; the heading row and
    // the description show the same codes and names.
    PG->Hide_Column(cRp, true);
    PG->Hide_Column(cGl, true);
}

// Both refusals are thrown before the grid is touched, so a missing company or account type leaves
// the previous listing in place. With the defaults of Form_Load the types are E and I.
void Rep_Related_Party_Trx::Cmd_View_Click() {
    if (Txt_Company->text().isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbInformation).Focus(Cmd_Company);
    QStringList types;
    if (chk_asset->isChecked()) types << QStringLiteral("A");
    if (chk_lib->isChecked()) types << QStringLiteral("L");
    if (chk_exp->isChecked()) types << QStringLiteral("E");
    if (chk_income->isChecked()) types << QStringLiteral("I");
    if (types.isEmpty()) throw orv::db::Refusal(QStringLiteral("Select AccType"), vbCritical).Focus(chk_exp);
    const Wait_Cursor wait;
    Setup_Related_Party_Grid();
    orv::parties::Related_Party_Query q;
    // The box shows the company's text; its number is in the tag. A tag that is no number would
    // give 0.
    q.company = Tag(Txt_Company).toInt();
    // Both ends are cut to the first of the month, whatever day the pickers hold, so the range is
    // one of whole periods.
    q.fromPeriod = First_Of_Month(DTP_From->Value());
    q.toPeriod = First_Of_Month(DTP_To->Value());
    q.accTypes = types;
    q.summary = opt_summary->isChecked();
    q.hidden = Get_Salary_GL_Filter(QStringLiteral("TM"));
    const auto lines = orv::parties::Read_Related_Party_Trx(App_Conn(), q);
    VSFlexGrid& g = *PG->Inner_Grid;
    // Leaves just the heading row, so a query that finds nothing shows an empty grid and not the
    // lines of the last one.
    g.SetRows(1);
    if (lines.empty()) {
        MsgBox(QStringLiteral("There Are No Records Matching With Your Query Criteria"), vbCritical);
        return;
    }
    QString lastRp;
    // An empty rpCode equals the still empty lastRp, so without this flag such a first line would
    // get no heading row.
    bool first = true;
    for (const auto& l : lines) {
        // A heading is added whenever the code differs from the line before, which relies on the
        // lines of one related party coming together. Two lines of one party fill row 1 with the
        // heading and rows 2 and 3 with the lines.
        if (first || l.rpCode != lastRp) {
            const int h = g.Rows();
            g.SetRows(h + 1);
            g.SetTextMatrix(h, cRp, l.rpCode);
            // The heading takes the GL code of its first line so that it falls into that line's
            // group; an empty cell would form a group of its own.
            if (!q.summary) g.SetTextMatrix(h, cGl, l.glCode);
            g.SetTextMatrix(h, cDesc, l.rpName);
            g.SetCell(Grid_Cell::Fore_Color, h, cDesc, kBlue);
            g.SetCell(Grid_Cell::Font_Bold, h, cDesc, true);
            lastRp = l.rpCode;
            first = false;
        }
        const int r = g.Rows();
        g.SetRows(r + 1);
        g.SetTextMatrix(r, cRp, l.rpCode);
        g.SetTextMatrix(r, cDesc, QStringLiteral("(") + l.glCode + QStringLiteral(") ") + l.glDesc);
        if (!q.summary) {
            g.SetTextMatrix(r, cGl, l.glCode);
            g.SetTextMatrix(r, cType, l.trxType);
            g.SetTextMatrix(r, cDocNo, l.docNo);
            g.SetTextMatrix(r, cDate, l.docDate.toString(QStringLiteral("dd-MMM-yyyy")));
            g.SetTextMatrix(r, cPType, l.partyType);
            g.SetTextMatrix(r, cPCode, l.partyCode);
            g.SetTextMatrix(r, cPart, l.particulars);
        }
        // The amount goes to one side and the other cell stays empty. A side that is neither D nor
        // C leaves both empty.
        if (l.drCr == QLatin1String("D")) g.SetTextMatrix(r, cDr, orv::money::PaiseText(l.amount));
        else if (l.drCr == QLatin1String("C")) g.SetTextMatrix(r, cCr, orv::money::PaiseText(l.amount));
    }
    g.Subtotal(1);
    // Subtotals per GL code make sense in details alone, as a summed line already stands for one
    // GL code and side. They are added before those per related party, which enclose them.
    if (!q.summary)
        for (int c : {cDr, cCr}) g.Subtotal(2, cGl, c, QStringLiteral("0.00"), QColor(), kBlue, false, {}, cRp);
    for (int c : {cDr, cCr}) g.Subtotal(2, cRp, c, QStringLiteral("0.00"), QColor(), kBlue, true);
}

void Rep_Related_Party_Trx::Cmd_Print_Click() {
    std::vector<int> widths;
    VSFlexGrid& g = *PG->Inner_Grid;
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    // The list is one longer than the grid has columns: 11 columns give 12 entries, the last of
    // them 0.
    widths.push_back(0);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\rp_trx"));
    PG->SetCompany_Heading(Txt_Company->text());
    PG->SetHeading_Line(3, QStringLiteral("From Period ") + DTP_From->Value().toString(QStringLiteral("MMM-yyyy")) +
                               QStringLiteral(" To ") + DTP_To->Value().toString(QStringLiteral("MMM-yyyy")));
    const bool summary = opt_summary->isChecked();
    PG->SetReport_Title(QStringLiteral("Related Party Transactions ") +
                        (summary ? QStringLiteral("(Summary)") : QStringLiteral("(Details)")));
    PG->SetPrint_Option(10);
    // The file name, headings and title have to be set before this call writes the file;
    // Print_File then sends that same file to be printed.
    PG->Print_To_File(widths, !summary);
    Print_File(PG->Output_File());
    MsgBox(QStringLiteral("Report Printed"), vbInformation);
}

void Rep_Related_Party_Trx::Cmd_Export_Click() {
    PG->SetExport_Folder(g_AppDataPath);
    PG->Export_To_Excel();
}
