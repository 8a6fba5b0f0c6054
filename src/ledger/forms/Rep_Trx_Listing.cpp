/*
 * Lists ledger lines of one company in a print grid and prints that grid as a text file.
 * Cmd_View_Click turns the chosen limits into one filter, runs the query and fills the grid;
 * cmd_print_Click and the export then work on what the grid holds, without a new query. The cols
 * enum, the table in init_grid and the fill loop have to agree on the column order.
 */
#include "ledger/forms/Rep_Trx_Listing.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Header_Checks.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Strip_Names.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "app/Mod_Common_Db.h"
#include "app/Posting.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

namespace {

// The columns of the listing.
namespace cols {
// Grid column numbers from 0. A new column goes in here and at the same place in the table of
// init_grid; Count, 12 at present, is not a column itself.
enum : int {
    TrxType, DocNo, DocDate, Particulars, GlCode, GlDesc, PartyCode, Amount, DrCr, EnteredBy, EntryDate, DocType, Count
};
}

// "05-Apr-2024 02:30" for 14:30: the hour on the twelve-hour clock.
QString Entry_Stamp(const QDateTime& when) {
    if (!when.isValid()) return QString();
    // The remainder maps 14 to 2, and both 0 and 12 to 0, which the next lines print as 12: 00:05
    // gives 12:05.
    const int h = when.time().hour() % 12;
    return when.toString(QStringLiteral("dd-MMM-yyyy ")) + QStringLiteral("%1:%2")
                                                                 .arg(h == 0 ? 12 : h, 2, 10, QLatin1Char('0'))
                                                                 .arg(when.time().minute(), 2, 10, QLatin1Char('0'));
}

} // namespace

