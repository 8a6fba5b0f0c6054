// Pkg_Fin_Open_close, the asset-year close and Post_GL: the life of a
// company's year on the database's side. Every routine checks what it relies
// on inside its own transaction, under the exclusive lock of the year, so a
// form's check made earlier cannot leave a gap.
#include "server/Open_Close.h"

#include "platform/db/Column_Rules.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "server/Depreciation_Engine.h"
#include "server/Routines.h"
#include "server/Year_Balances.h"

namespace orv::server {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::ProcParam;
using orv::db::Recordset;
using orv::db::Row;
using orv::ledger::Lock_Year;
using orv::ledger::Period_Text;
using orv::ledger::Refuse_Open_Close;

namespace {

// Each routine of this package builds its own name from this prefix for its argument errors, and
// Register_Open_Close_Routines builds the registered key from it, so the two texts stay equal only
// while both use it.
const QString kPkg = QStringLiteral("Pkg_Fin_Open_close.");
// The calendar rows of one company's year.
const QString kYearKey = QStringLiteral("GC_COMPANY = ? AND GC_YEAR = ?");

// Both callers, OpenPeriod and ClosePeriod, have been through LockRun before this, so the year is
// locked and the run's row is known to exist. A new caller has to do the same, because nothing is
// checked here.
void Set_Run_Status(Connection& c, int company, const QDate& period, const QString& supl, const QString& status) {
    Row(QStringLiteral("ZB_FIN_PERIOD_STATUS"))
        .Set(QStringLiteral("GS_PERIOD_STATUS"), status)
        .Update_Any(c, QStringLiteral("GS_COMPANY = ? AND GS_PERIOD = ? AND GS_SUPPL_NO = ?"), {company, period, supl});
}

// TextArg raises this for a blank value, so an empty argument reads to the caller like a missing
// one. The routine's name goes in as the error's source too.
[[noreturn]] void BadArguments(const QString& routine) {
    throw DbError(orv::db::ErrGeneric, QStringLiteral("wrong number or types of arguments in call to '%1'").arg(routine),
                  routine);
}

int CompanyArg(const QString& routine, const std::vector<ProcParam>& p, size_t i) {
    return static_cast<int>(orv::db::Param_Whole(routine, p, i));
}

QDate DateArg(const QString& routine, const std::vector<ProcParam>& p, size_t i) { return orv::db::Param_Date(routine, p, i); }

// The index is not checked here, so RequireParams has to run first with a count that covers i.
// Blanks are trimmed before the width is measured: "2024 " passes a width of 4 as "2024", while
// "20245" is refused rather than cut short.
QString TextArg(const QString& routine, const std::vector<ProcParam>& p, size_t i, int width) {
    const QString s = p[i].Value.toString().trimmed();
    if (s.isEmpty()) BadArguments(routine);
    if (const qsizetype actual = orv::db::Text_Width(s); actual > width)
        throw DbError(orv::db::ErrOverflow,
                      QStringLiteral("value too large for column (actual: %1, maximum: %2)").arg(actual).arg(width),
                      routine);
    return s;
}

QString RunText(const QDate& period, const QString& suplNo, int company) {
    return QStringLiteral("period %1 run %2 of company %3").arg(Period_Text(period), suplNo).arg(company);
}

// The run's status row: its year and status. Refuses a run that does not exist.
struct Run_Row {
    // The status is "O" for an open run and "C" for a closed one. The year is the key that
    // Lock_Year needs, which a caller naming only a period and run does not have.
    QString year, status;
};
// Throws when the run is missing, so a caller may ignore the result and use the call purely as an
// existence check, as TransferBalances does for its source run. With forUpdate the connection's
// own locking clause is added to the select.
Run_Row ReadRun(Connection& c, int company, const QDate& period, const QString& suplNo, bool forUpdate) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GS_YEAR, GS_PERIOD_STATUS FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? "
                           "AND GS_PERIOD = ? AND GS_SUPPL_NO = ?") +
                (forUpdate ? c.ForUpdate() : QString()),
            {company, period, suplNo});
    if (rs.RecordCount() == 0)
        Refuse_Open_Close(QStringLiteral("There is no %1").arg(RunText(period, suplNo, company)));
    return {rs["GS_YEAR"].Str(), rs["GS_PERIOD_STATUS"].Str()};
}

