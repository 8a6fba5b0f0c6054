/*
 * Drills from a company's GL balances to periods, to team or location totals, to posted lines and
 * to the document of a line. Below the GL level each loader takes the row picked in the grid above
 * plus the option buttons, queries the database and fills its own grid, and its frame is shown
 * once it returns true. A query that finds nothing throws a Refusal, so the next frame is not
 * opened. The period level has to load first, because it stores mYear, which the queries below it
 * bind. The selection frame is built in two stages, so that a derived query can put its own rows
 * in between.
 */
#include "ledger/forms/Qry_TB.h"
#include "ledger/forms/Account_Type_Checks.h"
#include "ledger/forms/TB_Grid_Kit.h"

#include "app/App_Conn.h"
#include "app/kit/Form_Utilities.h"
#include "app/Header_Checks.h"
#include "app/kit/Listing_Kit.h"
#include "app/kit/Lov_Access.h"
#include "app/Session_State.h"
#include "app/Text_Reports.h"
#include "app/Ledger_Read.h"
#include "ledger/forms/Document_Opener.h"
#include "app/kit/Report_Dialog.h"
#include "platform/db/Refusal.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form_Kit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Key_Codes.h"
#include "platform/ui/Message_Box.h"
#include "platform/ui/PrintGrid.h"
#include "platform/ui/VSFlexGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace orv::ui;
using orv::money::PaiseText;
using namespace orv::ledger::tb;

namespace {

const QString kNoRecords = QStringLiteral("There are no records matching this query criteria.");
// The team and location totals refuse with this spelling, the GL, period run and document levels
// with the one above.
const QString kNoRecordsCaps = QStringLiteral("There Are No Records Matching This Query Criteria.");

} // namespace

// First stage of construction: the selection frame with its company row and nothing more. rows_
// stays alive so that the derived constructor can add rows, and that constructor then has to call
// Finish_Selection, which puts the frame into the outer layout and creates the levels.
Qry_TB::Qry_TB(const QString& title, Kind_Tag) {
    setWindowTitle(title);
    outer_ = new QVBoxLayout(this);

    // Selection
    frame_main = Named(new QFrame(this), "frame_main");
    mainBox_ = new QVBoxLayout(frame_main);
    fields_ = Named(new QFrame(frame_main), "frame");
    rows_ = std::make_unique<Form_Rows>(fields_, true);
    const Pick_Row company = rows_->Pick("txt_company", "cmd_company", QStringLiteral("Company"), {.readOnly = true});
    txt_company = company.box;
    cmd_company = company.button;
    On(cmd_company, &QPushButton::clicked, this, [this] { Company_Pick(); });
}

// Defined here and not in the header, because destroying the unique_ptr to Form_Rows needs the
// complete type.
Qry_TB::~Qry_TB() = default;

// Second stage, to be called once, after the kind has added its own rows. The order of the calls
// is the order on screen: the memorandum check comes last among the fields, then the buttons, then
// the levels below the selection frame. The two callbacks let a kind put extra widgets into the
// period and the document frame.
void Qry_TB::Finish_Selection(const char* view, const char* close, const Level_Names& names,
                              const std::function<void(QVBoxLayout&)>& prdExtras,
                              const std::function<void(QVBoxLayout&)>& detExtras) {
    chk_memjv = rows_->Check("chk_memjv", QStringLiteral("Include Memorandum JV"));
    mainBox_->addWidget(fields_);
    Button_Strip strip(frame_main, *mainBox_);
    cmd_View = strip.Add(view, "VIEW", QStringLiteral("View"), [this] { cmd_View_Click(); });
    Cmd_Close = strip.Add(close, "CLOSE", QStringLiteral("Close"), [this] { Unload(); });
    outer_->addWidget(frame_main);
    Build_Levels(*outer_, names, prdExtras, detExtras);
    // The row builder is finished with here. Selection_Rows() dereferences this pointer, so it
    // must not be called after this point.
    rows_.reset();
}

