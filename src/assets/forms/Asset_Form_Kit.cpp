/*
 * Builds the parts that the asset lists and cover updates have in common: criteria rows, pick
 * lists, filters, tick grids and the filling of a list from the register. A form lays out its
 * criteria, turns them into a filter with Cover_List_Filter, empties its grid with Init_Tick_Grid
 * and then has Open_Cover_List fill it. The grid and recordset belong to the caller, which goes on
 * to fill its own columns from the same rows. Ticks live in the grid's checked state, 1 for ticked
 * and 2 for unticked, and the helpers here read and write those two values.
 */
#include "assets/forms/Asset_Form_Kit.h"

#include "app/App_Conn.h"
#include "app/kit/Lov_Access.h"
#include "app/Mod_Common_Db.h"
#include "app/Name_Lookups.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Save_Flow.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/PrintGrid.h"
#include "app/kit/Report_Dialog.h"

#include <QPushButton>
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QToolTip>
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/Message_Box.h"

void Word_Asset_Failures(orv::ui::Save_Flow& flow) {
    flow.failureText = [](const std::exception& e) {
        // A failure that is not a DbError leaves this null, so even the same wording from
        // elsewhere gets the "Error : " prefix.
        const auto* db = dynamic_cast<const orv::db::DbError*>(&e);
        const QString description = orv::ui::Error_Description(e);
        // An update that found the asset gone says so in the rules' words.
        const bool gone = db && description == QLatin1String("Asset no longer on file");
        return gone ? description : QStringLiteral("Error : ") + description;
    };
    flow.failureStyle = orv::ui::vbCritical;
}

QString Asset_Display_Code_Sql(const QString& alias) {
    // Code 1042 with lease id 7 gives "1042/7", and without a lease "1042/". COALESCE is needed
    // because joining a NULL would make the whole code NULL.
    return QStringLiteral("CAST(%1AH_ASSET_CODE AS TEXT) || '/' || COALESCE(CAST(%1AH_LEASED_ID AS TEXT), '')").arg(alias);
}

void Pick_Lookup(QLineEdit* box, int recType, const QString& title, bool activeOnly, bool descFirst) {
    const QString active = activeOnly ? QStringLiteral(" AND SM_ACTIVE_YN = 'Y'") : QString();
    // The first two numbers passed to Pick_Into follow the column order of the SELECT: the code's
    // column, then the shown description's. They swap with the order, 2 and 1 here against 1 and 2
    // below, so a change to either SELECT must change them too.
    if (descFirst)
        Pick_Into(box,
                  QStringLiteral("SELECT SM_DESC AS Description, SM_CODE AS Code FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ?"
                                 " AND SM_CODE <> '00'%1 ORDER BY SM_DESC").arg(active),
                  {recType}, title, 2, 1, 2);
    else
        Pick_Into(box,
                  QStringLiteral("SELECT SM_CODE AS Code, SM_DESC AS Description FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ?"
                                 " AND SM_CODE <> '00'%1 ORDER BY SM_CODE").arg(active),
                  {recType}, title, 1, 2, 2);
}

// Works on paise, so no floating point enters: 125000 gives "1250", 125050 gives "1250.50" less
// its last zero, and 125055 stays "1250.55". Whole amounts return before the trimming, which takes
// off one zero at most.
QString Stored_Number_Text(const orv::db::Field& f) {
    if (f.IsNull()) return QString();
    const qint64 p = f.Paise();
    if (p % 100 == 0) return QString::number(p / 100);
    QString t = orv::money::PaiseText(p);
    return t.endsWith(QLatin1Char('0')) ? t.chopped(1) : t;
}

// The refusal is asked about first, so a half-typed figure counts as 0 in a running total instead
// of disturbing the user at every key.
qint64 Paise_Or_Zero(const QLineEdit* box) { return orv::ui::Typed_Refused(box) ? 0 : orv::ui::Typed_Paise(box); }