// The run's year, locked; then its status row read again under the lock.
Run_Row LockRun(Connection& c, int company, const QDate& period, const QString& suplNo) {
    // The lock is taken by year, and only the run's row tells the year, so the first read has to
    // happen unlocked. Its status may be out of date by the time the lock is granted; that is why
    // only the second read is returned. The second read also asks for the row lock, and on
    // PostgreSQL posting holds that same row shared until it commits.
    Lock_Year(c, company, ReadRun(c, company, period, suplNo, false).year);
    return ReadRun(c, company, period, suplNo, true);
}

// The year's calendar statuses; refuses a year the company has not defined.
struct Year_Row {
    // Both are year-wide values, though the calendar has one row per period: the updates in these
    // routines write them to all rows of the year at once. An empty trxEntryClosed counts as not
    // closed, since CloseYear accepts only "Y".
    QString status, trxEntryClosed;
    // Supplementary runs count as well as run "00". Twelve periods with one extra run that is
    // still open give runs 13 and openRuns 1. A year that is defined but was never opened has runs
    // 0.
    int runs = 0, openRuns = 0;
};
Year_Row ReadYear(Connection& c, int company, const QString& year) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GC_YEAR_STATUS, GC_CLOSE_TRXENTRY_YN FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? "
                           "AND GC_YEAR = ? ORDER BY GC_PERIOD_NO"),
            {company, year});
    if (rs.RecordCount() == 0) Refuse_Open_Close(QStringLiteral("Year %1 is not defined for company %2").arg(year).arg(company));
    // The first period's row speaks for the whole year. The values are copied out here because the
    // same recordset is opened again just below for the counts.
    Year_Row y{rs["GC_YEAR_STATUS"].Str(), rs["GC_CLOSE_TRXENTRY_YN"].Str()};
    // An aggregate without GROUP BY gives one row even when nothing matches, so no row count is
    // tested here.
    rs.Open(QStringLiteral("SELECT COUNT(*) AS RUNS, SUM(CASE WHEN GS_PERIOD_STATUS = 'O' THEN 1 ELSE 0 END) AS OPEN_RUNS "
                           "FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_YEAR = ?"),
            {company, year});
    y.runs = rs["RUNS"].Int();
    y.openRuns = rs["OPEN_RUNS"].Int();
    return y;
}

// The order matters: the later years open from this year's last closings, so the year itself must
// be carried through first. The caller must already hold the year's lock, and must have written
// its own changes to runs or movements before calling.
void CarryOn(Connection& c, int company, const QString& year) {
    orv::ledger::Carry_Through_Year(c, company, year);
    orv::ledger::Carry_Into_Later_Years(c, company, year);
}

// Relies on the calendar already holding the year's periods, since the runs are copied from it:
// twelve calendar rows give twelve status rows. The lock comes before the check for existing runs;
// otherwise two callers could both count none and both insert.
void OpenYear(Connection& c, std::vector<ProcParam>& p) {
    const QString name = kPkg + QStringLiteral("Open_year");
    RequireParams(name, p, 2);
    const int company = CompanyArg(name, p, 0);
    const QString year = TextArg(name, p, 1, 4);
    Lock_Year(c, company, year);
    const Year_Row y = ReadYear(c, company, year);
    // The existence of runs is the test, not the year's status, so a year that was opened and
    // later closed is refused as well.
    if (y.runs > 0) Refuse_Open_Close(QStringLiteral("Year %1 of company %2 has been opened already").arg(year).arg(company));
    // Transaction entry and the asset year open with the year: the later
    // steps close them.
    Row(QStringLiteral("ZB_FIN_CALENDER"))
        .Set({{"GC_YEAR_STATUS", QStringLiteral("O")},
              {"GC_CLOSE_TRXENTRY_YN", QStringLiteral("N")},
              {"GC_ASSETYEAR_STATUS", QStringLiteral("O")}})
        .Update_Any(c, kYearKey, {company, year});
    // Run "00" of every period, closed until the period is opened.
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_PERIOD_STATUS (GS_COMPANY, GS_YEAR, GS_PERIOD_NO, GS_PERIOD, GS_SUPPL_NO, "
                             "GS_PERIOD_STATUS, GS_PERIOD_START_DATE, GS_PERIOD_END_DATE) "
                             "SELECT GC_COMPANY, GC_YEAR, GC_PERIOD_NO, GC_PERIOD, '00', 'C', GC_PERIOD_START_DATE, "
                             "GC_PERIOD_END_DATE FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ?"),
              {company, year});
    // Comes after the insert, because the carry works along the year's runs and they have to exist
    // first.
    CarryOn(c, company, year);
}

