/*
 * Shows a company's assets with their purchase, warranty, maintenance, insurance and retirement
 * details on one wide grid, narrowed by many filters and totalled by asset group. View collects
 * the filters into one structure, queries, writes the rows while measuring their texts, then sets
 * the column widths and adds the totals. The pick buttons and the three expiry boxes empty the
 * grid when used, so rows chosen by the old filter do not stay on view. The maintenance status is
 * kept in a member that changes when the user chooses from its combo box.
 */
#include "assets/forms/Ast_Rep_Asset_Listing.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Periods.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Report_Dialog.h"
#include "assets/forms/Register_Picks.h"
#include "assets/reports/Asset_Listings.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

constexpr int kCentre = 4;

namespace listing = orv::assets::listing;

// The headings follow the listing's keys (orv::assets::listing).
const char* const kCaptions[listing::Count] = {
    "Asset Code", "Trx Type", "DocNo", "DocDate", "Date Of Purchase\r\n/Conversation/Capitalisation", "Asset Name",
    "Category", "Basis", "Tangible", "Asset Group", "Rate", "Tax Group", "Parent Asset", "Supplier Name", "Asset Type",
    "Lease No", "Qty", "Alias", "Identification No.", "Configuration", "CPU", "MotherBoard", "Hard Disk", "RAM",
    "Cabinet with SMPS", "Monitor", "Serial No of Asset", "Employee", "Team", "Location", "Cabin No", "Workstation No",
    "Asset Cost", "Accumulated Deprciation", "W.D.V", "Year of Purchase", "Warranty From", "Warranty To",
    "Warranty with Supplier", "AMC with Supplier", "AMC Status", "AMC Start", "AMC Due", "Policy No.",
    "Company Insured with", "Insurance From", "Insurance To", "Sum Insured", "Premium", "Market Value", "As on Date",
    "Remarks", "Expense Bill By", "Expense Bill Date", "Expense Bill Time", "Updation By", "Updation Date",
    "Updateion Time", "Capitalised By", "Capitalised Date", "Capitalised Time", "Retired On", "Retired By",
    "Retirement Date", "Retired Time", "Lease Id", "Lease Conversion Date"};

// Shows only the month and year of a date picker. Its value is still a full date, which Form_Load
// sets to the first of a month.
DTPicker* Month_Box(Form_Rows& rows, const char* name, const QString& caption) {
    DTPicker* d = rows.Date(name, caption);
    d->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    return d;
}

}  // namespace

