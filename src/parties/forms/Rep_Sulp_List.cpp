/*
 * Lists suppliers and brokers by a set of option groups, in one of two grids. View turns the
 * options into SQL conditions, runs one query for the suppliers and reads the pay-to names into a
 * lookup by supplier code. Depending on the check box it then fills the full listing, or a second
 * grid that sets pay-to names beside supporting papers. A supplier may take several rows in either
 * grid. Print and Excel act on the grid the check box points to.
 */
#include "parties/forms/Rep_Sulp_List.h"

#include "parties/core/Party_Rules.h"

#include "app/App_Conn.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the supplier listing; the table in Init_Listing_Grid follows them.
namespace lst {
// PayTo must stay the last real column: the columns before it come from the supplier's record and
// are filled in one loop, and its value, 23, is the size of the array that feeds that loop.
enum : int {
    Code, Name, Address, CstNo, LstNo, Pan, TdsYn, TdsCode, Category, CompanyType, RelatedParty, Status, Approved,
    TaxDesc, Team, Location, Phone, Email, STaxYn, STaxNo, Contact, Pin, State, PayTo, Count
};
}
// The columns of the supporting listing; the table in Init_Supporting_Grid follows them.
namespace sup {
enum : int { Code, Name, PayTo, Supporting, Count };
}

// The button's parent is the group box, and radio buttons under one parent exclude each other, so
// each group keeps its own choice. The caption is read as Latin-1.
QRadioButton* Option(QWidget* group, QBoxLayout* row, const char* name, const char* caption) {
    auto* b = Named(new QRadioButton(QString::fromLatin1(caption), group), name);
    row->addWidget(b);
    return b;
}

// The new layout belongs to the box and is handed back through row. A second call overwrites row,
// so the options of one group have to be added before the next group is made.
QGroupBox* Group(QWidget* parent, const char* name, const QString& title, QBoxLayout*& row) {
    auto* g = Named(new QGroupBox(title, parent), name);
    row = new QHBoxLayout(g);
    return g;
}

// Shared by the two grids so that they behave alike; both callers apply it after their columns are
// set up.
void Grid_Settings(VSFlexGrid& g) {
    g.SetTabBehavior(1);
    g.SetHighLight(0);
    g.SetAllowUserResizing(1);
    g.SetSelectionMode(1);
    g.SetExplorerBar(0);
    g.SetAutoSearch(2);
}

// The supplier's pay-to names (or papers), as read once per View: the query
// gives SP_SUPL_CODE and NAME.
using Names_By_Supplier = QHash<QString, QStringList>;
// Names are appended in the order they are read, so the ORDER BY of the query decides the order
// within a supplier. Rows S1 A, S1 B and S2 C give S1 the list A, B and S2 the list C. A supplier
// without a row has no entry, and looking it up with value() gives an empty list.
Names_By_Supplier Read_Names(const QString& sql) {
    Names_By_Supplier out;
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql);
    // The positions are looked up once here, not again for every row.
    const int code = rs.FieldIndex(QStringLiteral("SP_SUPL_CODE")), name = rs.FieldIndex(QStringLiteral("NAME"));
    for (; !rs.Eof(); rs.MoveNext()) out[rs[code].Str()] << rs[name].Str();
    return out;
}

} // namespace

