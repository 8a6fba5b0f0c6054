/*
 * Searches the asset register by up to eight criteria and passes the asset chosen from the result
 * on to another form. The form has two frames, one with the criteria and one with the result, and
 * Show_View swaps them. Find builds one query from the boxes, fills the grid and turns to the
 * result; Back returns to the criteria. Call_Form says on whose behalf the search runs: it decides
 * whether retired assets are left out and, through Receiver_Of, which form gets the asset's id.
 * For picked criteria the code in the box's tag counts, not the text shown.
 */
#include "assets/forms/Fnd_Assets.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/core/Ownership.h"
#include "assets/forms/Asset_Form_Kit.h"
#include "assets/forms/Qry_Asset_History.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The finder grid's columns; the listing's table follows the keys.
enum Col { kId, kCode, kDesc, kCategory, kGroup, kYear, kInService, kCompany, kSupplier, kLocation, kTeam, kEmployee,
           kRetired, kType, kLeasedId, kIdentification, kConversion, kEnteredBy, kEntered, kUpdateBy, kUpdated, kCols };

// An empty criterion matches anything.
} // namespace

// Maps Call_Form to the form and method that take the id; any other value gives null pointers, and
// cmdShow_Click then does nothing. For 1 and 2 the names are looked up while the program runs, so
// renaming such a form or method needs the same change here, and the compiler will not point it
// out. For 0 the call is made directly.
Fnd_Assets::Receiver Fnd_Assets::Receiver_Of(int callForm) {
    switch (callForm) {
    case 0: return {"Qry_Asset_History", "Populate_Asset"};
    case 1: return {"Ast_RetireFull", "Populate_AstRetire_Details"};
    case 2: return {"Ast_RetirePart", "Populate_Asset"};
    default: return {nullptr, nullptr};
    }
}

Fnd_Assets::Fnd_Assets() {
    setWindowTitle(QStringLiteral("Find Assets"));
    auto* outer = new QVBoxLayout(this);

    Frame_Header = Named(new QFrame(this), "Frame_Header");
    auto* head = new QVBoxLayout(Frame_Header);
    Form_Rows rows(Frame_Header);
    Txt_Company = rows.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true}).box;
    // Asset code, category and year are searched by the text in the box, so the user may type a
    // pattern. Company, group, team and location are read-only and are searched by the code that a
    // pick leaves in the tag.
    const Pick_Row code = rows.Pick("Txt_Asset_Code", "Cmd_Asset_Code", QStringLiteral("Asset Code"), {.width = 90},
                                    "Txt_Asset_Desc");
    Txt_Asset_Code = code.box;
    Txt_Asset_Desc = code.desc;
    const Pick_Row cat = rows.Pick("Txt_Category_ID", "Cmd_Category", QStringLiteral("Asset Category"), {.width = 90},
                                   "Txt_Category_Desc");
    Txt_Category_ID = cat.box;
    Txt_Category_Desc = cat.desc;
    Txt_Asset_Grp = rows.Pick("Txt_Asset_Grp", "Cmd_Asset_Grp", QStringLiteral("Asset Group"), {.readOnly = true}).box;
    Txt_Year_Of_Add = rows.Text("Txt_Year_Of_Add", QStringLiteral("Year of Addition"), {.max = 4, .width = 60});
    // Text may be typed here, but it does not filter the search itself: typing clears the tag, and
    // Find uses only the tag. The employee has to be picked again to count as a criterion.
    Txt_Emp = rows.Pick("Txt_Emp", "Cmd_Emp", QStringLiteral("Employee")).box;
    Txt_Team = rows.Pick("Txt_Team", "Cmd_Team", QStringLiteral("Team"), {.readOnly = true}).box;
    Txt_Location = rows.Pick("Txt_Location", "Cmd_Location", QStringLiteral("Location"), {.readOnly = true}).box;
    head->addLayout(rows.Layout());
    Button_Strip strip(Frame_Header, *head);
    strip.Add("CmdFind", "FIND", QStringLiteral("Find"), [this] { CmdFind_Click(); });
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Header);

    Frame_Grid = Named(new QFrame(this), "Frame_Grid");
    auto* grid = new QVBoxLayout(Frame_Grid);
    VSF_Asset = Named(new VSFlexGrid(Frame_Grid), "VSF_Asset");
    grid->addWidget(VSF_Asset, 1);
    PG = Named(new PrintGrid(Frame_Grid), "PG");
    // Never shown; it only takes a copy of the result grid for printing and for Excel.
    PG->setVisible(false);
    Button_Strip bar(Frame_Grid, *grid);
    bar.Add("cmdShow", "SHOWDET", QStringLiteral("Show Details"), [this] { cmdShow_Click(); });
    bar.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Cmd_Print_Click(); });
    bar.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] { Cmd_Excel_Click(); });
    bar.Add("cmdBack", "PREVIOUS", QStringLiteral("Back"), [this] { cmdBack_Click(); });
    bar.Add("CmdClose1", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Grid, 1);

    // Typing a new name narrows the next employee list; the picked code goes.
    connect(Txt_Emp, &QLineEdit::textEdited, this, [this] { Set_Tag(Txt_Emp, QString()); });

    // Control finds each button by the name given to rows.Pick above, so the two strings have to
    // stay the same.
    On(Control<QPushButton>(QStringLiteral("Cmd_Company")), &QPushButton::clicked, this, [this] { Pick_Company(Txt_Company); });
    On(Control<QPushButton>(QStringLiteral("Cmd_Asset_Code")), &QPushButton::clicked, this,
       [this] { Pick_Asset_Code(Txt_Asset_Code, Txt_Asset_Desc, Tag(Txt_Company)); });
    On(Control<QPushButton>(QStringLiteral("Cmd_Category")), &QPushButton::clicked, this,
       [this] { Pick_Category(Txt_Category_ID, Txt_Category_Desc); });
    On(Control<QPushButton>(QStringLiteral("Cmd_Asset_Grp")), &QPushButton::clicked, this, [this] {
        // 31 is also the record type CmdFind_Click joins on to show the group's description, so
        // the two must change together.
        Pick_Lookup(Txt_Asset_Grp, 31, QStringLiteral("Select Asset Group"), false, true);
    });
    On(Control<QPushButton>(QStringLiteral("Cmd_Emp")), &QPushButton::clicked, this, [this] { Cmd_Emp_Click(); });
    On(Control<QPushButton>(QStringLiteral("Cmd_Team")), &QPushButton::clicked, this, [this] {
        Pick_Lookup(Txt_Team, 10, QStringLiteral("Select Team"), false);
    });
    On(Control<QPushButton>(QStringLiteral("Cmd_Location")), &QPushButton::clicked, this, [this] {
        Pick_Lookup(Txt_Location, 6, QStringLiteral("Select Location"), false, true);
    });
    resize(780, 420);
}

