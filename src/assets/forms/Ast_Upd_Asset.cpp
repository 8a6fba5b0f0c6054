/*
 * Lists the assets that match the criteria and lets their team, location, alias and identification
 * be changed in the grid. Cmd_View_Click fills the rows and keeps the update stamp of each as row
 * data. Typing, picking with F9 and copying with F4 mark a row in a hidden column. The save checks
 * all listed rows, gathers the marked ones in saving_, writes them with their stamps and then
 * reads the new stamps back. Picking a criterion from its list empties the grid, so unsaved
 * changes are lost with it.
 */
#include "assets/forms/Ast_Upd_Asset.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "assets/core/Asset_Update.h"
#include "assets/forms/Asset_Form_Kit.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The order is shared with the table of headings in Init_Asset_Grid, so a new column needs the
// same place in both. Team and location take two columns: a name to show and a hidden code to
// save. kChanged holds "Y" once a row is to be saved.
enum Col { kCode, kDesc, kLease, kAlias, kIdentification, kTeam, kTeamCode, kLocation, kLocCode, kId, kChanged, kCols };
} // namespace

Ast_Upd_Asset::Ast_Upd_Asset() {
    setWindowTitle(QStringLiteral("Update Asset"));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    auto* header = Named(new QFrame(this), "Frame_Header");
    auto* two = new QHBoxLayout(header);
    Form_Rows l(header), r(header);
    Txt_Company = l.Pick("Txt_Company", "Cmd_Company", QStringLiteral("Company"), {.readOnly = true}).box;
    const Pick_Row code = l.Pick("Txt_Asset_Code", "Cmd_Asset_Code", QStringLiteral("Asset Code"), {.width = 80, .readOnly = true},
                                 "Txt_Asset_Desc");
    Txt_Asset_Code = code.box;
    Txt_Asset_Desc = code.desc;
    const Pick_Row cat = l.Pick("Txt_Category_ID", "Cmd_Category", QStringLiteral("Asset Category"),
                                {.width = 80, .readOnly = true}, "Txt_Category_Desc");
    Txt_Category_ID = cat.box;
    Txt_Category_Desc = cat.desc;
    Txt_Asset_Grp = l.Pick("Txt_Asset_Grp", "Cmd_Asset_Grp", QStringLiteral("Asset Group"), {.readOnly = true}).box;
    Txt_Emp = r.Pick("Txt_Emp", "Cmd_Emp", QStringLiteral("Employee"), {.readOnly = true}).box;
    Txt_Team = r.Pick("Txt_Team", "Cmd_Team", QStringLiteral("Team"), {.readOnly = true}).box;
    Txt_Location = r.Pick("Txt_Location", "Cmd_Location", QStringLiteral("Location"), {.readOnly = true}).box;
    Txt_Year_Of_Add = r.Text("Txt_Year_Of_Add", QStringLiteral("Year of Addition"), {.max = 4, .width = 60});
    two->addLayout(l.Layout());
    two->addLayout(r.Layout());
    left->addWidget(header);
    VSFG = Named(new VSFlexGrid(this), "VSFG");
    left->addWidget(VSFG, 1);
    outer->addLayout(left, 1);
    auto* buttons = new QVBoxLayout();
    Button_Strip view(this, *buttons);
    view.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    Button_Strip save(this, *buttons);
    save_.button = save.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    Declare_Save();
    Button_Strip clear(this, *buttons);
    clear.Add("Cmd_Clear", "CLEAR", QStringLiteral("Clear"), [this] { Reset_Form(*this); });
    Button_Strip close(this, *buttons);
    close.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    buttons->addStretch(1);
    outer->addLayout(buttons);

    // Every criteria list starts a new list: the grid's rows go first.
    auto button = [this](const char* name, std::function<void()> pick) {
        // The handler captures its own copy of pick, since the parameter is gone by the time the
        // button is clicked. The grid is emptied before the list opens, so the rows go even if
        // nothing is then chosen.
        On(Control<QPushButton>(QString::fromLatin1(name)), &QPushButton::clicked, this, [this, pick] {
            Init_Asset_Grid();
            pick();
        });
    };
    button("Cmd_Company", [this] { Pick_Company(Txt_Company, QStringLiteral("Description")); });
    button("Cmd_Team", [this] { Pick_Lookup(Txt_Team, 10, QStringLiteral("Select Team"), true); });
    button("Cmd_Location", [this] { Pick_Lookup(Txt_Location, 6, QStringLiteral("Select Location"), true, true); });
    button("Cmd_Asset_Grp", [this] { Pick_Lookup(Txt_Asset_Grp, 31, QStringLiteral("Select Asset Group"), true, true); });
    button("Cmd_Asset_Code", [this] { Pick_Asset_Code(Txt_Asset_Code, Txt_Asset_Desc, Tag(Txt_Company)); });
    button("Cmd_Category", [this] { Pick_Category(Txt_Category_ID, Txt_Category_Desc); });
    // This button stays outside the helper because its handler may refuse, and it must do so
    // before the grid is emptied.
    On(Control<QPushButton>(QStringLiteral("Cmd_Emp")), &QPushButton::clicked, this, [this] { Cmd_Emp_Click(); });

    On(VSFG, &VSFlexGrid::EnterCell, this, [this] { Grid_EnterCell(); });
    On(VSFG, &VSFlexGrid::Click, this, [this] { Grid_EnterCell(); });
    // LostFocus blanks the status hint, and coming back to the same cell need not raise EnterCell,
    // so gaining the focus has to set the hint again.
    On(VSFG, &VSFlexGrid::GotFocus, this, [this] { Grid_EnterCell(); });
    On(VSFG, &VSFlexGrid::LeaveCell, this, [] { Set_Status_Text(QString()); });
    On(VSFG, &VSFlexGrid::LostFocus, this, [] { Set_Status_Text(QString()); });
    // The row is marked without comparing the old text with the new, so an edit that ends with the
    // same text is saved too.
    connect(VSFG, &VSFlexGrid::AfterEdit, this, [this](int row, int) { VSFG->SetTextMatrix(row, kChanged, QStringLiteral("Y")); });
    connect(VSFG, &VSFlexGrid::KeyDown, this, [this](int& key, int shift) { Guard([&] { Grid_KeyDown(key, shift); }, vbOKOnly, this); });
    resize(1050, 560);
}

