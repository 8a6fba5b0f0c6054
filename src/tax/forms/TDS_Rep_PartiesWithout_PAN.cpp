/*
 * Lists parties that lack a PAN, prints or exports that list, and writes request letters for the
 * ticked ones. View fills the visible grid vsfg and then copies it into the hidden grid of PG;
 * Print and Export work from the copy, while the letters read vsfg directly, since the ticks are
 * made there. The position in the party type list is the kind passed to the query. Print, Export
 * and the letter button stay disabled after loading until a view finds parties.
 */
#include "tax/forms/TDS_Rep_PartiesWithout_PAN.h"

#include "app/App_Conn.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "app/kit/View_Print.h"
#include "platform/db/Connection.h"
#include "platform/db/Refusal.h"
#include "platform/session/Session_Globals.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "tax/core/Tds_Reports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::tax;

namespace {
// The order is a contract: the combo box is filled from this table, its index goes to
// Parties_Without_Pan as the kind, and Cmd_Print_Click uses the index to get the name back.
// Reordering the names would query one kind under the name of another.
const char* kKinds[] = {"Supplier", "Depositor", "Other Party", "Client", "Miscellaneous"};

// The columns of the party grid: the tick that chooses a party for a letter,
// the party, and the active flag as a check box. Its tables follow these keys.
namespace pan { enum : int { Tick, Code, Name, Add1, Add2, Add3, Active, Count }; }
}

TDS_Rep_PartiesWithout_PAN::TDS_Rep_PartiesWithout_PAN() {
    setWindowTitle(QStringLiteral("Parties Without PAN"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    cmb_party = Named(new QComboBox(this), "cmb_party");
    for (const char* k : kKinds) cmb_party->addItem(QString::fromLatin1(k));
    // Adding the first item makes it current, so the selection is taken back here. The user then
    // has to choose a kind, and View refuses an index below 0.
    cmb_party->setCurrentIndex(-1);
    rows.Add(cmb_party, QStringLiteral("PartyType"));
    const auto opts = rows.Options(QString(), {{"opt_all", QStringLiteral("All")},
                                                {"opt_trx", QStringLiteral("With Transactions")}});
    opt_all = opts[0];
    opt_trx = opts[1];
    const Pick_Row company = rows.Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    cmd_company->setText(QStringLiteral("...."));
    dtp_fromdt = rows.Date("dtp_fromdt", QStringLiteral("From Date"));
    dtp_todt = rows.Date("dtp_todt", QStringLiteral("To"));
    outer->addLayout(rows.Layout());
    vsfg = Named(new VSFlexGrid(this), "vsfg");
    outer->addWidget(vsfg, 1);
    Form_Rows letter(this);
    chk_select_all = letter.Check("chk_select_all", QStringLiteral("Select All"));
    dtp_letter_date = letter.Date("dtp_letter_date", QStringLiteral("Letter Date"));
    txt_authorised_sign = letter.Text("txt_authorised_sign", QStringLiteral("Authorised Signatory"));
    Txt_designation = letter.Text("Txt_designation", QStringLiteral("Designation"));
    outer->addLayout(letter.Layout());
    PG = new PrintGrid(this);
    // This grid is never shown on the form; it serves as the source for printing and export.
    PG->hide();
    outer->addWidget(PG);
    Button_Strip strip(this, *outer);
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    Cmd_Print = strip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Cmd_Print_Click(); });
    Cmd_Export = strip.Add("Cmd_Export", "EXCEL", QStringLiteral("Export"), [this] { PG->Export_To_Excel(); });
    cmd_letter = strip.Add("cmd_letter", "CERT", QStringLiteral("Create Letter"), [this] { cmd_letter_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });

    // Connected after the list is filled and vsfg exists, because filling the combo box already
    // changes its index and Empty_Grid needs the grid.
    On(cmb_party, &QComboBox::currentIndexChanged, this, [this](int) { Empty_Grid(); });
    On(opt_all, &QRadioButton::clicked, this, [this] {
        for (QWidget* w : {static_cast<QWidget*>(dtp_fromdt), static_cast<QWidget*>(dtp_todt),
                           static_cast<QWidget*>(cmd_company)})
            w->setEnabled(false);
        // Text and tag go together, so that Cmd_Print_Click finds no tag and heads the report with
        // the session's company.
        txt_company->clear();
        Set_Tag(txt_company, QString());
        Empty_Grid();
    });
    On(opt_trx, &QRadioButton::clicked, this, [this] {
        for (QWidget* w : {static_cast<QWidget*>(dtp_fromdt), static_cast<QWidget*>(dtp_todt),
                           static_cast<QWidget*>(cmd_company)})
            w->setEnabled(true);
        Empty_Grid();
    });
    On(cmd_company, &QPushButton::clicked, this, [this] {
        Empty_Grid();
        Pick_Company(txt_company, QStringLiteral("Name"));
    });
    On(chk_select_all, &QCheckBox::clicked, this, [this](bool on) {
        // In a check cell 1 is checked and 2 is unchecked. The loop starts at 1 to leave the
        // heading row alone.
        for (int row = 1; row < vsfg->Rows(); ++row) vsfg->SetCell(Grid_Cell::Checked, row, pan::Tick, on ? 1 : 2);
    });
    // The grid is editable for the sake of the ticks, so edits in other columns are cancelled
    // here. The Active check box thus stays a display of the stored flag.
    On(vsfg, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) { cancel = col != pan::Tick; });
}

