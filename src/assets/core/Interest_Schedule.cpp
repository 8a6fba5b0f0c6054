/*
 * Builds the schedule row by row, each new row taking its balance from the row before it. The
 * first row is pure principal; later rows carry interest reckoned on the reduced balance, and
 * With_Taxes adds the exact tax figures. The loop ends with a row that clears the balance, or with
 * a refusal text beside the rows made so far. An invalid start date gives no rows and no refusal.
 */
#include "assets/core/Interest_Schedule.h"

#include "platform/db/Reckon.h"

namespace orv::assets {

namespace {

// In units of 10^-4 rupee (a hundredth of a paisa), where 4 % and 5 % of
// an amount in paise are whole.
Interest_Schedule_Row With_Taxes(Interest_Schedule_Row r) {
    r.tax4 = orv::money::Figure{4 * r.interestPaise, 4};
    r.tax5 = orv::money::Figure{5 * r.interestPaise, 4};
    // One paisa is 100 units, and 9 is the two taxes together. Interest of 1000 paise in an
    // instalment of 5000 gives 500000 + 9000 = 509000, or 50.9000 rupees.
    r.total = orv::money::Figure{100 * r.instalmentPaise + 9 * r.interestPaise, 4};
    return r;
}

} // namespace

Interest_Schedule Make_Interest_Schedule(const Interest_Schedule_Input& in) {
    Interest_Schedule out;
    if (!in.start.isValid()) return out;
    Interest_Schedule_Row first;
    first.date = QDate(in.start.year(), in.start.month(), 1).addDays(in.dueDay - 1);
    first.balancePaise = in.principalPaise;
    first.principalPaise = in.firstPaise;
    first.instalmentPaise = in.firstPaise;
    out.rows.push_back(With_Taxes(first));
    // Both the start day and the month's last day count: a start on 10 April gives 30 - 10 + 1 =
    // 21 days.
    qint64 days = in.start.daysInMonth() - in.start.day() + 1;
    for (;;) {
        // Taken afresh on each pass, since push_back may move the rows and leave an older
        // reference dangling.
        const Interest_Schedule_Row& prev = out.rows.back();
        Interest_Schedule_Row r;
        r.date = prev.date.addMonths(1);
        r.balancePaise = prev.balancePaise - prev.principalPaise;
        // Interest in paise on the exact balance x rate / 100 / 365 x days,
        // rounded once, a half to the even paisa.
        const std::optional<qint64> interest = orv::money::Reckoning(r.balancePaise)
                                                   .Percent(in.ratePercent)
                                                   .Over(365)
                                                   .Times(days)
                                                   .Paise(orv::money::Rounding::Half_Even);
        if (!interest) {
            out.refusal = orv::money::Too_Wide_Text(QStringLiteral("The interest"));
            return out;
        }
        r.interestPaise = *interest;
        // A balance equal to the regular instalment is not yet the last: with 10000 of each and 80
        // interest, 9920 is repaid and a final row clears the remaining 80.
        const bool last = in.regularPaise > r.balancePaise;
        if (last) {
            r.principalPaise = r.balancePaise;
            r.instalmentPaise = r.balancePaise + r.interestPaise;
        } else {
            r.principalPaise = in.regularPaise - r.interestPaise;
            r.instalmentPaise = in.regularPaise;
        }
        // Without principal in the instalment the balance would never fall.
        if (!last && r.principalPaise <= 0) {
            out.refusal = QStringLiteral("Instalment does not cover the interest");
            return out;
        }
        out.rows.push_back(With_Taxes(r));
        if (last) return out;
        if (static_cast<int>(out.rows.size()) >= kMaxScheduleRows) {
            out.refusal = QStringLiteral("The schedule runs beyond %1 instalments").arg(kMaxScheduleRows);
            return out;
        }
        // The next row's interest is for the whole month of the row just added.
        days = r.date.daysInMonth();
    }
}

} // namespace orv::assets
