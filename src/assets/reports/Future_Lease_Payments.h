#pragma once
// Future lease payments: per lease of a company, its schedule total, what
// fell due up to a cut-off month and was repaid or is unpaid, and what falls
// due in each of the five years after it and beyond; for leases recorded in
// the asset register, the lease-liability balance of the ledger beside.
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::assets {

// The lease-liability GL code whose posted balance the capitalised report
// sets beside each lease, and the heading that names it.
inline constexpr const char* kLeaseLiabilityGl = "2549";
inline constexpr const char* kLeaseLiabilityHeading = "Fin(2549)";

struct Future_Payments_Selection {
    int company = 0;
    QDate cutOffMonth;           // first day of the month
    QDate cutOffEnd;             // last payment date counted as a repayment
    bool capitalised = true;     // leases in the asset register, else the others
    bool principalBasis = true;  // the principal alone, else with interest and taxes
};

struct Future_Payments_Row {
    qint64 code = 0;             // 0 with description empty: ledger lines of no lease
    QString description;
    qint64 totalPaise = 0, repaidPaise = 0, unpaidPaise = 0;
    std::optional<std::array<qint64, 6>> yearsPaise;  // nothing: no schedule rows
    std::optional<qint64> ledgerPaise;               // capitalised, principal basis
    bool ledgerRowOnly = false;
};

// Five queries whatever the number of leases (six with the ledger).
std::vector<Future_Payments_Row> Query_Future_Payments(orv::db::Connection& c, const Future_Payments_Selection& s);

} // namespace orv::assets
