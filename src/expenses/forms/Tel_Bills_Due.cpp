/*
 * Shows a company's telephones grouped under their authorities, each with its latest bill if it
 * has one, and prints or exports the result. The pick buttons fill the boxes, and the view takes
 * its company and authority from the boxes' tags rather than from their visible text. Viewing
 * rebuilds the grid, runs one query and writes the rows; printing and exporting then work from
 * that same grid without querying again. Loading the form and pressing Clear share one reset,
 * which puts the filters at active telephones of every type and disables Print and Export until a
 * view finds something.
 */
#include "expenses/forms/Tel_Bills_Due.h"

#include "app/App_Conn.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Report_Dialog.h"
#include "expenses/core/Tel_Bills_Due.h"
#include "expenses/core/Tel_History.h"
#include "expenses/forms/Tel_Report_Picks.h"
#include "expenses/reports/Tel_Charge_Listing.h"
#include "platform/db/Money.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The type options and the letter each selects; "All" selects none.
const char* const Type_Letters[] = {"", "N", "H", "P", "M", "D", "S", "V", "I"};
const QString Dmy = QStringLiteral("dd-MMM-yyyy");
// The columns of the listing: an authority's row holds its name where a
// telephone's holds its number. The heading table in Init_Grid follows them.
namespace due {
// Count follows the last key, so it equals the number of columns. A column inserted here shifts
// the keys after it, and both heading tables in Init_Grid must get an entry at the same position.
enum : int { AuthorityId, Name, Location, CommDate, SurrDate, Freq, Limit, LastBillNo, LastBillFrom, LastBillTo,
             LastBillAmount, TrxType, BvNo, BvDate, Count };
}
} // namespace

Tel_Bills_Due::Tel_Bills_Due() {
    setWindowTitle(QStringLiteral("Duedatewise Telephone Bills"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    // View_Click moves the focus to this button by the name "cmd_company" when no company is
    // selected, so the two strings must stay the same.
    const Pick_Row comp = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = comp.box;
    const Pick_Row auth = rows.Pick("Txt_Authority", "Cmd_Authority", QStringLiteral("Authority"), {.max = 60});
    Txt_Authority = auth.box;
    rows.Add(Named(new QLabel(QStringLiteral("[ Blank For All ]"), this), "Label3"));
    // The order must match Type_Letters, because View_Click uses a button's index to find its
    // letter: Mobile is index 4 and gives "M", Phone Plus is index 6 and gives "S".
    types_ = rows.Options(QStringLiteral("Telephone Type"),
                          {{"opt_all", "All"}, {"opt_nm", "Landline"}, {"opt_htline", "Hotline"},
                           {"opt_pg", "Pager"}, {"opt_mob", "Mobile"}, {"opt_dd", "Data Circuit"},
                           {"opt_pp", "Phone Plus"}, {"opt_vs", "VSAT"}, {"opt_int", "Internet"}},
                          "Frame_Type");
    opt_all = types_[0];
    const auto status = rows.Options(QStringLiteral("Status"), {{"opt_active", "Active"}, {"opt_inactive", "Inactive"},
                                                                {"opt_act_inact", "All"}},
                                     "Frame_Status");
    opt_active = status[0];
    opt_inactive = status[1];
    opt_act_inact = status[2];
    outer->addLayout(rows.Layout());
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { View_Click(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Print_Click(); });
    Cmd_Export = strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Export"), [this] {
        PG->SetExport_Folder(g_AppDataPath);
        PG->Export_To_Excel();
    });
    Cmd_Clear = strip.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_Click(); });
    Cmd_Close = strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    On(comp.button, &QPushButton::clicked, this, [this] { Pick_Company(txt_company, QStringLiteral("Name")); });
    On(auth.button, &QPushButton::clicked, this, [this] { Pick_Tel_Authority(Txt_Authority); });
}

void Tel_Bills_Due::Form_Load() {
    Center_Form(*this);
    Clear_Click();
}

void Tel_Bills_Due::Init_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    // In the order of the keys (due).
    Init_Listing_Grid(g, {{"Authority ID", 500, 1, true}, {"Authority", 4500, 56}, {"Location", 1000, 8},
                          {"Comm. Date ", 1100, 8}, {"Surr. Date", 1100, 8}, {"Freq.", 600, 5}, {"Limit", 600, 10},
                          {"Last Bill Received", 1400, 20}, {"Last Bill Received", 1100, 11},
                          {"Last Bill Received", 1100, 11}, {"Last Bill Received", 1100, 15}, {"Trx Type", 900, 8, true},
                          {"BV No", 900, 6, true}, {"BV Date", 1100, 11, true}});
    // Both rows are headings, so the first data row is row 2. Going back to two rows also drops
    // the listing of an earlier view.
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetEditable(0);
    g.SetBackColorBkg(palette().color(QPalette::Window));
    // The second heading row, as far as the last bill's amount.
    const char* second[due::LastBillAmount + 1] = {"", "Telephone No", "", "", "", "", "", "Bill No", "From Date",
                                                   "To Date", "Bill Amount"};
    for (int c = due::AuthorityId; c <= due::LastBillAmount; ++c) g.SetTextMatrix(1, c, QString::fromLatin1(second[c]));
    for (int c = due::LastBillNo; c <= due::LastBillTo; ++c) g.SetCell(Grid_Cell::Alignment, 0, c, 4);
    for (int c : {due::Name, due::LastBillNo, due::BvNo}) g.SetColAlignment(c, 1);
    g.SetColFormat(due::LastBillAmount, QStringLiteral("0.00"));
}