void Fnd_Assets::Form_Load() {
    Init_Find_Grid();
    Show_View(false);
    Center_Form(*this);
}

// Empties the result and lays out its 21 columns; the table needs one entry per key of Col, in
// that order. The asset's id sits in the hidden first column, where cmdShow_Click reads it.
void Fnd_Assets::Init_Find_Grid() {
    // The columns follow the keys (Col).
    Init_Listing_Grid(*VSF_Asset, {{"Asset ID", 900, 1, true},
                                   {"Aset Code", 900, 9},
                                   {"Asset Description", 3500, 35},
                                   {"Category", 3200, 25},
                                   {"Asset Group", 1700, 10},
                                   {"Year", 550, 4},
                                   {"In Service Date", 1200, 12},
                                   {"Company", 1000, 10},
                                   {"Supplier", 1500, 15},
                                   {"Location", 1000, 10},
                                   {"Team", 800, 8},
                                   {"Employee", 1000, 10},
                                   {"Retired", 1000, 10},
                                   {"Type", 800, 6},
                                   {"Leased Id", 1005, 10},
                                   {"Identification No.", 1700, 15},
                                   {"Lease Conv Date", 1400, 12},
                                   {"Entered By", 1500, 15},
                                   {"Entered Date", 1785, 20},
                                   {"Update By", 1500, 15},
                                   {"Update Date", 1785, 20}});
    VSF_Asset->SetEditable(0);
    VSF_Asset->SetExplorerBar(5);
    VSF_Asset->SetForeColorSel(Qt::black);
    VSF_Asset->SetColAlignment(kId, 1);
    VSF_Asset->SetColAlignment(kGroup, 1);
}

// Exactly one of the two frames is visible: the criteria for false, the result for true.
void Fnd_Assets::Show_View(bool result) {
    Frame_Header->setVisible(!result);
    Frame_Grid->setVisible(result);
}

void Fnd_Assets::Cmd_Emp_Click() {
    // Employees are listed per company, so this pick needs the company's code first; the search
    // itself runs without one.
    if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    Pick_Company_Employee(Txt_Emp, Tag(Txt_Company));
}

