/*
 * Forms that open, close or provisionally close a financial year of a company. Three of them are
 * one form driven by a Year_Action, which supplies the caption, the SQL condition for the years
 * offered, the routine to call and the closing words. Picking a company fills the year list,
 * choosing a year shows its dates, and Open_Click calls the routine. The provisional form works on
 * a pair of years and has its own list and click code. The conditions give an order: a year can be
 * closed only after its transaction entry is closed.
 */
#include "ledger/forms/OpCl_Years.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "ledger/forms/Period_Forms_Common.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/StatusBar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::ui;
using namespace orv::periods;

namespace {

// Not editable, so a year can come just from the list and the routines never receive typed text.
QComboBox* Year_List(QWidget* parent, const char* name) {
    auto* box = Named(new QComboBox(parent), name);
    box->setEditable(false);
    return box;
}

// The smallest year of the company's calendar rows that meets the condition.
QString Smallest_Year(int company, const QString& condition, const QVariantList& more = {}) {
    orv::db::Recordset rs(App_Conn());
    // The condition is placed in the SQL as text, so it should stay a fixed string. Values belong
    // in more, whose entries are bound after the company and must follow the order of the question
    // marks in the condition.
    rs.Open(QStringLiteral("SELECT MIN(GC_YEAR) AS MIN_GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND %1").arg(condition),
            QVariantList{company} + more);
    return rs.RecordCount() ? rs["MIN_GC_YEAR"].Str() : QString();
}

} // namespace

// The argument has been moved into action_, so the body has to read action_ and not action.
Year_Action_Form::Year_Action_Form(Year_Action action) : action_(std::move(action)) {
    setWindowTitle(action_.caption);
    outer_ = new QVBoxLayout(this);
    Form_Rows rows(this);
    // Years depend on the company, so the list is rebuilt at each pick.
    Add_Company(rows, [this] { Fill_Year_List(); });
    Cmb_Year = Year_List(this, "Cmb_Year");
    rows.Add(Cmb_Year, QStringLiteral("Year"));
    txt_stdate = rows.Text("txt_stdate", QStringLiteral("Start Date"), {.readOnly = true});
    txt_enddate = rows.Text("txt_enddate", QStringLiteral("End Date"), {.readOnly = true});
    outer_->addLayout(rows.Layout());

    Add_Run_Buttons(*outer_, action_.caption, [this] { Fill_Year_List(); });
    // The activated signal comes from a choice by the user and not from setCurrentIndex.
    // Fill_Year_List therefore calls Show_Dates itself after selecting the first year.
    On(Cmb_Year, &QComboBox::activated, this, [this](int) { Show_Dates(); });
}

void Year_Action_Form::Form_Load() {
    if (action_.centred) Center_Form(*this);
    else Place_Top_Left(*this);
}

// Offers the company's years that meet the form's condition, smallest first and preselected. The
// list is cleared before the company is tested, so with no company it ends up empty.
void Year_Action_Form::Fill_Year_List() {
    Cmb_Year->clear();
    const QString company = Tag(txt_CompFrom);
    if (company.isEmpty()) return;
    orv::db::Recordset rs(App_Conn());
    // The alias c is part of the contract with Year_Action: the conditions refer to the calendar
    // as c. DISTINCT reduces the row per period to one entry per year.
    rs.Open(QStringLiteral("SELECT DISTINCT c.GC_YEAR FROM ZB_FIN_CALENDER c WHERE c.GC_COMPANY = ? AND %1 ORDER BY c.GC_YEAR")
                .arg(action_.yearsOffered),
            {Tag(txt_CompFrom).toInt()});
    for (; !rs.Eof(); rs.MoveNext()) Cmb_Year->addItem(rs["GC_YEAR"].Str());
    if (Cmb_Year->count() > 0) Cmb_Year->setCurrentIndex(0);
    Show_Dates();
}

void Year_Action_Form::Show_Dates() {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GC_YEAR_START_DATE, GC_YEAR_END_DATE FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? "
                           "AND GC_YEAR = ? ORDER BY GC_PERIOD_NO"),
            {Tag(txt_CompFrom).toInt(), Cmb_Year->currentText()});
    if (rs.RecordCount() == 0) return;
    txt_stdate->setText(Dd_Mon_Yyyy(rs["GC_YEAR_START_DATE"].Date()));
    txt_enddate->setText(Dd_Mon_Yyyy(rs["GC_YEAR_END_DATE"].Date()));
}

