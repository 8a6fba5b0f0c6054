/*
 * Saves weekly conveyance claims and moves their lines from status to status, with the week and
 * amount rules these need. Write_Claim checks and totals the lines, then inserts or updates the
 * header and its lines; Save_Claim wraps it in a transaction of its own. Apply_Claim_Action
 * changes line statuses under the same header lock. Both guard against other users by reading the
 * header under lock and by naming the expected status in each line update, so that a mismatch
 * throws Claim_Refused before the commit.
 */
#include "expenses/core/Conv_Claims.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"

namespace orv::expenses {

namespace {

QVariant Stamp(const QDate& day, const QTime& t) {
    // A time left empty is stored as a typed null, so it cannot be mistaken for midnight.
    if (!t.isValid()) return QVariant(QMetaType(QMetaType::QDateTime));
    return QDateTime(day, t);
}

// The header under lock: its stop flag ("" when the claim is gone).
std::optional<bool> Locked_Stop_Flag(orv::db::Connection& c, qint64 ccId) {
    orv::db::Recordset rs(c);
    // The lock lasts as long as the transaction, so the caller must already have one open for the
    // flag to stay true until its own writes are done.
    rs.Open(QStringLiteral("SELECT CC_STOP_ENTRY_FLG_YN FROM ZB_FIN_CONV_CLAIMS WHERE CC_ID = ?") + c.ForUpdate(),
            {ccId});
    if (rs.Eof()) return std::nullopt;
    // A flag other than Y counts as open.
    return rs["CC_STOP_ENTRY_FLG_YN"].Str() == QLatin1String("Y");
}

// Leaves out the line's keys and status: the insert adds them itself, and the update must not
// change them. Mileage and enclosures go through Set_Paise too because they are also held in
// hundredths, 12.50 as 1250.
void Fill_Line(orv::db::Row& r, const Claim_Line& l) {
    r.Set("CD_DATE", l.date)
        .Set("CD_TIME_OUT", Stamp(l.date, l.timeOut))
        .Set("CD_TIME_IN", Stamp(l.date, l.timeIn))
        .Set("CD_PARTY_VISITED", l.party.trimmed())
        .Set("CD_FROM_LOC", l.fromLoc.trimmed())
        .Set("CD_TO_LOC", l.toLoc.trimmed())
        .Set("CD_MODE", l.mode.trimmed())
        .Set("CD_REMARKS", l.remarks.trimmed())
        .Set_Paise("CD_AMOUNT", l.amount)
        .Set_Paise("CD_MILEAGE", l.mileage)
        .Set_Paise("CD_RATE", l.rate)
        .Set_Paise("CD_ENCLOSURES", l.enclosures);
}

} // namespace

QString Claim_Status_Name(const QString& letter) {
    static const std::pair<const char*, const char*> names[] = {
        {"H", "Pending"}, {"C", "Cancel"},   {"O", "Hold"},     {"DA", "DeskHead Approved"}, {"DR", "DeskHead Rejected"},
        {"A", "Approved"}, {"R", "Rejected"}, {"L", "Lapsed"},  {"F", "Final"}};
    for (const auto& [l, n] : names)
        if (letter == QLatin1String(l)) return QString::fromLatin1(n);
    return {};
}

Claim_Week Week_Holding(const QDate& date) {
    // Qt numbers Monday 1 to Sunday 7, so a Wednesday goes back 1 - 3 = -2 days and a Sunday goes
    // back 6.
    const QDate monday = date.addDays(1 - date.dayOfWeek());
    return {monday, monday.addDays(6)};
}

Claim_Week Last_Whole_Week(const QDate& date) {
    // The remainder makes a Sunday 0, so it ends its own week. A Wednesday goes back 3 days and a
    // Saturday 6.
    const QDate sunday = date.addDays(-(date.dayOfWeek() % 7));
    return {sunday.addDays(-6), sunday};
}

Claim_Week Proposed_Week(const QDate& base) {
    return Week_Holding(base.dayOfWeek() == 7 ? base.addDays(1) : base);
}

std::optional<qint64> Trip_Amount_Paise(qint64 mileageHundredths, qint64 ratePaise) {
    // Both figures carry two decimals, so the exact product has four: 12.50 x 8.25 = 103.1250,
    // which rounds to 10313 paise.
    return orv::money::ProductPaise(orv::money::Figure{mileageHundredths, 2}, orv::money::Figure{ratePaise, 2});
}

orv::typed::Kind Claim_Figure_Kind(const char* column) {
    return orv::typed::Kind::Of_Column(QStringLiteral("ZB_FIN_CONV_CLAIMS_DETAILS"), QLatin1String(column));
}

orv::typed::Kind Claim_Paid_Kind() {
    // The ledger column is used because Conv_Claims::Write stores the paid part there.
    return orv::typed::Kind::Of_Column(QStringLiteral("ZB_FIN_TRXMAIN"), QStringLiteral("TM_AMOUNT_ENTERED"));
}

void Refuse_Unless_Taken(const orv::typed::Kind& kind, qint64 hundredths) {
    // The figure is turned back into text and scanned as typed input would be, so the save applies
    // the same rule as a cell.
    const orv::typed::Scanned s = orv::typed::Scan(kind, orv::typed::Figure_Text(orv::money::Figure{hundredths, 2}));
    if (s.Refused()) throw Claim_Refused(s.message);
}

qint64 Save_Claim(orv::db::Connection& c, const Claim_Header& h, const std::vector<Claim_Line>& lines,
                  const QString& user) {
    orv::db::Transaction trx(c);
    const qint64 id = Write_Claim(c, h, lines, user);
    trx.Commit();
    return id;
}

qint64 Write_Claim(orv::db::Connection& c, const Claim_Header& h, const std::vector<Claim_Line>& typed,
                   const QString& user) {
    static const std::pair<const char*, qint64 Claim_Line::*> kFigures[] = {{"CD_MILEAGE", &Claim_Line::mileage},
                                                                           {"CD_RATE", &Claim_Line::rate},
                                                                           {"CD_AMOUNT", &Claim_Line::amount},
                                                                           {"CD_ENCLOSURES", &Claim_Line::enclosures}};
    qint64 net = 0;
    // Worked on as a copy: the amounts reckoned again below are stored but do not reach the
    // caller's lines.
    std::vector<Claim_Line> lines = typed;
    int n = 0;
    for (auto& l : lines) {
        ++n;
        // A line the save writes (a typed one, a pending one) holds what
        // the form's cells take, a trip's amount worked out again from its
        // mileage and rate; the others stay as they were stored.
        if (l.lineId == 0 || l.status == QLatin1String("H")) {
            if (l.tripAmount) {
                const std::optional<qint64> amount = Trip_Amount_Paise(l.mileage, l.rate);
                if (!amount) throw Claim_Refused(orv::money::Too_Wide_Text(QStringLiteral("The amount of line %1").arg(n)));
                l.amount = *amount;
            }
            // Comes after the trip amount is worked out, so the check covers the amount that will
            // be stored.
            for (const auto& [column, figure] : kFigures) Refuse_Unless_Taken(Claim_Figure_Kind(column), l.*figure);
        }
        // Lines of every status count, including those this save leaves untouched: 103.13 on a
        // pending line and 50.00 on a held one give 15313 paise.
        net += l.amount;
    }
    qint64 id = h.ccId;
    if (id == 0) {
        id = c.NextVal(QStringLiteral("SEQ_CONV_CC_ID"));
        orv::db::Row r("ZB_FIN_CONV_CLAIMS");
        r.Set({{"CC_ID", id}, {"CC_DATE_FROM", h.from}, {"CC_DATE_TO", h.to}, {"CC_COMPANY", h.company},
               {"CC_EMPCODE", h.empCode}, {"CC_TEAM", h.team}, {"CC_LOC", h.loc}, {"CC_ENTERED_BY", user}})
            .Set_Paise("CC_NET_AMOUNT", net)
            .Set("CC_ENTERED_DATE", c.ServerNow());
        try {
            r.Insert(c);
        } catch (const orv::db::DbError& e) {
            // This one error number becomes a refusal the user can read; other database errors go
            // on unchanged.
            if (e.Number == -2147217873) throw Claim_Refused(kClaimChanged);  // the week's claim was saved meanwhile
            throw;
        }
    } else {
        // Read before the header is written, so a claim that is gone or stopped is refused without
        // a change.
        const auto stopped = Locked_Stop_Flag(c, id);
        if (!stopped) throw Claim_Refused(kClaimChanged);
        if (*stopped) throw Claim_Refused(QStringLiteral("Entry Stopped"));
        orv::db::Row r("ZB_FIN_CONV_CLAIMS");
        // The employee and the week are not written again; they stay as they were when the claim
        // was first inserted.
        r.Set({{"CC_COMPANY", h.company}, {"CC_TEAM", h.team}, {"CC_LOC", h.loc}}).Set_Paise("CC_NET_AMOUNT", net);
        r.Update(c, QStringLiteral("CC_ID = ?"), {id});
    }
    for (const auto& l : lines) {
        orv::db::Row r("ZB_FIN_CONV_CLAIMS_DETAILS");
        if (l.lineId == 0) {
            Fill_Line(r, l);
            r.Set({{"CD_LINE_ID", c.NextVal(QStringLiteral("SEQ_CONV_CD_LINE_ID"))}, {"CD_ID", id}, {"CD_STATUS", "H"}});
            r.Insert(c);
        } else if (l.status == QLatin1String("H")) {
            Fill_Line(r, l);
            // The status in the condition makes the update miss a line that another user has moved
            // on, and a count other than 1 refuses the save.
            if (r.Update_Any(c, QStringLiteral("CD_LINE_ID = ? AND CD_ID = ? AND CD_STATUS = 'H'"), {l.lineId, id}) != 1)
                throw Claim_Refused(kClaimChanged);
        }
    }
    return id;
}

void Apply_Claim_Action(orv::db::Connection& c, qint64 ccId, Claim_Action action, bool entryMode,
                        const std::vector<Action_Line>& lines, const QString& user) {
    struct Action_Columns { const char* status; const char* by; const char* date; const char* reason; };
    // Indexed by the value of Claim_Action, so the rows must keep the order of that enum:
    // DeskHead_Approve is 3 and finds "DA". Approve and Final_Approve both set "A" but record it
    // in different columns.
    static const Action_Columns kActions[] = {
        {"C", "CD_CANCELLED_BY", "CD_CANCELLED_DATE", "CD_CANCELLED_REASON"},
        {"O", "CD_HOLD_BY", "CD_HOLD_DATE", "CD_HOLD_REASON"},
        {"A", "CD_APPROVAL_BY", "CD_APPROVAL_DATE", nullptr},
        {"DA", "CD_DH_APPROVAL_BY", "CD_DH_APPROVAL_DATE", "CD_DH_APPROVAL_REMARKS"},
        {"DR", "CD_DH_REJECT_BY", "CD_DH_REJECT_DATE", "CD_DH_REJECT_REASON"},
        {"A", "CD_FINAL_APPROVAL_BY", "CD_FINAL_APPROVAL_DATE", "CD_FINAL_APPROVAL_REMARKS"},
        {"R", "CD_FINAL_REJECT_BY", "CD_FINAL_REJECT_DATE", "CD_FINAL_REJECT_REASON"},
    };
    const Action_Columns& s = kActions[static_cast<int>(action)];
    orv::db::Transaction trx(c);
    const auto stopped = Locked_Stop_Flag(c, ccId);
    // Refuses when flag and mode are equal: claim entry needs an open claim, the approvers a
    // stopped one.
    if (!stopped || *stopped == entryMode) throw Claim_Refused(kClaimChanged);
    const QDateTime now = c.ServerNow();
    for (const auto& l : lines) {
        orv::db::Row r("ZB_FIN_CONV_CLAIMS_DETAILS");
        r.Set(QString::fromLatin1(s.by), user).Set(QStringLiteral("CD_STATUS"), QString::fromLatin1(s.status));
        r.Set(QString::fromLatin1(s.date), now);
        // Plain approval has no reason column, so a reason passed with it is not stored.
        if (s.reason) r.Set(QString::fromLatin1(s.reason), l.reason);
        // A line listed twice normally refuses the whole action, because the first update has
        // already changed the status the second one looks for.
        if (r.Update_Any(c, QStringLiteral("CD_LINE_ID = ? AND CD_ID = ? AND CD_STATUS = ?"),
                         {l.lineId, ccId, l.loadedStatus}) != 1)
            throw Claim_Refused(kClaimChanged);
    }
    trx.Commit();
}

} // namespace orv::expenses
