/*
 * Maintains equities: a master row per equity in ZB_EQUITYMST and its names over time in
 * ZB_EQUITY_NAME_CHANGE_HIST. An id typed or picked leads to Load_Equity, which shows the stored
 * equity or prepares a new one, and stored_ remembers which, so that Write updates or inserts.
 * Names change through the history grid, where each new from date closes the period before it, and
 * the period without an end date gives the master row its name. After a save the equity is read
 * again, which marks its periods as stored. A second frame of the same form, shown in place of the
 * first, lists, prints and exports the equities.
 */
#include "equity/forms/Mst_Equity.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/Name_Lookups.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "equity/core/Equity_Masters.h"
#include "equity/forms/Equity_Form_Kit.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/shell/Report_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Grid_Format.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Lov_Picker.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/Validate.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::equity::Cell_Date;
using orv::typed::Kind;

namespace {

// The columns of the name history grid; a "U" stands hidden beside a saved name.
enum Hist { H_From = 0, H_To, H_Name, H_Stored, H_Cols };

// The columns of the equity listing.
namespace listing {
// The order is that of the heading table in Init_Listing_Grid; a column moved in one has to move
// in the other, or values land under the wrong heading.
enum : int {
    Id, Short_Name, From_Date, To_Date, Equity_Type, Bse_500, Isin, Entered_By, Entered_Date, Updated_By, Updated_Date,
    Listed, Count
};
}
// The record type of equity types in ZB_SUNDRYMST. The type picker, the description lookup and the
// listing's join all have to use the same one.
constexpr int Type_Rectype = 35;
using orv::equity::Max_Equity_Id;

// Month names are English whatever the user's locale, and the day has no leading zero: 5 January
// 2024 gives "5-Jan-2024". An invalid date gives an empty string, hence an empty cell.
QString Sql_Date_Text(const QDate& d) {
    return d.isValid() ? QLocale(QLocale::English).toString(d, QStringLiteral("d-MMM-yyyy")) : QString();
}

} // namespace

