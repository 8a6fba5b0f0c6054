/*
 * Works out, for each lease begun by a cut-off month, what was repaid, what fell due unpaid and
 * what is payable in the years after. Sums per lease are read into maps by separate queries, the
 * future instalments are spread over six yearly columns in memory, and the lease list is then
 * walked once to pick its figures from the maps. All of them build on the same list of instalment
 * parts, so the basis chosen applies to each alike. Capitalised leases on the principal basis also
 * get their ledger balance.
 */
#include "assets/reports/Future_Lease_Payments.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

#include <map>

namespace orv::assets {

namespace {

// Before this month the not-capitalised leases were settled outside the system.
const QDate kOldLeasesSettled(2001, 3, 1);

// The query gives each lease's code as LEASE_CODE and its sum as AMOUNT.
std::map<qint64, qint64> Sums(orv::db::Connection& c, const QString& sql, const QVariantList& values) {
    // A later row with the same code replaces the earlier one, so each query passed in has to
    // group by lease.
    std::map<qint64, qint64> out;
    orv::db::Recordset rs(c);
    rs.Open(sql, values);
    for (; !rs.Eof(); rs.MoveNext()) out[rs["LEASE_CODE"].Lng()] = rs["AMOUNT"].Lng();
    return out;
}

} // namespace

std::vector<Future_Payments_Row> Query_Future_Payments(orv::db::Connection& c, const Future_Payments_Selection& s) {
    // Each part of an instalment in paise, so that a row's amount and every
    // sum of them are whole paise: the yearly columns add up to the total.
    QStringList parts{QStringLiteral("COALESCE(LS_INSTALLMENT, 0)")};
    // The principal basis counts the instalment alone; otherwise the other charge and the three
    // taxes are added.
    if (!s.principalBasis)
        parts << QStringLiteral("COALESCE(LS_OTHER, 0)") << QStringLiteral("COALESCE(LS_SALESTAX, 0)")
              << QStringLiteral("COALESCE(LS_SERVICETAX, 0)") << QStringLiteral("COALESCE(LS_SURCHARGE, 0)");
    // The same parts in two forms: one for single schedule rows, one for grouped sums.
    QStringList rowPaise, sumPaise;
    for (const QString& part : parts) {
        rowPaise << orv::money::Paise_Sql(part);
        sumPaise << orv::money::Sum_Paise_Sql(c, part);
    }
    const QString amount = rowPaise.join(QStringLiteral(" + "));
    std::vector<Future_Payments_Row> out;
    orv::db::Recordset leases(c);
    leases.Open(QStringLiteral("SELECT LA_ASSET_CODE, LA_DESCRIPTION FROM ZB_FIN_LEASED_ASSETS WHERE LA_CHG_COMPANY = ? "
                               "AND LA_FIXEDASSET_ID IS ") +
                    (s.capitalised ? QStringLiteral("NOT NULL") : QStringLiteral("NULL")) +
                    QStringLiteral(" AND LA_START_MONTH <= ? ORDER BY LA_ASSET_CODE"),
                {s.company, s.cutOffMonth});
    // Ends before the schedule is read; without leases there is no row for the ledger either.
    if (leases.Eof()) return out;

    const QString perCode = QStringLiteral("SELECT LS_ASSET_CODE AS LEASE_CODE, ") + sumPaise.join(QStringLiteral(" + ")) +
                            QStringLiteral(" AS AMOUNT FROM ZB_FIN_LEASING_SCHEDULE ");
    // Covers the whole schedule, past and future. It is not limited to the company, as only the
    // codes in the lease list are looked up later.
    const auto total = Sums(c, perCode + QStringLiteral("GROUP BY LS_ASSET_CODE"), {});
    std::map<qint64, qint64> repaid, unpaid;
    // Paid on or before the cut-off day, whatever time the payment date carries.
    const QDate afterCutOff = s.cutOffEnd.addDays(1);
    if (s.capitalised) {
        // Repaid needs both a transaction and a payment date up to the cut-off day. An instalment
        // paid after that day still counts as unpaid at the cut-off.
        repaid = Sums(c, perCode + QStringLiteral("WHERE LS_MONTH <= ? AND LS_TRXID IS NOT NULL AND LS_PAYMENT_DATE < ? "
                                                  "GROUP BY LS_ASSET_CODE"),
                      {s.cutOffMonth, afterCutOff});
        unpaid = Sums(c, perCode + QStringLiteral("WHERE LS_MONTH <= ? AND (LS_TRXID IS NULL OR (LS_TRXID IS NOT NULL "
                                                  "AND LS_PAYMENT_DATE >= ?)) GROUP BY LS_ASSET_CODE"),
                      {s.cutOffMonth, afterCutOff});
    } else {
        // Months up to and including March 2001 count as repaid even without a transaction: an
        // instalment of February 2001 lacking one is repaid, one of April 2001 is not.
        repaid = Sums(c, perCode + QStringLiteral("WHERE LS_MONTH <= ? AND ((LS_PAYMENT_DATE < ? AND LS_TRXID IS NOT NULL) "
                                                  "OR LS_MONTH <= ?) GROUP BY LS_ASSET_CODE"),
                      {s.cutOffMonth, afterCutOff, kOldLeasesSettled});
        // The settlement month is bound before the payment limit here, the reverse of the query
        // above, following the marks in the text.
        unpaid = Sums(c, perCode + QStringLiteral("WHERE LS_MONTH <= ? AND ((LS_TRXID IS NULL AND LS_MONTH > ?) OR "
                                                  "(LS_TRXID IS NOT NULL AND LS_PAYMENT_DATE >= ?)) GROUP BY LS_ASSET_CODE"),
                      {s.cutOffMonth, kOldLeasesSettled, afterCutOff});
    }
    // Each schedule row into its year after the cut-off month.
    std::map<qint64, std::array<qint64, 6>> years;
    orv::db::Recordset rows(c);
    rows.Open(QStringLiteral("SELECT LS_ASSET_CODE, LS_MONTH, ") + amount +
              QStringLiteral(" AS AMOUNT FROM ZB_FIN_LEASING_SCHEDULE ORDER BY LS_ASSET_CODE, LS_MONTH"));
    for (; !rows.Eof(); rows.MoveNext()) {
        // The entry is made before the month is tested, so a lease whose instalments are all past
        // has six zeros.
        auto& y = years.try_emplace(rows["LS_ASSET_CODE"].Lng(), std::array<qint64, 6>{}).first->second;
        const QDate month = rows["LS_MONTH"].Date();
        // Instalments up to the cut-off belong to the repaid and unpaid sums and must not be
        // counted again.
        if (month <= s.cutOffMonth) continue;
        // The column is the number of full years passed, with an anniversary still in the earlier
        // one and the sixth taking all the rest. For a cut-off of 1 March 2024, March 2025 goes to
        // column 0, April 2025 to column 1, and April 2029 and later to column 5.
        int k = 0;
        while (k < 5 && month > s.cutOffMonth.addYears(k + 1)) ++k;
        y[k] += rows["AMOUNT"].Lng();
    }
    std::map<qint64, qint64> ledger;
    const bool withLedger = s.capitalised && s.principalBasis;
    // Credits count as positive and debits as negative, so 500 credited and 200 debited leave 300.
    // Entries without a lease are gathered under code 0.
    if (withLedger)
        ledger = Sums(c,
                      QStringLiteral("SELECT COALESCE(TM_LEASED_ASSET, 0) AS LEASE_CODE, %1 AS AMOUNT FROM ZB_FIN_TRXMAIN "
                                     "WHERE TM_GLCODE = ? AND TM_SRC_COMPANY = ? AND TM_FINALISED_FLG = 'Y' AND TM_PERIOD <= ? "
                                     "GROUP BY COALESCE(TM_LEASED_ASSET, 0)")
                          .arg(orv::money::Sum_Paise_Sql(
                              c, QStringLiteral("CASE WHEN TM_DRCR_FLG = 'C' THEN TM_AMOUNT_CONVERTED ELSE -TM_AMOUNT_CONVERTED END"))),
                      {QString::fromLatin1(kLeaseLiabilityGl), s.company, s.cutOffMonth});

    // A lease missing from a map has no matching rows, which means 0. Looking it up with find
    // leaves the map unchanged.
    auto value = [](const std::map<qint64, qint64>& m, qint64 code) {
        const auto it = m.find(code);
        return it == m.end() ? 0 : it->second;
    };
    for (; !leases.Eof(); leases.MoveNext()) {
        Future_Payments_Row r;
        r.code = leases["LA_ASSET_CODE"].Lng();
        r.description = leases["LA_DESCRIPTION"].Str();
        r.totalPaise = value(total, r.code);
        r.repaidPaise = value(repaid, r.code);
        r.unpaidPaise = value(unpaid, r.code);
        if (const auto it = years.find(r.code); it != years.end()) r.yearsPaise = it->second;
        if (withLedger) r.ledgerPaise = value(ledger, r.code);
        out.push_back(r);
    }
    // The balance not tied to a lease goes into a row of its own at the end, marked so that it can
    // be told from a lease.
    if (withLedger && ledger.count(0)) {
        Future_Payments_Row r;
        r.ledgerRowOnly = true;
        r.ledgerPaise = ledger[0];
        out.push_back(r);
    }
    return out;
}

} // namespace orv::assets
