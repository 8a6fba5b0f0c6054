/*
 * Lists telephone bills that match the entered criteria and lets the user give each one a
 * different telephone of the same authority. A search fills the grid from Query_Tel_Change_Bills,
 * with hidden columns carrying the authority, the bill id and the id of the new telephone. F9 puts
 * the chosen number and its id into the current row, and no change is written until Save gathers
 * those rows into moves_ and passes them to Write_Tel_Moves. The company and authority codes
 * travel in the Tags of their boxes, so text and Tag have to be cleared together.
 */
#include "expenses/forms/Upd_Telephone_Number.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Shown_Text.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "expenses/core/Tel_Number_Change.h"
#include "expenses/forms/Tel_Report_Picks.h"
#include "platform/session/Business_Day.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {
// The grid's columns.
enum { C_Auth_Id, C_Authority, C_Bill_No, C_Bill_Date, C_Tel_No, C_New_Tel_No, C_From, C_To, C_Amount, C_BH_ID,
       // The order must match the caption table in init_grid, which is indexed by these values;
       // C_Count sizes both that table and the grid.
       C_Status, C_Period, C_New_Tel_Id, C_Count };
const QColor Light_Grey(224, 224, 224);
} // namespace

Upd_Telephone_Number::Upd_Telephone_Number() {
    setWindowTitle(QStringLiteral("Update Telephone Numbers"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const auto [comp, auth] = Add_Company_Authority_Rows(rows);
    Txt_Comp = comp.box;
    Txt_Authority = auth.box;
    const Pick_Row tel = rows.Pick("Txt_Tel_No", "Cmd_Tel_No", QStringLiteral("Telephone No"), {.max = 25});
    tel.button->setText(QStringLiteral("...."));
    Txt_Tel_No = tel.box;
    Txt_Bill_No = rows.Text("Txt_Bill_No", QStringLiteral("Bill No"), {.max = 50});
    DTP_FromDt = rows.Date("DTP_FromDt", QStringLiteral("Date  From"), true);
    DTP_ToDt = rows.Date("DTP_ToDt", QStringLiteral("To"), true);
    Add_Status_Options(rows);
    outer->addLayout(rows.Layout());
    VSF = Named(new VSFlexGrid(this), "VSF");
    outer->addWidget(VSF, 1);
    Button_Strip strip(this, *outer);
    save_.button = strip.Add("cmd_save", "SAVE", QStringLiteral("Save"), [this] { save_.Run(); });
    strip.Add("Cmd_View", "VIEW", QStringLiteral("View"), [this] { Cmd_View_Click(); });
    strip.Add("cmd_clear", "CLEAR", QStringLiteral("Clear"), [this] { cmd_clear_Click(); });
    strip.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    Declare_Save();

    On(comp.button, &QPushButton::clicked, this, [this] {
        // The reset comes before the list opens, so the old criteria and bills are gone even when
        // no company is then chosen.
        cmd_clear_Click();
        Pick_Company(Txt_Comp, QStringLiteral("Name"));
    });
    On(auth.button, &QPushButton::clicked, this, [this] {
        init_grid();
        // The number may belong to the former authority, so it goes together with the bills listed
        // for it.
        Txt_Tel_No->clear();
        Pick_Tel_Charge_Authority(Txt_Authority);
    });
    On(tel.button, &QPushButton::clicked, this, [this] {
        init_grid();
        orv::db::Sql_Filter f;
        // Without an authority code the list covers the telephones of every authority; with one,
        // just that authority's. The query's WHERE 1 = 1 gives the filter something to append to.
        if (Tag(Txt_Authority).isEmpty()) f.And(orv::db::Sql_Filter::Literal("DT_AUTHORITY IS NOT NULL"));
        else f.And_Equal(QStringLiteral("DT_AUTHORITY"), Tag(Txt_Authority));
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT DT_TELE_NO AS \"Telephone Number\" FROM ZB_TELEPHONES WHERE 1 = 1") +
                           f.Sql() + QStringLiteral(" ORDER BY DT_ID"),
                       f.Values(), App_Conn(), 1, QStringLiteral("Select Telephone"), 500, 500);
        Txt_Tel_No->setText(Get_Lov_Object().Get_Column_1());
    });
    On(VSF, &VSFlexGrid::KeyDown, this, [this](int& key, int) { New_Telephone_Key(key); });
    On(VSF, &VSFlexGrid::EnterCell, this, [this] {
        if (VSF->Col() == C_New_Tel_No) Show_List_Hint();
        else Clear_Status_Hint();
    });
    On(VSF, &VSFlexGrid::LostFocus, this, [] { Clear_Status_Hint(); });
}

