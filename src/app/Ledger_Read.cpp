/*
 * Reads GL balances and posted lines for a company and returns them as plain structs, with amounts
 * in whole paise. Balance reads build their WHERE conditions in Balance_Rows and line reads in
 * Line_Rows, so results of the same kind select rows by the same rules. Conditions and their
 * values travel together in a Sql_Filter; a query with placeholders of its own ahead of the filter
 * must bind those values first. Nothing is kept between calls, and each read runs on the caller's
 * connection. Openings are stored per run, so a read over several runs has to pick one opening and
 * add up only the movements.
 */
#include "app/Ledger_Read.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

#include <cmath>

namespace orv::ledger {

using orv::money::Paise_Sql;
using orv::money::Sum_Paise_Sql;

namespace {

// The balance rows of a company in a run range, of the selected GL codes.
// The plain period bounds come first so that the period index serves.
// The GL master beside the balance rows.
QString Master_Join(const Gl_Selection& gls) {
    // The LEFT JOIN keeps a balance row whose code has no master row; its GM_ columns are then
    // null. It also passes the dummy test below, which accepts a null flag, but a condition in
    // gls.master that needs a GM_ value would drop it again.
    return gls.unlisted ? QStringLiteral(" LEFT JOIN ZB_GLMST ON GM_GLCODE = GB_GLCODE ")
                        : QStringLiteral(" JOIN ZB_GLMST ON GM_GLCODE = GB_GLCODE ");
}

// The GL codes' own conditions.
void Add_Gl_Conditions(orv::db::Sql_Filter& f, const Gl_Selection& gls) {
    // Written as a plain comparison (not COALESCE) so that the planner
    // estimates the GL master's rows from its statistics: a guess of two
    // rows makes it loop over the master for every balance row.
    if (!gls.dummies) f.And(orv::db::Sql_Filter::Literal("(GM_DUMMY_FLG = 'N' OR GM_DUMMY_FLG IS NULL)"));
    // The range applies only when both ends are given, and both ends are included. With either end
    // empty there is no range condition at all.
    if (!gls.from.isEmpty() && !gls.to.isEmpty()) f.And(orv::db::Sql_Filter::Literal("GB_GLCODE BETWEEN ? AND ?", {gls.from, gls.to}));
    f.And(gls.master);
}

// Shared conditions for one company's 'A' balance rows between two runs. The values are listed in
// the order of their placeholders, so a condition and its value must be moved together.
orv::db::Sql_Filter Balance_Rows(int company, const Run_Range& range, const Gl_Selection& gls) {
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("GB_CHG_COMPANY = ? AND GB_AB_FLG = 'A' AND GB_PERIOD >= ? AND GB_PERIOD <= ?",
          {company, range.first.period, range.last.period}));
    // Within one period, or when the run numbers are to hold in every period, plain bounds on the
    // number are enough. Otherwise the range runs on across periods: from April run 01 to June run
    // 02 it takes April from 01 upwards, all of May, and June up to 02. Plain bounds there would
    // lose a May run 03.
    if (range.first.period == range.last.period || range.numbersInEveryPeriod)
        f.And(orv::db::Sql_Filter::Literal("GB_SUPL_NO >= ? AND GB_SUPL_NO <= ?", {range.first.suplNo, range.last.suplNo}));
    else
        f.And(orv::db::Sql_Filter::Literal("((GB_PERIOD = ? AND GB_SUPL_NO >= ?) OR (GB_PERIOD > ? AND GB_PERIOD < ?) "
                             "OR (GB_PERIOD = ? AND GB_SUPL_NO <= ?))",
              {range.first.period, range.first.suplNo, range.first.period, range.last.period, range.last.period,
               range.last.suplNo}));
    Add_Gl_Conditions(f, gls);
    return f;
}

// The columns every balance read names alike: the GL, its opening and its
// movements (memo journals apart), summed in whole paise.
Gl_Balance Balance_Of(const orv::db::Recordset& rs) {
    // Reads columns by alias, so both queries that use it must keep these names. The amounts were
    // already turned into paise by the SQL, hence Lng and not Paise. The post style and the range
    // memo figures are not set here; Gl_Balances adds them itself.
    Gl_Balance b;
    b.glCode = rs["GB_GLCODE"].Str();
    b.glDesc = rs["GM_GLDESC"].Str();
    b.accType = rs["GM_ACC_TYPE"].Str();
    b.openingDr = rs["OPENING_DR"].Lng();
    b.openingCr = rs["OPENING_CR"].Lng();
    b.dr = rs["MOVED_DR"].Lng();
    b.cr = rs["MOVED_CR"].Lng();
    b.memoDr = rs["MEMO_DR"].Lng();
    b.memoCr = rs["MEMO_CR"].Lng();
    return b;
}

} // namespace

