/*
 * Runs a search form over bills in two alternating views: a panel of filters and a grid of the
 * bills found. A Bill_Finder_Kind supplies the SQL fragments, captions, grid columns and
 * callbacks, so nothing here names a particular bill table. A derived form calls the row methods
 * in the order it wants and then Finish, all before Form_Load, because clearing and finding use
 * the boxes and the grid without testing for null. CmdFind_Click builds one parameterised query
 * from the filters, fills the grid and switches the view; Back returns to the filters as they were
 * left.
 */
#include "expenses/forms/Bill_Finder.h"

#include "app/App_Conn.h"
#include "app/Mod_Common_Db.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

// The argument is moved into kind_, so the body reads kind_ and not kind.
Bill_Finder::Bill_Finder(Bill_Finder_Kind kind) : kind_(std::move(kind)) {
    setWindowTitle(kind_.title);
    // Finds the grid column that holds the bill's id. The id is written as h.X, so mid(2) drops
    // the "h." and compares X with each field name, ignoring case. Without a match id_column_
    // stays -1 and Show Details opens nothing.
    for (int c = 0; c < static_cast<int>(kind_.columns.size()); ++c)
        if (QLatin1String(kind_.columns[c].field).compare(kind_.id.mid(2), Qt::CaseInsensitive) == 0) id_column_ = c;
    new QVBoxLayout(this);
    Frame_Header = Named(new QFrame(this), "Frame_Header");
}

// An empty filter box passes every row that has a value; a typed number is
// the whole pattern, its "%" and "_" wildcards. A picked code is matched as
// itself (Like_Code_Or_All).
QString Bill_Finder::Pattern(const QString& text) const { return text.isEmpty() ? QStringLiteral("%") : text; }

void Bill_Finder::Bill_No_Row(Form_Rows& rows) {
    Txt_Bill_No = rows.Text("Txt_Bill_No", QStringLiteral("Bill No"), {.max = 20});
}

void Bill_Finder::Date_Rows(Form_Rows& rows) {
    DTP_FromDt = rows.Date("DTP_FromDt", QStringLiteral("Date  From"), true);
    DTP_ToDt = rows.Date("DTP_ToDt", QStringLiteral("To"), true);
}

void Bill_Finder::Number_Row(Form_Rows& rows) {
    const Pick_Row number = rows.Pick(kind_.numberBox, kind_.numberButton, kind_.numberCaption, {.readOnly = true});
    Txt_Number = number.box;
    // The authority's tag is read at the click, not when the row is built, so a form may lay this
    // row out above the authority row.
    On(number.button, &QPushButton::clicked, this, [this] {
        Lov_Picker pick;
        pick.Show_List(kind_.numberPick, {Like_Code_Or_All(Tag(Txt_Authority))}, App_Conn(), 1, kind_.numberPickTitle, 500, 500);
        Txt_Number->setText(pick.Get_Column_1());
    });
}

void Bill_Finder::Authority_Row(Form_Rows& rows) {
    const Pick_Row auth = rows.Pick("Txt_Authority", "Cmd_Authority", QStringLiteral("Authority"));
    Txt_Authority = auth.box;
    On(auth.button, &QPushButton::clicked, this, [this] {
        Pick_Into(Txt_Authority, kind_.authorityPick, {Like_Contains(Txt_Authority->text().toUpper())},
                  QStringLiteral("Select Authority"), 1, 2, 2);
    });
}

// The code box takes the short name, or the user id where the short name is empty. CmdFind_Click
// compares that one text with the bill's entered-by column.
void Bill_Finder::User_Row(Form_Rows& rows) {
    const Pick_Row user = rows.Pick("txt_EnterBy", "cmd_EnterBy", QStringLiteral("Entered By"), {.readOnly = true},
                                    "txt_EnterBy_Name");
    txt_EnterBy = user.box;
    txt_EnterBy_Name = user.desc;
    txt_EnterBy_Name->setReadOnly(true);
    On(user.button, &QPushButton::clicked, this, [this] {
        // Short name and name only: nothing else of the user row is listed.
        Lov_Picker pick;
        pick.Show_List(QStringLiteral("SELECT COALESCE(NULLIF(US_USER_SHORTNAME, ''), US_USERID) AS ShortName, "
                                      "US_NAME AS Name FROM APPL_USERS ORDER BY 1"),
                       {}, App_Conn(), 2, QStringLiteral("Select Enter By"), 500, 500);
        txt_EnterBy->setText(pick.Get_Column_1());
        txt_EnterBy_Name->setText(pick.Chosen() ? pick.Get_Column_2() : QString());
    });
}