// Closing is refused in two steps, first for transaction entry and then for open runs, and both
// are judged under the year's lock, so no routine that takes this lock can open a run between the
// check and the update.
void CloseYear(Connection& c, std::vector<ProcParam>& p) {
    const QString name = kPkg + QStringLiteral("Close_year");
    RequireParams(name, p, 2);
    const int company = CompanyArg(name, p, 0);
    const QString year = TextArg(name, p, 1, 4);
    Lock_Year(c, company, year);
    const Year_Row y = ReadYear(c, company, year);
    if (y.trxEntryClosed != QLatin1String("Y"))
        Refuse_Open_Close(QStringLiteral("Transaction entry of year %1 of company %2 is not closed").arg(year).arg(company));
    // One open supplementary run is enough to refuse: with run "00" of each period closed and a
    // single run "01" still open, openRuns is 1.
    if (y.openRuns > 0)
        Refuse_Open_Close(QStringLiteral("Year %1 of company %2 still has an open period").arg(year).arg(company));
    Row(QStringLiteral("ZB_FIN_CALENDER"))
        .Set(QStringLiteral("GC_YEAR_STATUS"), QStringLiteral("C"))
        .Update_Any(c, kYearKey, {company, year});
    CarryOn(c, company, year);
}

// The checks run from the year down to the period: the run exists, its year is open, the year-end
// run does not exist, and no other run of the period is open. Only then is anything written.
void OpenPeriod(Connection& c, std::vector<ProcParam>& p) {
    const QString name = kPkg + QStringLiteral("Open_Period");
    RequireParams(name, p, 3);  // last_period and last_suplno: the chain knows the run before
    const int company = CompanyArg(name, p, 0);
    const QDate period = DateArg(name, p, 1);
    const QString supl = TextArg(name, p, 2, 2);
    const Run_Row run = LockRun(c, company, period, supl);
    if (ReadYear(c, company, run.year).status != QLatin1String("O"))
        Refuse_Open_Close(QStringLiteral("Year %1 of company %2 is not open").arg(run.year).arg(company));
    // Once the year-end journal's run exists the year's balances are final.
    orv::ledger::Refuse_Open_After_Year_End(c, company, run.year);
    Recordset rs(c);
    // The run itself is left out of the search, so opening a run that is already open is not
    // refused; it carries again and sets the same status. Opening run "01" while run "00" is open
    // is refused, and the message names "00".
    rs.Open(QStringLiteral("SELECT GS_SUPPL_NO FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_PERIOD = ? "
                           "AND GS_SUPPL_NO <> ? AND GS_PERIOD_STATUS = 'O' ORDER BY CAST(GS_SUPPL_NO AS INTEGER)"),
            {company, period, supl});
    if (rs.RecordCount() > 0)
        Refuse_Open_Close(QStringLiteral("Cannot open %1: run %2 of the period is open")
                              .arg(RunText(period, supl, company), rs["GS_SUPPL_NO"].Str()));
    // The carry comes first, so nothing posts into the run on stale openings.
    CarryOn(c, company, run.year);
    Set_Run_Status(c, company, period, supl, QStringLiteral("O"));
}