// The plain trial balance goes through the same two stages as a derived kind: it delegates for the
// company row, adds period, run, code range and account types, then finishes. The signal
// connections stand after Finish_Selection because Fra_ShowDoc and txtNarration are created by the
// callbacks handed to it.
Qry_TB::Qry_TB() : Qry_TB(QStringLiteral("Trial Balance"), Kind_Tag{}) {
    Form_Rows& rows = Selection_Rows();
    QWidget* fields = Selection_Frame();
    dtp_prd = rows.Date("dtp_prd", QStringLiteral("Upto Period"));
    dtp_prd->Set_Custom_Format(QStringLiteral("MMM-yyyy"));
    Txt_Supl = rows.Text("Txt_Supl", QStringLiteral("Supl No"), {.max = 2, .width = 40});
    glRange_ = Gl_Code_Range::Add(rows, false);
    txt_glcode_from = glRange_.from;
    Cmd_GLCode_From = glRange_.fromButton;
    txt_glcode_to = glRange_.to;
    Cmd_GLCode_To = glRange_.toButton;
    accTypes_ = Account_Type_Checks::Add(rows, fields);
    Chk_Asset = accTypes_.asset;
    Chk_Liab = accTypes_.liabilities;
    Chk_Inc = accTypes_.income;
    Chk_Exp = accTypes_.expenses;
    Finish_Selection(
        "cmd_View", "Cmd_Close", {"Cmd_GL", "Cmd_Export_GL"},
        [this](QVBoxLayout& v) {
            // The buttons come back in the order of the list, so o[0] is opt_All and o[1] is
            // Opt_prd; changing the list means changing these indexes too.
            std::vector<QRadioButton*> o;
            Fra_ShowDoc = Option_Frame(frame_prd, "Fra_ShowDoc",
                                       {{"opt_All", "Show All Documents"}, {"Opt_prd", "Show Document of Period"}}, o);
            opt_All = o[0];
            Opt_prd = o[1];
            Opt_prd->setChecked(true);
            v.addWidget(Fra_ShowDoc);
        },
        [this](QVBoxLayout& v) {
            txtNarration = Named(new QTextEdit(frame_det), "txtNarration");
            txtNarration->setReadOnly(true);
            txtNarration->setMaximumHeight(60);
            v.addWidget(txtNarration);
        });

    On(Cmd_GLCode_From, &QPushButton::clicked, this, [this] { GL_Pick(true); });
    On(Cmd_GLCode_To, &QPushButton::clicked, this, [this] { GL_Pick(false); });
    // The period level's own options have a meaning just while the GL level is broken up by
    // period, so their frame follows Opt_Period. Hiding the frame does not reset the buttons in
    // it, which is why the code further down tests the GL-level option first.
    On(Opt_Period, &QRadioButton::toggled, this, [this](bool) { fr_opt->setVisible(Opt_Period->isChecked()); });
    // The choice between all documents and those of one period matters when a period row leads
    // straight to its lines, not by way of teams or locations.
    On(opt_prd_doc, &QRadioButton::toggled, this, [this](bool) { Fra_ShowDoc->setVisible(opt_prd_doc->isChecked()); });

    // Keeps the narration in step with the current line. Row 0 or less is no line and clears the
    // text; a move between columns of the same row leaves it alone.
    On(VSF_Det, &VSFlexGrid::AfterRowColChange, this, [this](int oldRow, int, int newRow, int) {
        if (newRow <= 0) txtNarration->clear();
        else if (newRow != oldRow && newRow < VSF_Det->Rows())
            txtNarration->setPlainText(VSF_Det->TextMatrix(newRow, det_cols::Particulars));
    });
}

void Qry_TB::Form_Load() {
    Reset_Levels("Cmd_Export_GL");
    fr_opt->setVisible(true);
    Fra_ShowDoc->setVisible(true);
}

// ---- Selection