Rep_Sulp_List::Rep_Sulp_List() {
    setWindowTitle(QStringLiteral("Suplier/Broker Listing"));
    auto* outer = new QVBoxLayout(this);
    auto* groups = new QGridLayout();
    // Reused for every group: it points at the layout of the box made last.
    QBoxLayout* row = nullptr;

    QGroupBox* g = Group(this, "Frame_Status", QStringLiteral("Status"), row);
    Opt_Active = Option(g, row, "Opt_Active", "Active");
    Opt_Inactive = Option(g, row, "Opt_Inactive", "Inactive");
    Opt_Status_All = Option(g, row, "Opt_Status_All", "All");
    groups->addWidget(g, 0, 0);
    g = Group(this, "Frame_Approval", QStringLiteral("Approval"), row);
    Opt_Approved = Option(g, row, "Opt_Approved", "Approved");
    Opt_Not_Approved = Option(g, row, "Opt_Not_Approved", "Not Approved");
    Opt_App_All = Option(g, row, "Opt_App_All", "All");
    groups->addWidget(g, 0, 1);
    g = Group(this, "Frame_Pan", QStringLiteral("PAN"), row);
    Opt_With_Pan = Option(g, row, "Opt_With_Pan", "With Pan");
    Opt_Without_Pan = Option(g, row, "Opt_Without_Pan", "Without PAN");
    Opt_PAN_ALL = Option(g, row, "Opt_PAN_ALL", "All");
    groups->addWidget(g, 1, 0);
    g = Group(this, "Frame_Stax_No", QStringLiteral("Service Tax No"), row);
    Opt_With_Stax = Option(g, row, "Opt_With_Stax", "With S.Tax No");
    Opt_Without_Stax = Option(g, row, "Opt_Without_Stax", "Without S.Tax No");
    Opt_Stax_All = Option(g, row, "Opt_Stax_All", "All");
    groups->addWidget(g, 1, 1);
    g = Group(this, "Frame_Stax", QStringLiteral("Service Tax"), row);
    Opt_Stax_Appl = Option(g, row, "Opt_Stax_Appl", "S.Tax Applicable");
    opt_Stax_NAppl = Option(g, row, "opt_Stax_NAppl", "S.Tax not Applicable");
    opt_Stax_appl_both = Option(g, row, "opt_Stax_appl_both", "All");
    groups->addWidget(g, 2, 0);
    g = Group(this, "Frame_Category", QStringLiteral("Listing For"), row);
    Opt_Broker = Option(g, row, "Opt_Broker", "Broker");
    Opt_Other = Option(g, row, "Opt_Other", "Other");
    Opt_all = Option(g, row, "Opt_all", "All");
    groups->addWidget(g, 2, 1);
    g = Group(this, "Frame_Trx", QStringLiteral("Transaction"), row);
    optWithSince = Option(g, row, "optWithSince", "Not used Since Apr 2004");
    optAll = Option(g, row, "optAll", "All ");
    groups->addWidget(g, 3, 0);
    Chk_Supp = Named(new QCheckBox(QStringLiteral("Supporting Details"), this), "Chk_Supp");
    groups->addWidget(Chk_Supp, 3, 1);
    outer->addLayout(groups);

    PG = new PrintGrid(this);
    PG->setObjectName(QStringLiteral("PG"));
    Pg_Supporting = new PrintGrid(this);
    Pg_Supporting->setObjectName(QStringLiteral("Pg_Supporting"));
    outer->addWidget(PG, 1);
    outer->addWidget(Pg_Supporting, 1);

    Button_Strip strip(this, *outer);
    Cmd_View = strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    cmd_print = strip.Add("cmd_print", "PRINT", QStringLiteral("Print"), [this] { cmd_print_Click(); });
    cmd_excel = strip.Add("cmd_excel", "EXCEL", QStringLiteral("Excel"), [this] { cmd_excel_Click(); });
    cmd_close = strip.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
}

// Three groups start with nothing chosen: the service tax number, the service tax and the
// transaction. Cmd_View_Click adds no condition for them then, just as it does for All. A first
// View with these defaults is therefore limited to active suppliers and nothing else.
void Rep_Sulp_List::Form_Load() {
    Center_Form(*this);
    load_graphics();
    Init_Listing_Grid();
    Pg_Supporting->hide();
    Opt_all->setChecked(true);
    Opt_Active->setChecked(true);
    Opt_App_All->setChecked(true);
    Opt_PAN_ALL->setChecked(true);
}

void Rep_Sulp_List::load_graphics() {
    Set_Button_Picture(Cmd_View, "VIEW");
    Set_Button_Picture(cmd_print, "PRINT");
    Set_Button_Picture(cmd_excel, "EXCEL");
    Set_Button_Picture(cmd_close, "CLOSE");
}

