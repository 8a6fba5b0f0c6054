/*
 * Finds the purchases still wholly or partly unsold at a date and turns them into two totals in
 * paise, their stock value and their accrued interest. Both totals start from Read_Open_Holdings,
 * which nets the linked sales off each purchase inside one SQL statement. The value adds up every
 * returned row, while the interest takes a deal once and asks Get_Accrual_Start for the day its
 * count begins before Holding_Interest multiplies it out. No state is kept between calls, so each
 * total reads the holdings afresh, and an amount too wide to hold stops the run with a Refusal.
 */
#include "mis/core/Debt_Stock.h"

#include "app/Periods.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Refusal.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <set>

namespace orv::mis {

namespace {
// Gives a piece of SQL that begins with AND, ready to be appended to a WHERE clause. A null or
// empty flag counts as 'Y', so an unmarked deal belongs to Inventory; Both adds no condition at
// all.
QString Inventory_Condition(const QString& alias, Holding_Kind kind) {
    const QString flag = QStringLiteral("COALESCE(NULLIF(%1.DL_INVENTORY_YN, ''), 'Y')").arg(alias);
    switch (kind) {
    case Holding_Kind::Inventory: return QStringLiteral(" AND ") + flag + QStringLiteral(" = 'Y'");
    case Holding_Kind::Investment: return QStringLiteral(" AND ") + flag + QStringLiteral(" = 'N'");
    case Holding_Kind::Both: break;
    }
    return {};
}

// A regular interest day ("15-Jan") in a year; the 29th of February is the
// last day of February in other years.
QDate Interest_Day(const QString& dayMonth, int year) {
    // There must be exactly two parts: "15-Jan" splits into "15" and "Jan", while a text with a
    // year behind it splits into three and is refused.
    const QStringList parts = dayMonth.trimmed().split(QLatin1Char('-'));
    bool ok = parts.size() == 2;
    // the day as stored: its digits (0 for anything else, refused below)
    const qint64 stored = ok ? orv::typed::Shown_Whole(parts[0]) : 0;
    const int day = stored >= 1 && stored <= 31 ? static_cast<int>(stored) : 0;
    int month = 0;
    if (ok) {
        // The C locale gives the English short names whatever language the user runs, so "Jan" is
        // matched the same way on every machine.
        const QLocale c = QLocale::c();
        for (int m = 1; m <= 12 && month == 0; ++m)
            if (c.monthName(m, QLocale::ShortFormat).compare(parts[1], Qt::CaseInsensitive) == 0) month = m;
    }
    if (!ok || month == 0 || day < 1)
        throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("Type mismatch: ") + dayMonth + QLatin1Char('-') +
                                                        QString::number(year) + QStringLiteral(" is no date"));
    // Needed before the date is built, since QDate would call 29 February invalid in a common year
    // and the row would be refused.
    if (month == 2 && day == 29 && !QDate::isLeapYear(year)) return QDate(year, 2, 28);
    const QDate d(year, month, day);
    // Catches a day its month does not have, such as 31-Apr. 30-Feb ends here too, because just
    // the 29th is moved.
    if (!d.isValid())
        throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("Type mismatch: ") + dayMonth + QLatin1Char('-') +
                                                        QString::number(year) + QStringLiteral(" is no date"));
    return d;
}
} // namespace