// Equal ends make the BETWEEN match exactly one code, and both flags are set so that a dummy code
// or one missing from the master is still found. An empty code would remove the range condition
// and select every GL, so callers must rule it out first.
Gl_Selection Stored_Gl(const QString& glCode) {
    Gl_Selection one;
    one.from = one.to = glCode;
    one.dummies = one.unlisted = true;
    return one;
}

// Lists, in ascending order and without duplicates, the companies having an 'A' balance row in the
// periods. Run numbers play no part.
std::vector<int> Balance_Companies(orv::db::Connection& c, const QDate& fromPeriod, const QDate& toPeriod,
                                   const Gl_Selection& gls) {
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("GB_AB_FLG = 'A' AND GB_PERIOD >= ? AND GB_PERIOD <= ?", {fromPeriod, toPeriod}));
    Add_Gl_Conditions(f, gls);
    orv::db::Recordset rs(c);
    // The constant condition gives the filter text something to follow, since its conditions are
    // written to be added with AND.
    rs.Open(QStringLiteral("SELECT DISTINCT GB_CHG_COMPANY FROM ZB_FIN_GLBALANCES") + Master_Join(gls) +
                QStringLiteral("WHERE 1 = 1") + f.Sql() + QStringLiteral(" ORDER BY GB_CHG_COMPANY"),
            f.Values());
    std::vector<int> out;
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(rs["GB_CHG_COMPANY"].Int());
    return out;
}