Mst_Equity::Mst_Equity() {
    setWindowTitle(QStringLiteral("Equity Master"));
    auto* outer = new QVBoxLayout(this);

    Fra_Main = Named(new QGroupBox(this), "Fra_Main");
    auto* main = new QVBoxLayout(Fra_Main);
    stamps_ = new Stamp_Box(*Fra_Main, *main);
    Form_Rows rows(Fra_Main);
    const Pick_Row code = rows.Pick("txtEquity", "cmdEquity", QStringLiteral("Equity"), {.max = 8, .width = 100});
    txtEquity = code.box;
    cmdEquity = code.button;
    // An equity's id: what is no id is "Enter Numeric", one past the eight
    // digits said in the id's own words.
    Set_Kind(txtEquity, orv::equity::Equity_Id_Kind()
                            .Message(QStringLiteral("Enter Numeric"))
                            .At_Most(orv::money::Figure{Max_Equity_Id, 0},
                                     QStringLiteral("Equity ID must be a whole number from 1 to %1").arg(Max_Equity_Id)));
    TXT_NAME = rows.Text("TXT_NAME", QStringLiteral("Name"), {.max = 40});
    const Pick_Row type = rows.Pick("txt_Eqt_Type", "cmd_Eqt_Type", QStringLiteral("Equity Type"), {.readOnly = true});
    txt_Eqt_Type = type.box;
    cmd_Eqt_Type = type.button;
    Txt_ISIN = rows.Text("Txt_ISIN", QStringLiteral("ISIN No"), {.max = 15});
    Chk_BSE_500_Index = rows.Check("Chk_BSE_500_Index", QStringLiteral("BSE 500 Index"));
    const auto listed = rows.Options(QString(), {{"Opt_Listed", QStringLiteral("Listed")},
                                                 {"Opt_Unlisted", QStringLiteral("Unlisted")}});
    Opt_Listed = listed[0];
    Opt_Unlisted = listed[1];
    main->addLayout(rows.Layout());
    vsf_equity_hist = Named(new VSFlexGrid(Fra_Main), "vsf_equity_hist");
    vsf_equity_hist->setMinimumSize(420, 160);
    main->addWidget(vsf_equity_hist);
    Button_Strip strip(Fra_Main, *main);
    Cmd_Save = strip.Add("Cmd_Save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    strip.Add("cmdClear", "CLEAR", QStringLiteral("Clear"), [this] { cmdClear_Click(); });
    strip.Add("Cmd_List", "LISTING", QStringLiteral("List"), [this] { Cmd_List_Click(); });
    strip.Add("Cmd_Close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Fra_Main);

    Fra_List = Named(new QGroupBox(this), "Fra_List");
    auto* list = new QVBoxLayout(Fra_List);
    Chk_P_BSE_500_Index = Named(new QCheckBox(QStringLiteral("BSE 500 Index"), Fra_List), "Chk_P_BSE_500_Index");
    list->addWidget(Chk_P_BSE_500_Index);
    PG = new PrintGrid(Fra_List);
    PG->setMinimumSize(760, 300);
    list->addWidget(PG, 1);
    Button_Strip listStrip(Fra_List, *list);
    listStrip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    listStrip.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] { Cmd_Print_Click(); });
    listStrip.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] { PG->Export_To_Excel(); });
    listStrip.Add("Cmd_Back", "CLOSE", QStringLiteral("Back"), [this] { Cmd_Back_Click(); });
    outer->addWidget(Fra_List, 1);

    On_Validate(txtEquity, [this](bool& cancel) { txtEquity_Validate(cancel); });
    On(cmdEquity, &QPushButton::clicked, this, [this] { cmdEquity_Click(); });
    On(cmd_Eqt_Type, &QPushButton::clicked, this, [this] { cmd_Eqt_Type_Click(); });
    VSFlexGrid* g = vsf_equity_hist;
    On(g, &VSFlexGrid::EnterCell, this, [this] { Hist_EnterCell(); });
    // A click runs the same handler as entering a cell, so the editable state is also set when the
    // click does not move the current cell.
    On(g, &VSFlexGrid::Click, this, [this] { Hist_EnterCell(); });
    On(g, &VSFlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { Hist_BeforeEdit(r, c, cancel); });
    On(g, &VSFlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancel) { Hist_ValidateEdit(r, c, cancel); });
    On(g, &VSFlexGrid::AfterEdit, this, [this](int r, int c) { Hist_AfterEdit(r, c); });

    // Both declarations copy the control pointers as they stand, so they must come after the
    // controls are built.
    Declare_Fields();
    Declare_Save();
}

void Mst_Equity::Declare_Fields() {
    // One declaration per field serves in three places: Load_Equity fills the controls from a row,
    // Write fills a row from the controls, and New_Equity empties them. On loading, any listing
    // value other than "L" selects Unlisted.
    fields_.Text(TXT_NAME, QStringLiteral("EM_SHORTNAME"))
        .Coded(txt_Eqt_Type, QStringLiteral("EM_TYPE"), [](const QString& type) { return Get_Sundry_Desc(Type_Rectype, type); })
        .Check(Chk_BSE_500_Index, QStringLiteral("EM_BSE_500_INDEX_YN"))
        .Text(Txt_ISIN, QStringLiteral("EM_ISIN_NO"))
        // A new equity keeps the listing chosen last; Clear sets Listed.
        .Add({QStringLiteral("EM_LISTED_UNLISTED"),
              [this](const orv::db::Field& f) { (f.Str() == QLatin1String("L") ? Opt_Listed : Opt_Unlisted)->setChecked(true); },
              [this] { return QVariant(Opt_Listed->isChecked() ? QStringLiteral("L") : QStringLiteral("U")); },
              {}});
}

void Mst_Equity::Form_Load() {
    // Fixed here, once: the menu's later choices do not reach an open form.
    save_.View_Only(g_ViewOnly == -1);
    Center_Form(*this);
    stamps_->Show_New();
    Fra_List->setVisible(false);
    Fra_Main->setVisible(true);
    Init_History_Grid();
    // New_Equity leaves the listing choice alone, so the form has to open with one set.
    Opt_Listed->setChecked(true);
    stored_ = false;
}

