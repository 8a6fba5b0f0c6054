/*
 * Lists the menu items that employees hold, narrowed by company, team, location, employee, module
 * and active state, in a grid that can be viewed, printed or exported. A pick leaves the chosen
 * code in its box's tag, and the queries read those tags, while the text of the boxes serves the
 * eye and the print headings. Viewing turns the tags into one SQL text with a list of bound
 * values, which must grow in step. The rows come sorted by employee and module, and the fill
 * depends on that order, because it writes a name only where it changes.
 */
#include "app/security/Rep_Emp_Menu_Listing.h"

#include "app/App_Conn.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "schema/Suite_Modules.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The columns of the listing; the table in Init_Access_Listing_Grid follows them.
enum Col { kEmpCode, kName, kShortName, kTeam, kLocation, kModule, kMenu, kCols };
} // namespace

// Builds the controls first and connects them last, once each member points at its control. The
// three state buttons share this form as parent, so Qt lets only one of them be checked at a time.
Rep_Emp_Menu_Listing::Rep_Emp_Menu_Listing() {
    setWindowTitle(QStringLiteral("Employeewise menu listing"));
    auto* outer = new QVBoxLayout(this);
    auto* filters = new QGridLayout();
    int row = 0;
    // Adds one row and hands its box and button back through the reference parameters, which is
    // how the members get set. The row number moves on only with the last widget, so label, box
    // and button share a row.
    auto filter = [&](const char* label, const QString& caption, const char* box, const char* button, QLineEdit*& text,
                      QPushButton*& pick) {
        filters->addWidget(Named(new QLabel(caption, this), label), row, 0);
        text = Named(new QLineEdit(this), box);
        // Typing would change the text but not the code in the tag, and the queries go by the tag.
        text->setReadOnly(true);
        pick = Named(new QPushButton(QStringLiteral("..."), this), button);
        pick->setMaximumWidth(30);
        filters->addWidget(text, row, 1);
        filters->addWidget(pick, row++, 2);
    };
    filter("Label1", QStringLiteral("Company"), "Txt_Comp", "Cmd_Comp", Txt_Comp, Cmd_Comp);
    filter("Label2", QStringLiteral("Team"), "Txt_Team", "Cmd_Team", Txt_Team, Cmd_Team);
    filter("Label3", QStringLiteral("Location"), "Txt_Loc", "Cmd_Loc", Txt_Loc, Cmd_Loc);
    filter("Label4", QStringLiteral("Employee"), "Txt_Emp", "Cmd_Emp", Txt_Emp, Cmd_Emp);
    filters->addWidget(Named(new QLabel(QStringLiteral("Module"), this), "Label5"), row, 0);
    Cmb_Module = Named(new QComboBox(this), "Cmb_Module");
    filters->addWidget(Cmb_Module, row++, 1);
    auto* states = new QHBoxLayout();
    Opt_Active = Named(new QRadioButton(QStringLiteral("Active"), this), "Opt_Active");
    Opt_Inactive = Named(new QRadioButton(QStringLiteral("Inactive"), this), "Opt_Inactive");
    Opt_All = Named(new QRadioButton(QStringLiteral("All"), this), "Opt_All");
    Opt_Active->setChecked(true);
    states->addWidget(Opt_Active);
    states->addWidget(Opt_Inactive);
    states->addWidget(Opt_All);
    filters->addLayout(states, row++, 1);
    filters->addWidget(Named(new QLabel(QStringLiteral("All parameters are optional"), this), "Label6"), row++, 1);
    outer->addLayout(filters);
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);

    // Given by position: first the four button names, then the four label names, both in the order
    // view, print, export, close.
    Listing_Button_Names names{"cmd_view", "cmd_print", "cmd_excel", "cmd_Close",
                               "Label68", "Label69", "Label70", "Label67"};
    const Listing_Buttons b = Add_Listing_Buttons(
        this, *outer, names, [this] { cmd_view_Click(); }, [this] { cmd_print_Click(); },
        [this] { PG->Export_To_Excel(); }, [this] { Unload(); });
    b.close->setToolTip(QStringLiteral("Go Back"));
    resize(900, 560);

    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Cmd_Comp_Click(); });
    On(Cmd_Team, &QPushButton::clicked, this, [this] { Cmd_Team_Click(); });
    On(Cmd_Loc, &QPushButton::clicked, this, [this] { Cmd_Loc_Click(); });
    On(Cmd_Emp, &QPushButton::clicked, this, [this] { Cmd_Emp_Click(); });
    // Qt sends activated only for a choice made by the user, so setting the index in Form_Load
    // does not come through here.
    On(Cmb_Module, &QComboBox::activated, this, [this] { Cmb_Module_Click(); });
}