void ClosePeriod(Connection& c, std::vector<ProcParam>& p) {
    const QString name = kPkg + QStringLiteral("Close_Period");
    RequireParams(name, p, 3);  // the year comes from the run itself
    const int company = CompanyArg(name, p, 0);
    const QDate period = DateArg(name, p, 1);
    const QString supl = TextArg(name, p, 2, 2);
    // Called for its lock and its existence check; the result is not needed. A run that is already
    // closed passes and is simply marked closed again.
    LockRun(c, company, period, supl);
    Recordset rs(c);
    // Lines count whether the company is their source or their charge company, because posting
    // needs the run open for both; closing it for either would leave the document unpostable. A
    // null or empty flag counts as "N", the same reading posting uses: '' becomes null through
    // NULLIF, then 'N' through COALESCE. Posted ("Y") and cancelled ("C") lines do not hold the
    // run open.
    rs.Open(QStringLiteral("SELECT COUNT(*) AS ROW_COUNT FROM ZB_FIN_TRXMAIN WHERE (TM_SRC_COMPANY = ? OR TM_CHARGE_COMPANY = ?) "
                           "AND TM_PERIOD = ? AND TM_SUPL_NO = ? AND COALESCE(NULLIF(TM_FINALISED_FLG, ''), 'N') = 'N'"),
            {company, company, period, supl});
    if (rs["ROW_COUNT"].Int() > 0)
        Refuse_Open_Close(QStringLiteral("Unposted documents exist in %1: it cannot be closed").arg(RunText(period, supl, company)));
    // No carry follows, since closing a run changes its status but none of its amounts.
    Set_Run_Status(c, company, period, supl, QStringLiteral("C"));
}

// The period and run serve only to find and lock the year; the carry then covers that whole year
// and the later ones, not just the period named. LockRun is an argument of CarryOn, so it finishes
// before the carry begins.
void TransferBalancesPeriod(Connection& c, std::vector<ProcParam>& p) {
    const QString name = kPkg + QStringLiteral("Tranfer_Balances_Period");
    RequireParams(name, p, 3);
    const int company = CompanyArg(name, p, 0);
    const QDate period = DateArg(name, p, 1);
    const QString supl = TextArg(name, p, 2, 2);
    CarryOn(c, company, LockRun(c, company, period, supl).year);
}

void TransferBalances(Connection& c, std::vector<ProcParam>& p) {
    const QString name = kPkg + QStringLiteral("Transfer_Balances");
    RequireParams(name, p, 5);
    const int company = CompanyArg(name, p, 0);
    const QDate fromPeriod = DateArg(name, p, 1);
    const QString fromSupl = TextArg(name, p, 2, 2);
    const QDate toPeriod = DateArg(name, p, 3);
    const QString toSupl = TextArg(name, p, 4, 2);
    // Only the target's year is locked, because that is the year carried below. The source run is
    // merely required to exist, and its result is dropped.
    const Run_Row to = LockRun(c, company, toPeriod, toSupl);
    ReadRun(c, company, fromPeriod, fromSupl, false);
    // Openings are always the closings of the run before: carrying from any
    // other run would break the chain.
    const auto runs = orv::ledger::Runs_Of_Year(c, company, to.year);
    // The loop starts at 1 because each run is compared with the one before it in the list. With
    // runs April "00", April "01" and May "00" in that order, May "00" accepts April "01" as its
    // source and refuses April "00".
    for (size_t i = 1; i < runs.size(); ++i)
        if (runs[i].period == toPeriod && runs[i].suplNo == toSupl &&
            !(runs[i - 1].period == fromPeriod && runs[i - 1].suplNo == fromSupl))
            Refuse_Open_Close(QStringLiteral("Balances are carried into %1 from %2 only")
                                  .arg(RunText(toPeriod, toSupl, company),
                                       QStringLiteral("period %1 run %2").arg(Period_Text(runs[i - 1].period), runs[i - 1].suplNo)));
    CarryOn(c, company, to.year);
}