// Call this once, after the filter rows: it places their layout in Frame_Header and builds the
// grid that Form_Load sets up.
void Bill_Finder::Finish(Form_Rows& rows) {
    // The cast relies on the constructor having given the form a QVBoxLayout.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    auto* hl = new QVBoxLayout(Frame_Header);
    hl->addLayout(rows.Layout());
    Button_Strip fs(Frame_Header, *hl);
    fs.Add("CmdFind", "FIND", QStringLiteral("Find"), [this] { CmdFind_Click(); });
    fs.Add("CmdNew", "NEW", QStringLiteral("New"), [this] { kind_.open_new(); });
    fs.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { CmdClear_Click(); });
    fs.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Header);

    Frame_Grid = Named(new QFrame(this), "Frame_Grid");
    auto* gl = new QVBoxLayout(Frame_Grid);
    Grid = Named(new VSFlexGrid(Frame_Grid), kind_.grid);
    gl->addWidget(Grid, 1);
    Button_Strip gs(Frame_Grid, *gl);
    gs.Add("cmdShow", "SHOW", QStringLiteral("Show Details"), [this] {
        const int row = Grid->Row();
        // Row 0 is the heading. A row outside the data, or a kind without an id column, gives id
        // 0, which stands for no bill.
        const qlonglong id =
            row >= 1 && row < Grid->Rows() && id_column_ >= 0 ? orv::typed::Shown_Whole(Grid->TextMatrix(row, id_column_)) : 0;
        if (id == 0) return;  // the spare row at the end opens nothing
        kind_.open_bill(id);
    });
    // The Print and Excel buttons exist under the same condition as PG below. Their handlers read
    // PG at the click, so it may be created after them.
    if (!kind_.printFile.isEmpty()) {
        gs.Add("Cmd_Print", "PRINT", QStringLiteral("Print"), [this] {
            Copy_Grid(*Grid, *PG->Inner_Grid, false, 0);
            PG->SetCompany_Heading(QStringLiteral("Velmont & Company "));
            Print_Listing(*PG, kind_.printFile, kind_.printTitle);
        });
        // The grid is copied here again because Excel may be pressed without Print, or after a new
        // search.
        gs.Add("Cmd_Excel", "EXCEL", QStringLiteral("Excel"), [this] {
            Copy_Grid(*Grid, *PG->Inner_Grid, false, 0);
            PG->Export_To_Excel();
        });
    }
    gs.Add("cmdBack", "BACK", QStringLiteral("Back"), [this] { Show_Filters(true); });
    gs.Add("CmdClose1", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer->addWidget(Frame_Grid, 1);
    if (!kind_.printFile.isEmpty()) {
        PG = new PrintGrid(this);  // prints and exports what the result grid shows
        PG->hide();
    }
}

// Clearing belongs here and not in the constructor: it ends in the virtual Clear_Own, which would
// not reach a derived form's override while the base is still being constructed.
void Bill_Finder::Form_Load() {
    Center_Form(*this);
    Init_Listing_Grid(*Grid, {});
    CmdClear_Click();
    Show_Filters(true);
}

void Bill_Finder::Show_Filters(bool filters) {
    Frame_Header->setVisible(filters);
    Frame_Grid->setVisible(!filters);
}

void Bill_Finder::CmdClear_Click() {
    Txt_Authority->clear();
    Set_Tag(Txt_Authority, QString());
    Txt_Number->clear();
    Txt_Bill_No->clear();
    DTP_FromDt->Set_Value(QDate());
    DTP_ToDt->Set_Value(QDate());
    Clear_Own();
}