void Rep_Emp_Menu_Listing::Form_Load() {
    Cmb_Module->addItems(orv::security::Suite_Module_Names());
    // Qt selects the first entry when items are added to an empty box. Without this line a module
    // would look chosen while the tag is still empty and the listing covers all modules.
    Cmb_Module->setCurrentIndex(-1);
    Init_Access_Listing_Grid();
}

void Rep_Emp_Menu_Listing::Init_Access_Listing_Grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    Init_Listing_Grid(g, {{"Emp Code", 1000, 10},
                          {"Name", 2500, 30},
                          {"Short Name", 1000, 1, true},
                          {"Team", 1600, 20},
                          {"Location", 1600, 20},
                          {"Module", 1600, 10},
                          {"Menu", 2800, 30}});
    g.SetEditable(0);
    g.SetExplorerBar(0);
}

// The grid is set up anew before the pick list opens, and so also when nothing is chosen from it.
// The queries passed here give the code as their first column and the text to show as their
// second.
void Rep_Emp_Menu_Listing::Pick(QLineEdit* box, const QString& sql, const QVariantList& values, int columns,
                                const QString& title) {
    Init_Access_Listing_Grid();
    Pick_Into(box, sql, values, title, 1, 2, columns);
}

void Rep_Emp_Menu_Listing::Cmd_Comp_Click() {
    Pick(Txt_Comp, QStringLiteral("SELECT CP_COMPANYID AS Id, CP_NAME AS Name FROM ZB_COMPANYMST ORDER BY CP_COMPANYID"), {}, 2,
         QStringLiteral("Select Company"));
}

// Teams and locations live in one table, told apart by SM_RECTYPE: 10 for teams, 6 for locations.
// The joins in cmd_view_Click repeat both numbers and the exclusion of '00', so a change here
// belongs there too.
void Rep_Emp_Menu_Listing::Cmd_Team_Click() {
    Pick(Txt_Team,
         QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                        "AND SM_CODE <> '00' ORDER BY SM_CODE"),
         {10}, 2, QStringLiteral("Select Team"));
}

void Rep_Emp_Menu_Listing::Cmd_Loc_Click() {
    Pick(Txt_Loc,
         QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? "
                        "AND SM_CODE <> '00' ORDER BY SM_CODE"),
         {6}, 2, QStringLiteral("Select Location"));
}

namespace {
// A filter: the column equals the chosen code, or, with none chosen, holds
// any value at all (an empty column never matches).
void Add_Filter(QString& sql, QVariantList& values, const QString& column, const QVariant& code) {
    // The SQL so far must already hold a condition, since both branches begin with AND. The column
    // name goes into the text as it is and must come from the code, never from input. With EM_TEAM
    // and "12" this adds " AND EM_TEAM = ?" and the value 12; with an empty code it adds a
    // condition without a placeholder and therefore no value.
    if (code.toString().isEmpty()) {
        sql += QStringLiteral(" AND ") + column + QStringLiteral(" IS NOT NULL");
        return;
    }
    sql += QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
    values << code;
}
} // namespace

// Uses literals instead of placeholders, so it can be appended without touching the list of
// values. An employee whose flag is neither Y nor N appears only under "All".
QString Rep_Emp_Menu_Listing::Active_Condition() const {
    if (Opt_Active->isChecked()) return QStringLiteral(" AND EM_ACTIVE_FLG = 'Y'");
    if (Opt_Inactive->isChecked()) return QStringLiteral(" AND EM_ACTIVE_FLG = 'N'");
    return QString();
}

