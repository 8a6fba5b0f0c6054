/*
 * Prepares two years and gives tests short calls that open and close runs and save journals,
 * handing a refusal back as a value instead of an exception. A test takes a step, then compares
 * Snapshot texts or calls ExpectBalancesHold, which joins the books checker with the comparison of
 * the two years' balances. The helpers read state back from the database through the fixture's
 * connection, so they see what a routine really wrote.
 */
#pragma once
// Books for the calendar routines: company 1 with two defined years that
// have never been opened, "2025" (April 2024 to March 2025) and "2026",
// the GL codes of the ledger tests plus 3000, the profit-and-loss GL of the
// system parameters, and the checks every step of a year must pass.
#include "ledger/Ledger_Fixture.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "server/Year_Balances.h"
#include "platform/ui/Guard.h"

#include <map>

namespace orv::test {

class YearTest : public LedgerTest {
protected:
    void SetUp() override {
        // DbTest's set-up is called directly, passing over LedgerTest's, so the books hold what is
        // defined here and not a year already prepared for other tests.
        DbTest::SetUp();
        Define_Company(conn(), 1);
        Define_Year(conn(), 1, QStringLiteral("2025"), QDate(2024, 4, 1), false);
        Define_Year(conn(), 1, QStringLiteral("2026"), QDate(2025, 4, 1), false);
        for (const auto& [code, type] : std::vector<std::pair<QString, QString>>{
                 {"1000", "A"}, {"2000", "A"}, {"2100", "L"}, {"3000", "L"}, {"4000", "I"}, {"5000", "E"}, {"5100", "E"}})
            Define_Gl(conn(), code, type, code == QLatin1String("2000") ? QStringLiteral("C") : QStringLiteral("N"));
        for (const QString& year : {QStringLiteral("2025"), QStringLiteral("2026")}) {
            if (year == QLatin1String("2025")) {
                Define_Trx_Type(conn(), 1, QStringLiteral("JV"), 14, year);
                Define_Trx_Type(conn(), 1, QStringLiteral("MJV"), 21, year);
            } else {
                // The types themselves are defined once, in the pass for 2025; 2026 gets only its
                // number ranges, each starting at 1.
                for (const QString& type : {QStringLiteral("JV"), QStringLiteral("MJV")})
                    conn().Execute(QStringLiteral("INSERT INTO ZB_TRX_BARREL (TB_YEAR, TB_COMPANY, TB_TRX_TYPE, TB_AUTOGENERATE, "
                                                  "TB_START_NUMBER, TB_END_NUMBER, TB_NEXT_NUMBER) VALUES (?, 1, ?, 'Y', 1, 999999, 1)"),
                                   {year, type});
            }
        }
        // This code must stay the same as the one BoundaryProblems folds income and expense into.
        conn().Execute(QStringLiteral("INSERT INTO ZB_FIN_SYSTEM_PARA (SP_PROFITLOSS_GL) VALUES ('3000')"));
    }

    // Calls a routine as the forms do; the error's text, empty on success.
    QString Call(const QString& routine, const QVariantList& args) {
        orv::db::Command cmd(conn());
        cmd.CommandText = routine;
        for (const QVariant& a : args) {
            // Dates are declared as dates with size 0; everything else, the company number
            // included, is declared as text sized by its length, so company 1 has size 1 and year
            // "2025" size 4. The names are empty, so the order of the arguments is what counts.
            const bool date = a.typeId() == QMetaType::QDate;
            cmd.Append(QString(), orv::db::ParamDir::In, date ? QMetaType::QDate : QMetaType::QString, a,
                       date ? 0 : a.toString().size());
        }
        try {
            cmd.ExecuteProc();
        } catch (const orv::db::DbError& e) {
            // An error without text still has to differ from success, which is the empty string.
            return e.Description.isEmpty() ? QStringLiteral("error") : e.Description;
        }
        return QString();
    }
    QString OpenYear(const QString& year) { return Call("Pkg_Fin_Open_close.Open_year", {1, year}); }
    // The same period and supplementary number fill both pairs of arguments, so one call names a
    // single run.
    QString OpenRun(const QDate& period, const QString& supl = QStringLiteral("00")) {
        return Call("Pkg_Fin_Open_close.Open_Period", {1, period, supl, period, supl});
    }
    // The year is not worked out from the period: closing a run of 2026 needs the year passed as
    // well.
    QString CloseRun(const QDate& period, const QString& supl = QStringLiteral("00"),
                     const QString& year = QStringLiteral("2025")) {
        return Call("Pkg_Fin_Open_close.Close_Period", {1, period, supl, year});
    }