void Ast_Upd_Asset::Form_Load() { Init_Asset_Grid(); }

void Ast_Upd_Asset::set_default_value() { Init_Asset_Grid(); }

// Brings the grid back to its heading alone. The change marks and stamps go with the rows, so a
// save after this finds nothing to write until the assets are listed again.
void Ast_Upd_Asset::Init_Asset_Grid() {
    VSFlexGrid& g = *VSFG;
    g.Clear();
    g.SetCols(kCols);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetBackColorBkg(QColor(0xF0, 0xF0, 0xF0));
    g.SetEditable(2);
    // The headings and widths follow the keys.
    const std::pair<const char*, int> columns[kCols] = {
        {"Asset Code", 1000}, {"Description", 3500}, {"Lease No", 1000}, {"Alias", 1400}, {"Identification No", 1400},
        {"Team", 1600}, {"Team Code", 100}, {"Location", 1650}, {"Loc Code", 100}, {"AHID", 1000}, {"Changed_YN", 100}};
    // The table is sized by kCols, so an entry too many fails to compile, but a missing or
    // misplaced one shows up just as a blank or wrong heading.
    for (int c = kCode; c < kCols; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(columns[c].first));
        g.SetColWidth(c, columns[c].second);
    }
    // These columns are hidden but not idle: the check reads the two codes, and the save takes the
    // codes, the asset's id and the change mark from them.
    for (int c : {kTeamCode, kLocCode, kId, kChanged}) g.SetColHidden(c, true);
}