void TDS_Rep_PartiesWithout_PAN::Form_Load() {
    const QDate today = App_Conn().ServerNow().date();
    for (DTPicker* d : {dtp_fromdt, dtp_todt, dtp_letter_date}) d->Set_Value(today);
    // setChecked does not emit clicked, so the opt_all handler does not run. That is why the date
    // boxes and the company button are disabled by hand below.
    opt_all->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(dtp_fromdt), static_cast<QWidget*>(dtp_todt),
                       static_cast<QWidget*>(cmd_company), static_cast<QWidget*>(cmd_letter),
                       static_cast<QWidget*>(Cmd_Print), static_cast<QWidget*>(Cmd_Export)})
        w->setEnabled(false);
    Init_Party_Grid();
    chk_select_all->setChecked(false);
}

// Sets up the heading row and the columns. Both tables are read by column key, so their entries
// have to stay in the order of the pan keys.
void TDS_Rep_PartiesWithout_PAN::Init_Party_Grid() {
    VSFlexGrid& g = *vsfg;
    g.Clear();
    g.SetCols(pan::Count);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    const char* headings[pan::Count] = {"", "PartyCode", "Name", "Address1", "Address2", "Address3", "Active"};
    const int widths[pan::Count] = {300, 1100, 2100, 2300, 2300, 2300, 620};
    for (int c = pan::Tick; c < pan::Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        g.SetColWidth(c, widths[c]);
        g.SetFixedAlignment(c, 4);
    }
    g.SetForeColorSel(QColor(255, 0, 0));
    g.SetBackColorSel(QColor(0, 255, 255));
    g.SetEditable(2);
}

void TDS_Rep_PartiesWithout_PAN::Empty_Grid() { vsfg->SetRows(1); }

void TDS_Rep_PartiesWithout_PAN::Cmd_View_Click() {
    const int kind = cmb_party->currentIndex();
    if (kind < 0) {
        throw orv::db::Refusal(QStringLiteral("Select Party"), vbCritical).Focus(cmb_party);
    }
    const bool withTrx = opt_trx->isChecked();
    // A company is needed just for the listing by transactions. Under "All" the tag is empty and
    // toInt below passes 0.
    if (withTrx && Tag(txt_company).isEmpty()) {
        throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(cmd_company);
    }
    Wait_Cursor wait;
    Empty_Grid();
    const auto parties = Parties_Without_Pan(App_Conn(), kind, withTrx, Tag(txt_company).toInt(), dtp_fromdt->Value(),
                                             dtp_todt->Value());
    VSFlexGrid& g = *vsfg;
    if (parties.empty()) {
        MsgBox(QStringLiteral("No Records Found"), vbInformation);
    } else {
        for (QPushButton* b : {cmd_letter, Cmd_Print, Cmd_Export}) b->setEnabled(true);
        Grow_Grid_Rows(g, static_cast<long>(parties.size()), 0);
        // One row for the heading and one for each party: 3 parties give 4 rows, filled from row 1
        // to row 3.
        g.SetRows(1 + static_cast<int>(parties.size()));
        int row = 1;
        for (const No_Pan_Party& p : parties) {
            g.SetCell(Grid_Cell::Checked, row, pan::Tick, 2);
            g.SetTextMatrix(row, pan::Code, p.code);
            g.SetTextMatrix(row, pan::Name, p.name);
            g.SetTextMatrix(row, pan::Add1, p.add1);
            g.SetTextMatrix(row, pan::Add2, p.add2);
            g.SetTextMatrix(row, pan::Add3, p.add3);
            // A check box appears for Y (checked) and N (unchecked). With another flag value the
            // cell stays empty instead of passing for inactive.
            if (p.active == QLatin1String("Y") || p.active == QLatin1String("N"))
                g.SetCell(Grid_Cell::Checked, row, pan::Active, p.active == QLatin1String("Y") ? 1 : 2);
            ++row;
        }
    }
    VSFlexGrid& inner = *PG->Inner_Grid;
    // The copy is also made when no party was found, and g then holds just its heading row. The
    // print widths are set on the inner grid afterwards, as Cmd_Print_Click reads them from there.
    Copy_Grid(g, inner, false, 0);
    const int prints[pan::Count] = {1, 10, 30, 30, 30, 30, 1};
    for (int c = pan::Tick; c < pan::Count && c < inner.Cols(); ++c) inner.SetColData(c, prints[c]);
}