    // A journal of a year: saved and, when post, posted; 0 when refused.
    qint32 Journal(const QDate& day, const std::vector<Trx_Line>& lines, bool post = true,
                   const QString& supl = QStringLiteral("00"), const QString& type = QStringLiteral("JV")) {
        Trx_Header h = Header(day, type, supl);
        // The year follows the day: 31 March 2025 falls in "2025" and 1 April 2025 in "2026". Days
        // outside the two years are not told apart, so a test should keep within them.
        h.year = day >= QDate(2025, 4, 1) ? QStringLiteral("2026") : QStringLiteral("2025");
        // The id is assigned only once the save has returned, so a refusal leaves it 0.
        qint32 id = 0;
        orv::test::Guarded([&] { id = Save_Document(h, lines, post).value(); });  // 0 and the refusal shown, as a handler's guard shows it
        return id;
    }

    QString Status(const QDate& period, const QString& supl = QStringLiteral("00")) {
        return Scalar("SELECT GS_PERIOD_STATUS FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = 1 AND GS_PERIOD = ? "
                      "AND GS_SUPPL_NO = ?",
                      {period, supl})
            .toString();
    }

    // Every balance and day row, as text: what a routine run twice must leave
    // as it was.
    QStringList Snapshot() {
        // Each query has a fixed order, so two snapshots can be compared line by line. Run
        // statuses are included too, so a change of status shows even when no amount moved.
        QStringList out;
        orv::db::Recordset rs(conn());
        rs.Open(QStringLiteral("SELECT GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE, GB_OP_BAL_DR, GB_OP_BAL_CR, "
                               "GB_PERIOD_DR, GB_PERIOD_CR, GB_MEMO_PERIOD_DR, GB_MEMO_PERIOD_CR FROM ZB_FIN_GLBALANCES "
                               "ORDER BY GB_CHG_COMPANY, GB_PERIOD, GB_SUPL_NO, GB_GLCODE"));
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            // The first four columns are the row's key, kept as text; the six after them are
            // amounts, written in whole paise so that the same sum always reads the same.
            for (int i = 0; i < 4; ++i) row << rs[i].Str();
            for (int i = 4; i < 10; ++i) row << QString::number(rs[i].Paise());
            out << row.join(QLatin1Char(' '));
        }
        rs.Open(QStringLiteral("SELECT GD_ID, GD_DAY, GD_DR, GD_CR, GD_MEMO_DR, GD_MEMO_CR FROM ZB_FIN_GLBALANCES_DAILY "
                               "ORDER BY GD_ID, GD_DAY"));
        for (; !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("day %1 %2 %3 %4 %5 %6")
                       .arg(rs[0].Str(), rs[1].Str())
                       .arg(rs[2].Paise())
                       .arg(rs[3].Paise())
                       .arg(rs[4].Paise())
                       .arg(rs[5].Paise());
        rs.Open(QStringLiteral("SELECT GS_PERIOD, GS_SUPPL_NO, GS_PERIOD_STATUS FROM ZB_FIN_PERIOD_STATUS ORDER BY 1, 2"));
        for (; !rs.Eof(); rs.MoveNext()) out << QStringLiteral("run %1 %2 %3").arg(rs[0].Str(), rs[1].Str(), rs[2].Str());
        return out;
    }