void Upd_Telephone_Number::Form_Load() {
    Center_Form(*this);
    set_default_value();
}

void Upd_Telephone_Number::init_grid() {
    VSFlexGrid& g = *VSF;
    g.Clear();
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetCols(C_Count);
    g.SetFontSize(8);
    g.SetEditable(0);
    g.SetBackColorFixed(palette().color(QPalette::Button));
    // One entry per column, in enum order. A column added to the enum but not here would get a
    // null caption and zero width, since missing entries are zero-initialised.
    const struct { const char* caption; int width; bool hidden; } cols[C_Count] = {
        {"Authority Id", 50, true}, {"Authority", 2295, false}, {"Bill No", 1500, false},
        {"Bill Date", 1005, false}, {"Current Telephone No", 1710, false}, {"New Telephone No", 1710, false},
        {"Period From", 1005, false}, {"Period To", 1005, false}, {"Bill Amount", 1050, false},
        {"BH ID", 400, true}, {"Status", 1260, false}, {"Accual Period", 1005, false}, {"New Tel ID", -1, true}};
    for (int c = 0; c < C_Count; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(cols[c].caption));
        g.SetColWidth(c, cols[c].width);
        g.SetColHidden(c, cols[c].hidden);
    }
    g.SetColAlignment(C_Bill_No, 1);
    g.SetColAlignment(C_Amount, 7);
}

void Upd_Telephone_Number::set_default_value() {
    init_grid();
    DTP_FromDt->Set_Value(orv::session::Business_Day());
    DTP_ToDt->Set_Value(orv::session::Business_Day());
    // The null dates set last are the ones that count: they leave both pickers without a value,
    // which Cmd_View_Click takes as no dates given.
    DTP_FromDt->Set_Value(QDate());
    DTP_ToDt->Set_Value(QDate());
    Opt_All->setChecked(true);
}

void Upd_Telephone_Number::cmd_clear_Click() {
    for (QLineEdit* box : {Txt_Comp, Txt_Authority, Txt_Tel_No, Txt_Bill_No}) {
        box->clear();
        // The Tag holds the code that the search uses; clearing the text alone would leave the old
        // company or authority in force.
        Set_Tag(box, QString());
    }
    set_default_value();
}

