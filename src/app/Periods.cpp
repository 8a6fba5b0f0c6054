#include "app/Periods.h"

#include "app/Ledger_Read.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

using orv::db::Recordset;

QDate Calc::Calc_RefDate(const QDate& date) const {
    if (!date.isValid()) return QDate();
    return QDate(date.year(), date.month(), date.daysInMonth());
}

int Count_Days_30(const QDate& fromDate, const QDate& toDate) {
    if (!fromDate.isValid() || !toDate.isValid()) return 0;
    const int months = (toDate.year() - fromDate.year()) * 12 + (toDate.month() - fromDate.month());
    if (months < 0) return 0;
    const int d1 = qMin(fromDate.day(), 30);
    const int d2 = qMin(toDate.day(), 30);
    return 30 * months + d2 - d1;
}

QString Get_Fin_Year(const QDate& date) {
    if (!date.isValid()) return QString();
    return QString::number(date.month() <= 3 ? date.year() : date.year() + 1);
}

// A year or period holds the day from its first day to its last, both
// included whatever time their texts carry: its start is before the next day.
QDate Get_Year_Start(const QDate& date) {
    Recordset rs(orv::db::Shared());
    rs.Open(QStringLiteral("SELECT GC_YEAR_START_DATE FROM ZB_FIN_CALENDER WHERE GC_YEAR_START_DATE < ? "
                           "AND GC_YEAR_END_DATE >= ? ORDER BY GC_COMPANY, GC_PERIOD_NO"),
            {date.addDays(1), date});
    return rs.RecordCount() > 0 ? rs["GC_YEAR_START_DATE"].Date() : date;
}

QDate Get_Year_Start_Period(const QDate& date) {
    Recordset rs(orv::db::Shared());
    rs.Open(QStringLiteral("SELECT MIN(GC_PERIOD) AS MIN_GC_PERIOD FROM ZB_FIN_CALENDER WHERE GC_YEAR_START_DATE < ? "
                           "AND GC_YEAR_END_DATE >= ?"),
            {date.addDays(1), date});
    if (rs.RecordCount() > 0 && !rs["MIN_GC_PERIOD"].IsNull()) return rs["MIN_GC_PERIOD"].Date();
    return date.isValid() ? QDate(date.year(), date.month(), 1) : QDate();
}

QDate Get_Period_Of_Date(int company, const QDate& date) {
    Recordset rs(orv::db::Shared());
    rs.Open(QStringLiteral("SELECT GC_PERIOD FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? "
                           "AND GC_PERIOD_START_DATE < ? AND GC_PERIOD_END_DATE >= ? ORDER BY GC_PERIOD"),
            {company, date.addDays(1), date});
    return rs.RecordCount() > 0 ? rs["GC_PERIOD"].Date() : QDate();
}

namespace {

namespace ledger = orv::ledger;

// These helpers keep to one run number through the year: the year's opening
// in that run plus that run's movements of each earlier period, where the
// books' own balance (ledger::Balances_On) takes the stored opening,
// which holds every run before. A supplementary run of another number is
// thus left out; the minimum-balance check reads run "00" so.
qint64 OpeningPaise(int company, const QString& glCode, const QDate& period, const QString& suplNo) {
    const QDate first = Get_Year_Start_Period(period);
    const ledger::Run_Range runs{{first, suplNo}, {period, suplNo}, true};
    qint64 total = 0;
    for (const ledger::Run_Balance& b : ledger::Run_Balances(orv::db::Shared(), company, runs, ledger::Stored_Gl(glCode))) {
        if (b.period == first) total += b.Opening();
        if (b.period != period) total += b.dr - b.cr;
    }
    return total;
}

qint64 BalanceAt(int company, const QString& glCode, const QDate& date, const QString& suplNo, bool includeDay) {
    const QDate period = Get_Period_Of_Date(company, date);
    if (!period.isValid()) return 0;
    qint64 total = OpeningPaise(company, glCode, period, suplNo);
    // The run's day movements; its stored opening is not this helper's.
    for (const ledger::Gl_Balance& b :
         ledger::Run_Balances_On(orv::db::Shared(), company, {period, suplNo}, date, ledger::Stored_Gl(glCode), includeDay))
        total += b.dr - b.cr;
    return total;
}

} // namespace

qint64 Get_GL_Opening_Balance(int company, const QString& glCode, const QDate& period, const QString& suplNo) {
    return OpeningPaise(company, glCode, period, suplNo);
}

qint64 Get_GL_Balance_Upto(int company, const QString& glCode, const QDate& date, const QString& suplNo) {
    return BalanceAt(company, glCode, date, suplNo, true);
}

qint64 Get_GL_Balance_Before(int company, const QString& glCode, const QDate& date, const QString& suplNo) {
    return BalanceAt(company, glCode, date, suplNo, false);
}

QDate First_Of_Month(const QDate& date) { return date.isValid() ? QDate(date.year(), date.month(), 1) : date; }