void Qry_TB::Company_Pick() { Pick_Company(txt_company); }

QStringList Qry_TB::Get_Acc_Type_List() const { return accTypes_.Types(); }

namespace {
// Turns the account types into bind values for the IN condition on the GL master.
QVariantList As_Values(const QStringList& list) {
    QVariantList v;
    for (const QString& s : list) v << s;
    return v;
}
} // namespace

// The pick list is narrowed to the account types ticked at the moment of the click.
void Qry_TB::GL_Pick(bool from) { glRange_.Pick(from, Get_Acc_Type_List()); }

// Finds the start of the financial year that contains the date. The start is compared with the
// following day, so a year starting on the date itself counts: for 1 April the test is start < 2
// April. Should several years match, the earliest start is taken, since the rows are sorted and
// the first is read. Without a matching row the date itself is returned, and the balances then run
// from the upto period alone.
QDate Qry_TB::Get_Company_Year_Start(int company, const QDate& date) {
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT GC_YEAR_START_DATE FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? "
                           "AND GC_YEAR_START_DATE < ? AND GC_YEAR_END_DATE >= ? ORDER BY GC_YEAR_START_DATE"),
            {company, date.addDays(1), date});
    return rs.RecordCount() ? rs["GC_YEAR_START_DATE"].Date() : date;
}

// ---- GL level

void Qry_TB::cmd_View_Click() {
    // The loader and the heading are handed over as callbacks; the heading names the company, the
    // month and whether memorandum journals are counted.
    Show_GL_Level([this] { Load_GL_Grid(); }, [this] {
        return QStringLiteral("Company : ") + txt_company->text() + QStringLiteral("   For Period : ") +
               Month_Text(dtp_prd->Value()) + (chk_memjv->isChecked() ? QStringLiteral("  (Memo JV Included)") : QString());
    });
}

// Reads the selection, asks for the balances of the codes in range and fills the GL grid. The
// range check and the company check both come before the database is read.
void Qry_TB::Load_GL_Grid() {
    const QString glFrom = txt_glcode_from->text().trimmed();
    const QString glTo = txt_glcode_to->text().trimmed();
    glRange_.Check();
    Wait_Cursor wait;
    const QDate upto = Upto_Period();
    if (Tag(txt_company).isEmpty()) throw orv::db::Refusal(QStringLiteral("Select Company"), vbCritical).Focus(cmd_company);
    const int company = Company();
    const QDate yearStart = Get_Company_Year_Start(company, upto);

    // Opening from the year's first run only; movements of the runs up to
    // the number asked for in every period; memorandum movements of the
    // upto period apart.
    orv::ledger::Gl_Selection gls;
    gls.from = glFrom;
    gls.to = glTo;
    gls.master.And(orv::db::In(QStringLiteral("GM_ACC_TYPE"), As_Values(Get_Acc_Type_List())));
    gls.master.And(Get_Salary_GL_Filter(QStringLiteral("GM")));
    std::vector<orv::ledger::Gl_Balance> found = orv::ledger::Gl_Balances(
        App_Conn(), company, {{yearStart, QStringLiteral("00")}, {upto, Txt_Supl->text()}, true}, gls);
    // Empty balances are dropped before the test below, so a selection whose codes are all empty
    // refuses in the same way as one that matches no code.
    std::erase_if(found, [](const orv::ledger::Gl_Balance& b) { return b.Empty(); });
    if (found.empty()) throw orv::db::Refusal(kNoRecords, vbInformation);
    // The memorandum movements arrive apart from the others, so the tick takes effect here, in the
    // debits and credits; the openings are the same with or without it.
    const bool memo = chk_memjv->isChecked();
    std::vector<Gl_Row> rows;
    for (const orv::ledger::Gl_Balance& b : found)
        rows.push_back({b.glCode, b.glDesc, b.openingDr, b.openingCr, b.Debits(memo), b.Credits(memo)});
    Fill_GL_Grid(rows);
}