void Upd_Telephone_Number::Cmd_View_Click() {
    Wait_Cursor wait;
    const bool from = DTP_FromDt->Has_Value(), to = DTP_ToDt->Has_Value();
    // Dates come as a pair or not at all. Both refusals in this method are thrown before
    // init_grid, so the previous listing stays when a search is turned down or finds nothing.
    if (from != to) throw orv::db::Refusal(QStringLiteral("Specify From & To  dates"));
    orv::expenses::Tel_Change_Selection s;
    s.company = Tag(Txt_Comp).toInt();
    s.authority = Tag(Txt_Authority);
    s.telNo = Txt_Tel_No->text();
    s.billNo = Txt_Bill_No->text();
    s.status = Status_Code();
    if (from) {
        s.from = DTP_FromDt->Value();
        s.to = DTP_ToDt->Value();
    }
    const auto bills = orv::expenses::Query_Tel_Change_Bills(App_Conn(), s);
    if (bills.empty())
        throw orv::db::Refusal(QStringLiteral("There Are No Documents Matching Your Query Criteria"), vbInformation);
    init_grid();
    VSFlexGrid& g = *VSF;
    Grow_Grid_Rows(g, static_cast<long>(bills.size()), 0);
    const QLocale l = QLocale::c();
    int r = 1;
    for (const auto& b : bills) {
        g.SetTextMatrix(r, C_Auth_Id, b.authority);
        g.SetTextMatrix(r, C_Authority, b.authorityName);
        g.SetTextMatrix(r, C_Bill_No, b.billNo);
        g.SetTextMatrix(r, C_Bill_Date, l.toString(b.billDate, QStringLiteral("dd-MMM-yyyy")));
        g.SetTextMatrix(r, C_Tel_No, b.telNo);
        g.SetTextMatrix(r, C_From, l.toString(b.periodFrom, QStringLiteral("dd-MMM-yyyy")));
        g.SetTextMatrix(r, C_To, l.toString(b.periodTo, QStringLiteral("dd-MMM-yyyy")));
        g.SetTextMatrix(r, C_Amount, b.amount);
        g.SetTextMatrix(r, C_BH_ID, QString::number(b.id));
        g.SetTextMatrix(r, C_Status, b.statusWord);
        g.SetTextMatrix(r, C_Period, l.toString(b.periodMain, QStringLiteral("MMM-yyyy")));
        ++r;
    }
    // The refusal of an empty result guarantees that row 1 exists here. The cursor is left in the
    // new number's column so that F9 works at once.
    g.SetCell(Grid_Cell::Back_Color, 1, C_New_Tel_No, g.Rows() - 1, C_New_Tel_No, Light_Grey);
    g.SetRow(1);
    g.SetCol(C_New_Tel_No);
}

void Upd_Telephone_Number::New_Telephone_Key(int& key) {
    VSFlexGrid& g = *VSF;
    const int row = g.Row();
    if (key != vbKeyF9 || g.Col() != C_New_Tel_No || row < 1) return;
    const QString authority = g.TextMatrix(row, C_Auth_Id);
    if (authority.isEmpty()) return;
    Lov_Picker pick;
    pick.Show_List(QStringLiteral("SELECT DT_TELE_NO AS \"Telephone Number\", DT_ID FROM ZB_TELEPHONES "
                                  "WHERE DT_AUTHORITY = ? ORDER BY DT_ID"),
                   {authority}, App_Conn(), 1, QStringLiteral("Select Telephone"), 500, 500);
    const Lov_Picker chosen = Get_Lov_Object();
    g.SetTextMatrix(row, C_New_Tel_No, chosen.Get_Column_1());
    // The id is emptied when nothing was chosen, so the id of an earlier pick does not stay behind
    // in the row.
    g.SetTextMatrix(row, C_New_Tel_Id, chosen.Chosen() ? chosen.Get_Column_2() : QString());
}

void Upd_Telephone_Number::Declare_Save() {
    save_.question = QStringLiteral("Are You Sure ?");
    save_.questionStyle = vbYesNo + vbInformation + vbDefaultButton2;
    // The list is rebuilt from the grid at each check, so moves left over from an earlier attempt
    // are not written again.
    save_.confirmedCheck = [this] {
        // Every bill row, by its hidden id, that was given a new telephone.
        moves_.clear();
        const VSFlexGrid& g = *VSF;
        for (int r = 1; r < g.Rows(); ++r) {
            const qint64 id = orv::typed::Shown_Whole(g.TextMatrix(r, C_BH_ID));
            // A row needs both a bill id and a new number, and blanks do not count as a number: of
            // three bills whose new numbers are empty, two spaces and 5551234, just the third is
            // moved.
            if (id == 0 || g.TextMatrix(r, C_New_Tel_No).trimmed().isEmpty()) continue;
            moves_.push_back({id, g.TextMatrix(r, C_New_Tel_No), orv::typed::Shown_Whole(g.TextMatrix(r, C_New_Tel_Id))});
        }
        if (moves_.empty()) throw orv::db::Refusal(QStringLiteral("Nothing to save"), vbInformation);
    };
    // Writes through the connection handed in, not App_Conn(), and takes just what confirmedCheck
    // collected, so it depends on that check having run first.
    save_.write = [this](orv::db::Connection& c) { orv::expenses::Write_Tel_Moves(c, moves_); };
    save_.message = QStringLiteral("Record Saved");
}