qint64 Whole_Or_Zero(const QLineEdit* box) { return orv::ui::Typed_Refused(box) ? 0 : orv::ui::Typed_Whole(box); }

orv::db::Sql_Filter Cover_List_Filter(const QString& locationCode, const orv::ui::DTPicker& capFrom,
                                      const orv::ui::DTPicker& capTo, orv::assets::Ownership ownership, const QDate& asOn) {
    orv::db::Sql_Filter f;
    // With no location chosen, the condition still leaves out assets whose location is NULL.
    if (locationCode.isEmpty()) f.And(orv::db::Sql_Filter::Literal("h.AH_CHG_LOCATION IS NOT NULL"));
    else f.And(orv::db::Sql_Filter::Literal("h.AH_CHG_LOCATION = ?", {locationCode}));
    // A picker without a date passes an invalid QDate, which stands for an open side of the range.
    f.And(orv::db::Days_Between(QStringLiteral("h.AH_IN_SERVICE_DATE"), capFrom.Has_Value() ? capFrom.Value() : QDate(),
                                capTo.Has_Value() ? capTo.Value() : QDate()));
    f.And(orv::assets::Ownership_Filter(ownership, asOn, QStringLiteral("h.")));
    return f;
}

orv::assets::Ownership Ownership_Choice(const QRadioButton* own, const QRadioButton* lease) {
    // All is the fallback, so it also applies when none of the options is checked.
    return own->isChecked() ? orv::assets::Ownership::Own : lease->isChecked() ? orv::assets::Ownership::Lease
                                                                               : orv::assets::Ownership::All;
}

// Rows drop to the heading alone, so data and ticks from an earlier view are gone before a list is
// filled. The column count comes from the list of headings, which must therefore keep the order of
// the form's column enum.
void Init_Tick_Grid(orv::ui::VSFlexGrid& g, std::initializer_list<std::pair<const char*, int>> columns) {
    g.Clear();
    g.SetCols(static_cast<int>(columns.size()));
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetRowHeight(0, 500);
    g.SetWordWrap(true);
    g.SetBackColorBkg(QColor(0xF0, 0xF0, 0xF0));
    int c = 0;
    for (const auto& [heading, width] : columns) {
        g.SetTextMatrix(0, c, QString::fromLatin1(heading));
        if (width) g.SetColWidth(c, width);
        ++c;
    }
    g.SetEditable(2);
}

void Shade_Columns(orv::ui::VSFlexGrid& g, std::initializer_list<int> columns) {
    // With the heading row alone the range would run from row 1 to row 0, so there is nothing to
    // paint.
    if (g.Rows() <= g.FixedRows()) return;
    const QColor info = QToolTip::palette().color(QPalette::ToolTipBase);
    for (int c : columns) g.SetCell(orv::ui::Grid_Cell::Back_Color, g.FixedRows(), c, g.Rows() - 1, c, info);
}

bool Row_Ticked(const orv::ui::VSFlexGrid& g, int row, int col) {
    // The row is checked against the grid's bounds first, so a heading or a row past the end reads
    // as unticked.
    return row >= g.FixedRows() && row < g.Rows() && g.Cell(orv::ui::Grid_Cell::Checked, row, col).toInt() == 1;
}

void Untick_Rows(orv::ui::VSFlexGrid& g, int col) {
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (Row_Ticked(g, r, col)) g.SetCell(orv::ui::Grid_Cell::Checked, r, col, 2);
}

// The description is cleared before the list opens, so a cancelled pick cannot leave the name of
// an earlier asset beside the code. The tag is emptied afterwards, whether or not something was
// chosen.
void Pick_Asset_Code(QLineEdit* code, QLineEdit* desc, const QString& companyId) {
    desc->clear();
    const auto pick = Pick_Into(code,
                                QStringLiteral("SELECT AH_ASSET_CODE AS Code, AH_SHORT_DESC AS Name FROM ZB_FA_ASSETS_HEADER"
                                               " WHERE CAST(AH_COMPANY AS TEXT) LIKE ? ESCAPE '!' ORDER BY AH_ASSET_CODE"),
                                {Like_Code_Or_All(companyId)}, QStringLiteral("Select Asset"), 1, 1, 2);
    orv::ui::Set_Tag(code, QString());
    if (pick.Chosen()) desc->setText(pick.Get_Column(2));
}