// Placeholders are positional, so each piece added to the SQL must add its values in the same
// order. Both refusals are thrown before the grid is touched, which leaves the filters on screen
// with what was entered.
void Bill_Finder::CmdFind_Click() {
    Wait_Cursor wait;
    const bool from = DTP_FromDt->Has_Value(), to = DTP_ToDt->Has_Value();
    if (from != to) throw orv::db::Refusal(QStringLiteral("Specify From & To  dates"), vbOKOnly);
    // Only the authority pattern has an escape character, as it comes from a picked code; the
    // number and bill number keep typed wildcards active.
    QString sql = kind_.select + QStringLiteral(" WHERE ") + kind_.authority + QStringLiteral(" LIKE ? ESCAPE '!' AND ") +
                  kind_.number + QStringLiteral(" LIKE ? AND ") + kind_.billNo + QStringLiteral(" LIKE ?");
    QVariantList values{Like_Code_Or_All(Tag(Txt_Authority)), Pattern(Txt_Number->text()), Pattern(Txt_Bill_No->text())};
    // The form's own conditions come after the three fixed ones, so they have to start with AND
    // and append their values at the end of the list.
    Filter_Own(sql, values);
    if (!txt_EnterBy->text().isEmpty()) {
        sql += QStringLiteral(" AND UPPER(") + kind_.enteredBy + QStringLiteral(") = ?");
        values << txt_EnterBy->text().toUpper();
    }
    // From and to are both set or both empty by now, so testing one is enough.
    if (from) {
        sql += QStringLiteral(" AND ") + kind_.billDate + QStringLiteral(" >= ? AND ") + kind_.billDate +
               QStringLiteral(" < ?");
        // The upper bound is the day after To, compared with "<". From the 1st to the 3rd becomes
        // >= the 1st and < the 4th, so a bill stamped late on the 3rd is still found.
        values << DTP_FromDt->Value() << DTP_ToDt->Value().addDays(1);  // both days included
    }
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql + QStringLiteral(" ORDER BY ") + kind_.id, values);
    if (rs.RecordCount() == 0)
        throw orv::db::Refusal(QStringLiteral("There Are No Documents Matching Your Query Criteria"), vbInformation);
    VSFlexGrid& g = *Grid;
    Init_Listing_Grid(g, {});
    const int cols = static_cast<int>(kind_.columns.size());
    g.SetCols(cols);
    for (int c = 0; c < cols; ++c) {
        const Listing_Column& h = kind_.columns[c].heading;
        g.SetTextMatrix(0, c, QString::fromLatin1(h.heading));
        g.SetColWidth(c, h.width);
        g.SetColData(c, h.print);
        g.SetColHidden(c, h.hidden);
        if (kind_.columns[c].cell == Bill_Finder_Kind::Cell::Amount) g.SetColAlignment(c, 7);
    }
    // One row for the heading and one spare at the end: 3 bills give 5 rows, with bills in rows 1
    // to 3 and row 4 empty.
    g.SetRows(rs.RecordCount() + 2);
    // The C locale keeps month names in English whatever the workstation's language.
    const QLocale l = QLocale::c();
    using Cell = Bill_Finder_Kind::Cell;
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r)
        for (int c = 0; c < cols; ++c) {
            const Bill_Finder_Kind::Column& col = kind_.columns[c];
            const auto v = rs[QString::fromLatin1(col.field)];
            // A column's own text function wins over its cell type; plain text is the last resort.
            const QString text = col.text             ? col.text(rs)
                                 : col.cell == Cell::Day    ? l.toString(v.Date(), QStringLiteral("dd-MMM-yyyy"))
                                 : col.cell == Cell::Month  ? l.toString(v.Date(), QStringLiteral("MMM-yyyy"))
                                 : col.cell == Cell::Stamp  ? l.toString(v.DateTime(), QStringLiteral("dd-MM-yyyy HH:mm:ss"))
                                 : col.cell == Cell::Amount ? orv::money::PaiseText(v.Paise())
                                                            : v.Str();
            g.SetTextMatrix(r, c, text);
        }
    // Puts the cursor on the first bill, so Show Details works without a click in the grid.
    g.SetRow(1);
    g.SetCol(0);
    Show_Filters(false);
}