void Fnd_Assets::CmdFind_Click() {
    Wait_Cursor wait;
    Init_Find_Grid();
    // The eight placeholders are filled by position, so a new condition needs its value at the
    // same place in the list passed to Open. Left joins keep an asset whose category, group or
    // employee is not found. In SQL a null matches no LIKE pattern, not even %, so COALESCE turns
    // it into a space and an open criterion still finds the asset. Codes are cast to text to be
    // compared with LIKE, and ! makes the next wildcard literal: 10!_5 matches 10_5 but not 1075.
    QString sql = QStringLiteral(
        "SELECT DISTINCT h.AH_ID, h.AH_ASSET_CODE, h.AH_SHORT_DESC, c.FC_CAT_NAME, s.SM_DESC, h.AH_YEAR,"
        " h.AH_IN_SERVICE_DATE, h.AH_COMPANY, h.AH_SUPPLIER_NAME, h.AH_RETIRE_FLG, h.AH_CHG_LOCATION, h.AH_CHG_TEAM,"
        " h.AH_ENTERED_BY, h.AH_ENTRY_DATE, h.AH_UPDATE_BY, h.AH_UPDATE_DATE, h.AH_OWNERSHIP_FLG, h.AH_LEASED_ID,"
        " e.EM_NAME, h.AH_LA_ID, h.AH_LEASE_CONVERSION_DATE"
        " FROM ZB_FA_ASSETS_HEADER h"
        " LEFT JOIN ZB_FA_CATEGORIES c ON c.FC_CATEGORY_ID = h.AH_ASSET_CAT_ID"
        " LEFT JOIN ZB_SUNDRYMST s ON s.SM_RECTYPE = 31 AND s.SM_CODE = h.AH_ASSET_GRP"
        " LEFT JOIN ZB_EMPMST e ON e.EM_EMP_CODE = h.AH_EMPLOYEE"
        " WHERE CAST(h.AH_COMPANY AS TEXT) LIKE ? ESCAPE '!' AND CAST(h.AH_ASSET_CODE AS TEXT) LIKE ? ESCAPE '!'"
        " AND CAST(h.AH_ASSET_CAT_ID AS TEXT) LIKE ? ESCAPE '!' AND COALESCE(h.AH_ASSET_GRP, ' ') LIKE ? ESCAPE '!' AND h.AH_YEAR LIKE ? ESCAPE '!'"
        " AND COALESCE(h.AH_CHG_LOCATION, ' ') LIKE ? ESCAPE '!' AND COALESCE(h.AH_CHG_TEAM, ' ') LIKE ? ESCAPE '!'"
        " AND COALESCE(h.AH_EMPLOYEE, ' ') LIKE ? ESCAPE '!'");
    // The two retirement forms are offered only assets not yet marked as retired; the history form
    // gets them all.
    if (Call_Form == 1 || Call_Form == 2) sql += QStringLiteral(" AND h.AH_RETIRE_FLG = 'N'");
    // Added last because the condition above belongs to the WHERE clause. With DISTINCT the sort
    // columns should be among those selected, as both are.
    sql += QStringLiteral(" ORDER BY h.AH_ASSET_CODE, h.AH_ID");
    orv::db::Recordset rs(App_Conn());
    // The codes a pick left match themselves; the asset code, category and
    // year the user typed are his patterns.
    rs.Open(sql, {Like_Code_Or_All(Tag(Txt_Company)), Box_Like_Pattern(Txt_Asset_Code), Box_Like_Pattern(Txt_Category_ID),
                  Like_Code_Or_All(Tag(Txt_Asset_Grp)), Box_Like_Pattern(Txt_Year_Of_Add), Like_Code_Or_All(Tag(Txt_Location)),
                  Like_Code_Or_All(Tag(Txt_Team)), Like_Code_Or_All(Tag(Txt_Emp))});
    // The view is not switched, so the user stays at the criteria and can change them.
    if (rs.Eof()) {
        MsgBox(QStringLiteral("There are no documents matching your query criteria"), vbInformation);
        return;
    }
    // Read once, so that the ownership type in all rows is worked out for the same day, from the
    // flag and the lease conversion date together.
    const QDate asOn = App_Conn().ServerNow().date();
    VSFlexGrid& g = *VSF_Asset;
    Redraw_Held held(g);
    // One row more than there are records, for the headings: 12 assets give 13 rows, filled from
    // row 1.
    g.SetRows(1 + rs.RecordCount());
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetTextMatrix(r, kId, rs["AH_ID"].Str());
        g.SetTextMatrix(r, kCode, rs["AH_ASSET_CODE"].Str());
        g.SetTextMatrix(r, kDesc, rs["AH_SHORT_DESC"].Str());
        g.SetTextMatrix(r, kCategory, rs["FC_CAT_NAME"].Str());
        g.SetTextMatrix(r, kGroup, rs["SM_DESC"].Str());
        g.SetTextMatrix(r, kYear, rs["AH_YEAR"].Str());
        g.SetTextMatrix(r, kInService, Date_Cell_Text(rs["AH_IN_SERVICE_DATE"].Date()));
        g.SetTextMatrix(r, kCompany, Get_Company_Name(rs["AH_COMPANY"].Int()));
        g.SetTextMatrix(r, kSupplier, rs["AH_SUPPLIER_NAME"].Str());
        // Only Y counts as retired; a blank or any other flag reads No.
        g.SetTextMatrix(r, kRetired, rs["AH_RETIRE_FLG"].Str() == QLatin1String("Y") ? QStringLiteral("Yes") : QStringLiteral("No"));
        g.SetTextMatrix(r, kLocation, rs["AH_CHG_LOCATION"].Str());
        g.SetTextMatrix(r, kTeam, rs["AH_CHG_TEAM"].Str());
        g.SetTextMatrix(r, kEnteredBy, rs["AH_ENTERED_BY"].Str());
        g.SetTextMatrix(r, kEntered, Date_Cell_Text(rs["AH_ENTRY_DATE"].Date()));
        g.SetTextMatrix(r, kUpdateBy, rs["AH_UPDATE_BY"].Str());
        g.SetTextMatrix(r, kUpdated, Date_Cell_Text(rs["AH_UPDATE_DATE"].Date()));
        g.SetTextMatrix(r, kType, orv::assets::Ownership_At(rs["AH_OWNERSHIP_FLG"].Str(), rs["AH_LEASE_CONVERSION_DATE"].Date(), asOn));
        g.SetTextMatrix(r, kLeasedId, rs["AH_LEASED_ID"].Str());
        g.SetTextMatrix(r, kEmployee, rs["EM_NAME"].Str());
        g.SetTextMatrix(r, kIdentification, rs["AH_LA_ID"].Str());
        g.SetTextMatrix(r, kConversion, Date_Cell_Text(rs["AH_LEASE_CONVERSION_DATE"].Date()));
    }
    // Makes the first asset the current row, so Show Details has something to work on before the
    // user clicks in the grid.
    g.SetRow(1);
    g.SetCol(kCode);
    g.SetTopRow(1);
    Show_View(true);
}