// The inner query adds up, per purchase, what the final sales linked to it have sold; the LEFT
// JOIN keeps purchases that have no sale. The date column, the kind and the company are applied to
// sales and purchases alike, so a sale of the other kind does not reduce a holding. The join to
// the detail rows repeats a deal once per counterparty row.
std::vector<Open_Holding> Read_Open_Holdings(orv::db::Connection& c, const Stock_Options& o) {
    const QString date = o.byDealDate ? QStringLiteral("DL_DEAL_DATE") : QStringLiteral("DL_SETTLEMENT_DATE");
    const QString value = o.dealValue ? QStringLiteral("P.DD_DEAL_VALUE") : QStringLiteral("P.DD_SETTLEMENT_VALUE");
    std::vector<Open_Holding> out;
    // The placeholders are filled in the order they stand in the text: the sales' company and date
    // first, then the purchases'. The bound is "before the next day", so a date stored with a time
    // of day still counts on the as-on date.
    orv::db::For_Each_Row(
        c,
        QStringLiteral("SELECT D.DL_TRXID, D.DL_DEAL_SLIP_NO, D.DL_SECURITY_ID, SC_SHORTNAME, SC_COUPON_PER,"
                       " SC_APPRECIATION_VALUE, SC_SLR_YN, SC_SP_IPDATES_YN, SC_PURCHASE_DATE, D.DL_FACE_VALUE, D.DL_QTY, ") +
            value +
            QStringLiteral(" AS HOLDING_VALUE, S.SOLD_FV, S.SOLD_QTY FROM ZB_DEALSLIP_B D"
                           " JOIN ZB_SECURITYMST ON SC_SECURITY_ID = D.DL_SECURITY_ID"
                           " JOIN ZB_DEALSLIP_DETAILS_B P ON P.DD_TRXID = D.DL_TRXID AND P.DD_PARTY_TYPE <> D.DL_DEAL_TYPE"
                           " LEFT JOIN (SELECT K.DI_LINK_TRXID, ") +
            orv::money::Sum_Paise_Sql(c, QStringLiteral("K.DI_FACE_VALUE")) + QStringLiteral(" AS SOLD_FV, ") +
            orv::money::Sum_Shares_Sql(QStringLiteral("COALESCE(K.DI_QTY, 0)")) +
            QStringLiteral(" AS SOLD_QTY FROM ZB_DEALSLIP_LINK_B K"
                           " JOIN ZB_DEALSLIP_B X ON X.DL_TRXID = K.DI_TRXID"
                           " WHERE K.DI_TRXID <> K.DI_LINK_TRXID AND X.DL_DEAL_TYPE = 'S' AND X.DL_COMPANY = ?"
                           " AND X.DL_STATUS = 'F' AND X.") +
            date + QStringLiteral(" < ?") + Inventory_Condition(QStringLiteral("X"), o.kind) +
            QStringLiteral(" GROUP BY K.DI_LINK_TRXID) S ON S.DI_LINK_TRXID = D.DL_TRXID"
                           " WHERE D.DL_DEAL_TYPE = 'B' AND D.DL_COMPANY = ? AND D.DL_STATUS = 'F' AND D.") +
            date + QStringLiteral(" < ?") + Inventory_Condition(QStringLiteral("D"), o.kind) +
            QStringLiteral(" ORDER BY SC_SHORTNAME, D.DL_DEAL_SLIP_NO, D.DL_TRXID"),
        {o.company, o.asOn.addDays(1), o.company, o.asOn.addDays(1)}, [&](const orv::db::Row_Values& r) {
            Open_Holding h;
            h.trxId = r["DL_TRXID"].Lng();
            h.slipNo = r["DL_DEAL_SLIP_NO"].Str();
            h.securityId = r["DL_SECURITY_ID"].Int();
            h.shortName = r["SC_SHORTNAME"].Str();
            h.coupon = r["SC_COUPON_PER"].Figure();
            h.appreciation = r["SC_APPRECIATION_VALUE"].Figure();
            h.slr = r["SC_SLR_YN"].Str() == QLatin1String("Y");
            h.specialDates = r["SC_SP_IPDATES_YN"].Str() == QLatin1String("Y");
            h.purchaseDate = r["SC_PURCHASE_DATE"].Date();
            h.faceValue = r["DL_FACE_VALUE"].Paise();
            h.balanceFV = h.faceValue - r["SOLD_FV"].Lng();  // paise, 0 for none sold
            h.balanceQty = orv::money::Figure_Minus(r["DL_QTY"].Figure(), orv::money::Figure{r["SOLD_QTY"].Lng(), 4})
                               .value_or(orv::money::Figure{});
            h.value = r["HOLDING_VALUE"].Paise();
            // Drops a purchase that is sold out or oversold: 500 bought and 500 sold leaves 0 and
            // gives no row.
            if (h.balanceFV > 0) out.push_back(std::move(h));
        });
    return out;
}

// Each row adds value x unsold face value / face value. A value of 1,020,000 paise on a face value
// of 1,000,000, of which 400,000 is unsold, adds 408,000. Repeated rows of one deal are wanted
// here, as each brings its own counterparty's value.
qint64 Get_Stock_Value(orv::db::Connection& c, const Stock_Options& o) {
    qint64 total = 0;
    for (const auto& h : Read_Open_Holdings(c, o)) {
        // A deal of no face value has no share of its value to hold.
        if (h.faceValue == 0) continue;
        const std::optional<qint64> held = orv::money::Mul_Div_Paise(h.value, h.balanceFV, h.faceValue);
        // An empty result means the amount does not fit; the whole total is refused, since leaving
        // the deal out would understate it unnoticed.
        if (!held)
            throw orv::db::Refusal(QStringLiteral("The stock value of deal slip %1 is beyond the widest amount").arg(h.slipNo));
        total += *held;
    }
    return total;
}