void Mst_Equity::Init_History_Grid() {
    VSFlexGrid& g = *vsf_equity_hist;
    g.Clear();
    g.SetRows(2);
    g.SetCols(H_Cols);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    // The headings and widths follow the keys.
    const char* headings[H_Cols] = {"From Date", "To Date", "Equity", ""};
    const int widths[H_Cols] = {1000, 1000, 1500, 0};
    for (int c = H_From; c < H_Cols; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        g.SetColWidth(c, widths[c]);
        g.SetFixedAlignment(c, 4);
    }
    // The hidden column tells Write whether a row is updated or inserted, and Hist_BeforeEdit
    // whether its from date is locked.
    g.SetColHidden(H_Stored, true);
    g.SetColEditMask(H_From, QStringLiteral("00-LLL-0000"));
    g.SetColKind(H_From, Kind::Date().Message(QStringLiteral("Invalid Date"), vbCritical));
    // Editing stays off until Hist_EnterCell turns it on for the cell entered.
    g.SetEditable(0);
}

// A new equity under the code in the box: everything else empty.
void Mst_Equity::New_Equity(bool withDate) {
    fields_.Clear();
    // Only a new equity takes its name from the box; Load_Equity locks it for a stored one.
    TXT_NAME->setReadOnly(false);
    stamps_->Show_New();
    stored_ = false;
    Init_History_Grid();
    // Load_Equity asks for the date when an id is not on file, so the first period starts today by
    // the server's clock. With no id at all the row stays blank.
    if (withDate) vsf_equity_hist->SetTextMatrix(1, H_From, Sql_Date_Text(App_Conn().ServerNow().date()));
}

qint64 Mst_Equity::Typed_Id() const { return Typed_Whole(txtEquity); }

// The flag is raised before the id is read because reading it may throw: the line that lowers it
// is then skipped and the entry stays refused. Comparing with remembered_ keeps unsaved edits:
// with equity 120 shown and changed, leaving the box with 120 still in it does not load it again.
void Mst_Equity::txtEquity_Validate(bool& cancel) {
    cancel = true;  // until the id is read
    const qint64 id = Typed_Id();
    cancel = false;
    if (id == remembered_) return;  // nothing typed over: what is shown stays
    remembered_ = id;
    if (id == 0) {
        New_Equity(false);
        return;
    }
    Load_Equity(id);
}

// Shows the stored equity of that id, or a new one under it.
void Mst_Equity::Load_Equity(qint64 id) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT * FROM ZB_EQUITYMST WHERE EM_ID = ?"), {id});
    // The box is set before anything else is shown because Load_Name_History and a later save read
    // the id from it. After a pick from the list it would otherwise still hold the former id.
    txtEquity->setText(QString::number(id));
    remembered_ = id;
    if (rs.RecordCount() == 0) {
        New_Equity(true);
        return;
    }
    fields_.Load(rs);
    TXT_NAME->setReadOnly(true);  // renames go through the history
    stamps_->Show_Row(rs, QStringLiteral("EM_"));
    // From here a save updates this row; New_Equity resets the flag, so that a save inserts.
    stored_ = true;
    Load_Name_History();
}

void Mst_Equity::cmdEquity_Click() {
    Lov_Picker lov;
    lov.Show_List(QStringLiteral("SELECT EM_ID AS ID, EM_SHORTNAME AS Equity_Name, EM_TYPE, EM_ENTERED_BY,"
                                 " EM_ENTERED_DATE, EM_UPDATED_BY, EM_UPDATED_DATE, EM_BSE_500_INDEX_YN, EM_ISIN_NO,"
                                 " EM_LISTED_UNLISTED FROM ZB_EQUITYMST ORDER BY EM_SHORTNAME"),
                  {}, App_Conn(), 2, QStringLiteral("Select Equity Name"), 500, 500);
    // The choice is read from the shared picker object, not from the local one that showed the
    // list. Leaving without a choice empties the form and sets remembered_ to 0, the value
    // validation treats as no id.
    const Lov_Picker pick = Get_Lov_Object();
    if (!pick.Chosen()) {
        txtEquity->clear();
        remembered_ = 0;
        New_Equity(false);
        return;
    }
    Load_Equity(pick.Get_Column_1().toLongLong());
}

