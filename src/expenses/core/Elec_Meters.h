#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <vector>

// The electricity meter master (ZB_ELEC_METERS) and each meter's deposit
// entries (ZB_ELEC_METERS_DEPOSIT). The bills take a meter's company,
// authority, location and GL codes from here; nothing else writes either
// table.
namespace orv::db { class Connection; }

namespace orv::expenses {

struct Meter_Deposit {
    qint64 depositPaise = 0;
    QDate depositDate;          // invalid: none
    qint64 receiptPaise = 0;
    QString trxType;            // kept as loaded; empty for an entry added on the form
    qint64 docNo = 0;
};

struct Elec_Meter {
    qint64 id = 0;              // 0: a new meter, numbered by the save
    QString meterNo;            // stored trimmed
    QString installationNo;     // stored trimmed
    QString type = QStringLiteral("C");  // "C" commercial, "D" domestic
    int company = 0;
    QString authority;          // supplier code
    QString location;           // location lookup code
    QString expGlCode, payGlCode;
    qint64 depositPaise = 0;
    bool active = true;
};

// Writes the meter and replaces its deposit entries (numbered 1, 2, ... in
// the given order) in one transaction, and returns its id. A new meter's id
// is the highest id plus 1, taken under the table's write lock so that two
// users never share one; a meter removed meanwhile is refused, not reported
// as saved.
qint64 Save_Elec_Meter(const Elec_Meter& meter, const std::vector<Meter_Deposit>& deposits);
// The same inside the caller's transaction.
qint64 Save_Elec_Meter(orv::db::Connection& c, const Elec_Meter& meter, const std::vector<Meter_Deposit>& deposits);

} // namespace orv::expenses