// Returns one entry per GL for the whole range: the opening of the first run, the movements of all
// runs, and memo amounts both for the last period alone and for the full range.
std::vector<Gl_Balance> Gl_Balances(orv::db::Connection& c, int company, const Run_Range& range,
                                    const Gl_Selection& gls) {
    const orv::db::Sql_Filter f = Balance_Rows(company, range, gls);
    orv::db::Recordset rs(c);
    const auto sum = [&c](const char* amount) { return Sum_Paise_Sql(c, QLatin1String(amount)); };
    // Only the first run's row gives the opening, because later runs carry it forward. With run 01
    // opening at 100 and moving 20, and run 02 opening at 120 and moving 5, the result is 100 plus
    // 25; adding both openings would give 220. A GL without a row in the first run gets an opening
    // of 0. The CASE placeholders stand before the WHERE clause, so their six values are bound
    // ahead of the filter's: period and run for each opening side, then the last period for each
    // memo side.
    rs.Open(QStringLiteral(
                "SELECT GB_GLCODE, GM_GLDESC, COALESCE(GM_DETAIL_SUMMARY_POST, 'D') AS POST_STYLE, GM_ACC_TYPE,"
                " %1 AS OPENING_DR, %2 AS OPENING_CR, %3 AS MOVED_DR, %4 AS MOVED_CR, %5 AS MEMO_DR, %6 AS MEMO_CR,"
                " %7 AS RANGE_MEMO_DR, %8 AS RANGE_MEMO_CR FROM ZB_FIN_GLBALANCES")
                    .arg(sum("CASE WHEN GB_PERIOD = ? AND GB_SUPL_NO = ? THEN COALESCE(GB_OP_BAL_DR, 0) ELSE 0 END"),
                         sum("CASE WHEN GB_PERIOD = ? AND GB_SUPL_NO = ? THEN COALESCE(GB_OP_BAL_CR, 0) ELSE 0 END"),
                         sum("COALESCE(GB_PERIOD_DR, 0)"), sum("COALESCE(GB_PERIOD_CR, 0)"),
                         sum("CASE WHEN GB_PERIOD = ? THEN COALESCE(GB_MEMO_PERIOD_DR, 0) ELSE 0 END"),
                         sum("CASE WHEN GB_PERIOD = ? THEN COALESCE(GB_MEMO_PERIOD_CR, 0) ELSE 0 END"),
                         sum("COALESCE(GB_MEMO_PERIOD_DR, 0)"), sum("COALESCE(GB_MEMO_PERIOD_CR, 0)")) +
                Master_Join(gls) + QStringLiteral("WHERE 1 = 1") +
                f.Sql() + QStringLiteral(" GROUP BY GB_GLCODE, GM_GLDESC, GM_DETAIL_SUMMARY_POST, GM_ACC_TYPE ORDER BY GB_GLCODE"),
            QVariantList{range.first.period, range.first.suplNo, range.first.period, range.first.suplNo,
                         range.last.period, range.last.period} +
                f.Values());
    std::vector<Gl_Balance> out;
    out.reserve(static_cast<size_t>(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        Gl_Balance b = Balance_Of(rs);
        b.postStyle = rs["POST_STYLE"].Str();
        b.rangeMemoDr = rs["RANGE_MEMO_DR"].Lng();
        b.rangeMemoCr = rs["RANGE_MEMO_CR"].Lng();
        out.push_back(b);
    }
    return out;
}

std::vector<Gl_Balance> Run_Closings(orv::db::Connection& c, int company, const Run_Key& run, const Gl_Selection& gls) {
    // A range whose two ends are the same run, so the opening and movements are that run's own and
    // together make up its closing. The memo and range memo figures are then equal.
    return Gl_Balances(c, company, {run, run}, gls);
}

std::vector<std::pair<QString, QString>> Gls_With_Balance(orv::db::Connection& c, int company, const QDate& fromPeriod,
                                                          const QDate& toPeriod, const Gl_Selection& gls, bool withMemo) {
    std::vector<std::pair<QString, QString>> out;
    // An invalid or reversed period range gives an empty list without touching the database.
    if (!fromPeriod.isValid() || !toPeriod.isValid() || fromPeriod > toPeriod) return out;
    // The text bounds 00 and 99 take in every two-digit run number of the first and last periods.
    const orv::db::Sql_Filter f =
        Balance_Rows(company, {{fromPeriod, QStringLiteral("00")}, {toPeriod, QStringLiteral("99")}}, gls);
    // netted in whole paise, so that a balance that nets to nothing is nothing
    const auto paise = [](const char* amount) { return Paise_Sql(QLatin1String(amount)); };
    // Without memo these stay empty and their places in the SQL vanish, leaving opening and period
    // movement alone in the net.
    const QString memoDr = withMemo ? QStringLiteral(" + ") + paise("COALESCE(GB_MEMO_PERIOD_DR, 0)") : QString();
    const QString memoCr = withMemo ? QStringLiteral(" + ") + paise("COALESCE(GB_MEMO_PERIOD_CR, 0)") : QString();
    orv::db::Recordset rs(c);
    // The net is tested on each run's row, not on a total: a GL is listed as soon as one run in
    // the range closes at something other than zero, even if a later run closes at nil. An opening
    // debit of 100 with a credit movement of 100 nets to 0 and does not count. DISTINCT folds
    // several such runs into one entry.
    rs.Open(QStringLiteral("SELECT DISTINCT GB_GLCODE, GM_GLDESC FROM ZB_FIN_GLBALANCES") + Master_Join(gls) +
                QStringLiteral("WHERE (%3 + %4%1) - (%5 + %6%2) <> 0")
                    .arg(memoDr, memoCr, paise("COALESCE(GB_OP_BAL_DR, 0)"), paise("COALESCE(GB_PERIOD_DR, 0)"),
                         paise("COALESCE(GB_OP_BAL_CR, 0)"), paise("COALESCE(GB_PERIOD_CR, 0)")) +
                f.Sql() + QStringLiteral(" ORDER BY GB_GLCODE"),
            f.Values());
    for (; !rs.Eof(); rs.MoveNext()) out.emplace_back(rs["GB_GLCODE"].Str(), rs["GM_GLDESC"].Str());
    return out;
}

// Gives the balances of one run as they stood at a day: the run's stored opening plus its daily
// movements up to that day.
std::vector<Gl_Balance> Run_Balances_On(orv::db::Connection& c, int company, const Run_Key& run, const QDate& day,
                                        const Gl_Selection& gls, bool throughDay) {
    const orv::db::Sql_Filter f = Balance_Rows(company, {run, run}, gls);
    // The day rows join inside the ON clause, so a GL without movement up to
    // the day keeps its opening row.
    orv::db::Recordset rs(c);
    // A balance row joined to five daily rows appears five times, so the opening is a grouping
    // column and not a sum; summing it would count it five times. Grouping by GB_ID keeps each
    // balance row apart. The day's placeholder sits in the ON clause, ahead of the WHERE, so its
    // value is bound first. With throughDay the limit moves to the next day: for the 10th the test
    // is "before the 11th".
    rs.Open(QStringLiteral("SELECT GB_GLCODE, GM_GLDESC, GM_ACC_TYPE, %1 AS OPENING_DR, %2 AS OPENING_CR, %3 AS MOVED_DR,"
                           " %4 AS MOVED_CR, %5 AS MEMO_DR, %6 AS MEMO_CR FROM ZB_FIN_GLBALANCES"
                           " LEFT JOIN ZB_FIN_GLBALANCES_DAILY ON GD_ID = GB_ID AND GD_DAY < ?")
                    .arg(Paise_Sql(QStringLiteral("COALESCE(GB_OP_BAL_DR, 0)")),
                         Paise_Sql(QStringLiteral("COALESCE(GB_OP_BAL_CR, 0)")),
                         Sum_Paise_Sql(c, QStringLiteral("COALESCE(GD_DR, 0)")),
                         Sum_Paise_Sql(c, QStringLiteral("COALESCE(GD_CR, 0)")),
                         Sum_Paise_Sql(c, QStringLiteral("COALESCE(GD_MEMO_DR, 0)")),
                         Sum_Paise_Sql(c, QStringLiteral("COALESCE(GD_MEMO_CR, 0)"))) +
                Master_Join(gls) + QStringLiteral("WHERE 1 = 1") + f.Sql() +
                QStringLiteral(" GROUP BY GB_ID, GB_GLCODE, GM_GLDESC, GM_ACC_TYPE, GB_OP_BAL_DR, GB_OP_BAL_CR"
                               " ORDER BY GB_GLCODE"),
            QVariantList{throughDay ? day.addDays(1) : day} + f.Values());  // days up to the day, or before it
    std::vector<Gl_Balance> out;
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(Balance_Of(rs));
    return out;
}

// Returns each balance row by itself, one per GL, period and run, with nothing added up. The order
// by GL, period and run is part of the contract, as Period_Openings depends on it.
std::vector<Run_Balance> Run_Balances(orv::db::Connection& c, int company, const Run_Range& range,
                                      const Gl_Selection& gls) {
    const orv::db::Sql_Filter f = Balance_Rows(company, range, gls);
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT GB_GLCODE, GB_PERIOD, GB_SUPL_NO, COALESCE(GB_OP_BAL_DR, 0) AS OPENING_DR,"
                           " COALESCE(GB_OP_BAL_CR, 0) AS OPENING_CR, COALESCE(GB_PERIOD_DR, 0) AS MOVED_DR,"
                           " COALESCE(GB_PERIOD_CR, 0) AS MOVED_CR, COALESCE(GB_MEMO_PERIOD_DR, 0) AS MEMO_DR,"
                           " COALESCE(GB_MEMO_PERIOD_CR, 0) AS MEMO_CR FROM ZB_FIN_GLBALANCES") +
                Master_Join(gls) + QStringLiteral("WHERE 1 = 1") +
                f.Sql() + QStringLiteral(" ORDER BY GB_GLCODE, GB_PERIOD, GB_SUPL_NO"),
            f.Values());
    std::vector<Run_Balance> out;
    out.reserve(static_cast<size_t>(rs.RecordCount()));
    // These columns are plain amounts and not SQL sums in paise, so they are converted here with
    // Paise; Lng would be wrong for them.
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({rs["GB_GLCODE"].Str(), rs["GB_PERIOD"].Date(), rs["GB_SUPL_NO"].Str(), rs["OPENING_DR"].Paise(),
                       rs["OPENING_CR"].Paise(), rs["MOVED_DR"].Paise(), rs["MOVED_CR"].Paise(), rs["MEMO_DR"].Paise(),
                       rs["MEMO_CR"].Paise()});
    return out;
}