void Mst_Equity::cmd_Eqt_Type_Click() {
    // Offers active types only, without the codes '00' and '0'.
    Pick_Into(txt_Eqt_Type,
              QStringLiteral("SELECT SM_DESC, SM_CODE, SM_REF FROM ZB_SUNDRYMST WHERE SM_RECTYPE = ? AND SM_CODE <> '00'"
                             " AND SM_CODE <> '0' AND SM_ACTIVE_YN = 'Y' ORDER BY SM_DESC"),
              {Type_Rectype}, QStringLiteral("Select Equity Type"), 2, 1, 1);
}

void Mst_Equity::Load_Name_History() {
    // Starts from an empty grid, so no period of the equity shown before is left. The id box and
    // the name box must already be filled, as both are read below.
    Init_History_Grid();
    VSFlexGrid& g = *vsf_equity_hist;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT EH_FROM_DATE, EH_TO_DATE, EH_SHORTNAME FROM ZB_EQUITY_NAME_CHANGE_HIST"
                           " WHERE EH_ID = ? ORDER BY EH_FROM_DATE"),
            {Typed_Id()});
    // An equity without history gets a proposed first period from 01-Apr-2000 under its present
    // name. The row carries no "U", so the next save inserts it.
    if (rs.RecordCount() == 0) {
        g.SetTextMatrix(1, H_From, QStringLiteral("01-Apr-2000"));
        g.SetTextMatrix(1, H_Name, TXT_NAME->text());
        return;
    }
    // One row for the heading and one blank row for the next name: three stored periods make 5
    // rows, with row 4 free.
    g.SetRows(rs.RecordCount() + 2);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetTextMatrix(row, H_From, Sql_Date_Text(rs["EH_FROM_DATE"].Date()));
        g.SetTextMatrix(row, H_To, Date_Cell_Text(rs["EH_TO_DATE"].Date()));
        g.SetTextMatrix(row, H_Name, rs["EH_SHORTNAME"].Str());
        // Marks the period as already in the table.
        g.SetTextMatrix(row, H_Stored, QStringLiteral("U"));
    }
}

void Mst_Equity::Hist_EnterCell() {
    VSFlexGrid& g = *vsf_equity_hist;
    const int row = g.Row();
    if (row < 1) return;
    // The end date can't be typed: Hist_AfterEdit derives it from the next period's start.
    g.SetEditable(g.Col() == H_To ? 0 : 2);
    if (g.Col() == H_From) Set_Status_Text(QStringLiteral("Enter From Date in dd-MMM-yyyy Format"));
    // Entering the last row once it has a from date adds a blank row below, so there is room for a
    // further name.
    if (row == g.Rows() - 1 && !Typed_Empty(g, row, H_From)) g.SetRows(g.Rows() + 1);
}

void Mst_Equity::Hist_BeforeEdit(int row, int col, bool& cancel) {
    VSFlexGrid& g = *vsf_equity_hist;
    // A stored period's from date is part of the key by which Write finds its row. Changed here,
    // the update would look for a period that does not exist.
    if (col == H_To || (col == H_From && g.TextMatrix(row, H_Stored) == QLatin1String("U"))) {
        cancel = true;
        return;
    }
    // A name gets the same 40 characters as the name box; 11 is the length of a date such as
    // 01-Apr-2000.
    g.SetEditMaxLength(col == H_Name ? 40 : 11);
}

