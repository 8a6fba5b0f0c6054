#pragma once
// Many ledger lines of one wide amount, for the reports' totals: a sum of
// such amounts added as doubles drifts off the paisa, a sum of paise does
// not.
#include "platform/db/Connection.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <QString>
#include <vector>

namespace orv::test {

struct Wide_Case {
    const char* amount;  // as stored, two decimals
    int rows;
    qint64 totalPaise;   // rows x amount
};

// 999 x 10,000,000,000.01 (a double sum gives .81, not .99), 999 x
// 456,789,123.47 (.519 for .53), 300 x 9,876,543,210,987.61 (nineteen rupees
// short).
inline const std::vector<Wide_Case>& Wide_Cases() {
    static const std::vector<Wide_Case> cases = {
        {"10000000000.01", 999, 999000000000999LL},
        {"456789123.47", 999, 45633233434653LL},
        {"9876543210987.61", 300, 296296296329628300LL},
    };
    return cases;
}

// `rows` posted actual lines of company 1 (charged to it too), document
// `trxId` with serial numbers from `firstSrNo`, type JV, run "00", of the
// period and day given, each `amount` on `gl` and `side`; `more` sets any
// other column of every line.
inline void Put_Wide_Lines(orv::db::Connection& c, qint64 trxId, int firstSrNo, int rows, const QString& gl,
                           const char* side, const char* amount, const QDate& period, const QDate& day,
                           const std::vector<std::pair<const char*, QVariant>>& more = {}) {
    orv::db::Transaction trx(c);
    std::vector<orv::db::Row> batch;
    for (int i = 0; i < rows; ++i) {
        orv::db::Row r(QStringLiteral("ZB_FIN_TRXMAIN"));
        r.Set({{"TM_TRXID", trxId}, {"TM_SRNO", firstSrNo + i}, {"TM_YEAR", QStringLiteral("2025")},
               {"TM_SRC_COMPANY", 1}, {"TM_CHARGE_COMPANY", 1}, {"TM_TRXTYPE", QStringLiteral("JV")}, {"TM_DOCNO", trxId},
               {"TM_PERIOD", period}, {"TM_SUPL_NO", QStringLiteral("00")}, {"TM_DOCDATE", day}, {"TM_GLCODE", gl},
               {"TM_AMOUNT_ENTERED", QString::fromLatin1(amount)}, {"TM_AMOUNT_CONVERTED", QString::fromLatin1(amount)},
               {"TM_DRCR_FLG", QString::fromLatin1(side)}, {"TM_FINALISED_FLG", QStringLiteral("Y")},
               {"TM_BUDG_ACTUAL_FLG", QStringLiteral("A")}});
        for (const auto& [column, value] : more) r.Set(column, value);
        batch.push_back(r);
        if (batch.size() == 200) {
            orv::db::Row::Insert_All(c, batch);
            batch.clear();
        }
    }
    if (!batch.empty()) orv::db::Row::Insert_All(c, batch);
    trx.Commit();
}

} // namespace orv::test
