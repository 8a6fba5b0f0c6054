/*
 * Shows a company's purchase parcels in a grid, lets the user change the equity year and the
 * original purchase date, and writes the changed rows back. A derived form supplies the SELECT
 * through Parcel_Query and calls Build_Buttons from its constructor once its own fields are in the
 * layout. Listing fills the grid, an accepted edit puts "Y" in the hidden mark column, and Write
 * updates the marked rows. The company id travels in the tag of txtComp, where the queries and the
 * calendar lookup read it. The flag all_ decides whether the two stamp columns exist and are
 * written.
 */
#include "equity/forms/Upd_Org_ConDate_Form.h"

#include "app/App_Conn.h"
#include "app/Session_State.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "app/kit/Report_Dialog.h"
#include "equity/core/Equity_Lots.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/Typed_Input.h"
#include "platform/ui/VSFlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

using namespace orv::ui;
using orv::typed::Kind;

namespace {

// The columns of the parcel grid; the last two only on the form that lists
// every parcel.
enum Col { cId, cContract, cVallan, cEquityId, cEquity, cBillNo, cBillDate, cQty, cRate, cAmount, cYear, cPurchase, cMark,
           // The order of the keys is the order of the grid's columns and of the headings array.
           // The stamp columns have to stay last, because the shorter grid is cut off at cUpdBy.
           cUpdBy, cUpdDate, cCount };

// English month names whatever the machine's locale: 5 April 2004 is shown as 05/Apr/2004. An
// invalid date gives an empty cell.
QString Shown_Date(const QDate& d) {
    return d.isValid() ? QLocale(QLocale::English).toString(d, QStringLiteral("dd/MMM/yyyy")) : QString();
}

} // namespace

// Builds no more than the company row. vsList and the buttons stay null until Build_Buttons, so
// that a derived form can put its own fields between the company and the grid.
Upd_Org_ConDate_Form::Upd_Org_ConDate_Form(const QString& caption, bool allParcels) : all_(allParcels) {
    setWindowTitle(caption);
    outer_ = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txtComp", "cmdComp", QStringLiteral("&Company"), {.readOnly = true});
    txtComp = company.box;
    cmdComp = company.button;
    company.caption->setBuddy(cmdComp);  // Alt+C picks the company (the box is read-only)
    outer_->addLayout(rows.Layout());
    On(cmdComp, &QPushButton::clicked, this, [this] { Pick_Company(); });
}

// After the member's own fields: the grid and the buttons.
void Upd_Org_ConDate_Form::Build_Buttons() {
    // The layout keeps the order in which things are added, so the grid goes in first with all the
    // stretch and the button strip lands below it.
    vsList = Named(new VSFlexGrid(this), "vsList");
    outer_->addWidget(vsList, 1);
    Button_Strip strip(this, *outer_);
    cmdView = strip.Add("cmdView", "VIEW", QStringLiteral("View"), [this] { List_Parcels(); });
    cmdUpdate = strip.Add("cmdUpdate", "SAVE", QStringLiteral("Update"), [this] { save_.Run(); });
    CmdClear = strip.Add("CmdClear", "CLEAR", QStringLiteral("Clear"), [this] { Clear_List(); });
    CmdClose = strip.Add("CmdClose", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    // Cancels an edit in any column but the year and the purchase date; the other cells show
    // stored figures that Write never sends back.
    connect(vsList, &VSFlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) { cancel = col != cYear && col != cPurchase; });
    On(vsList, &VSFlexGrid::AfterEdit, this, [this](int row, int col) { After_Edit(row, col); });
    Declare_Save();
}

// Needs Build_Buttons to have run, since the grid is used at once.
void Upd_Org_ConDate_Form::Form_Load() {
    Init_List_Grid();
    Clear_List();
    Center_Form(*this);
}

void Upd_Org_ConDate_Form::Init_List_Grid() {
    VSFlexGrid& g = *vsList;
    // The opening form gets cUpdBy = 13 columns, 0 to 12, ending with the mark; the form for all
    // parcels gets cCount = 15.
    const int cols = all_ ? cCount : cUpdBy;
    g.SetRows(1);
    g.SetCols(cols);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.Clear();
    // Leaves one blank row under the headings. Its empty id keeps Write from taking it for a
    // parcel.
    g.SetRows(2);
    // The headings follow the keys.
    const char* headings[cCount] = {"",       "Contract Date", "Vallan No", "Equity Id", "Equity", "Bill No",
                                    "Bill Date", "Qty",       "Rate",      "Amount",    "Year",   "Purchase Date",
                                    "",       "Upd By",        "Upd Date"};
    for (int c = cId; c < cols; ++c) g.SetTextMatrix(0, c, QLatin1String(headings[c]));
    // The id and the mark are working data for Write, kept in the grid but out of sight.
    g.SetColHidden(cId, true);
    g.SetColHidden(cMark, true);
    g.SetColFormat(cRate, QStringLiteral("#,###.#0"));
    g.SetColFormat(cAmount, QStringLiteral("#,###.#0"));
    g.SetColEditMask(cPurchase, QStringLiteral("00-LLL-0000"));
    // A typed purchase date by the date controls' rule, their range included.
    g.SetColKind(cPurchase, Kind::Date().Message(QStringLiteral("Enter Correct Date"), vbInformation, QStringLiteral("Correct Date")));
    g.SetEditable(2);
}

