#pragma once
#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

// The telephone masters: the charge types (ZB_TEL_CHARGE_TYPES), each
// authority's charges with the seven GL codes its bills post to
// (ZB_TEL_CHARGES) and the telephones (ZB_TELEPHONES). Their forms are the
// only writers; every save is one transaction and a new key is taken inside
// it under the table's write lock.
namespace orv::db { class Connection; }

namespace orv::expenses {

// A save the masters refuse; nothing was written. Shown as it stands, as
// information.
struct Tel_Master_Refusal : orv::db::Refusal {
    explicit Tel_Master_Refusal(const QString& message) : orv::db::Refusal(message, orv::ui::vbInformation) {}
};

// Inserts a new type (type 0: numbered highest + 1) or renames an existing
// one; returns its number. The name is stored trimmed; a type removed
// meanwhile is refused. Written in the caller's transaction.
int Save_Tel_Charge_Type(orv::db::Connection& c, int type, const QString& name, const QString& glCode);

// The authority's seven GL codes in the order recovery, expense, payable,
// deposit, CGST, SGST, IGST.
enum Tel_Gl { Gl_Recovery, Gl_Expense, Gl_Payable, Gl_Deposit, Gl_Cgst, Gl_Sgst, Gl_Igst, Tel_Gl_Count };
using Tel_Gl_Codes = std::array<QString, Tel_Gl_Count>;
extern const std::array<const char*, Tel_Gl_Count> Tel_Gl_Columns;   // TA_ columns in that order

// The default GL codes of an authority without charges (the GST codes have none).
Tel_Gl_Codes Default_Tel_Gl_Codes();

struct Tel_Charge {
    QString name;          // stored trimmed
    qint64 defaultPaise = 0;
};

// The GL codes stored for the authority (the first row's), or nothing when
// it has no charges.
std::optional<Tel_Gl_Codes> Tel_Authority_Gl_Codes(orv::db::Connection& c, const QString& authority);

// The first name that occurs twice (compared trimmed), or empty.
QString Repeated_Charge_Name(const std::vector<Tel_Charge>& charges);

// Replaces the authority's charges of one type and writes the seven GL codes
// on every row of the authority, of every type, in the caller's transaction.
// Repeated names are refused.
void Save_Tel_Charges(orv::db::Connection& c, const QString& authority, int type, const std::vector<Tel_Charge>& charges,
                      const Tel_Gl_Codes& gl);

// Deletes one saved charge at once (its own transaction); returns whether a
// row went.
bool Delete_Tel_Charge(const QString& authority, int type, const QString& name);

// "P" Pager, "H" Hotline, "N" Landline, "M" Mobile, "S" Phone Plus, "V" VSAT,
// "I" Internet, "C" Data Card, "D" Data Circuit, "L" Lease Line; empty for
// any other letter.
QString Tel_Type_Name(const QString& letter);

struct Telephone {
    qint64 id = 0;                     // 0: new, numbered by the save
    QString teleNo;                    // trimmed
    int company = 0;
    QString employee, location, team, authority;
    QDate commencement, surrender, depositReceivedOn;   // invalid: none
    bool roaming = false, active = true, letterSent = false;
    QString model, identification;     // trimmed
    qint64 limitPaise = 0;             // 0: none
    QString type = QStringLiteral("N");
    QString hotlineFrom, hotlineTo;    // trimmed
    std::optional<int> frequency;      // 1..12 or none
    int freeCalls = 0;
    QString plan, depositDetails, deactivateReason;   // trimmed
    QString lastBillPaid;              // as typed
    std::optional<qint64> depositPaid, depositReceived;   // paise; none: null
    QString refundable;                // "Y", "N" or empty
};

// Inserts (id 0) or updates the telephone in the caller's transaction;
// returns its id. A telephone removed meanwhile is refused.
qint64 Save_Telephone(orv::db::Connection& c, const Telephone& t);

} // namespace orv::expenses