Rep_Trx_Listing::Rep_Trx_Listing() {
    setWindowTitle(QStringLiteral("Transaction Listing"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row comp = rows.Pick("Txt_Comp", "Cmd_Comp", QStringLiteral("Company"), {.readOnly = true});
    Txt_Comp = comp.box;
    Cmd_Comp = comp.button;
    DTP_From = rows.Date("DTP_From", QStringLiteral("Transaction 's Between"));
    DTP_From->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("and"));
    DTP_To->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    Dtp_Entrydt = rows.Date("Dtp_Entrydt", QStringLiteral("Entry Date >"));
    Dtp_Entrydt->Set_Custom_Format(QStringLiteral("dd-MMM-yyyy"));
    const Pick_Row gl = rows.Pick("txt_Glcode", "cmd_Glcode", QStringLiteral("Glcode"), {.readOnly = true});
    txt_Glcode = gl.box;
    cmd_Glcode = gl.button;
    const Pick_Row user = rows.Pick("Txt_user", "Cmd_User", QStringLiteral("Entered By"));
    Txt_user = user.box;
    Cmd_User = user.button;
    for (QPushButton* b : {Cmd_Comp, cmd_Glcode, Cmd_User}) b->setText(QStringLiteral("...."));
    Chk_Reversal = rows.Check("Chk_Reversal", QStringLiteral("Include Reversal"));
    outer->addLayout(rows.Layout());
    PG = new PrintGrid(this);
    outer->addWidget(PG, 1);
    const Listing_Button_Names& names = kLower_Listing_Names;
    Add_Listing_Buttons(this, *outer, names, [this] { Cmd_View_Click(); }, [this] { cmd_print_Click(); },
                        [this] { PG->Export_To_Excel(); }, [this] { Unload(); });

    On(Cmd_Comp, &QPushButton::clicked, this, [this] { Pick_Company(Txt_Comp, QStringLiteral("Name")); });
    On(cmd_Glcode, &QPushButton::clicked, this, [this] {
        // The filter is built anew on each click. Its text and its values have to go into the
        // query together, since the values fill the places the text holds.
        const orv::db::Sql_Filter salary = Get_Salary_GL_Filter(QStringLiteral("GM"));
        Pick_Into(txt_Glcode,
                  QStringLiteral("SELECT GM_GLCODE AS \"GLCode\", GM_GLDESC AS \"Description\" FROM ZB_GLMST WHERE 1 = 1") +
                      salary.Sql() + QStringLiteral(" ORDER BY GM_GLCODE"),
                  salary.Values(), QStringLiteral("Select Gl Code"));
    });
    // Lists the users whose name contains what is typed, whatever the case of the letters.
    // COALESCE turns a null name into an empty text; LIKE on null is never true, so such users
    // would be missing even with nothing typed.
    On(Cmd_User, &QPushButton::clicked, this, [this] {
        // The typed part of a name is a bound value of the pattern.
        Pick_Into(Txt_user,
                  QStringLiteral("SELECT US_USER_SHORTNAME AS \"User_Name\", US_USERID AS \"UserID\", US_NAME AS \"Name\" "
                                 "FROM APPL_USERS WHERE UPPER(COALESCE(US_NAME, '')) LIKE ? ESCAPE '!' ORDER BY US_NAME"),
                  {Like_Contains(Txt_user->text().toUpper())}, QStringLiteral("Select User"), 1,
                  3, 3);
    });
}

void Rep_Trx_Listing::Form_Load() {
    Center_Form(*this);
    init_grid();
    const QDate today = App_Conn().ServerNow().date();
    DTP_From->Set_Value(QDate(today.year(), today.month(), 1));
    DTP_To->Set_Value(QDate(today.year(), today.month(), 1));
    Dtp_Entrydt->Set_Value(today);
}

void Rep_Trx_Listing::init_grid() {
    VSFlexGrid& g = *PG->Inner_Grid;
    // The table follows the keys of cols::.
    Init_Listing_Grid(g, {{"Trx Type", 800, 6},
                          {"Doc No", 800, 6},
                          {"Doc Date", 1200, 12},
                          {"Particulars", 3000, 30},
                          {"Glcode", 800, 6},
                          {"Gl Description", 2000, 11},
                          {"PartyCode", 1000, 6},
                          {"Amount", 1400, 13},
                          {"Dr/Cr", 600, 5},
                          {"Entered By", 1000, 10},
                          {"Entry Date", 1800, 12},
                          {"Document Type", 1800, 0}});
    g.SetSubtotalPosition(0);
}

void Rep_Trx_Listing::Cmd_View_Click() {
    if (Tag(Txt_Comp).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(Cmd_Comp);
    Wait_Cursor wait;
    orv::db::Sql_Filter f;
    // Both ends count. With the first of the month in both pickers, as Form_Load sets them, this
    // takes the lines whose TM_PERIOD is that very date.
    f.And(orv::db::Sql_Filter::Literal("TM_PERIOD >= ? AND TM_PERIOD <= ?", {DTP_From->Value(), DTP_To->Value()}));
    f.And(orv::db::Sql_Filter::Literal("TM_SRC_COMPANY = ?", {Tag(Txt_Comp).toInt()}));
    // Entered after the day: from the next day's midnight on.
    f.And(orv::db::Sql_Filter::Literal("TM_ENTRYDATE >= ?", {QDateTime(Dtp_Entrydt->Value().addDays(1), QTime(0, 0))}));
    f.And_Equal(QStringLiteral("TM_GLCODE"), Tag(txt_Glcode));
    // Both sides are upper-cased, so the case in which a name was stored does not matter; with no
    // user picked the condition is left out.
    if (!Tag(Txt_user).isEmpty()) f.And(orv::db::Sql_Filter::Literal("UPPER(TM_ENTERED_BY) = ?", {Tag(Txt_user).toUpper()}));
    // These conditions are asked for with the GM prefix and so rely on the join to ZB_GLMST in the
    // query. That inner join also leaves out lines whose GL code has no row there.
    f.And(Get_Salary_GL_Filter(QStringLiteral("GM")));
    // Lines carrying a TM_REV_TRXID are listed only when the box is ticked.
    if (!Chk_Reversal->isChecked()) f.And(orv::db::Sql_Filter::Literal("TM_REV_TRXID IS NULL"));
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_PARTICULARS, TM_GLCODE, GM_GLDESC, TM_PARTYCODE, "
                           "COALESCE(TM_AMOUNT_CONVERTED, 0) AS AMOUNT, TM_DRCR_FLG, TM_ENTERED_BY, TM_ENTRYDATE, TM_JVTRX "
                           "FROM ZB_FIN_TRXMAIN JOIN ZB_GLMST ON TM_GLCODE = GM_GLCODE WHERE 1 = 1") +
                f.Sql() + QStringLiteral(" ORDER BY TM_DOCDATE, TM_TRXID, TM_SRNO"),
            f.Values());
    // The grid is touched only after the query has succeeded, so a failing query leaves the former
    // listing in view.
    init_grid();
    if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("No Record Found"), vbCritical);
    VSFlexGrid& g = *PG->Inner_Grid;
    Grow_Grid_Rows(g, rs.RecordCount(), 0);
    // Records go from row 1 on, below the heading row. The grid was grown to the record count
    // first, so that the rows written here exist.
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        g.SetTextMatrix(row, cols::TrxType, rs["TM_TRXTYPE"].Str());
        g.SetTextMatrix(row, cols::DocNo, rs["TM_DOCNO"].Str());
        g.SetTextMatrix(row, cols::DocDate, Date_Cell_Text(rs["TM_DOCDATE"].Date()));
        g.SetTextMatrix(row, cols::Particulars, rs["TM_PARTICULARS"].Str());
        g.SetTextMatrix(row, cols::GlCode, rs["TM_GLCODE"].Str());
        g.SetTextMatrix(row, cols::GlDesc, rs["GM_GLDESC"].Str());
        g.SetTextMatrix(row, cols::PartyCode, rs["TM_PARTYCODE"].Str());
        // A null amount arrives here as 0 from the query; whether it is debit or credit stands in
        // the Dr/Cr column.
        g.SetTextMatrix(row, cols::Amount, orv::money::PlainPaiseText(rs["AMOUNT"].Paise()));
        g.SetTextMatrix(row, cols::DrCr, rs["TM_DRCR_FLG"].Str());
        g.SetTextMatrix(row, cols::EnteredBy, rs["TM_ENTERED_BY"].Str());
        g.SetTextMatrix(row, cols::EntryDate, Entry_Stamp(rs["TM_ENTRYDATE"].DateTime()));
        g.SetTextMatrix(row, cols::DocType, Get_Jv_Trx_Desc(rs["TM_JVTRX"].Value));
    }
    // Runs after the fill, since the widths follow the texts now in the cells.
    g.AutoSize(cols::TrxType, cols::DocType);
}

// The order matters: the file name, headings and title are set on PG before Print_To_File writes
// the file, and Print_File is called only once it has been written.
void Rep_Trx_Listing::cmd_print_Click() {
    VSFlexGrid& g = *PG->Inner_Grid;
    std::vector<int> widths;
    // One entry per column in grid order, with none skipped, because the widths carry no column
    // number of their own.
    for (int c = 0; c < g.Cols(); ++c) widths.push_back(g.ColData(c).toInt());
    PG->SetOutput_File(g_AppDataPath + QStringLiteral("\\TrxList.txt"));
    PG->SetCompany_Heading(QStringLiteral("Velmont & Company "));
    PG->SetHeading_Line(3, QStringLiteral("Entry Date > ") + Format_Sql_Date(Dtp_Entrydt->Value()));
    PG->SetHeading_Line(2, QStringLiteral("Transaction s between ") + Format_Sql_Date(DTP_From->Value()) +
                               QStringLiteral(" and ") + Format_Sql_Date(DTP_To->Value()));
    PG->SetReport_Title(QStringLiteral("Trsaction Listing"));
    PG->SetPrint_Option(5);
    PG->Print_To_File(widths, true);
    Print_File(PG->Output_File());
}
