#include "app/Periods.h"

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

qint64 OpeningPaise(int company, const QString& glCode, const QDate& period, const QString& suplNo) {
    const QDate first = Get_Year_Start_Period(period);
    Recordset rs(orv::db::Shared());
    rs.Open(QStringLiteral(
                "SELECT GB_PERIOD, COALESCE(GB_OP_BAL_DR, 0) - COALESCE(GB_OP_BAL_CR, 0) AS OP, "
                "COALESCE(GB_PERIOD_DR, 0) - COALESCE(GB_PERIOD_CR, 0) AS MV FROM ZB_FIN_GLBALANCES "
                "WHERE GB_GLCODE = ? AND GB_CHG_COMPANY = ? AND GB_SUPL_NO = ? AND GB_PERIOD >= ? AND GB_PERIOD <= ?"),
            {glCode, company, suplNo, first, period});
    qint64 total = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate p = rs["GB_PERIOD"].Date();
        if (p == first) total += rs["OP"].Paise();
        if (p != period) total += rs["MV"].Paise();
    }
    return total;
}

qint64 BalanceAt(int company, const QString& glCode, const QDate& date, const QString& suplNo, bool includeDay) {
    const QDate period = Get_Period_Of_Date(company, date);
    if (!period.isValid()) return 0;
    qint64 total = OpeningPaise(company, glCode, period, suplNo);
    Recordset rs(orv::db::Shared());
    // The day rows hang from their balance row: found through its key.
    const QString sql = QStringLiteral(
        "SELECT SUM(COALESCE(d.GD_DR, 0) - COALESCE(d.GD_CR, 0)) AS NET FROM ZB_FIN_GLBALANCES b "
        "JOIN ZB_FIN_GLBALANCES_DAILY d ON d.GD_ID = b.GB_ID AND d.GD_GLCODE = b.GB_GLCODE "
        "AND d.GD_CHG_COMPANY = b.GB_CHG_COMPANY AND d.GD_SUPL_NO = b.GB_SUPL_NO AND d.GD_PERIOD = b.GB_PERIOD "
        "WHERE b.GB_GLCODE = ? AND b.GB_CHG_COMPANY = ? AND b.GB_SUPL_NO = ? AND b.GB_PERIOD = ? AND d.GD_DAY %1 ?");
    rs.Open(sql.arg(includeDay ? QStringLiteral("<=") : QStringLiteral("<")), {glCode, company, suplNo, period, date});
    if (rs.RecordCount() > 0) total += rs["NET"].Paise();
    return total;
}

} // namespace

double Get_GL_Opening_Balance(int company, const QString& glCode, const QDate& period, const QString& suplNo) {
    return orv::money::FromPaise(OpeningPaise(company, glCode, period, suplNo));
}

double Get_GL_Balance_Upto(int company, const QString& glCode, const QDate& date, const QString& suplNo) {
    return orv::money::FromPaise(BalanceAt(company, glCode, date, suplNo, true));
}

double Get_GL_Balance_Before(int company, const QString& glCode, const QDate& date, const QString& suplNo) {
    return orv::money::FromPaise(BalanceAt(company, glCode, date, suplNo, false));
}

QDate First_Of_Month(const QDate& date) { return date.isValid() ? QDate(date.year(), date.month(), 1) : date; }
