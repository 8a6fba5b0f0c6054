/*
 * Adds a date range, an optional equity and an Excel export to the shared form for updating
 * original purchase dates. The constructor places the inputs in the base form's layout, Form_Load
 * sets the dates, and Parcel_Query turns the inputs into the SQL text and values that select the
 * purchase rows. The export copies the list into a hidden print control first.
 */
#include "equity/forms/Upd_Org_ConDate.h"

#include "app/App_Conn.h"
#include "app/Periods.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Lov_Access.h"
#include "platform/db/Connection.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"
#include "platform/ui/Typed_Input.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;

Upd_Org_ConDate::Upd_Org_ConDate() : Upd_Org_ConDate_Form(QStringLiteral("Update Original Purchase Date"), true) {
    Form_Rows rows(this);
    DTP_From = rows.Date("DTP_From", QStringLiteral("Date From"));
    DTP_To = rows.Date("DTP_To", QStringLiteral("To"));
    const Pick_Row equity = rows.Pick("txtEquityCode", "cmdEquity", QStringLiteral("Equity"), {.width = 70, .readOnly = true},
                                      "txtEquity");
    txtEquityCode = equity.box;
    cmdEquity = equity.button;
    cmdEquity->setText(QStringLiteral(".."));
    txtEquity = equity.desc;
    outer_->addLayout(rows.Layout());
    // Comes after the input rows have joined the layout, and before the strip that adds Excel.
    Build_Buttons();
    pg = Named(new PrintGrid(this), "pg");
    pg->hide();
    Button_Strip strip(this, *outer_);
    cmd_excel = strip.Add("cmd_excel", "EXCEL", QStringLiteral("Excel"), [this] {
        Copy_Grid(*vsList, *pg->Inner_Grid, false, 0);
        pg->Export_To_Excel();
    });
    On(cmdEquity, &QPushButton::clicked, this, [this] {
        // nothing picked empties both: every equity
        Lov_Picker lov;
        lov.Show_List(QStringLiteral("SELECT EM_ID, EM_SHORTNAME FROM ZB_EQUITYMST ORDER BY EM_SHORTNAME"), {}, App_Conn(), 2,
                      QStringLiteral("Select Equity"), 500, 500);
        const Lov_Picker pick = Get_Lov_Object();
        txtEquityCode->setText(pick.Get_Column_1());
        txtEquity->setText(pick.Get_Column_2());
    });
}

// The base form loads first, then the range is set from the start of the year that holds the
// server's date up to that date.
void Upd_Org_ConDate::Form_Load() {
    Upd_Org_ConDate_Form::Form_Load();
    const QDate today = App_Conn().ServerNow().date();
    DTP_From->Set_Value(Get_Year_Start(today));
    DTP_To->Set_Value(today);
}

// Returns the SQL and replaces what `values` held; the two belong together, as the values follow
// the order of the question marks. The equity condition enters at %1, behind the three fixed
// marks, so its id is appended last. With no equity %1 becomes empty and three values remain.
QString Upd_Org_ConDate::Parcel_Query(QVariantList& values) const {
    // The upper bound is the day after: a range to 31 March asks for dates before 1 April, which
    // keeps entries with a time on the last day.
    values = {Tag(txtComp).toInt(), DTP_From->Value(), DTP_To->Value().addDays(1)};
    QString equity;
    if (!txtEquityCode->text().trimmed().isEmpty()) {
        equity = QStringLiteral(" AND p.ET_EQUITY_ID = ?");
        values << orv::ui::Shown_Whole(txtEquityCode);  // the pick list's id
    }
    return QStringLiteral(
               "SELECT p.ET_TRXID, p.ET_EQCONTRACT_DATE, p.ET_VALLANNO, p.ET_EQUITY_ID, e.EM_SHORTNAME, p.ET_BILLNO, "
               "p.ET_BILLDATE, p.ET_QTY, p.ET_RATE, p.ET_AMOUNT, p.ET_EQYEAR, p.ET_ORGPUR_DATE, p.ET_ORGPURDT_UPDBY, "
               "p.ET_ORGPURDT_UPDDT FROM ZB_EQUITY_TRX p JOIN ZB_EQUITYMST e ON e.EM_ID = p.ET_EQUITY_ID "
               "WHERE p.ET_COMPANY = ? AND p.ET_EQUITY_TRX = 'P' AND p.ET_EQCONTRACT_DATE >= ? AND p.ET_EQCONTRACT_DATE < ?%1 "
               "ORDER BY p.ET_EQCONTRACT_DATE, p.ET_TRXID")
        .arg(equity);
}