// The member hides the free function of the same name, so the call inside needs the leading :: to
// reach that one; without it the name would mean this method. The table holds 24 columns in the
// order of lst.
void Rep_Sulp_List::Init_Listing_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    ::Init_Listing_Grid(g, {{"Code", 750, 6},           {"Supplier Name", 3500, 25}, {"Address", 2500, 25},
                            {"CST No", 1500, 15},       {"LST No", 1500, 15},        {"PAN / GIR", 1500, 15},
                            {"TDS Yes/NO", -1, 4},      {"TDS code", 700, 3},        {"Category", 2000, 15},
                            {"Company Type", 1500, 15}, {"Related Party", 1500, 13}, {"Status", 1200, 12},
                            {"Approved", 1200, 8},      {"Tax Description", -1, 25}, {"Team", -1, 25},
                            {"Location", -1, 25},       {"Phone", -1, 25},           {"Email", -1, 25},
                            {"S.Tax Yes/No", -1, 4},    {"Service Tax No", -1, 15},  {"Contact Person", -1, 25},
                            {"Pin", -1, 10},            {"State", -1, 25},           {"Pay To", -1, 30}});
    Grid_Settings(g);
    g.AutoSize(lst::TaxDesc, lst::PayTo);
    // The value is a count: Address is 2, so columns 0 and 1 are frozen.
    g.SetFrozenCols(lst::Address);  // the code and the name stay in view
}

void Rep_Sulp_List::Init_Supporting_Grid() {
    VSFlexGrid& g = *Pg_Supporting->Inner_Grid;
    ::Init_Listing_Grid(g, {{"Code", 750, 6}, {"Supplier Name", 3500, 25}, {"Pay To", 3200, 30}, {"Supporting", 2500, 25}});
    Grid_Settings(g);
}

