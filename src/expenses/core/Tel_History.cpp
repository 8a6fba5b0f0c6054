/*
 * Reads one telephone's confirmed bills in a single query and, while walking the rows, works out
 * how each bill differs from the one before it. The previous bill is the last element already in
 * the result, so the changes depend on the query's order by date and id. Amounts stay optional so
 * that a null column can be told from a zero; only the change arithmetic treats the two alike.
 */
#include "expenses/core/Tel_History.h"

#include "platform/db/Connection.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"

#include <cstdlib>

namespace orv::expenses {


namespace {
std::optional<qint64> Optional_Paise(const orv::db::Field& f) {
    if (f.IsNull()) return std::nullopt;
    return f.Paise();
}
} // namespace

// The sign is written apart from the digits, because the whole part of -50 is 0 and would lose it:
// -50 gives "-0.5".
QString Hundredths_Text(qint64 hundredths) {
    const qint64 whole = std::llabs(hundredths) / 100, part = std::llabs(hundredths) % 100;
    QString text = (hundredths < 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
    if (part) {
        text += QLatin1Char('.') + QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0'));
        // The part is padded to two digits first, so 5 stays "05" and 50 becomes "5". One chop is
        // enough, since a part of 0 never gets here.
        if (text.endsWith(QLatin1Char('0'))) text.chop(1);
    }
    return text;
}

std::optional<qint64> Change_Percent(qint64 current, qint64 previous) {
    if (previous <= 0) return std::nullopt;
    return orv::money::Mul_Div_Paise(current - previous, 10000, previous, orv::money::Rounding::Half_Even);
}

std::vector<Tel_History_Bill> Query_Tel_History(orv::db::Connection& c, qint64 telId, const QDate& from) {
    orv::db::Recordset rs(c);
    rs.Open(QStringLiteral("SELECT BH_ID, BH_BILL_NO, BH_BILL_DATE, BH_PERIOD_FROM, BH_PERIOD_TO, BH_DUE_DATE, "
                           "BH_METERED_CALLS, BH_BILL_AMOUNT, BH_DEPOSIT_AMOUNT, BH_SERVICETAX_AMOUNT, BH_EXP_AMOUNT, "
                           "BH_RECOVERY_AMOUNT, BH_ENTERED_BY, BH_ENTERED_DATE, BH_CONFIRMED_BY, BH_CONFIRMED_DATE "
                           "FROM ZB_TEL_BILLS_HEADER WHERE BH_TEL_ID = ? AND BH_STATUS = 'F' AND BH_BILL_DATE >= ? "
                           "ORDER BY BH_BILL_DATE, BH_ID"),
            {telId, from});
    std::vector<Tel_History_Bill> bills;
    bills.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Tel_History_Bill b;
        b.id = rs["BH_ID"].Lng();
        b.billNo = rs["BH_BILL_NO"].Str();
        b.billDate = rs["BH_BILL_DATE"].Date();
        b.periodFrom = rs["BH_PERIOD_FROM"].Date();
        b.periodTo = rs["BH_PERIOD_TO"].Date();
        b.dueDate = rs["BH_DUE_DATE"].Date();
        b.callsPaise = Optional_Paise(rs["BH_METERED_CALLS"]);
        b.billPaise = Optional_Paise(rs["BH_BILL_AMOUNT"]);
        b.depositPaise = Optional_Paise(rs["BH_DEPOSIT_AMOUNT"]);
        b.taxPaise = Optional_Paise(rs["BH_SERVICETAX_AMOUNT"]);
        b.expensePaise = Optional_Paise(rs["BH_EXP_AMOUNT"]);
        b.recoveryPaise = Optional_Paise(rs["BH_RECOVERY_AMOUNT"]);
        b.enteredBy = rs["BH_ENTERED_BY"].Str();
        b.enteredDate = rs["BH_ENTERED_DATE"].DateTime();
        b.confirmedBy = rs["BH_CONFIRMED_BY"].Str();
        b.confirmedDate = rs["BH_CONFIRMED_DATE"].DateTime();
        if (!bills.empty()) {
            const Tel_History_Bill& p = bills.back();
            // The change of calls is taken as a whole number; an empty value counts as 0.
            const qint64 prevCalls = p.callsPaise.value_or(0);
            if (prevCalls > 0) {
                // The difference is rounded to whole calls before the percentage is taken. From
                // 10000 to 10250 it is 2.5, rounded to 2, and 2 x 1000000 / 10000 gives 200, which
                // is 2 per cent and not 2.5.
                const std::optional<qint64> rupees =
                    orv::money::Mul_Div_Paise(b.callsPaise.value_or(0) - prevCalls, 1, 100, orv::money::Rounding::Half_Even);
                b.callsChange = rupees ? orv::money::Mul_Div_Paise(*rupees, 100 * 10000, prevCalls, orv::money::Rounding::Half_Even)
                                       : std::nullopt;
            }
            // A null amount counts as 0 here, so a bill without an amount after one of 10000 shows
            // -10000, a fall of 100 per cent.
            b.amountChange = Change_Percent(b.billPaise.value_or(0), p.billPaise.value_or(0));
        }
        // Appended only after the comparison; earlier, back() would be this same bill.
        bills.push_back(std::move(b));
    }
    return bills;
}

} // namespace orv::expenses