// Text and tag are emptied together, so that no company id stays behind an empty box.
void Upd_Org_ConDate_Form::Clear_List() {
    Init_List_Grid();
    txtComp->clear();
    Set_Tag(txtComp, QString());
}

void Upd_Org_ConDate_Form::Pick_Company() {
    ::Pick_Company(txtComp, QStringLiteral("Company"));
    // any pick, or none, starts from an empty grid
    const QString name = txtComp->text(), id = Tag(txtComp);
    // Clear_List empties the box and its tag as well, which is why both were copied beforehand and
    // are put back afterwards. Without that the pick would be lost.
    Clear_List();
    txtComp->setText(name);
    Set_Tag(txtComp, id);
}

void Upd_Org_ConDate_Form::List_Parcels() {
    // The grid is emptied before the query runs, so a refusal leaves no parcels of an earlier
    // listing on show. Marks not yet saved are dropped too.
    Init_List_Grid();
    Wait_Cursor wait;
    QVariantList values;
    // The query fills values in the order of its question marks; the two must be changed together.
    const QString sql = Parcel_Query(values);
    orv::db::Recordset rs(App_Conn());
    rs.Open(sql, values);
    if (rs.RecordCount() == 0) {
        throw orv::db::Refusal(QStringLiteral("Record Not Found"), vbInformation, QStringLiteral("Record Not Found"));
    }
    VSFlexGrid& g = *vsList;
    // One heading row plus one row a record; r starts at 1 and moves in step with the recordset.
    g.SetRows(1 + rs.RecordCount());
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r) {
        g.SetTextMatrix(r, cId, rs["ET_TRXID"].Str());
        g.SetTextMatrix(r, cContract, Shown_Date(rs["ET_EQCONTRACT_DATE"].Date()));
        g.SetTextMatrix(r, cVallan, rs["ET_VALLANNO"].Str());
        g.SetTextMatrix(r, cEquityId, rs["ET_EQUITY_ID"].Str());
        g.SetTextMatrix(r, cEquity, rs["EM_SHORTNAME"].Str());
        g.SetTextMatrix(r, cBillNo, rs["ET_BILLNO"].Str());
        g.SetTextMatrix(r, cBillDate, Shown_Date(rs["ET_BILLDATE"].Date()));
        g.SetTextMatrix(r, cQty, rs["ET_QTY"].Str());
        g.SetTextMatrix(r, cRate, rs["ET_RATE"].Str());
        g.SetTextMatrix(r, cAmount, rs["ET_AMOUNT"].Str());
        g.SetTextMatrix(r, cYear, rs["ET_EQYEAR"].Str());
        g.SetTextMatrix(r, cPurchase, Shown_Date(rs["ET_ORGPUR_DATE"].Date()));
        // The stamp columns are neither in the shorter grid nor in the opening query, so they are
        // read under the same flag that sized the grid.
        if (all_) {
            g.SetTextMatrix(r, cUpdBy, rs["ET_ORGPURDT_UPDBY"].Str());
            const QDateTime when = rs["ET_ORGPURDT_UPDDT"].DateTime();
            g.SetTextMatrix(r, cUpdDate, when.isValid() ? QLocale(QLocale::English).toString(when.date(), QStringLiteral("dd-MMM-yyyy"))
                                                        : QString());
        }
    }
    g.AutoSize(cId, g.Cols() - 1);
}

// Finds the calendar period that holds the date, for the company in the tag. For 15 May 2004 the
// start must lie before 16 May, so a start with a time of day on the 15th still counts, and the
// end on or after 15 May. The lowest GC_PERIOD wins if several match; 0 means none did.
int Upd_Org_ConDate_Form::Get_Equity_Year(const QDate& date) const {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_PERIOD_START_DATE < ? "
                           "AND GC_PERIOD_END_DATE >= ? ORDER BY GC_PERIOD"),
            {Tag(txtComp).toInt(), date.addDays(1), date});
    return rs.RecordCount() ? rs["GC_YEAR"].Int() : 0;
}