std::vector<Run_Balance> Period_Openings(orv::db::Connection& c, int company, const Run_Range& range,
                                         const Gl_Selection& gls) {
    std::vector<Run_Balance> out;
    // Rows arrive sorted, so comparing with the last entry kept is enough to find a further run of
    // the same GL and period. With April runs 01 and 02 only 01 is kept, and its movements are
    // that run's alone, not April's total.
    for (Run_Balance& r : Run_Balances(c, company, range, gls)) {
        if (!out.empty() && out.back().glCode == r.glCode && out.back().period == r.period) continue;
        out.push_back(std::move(r));
    }
    return out;
}

// Builds each GL's balance in two steps: the opening of the period's first run, then the daily
// movements of all runs in that period, debit minus credit. A GL with neither is absent from the
// map.
std::map<QString, qint64> Balances_On(orv::db::Connection& c, int company, const QDate& day, const Gl_Selection& gls,
                                      bool throughDay, bool withMemo) {
    std::map<QString, qint64> out;
    // The period holding the day, of the company's runs; a period's opening
    // is its first run's: a later run opens with the closing of the run
    // before, which would count the opening twice.
    if (!day.isValid()) return out;
    orv::db::Recordset run(c);
    // For 30 April, a period from 1 to 30 April matches because it starts before 1 May and ends on
    // or after the 30th. Should several periods match, the ordering makes the earliest one count,
    // since only the first row is read.
    run.Open(QStringLiteral("SELECT GS_PERIOD, MIN(GS_SUPPL_NO) AS FIRST_RUN FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? "
                            "AND GS_PERIOD_START_DATE < ? AND GS_PERIOD_END_DATE >= ? GROUP BY GS_PERIOD ORDER BY GS_PERIOD"),
             {company, day.addDays(1), day});  // the period's first and last days included
    // A day outside all of the company's periods gives an empty map, not zero balances.
    if (run.RecordCount() == 0) return out;
    const Run_Key first{run["GS_PERIOD"].Date(), run["FIRST_RUN"].Str()};
    const QDate period = first.period;
    for (const Run_Balance& b : Run_Balances(c, company, {first, first}, gls)) out[b.glCode] += b.Opening();
    // Movements need every run of the period, unlike the opening, so the range is widened from the
    // first run to 00 through 99.
    const orv::db::Sql_Filter rows = Balance_Rows(company, {{period, QStringLiteral("00")}, {period, QStringLiteral("99")}}, gls);
    const orv::db::Sql_Filter upTo = throughDay ? orv::db::On_Or_Before(QStringLiteral("GD_DAY"), day)
                                                : orv::db::Before_Day(QStringLiteral("GD_DAY"), day);
    orv::db::Recordset mv(c);
    const auto sum = [&c](const char* amount) { return Sum_Paise_Sql(c, QLatin1String(amount)); };
    const QString memo =
        withMemo ? QStringLiteral(" + %1 - %2").arg(sum("COALESCE(GD_MEMO_DR, 0)"), sum("COALESCE(GD_MEMO_CR, 0)")) : QString();
    // The inner join leaves out GLs without daily rows; they keep the opening already in the map.
    // The values follow the text: row conditions first, then the day limit.
    mv.Open(QStringLiteral("SELECT GB_GLCODE, %2 - %3%1 AS MOVEMENT FROM ZB_FIN_GLBALANCES "
                           "JOIN ZB_FIN_GLBALANCES_DAILY ON GD_ID = GB_ID")
                    .arg(memo, sum("COALESCE(GD_DR, 0)"), sum("COALESCE(GD_CR, 0)")) +
                Master_Join(gls) + QStringLiteral("WHERE 1 = 1") +
                rows.Sql() + upTo.Sql() + QStringLiteral(" GROUP BY GB_GLCODE"),
            rows.Values() + upTo.Values());
    // Adding and not assigning keeps the opening; a GL that had no row in the first run starts
    // from 0 here.
    for (; !mv.Eof(); mv.MoveNext()) out[mv["GB_GLCODE"].Str()] += mv["MOVEMENT"].Lng();
    return out;
}