void Mst_Equity::Hist_ValidateEdit(int row, int col, bool& cancel) {
    if (col != H_From) return;
    VSFlexGrid& g = *vsf_equity_hist;
    // The column's kind has refused what is no date ("Invalid Date").
    const QDate typed = Typed_Edit_Date(g, H_From);
    if (!typed.isValid()) return;
    // The scan ends at the first row without a from date, and passes over the row being edited so
    // that a date does not clash with itself.
    for (int r = 1; r < g.Rows() && !Typed_Empty(g, r, H_From); ++r) {
        if (r == row) continue;
        if (Typed_Date(g, r, H_From) == typed) {
            // Set before the throw, since nothing after it runs.
            cancel = true;
            throw orv::db::Refusal(QStringLiteral("From Date Already Exists"), vbCritical);
        }
    }
    // Periods run in date order, because each one ends the day before the next begins. With
    // 01-Apr-2000 in the row above, 15-Mar-2000 is refused; an equal date has already been caught
    // by the scan.
    if (row > 1 && typed < Typed_Date(g, row - 1, H_From)) {
        MsgBox(QStringLiteral("Current date should be greater than previous from date"), vbCritical);
        cancel = true;
    }
}

void Mst_Equity::Hist_AfterEdit(int row, int col) {
    VSFlexGrid& g = *vsf_equity_hist;
    // The first period has none before it to close.
    if (col != H_From || row <= 1) return;
    const QDate from = Typed_Date(g, row, H_From);
    // Closes the period above on the day before: 01-Jul-2010 entered in row 2 puts 30 June 2010 as
    // the end date of row 1.
    if (from.isValid()) g.SetTextMatrix(row - 1, H_To, Date_Cell_Text(from.addDays(-1)));
}

void Mst_Equity::Declare_Save() {
    save_.button = Cmd_Save;
    save_.check = [this] {
        using orv::db::Refusal;
        if (txtEquity->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("Enter Equity Number"), vbCritical);
        VSFlexGrid& g = *vsf_equity_hist;
        // From the second period on, a row needs both date and name or neither, so the blank row
        // at the end passes. The first is not tested here; for a new equity Write can fill it from
        // the name box.
        for (int r = 2; r < g.Rows(); ++r) {
            const bool hasDate = !Typed_Empty(g, r, H_From);
            const bool hasName = !g.TextMatrix(r, H_Name).isEmpty();
            if (hasDate && !hasName) throw Refusal(QStringLiteral("Enter Equity Name in History"), vbCritical);
            if (hasName && !hasDate) throw Refusal(QStringLiteral("Enter Equity Date in History"), vbCritical);
        }
    };
    save_.question = QStringLiteral("Are you sure ? ");
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    save_.failed = [this] { stamps_->Clear_Update(); };
    save_.failureStyle = vbCritical;
    save_.message = QStringLiteral("Equity Details Saved.");
    // Reading the equity again sets stored_ and marks the new periods "U". Without it a second
    // save would insert the same rows once more.
    save_.reload = [this] { Load_Equity(Typed_Id()); };
}