    // The year boundary, checked from the rows: the first run of 2026 opens
    // at 2025's chain end, income and expense on 3000. Empty when it holds
    // (or 2026 has no runs).
    QStringList BoundaryProblems() {
        // The comparison takes the last run of one year and the first of the next, so it rests on
        // the runs being listed in calendar order.
        const auto last = orv::ledger::Runs_Of_Year(conn(), 1, QStringLiteral("2025"));
        const auto next = orv::ledger::Runs_Of_Year(conn(), 1, QStringLiteral("2026"));
        // With no runs in either year there is nothing to compare, and the empty answer looks the
        // same as a boundary that holds.
        if (last.empty() || next.empty()) return {};
        // Net balances in paise by GL code, debit positive and credit negative.
        std::map<QString, qint64> want, got;
        orv::db::Recordset rs(conn());
        using orv::money::Paise_Sql;
        // The closing balance is the opening plus the period's movement: 100.00 debit brought in
        // and 30.00 credit in the period end at 7000 paise. Memo amounts take no part.
        rs.Open(QStringLiteral("SELECT b.GB_GLCODE, g.GM_ACC_TYPE, %1 FROM ZB_FIN_GLBALANCES b "
                               "JOIN ZB_GLMST g ON g.GM_GLCODE = b.GB_GLCODE WHERE b.GB_CHG_COMPANY = 1 AND b.GB_PERIOD = ? "
                               "AND b.GB_SUPL_NO = ?")
                    .arg(Paise_Sql(QStringLiteral("COALESCE(b.GB_OP_BAL_DR, 0) - COALESCE(b.GB_OP_BAL_CR, 0) "
                                                  "+ COALESCE(b.GB_PERIOD_DR, 0) - COALESCE(b.GB_PERIOD_CR, 0)"))),
                {last.back().period, last.back().suplNo});
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString type = rs[1].Str();
            // Amounts are added up because several accounts can land on 3000, beside its own
            // balance. Income of -50000 on 4000 and expense of 20000 on 5000 put -30000 there.
            want[type == QLatin1String("I") || type == QLatin1String("E") ? QStringLiteral("3000") : rs[0].Str()] +=
                rs[2].Lng();
        }
        rs.Open(QStringLiteral("SELECT GB_GLCODE, %1 FROM ZB_FIN_GLBALANCES "
                               "WHERE GB_CHG_COMPANY = 1 AND GB_PERIOD = ? AND GB_SUPL_NO = ?")
                    .arg(Paise_Sql(QStringLiteral("COALESCE(GB_OP_BAL_DR, 0) - COALESCE(GB_OP_BAL_CR, 0)"))),
                {next.front().period, next.front().suplNo});
        // Nothing is folded on this side, so an income or expense account that opens 2026 with an
        // amount is reported.
        for (; !rs.Eof(); rs.MoveNext()) got[rs[0].Str()] = rs[1].Lng();
        QStringList out;
        // Both maps are walked, so a code found in only one year is checked too, with 0 for the
        // side that lacks it. A missing row and a zero balance therefore agree.
        for (const auto& m : {want, got})
            for (const auto& [gl, v] : m) {
                const qint64 w = want.count(gl) ? want[gl] : 0, g = got.count(gl) ? got[gl] : 0;
                if (w != g && !out.contains(gl)) out << QStringLiteral("%1 opens 2026 at %2, 2025 ends at %3").arg(gl).arg(g).arg(w);
            }
        return out;
    }

    // The invariants after every step: the books checker, and the boundary.
    void ExpectBalancesHold(const char* step) {
        // The trace adds the step's name to failures of both checks below, which otherwise look
        // alike after each step.
        SCOPED_TRACE(step);
        ExpectBooksClean();
        const QStringList boundary = BoundaryProblems();
        EXPECT_TRUE(boundary.isEmpty()) << boundary.join(QLatin1Char('\n')).toStdString();
    }
};

} // namespace orv::test