void Upd_Org_ConDate_Form::After_Edit(int row, int col) {
    if (col == cYear && !all_) {
        // a year typed by hand is written with the rest of the row
        vsList->SetTextMatrix(row, cMark, QStringLiteral("Y"));
        return;
    }
    if (col != cPurchase) return;
    const QDate d = Typed_Date(*vsList, row, cPurchase);
    // Without a valid date the row's year and mark stay as they were.
    if (!d.isValid()) return;
    vsList->SetTextMatrix(row, cPurchase, Shown_Date(d));
    // The calendar's year replaces one typed earlier; a date outside the company's periods puts 0
    // here.
    vsList->SetTextMatrix(row, cYear, QString::number(Get_Equity_Year(d)));
    vsList->SetTextMatrix(row, cMark, QStringLiteral("Y"));
}

// Hands save_ its callbacks and texts once, while the form is built; they run later, when Update
// is pressed.
void Upd_Org_ConDate_Form::Declare_Save() {
    save_.button = cmdUpdate;
    save_.write = [this](orv::db::Connection& c) { Write(c); };
    // A database failure is shown as its number and description under the
    // failing layer's name; anything else as the guard would show it.
    save_.failed = [this] {
        // Rethrowing is how the type of the failure is found. It works only while an exception is
        // being handled, since current_exception is null at other times and must not be rethrown
        // then.
        try {
            std::rethrow_exception(std::current_exception());
        } catch (const orv::db::DbError& e) {
            // Both branches set all three fields, because save_ lives as long as the form and
            // would otherwise keep the values of an earlier failure.
            save_.failurePrefix = QString();
            save_.failureTitle = e.Source;
            save_.failureStyle = vbCritical;
        } catch (...) {
            save_.failurePrefix = QStringLiteral("Error : ");
            save_.failureTitle.clear();
            save_.failureStyle = vbOKOnly;
        }
    };
    save_.failureText = [](const std::exception& e) {
        if (const auto* db = dynamic_cast<const orv::db::DbError*>(&e)) return QStringLiteral("%1\n%2").arg(db->Number).arg(db->Description);
        return QStringLiteral("Error : ") + Error_Description(e);
    };
    save_.saved = [this] {
        // With the marks gone, a second Update does not write the same rows again; the listed
        // values stay on show.
        for (int r = 1; r < vsList->Rows(); ++r) vsList->SetTextMatrix(r, cMark, QString());
    };
    save_.message = QStringLiteral("Records Updated");
    save_.messageTitle = QStringLiteral("Record Updated");
}

// Works in two passes: the ids of the marked rows are gathered and locked in one call, and the
// updates start after that.
void Upd_Org_ConDate_Form::Write(orv::db::Connection& c) {
    std::vector<qint64> lots;
    for (int r = 1; r < vsList->Rows(); ++r)
        if (!vsList->TextMatrix(r, cId).isEmpty() && !vsList->TextMatrix(r, cMark).isEmpty())
            lots.push_back(orv::typed::Shown_Whole(vsList->TextMatrix(r, cId)));
    orv::equity::Lock_Lot_Holdings(c, lots);
    for (int r = 1; r < vsList->Rows(); ++r) {
        // The same test as in the first pass, so that no row is updated whose id was not in the
        // locked list.
        if (vsList->TextMatrix(r, cId).isEmpty() || vsList->TextMatrix(r, cMark).isEmpty()) continue;
        const QDate d = Typed_Date(*vsList, r, cPurchase);
        orv::db::Row row(QStringLiteral("ZB_EQUITY_TRX"));
        // An invalid date is bound as a null that still carries the date type.
        row.Set(QStringLiteral("ET_ORGPUR_DATE"), d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)))
            .Set(QStringLiteral("ET_EQYEAR"), vsList->TextMatrix(r, cYear).trimmed());
        if (all_)
            row.Set(QStringLiteral("ET_ORGPURDT_UPDBY"), g_UserShortName)
                .Set_Sql(QStringLiteral("ET_ORGPURDT_UPDDT"), c.ClockSql(),
                         c.ClockSql() == QLatin1String("?") ? QVariantList{c.ClockValue()} : QVariantList{});
        // The clock expression above is either SQL text, which takes no value, or a single
        // question mark, which needs the clock value bound; the list of values has to match it.
        row.Update(c, QStringLiteral("ET_TRXID = ?"), {orv::typed::Shown_Whole(vsList->TextMatrix(r, cId))},
                   QStringLiteral("Parcel %1 is no longer there").arg(vsList->TextMatrix(r, cId)));
    }
}