qint64 Balance_On(orv::db::Connection& c, int company, const QString& glCode, const QDate& day, bool throughDay) {
    // An empty code would make Stored_Gl select every GL, so it is answered with 0 before any
    // read.
    if (glCode.isEmpty()) return 0;
    const auto all = Balances_On(c, company, day, Stored_Gl(glCode), throughDay);
    const auto it = all.find(glCode);
    // 0 stands both for a balance of nil and for no balance found, which includes a day in no
    // period.
    return it == all.end() ? 0 : it->second;
}

namespace {

// The posted lines of a line query; the joins name the transaction type
// (TRX_) and the GL master (GM_).
orv::db::Sql_Filter Line_Rows(const Line_Query& q) {
    // Every line read and total goes through these conditions, so Ledger_Lines and Totals_By_Type
    // agree for the same query.
    orv::db::Sql_Filter f;
    f.And(orv::db::Sql_Filter::Literal("TM_PERIOD >= ? AND TM_PERIOD <= ? AND TM_CHARGE_COMPANY = ?",
          {q.fromPeriod, q.toPeriod, q.company}));
    // A line without a budget flag counts as actual.
    f.And(orv::db::Sql_Filter::Literal("TM_FINALISED_FLG = 'Y' AND COALESCE(TM_BUDG_ACTUAL_FLG, 'A') = 'A'"));
    // Opening documents (code 16) are openings, not movements.
    f.And(orv::db::Sql_Filter::Literal("COALESCE(TRX_DOCCODE, '') <> '16'"));
    // With memo set, documents of code 21 count only in the last period, in step with the memo
    // columns of Gl_Balances: for April to June, only June's are taken. A type without a document
    // code is compared as empty text and so stays in.
    if (q.memo) f.And(orv::db::Sql_Filter::Literal("(TM_PERIOD = ? OR COALESCE(TRX_DOCCODE, '') <> '21')", {q.toPeriod}));
    else f.And(orv::db::Sql_Filter::Literal("COALESCE(TRX_DOCCODE, '') <> '21'"));
    if (!q.gls.from.isEmpty() && !q.gls.to.isEmpty())
        f.And(orv::db::Sql_Filter::Literal("TM_GLCODE BETWEEN ? AND ?", {q.gls.from, q.gls.to}));
    f.And(q.gls.master);
    // The party type is looked at only together with a party code; a type alone narrows nothing.
    if (!q.partyCode.isEmpty()) {
        f.And_Equal(QStringLiteral("TM_PARTYTYPE"), q.partyType);
        f.And(orv::db::Sql_Filter::Literal("TM_PARTYCODE = ?", {q.partyCode}));
    }
    // A zero id means no restriction to one document.
    if (q.trxId) f.And(orv::db::Sql_Filter::Literal("TM_TRXID = ?", {q.trxId}));
    if (!q.reversals) f.And(orv::db::Sql_Filter::Literal("TM_REV_TRXID IS NULL"));
    return f;
}

// Both are inner joins, so a line whose transaction type or GL has no master row is not returned.
// Types are matched by source company as well, while Line_Rows selects by the charged company; the
// two can differ on a line.
const char* kLineJoins = " FROM ZB_FIN_TRXMAIN JOIN ZB_TRXTYPE ON TM_TRXTYPE = TRX_TYPE AND TM_SRC_COMPANY = TRX_COMPANY "
                         "JOIN ZB_GLMST ON TM_GLCODE = GM_GLCODE WHERE 1 = 1";

} // namespace

