#include "assets/core/Interest_Schedule.h"

#include <cmath>

namespace orv::assets {

namespace {

Interest_Schedule_Row With_Taxes(Interest_Schedule_Row r) {
    const double interest = static_cast<double>(r.interestPaise) / 100.0;
    r.tax4 = 4 * interest / 100;
    r.tax5 = 5 * interest / 100;
    r.total = static_cast<double>(r.instalmentPaise) / 100.0 + r.tax4 + r.tax5;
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
    qint64 days = in.start.daysInMonth() - in.start.day() + 1;
    for (;;) {
        const Interest_Schedule_Row& prev = out.rows.back();
        Interest_Schedule_Row r;
        r.date = prev.date.addMonths(1);
        r.balancePaise = prev.balancePaise - prev.principalPaise;
        // Interest in paise, a half to the even paisa.
        const long double exact = static_cast<long double>(r.balancePaise) * in.ratePercent / 100.0L / 365.0L * days;
        r.interestPaise = static_cast<qint64>(std::nearbyint(static_cast<double>(exact)));
        const bool last = in.regularPaise > r.balancePaise;
        if (last) {
            r.principalPaise = r.balancePaise;
            r.instalmentPaise = r.balancePaise + r.interestPaise;
        } else {
            r.principalPaise = in.regularPaise - r.interestPaise;
            r.instalmentPaise = in.regularPaise;
        }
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
        days = r.date.daysInMonth();
    }
}

} // namespace orv::assets