// Writes the master row first and then the periods from the top. The order matters for the name:
// the master row takes the name box's text, and a period without an end date then overwrites it.
void Mst_Equity::Write(orv::db::Connection& c) {
    const qint64 id = Typed_Id();
    const QString name = TXT_NAME->text().trimmed();
    VSFlexGrid& g = *vsf_equity_hist;
    // Read once, so the stamp and a new first period's date come from the same moment of the
    // server's clock.
    const QDateTime now = c.ServerNow();
    orv::db::Row equity(QStringLiteral("ZB_EQUITYMST"));
    fields_.Fill(equity);
    // Only the stamps of the matching kind are set: an update leaves who entered the equity and
    // when as they were, and the id is written on insert alone.
    if (stored_) {
        equity.Set({{"EM_UPDATED_BY", g_UserShortName}, {"EM_UPDATED_DATE", now}});
        equity.Update(c, QStringLiteral("EM_ID = ?"), {id}, QStringLiteral("Equity %1 is no longer on file").arg(id));
    } else {
        equity.Set({{"EM_ENTERED_BY", g_UserShortName}, {"EM_ENTERED_DATE", now}, {"EM_ID", id}});
        equity.Insert(c);
        // A new equity's first period takes the name box's name (and
        // today when it has no date), so that it is listed.
        if (g.TextMatrix(1, H_Name).isEmpty() && !name.isEmpty()) {
            g.SetTextMatrix(1, H_Name, name);
            if (Typed_Empty(g, 1, H_From)) g.SetTextMatrix(1, H_From, Sql_Date_Text(now.date()));
        }
    }
    // Ends at the first row without a name, normally the blank one at the bottom. With "Alpha"
    // closed on 30 June 2010 and "Beta" open from the next day, both periods are written and the
    // master row ends up as "Beta".
    for (int r = 1; r < g.Rows() && !g.TextMatrix(r, H_Name).isEmpty(); ++r) {
        const QDate from = Typed_Date(g, r, H_From);
        const QDate to = Cell_Date(g, r, H_To);  // the program's
        orv::db::Row period(QStringLiteral("ZB_EQUITY_NAME_CHANGE_HIST"));
        // A period without an end date is stored with null, which is what marks it as the current
        // one.
        period.Set({{"EH_SHORTNAME", g.TextMatrix(r, H_Name)}, {"EH_TO_DATE", to.isValid() ? QVariant(to) : QVariant()}});
        // A stored period is found by id and from date, and only its name and end date change.
        // This is how the end date that a new period gave the row above reaches the table.
        if (g.TextMatrix(r, H_Stored) == QLatin1String("U")) {
            period.Update(c, QStringLiteral("EH_ID = ? AND EH_FROM_DATE = ?"), {id, from},
                          QStringLiteral("The name from %1 is no longer on file").arg(Sql_Date_Text(from)));
        } else {
            period.Set({{"EH_ID", id}, {"EH_FROM_DATE", from}});
            period.Insert(c);
        }
        // The current period names the equity.
        if (!to.isValid())
            orv::db::Row(QStringLiteral("ZB_EQUITYMST"))
                .Set(QStringLiteral("EM_SHORTNAME"), g.TextMatrix(r, H_Name))
                .Update(c, QStringLiteral("EM_ID = ?"), {id});
    }
}

void Mst_Equity::cmdClear_Click() {
    txtEquity->clear();
    // Goes back to 0 along with the emptied box; if it kept the old id, typing that id again would
    // count as no change and load nothing.
    remembered_ = 0;
    New_Equity(false);
    save_.Allow(true);
    // Needed because New_Equity keeps the last listing choice.
    Opt_Listed->setChecked(true);
}

// ---------------------------------------------------------------- listing

void Mst_Equity::Init_Listing_Grid() {
    // The leading :: on the call below reaches the free function; without it the name would mean
    // this method.
    VSFlexGrid& g = *PG->Inner_Grid;
    // The table follows the keys.
    ::Init_Listing_Grid(g, {{"Euiqty Id", 700, 8},
                            {"Short Name", 1800, 25},
                            {"From Date", 1100, 11},
                            {"To Date", 1100, 11},
                            {"EquityType", 1000, 10},
                            {"BSE 500 Index", 1350, 7},
                            {"ISIN No", 1000, 15},
                            {"Entered By", 1000, 7},
                            {"Entered Date", 1100, 12},
                            {"Updated By", 1000, 7},
                            {"Update Date", 1200, 12},
                            {"Listed / Unlisted", 1500, 12}});
    g.SetBackColorBkg(palette().color(QPalette::Button));
    g.SetAutoSearch(2);
    g.SetExplorerBar(5);
}

void Mst_Equity::Cmd_List_Click() {
    Chk_P_BSE_500_Index->setChecked(false);
    // The listing opens with headings only; rows come with View.
    Init_Listing_Grid();
    Fra_List->setVisible(true);
    Fra_Main->setVisible(false);
    // The two frames differ in size, so the form is centred again after each swap.
    Center_Form(*this);
}