// The tags are emptied together with the text, since a tag left behind would still select its
// company or authority in the next view. The search covers every line edit on the form, including
// ones added later.
void Tel_Bills_Due::Clear_Click() {
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->clear();
        Set_Tag(box, QString());
    }
    Init_Grid();
    opt_active->setChecked(true);
    opt_all->setChecked(true);
    Cmd_Print->setEnabled(false);
    Cmd_Export->setEnabled(false);
}

void Tel_Bills_Due::View_Click() {
    if (Tag(txt_company).isEmpty())
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(QStringLiteral("cmd_company"));
    Wait_Cursor wait;
    Init_Grid();
    orv::expenses::Tel_Due_Selection s;
    s.company = Tag(txt_company).toInt();
    s.authority = Tag(Txt_Authority);
    // Index 0 is "All" and yields an empty letter, which sets no type restriction.
    for (size_t i = 0; i < types_.size(); ++i)
        if (types_[i]->isChecked()) s.type = QString::fromLatin1(Type_Letters[i]);
    // "Y" selects active and "N" inactive telephones; the third option passes an empty string for
    // both.
    s.active = opt_active->isChecked() ? QStringLiteral("Y") : opt_inactive->isChecked() ? QStringLiteral("N") : QString();
    const auto telephones = orv::expenses::Query_Tel_Bills_Due(App_Conn(), s);
    VSFlexGrid& g = *PG->Inner_Grid;
    const QLocale l = QLocale::c();
    const auto text = orv::shell::Printable_Text;
    QString previous;
    // Needed because previous starts out empty: a first telephone with an empty authority would
    // compare equal to it and get no heading row.
    bool first = true;
    for (const auto& t : telephones) {
        int row = g.Rows();
        g.SetRows(row + 1);
        // A heading row is written whenever the authority differs from the one before, so the
        // query must return an authority's telephones next to each other or its heading would
        // repeat. Two telephones of A and one of B give heading A in row 2, telephones in 3 and 4,
        // heading B in row 5 and its telephone in 6.
        if (first || t.authority != previous) {
            g.SetTextMatrix(row, due::AuthorityId, t.authority);
            g.SetTextMatrix(row, due::Name, text(t.authorityName));
            g.SetCell(Grid_Cell::Fore_Color, row, due::Name, QColor(0, 0, 255));
            g.SetCell(Grid_Cell::Font_Bold, row, due::Name, true);
            // The heading has used up the row just added, so the telephone needs another one after
            // it.
            row = g.Rows();
            g.SetRows(row + 1);
        }
        first = false;
        previous = t.authority;
        g.SetTextMatrix(row, due::AuthorityId, t.authority);
        g.SetTextMatrix(row, due::Name, text(t.telNo));
        g.SetTextMatrix(row, due::Location, t.location);
        // The C locale keeps the month abbreviations in English whatever the user's regional
        // settings.
        g.SetTextMatrix(row, due::CommDate, l.toString(t.commencement, Dmy));
        g.SetTextMatrix(row, due::SurrDate, l.toString(t.surrender, Dmy));
        g.SetTextMatrix(row, due::Freq, t.frequency);
        // Only a missing limit leaves the cell blank; a limit of zero is still written.
        g.SetTextMatrix(row, due::Limit, t.limitPaise ? orv::expenses::Hundredths_Text(*t.limitPaise) : QString());
        // A telephone without a bill stays in the listing with its four bill cells blank.
        if (t.bill) {
            g.SetTextMatrix(row, due::LastBillNo, text(t.bill->billNo));
            g.SetTextMatrix(row, due::LastBillFrom, l.toString(t.bill->periodFrom, Dmy));
            g.SetTextMatrix(row, due::LastBillTo, l.toString(t.bill->periodTo, Dmy));
            g.SetTextMatrix(row, due::LastBillAmount, orv::money::PaiseText(t.bill->amountPaise));
        }
    }
    if (!telephones.empty()) {
        Cmd_Print->setEnabled(true);
        Cmd_Export->setEnabled(true);
    }
}

void Tel_Bills_Due::Print_Click() {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    // Each column's print width is kept in its ColData, and the list must run in column order.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    PG->SetReport_Title(QStringLiteral("Due datewise Telephone Bills"));
    PG->SetPrint_Option(1);
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\DueTelBl.txt"));
    PG->SetCompany_Heading(txt_company->text());
    const QString authority = Txt_Authority->text().trimmed();
    // The line is set even when no authority is given, so that a heading from an earlier print is
    // replaced by an empty one.
    PG->SetHeading_Line(2, authority.isEmpty() ? QString() : QStringLiteral("Authority  :  ") + authority);
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
}