bool Qry_TB::Year_Level_Groups() const { return Opt_Team->isChecked() || Opt_Location->isChecked(); }

// Opening another GL code hides the team and document frames first, since they would still show
// figures of the code opened before. They stay hidden if the load refuses. The total row belongs
// to no single code and is ignored.
void Qry_TB::VSF_GL_DblClick() {
    if (Is_Total_Row(*VSF_GL, VSF_GL->Row())) return;
    fr_opt->setVisible(Opt_Period->isChecked());
    frame_team->hide();
    frame_det->hide();
    if (Load_Period_Grid()) Show_Period_Frame();
}

// ---- Period level

bool Qry_TB::Load_Period_Grid() {
    // Sets up the columns for the chosen option, works out the financial year of the upto period
    // and then loads either runs by period or team and location totals for the year. A row without
    // a GL code gives false.
    Wait_Cursor wait;
    const QDate upto = Upto_Period();
    Setup_Period_Grid(*VSF_Per, !Year_Level_Groups(), Opt_Location->isChecked());
    const QString gl = Gl_Code();
    if (gl.isEmpty()) return false;
    orv::db::Recordset cal(App_Conn());
    // The inner query picks the latest year that has the upto period, the outer one the first
    // period of that year. If the period is in no year, the inner query yields NULL, the
    // comparison matches nothing and the refusal below follows.
    cal.Open(QStringLiteral(
                 "SELECT GC_YEAR, MIN(GC_PERIOD) AS MIN_GC_PERIOD FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = "
                 "(SELECT MAX(GC_YEAR) FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_PERIOD = ?) "
                 "GROUP BY GC_YEAR"),
             {Company(), Company(), upto});
    if (cal.RecordCount() == 0) {
        // Without a calendar row for the period there is no year to break up.
        throw orv::db::Refusal(kNoRecords, vbInformation);
    }
    // Kept in a member because the team totals and the document lines, loaded by later clicks, are
    // limited to this same year.
    mYear = cal["GC_YEAR"].Str();
    const QDate yearStart = cal["MIN_GC_PERIOD"].Date();
    return Year_Level_Groups() ? Load_Year_Groups(gl, upto) : Load_Period_Breakup(gl, upto, yearStart);
}

bool Qry_TB::Load_Period_Breakup(const QString& gl, const QDate& upto, const QDate& yearStart) {
    // Every run of the earlier periods, the upto period's runs asked for.
    orv::ledger::Gl_Selection one;
    // A range that starts and ends at the same code selects just that code.
    one.from = one.to = gl;
    const std::vector<orv::ledger::Run_Balance> runs = orv::ledger::Run_Balances(
        App_Conn(), Company(), {{yearStart, QStringLiteral("00")}, {upto, Txt_Supl->text()}}, one);
    if (runs.empty()) throw orv::db::Refusal(kNoRecords, vbInformation);
    Lbl_GL->setText(QStringLiteral("GL Code : ") + gl + QStringLiteral(" ") + Gl_Desc());
    // The memorandum journals, when asked for, in the upto period's runs only.
    const bool memo = chk_memjv->isChecked();
    std::vector<Run_Row> rows;
    for (const orv::ledger::Run_Balance& r : runs) {
        // With June as the upto period, a June run of debit 1000 and memorandum debit 500 shows
        // 1500, while an April run with the same figures stays at 1000.
        const bool withMemo = memo && r.period == upto;
        rows.push_back({r.period, r.suplNo, r.openingDr, r.openingCr, r.dr + (withMemo ? r.memoDr : 0),
                        r.cr + (withMemo ? r.memoCr : 0)});
    }
    Fill_Run_Rows(rows);
    return true;
}