void Ast_Upd_Asset::Cmd_Emp_Click() {
    // Employees are picked within a company, so its code is needed first. Testing it before the
    // grid is cleared keeps the listed rows when the user is refused.
    if (Tag(Txt_Company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical);
    Init_Asset_Grid();
    Pick_Company_Employee(Txt_Emp, Tag(Txt_Company));
}

// Each criterion becomes a LIKE pattern, and the company, group, location, team and employee are
// taken from the tags of their boxes, not from the shown names. Nullable columns such as the group
// or the employee are read as a space, because NULL matches no pattern, not even a bare percent
// sign, and such assets would otherwise drop out of an open search. Location and team are compared
// without regard to case, in the joins as well as in the filter.
void Ast_Upd_Asset::Cmd_View_Click() {
    Wait_Cursor wait;
    Init_Asset_Grid();
    orv::db::Recordset rs(App_Conn());
    // Assets whose team or location has no lookup row are listed too, with
    // the name empty: the save then asks for one.
    rs.Open(QStringLiteral(
                "SELECT h.AH_ID, h.AH_ASSET_CODE, h.AH_SHORT_DESC, h.AH_LA_ID, t.SM_DESC AS TEAM_DESC, l.SM_DESC AS LOC_DESC,"
                " h.AH_CHG_LOCATION, h.AH_CHG_TEAM, h.AH_LEASED_ID, h.AH_ALIAS, h.AH_UPDATE_DATE"
                " FROM ZB_FA_ASSETS_HEADER h"
                " LEFT JOIN ZB_SUNDRYMST t ON t.SM_RECTYPE = 10 AND UPPER(t.SM_CODE) = UPPER(h.AH_CHG_TEAM)"
                " LEFT JOIN ZB_SUNDRYMST l ON l.SM_RECTYPE = 6 AND UPPER(l.SM_CODE) = UPPER(h.AH_CHG_LOCATION)"
                " WHERE CAST(h.AH_COMPANY AS TEXT) LIKE ? ESCAPE '!' AND CAST(h.AH_ASSET_CODE AS TEXT) LIKE ? ESCAPE '!'"
                " AND CAST(h.AH_ASSET_CAT_ID AS TEXT) LIKE ? ESCAPE '!' AND COALESCE(h.AH_ASSET_GRP, ' ') LIKE ? ESCAPE '!' AND h.AH_YEAR LIKE ? ESCAPE '!'"
                " AND UPPER(COALESCE(h.AH_CHG_LOCATION, ' ')) LIKE UPPER(?) ESCAPE '!' AND UPPER(COALESCE(h.AH_CHG_TEAM, ' ')) LIKE UPPER(?) ESCAPE '!'"
                " AND COALESCE(h.AH_EMPLOYEE, ' ') LIKE ? ESCAPE '!' ORDER BY h.AH_ASSET_CODE, h.AH_ID"),
            {Like_Code_Or_All(Tag(Txt_Company)), Box_Like_Pattern(Txt_Asset_Code), Box_Like_Pattern(Txt_Category_ID),
             Like_Code_Or_All(Tag(Txt_Asset_Grp)), Box_Like_Pattern(Txt_Year_Of_Add), Like_Code_Or_All(Tag(Txt_Location)),
             Like_Code_Or_All(Tag(Txt_Team)), Like_Code_Or_All(Tag(Txt_Emp))});
    // With no match the grid stays as Init_Asset_Grid left it, with the heading alone.
    if (rs.Eof()) return;
    VSFlexGrid& g = *VSFG;
    g.SetRows(1 + rs.RecordCount());
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetTextMatrix(r, kCode, rs["AH_ASSET_CODE"].Str());
        g.SetTextMatrix(r, kDesc, rs["AH_SHORT_DESC"].Str());
        g.SetTextMatrix(r, kLease, rs["AH_LEASED_ID"].Str());
        g.SetTextMatrix(r, kAlias, rs["AH_ALIAS"].Str());
        g.SetTextMatrix(r, kIdentification, rs["AH_LA_ID"].Str());
        g.SetTextMatrix(r, kTeam, rs["TEAM_DESC"].Str());
        // The code comes from the asset and the name beside it from the lookup. The code is what
        // the check tests and the save writes, so the two cells have to change together.
        g.SetTextMatrix(r, kTeamCode, rs["AH_CHG_TEAM"].Str());
        g.SetTextMatrix(r, kLocation, rs["LOC_DESC"].Str());
        g.SetTextMatrix(r, kLocCode, rs["AH_CHG_LOCATION"].Str());
        g.SetTextMatrix(r, kId, rs["AH_ID"].Str());
        // The stamp the row was listed with: a save writes it only while unchanged.
        g.SetRowData(r, rs["AH_UPDATE_DATE"].IsNull() ? QVariant() : QVariant(rs["AH_UPDATE_DATE"].DateTime()));
    }
    Shade_Columns(g, {kIdentification, kTeam, kTeamCode, kLocation});
}