// No status is changed here, whatever the name suggests: both years are checked and the balances
// are carried on from the first.
void CloseYearProvisional(Connection& c, std::vector<ProcParam>& p) {
    const QString name = kPkg + QStringLiteral("Close_Year_Provisional");
    RequireParams(name, p, 3);
    const int company = CompanyArg(name, p, 0);
    const QString from = TextArg(name, p, 1, 4);
    const QString to = TextArg(name, p, 2, 4);
    if (!(from < to)) Refuse_Open_Close(QStringLiteral("Year %1 does not come before year %2").arg(from, to));
    // The earlier year is locked first, and the check above has already proved which one that is.
    // Two calls over the same pair of years therefore wait for each other in the same order and
    // cannot deadlock on these locks.
    Lock_Year(c, company, from);
    Lock_Year(c, company, to);
    if (ReadYear(c, company, from).runs == 0)
        Refuse_Open_Close(QStringLiteral("Year %1 of company %2 has never been opened").arg(from).arg(company));
    if (ReadYear(c, company, to).runs == 0)
        Refuse_Open_Close(QStringLiteral("Year %1 of company %2 has never been opened").arg(to).arg(company));
    Recordset rs(c);
    // Looks for a year with runs strictly between the two. From 2022 to 2024 is refused if 2023
    // has runs; if 2023 has none, MIN yields null, so the test below is for an empty value and not
    // for a missing row.
    rs.Open(QStringLiteral("SELECT MIN(GS_YEAR) AS MIN_GS_YEAR FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_YEAR > ? "
                           "AND GS_YEAR < ?"),
            {company, from, to});
    if (!rs["MIN_GS_YEAR"].Str().isEmpty())
        Refuse_Open_Close(QStringLiteral("Year %1 lies between years %2 and %3: the balances go from one year into the next")
                              .arg(rs["MIN_GS_YEAR"].Str(), from, to));
    // Only the first year is named, since carrying into its later years is what reaches the
    // second.
    CarryOn(c, company, from);
}

// The parameters are in the opposite order to the other routines here: the year first, then the
// company.
void CloseAssetYear(Connection& c, std::vector<ProcParam>& p) {
    const QString name = QStringLiteral("Pkg_FA_Depreciation.Close_Year");
    RequireParams(name, p, 2);
    const QString year = TextArg(name, p, 0, 4);
    const int company = CompanyArg(name, p, 1);
    Lock_Year(c, company, year);
    // Called only for its refusal of a year that the calendar does not hold; the statuses are not
    // looked at.
    ReadYear(c, company, year);
    // The depreciation goes before the status change, so if it throws, the asset year is not
    // marked closed.
    Close_Year_Depreciation(c, company, year);
    Row(QStringLiteral("ZB_FIN_CALENDER"))
        .Set(QStringLiteral("GC_ASSETYEAR_STATUS"), QStringLiteral("C"))
        .Update_Any(c, kYearKey, {company, year});
}