namespace {

// Sums of a GL's posted lines by team or location, the lines without a
// known code under "0", "Not Defined"; memorandum journals only in the upto
// period, and only when asked for. The sums come back in paise.
struct Group_Query {
    QString sql;
    QVariantList values;
};
// Builds the part of the query that the year totals and the one-period totals share. The text
// stops inside the WHERE clause, so a caller first appends its own AND conditions with their
// values and then kGroupTail.
Group_Query Team_Groups(int lookupType, const QString& chargeColumn, const QString& gl, int company,
                        const QString& year, const QDate& upto, bool memo) {
    Group_Query q;
    // The left join keeps lines whose code the lookup lacks. COALESCE around TRX_DOCCODE matters
    // because NULL <> '21' is not true in SQL, and lines of a type without a document code would
    // drop out. The arguments go into one arg() call, which replaces the markers in a single pass
    // and leaves the inserted text untouched.
    q.sql = QStringLiteral(
                "SELECT COALESCE(SM_CODE, '0') AS GCODE, COALESCE(SM_DESC, 'Not Defined') AS GNAME, %3 AS DR, %4 AS CR "
                "FROM ZB_FIN_TRXMAIN JOIN ZB_TRXTYPE ON TRX_COMPANY = TM_SRC_COMPANY AND TRX_TYPE = TM_TRXTYPE "
                "LEFT JOIN ZB_SUNDRYMST ON SM_RECTYPE = ? AND SM_CODE = %1 "
                "WHERE TM_GLCODE = ? AND TM_SRC_COMPANY = ? AND TM_YEAR = ? AND TM_PERIOD <= ? "
                "AND TM_FINALISED_FLG = 'Y' AND (COALESCE(TRX_DOCCODE, '') <> '21'%2)")
                .arg(chargeColumn, memo ? QStringLiteral(" OR TM_PERIOD = ?") : QString(),
                     orv::money::Sum_Paise_Sql(
                         App_Conn(), QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN COALESCE(TM_AMOUNT_CONVERTED, 0) ELSE 0 END")),
                     orv::money::Sum_Paise_Sql(
                         App_Conn(), QStringLiteral("CASE WHEN TM_DRCR_FLG = 'C' THEN COALESCE(TM_AMOUNT_CONVERTED, 0) ELSE 0 END")));
    // The values follow the question marks in the text: the lookup type stands first because the
    // join condition comes before the WHERE clause, and the optional second upto comes last, where
    // the %2 part ends. Values of appended conditions go after these.
    q.values = {lookupType, gl, company, year, upto};
    if (memo) q.values << upto;
    return q;
}
// Kept apart from the query because conditions have to be added before it. The order is by name,
// so "Not Defined" sorts among the other names and not at the end.
const char* kGroupTail = " GROUP BY COALESCE(SM_CODE, '0'), COALESCE(SM_DESC, 'Not Defined') "
                         "ORDER BY COALESCE(SM_DESC, 'Not Defined')";

std::vector<orv::ledger::Code_Total> Code_Totals_Of(orv::db::Recordset& rs) {
    std::vector<orv::ledger::Code_Total> rows;
    for (; !rs.Eof(); rs.MoveNext()) rows.push_back({rs["GCODE"].Str(), rs["GNAME"].Str(), rs["DR"].Lng(), rs["CR"].Lng()});
    return rows;
}

} // namespace

// One total per team or location from the year's start to the upto period. The run limit holds in
// each period: with run 01 asked for, runs 00 and 01 of April count and run 02 of April does not.
bool Qry_TB::Load_Year_Groups(const QString& gl, const QDate& upto) {
    const bool team = Opt_Team->isChecked();
    Group_Query q = Team_Groups(team ? 10 : 6,
                                team ? QStringLiteral("TM_CHARGE_TEAM") : QStringLiteral("TM_CHARGE_LOC"), gl, Company(),
                                mYear, upto, chk_memjv->isChecked());
    q.sql += QStringLiteral(" AND TM_SUPL_NO <= ?") + QString::fromLatin1(kGroupTail);
    q.values << Txt_Supl->text();
    orv::db::Recordset rs(App_Conn());
    rs.Open(q.sql, q.values);
    if (rs.RecordCount() == 0) throw orv::db::Refusal(kNoRecordsCaps, vbInformation);
    Lbl_GL->setText(QStringLiteral("GL Code : ") + gl + QStringLiteral(" ") + Gl_Desc());
    Fill_Group_Rows(Code_Totals_Of(rs), false);
    return true;
}

// A period row leads to team or location totals when both levels ask for them, otherwise straight
// to the lines. Opt_Period has to be tested as well, since opt_prd_team or opt_prd_loc can still
// be checked from an earlier drill while the GL level shows teams.
void Qry_TB::VSF_Per_DblClick() {
    if (Is_Total_Row(*VSF_Per, VSF_Per->Row())) return;
    if (Opt_Period->isChecked() && (opt_prd_team->isChecked() || opt_prd_loc->isChecked())) {
        if (Load_Team_Grid()) Show_Team_Frame();
        return;
    }
    if (Load_Document_Grid()) Show_Lines();
}

// ---- Team or location totals of one period

bool Qry_TB::Load_Team_Grid() {
    // Splits the run on the current period row by team or location. A row without a valid period
    // gives false, and the team frame is then not shown.
    Wait_Cursor wait;
    const QDate upto = Upto_Period();
    Setup_Team_Grid(*vsf_team, opt_prd_loc->isChecked());
    const int pr = VSF_Per->Row();
    const QDate period = Row_Period(pr);
    if (!period.isValid()) return false;
    const bool team = opt_prd_team->isChecked();
    mLookupType = team ? 10 : 6;
    mChargeColumn = team ? QStringLiteral("TM_CHARGE_TEAM") : QStringLiteral("TM_CHARGE_LOC");
    const QString gl = Gl_Code();
    Group_Query q = Team_Groups(mLookupType, mChargeColumn, gl, Company(), mYear, upto, chk_memjv->isChecked());
    // Narrows the shared query to the one period and run of the row. The two values are appended
    // in the order of their question marks.
    q.sql += QStringLiteral(" AND TM_PERIOD = ? AND TM_SUPL_NO = ?") + QString::fromLatin1(kGroupTail);
    q.values << period << VSF_Per->TextMatrix(pr, per_cols::Supl);
    orv::db::Recordset rs(App_Conn());
    rs.Open(q.sql, q.values);
    // The period grid and its button are enabled again before the refusal, so that another row can
    // be picked afterwards.
    if (rs.RecordCount() == 0) {
        VSF_Per->setEnabled(true);
        cmd_prd->setEnabled(true);
        throw orv::db::Refusal(kNoRecordsCaps, vbInformation);
    }
    lbl_team->setText(QStringLiteral("GL Code : ") + gl + QStringLiteral(" ") + Gl_Desc() +
                      QStringLiteral("  For Period : ") + Month_Text(period));
    Fill_Team_Rows(Code_Totals_Of(rs), false);
    return true;
}

void Qry_TB::vsf_team_DblClick() {
    // No row check is needed here: Load_Document_Grid itself refuses a team row that is out of
    // range or a subtotal.
    if (Load_Document_Grid()) Show_Lines();
}

// ---- Documents

bool Qry_TB::Load_Document_Grid() {
    // Loads the posted lines behind the current row. The conditions common to all cases go in
    // first, then those of the one case that applies: a year total by team or location, a team or
    // location of one period, one period's run, or one run across the periods.
    const QDate upto = Upto_Period();
    Setup_Document_Grid(true);
    const int pr = VSF_Per->Row();
    if (pr < 1 || pr >= VSF_Per->Rows() || VSF_Per->TextMatrix(pr, per_cols::Period).isEmpty()) return false;
    Wait_Cursor wait;
    const bool memo = chk_memjv->isChecked();
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("TM_GLCODE = ?", {Gl_Code()}));
    f.And(orv::db::Sql_Filter::Literal("TM_CHARGE_COMPANY = ?", {Company()}));
    if (memo) f.And(orv::db::Sql_Filter::Literal("TM_YEAR = ? AND TM_PERIOD <= ?", {mYear, upto}));
    f.And(orv::db::Sql_Filter::Literal("TM_FINALISED_FLG = 'Y'"));
    if (memo) f.And(orv::db::Sql_Filter::Literal("(COALESCE(TRX_DOCCODE, '') <> '21' OR TM_PERIOD = ?)", {upto}));
    else f.And(orv::db::Sql_Filter::Literal("COALESCE(TRX_DOCCODE, '') <> '21'"));