// Works in steps: the last interest day first, then a redemption date, then the purchase date. The
// two later steps can only move the start forward, and neither moves it past the as-on date.
std::optional<QDate> Get_Accrual_Start(orv::db::Connection& c, const QDate& asOn, int securityId, bool specialDates,
                                       const QDate& purchaseDate) {
    std::optional<QDate> start;
    if (!specialDates) {
        // The stored days carry no year, so each is placed in the year before, the year itself and
        // the year after. That way there is a day on both sides of the as-on date, even around the
        // turn of the year.
        std::set<QDate> candidates;
        orv::db::For_Each_Row(c, QStringLiteral("SELECT IP_DATE FROM ZB_IP_DATES WHERE IP_SECURITY_ID = ?"), {securityId},
                              [&](const orv::db::Row_Values& r) {
                                  for (int y = asOn.year() - 1; y <= asOn.year() + 1; ++y)
                                      candidates.insert(Interest_Day(r["IP_DATE"].Str(), y));
                              });
        // lower_bound finds the first day on or after the as-on date, and the one before it is the
        // start. With 15-Jan and 15-Jul, 10-Mar-2024 starts at 15-Jan-2024, and so does
        // 15-Jul-2024 itself. The special dates below differ: there the as-on date may be its own
        // start.
        const auto next = candidates.lower_bound(asOn);
        if (next != candidates.end() && next != candidates.begin()) start = *std::prev(next);
    } else {
        orv::db::Recordset rs(c);
        rs.Open(QStringLiteral("SELECT MAX(IP_DATE) AS LAST_DAY FROM ZB_IP_DATES_SPECIAL WHERE IP_SECURITY_ID = ? AND IP_DATE < ?"),
                {securityId, asOn.addDays(1)});  // on or before the day
        // MAX returns a row even when nothing matches, so the null test is what tells that no date
        // was found.
        if (!rs.Eof() && !rs["LAST_DAY"].IsNull()) start = rs["LAST_DAY"].Date();
        else if (purchaseDate.isValid()) start = purchaseDate;
        else
            throw orv::db::DbError(orv::db::ErrGeneric,
                                   QStringLiteral("Security %1 has no special interest date on or before %2 and no purchase date")
                                       .arg(securityId)
                                       .arg(asOn.toString(QStringLiteral("dd-MMM-yyyy"))));
    }
    if (!start) return start;
    orv::db::Recordset rs(c);
    // One row is looked at: the one with the highest outstanding factor and, among equals, the
    // earliest date.
    rs.Open(QStringLiteral("SELECT RS_DATE FROM ZB_REDEMPTION_SCH WHERE RS_SECURITY_ID = ?"
                           " ORDER BY COALESCE(RS_OS_FACTOR, 0) DESC, RS_DATE"),
            {securityId});
    if (!rs.Eof() && !rs["RS_DATE"].IsNull()) {
        const QDate redeemed = rs["RS_DATE"].Date();
        if (redeemed > *start && redeemed < asOn) start = redeemed;
    }
    if (purchaseDate.isValid() && purchaseDate >= *start && purchaseDate <= asOn) start = purchaseDate;
    return start;
}

// Both end days count, hence the 1 added: 15-Jan-2024 to 10-Mar-2024 is 55 days apart and accrues
// 56 on a 365-day year. With a coupon, 100,000.00 unsold at 7.3 per cent for 50 days gives 100,000
// x 0.073 x 50 / 365 = 1,000.00.
qint64 Holding_Interest(const Open_Holding& h, const QDate& start, const QDate& asOn) {
    const int yearDays = h.Year_Days();
    const long long n = (yearDays == 360 ? std::llabs(Count_Days_30(start, asOn)) : std::llabs(start.daysTo(asOn))) + 1;
    using orv::money::Reckoning;
    using orv::money::Rounding;
    const auto refuse = [] {
        return orv::db::Refusal(orv::money::Too_Wide_Text(QStringLiteral("The interest of a holding")));
    };
    // Without a coupon the interest comes from the quantity: 100 units with an appreciation of
    // 7.30 over 50 days of 365 give 100.00.
    if (h.coupon.digits == 0) {
        // appreciation without coupon: not rounded to a unit, only to the paisa
        const std::optional<qint64> paise = Reckoning(h.balanceQty).Times(h.appreciation).Times(n).Over(yearDays).Paise();
        if (!paise) throw refuse();
        return *paise;
    }
    // to the unit, halves to the even unit
    const std::optional<qint64> paise =
        Reckoning(h.balanceFV).Percent(h.coupon).Times(n).Over(yearDays).Rupee_Paise(Rounding::Half_Even);
    if (!paise) throw refuse();
    return *paise;
}

qint64 Calc_Stock_Interest(orv::db::Connection& c, const Stock_Options& o) {
    qint64 total = 0;
    std::set<qint64> done;
    for (const auto& h : Read_Open_Holdings(c, o)) {
        // The interest rests on the unsold face value or quantity, which is the same on every row
        // of a deal, so the first row is enough.
        if (!done.insert(h.trxId).second) continue;  // a deal accrues once, whatever its counterparty rows
        // Tested before the start is looked up, so a security that earns nothing costs no queries
        // and cannot fail on its interest dates.
        if (h.coupon.digits == 0 && h.appreciation.digits == 0) continue;
        const auto start = Get_Accrual_Start(c, o.asOn, h.securityId, h.specialDates, h.purchaseDate);
        if (!start) continue;  // regular dates without any interest day: nothing accrues
        total += Holding_Interest(h, *start, o.asOn);
    }
    return total;
}

} // namespace orv::mis