// Offers the employees that fit the company, team, location and state chosen so far, with an
// unapproved one marked in the Status column. The module plays no part here, as it belongs to the
// access rows and not to the employee.
void Rep_Emp_Menu_Listing::Cmd_Emp_Click() {
    QString sql = QStringLiteral(
        "SELECT EM_EMP_CODE AS Code, EM_NAME AS Employee, CP_NAME AS Company, "
        "CASE WHEN EM_APPROVED_YN = 'N' THEN 'Not Approved' ELSE '' END AS Status "
        "FROM ZB_EMPMST, ZB_COMPANYMST WHERE EM_COMPANY = CP_COMPANYID AND ") +
        Not_Administrator_Type_Sql(QStringLiteral("EM_USERTYPE"));
    QVariantList values;
    // The company is bound as a number. An empty tag has to become an empty QVariant first: toInt
    // would make 0 of it, and the query would then look for company 0 instead of any company.
    Add_Filter(sql, values, QStringLiteral("EM_COMPANY"), Tag(Txt_Comp).isEmpty() ? QVariant() : QVariant(Tag(Txt_Comp).toInt()));
    Add_Filter(sql, values, QStringLiteral("EM_TEAM"), Tag(Txt_Team));
    Add_Filter(sql, values, QStringLiteral("EM_LOCATION_CODE"), Tag(Txt_Loc));
    sql += Active_Condition() + QStringLiteral(" ORDER BY EM_EMP_CODE");
    Pick(Txt_Emp, sql, values, 4, QStringLiteral("Select Employee"));
}

// Keeps the module's code in the tag, where cmd_view_Click looks for it. A name that yields no
// positive code leaves the tag empty, which means no choice of module.
void Rep_Emp_Menu_Listing::Cmb_Module_Click() {
    const int code = orv::security::Suite_Module_Code(Cmb_Module->currentText());
    Set_Tag(Cmb_Module, code > 0 ? QString::number(code) : QString());
}

