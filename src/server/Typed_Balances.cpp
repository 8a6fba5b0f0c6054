/*
 * Writes typed figures into the GL balances and the transaction history: openings of a run,
 * movements of periods, and splits of one GL code. Each writer works inside Atomically and updates
 * the rows already stored, inserting the others. Openings and movements collect amounts that are
 * too wide in a Written_Check while writing and refuse at the end; splits are checked before the
 * first write.
 */
#include "server/Typed_Balances.h"

#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "server/Year_Balances.h"

#include <algorithm>
#include <set>

namespace orv::ledger {

using orv::db::Connection;
using orv::money::DbAmount;

namespace {

// Only the text around the placeholder differs between databases. The value is still bound, so the
// order and number of values stay the same.
QString DateParam(Connection& c) { return c.isPostgres() ? QStringLiteral("CAST(? AS DATE)") : QStringLiteral("?"); }

void Refuse_Wide(Connection& c, const Written_Check& check) {
    if (check.wide) Refuse_Open_Close(Wide_Balance_Text(c, *check.wide));
}

} // namespace

// Sets the opening balances of one company, period and run. A code that already has a row keeps
// its period movements, as the update leaves those columns alone; a new row starts with movements
// of zero.
void Write_Typed_Openings(Connection& c, const Run& run, const std::vector<Typed_Opening>& openings) {
    Atomically(c, [&] {
        // The run's codes are read once, so choosing between update and insert needs no query per
        // opening.
        std::set<QString> stored;
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT GB_GLCODE FROM ZB_FIN_GLBALANCES WHERE GB_CHG_COMPANY = ? AND GB_PERIOD = ? AND GB_SUPL_NO = ?"),
                {run.company, run.period, run.suplNo});
        for (; !rs.Eof(); rs.MoveNext()) stored.insert(rs["GB_GLCODE"].Str());

        Written_Check check;
        const QString update = QStringLiteral(
                                   "UPDATE ZB_FIN_GLBALANCES SET GB_OP_BAL_DR = ?, GB_OP_BAL_CR = ?, GB_OP_QTR_DR = ?, "
                                   "GB_OP_QTR_CR = ?, GB_OPENING_YN = 'Y' WHERE GB_CHG_COMPANY = ? AND GB_PERIOD = %1 "
                                   "AND GB_SUPL_NO = ? AND GB_GLCODE = ?")
                                   .arg(DateParam(c));
        std::vector<orv::db::Row> fresh;
        for (const Typed_Opening& o : openings) {
            // A net figure fills one side and puts zero on the other: 2500 gives debit 2500 and
            // credit 0, -2500 gives debit 0 and credit 2500. The quarter's opening takes the same
            // pair.
            const QVariant dr = DbAmount(qMax<qint64>(o.net, 0)), cr = DbAmount(qMax<qint64>(-o.net, 0));
            if (stored.count(o.glCode)) {
                Write_Checked_Balances(c, update, {dr, cr, dr, cr, run.company, run.period, run.suplNo, o.glCode}, check);
                continue;
            }
            stored.insert(o.glCode);
            orv::db::Row row(QStringLiteral("ZB_FIN_GLBALANCES"));
            row.Set(QStringLiteral("GB_ID"), c.NextVal(QStringLiteral("SEQ_GLBAL_ID")))
                .Set({{"GB_CHG_COMPANY", run.company},
                      {"GB_PERIOD_NO", run.periodNo},
                      {"GB_PERIOD", run.period},
                      {"GB_SUPL_NO", run.suplNo},
                      {"GB_GLCODE", o.glCode},
                      {"GB_OP_BAL_DR", dr},
                      {"GB_OP_BAL_CR", cr},
                      {"GB_OP_QTR_DR", dr},
                      {"GB_OP_QTR_CR", cr},
                      {"GB_OPENING_YN", QStringLiteral("Y")},
                      {"GB_PERIOD_DR", 0},
                      {"GB_PERIOD_CR", 0},
                      {"GB_MEMO_PERIOD_DR", 0},
                      {"GB_MEMO_PERIOD_CR", 0},
                      {"GB_AB_FLG", QStringLiteral("A")}});
            fresh.push_back(std::move(row));
        }
        // 200 rows a statement, so a whole chart stays within every limit
        // on a statement's values
        for (size_t from = 0; from < fresh.size(); from += 200) {
            // The last batch may be short: 450 new rows go out as 200, 200 and 50. With no new
            // rows the loop does not run.
            const auto end = fresh.begin() + static_cast<std::ptrdiff_t>(std::min(fresh.size(), from + 200));
            const orv::db::Row::Statement insert = orv::db::Row::Insert_Statement(
                std::vector<orv::db::Row>(fresh.begin() + static_cast<std::ptrdiff_t>(from), end));
            Write_Checked_Balances(c, insert.sql, insert.values, check);
        }
        // Stands after the batches because updates and inserts report into the same check; earlier
        // it would miss the rows still to be inserted. It stays inside the atomic block so that
        // the refusal belongs to the same unit as the writes.
        Refuse_Wide(c, check);
    });
}