// Both grids are set up anew first, so rows of an earlier View do not remain in the one that is
// not filled this time. The supplier query and the pay-to names serve both listings; the
// supporting papers are read for the second one alone.
void Rep_Sulp_List::Cmd_View_Click() {
    const Wait_Cursor wait;
    Init_Supporting_Grid();
    Init_Listing_Grid();

    // Each option group adds one condition at most, and the conditions are joined with AND. All,
    // or no choice, adds none.
    orv::db::Sql_Filter f;
    // A flag that is neither Y nor N, or is null, meets neither condition. Such a supplier appears
    // under All, where the listing shows it as Inactive.
    if (Opt_Active->isChecked()) f.And(orv::db::Sql_Filter::Literal("s.SM_ACTIVE_YN = 'Y'"));
    else if (Opt_Inactive->isChecked()) f.And(orv::db::Sql_Filter::Literal("s.SM_ACTIVE_YN = 'N'"));
    if (Opt_Approved->isChecked()) f.And(orv::db::Sql_Filter::Literal("s.SM_APPROVED_YN = 'Y'"));
    else if (Opt_Not_Approved->isChecked()) f.And(orv::db::Sql_Filter::Literal("s.SM_APPROVED_YN = 'N'"));
    if (Opt_With_Pan->isChecked()) f.And(orv::db::Sql_Filter::Literal("s.SM_IT_PAN IS NOT NULL"));
    else if (Opt_Without_Pan->isChecked()) f.And(orv::db::Sql_Filter::Literal("s.SM_IT_PAN IS NULL"));
    // Both choices also ask for service tax to be applicable, so a supplier it does not apply to
    // is in neither. Together with "S.Tax not Applicable" they find nothing.
    if (Opt_With_Stax->isChecked()) f.And(orv::db::Sql_Filter::Literal("s.SM_SERVICE_TAX_YN = 'Y' AND s.SM_SERVICE_TAX_NO IS NOT NULL"));
    else if (Opt_Without_Stax->isChecked()) f.And(orv::db::Sql_Filter::Literal("s.SM_SERVICE_TAX_YN = 'Y' AND s.SM_SERVICE_TAX_NO IS NULL"));
    if (Opt_Stax_Appl->isChecked()) f.And(orv::db::Sql_Filter::Literal("s.SM_SERVICE_TAX_YN = 'Y'"));
    else if (opt_Stax_NAppl->isChecked()) f.And(orv::db::Sql_Filter::Literal("s.SM_SERVICE_TAX_YN = 'N'"));
    if (Opt_Broker->isChecked() || Opt_Other->isChecked()) {
        // The category compared as a number: the codes on file that read as
        // 1 are the brokers'; every other code (one that is no number too)
        // is another category. A supplier without one is in neither.
        QVariantList broker, other;
        // Whether a code is the brokers' is decided by Is_Broker_Category and not in SQL, so the
        // distinct codes on file are read and sorted into two lists, and the query gets the
        // matching list.
        orv::db::Recordset cats(App_Conn());
        cats.Open(QStringLiteral("SELECT DISTINCT SM_CATEGORY FROM ZB_SUPLMST WHERE SM_CATEGORY IS NOT NULL"));
        for (; !cats.Eof(); cats.MoveNext()) {
            const QString code = cats["SM_CATEGORY"].Str();
            (orv::parties::Is_Broker_Category(code) ? broker : other) << code;
        }
        f.And(orv::db::In(QStringLiteral("s.SM_CATEGORY"), Opt_Broker->isChecked() ? broker : other));
    }
    // Keeps suppliers without a transaction from period 1 April 2004 on. One last used in March
    // 2004 stays, one used in April 2004 itself drops out because of the >=, and one never used at
    // all stays too. The date is bound as a parameter and reaches the query through f.Values().
    if (optWithSince->isChecked())
        f.And(orv::db::Sql_Filter::Literal("NOT EXISTS (SELECT 1 FROM ZB_FIN_TRXMAIN t WHERE t.TM_PARTYTYPE = 'S' "
                             "AND t.TM_PARTYCODE = s.SM_SUPPLIER_CODE AND t.TM_PERIOD >= ?)",
              {QDate(2004, 4, 1)}));

    orv::db::Recordset rs(App_Conn());
    // The joins are LEFT JOINs so that a supplier with a missing or unknown code is still listed,
    // with an empty description. WHERE 1 = 1 keeps the statement valid when no condition was added
    // and gives the added ones something to follow. Sorting by code after name fixes the order of
    // suppliers who share a name.
    rs.Open(QStringLiteral(
                "SELECT s.SM_SUPPLIER_CODE AS SCODE, s.SM_NAME AS SNAME, s.SM_ADDL_1 AS ADDR1, s.SM_ADDL_2 AS ADDR2, "
                "s.SM_ADDL_3 AS ADDR3, s.SM_CST_NO AS CSTNO, s.SM_LST_NO AS LSTNO, s.SM_IT_PAN AS PAN, s.SM_TDS_YN AS TDSYN, "
                "s.SM_TAX_CODE AS TAXCODE, cat.SM_DESC AS CATDESC, ctp.SM_DESC AS CTDESC, s.SM_RELATED_PARTY AS RELPARTY, "
                "s.SM_ACTIVE_YN AS ACTIVE, s.SM_APPROVED_YN AS APPROVED, x.XM_TAXDESC AS TAXDESC, team.SM_DESC AS TEAMDESC, "
                "loc.SM_DESC AS LOCDESC, s.SM_PHONE AS PHONE, s.SM_EMAILID AS EMAIL, s.SM_SERVICE_TAX_YN AS STAXYN, "
                "s.SM_SERVICE_TAX_NO AS STAXNO, s.SM_CONTACT_PERSON AS CONTACT, s.SM_PIN AS PIN, st.SM_DESC AS STATEDESC "
                "FROM ZB_SUPLMST s "
                "LEFT JOIN ZB_SUNDRYMST cat ON cat.SM_RECTYPE = 23 AND cat.SM_CODE = s.SM_CATEGORY "
                "LEFT JOIN ZB_SUNDRYMST ctp ON ctp.SM_RECTYPE = 40 AND ctp.SM_CODE = s.SM_COMPANY_TYPE "
                "LEFT JOIN ZB_SUNDRYMST st ON st.SM_RECTYPE = 2 AND st.SM_CODE = s.SM_STATE "
                "LEFT JOIN ZB_SUNDRYMST team ON team.SM_RECTYPE = 10 AND team.SM_CODE = s.SM_TEAM "
                "LEFT JOIN ZB_SUNDRYMST loc ON loc.SM_RECTYPE = 6 AND loc.SM_CODE = s.SM_LOCATION "
                "LEFT JOIN ZB_TAXMST x ON x.XM_TAXTYPE = 'D' AND x.XM_TAXCODE = s.SM_TAX_CODE WHERE 1 = 1") +
                f.Sql() + QStringLiteral(" ORDER BY s.SM_NAME, s.SM_SUPPLIER_CODE"),
            f.Values());
    // Read in one query for all suppliers and looked up by code below, which spares a query per
    // supplier.
    const Names_By_Supplier payTo =
        Read_Names(QStringLiteral("SELECT SP_SUPL_CODE, SP_PAYTO AS NAME FROM ZB_SUPLMST_PAYTO ORDER BY SP_SUPL_CODE, SP_PAYTO"));

    if (Chk_Supp->isChecked()) {
        Pg_Supporting->show();
        const Names_By_Supplier papers = Read_Names(QStringLiteral(
            "SELECT SP_SUPL_CODE, SP_SUPPORTING_NAME AS NAME FROM ZB_SUPLMST_SUPPORTING ORDER BY SP_SUPL_CODE, SP_SUPPORTING_ID"));
        VSFlexGrid& g = *Pg_Supporting->Inner_Grid;
        // Marks the first row of the current supplier; the heading rows are skipped.
        int r = g.FixedRows();
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString code = rs[QStringLiteral("SCODE")].Str();
            const QStringList names = payTo.value(code), docs = papers.value(code);
            // A supplier takes as many rows as the longer of its two lists, and one if both are
            // empty. Starting at row 1, two names and three papers fill rows 1 to 3 and the next
            // supplier begins at row 4.
            const int rows = std::max(1, static_cast<int>(std::max(names.size(), docs.size())));
            if (g.Rows() < r + rows) g.SetRows(r + rows);
            g.SetTextMatrix(r, sup::Code, code);
            g.SetTextMatrix(r, sup::Name, rs[QStringLiteral("SNAME")].Str());
            // Names and papers are set side by side by position alone; sharing a row does not mean
            // that a paper belongs to a name.
            for (int i = 0; i < names.size(); ++i) g.SetTextMatrix(r + i, sup::PayTo, names[i]);
            for (int i = 0; i < docs.size(); ++i) g.SetTextMatrix(r + i, sup::Supporting, docs[i]);
            r += rows;
        }
        // The full listing has been emptied above and stays so in this mode.
        return;
    }
    Pg_Supporting->hide();
    VSFlexGrid& g = *PG->Inner_Grid;
    int r = g.FixedRows();
    // Anything but Y gives an empty cell, unlike the approval column, which spells out No.
    const auto yes = [](const QString& flag) { return flag == QLatin1String("Y") ? QStringLiteral("Yes") : QString(); };
    for (; !rs.Eof(); rs.MoveNext()) {
        g.AddItem();
        r = g.Rows() - 1;
        // The supplier's own row. Its address lines and pay-to names both run down from here, side
        // by side, while r follows the last row in use.
        const int first = r;
        const QString code = rs[QStringLiteral("SCODE")].Str();
        // Code to State, by key
        const QString cells[lst::PayTo] = {code,
                                           rs[QStringLiteral("SNAME")].Str(),
                                           rs[QStringLiteral("ADDR1")].Str(),
                                           rs[QStringLiteral("CSTNO")].Str(),
                                           rs[QStringLiteral("LSTNO")].Str(),
                                           rs[QStringLiteral("PAN")].Str(),
                                           yes(rs[QStringLiteral("TDSYN")].Str()),
                                           rs[QStringLiteral("TAXCODE")].Str(),
                                           rs[QStringLiteral("CATDESC")].Str(),
                                           rs[QStringLiteral("CTDESC")].Str(),
                                           rs[QStringLiteral("RELPARTY")].Str().isEmpty() ? QString() : QStringLiteral("Yes"),
                                           rs[QStringLiteral("ACTIVE")].Str() == QLatin1String("Y") ? QStringLiteral("Active")
                                                                                                    : QStringLiteral("Inactive"),
                                           rs[QStringLiteral("APPROVED")].Str() == QLatin1String("Y") ? QStringLiteral("Yes")
                                                                                                      : QStringLiteral("No"),
                                           rs[QStringLiteral("TAXDESC")].Str(),
                                           rs[QStringLiteral("TEAMDESC")].Str(),
                                           rs[QStringLiteral("LOCDESC")].Str(),
                                           rs[QStringLiteral("PHONE")].Str(),
                                           rs[QStringLiteral("EMAIL")].Str(),
                                           yes(rs[QStringLiteral("STAXYN")].Str()),
                                           rs[QStringLiteral("STAXNO")].Str(),
                                           rs[QStringLiteral("CONTACT")].Str(),
                                           rs[QStringLiteral("PIN")].Str(),
                                           rs[QStringLiteral("STATEDESC")].Str()};
        // Written by position, so the array has to follow the order of lst. A new column needs the
        // enum, the table of headings and the array changed together; a value left out at the end
        // of the array would still compile and show as an empty cell.
        for (int c = lst::Code; c < lst::PayTo; ++c) g.SetTextMatrix(first, c, cells[c]);
        // Address lines 2 and 3 under line 1, moving up into an empty cell.
        for (const char* column : {"ADDR2", "ADDR3"}) {
            const QString line = rs[QString::fromLatin1(column)].Str();
            if (line.trimmed().isEmpty()) continue;
            g.AddItem();
            ++r;
            // Row r - 1 belongs to the same supplier, since r has just moved past the supplier's
            // first row.
            if (g.TextMatrix(r - 1, lst::Address).isEmpty()) g.SetTextMatrix(r - 1, lst::Address, line);
            else g.SetTextMatrix(r, lst::Address, line);
        }
        const QStringList names = payTo.value(code);
        for (int i = 0; i < names.size(); ++i) {
            // Names use the rows the address already made, and a row is added when those run out.
            // With the supplier in row 5 and address lines down to row 7, three names fit; the
            // fourth needs row 8, and 8 <= 5 + 3 adds it.
            if (g.Rows() <= first + i) g.AddItem();
            g.SetTextMatrix(first + i, lst::PayTo, names[i]);
        }
        r = std::max(r, first + static_cast<int>(names.size()) - 1);
    }
    // Sized once, after the fill.
    g.AutoSize(lst::Code, g.Cols() - 1);
}