// Sets for the current cell what the user may do there. Alias and identification can be typed,
// within 60 and 30 characters; team and location are closed to typing, so that their names can't
// drift from the hidden codes, and change through F9 or F4.
void Ast_Upd_Asset::Grid_EnterCell() {
    VSFlexGrid& g = *VSFG;
    const int col = g.Col();
    g.SetEditable(col == kAlias || col == kIdentification ? 2 : 0);
    if (col == kIdentification) g.SetEditMaxLength(30);
    if (col == kAlias) g.SetEditMaxLength(60);
    if (col == kAlias || col == kIdentification) Set_Status_Text(QStringLiteral("<<Copy>> F4"));
    if (col == kTeam || col == kLocation) Set_Status_Text(QStringLiteral("<<List>> F9 / <<Copy>> F4"));
}

// Picks an active team or location for the current row and stores both its name and its code. With
// descFirst the list shows and sorts by name, otherwise by code.
void Ast_Upd_Asset::Pick_Cell(int recType, const QString& title, int textCol, int codeCol, bool descFirst) {
    VSFlexGrid& g = *VSFG;
    const int row = g.Row();
    Lov_Picker lov;
    const QString active = QStringLiteral(" AND SM_CODE <> '00' AND SM_ACTIVE_YN = 'Y'");
    lov.Show_List(descFirst ? QStringLiteral("SELECT SM_DESC AS Description, SM_CODE AS Code FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ?") +
                                  active + QStringLiteral(" ORDER BY SM_DESC")
                            : QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ?") +
                                  active + QStringLiteral(" ORDER BY SM_CODE"),
                  {recType}, App_Conn(), 2, title, 500, 500);
    const auto pick = Get_Lov_Object();
    // Leaving the list without a choice empties both cells. The check then refuses the save until
    // a code is picked again or copied from the row above.
    if (!pick.Chosen()) {
        g.SetTextMatrix(row, textCol, QString());
        g.SetTextMatrix(row, codeCol, QString());
        return;
    }
    // The column numbers follow the query chosen above: for a location the name is column 1 and
    // the code column 2, for a team the other way round.
    g.SetTextMatrix(row, textCol, pick.Get_Column(descFirst ? 1 : 2));
    g.SetTextMatrix(row, codeCol, pick.Get_Column(descFirst ? 2 : 1));
    g.SetTextMatrix(row, kChanged, QStringLiteral("Y"));
}

void Ast_Upd_Asset::Grid_KeyDown(int& keyCode, int) {
    VSFlexGrid& g = *VSFG;
    const int row = g.Row(), col = g.Col();
    if (row < g.FixedRows()) return;
    if (keyCode == vbKeyF9) {
        if (col == kTeam) Pick_Cell(10, QStringLiteral("Select Team"), kTeam, kTeamCode, false);
        if (col == kLocation) Pick_Cell(6, QStringLiteral("Select Location"), kLocation, kLocCode, true);
        return;
    }
    // F4 copies from the row above, so the first asset row has no source but the heading. With one
    // fixed row, row 2 is the first that can copy.
    if (keyCode != vbKeyF4 || row <= g.FixedRows()) return;
    std::vector<int> copied;
    // A name travels with its code. Copying the name alone would show the new team while the save
    // still wrote the old one.
    if (col == kTeam) copied = {kTeam, kTeamCode};
    else if (col == kLocation) copied = {kLocation, kLocCode};
    else if (col == kAlias || col == kIdentification) copied = {col};
    if (copied.empty()) return;
    for (int c : copied) g.SetTextMatrix(row, c, g.TextMatrix(row - 1, c));
    g.SetTextMatrix(row, kChanged, QStringLiteral("Y"));
}