// Sets the period movements of run 00 for codes and periods of one company. Unlike the openings,
// debit and credit are written as given and not netted.
void Write_Typed_Movements(Connection& c, int company, const std::vector<Typed_Movement>& movements) {
    Atomically(c, [&] {
        const QString update = QStringLiteral("UPDATE ZB_FIN_GLBALANCES SET GB_PERIOD_DR = ?, GB_PERIOD_CR = ? "
                                              "WHERE GB_CHG_COMPANY = ? AND GB_PERIOD = %1 AND GB_GLCODE = ? AND GB_SUPL_NO = '00'")
                                   .arg(DateParam(c));
        // The values are bound in another order than in the update: the period number comes last,
        // and the run is a literal. A row made here opens with zero on both sides.
        const QString insert = QStringLiteral("INSERT INTO ZB_FIN_GLBALANCES (GB_PERIOD_DR, GB_PERIOD_CR, GB_CHG_COMPANY, "
                                              "GB_PERIOD, GB_SUPL_NO, GB_GLCODE, GB_PERIOD_NO, GB_OP_BAL_DR, GB_OP_BAL_CR) "
                                              "VALUES (?, ?, ?, %1, '00', ?, ?, 0, 0)")
                                   .arg(DateParam(c));
        Written_Check check;
        for (const Typed_Movement& m : movements) {
            const QVariant dr = DbAmount(m.dr), cr = DbAmount(m.cr);
            // The stored mark only decides whether an update is tried. When that touches no row,
            // the insert below still writes the movement.
            const long touched =
                m.stored ? Write_Checked_Balances(c, update, {dr, cr, company, m.period, m.glCode}, check) : 0;
            if (touched == 0) Write_Checked_Balances(c, insert, {dr, cr, company, m.period, m.glCode, m.periodNo}, check);
        }
        Refuse_Wide(c, check);
    });
}

void Write_Typed_Splits(Connection& c, int company, const QString& year, const QString& glCode,
                        const std::vector<Typed_Split>& splits) {
    const qint64 widest = orv::money::Max_Book_Paise(c);
    // A separate pass over the splits, so that one amount too wide is refused before any row has
    // been changed.
    for (const Typed_Split& s : splits)
        if (!orv::money::FitsBooks(s.amount, widest))
            Refuse_Open_Close(QStringLiteral("The amount of GL code %1 for period %2 of company %3 would pass %4")
                                  .arg(glCode, Period_Text(s.period))
                                  .arg(company)
                                  .arg(Widest_Text(c)));
    Atomically(c, [&] {
        for (const Typed_Split& s : splits) {
            orv::db::Row row(QStringLiteral("ZB_FIN_TRXMAIN_HISTORY"));
            // The row holds just the amount and side at first, which is what the update sets. The
            // key columns are added only for an insert.
            row.Set_Paise(QStringLiteral("TM_AMOUNT"), s.amount).Set(QStringLiteral("TM_DRCR_FLG"), s.side);
            long touched = 0;
            if (s.stored)
                touched = row.Update_Any(c,
                                         QStringLiteral("TM_CHARGE_COMPANY = ? AND TM_PERIOD = ? AND TM_YEAR = ? AND TM_GLCODE = ? "
                                                        "AND COALESCE(TM_CHARGE_LOC, '') = COALESCE(CAST(? AS VARCHAR(10)), '') "
                                                        "AND COALESCE(TM_CHARGE_TEAM, '') = COALESCE(CAST(? AS VARCHAR(10)), '') "
                                                        "AND COALESCE(TM_ACTIVITY, '') = COALESCE(CAST(? AS VARCHAR(2)), '')"),
                                         {company, s.period, year, glCode, s.location, s.team, s.activity});
            // a period a stored combination has no row for gets one
            if (touched == 0)
                row.Set({{"TM_CHARGE_COMPANY", company},
                         {"TM_YEAR", year},
                         {"TM_PERIOD", s.period},
                         {"TM_CHARGE_LOC", s.location},
                         {"TM_CHARGE_TEAM", s.team},
                         {"TM_ACTIVITY", s.activity},
                         {"TM_GLCODE", glCode}})
                    .Insert(c);
        }
    });
}

} // namespace orv::ledger
