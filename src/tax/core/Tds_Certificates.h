#pragma once
#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <stdexcept>
#include <vector>

namespace orv::db { class Connection; }

// The certificates received for tax deducted from the firm by others: the
// tax rows of types "I" and "G" on posted, unreversed lines, and the
// certificate number, date and amount recorded against each.
namespace orv::tax {

// Party types of the filter, by the index of the form's list.
enum Cert_Party { kAnyParty = -1, kNoParty = 0, kClient, kIssuer, kSupplier, kEmployee, kDepositor, kOtherParty };

struct Cert_Filter {
    int company = 0;
    QStringList glCodes;
    QString taxCode;   // empty: every tax code
    int partyType = kAnyParty;
    QString partyCode;  // empty: every party
    QDate from;
    QDate to;
    bool pendingOnly = false;
};

struct Cert_Row {
    QString taxCode;
    QString taxType;
    QString trxType;
    QString docNo;
    QDate docDate;
    QString glCode;
    QString glDesc;
    QDate ipFrom;
    QDate ipTo;
    QString partyCode;
    QString partyName;
    std::optional<qint64> taxable;
    QString percent;  // two decimals, empty when missing
    std::optional<qint64> taxAmount;
    QString side;     // TX_TAX_DRCR_FLG, the side of both amounts
    QString formNo;   // null: empty
    bool formNoNull = true;
    QDate formDate;
    std::optional<qint64> formAmount;
    qint64 trxId = 0;
    int srNo = 0;
    QString status;   // "Reversed" or empty
    QString enteredBy;
};

// The rows the filter asks for, by tax code, transaction type and number.
std::vector<Cert_Row> Read_Certificate_Rows(orv::db::Connection& conn, const Cert_Filter& f);

// The summary of the same rows by GL code and tax code, ordered so.
struct Cert_Summary_Row {
    QString glCode;
    QString glDesc;
    QString taxCode;
    QString taxDesc;
    QString percent;
    qint64 taxable = 0;
    qint64 taxAmount = 0;
    QString side;
};
std::vector<Cert_Summary_Row> Read_Certificate_Summary(orv::db::Connection& conn, const Cert_Filter& f);

// One certificate to write: the tax row as it was loaded, and what to store.
struct Cert_Update {
    qint64 trxId = 0;
    int srNo = 0;
    QString taxCode;
    QString loadedFormNo;
    bool loadedFormNoNull = true;
    QString formNo;      // empty stores null
    QDate formDate;      // invalid stores null
    qint64 amount = 0;
};

// Another user changed or removed a certificate after it was listed.
struct Cert_Conflict : orv::db::Refusal {
    Cert_Conflict() : orv::db::Refusal(QStringLiteral("Certificate changed by another user"), orv::ui::vbCritical) {}
};

// Writes the certificates in the caller's transaction; each must change
// exactly the one tax row it was listed as, or the caller's transaction is to
// be rolled back (Cert_Conflict).
void Write_Certificates(orv::db::Connection& conn, const std::vector<Cert_Update>& updates);

// A certificate date as typed in the grid ("05-Jun-2026"); an empty text or
// the blank mask gives an invalid (empty) date, a text that is no date
// nothing at all.
std::optional<QDate> Parse_Cert_Date(const QString& text);

} // namespace orv::tax