void Fnd_Assets::cmdShow_Click() {
    // The heading row, or a position outside the grid, stands for no asset and is ignored. The id
    // is taken from the row's own hidden cell, so it does not depend on where the row stands in
    // the grid.
    const int row = VSF_Asset->Row();
    if (row < VSF_Asset->FixedRows() || row >= VSF_Asset->Rows()) return;
    const qint64 id = orv::typed::Shown_Whole(VSF_Asset->TextMatrix(row, kId));
    if (id <= 0) return;  // a row without an asset hands nothing on
    const Receiver to = Receiver_Of(Call_Form);
    if (!to.form) return;
    // The history form is known here by its type and called directly. The others are reached by
    // name, and their method must be invokable with one qlonglong argument.
    if (Call_Form == 0) {
        Instance<Qry_Asset_History>().Populate_Asset(id);
        return;
    }
    // Not registered (yet): the registry opens nothing, as for any unknown name.
    if (Form* f = Form_By_Name(QString::fromLatin1(to.form)))
        QMetaObject::invokeMethod(f, to.method, Qt::DirectConnection, Q_ARG(qlonglong, id));
}

void Fnd_Assets::Cmd_Print_Click() {
    // Copied afresh on each print, so the paper shows the result as the grid holds it now and not
    // an earlier search.
    Copy_Grid(*VSF_Asset, *PG->Inner_Grid, false, 0);
    // With no company picked the listing may span several, so a general heading is used in place
    // of the box's text.
    PG->SetCompany_Heading(Tag(Txt_Company).isEmpty() ? QStringLiteral("Velmont & Company ") : Txt_Company->text());
    Print_Listing(*PG, QStringLiteral("fndast.txt"), QStringLiteral("Asset Listing"));
}

void Fnd_Assets::Cmd_Excel_Click() {
    Copy_Grid(*VSF_Asset, *PG->Inner_Grid, false, 0);
    PG->Export_To_Excel();
}

// Neither the criteria nor the rows are touched, so the search can be narrowed from where it was.
void Fnd_Assets::cmdBack_Click() { Show_View(false); }

// Empties each box together with its tag. Clearing the text alone would not do: clear() does not
// raise textEdited, so a company picked with code 2 would go on filtering the search from a box
// that looks empty.
void Fnd_Assets::CmdClear_Click() {
    for (QLineEdit* box : {Txt_Company, Txt_Asset_Code, Txt_Asset_Desc, Txt_Category_ID, Txt_Category_Desc, Txt_Asset_Grp,
                           Txt_Year_Of_Add, Txt_Emp, Txt_Team, Txt_Location}) {
        box->clear();
        Set_Tag(box, QString());
    }
}