// The run's movements by GL (and by GL and day) from its posted lines, memo
// journals apart: the books checker's own sums, in whole paise on both
// databases, written back as the amounts they are.
QString LineSums(Connection& c, bool byDay) {
    // COALESCE matters because of the outer join: a line whose type has no match would otherwise
    // compare as null, and both the test and its NOT would fail, dropping the line from ordinary
    // and memo sums alike. As an empty code it counts as ordinary. The trim matches posting, which
    // trims the code before comparing it with 21.
    const QString memo = QStringLiteral("TRIM(COALESCE(x.TRX_DOCCODE, '')) = '21'");
    // Cuts any time of day off, so that lines of one date share a group: the text '2024-04-05
    // 10:30:00' becomes '2024-04-05'.
    const QString day = c.isPostgres() ? QStringLiteral("CAST(t.TM_DOCDATE AS DATE)") : QStringLiteral("substr(t.TM_DOCDATE, 1, 10)");
    // Builds one of the four sums. Lines that belong to another sum add 0, so a single grouped
    // pass gives all four: a memo debit of 50.00 adds 50.00 to MDR and nothing to DR, CR or MCR.
    auto sum = [&](bool isMemo, const char* side) {
        const QString amount = QStringLiteral("CASE WHEN %1%2 AND t.TM_DRCR_FLG = '%3' THEN COALESCE(t.TM_AMOUNT_CONVERTED, 0) "
                                              "ELSE 0 END")
                                   .arg(isMemo ? QString() : QStringLiteral("NOT "), memo, QLatin1String(side));
        return orv::money::Amount_Of_Paise_Sql(orv::money::Sum_Paise_Sql(c, amount));
    };
    // The statement binds three values in this order: charge company, period, run. PostGl places
    // them by position, so a further ? here would shift its lists. The inserted texts go through
    // one arg call, which replaces its markers in a single pass and does not rescan what it
    // inserted.
    return QStringLiteral("SELECT t.TM_GLCODE AS GL%1, %2 AS DR, %3 AS CR, %4 AS MDR, %5 AS MCR FROM ZB_FIN_TRXMAIN t "
                          "LEFT JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE "
                          "WHERE t.TM_CHARGE_COMPANY = ? AND t.TM_PERIOD = ? AND t.TM_SUPL_NO = ? "
                          "AND t.TM_FINALISED_FLG = 'Y' AND t.TM_GLBAL_POSTED = 'Y' GROUP BY t.TM_GLCODE%6")
        .arg(byDay ? QStringLiteral(", %1 AS GDAY").arg(day) : QString(), sum(false, "D"), sum(false, "C"), sum(true, "D"),
             sum(true, "C"), byDay ? QStringLiteral(", ") + day : QString());
}