    // The lines of a team or location row; the "Not Defined" row ("0")
    // stands for the lines without a code or with one the lookup lacks.
    const auto groupLines = [&](bool team, const QString& code) {
        const QString column = team ? QStringLiteral("TM_CHARGE_TEAM") : QStringLiteral("TM_CHARGE_LOC");
        const int lookup = team ? 10 : 6;
        // Mirrors how the totals fill their "Not Defined" row: NULL, "0" and codes missing from
        // the lookup all land there. A plain comparison with "0" would miss the first and the last
        // of these.
        if (code == QLatin1String("0"))
            f.And(orv::db::Sql_Filter::Of_Columns("(%1 IS NULL OR %1 = '0' OR NOT EXISTS (SELECT 1 FROM ZB_SUNDRYMST "
                                                  "WHERE SM_RECTYPE = ? AND SM_CODE = %1))",
                                                  {column}, {lookup}));
        else
            f.And(orv::db::Equal(column, code));
    };
    const QString perSupl = VSF_Per->TextMatrix(pr, per_cols::Supl);
    // The GL-level options are tested first because the period-level buttons can still hold an
    // earlier choice that no longer applies.
    if (Opt_Team->isChecked() || Opt_Location->isChecked()) {
        groupLines(Opt_Team->isChecked(), VSF_Per->TextMatrix(pr, per_cols::GroupCode));
        // The runs the totals of the row counted, so that the lines add up to it.
        f.And(orv::db::Sql_Filter::Literal("TM_SUPL_NO <= ?", {Txt_Supl->text()}));
        // Nothing else in this case limits the period. With memorandum journals included the same
        // condition has been added above.
        if (!memo) f.And(orv::db::Sql_Filter::Literal("TM_YEAR = ? AND TM_PERIOD <= ?", {mYear, upto}));
    } else if (opt_prd_team->isChecked() || opt_prd_loc->isChecked()) {
        const int tr = vsf_team->Row();
        // The total row and a missing selection name no team or location, so there are no lines to
        // look for.
        if (tr < 1 || tr >= vsf_team->Rows() || vsf_team->IsSubtotal(tr)) throw orv::db::Refusal(kNoRecords, vbInformation);
        groupLines(opt_prd_team->isChecked(), vsf_team->TextMatrix(tr, team_cols::Code));
        f.And(orv::db::Sql_Filter::Literal("TM_PERIOD = ? AND TM_SUPL_NO = ?", {Row_Period(pr), perSupl}));
    } else if (Opt_prd->isChecked()) {
        f.And(orv::db::Sql_Filter::Literal("TM_PERIOD = ? AND TM_SUPL_NO = ?", {Row_Period(pr), perSupl}));
    } else {
        // All documents of the clicked row's run, from the period in the grid's first row up to
        // the upto period. If that row is April, the upto period June and the clicked run 01, the
        // lines of run 01 in April, May and June are listed.
        f.And(orv::db::Sql_Filter::Literal("TM_PERIOD >= ? AND TM_PERIOD <= ? AND TM_SUPL_NO = ?",
              {Row_Period(1), upto, perSupl}));
    }
    orv::db::Recordset rs(App_Conn());
    // The filter text is appended to a condition that is always true, so it can begin with AND.
    // Sorting by transaction and serial number after the document number keeps the lines of one
    // document together and in order.
    rs.Open(QStringLiteral("SELECT TM_TRXID, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_PARTYCODE, TM_PARTICULARS, "
                           "TM_DRCR_FLG, COALESCE(TM_AMOUNT_CONVERTED, 0) AS LINE_AMOUNT, TM_PARTYTYPE, TM_JVTRX, TM_ENTERED_BY, "
                           "TM_ENTRYDATE, TM_STORY, TM_STATUS FROM ZB_FIN_TRXMAIN JOIN ZB_TRXTYPE "
                           "ON TRX_COMPANY = TM_SRC_COMPANY AND TRX_TYPE = TM_TRXTYPE WHERE 1 = 1") +
                f.Sql() + QStringLiteral(" ORDER BY TM_TRXTYPE, TM_DOCNO, TM_TRXID, TM_SRNO"),
            f.Values());
    if (rs.RecordCount() == 0) throw orv::db::Refusal(kNoRecords, vbInformation);
    Grow_Grid_Rows(*VSF_Det, rs.RecordCount(), 0);
    // Row 0 is the heading, so the lines start at row 1.
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        // The document code is looked up when the line is opened.
        Put_Line(row, orv::ledger::Breakdown_Line_Of(rs));
        VSF_Det->SetTextMatrix(row, det_cols::EnteredDate, Date_Cell_Text(rs["TM_ENTRYDATE"].Date()));
        // The grid shows a red star where a line has a story, not the story itself.
        if (!rs["TM_STORY"].Str().isEmpty()) {
            VSF_Det->SetTextMatrix(row, det_cols::Story, QStringLiteral("*"));
            VSF_Det->SetCell(Grid_Cell::Fore_Color, row, det_cols::Story, QColor(255, 0, 0));
            VSF_Det->SetCell(Grid_Cell::Font_Bold, row, det_cols::Story, true);
        }
        VSF_Det->SetTextMatrix(row, det_cols::Status,
                               rs["TM_STATUS"].Str() == QLatin1String("R") ? QStringLiteral("Reversed") : QString());
    }
    Add_Total_Row(*VSF_Det, {det_cols::AmountDr, det_cols::AmountCr});
    // Set here as well because the row-change handler does nothing when the current row keeps its
    // number after a reload.
    txtNarration->setPlainText(VSF_Det->TextMatrix(1, det_cols::Particulars));
    return true;
}