// The shared action of the three forms: ask if the form wants it, call the routine for the chosen
// year, then report. An exception from the routine skips the rest, so neither the disabling nor
// the success message happens.
void Year_Action_Form::Open_Click() {
    if (action_.askFirst && MsgBox(QStringLiteral("Are you sure?"), vbYesNo + vbQuestion) != vbYes) return;
    const QString year = Cmb_Year->currentText();
    if (year.isEmpty()) return;
    std::vector<orv::db::ProcParam> params{Company_Param(Tag(txt_CompFrom)), Text_Param(year, 4)};
    // Routines differ in argument order. The list is built as company, year and becomes year,
    // company when companyFirst is false.
    if (!action_.companyFirst) std::swap(params[0], params[1]);
    {
        // The inner block ends the wait cursor before a message box waits for the user.
        Wait_Cursor wait;
        Call_Routine(action_.routine, params);  // a failure is shown as "Error : ..." and leaves the action on
    }
    // Prevents a second click from running the routine again for the year just handled.
    Cmd_Open->setEnabled(false);
    // A message box text takes precedence; the hint is used when there is none, with year, start
    // date and end date put in for %1, %2 and %3.
    if (!action_.done.isEmpty()) MsgBox(action_.done, vbInformation);
    else if (!action_.doneHint.isEmpty())
        Show_Hint(action_.doneHint.arg(year, txt_stdate->text(), txt_enddate->text()));
}

// Offers closed years that have no run at all. A year that was used and then closed has rows in
// ZB_FIN_PERIOD_STATUS, so it does not come back here.
OpCl_OpYear::OpCl_OpYear()
    : Year_Action_Form({QStringLiteral("Open Year"),
                        QStringLiteral("c.GC_YEAR_STATUS = 'C' AND NOT EXISTS (SELECT 1 FROM ZB_FIN_PERIOD_STATUS s "
                                       "WHERE s.GS_COMPANY = c.GC_COMPANY AND s.GS_YEAR = c.GC_YEAR)"),
                        QStringLiteral("Pkg_Fin_Open_close.Open_year"), true, true, QString(), false,
                        QStringLiteral("Year %1 opened (%2 to %3): open its periods in OpenPeriod")}) {}

// Needs the year open and GC_CLOSE_TRXENTRY_YN at 'Y', the flag set by OpCl_TrxEntry. A year whose
// entry is still open is missing from the list and gets no refusal.
OpCl_ClYear::OpCl_ClYear()
    : Year_Action_Form({QStringLiteral("Close Year"), QStringLiteral("c.GC_YEAR_STATUS = 'O' AND c.GC_CLOSE_TRXENTRY_YN = 'Y'"),
                        QStringLiteral("Pkg_Fin_Open_close.Close_year"), true, false, QStringLiteral("Year Closed"), true}) {
    Label7 = Named(new QLabel(QStringLiteral("**Before closing the year, Update GL balances for    March(supl=00) and "
                                             "March(Supl=99)"),
                              this),
                   "Label7");
    Label7->setWordWrap(true);
    // Position 0 of outer_ holds the field rows, so 1 puts the note directly beneath them instead
    // of at the end of the form.
    outer_->insertWidget(1, Label7);
}

// Lists years whose asset status is 'O', the same value that makes OpCl_TrxEntry refuse, so this
// step comes before closing transaction entry.
OpCl_ClAstYear::OpCl_ClAstYear()
    : Year_Action_Form({QStringLiteral("Close Asset Year"), QStringLiteral("c.GC_ASSETYEAR_STATUS = 'O'"),
                        QStringLiteral("Pkg_FA_Depreciation.Close_Year"), false, false, QStringLiteral("Asset Year Closed"),
                        true}) {}