// Rebuilds the run from its lines instead of adjusting it, so running it twice gives the same
// movements. The order is fixed: clear the movements, write the balance rows, rebuild the day rows
// that point to them, then carry.
void PostGl(Connection& c, std::vector<ProcParam>& p) {
    const QString name = QStringLiteral("Post_GL");
    RequireParams(name, p, 3);
    const int company = CompanyArg(name, p, 0);
    const QDate period = DateArg(name, p, 1);
    const QString supl = TextArg(name, p, 2, 2);
    const Run_Row run = LockRun(c, company, period, supl);
    Recordset rs(c);
    // LockRun has just read this same row, so it is known to be there and no row count is tested.
    rs.Open(QStringLiteral("SELECT GS_PERIOD_NO FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_PERIOD = ? "
                           "AND GS_SUPPL_NO = ?"),
            {company, period, supl});
    const int periodNo = rs["GS_PERIOD_NO"].Int();
    const QVariantList runKey{company, period, supl};

    // The insert below writes only GL codes with a sum other than zero, so a code whose posted
    // lines are gone would keep its old movement without this step. If it held 500.00 in debits
    // and no line remains, it is set to 0 here and not touched again. Rows already at zero are
    // left alone.
    Row(QStringLiteral("ZB_FIN_GLBALANCES"))
        .Set_Paise(QStringLiteral("GB_PERIOD_DR"), 0)
        .Set_Paise(QStringLiteral("GB_PERIOD_CR"), 0)
        .Set_Paise(QStringLiteral("GB_MEMO_PERIOD_DR"), 0)
        .Set_Paise(QStringLiteral("GB_MEMO_PERIOD_CR"), 0)
        .Update_Any(c, QStringLiteral("GB_CHG_COMPANY = ? AND GB_PERIOD = ? AND GB_SUPL_NO = ? "
                                      "AND (GB_PERIOD_DR <> 0 OR GB_PERIOD_CR <> 0 OR GB_MEMO_PERIOD_DR <> 0 "
                                      "OR GB_MEMO_PERIOD_CR <> 0)"),
                    runKey);
    // A new row opens at nothing: the carry below gives it its opening.
    QVariantList params{company, period, periodNo, supl};
    // Seven values in the order of the question marks: company, period, period number and run for
    // the select list, then the three that LineSums binds inside the FROM.
    params += runKey;
    // A row that already exists gets new movements only; its opening balances and flag stay as
    // they were until the carry. The select's WHERE also keeps SQLite from reading the ON of ON
    // CONFLICT as a join condition.
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLBALANCES (GB_CHG_COMPANY, GB_PERIOD, GB_PERIOD_NO, GB_SUPL_NO, GB_GLCODE, "
                             "GB_OP_BAL_DR, GB_OP_BAL_CR, GB_OP_Qtr_Dr, GB_OP_Qtr_Cr, GB_PERIOD_DR, GB_PERIOD_CR, "
                             "GB_MEMO_PERIOD_DR, GB_MEMO_PERIOD_CR, GB_AB_FLG) "
                             "SELECT CAST(? AS INTEGER), %1, CAST(? AS INTEGER), CAST(? AS VARCHAR(2)), v.GL, 0, 0, 0, 0, "
                             "v.DR, v.CR, v.MDR, v.MCR, 'A' FROM (%2) v WHERE v.DR <> 0 OR v.CR <> 0 OR v.MDR <> 0 OR v.MCR <> 0 "
                             "ORDER BY v.GL "
                             "ON CONFLICT (GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE) DO UPDATE SET "
                             "GB_PERIOD_DR = excluded.GB_PERIOD_DR, GB_PERIOD_CR = excluded.GB_PERIOD_CR, "
                             "GB_MEMO_PERIOD_DR = excluded.GB_MEMO_PERIOD_DR, GB_MEMO_PERIOD_CR = excluded.GB_MEMO_PERIOD_CR")
                  .arg(c.isPostgres() ? QStringLiteral("CAST(? AS DATE)") : QStringLiteral("?"), LineSums(c, false)),
              params);

    // Every day row of the run again, straight from the lines.
    c.Execute(QStringLiteral("DELETE FROM ZB_FIN_GLBALANCES_DAILY WHERE GD_ID IN (SELECT GB_ID FROM ZB_FIN_GLBALANCES "
                             "WHERE GB_CHG_COMPANY = ? AND GB_PERIOD = ? AND GB_SUPL_NO = ?) "
                             "OR (GD_CHG_COMPANY = ? AND GD_PERIOD = ? AND GD_SUPL_NO = ?)"),
              runKey + runKey);
    // Has to follow the balance insert, since each day row takes its GD_ID from the GB_ID of its
    // balance row through the join. The run's key is bound twice, once inside LineSums and once
    // for the balance rows; without the second, the join would match the same GL codes in other
    // runs and companies.
    c.Execute(QStringLiteral("INSERT INTO ZB_FIN_GLBALANCES_DAILY (GD_ID, GD_CHG_COMPANY, GD_GLCODE, GD_PERIOD, GD_SUPL_NO, "
                             "GD_DAY, GD_DR, GD_CR, GD_MEMO_DR, GD_MEMO_CR) "
                             "SELECT b.GB_ID, b.GB_CHG_COMPANY, b.GB_GLCODE, b.GB_PERIOD, b.GB_SUPL_NO, v.GDAY, "
                             "v.DR, v.CR, v.MDR, v.MCR FROM (%1) v JOIN ZB_FIN_GLBALANCES b ON b.GB_GLCODE = v.GL "
                             "WHERE b.GB_CHG_COMPANY = ? AND b.GB_PERIOD = ? AND b.GB_SUPL_NO = ? "
                             "AND (v.DR <> 0 OR v.CR <> 0 OR v.MDR <> 0 OR v.MCR <> 0) ORDER BY b.GB_ID, v.GDAY")
                  .arg(LineSums(c, true)),
              runKey + runKey);
    // Comes last because it works from the movements just written; until then a newly inserted row
    // still has an opening of 0.
    CarryOn(c, company, run.year);
}

} // namespace