void Mst_Equity::Cmd_View_Click() {
    // Clears the previous result before the query, so that when nothing is found the old rows do
    // not stay under the message.
    Init_Listing_Grid();
    orv::db::Recordset rs(App_Conn());
    // One line per name period: an equity that has had three names appears three times, and one
    // without any period not at all. Sorting by the master name keeps former names next to the
    // current one. The type is joined from the left, with its record type in the join condition,
    // so an equity whose type has no description is still listed. The check box picks one group or
    // the other, and a null index flag counts as 'N'.
    rs.Open(QStringLiteral("SELECT EM_ID, EH_SHORTNAME, EH_FROM_DATE, EH_TO_DATE, SM_DESC, EM_BSE_500_INDEX_YN,"
                           " EM_ISIN_NO, EM_ENTERED_BY, EM_ENTERED_DATE, EM_UPDATED_BY, EM_UPDATED_DATE,"
                           " EM_LISTED_UNLISTED FROM ZB_EQUITYMST"
                           " JOIN ZB_EQUITY_NAME_CHANGE_HIST ON EH_ID = EM_ID"
                           " LEFT JOIN ZB_SUNDRYMST ON SM_RECTYPE = ? AND SM_CODE = EM_TYPE"
                           " WHERE COALESCE(EM_BSE_500_INDEX_YN, 'N') = ? ORDER BY EM_SHORTNAME, EH_FROM_DATE"),
            {Type_Rectype, Chk_P_BSE_500_Index->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")});
    if (rs.RecordCount() == 0) {
        throw orv::db::Refusal(QStringLiteral("No Records Found"), vbInformation);
    }
    VSFlexGrid& g = *PG->Inner_Grid;
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    auto slashed = [](const QDate& d) {
        return d.isValid() ? QLocale(QLocale::English).toString(d, QStringLiteral("dd/MMM/yyyy")) : QString();
    };
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetTextMatrix(row, listing::Id, rs["EM_ID"].Str());
        g.SetTextMatrix(row, listing::Short_Name, rs["EH_SHORTNAME"].Str());
        g.SetTextMatrix(row, listing::From_Date, slashed(rs["EH_FROM_DATE"].Date()));
        g.SetTextMatrix(row, listing::To_Date, slashed(rs["EH_TO_DATE"].Date()));
        g.SetTextMatrix(row, listing::Equity_Type, rs["SM_DESC"].Str());
        g.SetTextMatrix(row, listing::Bse_500, rs["EM_BSE_500_INDEX_YN"].Str() == QLatin1String("Y") ? QStringLiteral("Yes") : QStringLiteral("No"));
        g.SetTextMatrix(row, listing::Isin, rs["EM_ISIN_NO"].Str());
        g.SetTextMatrix(row, listing::Entered_By, rs["EM_ENTERED_BY"].Str());
        g.SetTextMatrix(row, listing::Entered_Date, Date_Cell_Text(rs["EM_ENTERED_DATE"].DateTime().date()));
        g.SetTextMatrix(row, listing::Updated_By, rs["EM_UPDATED_BY"].Str());
        g.SetTextMatrix(row, listing::Updated_Date, Date_Cell_Text(rs["EM_UPDATED_DATE"].DateTime().date()));
        g.SetTextMatrix(row, listing::Listed, rs["EM_LISTED_UNLISTED"].Str() == QLatin1String("L") ? QStringLiteral("Listed") : QStringLiteral("Unlisted"));
    }
}

void Mst_Equity::Cmd_Print_Click() {
    // Prints what the grid holds, by way of a text file: the grid is written out first, then that
    // file is sent to print. A failure in either step comes out as one critical refusal with the
    // error's description.
    try {
        VSFlexGrid& g = *PG->Inner_Grid;
        PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\Eqt.txt"));
        PG->SetCompany_Heading(QStringLiteral("Velmont & Company "));
        PG->SetReport_Title(QStringLiteral("Equity Listing ") + (Chk_P_BSE_500_Index->isChecked()
                                                                     ? QStringLiteral("With BSE 500 Index")
                                                                     : QStringLiteral("Without BSE 500 Index")));
        PG->SetPrint_Option(5);
        std::vector<int> widths;
        // Print widths come from the data kept with each column, apart from the widths on screen.
        for (int c = listing::Id; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
        PG->Print_To_File(widths, true);
        Print_File(PG->Output_File());
    } catch (const std::exception& e) {
        throw orv::db::Refusal(Error_Description(e), vbCritical);
    }
}

void Mst_Equity::Cmd_Back_Click() {
    // Only the frames are swapped, so the equity being edited is still there as it was left.
    Fra_List->setVisible(false);
    Fra_Main->setVisible(true);
    Center_Form(*this);
}
