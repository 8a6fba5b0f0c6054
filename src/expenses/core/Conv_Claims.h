#pragma once
// Conveyance claims: one employee's trips of one Monday-to-Sunday week, a
// header in ZB_FIN_CONV_CLAIMS and a line per trip in
// ZB_FIN_CONV_CLAIMS_DETAILS. The claim form saves them and moves their
// lines from status to status; a paying voucher later marks them "F".
#include "platform/db/Refusal.h"
#include "platform/db/Typed_Kind.h"
#include "platform/ui/Message_Box.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>
#include <stdexcept>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::expenses {

// A refusal of a claim save or line action, shown to the user as it is.
struct Claim_Refused : orv::db::Refusal {
    explicit Claim_Refused(const QString& text) : orv::db::Refusal(text, orv::ui::vbInformation), message(text) {}
    QString message;
};

inline const QString kClaimChanged = QStringLiteral("Claim changed by another user");

// The display name of a line status letter ("" for a letter outside the list).
QString Claim_Status_Name(const QString& letter);

struct Claim_Week {
    QDate from, to;
};
// The week the claim form proposes for a base date: Monday to Sunday, a
// Sunday taking the week that begins the next day.
Claim_Week Proposed_Week(const QDate& base);
// The Monday-to-Sunday week that holds the date.
Claim_Week Week_Holding(const QDate& date);
// The last whole Monday-to-Sunday week: the one ending on the last Sunday
// on or before the date (the week-wise listing opens on it).
Claim_Week Last_Whole_Week(const QDate& date);

// A trip's amount: mileage (hundredths) times rate (paise), reckoned exactly
// and rounded once to paise, half away from zero; nothing when it is wider
// than an amount. The one rule: the grid's check and its amount cell, and
// the save, which works a trip's amount out again from the line's figures.
std::optional<qint64> Trip_Amount_Paise(qint64 mileageHundredths, qint64 ratePaise);

// The kind of a claim line's figure, `column` of ZB_FIN_CONV_CLAIMS_DETAILS
// (CD_MILEAGE, CD_RATE, CD_AMOUNT, CD_ENCLOSURES): as its column keeps it,
// none negative ("Enter Numeric Value"). The claim form's cells read by it
// and the claim's save refuses by it a line the form did not.
orv::typed::Kind Claim_Figure_Kind(const char* column);
// The part of a claim a conveyance voucher pays (its "Adj.Amount"): an
// amount of 0 or more, at the cell and at the voucher's save alike.
orv::typed::Kind Claim_Paid_Kind();
// Throws Claim_Refused in the kind's words when it does not take `hundredths`
// (a figure of two decimals).
void Refuse_Unless_Taken(const orv::typed::Kind& kind, qint64 hundredths);

struct Claim_Header {
    qint64 ccId = 0;  // 0 for a new claim
    QDate from, to;
    int company = 0;
    QString empCode, team, loc;
};

struct Claim_Line {
    qint64 lineId = 0;     // CD_LINE_ID of a loaded line, 0 for a typed one
    QString status;        // the letter loaded with the line; empty for a typed one
    QDate date;
    QTime timeOut, timeIn;
    QString party, fromLoc, toLoc, mode, remarks;
    qint64 mileage = 0;    // hundredths
    qint64 rate = 0;       // paise
    qint64 amount = 0;     // paise
    qint64 enclosures = 0; // hundredths
    // The amount is the trip's, mileage x rate (Trip_Amount_Paise), worked
    // out again by the save from the two; otherwise it is as typed or stored.
    bool tripAmount = false;
};

// Saves the claim in one transaction and returns its number. A loaded
// claim is read under lock first: a stopped one is refused ("Entry
// Stopped"); its pending lines are updated in place, and a line that is no
// longer pending (another user acted on it) refuses the whole save. Lines
// not pending on the form are left as they are; typed lines are inserted
// as pending; nothing is deleted. A written line's trip amount (tripAmount)
// is worked out again from its mileage and rate. CC_NET_AMOUNT is the sum of
// every line's amount.
qint64 Save_Claim(orv::db::Connection& c, const Claim_Header& header, const std::vector<Claim_Line>& lines,
                  const QString& user);
// The same inside the caller's transaction.
qint64 Write_Claim(orv::db::Connection& c, const Claim_Header& header, const std::vector<Claim_Line>& lines,
                   const QString& user);

// The line actions of the approvers and of claim entry.
enum class Claim_Action { Cancel, Hold, Approve, DeskHead_Approve, DeskHead_Reject, Final_Approve, Final_Reject };

struct Action_Line {
    qint64 lineId = 0;
    QString loadedStatus;  // the status the form showed; the update requires it still
    QString reason;
};

// Applies the action to the lines in one transaction: each line must still
// hold the status it was loaded with, and the claim's stop flag must be as
// the action requires (cancel in claim entry: open; the approvers: stopped).
// Any mismatch rolls everything back with kClaimChanged.
void Apply_Claim_Action(orv::db::Connection& c, qint64 ccId, Claim_Action action, bool entryMode,
                        const std::vector<Action_Line>& lines, const QString& user);

} // namespace orv::expenses