// The caller gives no run number; it is worked out under the year's lock, so two callers cannot
// both be given the same one. A refusal leaves by exception, so a number is returned only when the
// run was added.
QString Open_Supplementary_Run(Connection& c, int company, const QDate& period) {
    QString next;
    orv::ledger::Atomically(c, [&] {
        Recordset rs(c);
        // Read before the lock because the year is what the lock is taken on. The runs themselves
        // are read only once it is held.
        rs.Open(QStringLiteral("SELECT GC_YEAR FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_PERIOD = ?"), {company, period});
        if (rs.RecordCount() == 0)
            Refuse_Open_Close(QStringLiteral("Period %1 is not defined for company %2").arg(Period_Text(period)).arg(company));
        const QString year = rs["GC_YEAR"].Str();
        Lock_Year(c, company, year);
        if (ReadYear(c, company, year).status != QLatin1String("O"))
            Refuse_Open_Close(QStringLiteral("Year %1 of company %2 is not open").arg(year).arg(company));
        orv::ledger::Refuse_Open_After_Year_End(c, company, year);
        rs.Open(QStringLiteral("SELECT GS_SUPPL_NO, GS_PERIOD_STATUS FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? "
                               "AND GS_PERIOD = ? ORDER BY CAST(GS_SUPPL_NO AS INTEGER)"),
                {company, period});
        if (rs.RecordCount() == 0)
            Refuse_Open_Close(QStringLiteral("Period %1 of company %2 has no run").arg(Period_Text(period)).arg(company));
        int last = 0;
        // The whole list is walked, since an open run anywhere in it refuses the request. The
        // numeric order leaves the highest number in last: with "00" and "01" both closed it ends
        // at 1.
        for (; !rs.Eof(); rs.MoveNext()) {
            if (rs["GS_PERIOD_STATUS"].Str() == QLatin1String("O"))
                Refuse_Open_Close(QStringLiteral("Cannot Open supplimentary for this period as Period %1(%2) is open")
                                      .arg(Period_Text(period), rs["GS_SUPPL_NO"].Str()));
            last = rs["GS_SUPPL_NO"].Str().toInt();
        }
        // "99" is the year-end journal's run, and the number has two digits
        if (last + 1 >= 99)
            Refuse_Open_Close(QStringLiteral("Period %1 of company %2 has no supplementary number left")
                                  .arg(Period_Text(period))
                                  .arg(company));
        // Padded to two digits to match the stored run numbers: last 1 gives "02". The highest
        // number this can give is "98", from last 97; last 98 has been refused above.
        next = QStringLiteral("%1").arg(last + 1, 2, 10, QLatin1Char('0'));
        // CarryOn is not called here, so the carry promised in the header has to come from
        // Add_Run.
        orv::ledger::Add_Run(c, company, period, next, QStringLiteral("O"));
    });
    return next;
}

// The routines have internal linkage, so other files can reach them only by the names registered
// here. This must run before the first call by name.
void Register_Open_Close_Routines() {
    RegisterRoutine(kPkg + QStringLiteral("Open_year"), OpenYear);
    RegisterRoutine(kPkg + QStringLiteral("Close_year"), CloseYear);
    RegisterRoutine(kPkg + QStringLiteral("Open_Period"), OpenPeriod);
    RegisterRoutine(kPkg + QStringLiteral("Close_Period"), ClosePeriod);
    // The spelling is the key callers pass and matches the header, so it cannot be changed here
    // alone.
    RegisterRoutine(kPkg + QStringLiteral("Tranfer_Balances_Period"), TransferBalancesPeriod);
    RegisterRoutine(kPkg + QStringLiteral("Transfer_Balances"), TransferBalances);
    RegisterRoutine(kPkg + QStringLiteral("Close_Year_Provisional"), CloseYearProvisional);
    // Not the same routine as Close_year above: it belongs to another package, closes only the
    // asset year and takes the year before the company.
    RegisterRoutine(QStringLiteral("Pkg_FA_Depreciation.Close_Year"), CloseAssetYear);
    RegisterRoutine(QStringLiteral("Post_GL"), PostGl);
}

} // namespace orv::server