Ast_Rep_Asset_Listing::Ast_Rep_Asset_Listing() {
    setWindowTitle(QStringLiteral("Assets Listing"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    // Four columns of filters, so the grid keeps its room.
    Form_Rows left(this), dates(this), expiry(this), right(this);
    const Pick_Row company = left.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    const Pick_Row group = left.Pick("txtAssetGroup", "cmdAssetGroup", QStringLiteral(" Group"), {.readOnly = true});
    txtAssetGroup = group.box;
    const Pick_Row category = left.Pick("txtCategory", "cmdCategory", QStringLiteral("Category"), {.readOnly = true});
    txtCategory = category.box;
    const Pick_Row location = left.Pick("txtLocation", "cmdLocation", QStringLiteral("Location"), {.readOnly = true});
    txtLocation = location.box;
    const Pick_Row team = left.Pick("txt_Team", "cmd_Team", QStringLiteral("Team"), {.readOnly = true});
    txt_Team = team.box;
    Dtp_FromDt = dates.Date("Dtp_FromDt", QStringLiteral("Additions From"), true);
    Dtp_ToDt = dates.Date("Dtp_ToDt", QStringLiteral("To"), true);
    DTP_Status_As_On = dates.Date("DTP_Status_As_On", QStringLiteral("Status As On"));
    const auto own = dates.Options(QString(), {{"Opt_Own", "Own"}, {"Opt_Lease", "Lease"}, {"Opt_Both", "Both"}});
    Opt_Own = own[0];
    Opt_Lease = own[1];
    Opt_Both = own[2];
    // This is a second, separate set of three: opt_bth belongs to the retirement choice, Opt_Both
    // to ownership.
    const auto retired = dates.Options(QString(), {{"opt_Active", "Active"}, {"opt_Retire", "Retire"}, {"opt_bth", "Both"}});
    opt_Active = retired[0];
    opt_Retire = retired[1];
    opt_bth = retired[2];
    chk_Warranty = expiry.Check("chk_Warranty", QStringLiteral("Warranty Expiry"));
    dtp_WFrom = Month_Box(expiry, "dtp_WFrom", QStringLiteral("From"));
    dtp_WTo = Month_Box(expiry, "dtp_WTo", QStringLiteral("To"));
    chk_AMC = expiry.Check("chk_AMC", QStringLiteral("AMC Expiry"));
    dtp_AMC_From = Month_Box(expiry, "dtp_AMC_From", QStringLiteral("From"));
    dtp_AMC_To = Month_Box(expiry, "dtp_AMC_To", QStringLiteral("To"));
    chk_Insu = right.Check("chk_Insu", QStringLiteral("Insurance Expiry"));
    dtp_Insu_From = Month_Box(right, "dtp_Insu_From", QStringLiteral("From"));
    dtp_Insu_To = Month_Box(right, "dtp_Insu_To", QStringLiteral("To"));
    cmb_Amc_Status = Named(new QComboBox(this), "cmb_Amc_Status");
    right.Add(cmb_Amc_Status, QStringLiteral("AMC Status"));
    txt_Config = right.Text("txt_Config", QStringLiteral("Configuration"), {.max = 100});
    for (Form_Rows* column : {&left, &dates, &expiry, &right}) top->addLayout(column->Layout(), 1);
    PG = Named(new PrintGrid(this), "PG");
    outer->addWidget(PG, 1);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    strip.Add("cmd_excel", "EXCEL", QStringLiteral("Excel"), [this] { PG->Export_To_Excel(); });
    strip.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // Wraps a pick so that the grid is emptied after the dialog closes, whatever was chosen there.
    // The inner handler holds its own copy of show, because it runs long after this constructor
    // and its locals are gone.
    auto pick = [this](QPushButton* button, std::function<void()> show) {
        On(button, &QPushButton::clicked, this, [this, show] {
            show();
            Remove_Rows();
        });
    };
    pick(company.button, [this] { Pick_Company(txt_company); });
    pick(group.button, [this] { Pick_Asset_Group(txtAssetGroup); });
    pick(category.button, [this] { Pick_Asset_Category(txtCategory, txtAssetGroup); });
    pick(location.button, [this] { Pick_Asset_Location(txtLocation); });
    pick(team.button, [this] { Pick_Asset_Team(txt_Team); });
    On(chk_Warranty, &QCheckBox::clicked, this, [this] { Expiry_Click(chk_Warranty, dtp_WFrom, dtp_WTo); });
    On(chk_AMC, &QCheckBox::clicked, this, [this] { Expiry_Click(chk_AMC, dtp_AMC_From, dtp_AMC_To); });
    On(chk_Insu, &QCheckBox::clicked, this, [this] { Expiry_Click(chk_Insu, dtp_Insu_From, dtp_Insu_To); });
    // The numbers are positions in the list that Form_Load adds: 1 gives C, 2 gives N, and the
    // blank entry at 0 gives no filter. A change in that order has to be made here too. Qt sends
    // activated only for a user's choice, not for setCurrentIndex, which is why Form_Load clears
    // Amc_Status itself.
    On(cmb_Amc_Status, &QComboBox::activated, this, [this](int item) {
        Amc_Status = item == 1 ? QStringLiteral("C") : item == 2 ? QStringLiteral("N") : QString();
    });
    // The status date follows the To date whenever that box loses focus, replacing a date entered
    // before.
    On(Dtp_ToDt, &DTPicker::LostFocus, this, [this] { DTP_Status_As_On->Set_Value(Dtp_ToDt->Value()); });
}

void Ast_Rep_Asset_Listing::Form_Load() {
    Center_Form(*this);
    load_graphics();
    init_grid();
    const QDate today = orv::session::Business_Day();
    Dtp_FromDt->Set_Value(Get_Year_Start(today));
    Dtp_ToDt->Set_Value(today);
    DTP_Status_As_On->Set_Value(today);
    Opt_Both->setChecked(true);
    const QDate server = Get_Server_Date().date();
    // The expiry pickers work in months, so they start at the first day of the server's month: 17
    // August gives 1 August. They are disabled here because their check boxes start unchecked.
    const QDate month(server.year(), server.month(), 1);
    for (DTPicker* d : {dtp_WFrom, dtp_WTo, dtp_AMC_From, dtp_AMC_To, dtp_Insu_From, dtp_Insu_To}) {
        d->Set_Value(month);
        d->setEnabled(false);
    }
    cmb_Amc_Status->addItems({QString(), QStringLiteral("Comprehesive"), QStringLiteral("Non Comprehesive")});
    cmb_Amc_Status->setCurrentIndex(0);
    Amc_Status.clear();
    // No retirement choice at first: all assets.
    for (QRadioButton* o : {opt_Active, opt_Retire, opt_bth}) {
        // Qt refuses to uncheck the checked button of an exclusive set, so exclusiveness is lifted
        // for the moment of clearing and then put back. Without this a choice once made could not
        // be removed by code.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// The strip's buttons carry their pictures from the start.
void Ast_Rep_Asset_Listing::load_graphics() {}

void Ast_Rep_Asset_Listing::init_grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    g.Clear();
    g.Subtotal(1);
    g.SetCols(listing::Count);
    // Two rows are made before two are fixed: row 0 for a heading that spans columns and row 1 for
    // the captions.
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(0);
    g.SetSelectionMode(1);
    g.SetHighLight(1);
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetEditable(0);
    g.SetAllowUserResizing(1);
    g.SetTabBehavior(1);
    g.SetWordWrap(true);
    g.SetMergeCells(5);
    g.SetMergeRow(0, true);
    g.SetRowHeight(1, 500);
    g.SetSubtotalPosition(0);
    for (int c = listing::Code; c < listing::Count; ++c) {
        g.SetTextMatrix(0, c, QString());
        g.SetTextMatrix(1, c, QString::fromUtf8(kCaptions[c]));
    }
    // The same text in two neighbouring cells of row 0, where merging is on, shows as one heading
    // across both lease columns. The texts must stay identical for that.
    g.SetTextMatrix(0, listing::LeaseId, QStringLiteral("Converted from Lease Asset"));
    g.SetTextMatrix(0, listing::ConversionDate, QStringLiteral("Converted from Lease Asset"));
    g.SetCell(Grid_Cell::Font_Bold, 0, listing::Code, 1, listing::Count - 1, true);
    g.SetFixedAlignment(listing::Rate, kCentre);
    g.SetColFormat(listing::Rate, QStringLiteral("0.00"));
    g.SetColFormat(listing::Cost, QStringLiteral("0.00"));
    // The column is hidden, not left out: its texts are still written, so the keys and the
    // positions in each row stay in step.
    g.SetColHidden(listing::RetiredTime, true);
}

void Ast_Rep_Asset_Listing::Remove_Rows() {
    // Cuts the grid back to its fixed rows, so the headings and column settings stay.
    PG->Inner_Grid->SetRows(PG->Inner_Grid->FixedRows());
}

void Ast_Rep_Asset_Listing::Expiry_Click(QCheckBox* box, DTPicker* from, DTPicker* to) {
    // Serves the warranty, AMC and insurance boxes alike: the two months can be edited only while
    // their box is checked. Unchecking keeps the dates, so they are there again when the box is
    // checked later.
    from->setEnabled(box->isChecked());
    to->setEnabled(box->isChecked());
    Remove_Rows();
}

void Ast_Rep_Asset_Listing::Cmd_View_Click() {
    init_grid();
    orv::assets::Listing_Filters f;
    f.company = Tag(txt_company).toInt();
    f.group = Tag(txtAssetGroup);
    f.category = Tag(txtCategory);
    f.location = Tag(txtLocation);
    f.team = Tag(txt_Team);
    f.asOn = DTP_Status_As_On->Value();
    f.ownership = Opt_Own->isChecked()     ? orv::assets::Ownership::Own
                  : Opt_Lease->isChecked() ? orv::assets::Ownership::Lease
                                           : orv::assets::Ownership::All;
    f.inServiceFrom = Dtp_FromDt->Value();
    f.inServiceTo = Dtp_ToDt->Value();
    // A range is passed on only if its box is checked. Otherwise it keeps its default, and the
    // months in the disabled pickers play no part.
    if (chk_Warranty->isChecked()) f.warranty = orv::assets::Month_Range{dtp_WFrom->Value(), dtp_WTo->Value()};
    if (chk_AMC->isChecked()) f.amc = orv::assets::Month_Range{dtp_AMC_From->Value(), dtp_AMC_To->Value()};
    if (chk_Insu->isChecked()) f.insurance = orv::assets::Month_Range{dtp_Insu_From->Value(), dtp_Insu_To->Value()};
    f.amcStatus = Amc_Status;
    f.config = txt_Config->text();
    // Active asks for N and Retire for Y. The third button and no button at all both give an empty
    // text, so they select alike.
    f.retirement = opt_Active->isChecked() ? QStringLiteral("N") : opt_Retire->isChecked() ? QStringLiteral("Y") : QString();
    Wait_Cursor wait;
    const auto rows = orv::assets::Query_Asset_Listing(App_Conn(), f);
    if (rows.empty()) {
        MsgBox(QStringLiteral("No Records Available"), vbInformation);
        return;
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    Redraw_Held held(g);
    // Each column as wide as its longest text, as AutoSize would make it,
    // but measured from the rows' texts while they are written: sizing ten
    // thousand rows afterwards read every cell of the grid again. The
    // headings are sized first, alone.
    g.AutoSize(listing::Code, listing::Count - 1);
    const QFontMetrics fm(g.font());
    // The formats are read once per column, not once per cell, and widths are taken from the text
    // as shown: a rate of 12.5 is measured as 12.50.
    QString formats[listing::Count];
    int widest[listing::Count] = {};
    for (int c = listing::Code; c < listing::Count; ++c) formats[c] = g.ColFormat(c);
    // Texts repeat down a column (groups, categories, places, days): each
    // is measured once.
    QHash<QString, int> widths[listing::Count];
    // Keeps the widest text of column c, in pixels. An empty text adds nothing; a text of several
    // lines counts as wide as its longest line. The cache is kept per column because the same text
    // can be shown differently under another column's format.
    auto measure = [&](int c, const QString& text) {
        if (text.isEmpty()) return;
        auto it = widths[c].constFind(text);
        if (it == widths[c].constEnd()) {
            const QString shown = grid::Format_Value(text, formats[c]);
            int w = 0;
            for (const QString& line : shown.split(QLatin1Char('\n'))) w = qMax(w, fm.horizontalAdvance(line));
            it = widths[c].insert(text, w);
        }
        widest[c] = qMax(widest[c], *it);
    };
    g.SetRows(2 + static_cast<int>(rows.size()));
    int n = 2;
    for (const QStringList& r : rows) {
        for (int c = listing::Code; c < listing::Count; ++c) {
            // Each row must hold at least listing::Count texts in the order of the keys, since it
            // is read by the same index as the columns.
            g.SetTextMatrix(n, c, r[c]);
            measure(c, r[c]);
        }
        ++n;
    }
    // Falls back to 96 dots per inch when the grid reports none, as the conversions below need a
    // positive value.
    const int dpi = g.logicalDpiX() > 0 ? g.logicalDpiX() : 96;
    for (int c = listing::Code; c < listing::Count; ++c) {
        // The grid keeps widths in twips, 1440 to the inch, while texts were measured in pixels.
        // At 96 dpi a heading of 900 twips is 60 pixels; a widest text of 70 pixels with its
        // margin makes 78, so the column becomes 1170 twips.
        const int heading = grid::Twips_To_Pixels(g.ColWidth(c), dpi);
        g.SetColWidth(c, grid::Pixels_To_Twips(qMax(heading, widest[c] + 8), dpi));  // AutoSize's margin
    }
    g.Subtotal(1);
    // Adds the cost of each run of one group, with the group's own name put in place of %s.
    // Matching starts at the Group column too, so differences in the columns before it do not
    // break a run, but a group whose rows are apart gets more than one total. The last call adds
    // the grand total.
    g.Subtotal(2, listing::Group, listing::Cost, QStringLiteral("0.00"), QColor(), QColor(0, 0, 255), true,
               QStringLiteral("%s"), listing::Group, true);
    g.Subtotal(2, -1, listing::Cost, QStringLiteral("0.00"), QColor(), QColor(255, 0, 0), true, QStringLiteral("Grand Total"),
               -1, true);
}