// Print and Excel both ask here, so they agree on the grid. The answer follows the check box at
// the moment of the click.
PrintGrid* Rep_Sulp_List::Current_Control() const { return Chk_Supp->isChecked() ? Pg_Supporting : PG; }

void Rep_Sulp_List::cmd_print_Click() {
    PrintGrid* pg = Current_Control();
    const bool supporting = pg == Pg_Supporting;
    VSFlexGrid& g = *pg->Inner_Grid;
    std::vector<int> widths;
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    // The list is one longer than the grid has columns: 25 entries for the full listing and 5 for
    // the supporting one, the last being 0.
    widths.push_back(0);
    // The two listings have separate file names, so printing one does not replace the file of the
    // other.
    pg->SetOutput_File(g_AppDataPath + (supporting ? QStringLiteral("\\SupList_supporting.txt") : QStringLiteral("\\SupList.txt")));
    pg->SetCompany_Heading(QStringLiteral("Velmont & Company "));
    pg->SetReport_Title(supporting ? QStringLiteral("Supplier Listing With Supportings") : QStringLiteral("Supplier Listing"));
    // Having neither Broker nor Other chosen reads as All, which matches the query, where no
    // category condition is added then.
    pg->SetHeading_Line(3, Opt_Broker->isChecked()  ? QStringLiteral("Category : Broker")
                           : Opt_Other->isChecked() ? QStringLiteral("Category : Others")
                                                    : QStringLiteral("Category : All"));
    pg->SetPrint_Option(5);
    // Writes the file with the headings set above, so it follows them and comes before Print_File,
    // which prints what was written.
    pg->Print_To_File(widths, true);
    Print_File(pg->Output_File());
}

void Rep_Sulp_List::cmd_excel_Click() { Current_Control()->Export_To_Excel(); }