// Follows the same steps as Pick_Asset_Code, but the id is the second column of the SELECT and the
// name the first, hence the other column numbers.
void Pick_Category(QLineEdit* id, QLineEdit* name) {
    name->clear();
    const auto pick = Pick_Into(id,
                                QStringLiteral("SELECT FC_CAT_NAME AS Category, FC_CATEGORY_ID AS Id FROM ZB_FA_CATEGORIES"
                                               " ORDER BY FC_CAT_NAME"),
                                {}, QStringLiteral("Select Category"), 2, 2, 2);
    orv::ui::Set_Tag(id, QString());
    if (pick.Chosen()) name->setText(pick.Get_Column(1));
}

// Both sides of the name comparison are in upper case, so what the box shows matches in either
// case. The text is bound as a value, with "!" as the escape character of the pattern.
void Pick_Company_Employee(QLineEdit* box, const QString& companyId) {
    Pick_Into(box,
              QStringLiteral("SELECT EM_EMP_CODE AS Code, EM_NAME AS Employee, CP_NAME AS Company, EM_COMPANY AS Companyid,"
                             " EM_LOCATION_CODE, EM_TEAM FROM ZB_EMPMST JOIN ZB_COMPANYMST ON EM_COMPANY = CP_COMPANYID"
                             " WHERE EM_ACTIVE_FLG = 'Y' AND EM_COMPANY = ? AND UPPER(EM_NAME) LIKE ? ESCAPE '!'"
                             " ORDER BY EM_EMP_CODE"),
              {orv::typed::Shown_Whole(companyId), Like_Contains(box->text().toUpper())}, QStringLiteral("Select Employee"), 1, 2, 3);
}

bool Open_Cover_List(orv::ui::VSFlexGrid& g, orv::db::Recordset& rs, int company, const QString& columns,
                     const QString& joins, const orv::db::Sql_Filter& filter, const QDate& asOn) {
    // The company's value comes first because its placeholder does. `columns` and `joins` stand
    // before it in the statement, so they must bring no placeholders of their own.
    QVariantList values{company};
    values << filter.Values();
    // DISP is text, so "10/" sorts before "9/"; AH_ID settles the order of equal codes. The
    // filter's SQL is appended straight after the company condition and has to begin with its own
    // AND.
    rs.Open(QStringLiteral("SELECT h.AH_ID, ") + Asset_Display_Code_Sql(QStringLiteral("h.")) +
                QStringLiteral(" AS DISP, h.AH_SHORT_DESC, h.AH_OWNERSHIP_FLG, h.AH_LEASE_CONVERSION_DATE, h.AH_CHG_LOCATION,"
                               " h.AH_IN_SERVICE_DATE, h.AH_ASSET_COST, h.AH_SUPPLIER_NAME, h.AH_LA_ID, ") +
                columns + QStringLiteral(" FROM ZB_FA_ASSETS_HEADER h ") + joins + QStringLiteral(" WHERE h.AH_COMPANY = ?") +
                filter.Sql() + QStringLiteral(" ORDER BY DISP, h.AH_ID"),
            values);
    // The grid is not touched in this case, so the caller has to have emptied it beforehand.
    if (rs.Eof()) {
        orv::ui::MsgBox(QStringLiteral("No Records Found"), orv::ui::vbCritical);
        return false;
    }
    // Sized once from the record count: one heading row and 40 assets make 41 rows, and the loop
    // below fills 1 to 40.
    g.SetRows(g.FixedRows() + rs.RecordCount());
    for (int r = g.FixedRows(); !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetCell(orv::ui::Grid_Cell::Checked, r, cover_list::Tick, 2);
        g.SetTextMatrix(r, cover_list::Code, rs["DISP"].Str());
        g.SetTextMatrix(r, cover_list::Name, rs["AH_SHORT_DESC"].Str());
        g.SetTextMatrix(r, cover_list::Type,
                        orv::assets::Ownership_At(rs["AH_OWNERSHIP_FLG"].Str(), rs["AH_LEASE_CONVERSION_DATE"].Date(), asOn));
        g.SetTextMatrix(r, cover_list::Location, Get_Sundry_Desc(6, rs["AH_CHG_LOCATION"].Str()));
        g.SetTextMatrix(r, cover_list::InService, Date_Cell_Text(rs["AH_IN_SERVICE_DATE"].Date()));
        g.SetTextMatrix(r, cover_list::Cost, Stored_Number_Text(rs["AH_ASSET_COST"]));
        g.SetTextMatrix(r, cover_list::Supplier, rs["AH_SUPPLIER_NAME"].Str());
        g.SetTextMatrix(r, cover_list::IdNo, rs["AH_LA_ID"].Str());
    }
    // The loop has run to the end of the recordset; without this the caller's own pass would find
    // no rows.
    rs.MoveFirst();
    return true;
}