void Rep_Emp_Menu_Listing::cmd_view_Click() {
    Wait_Cursor wait;
    VSFlexGrid& g = *PG->Inner_Grid;
    try {
        // The inner joins drop access rows whose menu item or employee does not exist. The left
        // joins keep a row without program flags, team or location. For that reason the tests on
        // SM_RECTYPE and '00' stand in the join conditions: in the WHERE clause they would throw
        // out the rows that found no match.
        QString sql = QStringLiteral(
            "SELECT EM_EMP_CODE, EM_NAME, MA_MENU_ID, MI_MENU_DESC, EM_USER_SHORTNAME, L.SM_DESC AS Location, "
            "T.SM_DESC AS Team, MA_MODULE_CODE, MI_PARENT_ID, AL_DEFAULT_ACCESS, AL_CRUCIAL_PROG "
            "FROM ALL_MENU_USER_ACCESS "
            "JOIN ALL_MENU_ITEMS ON MA_MODULE_CODE = MI_MODULE_CODE AND MA_MENU_ID = MI_MENU_ID "
            "JOIN ZB_EMPMST ON MA_USER_ID = EM_USER_ID "
            "LEFT JOIN ALL_PROGRAMS ON AL_MODULE_CODE = MA_MODULE_CODE AND AL_PRGID = MA_MENU_ID "
            "LEFT JOIN ZB_SUNDRYMST L ON L.SM_RECTYPE = 6 AND L.SM_CODE = EM_LOCATION_CODE AND L.SM_CODE <> '00' "
            "LEFT JOIN ZB_SUNDRYMST T ON T.SM_RECTYPE = 10 AND T.SM_CODE = EM_TEAM AND T.SM_CODE <> '00' "
            "WHERE ") +
            Not_Administrator_Type_Sql(QStringLiteral("EM_USERTYPE"));
        QVariantList values;
        Add_Filter(sql, values, QStringLiteral("EM_EMP_CODE"), Tag(Txt_Emp));
        Add_Filter(sql, values, QStringLiteral("EM_LOCATION_CODE"), Tag(Txt_Loc));
        Add_Filter(sql, values, QStringLiteral("EM_TEAM"), Tag(Txt_Team));
        Add_Filter(sql, values, QStringLiteral("EM_COMPANY"), Tag(Txt_Comp).isEmpty() ? QVariant() : QVariant(Tag(Txt_Comp).toInt()));
        Add_Filter(sql, values, QStringLiteral("MA_MODULE_CODE"),
                   Tag(Cmb_Module).isEmpty() ? QVariant() : QVariant(Tag(Cmb_Module).toInt()));
        // The fill compares each row with the one before it, so the rows of one employee, and
        // within them those of one module, must be adjacent.
        sql += Active_Condition() + QStringLiteral(" ORDER BY EM_EMP_CODE, MA_MODULE_CODE, MI_PARENT_ID, MA_MENU_ID");
        orv::db::Recordset rs(App_Conn());
        rs.Open(sql, values);
        // Done after the query has opened, so a query that fails leaves the grid as it was.
        Init_Access_Listing_Grid();
        QString employee;
        QString module;
        // An empty employee code would equal the initial empty string, and the first row would
        // then lack its particulars.
        bool first = true;
        for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
            // Row 0 holds the headings, so data row n needs n + 1 rows.
            g.SetRows(row + 1);
            const QString code = rs[QStringLiteral("EM_EMP_CODE")].Str();
            // A blank cell stands for the value above it, so the rows make sense only in the order
            // they are filled.
            if (first || code != employee) {
                g.SetTextMatrix(row, kEmpCode, code);
                g.SetTextMatrix(row, kName, rs[QStringLiteral("EM_NAME")].Str());
                g.SetTextMatrix(row, kShortName, rs[QStringLiteral("EM_USER_SHORTNAME")].Str());
                g.SetTextMatrix(row, kTeam, rs[QStringLiteral("Team")].Str());
                g.SetTextMatrix(row, kLocation, rs[QStringLiteral("Location")].Str());
                // Makes the module appear again for each new employee. If one employee has modules
                // 1, 1, 2 and the next has 2, the module column reads: name of 1, blank, name of
                // 2, name of 2.
                module.clear();
            }
            const QString moduleCode = rs[QStringLiteral("MA_MODULE_CODE")].Str();
            if (moduleCode != module)
                g.SetTextMatrix(row, kModule, orv::security::Suite_Module_Name(static_cast<int>(orv::typed::Shown_Whole(moduleCode))));
            g.SetTextMatrix(row, kMenu, rs[QStringLiteral("MI_MENU_DESC")].Str());
            // The crucial flag is tested first, so an item with both flags is blue and not red.
            // With neither flag it keeps the grid's own colour.
            if (rs[QStringLiteral("AL_CRUCIAL_PROG")].Str() == QLatin1String("Y"))
                g.SetCell(Grid_Cell::Fore_Color, row, kMenu, QColor(0, 0, 255));
            else if (rs[QStringLiteral("AL_DEFAULT_ACCESS")].Str() == QLatin1String("Y"))
                g.SetCell(Grid_Cell::Fore_Color, row, kMenu, QColor(255, 0, 0));
            employee = code;
            module = moduleCode;
            first = false;
        }
    } catch (const std::exception& e) {
        MsgBox(Error_Description(e));
    }
}

void Rep_Emp_Menu_Listing::cmd_print_Click() {
    PG->SetCompany_Heading(Tag(Txt_Comp).isEmpty() ? QStringLiteral("Velmont & Company ") : Txt_Comp->text());
    PG->SetHeading_Line(3, Tag(Txt_Loc).isEmpty() ? QString() : QStringLiteral("Location : ") + Txt_Loc->text());
    PG->SetHeading_Line(2, Tag(Txt_Team).isEmpty() ? QString() : QStringLiteral("Team     : ") + Txt_Team->text());
    Print_Listing(*PG, QStringLiteral("empmenu.txt"), QStringLiteral("Employee Access Listing"));
}