OpCl_CLYear_Provisional::OpCl_CLYear_Provisional() {
    setWindowTitle(QStringLiteral("Provisional Year Closing"));
    auto* outer = new QVBoxLayout(this);
    Form_Rows rows(this);
    Add_Company(rows, [this] { Fill_Transfer_Years(); });
    Cmb_FrYear = Year_List(this, "Cmb_FrYear");
    rows.Add(Cmb_FrYear, QStringLiteral("Year"));
    Cmb_ToYear = Year_List(this, "Cmb_ToYear");
    rows.Add(Cmb_ToYear, QStringLiteral("To Year"));
    outer->addLayout(rows.Layout());
    Label2 = Named(new QLabel(this), "Label2");
    Label2->setWordWrap(true);
    Label3 = Named(new QLabel(QStringLiteral("*** Do not run this process if Profit && JV is passed  ***"), this), "Label3");
    for (QLabel* l : {Label2, Label3}) {
        // Plain text keeps Qt from guessing that the notes are rich text and reading their
        // ampersands as markup.
        l->setTextFormat(Qt::PlainText);
        outer->addWidget(l);
    }
    Add_Run_Buttons(*outer, QStringLiteral("Close Year"), [this] { Fill_Transfer_Years(); });
}

void OpCl_CLYear_Provisional::Form_Load() {
    Place_Top_Left(*this);
    // A label shows "&&" as one "&", as the window system's labels do.
    QString text = QStringLiteral("This process will carry forward the balances in GL codes labelled as "
                                  "Assets && Liabilities in define GL code form. The net total of balances "
                                  "in GL codes labelled Expense && Income will be carried forward to GLcode "
                                  "defined in system parameter form as 'P && L Account (Net of Income && Expenses)'. "
                                  "The results of this process will be incorrect to the extent of wrong classification "
                                  "of GL codes and closing entries pending if any at this point of time.");
    // Each "&&" pair in the literals becomes a single "&", since a plain QLabel would show both
    // characters.
    Label2->setText(text.replace(QStringLiteral("&&"), QStringLiteral("&")));
    Label3->setText(Label3->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
}

// Picks the smallest open year and the next larger open one. With 2023, 2024 and 2025 open it
// offers 2023 to 2024; if 2024 were not open, it would offer 2023 to 2025.
void OpCl_CLYear_Provisional::Fill_Transfer_Years() {
    const int company = Tag(txt_CompFrom).toInt();
    Cmb_FrYear->clear();
    const QString from = Smallest_Year(company, QStringLiteral("GC_YEAR_STATUS = 'O'"));
    Cmb_FrYear->addItem(from);
    Cmb_FrYear->setCurrentIndex(0);
    Cmb_ToYear->clear();
    const QString to = Smallest_Year(company, QStringLiteral("GC_YEAR_STATUS = 'O' AND GC_YEAR > ?"), {from});
    // With a single open year there is no target. The list then stays empty, and Open_Click
    // refuses with the "To Year" message.
    if (!to.isEmpty()) {
        Cmb_ToYear->addItem(to);
        Cmb_ToYear->setCurrentIndex(0);
    }
}

// Tests company, source year and target year in that order, so the message names the first one
// missing, and asks for confirmation when the three are present.
void OpCl_CLYear_Provisional::Open_Click() {
    if (Tag(txt_CompFrom).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company  "), vbOKOnly);
    // Fill_Transfer_Years adds an entry even when no open year was found, so the text is tested
    // and not the number of entries.
    if (Cmb_FrYear->currentText().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Transfer From Year  "), vbOKOnly);
    if (Cmb_ToYear->currentText().isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Transfer To Year  "), vbOKOnly);
    if (MsgBox(QStringLiteral("Are you sure?"), vbYesNo + vbQuestion) != vbYes) return;
    {
        Wait_Cursor wait;
        Call_Routine(QStringLiteral("Pkg_Fin_Open_close.Close_Year_Provisional"),
                     {Company_Param(Tag(txt_CompFrom)), Text_Param(Cmb_FrYear->currentText(), 4),
                      Text_Param(Cmb_ToYear->currentText(), 4)});
    }
    // Reached after a successful transfer; the button goes off so that a repeated click does not
    // carry the balances again.
    Cmd_Open->setEnabled(false);
    MsgBox(QStringLiteral("Balances Transfered"), vbOKOnly);
}
