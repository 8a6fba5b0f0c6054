/*
 * Two forms that end in the same balance transfer routine. The first shuts transaction entry for a
 * year: it offers the year when a company is picked, checks that the asset year and the runs are
 * closed, then sets the flag, transfers the balances and checks again before committing. The
 * second posts the GL balances of one period and run and transfers them, leaving error display and
 * the success message to Save_Flow. Both read the company from the tag of txt_CompFrom, so a
 * company must be picked first.
 */
#include "ledger/forms/OpCl_TrxEntry.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/kit/Save_Flow.h"
#include "app/Mod_Common_Db.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::periods;

OpCl_TrxEntry::OpCl_TrxEntry() {
    setWindowTitle(QStringLiteral("Close Transaction Entry"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    // Picking a company is what fills the year and its dates; the three boxes are read-only, so
    // the user cannot choose another year.
    Add_Company(rows, [this] { Offer_Year(); });
    txt_year = rows.Text("txt_year", QStringLiteral("Year"), {.readOnly = true});
    txt_stdate = rows.Text("txt_stdate", QStringLiteral("Start Date"), {.readOnly = true});
    txt_enddate = rows.Text("txt_enddate", QStringLiteral("End Date"), {.readOnly = true});
    outer->addLayout(rows.Layout());
    outer->addWidget(new QLabel(QStringLiteral("Before Closing Transaction Entry Check Following :"), this));
    outer->addWidget(new QLabel(QStringLiteral("*"), this));

    Add_Run_Buttons(*outer, QStringLiteral("CloseTransaction  Entry"), nullptr);
}

void OpCl_TrxEntry::Form_Load() { Center_Form(*this); }

// Finds the year to close and shows its dates. Taking the smallest year makes the user close years
// in order: if 2022 has entry closed and 2023 and 2024 do not, 2023 is offered, and 2024 follows
// once 2023 is done.
void OpCl_TrxEntry::Offer_Year() {
    const int company = Tag(txt_CompFrom).toInt();
    orv::db::Recordset rs(App_Conn());
    rs.Open(
        QStringLiteral("SELECT MIN(GC_YEAR) AS MIN_GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR_STATUS = 'O' "
                       "AND GC_CLOSE_TRXENTRY_YN = 'N'"),
        {company});
    txt_year->setText(rs.RecordCount() ? rs["MIN_GC_YEAR"].Str() : QString());
    // The year's dates are repeated on its calendar rows; the row with the lowest period number is
    // the one read.
    rs.Open(QStringLiteral("SELECT GC_YEAR_START_DATE, GC_YEAR_END_DATE FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? "
                           "AND GC_YEAR = ? ORDER BY GC_PERIOD_NO"),
            {company, txt_year->text()});
    if (rs.RecordCount() == 0) return;
    txt_stdate->setText(Format_Sql_Date(rs["GC_YEAR_START_DATE"].Date()));
    txt_enddate->setText(Format_Sql_Date(rs["GC_YEAR_END_DATE"].Date()));
}

// Checks, asks, then does the update and transfer in one transaction. The cheap checks come before
// the transaction so that the usual refusals cost no write, and they are repeated inside it before
// the commit.
void OpCl_TrxEntry::Open_Click() {
    const QString companyTag = Tag(txt_CompFrom);
    if (companyTag.isEmpty()) throw orv::db::Refusal(QStringLiteral("Select company"), vbOKOnly);
    const QString year = txt_year->text();
    // An empty year means that nothing was offered for this company, so there is nothing to close
    // and no question is asked.
    if (year.isEmpty()) return;
    if (MsgBox(QStringLiteral("Are you sure ? "), vbYesNo + vbQuestion) != vbYes) return;
    const int company = Tag(txt_CompFrom).toInt();
    auto& c = App_Conn();
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT GC_ASSETYEAR_STATUS FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
            {company, year});
    // A year without calendar rows passes this test, since there is no status to compare; an asset
    // year status other than "O" passes too.
    if (rs.RecordCount() > 0 && rs["GC_ASSETYEAR_STATUS"].Str() == QLatin1String("O"))
        throw orv::db::Refusal(QStringLiteral("Asset Year is not closed, cannot close transaction entry"), vbOKOnly);
    rs.Open(QStringLiteral("SELECT COUNT(*) AS ROW_COUNT FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_YEAR = ? "
                           "AND GS_PERIOD_STATUS = 'O'"),
            {company, year});
    // One open run anywhere in the year is enough to refuse, supplementary runs included.
    if (rs["ROW_COUNT"].Int() > 0)
        throw orv::db::Refusal(QStringLiteral("All periods not closed, cannot close transaction entry"), vbOKOnly);
    Wait_Cursor wait;
    orv::db::Transaction trx(c);
    // The condition names just company and year, so the flag is set on all calendar rows of the
    // year. Offer_Year tests this flag, and the year is not offered again once it is 'Y'.
    orv::db::Row(QStringLiteral("ZB_FIN_CALENDER"))
        .Set(QStringLiteral("GC_CLOSE_TRXENTRY_YN"), QStringLiteral("Y"))
        .Update_Any(c, QStringLiteral("GC_COMPANY = ? AND GC_YEAR = ?"), {company, year});
    orv::db::Recordset first(c);
    // The transfer starts from the year's earliest period and its run "00".
    first.Open(QStringLiteral("SELECT MIN(GC_PERIOD) AS MIN_GC_PERIOD FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
               {company, year});
    // MIN returns a row even when no calendar row matches, so a valid date is what shows that
    // there is a period to transfer from.
    if (first.RecordCount() > 0 && first["MIN_GC_PERIOD"].Date().isValid())
        Call_Routine(QStringLiteral("Pkg_Fin_Open_close.Tranfer_Balances_Period"),
                     {Company_Param(companyTag), Date_Param(first["MIN_GC_PERIOD"].Date()), Text_Param(QStringLiteral("00"), 2),
                      Text_Param(year, 4)});
    // The checks again, now that the transfer holds the year's lock: a run
    // or the asset year opened since the checks above cannot slip through.
    rs.Open(QStringLiteral("SELECT (SELECT COUNT(*) FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_YEAR = ? "
                           "AND GS_PERIOD_STATUS = 'O') AS OPEN_RUNS, (SELECT COUNT(*) FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? "
                           "AND GC_YEAR = ? AND GC_ASSETYEAR_STATUS = 'O') AS OPEN_ASSET_YEARS"),
            {company, year, company, year});
    // If both counts are above zero the asset year is the one named. The throw comes before
    // Commit, so the flag and the transferred balances are not committed.
    if (rs["OPEN_RUNS"].Int() > 0 || rs["OPEN_ASSET_YEARS"].Int() > 0)
        throw orv::db::Refusal(rs["OPEN_ASSET_YEARS"].Int() > 0
                                   ? QStringLiteral("Error : Asset Year is not closed, cannot close transaction entry")
                                   : QStringLiteral("Error : All periods not closed, cannot close transaction entry"));
    // The single point where the flag and the transfer become permanent; it has to stay after the
    // second check.
    trx.Commit();
}

Post_Glbalances::Post_Glbalances() {
    setWindowTitle(QStringLiteral("Update GLBalances"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    const Pick_Row company = rows.Pick("txt_CompFrom", "cmd_compFrom", QStringLiteral("Company"), {.readOnly = true});
    txt_CompFrom = company.box;
    cmd_compFrom = company.button;
    auto* period = new QHBoxLayout;
    DTP_Period = Named(new DTPicker(this), "DTP_Period");
    DTP_Period->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    // Starts at "00", the same run number that closing transaction entry transfers from. The box
    // can be edited to name a supplementary run.
    txtSuplNo = Named(new QLineEdit(QStringLiteral("00"), this), "txtSuplNo");
    txtSuplNo->setFixedWidth(40);
    period->addWidget(DTP_Period);
    period->addWidget(txtSuplNo);
    // Form_Rows takes one widget per row, so picker and run number are wrapped in a plain widget.
    // Its zero margins keep them in line with the other rows.
    auto* periodBox = new QWidget(this);
    periodBox->setLayout(period);
    period->setContentsMargins(0, 0, 0, 0);
    rows.Add(periodBox, QStringLiteral("Period"));
    outer->addLayout(rows.Layout());
    Button_Strip strip(this, *outer);
    Cmd_Run = strip.Add("Cmd_Run", "RUN", QStringLiteral("Update"), [this] { Cmd_Run_Click(); });
    cmd_close = strip.Add("cmd_close", "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    On(cmd_compFrom, &QPushButton::clicked, this, [this] { Pick_Company(txt_CompFrom); });
}

void Post_Glbalances::load_graphics() {
    Set_Button_Picture(cmd_close, QStringLiteral("CLOSE"));
    Set_Button_Picture(Cmd_Run, QStringLiteral("RUN"));
}

// Presets the current month from the database server's clock, so a workstation with a wrong date
// still starts on the right period.
void Post_Glbalances::Form_Load() {
    Center_Form(*this);
    load_graphics();
    const QDate today = App_Conn().ServerNow().date();
    // The day is set to 1 because the picker shows month and year alone and the user would not see
    // another day. On 25 June the preset is 1 June, and Cmd_Run_Click compares the full date with
    // GC_PERIOD.
    DTP_Period->Set_Value(QDate(today.year(), today.month(), 1));
}

// Reads the inputs once, then leaves the lookup and both routine calls to Save_Flow as a single
// write step.
void Post_Glbalances::Cmd_Run_Click() {
    const QString companyTag = Tag(txt_CompFrom);
    if (companyTag.isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbOKOnly);
    const QDate period = DTP_Period->Value();
    const QString supl = txtSuplNo->text();
    Save_Flow flow;
    flow.write = [&](orv::db::Connection& c) {
        orv::db::Recordset rs(c);
        // The period alone identifies the calendar year; its number is needed for the transfer and
        // its status for the refusal.
        rs.Open(QStringLiteral("SELECT DISTINCT GC_YEAR, GC_YEAR_STATUS FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? "
                               "AND GC_PERIOD = ?"),
                {Tag(txt_CompFrom).toInt(), period});
        if (rs.RecordCount() == 0) throw orv::db::Refusal(QStringLiteral("Calender not defined"), vbOKOnly);
        // Balances of a closed year must not move any more, so this is tested before either
        // routine runs.
        if (rs["GC_YEAR_STATUS"].Str() == QLatin1String("C"))
            throw orv::db::Refusal(QStringLiteral("Year already closed"), vbOKOnly);
        const QString year = rs["GC_YEAR"].Str();
        // Posting has to come before the transfer, which would otherwise carry forward balances
        // that lack the newly posted lines.
        Call_Routine(QStringLiteral("Post_GL"), {Company_Param(companyTag), Date_Param(period), Text_Param(supl, 2)});
        Call_Routine(QStringLiteral("Pkg_Fin_Open_close.Tranfer_Balances_Period"),
                     {Company_Param(companyTag), Date_Param(period), Text_Param(supl, 2), Text_Param(year, 4)});
    };
    // This form reports a database failure by the database's words alone.
    flow.failureText = [](const std::exception& e) {
        // A DbError is shown with no prefix. Other exceptions, the two refusals above among them,
        // get "Error : " in front.
        return (dynamic_cast<const orv::db::DbError*>(&e) ? QString() : QStringLiteral("Error : ")) + Error_Description(e);
    };
    flow.message = QStringLiteral("GL Balances Updated");
    flow.Run();
}