void Qry_TB::Show_Lines() {
    // Passes on what each level was grouped by, the GL level first and the period level second.
    Show_Document_Frame(Opt_Team->isChecked() ? Group::Team : Opt_Location->isChecked() ? Group::Location : Group::None,
                        opt_prd_team->isChecked() ? Group::Team : opt_prd_loc->isChecked() ? Group::Location : Group::None);
}

void Qry_TB::VSF_Det_DblClick() {
    const int r = VSF_Det->Row();
    // Rows without a transaction id, and clicks outside the lines, open nothing.
    if (r < 1 || r >= VSF_Det->Rows() || VSF_Det->TextMatrix(r, det_cols::TrxId).isEmpty()) return;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT TRX_DOCCODE FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? AND TRX_TYPE = ?"),
            {Company(), VSF_Det->TextMatrix(r, det_cols::TrxType)});
    // The code is written into the row before Open_Line_Document, which is handed just the row
    // number. If the type is not found the cell stays as it was.
    if (rs.RecordCount()) VSF_Det->SetTextMatrix(r, det_cols::DocCode, rs["TRX_DOCCODE"].Str().trimmed());
    Open_Line_Document(r);
}

// ---- Closing a level

bool Qry_TB::Lines_From_Team() const {
    // The options alone do not settle it, as they can be changed later, so the team frame must
    // also be open. isHidden() reports an explicit hide, whereas isVisible() would also be false
    // while a parent window is not shown.
    return Opt_Period->isChecked() && (opt_prd_team->isChecked() || opt_prd_loc->isChecked()) && !frame_team->isHidden();
}