QLineEdit* Shown_Figure_Box(orv::ui::Form_Rows& rows, const char* name, const QString& caption, int width) {
    QLineEdit* box = rows.Text(name, caption, {.width = width, .readOnly = true});
    box->setAlignment(Qt::AlignRight);
    return box;
}

void Cover_Controls::Add_Cover_Criteria(orv::ui::Form& form, orv::ui::Form_Rows& rows) {
    const orv::ui::Pick_Row company = rows.Pick("TxtCompany", "CmdCompany", QStringLiteral("Company"), {.readOnly = true});
    const orv::ui::Pick_Row location = rows.Pick("Txt_Location", "Cmd_Location", QStringLiteral("Location"), {.readOnly = true});
    TxtCompany = company.box;
    Txt_Location = location.box;
    DTP_CapFrom = rows.Date("DTP_CapFrom", QStringLiteral("Capitalisation Date"), true);
    DTP_CapTo = rows.Date("DTP_CapTo", QStringLiteral("To"), true);
    DTP_Status_As_On = rows.Date("DTP_Status_As_On", QStringLiteral("Status As On"));
    // The handlers copy the box pointers and not `this`, so they depend on the controls alone.
    orv::ui::On(company.button, &QPushButton::clicked, &form, [box = TxtCompany] { Pick_Company(box); });
    orv::ui::On(location.button, &QPushButton::clicked, &form,
                [box = Txt_Location] { Pick_Lookup(box, 6, QStringLiteral("Select Location"), true, true); });
    orv::ui::On(DTP_CapTo, &orv::ui::DTPicker::LostFocus, &form, [capTo = DTP_CapTo, asOn = DTP_Status_As_On] {
        // An empty end date leaves the status date as it was.
        if (capTo->Has_Value()) asOn->Set_Value(capTo->Value());
    });
}

// The list, the print grid and the save flow are captured by reference and must outlive the
// buttons. `save.button` is set here, so the flow has no button until this has run.
void Add_Cover_Buttons(orv::ui::Form& form, QBoxLayout& outer, orv::ui::VSFlexGrid& list, orv::ui::PrintGrid& print,
                       orv::ui::Save_Flow& save, std::function<void()> view, std::function<void()> clear) {
    orv::ui::Button_Strip strip(&form, outer);
    strip.Add("cmdView", "VIEW", QStringLiteral("View"), std::move(view));
    save.button = strip.Add("cmdSave", "SAVE", QStringLiteral("Save"), [&save] { save.Run(); });
    strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), std::move(clear));
    strip.Add("Cmd_Excel", "EXCEL", QStringLiteral("Export to Excel"), [&list, &print] {
        Copy_Grid(list, *print.Inner_Grid, false, 0);
        print.Export_To_Excel();
    });
    strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [&form] { form.Unload(); });
}