std::vector<Ledger_Line> Ledger_Lines(orv::db::Connection& c, const Line_Query& q) {
    const orv::db::Sql_Filter f = Line_Rows(q);
    orv::db::Recordset rs(c);
    // The id and serial number end the ordering, so lines of one document stay together in their
    // own sequence and repeated reads list them alike.
    rs.Open(
        QStringLiteral("SELECT TM_TRXID, TM_SRNO, TM_GLCODE, TM_PERIOD, TM_SUPL_NO, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE,"
                       " TM_PARTICULARS, TM_PARTYTYPE, TM_PARTYCODE, TM_DRCR_FLG, COALESCE(TM_AMOUNT_CONVERTED, 0) AS AMOUNT") +
            QString::fromLatin1(kLineJoins) + f.Sql() +
            QStringLiteral(" ORDER BY TM_GLCODE, TM_PERIOD, TM_DOCDATE, TM_TRXTYPE, TM_DOCNO, TM_TRXID, TM_SRNO"),
        f.Values());
    std::vector<Ledger_Line> out;
    out.reserve(static_cast<size_t>(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        Ledger_Line l;
        l.trxId = rs["TM_TRXID"].Lng();
        l.srNo = static_cast<int>(rs["TM_SRNO"].Lng());
        l.glCode = rs["TM_GLCODE"].Str();
        l.period = rs["TM_PERIOD"].Date();
        l.suplNo = rs["TM_SUPL_NO"].Str();
        l.trxType = rs["TM_TRXTYPE"].Str();
        l.docNo = rs["TM_DOCNO"].Lng();
        l.docDate = rs["TM_DOCDATE"].Date();
        l.particulars = rs["TM_PARTICULARS"].Str();
        l.partyType = rs["TM_PARTYTYPE"].Str();
        l.partyCode = rs["TM_PARTYCODE"].Str();
        const QString side = rs["TM_DRCR_FLG"].Str();
        // The amount goes to one side only. Any other flag leaves both sides as Ledger_Line starts
        // them.
        if (side == QLatin1String("D")) l.dr = rs["AMOUNT"].Paise();
        else if (side == QLatin1String("C")) l.cr = rs["AMOUNT"].Paise();
        out.push_back(l);
    }
    return out;
}

// The query is taken by value, so the caller's copy keeps its own party. An empty party code lifts
// the party condition instead of finding nothing.
std::vector<Ledger_Line> Party_Lines(orv::db::Connection& c, Line_Query q, const QString& partyType,
                                     const QString& partyCode) {
    q.partyType = partyType;
    q.partyCode = partyCode;
    return Ledger_Lines(c, q);
}

// Narrows the given query and keeps its other conditions: the document's lines outside the
// periods, company or GL selection are still left out. An id of 0 returns the lines of all
// documents.
std::vector<Ledger_Line> Document_Lines(orv::db::Connection& c, Line_Query q, qint64 trxId) {
    q.trxId = trxId;
    return Ledger_Lines(c, q);
}

// Adds up the lines by GL and transaction type, and by period too when asked, with debits and
// credits kept apart.
std::vector<Type_Total> Totals_By_Type(orv::db::Connection& c, const Line_Query& q, bool byPeriod) {
    const orv::db::Sql_Filter f = Line_Rows(q);
    const QString period = byPeriod ? QStringLiteral(", TM_PERIOD") : QString();
    orv::db::Recordset rs(c);
    // The period column is selected as NULL when not wanted, so the loop below reads the same
    // columns either way. The grouping text must change with it: the same fragment goes into both
    // GROUP BY and ORDER BY.
    rs.Open(QStringLiteral("SELECT TM_GLCODE, %1 TM_TRXTYPE, TRX_DESCRIPTION, %2 AS DR, %3 AS CR")
                    .arg(byPeriod ? QStringLiteral("TM_PERIOD AS TOTAL_PERIOD,") : QStringLiteral("NULL AS TOTAL_PERIOD,"),
                         Sum_Paise_Sql(c, QStringLiteral("CASE WHEN TM_DRCR_FLG = 'D' THEN COALESCE(TM_AMOUNT_CONVERTED, 0) "
                                                         "ELSE 0 END")),
                         Sum_Paise_Sql(c, QStringLiteral("CASE WHEN TM_DRCR_FLG = 'C' THEN COALESCE(TM_AMOUNT_CONVERTED, 0) "
                                                         "ELSE 0 END"))) +
                QString::fromLatin1(kLineJoins) + f.Sql() +
                QStringLiteral(" GROUP BY TM_GLCODE%1, TM_TRXTYPE, TRX_DESCRIPTION ORDER BY TM_GLCODE%1, TM_TRXTYPE")
                    .arg(period),
            f.Values());
    std::vector<Type_Total> out;
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({rs["TM_GLCODE"].Str(), rs["TOTAL_PERIOD"].Date(), rs["TM_TRXTYPE"].Str(), rs["TRX_DESCRIPTION"].Str(),
                       rs["DR"].Lng(), rs["CR"].Lng()});
    return out;
}

} // namespace orv::ledger