// Goes through all listed rows, not just the marked ones, so one asset without a location or team
// holds up the whole save. It stops at the first gap, testing location before team. The codes are
// tested but the focus goes to the name's column, since the code's column is hidden.
void Ast_Upd_Asset::Validate_Asset_Rows() {
    const VSFlexGrid& g = *VSFG;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (g.TextMatrix(r, kLocCode).isEmpty())
            throw orv::db::Refusal(QStringLiteral("Select Location for asset ") + g.TextMatrix(r, kCode)).Focus(VSFG, r, kLocation);
        if (g.TextMatrix(r, kTeamCode).isEmpty())
            throw orv::db::Refusal(QStringLiteral("Select Team for asset ") + g.TextMatrix(r, kCode)).Focus(VSFG, r, kTeam);
    }
}

void Ast_Upd_Asset::Declare_Save() {
    save_.check = [this] { Validate_Asset_Rows(); };
    save_.question = QStringLiteral("Are You Sure?");
    // The second button, No, is the default, so pressing Enter at the question doesn't save.
    save_.questionStyle = vbYesNo + vbInformation + vbDefaultButton2;
    save_.write = [this](orv::db::Connection& c) {
        const VSFlexGrid& g = *VSFG;
        // saving_ outlives the write because the step after the save needs it, so the rows of an
        // earlier save must be cleared first.
        saving_.clear();
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            // Rows that weren't changed are passed over, as are rows without an id, which would
            // have no asset to update.
            if (g.TextMatrix(r, kChanged) != QLatin1String("Y") || g.TextMatrix(r, kId).isEmpty()) continue;
            // The grid row is kept beside the update so that its stamp can be renewed later. A row
            // listed without a stamp passes an invalid date and time.
            saving_.emplace_back(r, orv::assets::Asset_Update{static_cast<qint32>(orv::typed::Shown_Whole(g.TextMatrix(r, kId))), g.TextMatrix(r, kCode),
                                                              g.RowData(r).toDateTime(), g.TextMatrix(r, kIdentification),
                                                              g.TextMatrix(r, kAlias), g.TextMatrix(r, kTeamCode),
                                                              g.TextMatrix(r, kLocCode)});
        }
        // The date is asked of the database server once, so the assets of one save share it even
        // when the save runs past midnight or the workstation's clock is wrong.
        const QDate today = c.ServerNow().date();
        for (const auto& [row, u] : saving_) orv::assets::Save_Asset_Update(c, u, today, g_UserShortName);
    };
    Word_Asset_Failures(save_);
    // The rows keep their marks: a further save writes them again, over the
    // stamps this one left.
    save_.saved = [this] {
        Wait_Cursor wait;
        orv::db::Recordset rs(App_Conn());
        // The row numbers are positions in the grid, so it must not be refilled or reordered
        // between the write and this loop.
        for (const auto& [row, u] : saving_) {
            rs.Open(QStringLiteral("SELECT AH_UPDATE_DATE FROM ZB_FA_ASSETS_HEADER WHERE AH_ID = ?"), {u.assetId});
            // An asset no longer found, or one without a stamp, gets an empty value, the same form
            // Cmd_View_Click uses for a null stamp.
            VSFG->SetRowData(row, rs.Eof() || rs["AH_UPDATE_DATE"].IsNull() ? QVariant() : QVariant(rs["AH_UPDATE_DATE"].DateTime()));
        }
    };
    save_.message = QStringLiteral("Records Saved");
}
