#pragma once
// The insurance cover and the maintenance contract an asset's register row
// holds, and the history of those they replaced. A save re-reads the row
// under the write lock inside the caller's transaction, keeps what it held
// as a history row (none when it held no cover or no contract), then writes
// the new values; amounts travel in paise.
#include <QDate>
#include <QString>

#include <optional>

namespace orv::db { class Connection; }

namespace orv::assets {

struct Insurance_Cover {
    QString policyNo;
    QDate from;
    QDate to;
    QString company;                   // the insurer's supplier code
    std::optional<qint64> sumInsured;  // paise; nothing stores null
    std::optional<qint64> premium;
    std::optional<qint64> marketRate;
    QDate marketRateAsOn;
    QString marketRateSource;          // lookup record type 57
    QString requiredYN;                // "Y", "N" or empty
    QString reason;
    QString authorisedBy;              // employee code
    QString remarks;

    bool operator==(const Insurance_Cover&) const = default;
};

struct Amc_Contract {
    QString supplier;  // supplier code
    QString status;    // "C", "N" or empty
    QDate start;
    QDate end;

    bool operator==(const Amc_Contract&) const = default;
};

// "Comprehensive", "Non Comprehensive" or empty.
QString Amc_Status_Text(const QString& status);

// Writes the asset's new cover; the cover it replaces goes to
// ZB_FA_INSURANCE_HISTORY when it had one. Refused with "Asset no longer on
// file" when the asset is gone.
void Save_Insurance_Cover(orv::db::Connection& c, qint32 assetId, const Insurance_Cover& cover, const QString& user);

// Writes the asset's new contract; the contract it replaces goes to
// ZB_FA_AMC_HISTORY when it had a supplier.
void Save_Amc_Contract(orv::db::Connection& c, qint32 assetId, const Amc_Contract& contract, const QString& user);

} // namespace orv::assets
