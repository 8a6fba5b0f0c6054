#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// The bank charges of share certificates' movements at the firm's bank
// accounts (ZB_CERT_CONTROL_BANKS): a certificate is bought, transferred in
// or out, pledged, released or sold at an account, each movement with its
// date and charge.
namespace orv::equity {

// The six kinds of movement, in the order the listing and the voucher take
// them: purchase, transfer in, pledge created, pledge released, transfer
// out, sale.
struct Cert_Movement_Kind {
    char code;
    const char* dateColumn;
    const char* chargeColumn;
    const char* narration;  // the voucher line's, before the period
};
inline constexpr int kCertKinds = 6;
extern const std::array<Cert_Movement_Kind, kCertKinds> kCertMovementKinds;

// One certificate record with its movements at the account in the range
// (a kind outside the range has no date and no charge).
struct Cert_Charges_Row {
    qint64 trxId = 0;
    QString dealSlipNo;
    QDate dealDate;
    QString security;  // its short name
    QString client;    // the deal's party's name
    QString certNo, folioNo;
    std::array<QDate, kCertKinds> dates{};
    std::array<std::optional<qint64>, kCertKinds> charges{};  // paise
};

// The certificates of the company's deals with a movement at the bank
// account dated from..to (both days whole), one row each, by certificate.
std::vector<Cert_Charges_Row> Query_Certificate_Charges(orv::db::Connection& c, int company, int bankCode,
                                                        const QDate& from, const QDate& to);

// Writes the given charges (a kind without one is left as it is) of each
// certificate at the account, in one transaction; a certificate that is no
// longer at the account refuses the whole update.
struct Cert_Charges_Update {
    qint64 trxId = 0;
    std::array<std::optional<qint64>, kCertKinds> charges{};
};
void Save_Certificate_Charges(orv::db::Connection& c, int bankCode, const std::vector<Cert_Charges_Update>& rows);
// The same inside the caller's transaction on `c` (a form's save flow).
void Write_Certificate_Charges(orv::db::Connection& c, int bankCode, const std::vector<Cert_Charges_Update>& rows);

} // namespace orv::equity