void TDS_Rep_PartiesWithout_PAN::Cmd_Print_Click() {
    const int kind = cmb_party->currentIndex();
    // The bound matches the five names in kKinds; without a selection the index is -1 and the
    // heading gets an empty name.
    const QString kindName = kind >= 0 && kind < 5 ? QString::fromLatin1(kKinds[kind]) : QString();
    VSFlexGrid& inner = *PG->Inner_Grid;
    // The tick column is not printed.
    std::vector<int> widths(pan::Count + 1, 0);
    // Starting at Code leaves the width of the tick column at 0. The vector has pan::Count + 1
    // entries, so index pan::Count is still within it. It is then cut to the grid's column count:
    // a grid of 7 columns gives 0, 10, 30, 30, 30, 30, 1.
    for (int c = pan::Code; c < inner.Cols() && c <= pan::Count; ++c) widths[c] = inner.ColData(c).toInt();
    widths.resize(std::max(inner.Cols(), 1));
    const QString path = g_AppDataPath + QStringLiteral("\\PAN.txt");
    PG->SetOutput_File(path);
    PG->SetCompany_Heading(Tag(txt_company).isEmpty() ? Get_Company_Name(g_CompanyId.value()) : txt_company->text());
    PG->SetReport_Title(QStringLiteral("Parties WithOut PAN"));
    PG->SetPrint_Mode(5);
    PG->SetHeading_Line(3, QStringLiteral("PartyType : ") + kindName);
    PG->Print_To_File(widths, true, 0);
    View_Print::show_dialog(path);
    MsgBox(QStringLiteral("Report Printed"), vbInformation);
}

// Writes one letter for each ticked row into a single text file and shows it. The party data come
// from the cells of the grid, not from a new query, so the letters match what is on screen.
void TDS_Rep_PartiesWithout_PAN::cmd_letter_Click() {
    Wait_Cursor wait;
    Init_Printer_Codes();
    const QString path = g_AppDataPath + QStringLiteral("\\PAN_LET.txt");
    {
        // The file lives in its own block and is closed at its end, so the text is complete before
        // the dialog opens the same path.
        orv::shell::Report_File file(path);
        VSFlexGrid& g = *vsfg;
        for (int row = 1; row < g.Rows(); ++row) {
            if (g.Cell(Grid_Cell::Checked, row, pan::Tick).toInt() != 1) continue;
            file.Print_Coded_Line(g_PrnCondensedOff);
            // The fields are filled by position (code, name, three address lines, active flag), so
            // the order has to match No_Pan_Party. The flag is left empty here.
            const No_Pan_Party p{g.TextMatrix(row, pan::Code), g.TextMatrix(row, pan::Name), g.TextMatrix(row, pan::Add1),
                                 g.TextMatrix(row, pan::Add2), g.TextMatrix(row, pan::Add3), QString()};
            for (const Coded_Text& line : Pan_Letter(p, dtp_letter_date->Value(), txt_authorised_sign->text(),
                                                     Txt_designation->text()))
                file.Print_Coded_Line(line);
            // The form feed ends the page, so the next letter starts on a new one. With 2 of 5
            // parties ticked the file holds two letters and two form feeds.
            file.Print_Coded_Line(g_PrnFormFeed);
        }
        file.Print_Coded_Line(g_PrnCondensedOff);
        file.Close();
    }
    View_Print::show_dialog(path);
}
