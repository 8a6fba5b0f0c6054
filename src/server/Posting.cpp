// Pkg_Fin_Posting: posting and cancelling a saved document.
//
// Posting, all in the transaction it is given (or one of its own):
// 1. lock the document's rows and read them with their GL flags and document
//    code; refuse anything but a whole, consistent, unposted document;
// 2. check the run is open for every company the document touches, under a
//    shared lock of the run's status row;
// 3. mark the rows posted, and give every line that is its own bill on a
//    party GL code its open balance;
// 4. move the open balance of every bill a line settles or reopens, bills
//    locked in key order;
// 5. add the lines to the GL balances of their charge company, run and day.
// Any refusal throws; the caller's savepoint (or our own transaction) takes
// back whatever was done.
#include "server/Posting.h"

#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "server/Ledger_Balances.h"
#include "server/Routines.h"
#include "server/Year_Balances.h"

#include <algorithm>
#include <map>
#include <set>

namespace orv::server {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;
using orv::money::PaiseText;

namespace {

const QString kPost = QStringLiteral("Pkg_Fin_Posting.Post_Document");
const QString kCancel = QStringLiteral("Pkg_Fin_Posting.cancel_Document");
constexpr int kMemoJournalDocCode = 21;

[[noreturn]] void Refuse(const QString& text) { throw DbError(ErrPostingRefused, text, QStringLiteral("Pkg_Fin_Posting")); }

QString PeriodText(const QDate& period) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!period.isValid()) return QStringLiteral("(none)");
    return QStringLiteral("%1-%2").arg(QLatin1String(kMonths[period.month() - 1])).arg(period.year());
}

struct Line {
    int srNo = 0;
    QString status;  // empty reads as "N"
    QString year;
    QVariant srcCompany;
    QVariant chargeCompany;
    QString trxType;
    QVariant docNo;
    QDate period;
    QString suplNo;
    QDate day;
    QString glCode;
    bool glExists = false;
    bool dummy = false;
    bool partyGl = false;
    QString partyType, partyCode;
    qint64 amount = 0;
    QString side;
    QVariant linkTrxId, linkSrNo;
    int docCode = 0;
    // the run of the line's charge company, and whether the document's own
    // company has the run open (read with the lines when posting)
    bool runFound = false;
    QString runStatus;
    orv::ledger::Run run;
    bool srcRunFound = false;
    QString srcRunStatus;

    bool SelfLinked(qint64 trxId) const {
        return !linkTrxId.isNull() && !linkSrNo.isNull() && linkTrxId.toLongLong() == trxId &&
               linkSrNo.toLongLong() == srNo;
    }
    bool Settles(qint64 trxId) const {
        return !linkTrxId.isNull() && !linkTrxId.toString().isEmpty() && !SelfLinked(trxId);
    }
};

// "yyyy-MM-dd..." as both backends hand dates back; read without the
// general date parser, which is slow for the few dates of every posting.
QDate DayOf(const orv::db::Field& f) {
    if (f.Value.typeId() == QMetaType::QString) {
        const QString s = f.Value.toString();
        if (s.size() >= 10 && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-')) {
            const QDate d(QStringView(s).left(4).toInt(), QStringView(s).mid(5, 2).toInt(), QStringView(s).mid(8, 2).toInt());
            if (d.isValid()) return d;
        }
    }
    return f.Date();
}

// The document's rows under a row lock, with the flags of their GL codes and
// the code of their type; when posting, also the run of each line's charge
// company and of the document's company, under a shared lock of the run's
// status row (so that the run is not closed meanwhile): one round trip.
std::vector<Line> LockDocument(Connection& c, qint64 trxId, bool withRuns) {
    static const QString kColumns = QStringLiteral(
        "SELECT t.TM_SRNO, t.TM_FINALISED_FLG, t.TM_YEAR, t.TM_SRC_COMPANY, t.TM_CHARGE_COMPANY, "
        "t.TM_TRXTYPE, t.TM_DOCNO, t.TM_PERIOD, t.TM_SUPL_NO, t.TM_DOCDATE, t.TM_GLCODE, t.TM_PARTYTYPE, "
        "t.TM_PARTYCODE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_LINK_TRXID, t.TM_LINK_SRNO, "
        "g.GM_GLCODE, g.GM_DUMMY_FLG, g.GM_PARTY_APPL, x.TRX_DOCCODE");
    static const QString kFrom = QStringLiteral(
        " FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
        "LEFT JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE");
    static const QString kWhere = QStringLiteral(" WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO");
    QString sql;
    if (!withRuns) {
        sql = kColumns + kFrom + kWhere + (c.isPostgres() ? QStringLiteral(" FOR UPDATE OF t") : QString());
    } else if (c.isPostgres()) {
        sql = kColumns +
              QStringLiteral(", r.*, q.SRC_RUN_STATUS") + kFrom +
              QStringLiteral(" LEFT JOIN LATERAL (SELECT %1 FROM ZB_FIN_PERIOD_STATUS s WHERE s.GS_COMPANY = t.TM_CHARGE_COMPANY "
                             "AND s.GS_PERIOD = t.TM_PERIOD AND s.GS_SUPPL_NO = t.TM_SUPL_NO FOR SHARE) r ON TRUE "
                             "LEFT JOIN LATERAL (SELECT s.GS_PERIOD_STATUS AS SRC_RUN_STATUS FROM ZB_FIN_PERIOD_STATUS s "
                             "WHERE s.GS_COMPANY = t.TM_SRC_COMPANY AND s.GS_PERIOD = t.TM_PERIOD "
                             "AND s.GS_SUPPL_NO = t.TM_SUPL_NO FOR SHARE) q ON TRUE")
                  .arg(orv::ledger::Run_Columns(QStringLiteral("s"))) +
              kWhere + QStringLiteral(" FOR UPDATE OF t");
    } else {
        sql = kColumns + QStringLiteral(", ") + orv::ledger::Run_Columns(QStringLiteral("s")) +
              QStringLiteral(", q.GS_PERIOD_STATUS AS SRC_RUN_STATUS") + kFrom +
              QStringLiteral(" LEFT JOIN ZB_FIN_PERIOD_STATUS s ON s.GS_COMPANY = t.TM_CHARGE_COMPANY "
                             "AND s.GS_PERIOD = t.TM_PERIOD AND s.GS_SUPPL_NO = t.TM_SUPL_NO "
                             "LEFT JOIN ZB_FIN_PERIOD_STATUS q ON q.GS_COMPANY = t.TM_SRC_COMPANY "
                             "AND q.GS_PERIOD = t.TM_PERIOD AND q.GS_SUPPL_NO = t.TM_SUPL_NO") +
              kWhere;
    }
    Recordset rs(c);
    rs.Open(sql, {trxId});
    std::vector<Line> lines;
    lines.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Line l;
        l.srNo = rs["TM_SRNO"].Int();
        l.status = rs["TM_FINALISED_FLG"].Str();
        if (l.status.isEmpty()) l.status = QStringLiteral("N");
        l.year = rs["TM_YEAR"].Str();
        l.srcCompany = rs["TM_SRC_COMPANY"].Value;
        l.chargeCompany = rs["TM_CHARGE_COMPANY"].Value;
        l.trxType = rs["TM_TRXTYPE"].Str();
        l.docNo = rs["TM_DOCNO"].Value;
        l.period = DayOf(rs["TM_PERIOD"]);
        l.suplNo = rs["TM_SUPL_NO"].Str();
        l.day = DayOf(rs["TM_DOCDATE"]);
        l.glCode = rs["TM_GLCODE"].Str();
        l.glExists = !rs["GM_GLCODE"].IsNull();
        l.dummy = rs["GM_DUMMY_FLG"].Str() == QLatin1String("Y");
        const QString partyAppl = rs["GM_PARTY_APPL"].Str();
        l.partyGl = !partyAppl.isEmpty() && partyAppl != QLatin1String("N");
        l.partyType = rs["TM_PARTYTYPE"].Str();
        l.partyCode = rs["TM_PARTYCODE"].Str();
        l.amount = rs["TM_AMOUNT_CONVERTED"].Paise();
        l.side = rs["TM_DRCR_FLG"].Str();
        l.linkTrxId = rs["TM_LINK_TRXID"].Value;
        l.linkSrNo = rs["TM_LINK_SRNO"].Value;
        l.docCode = rs["TRX_DOCCODE"].Str().trimmed().toInt();
        if (withRuns) {
            l.runFound = !rs["RUN_STATUS"].IsNull() || !rs["RUN_YEAR"].IsNull();
            l.runStatus = rs["RUN_STATUS"].Str();
            l.run = orv::ledger::Run_From(rs, l.chargeCompany.toInt(), l.period, l.suplNo);
            l.srcRunStatus = rs["SRC_RUN_STATUS"].Str();
        }
        lines.push_back(std::move(l));
    }
    return lines;
}

void RequireUnposted(qint64 trxId, const std::vector<Line>& lines) {
    if (lines.empty()) Refuse(QStringLiteral("Document %1 does not exist").arg(trxId));
    std::set<QString> statuses;
    for (const auto& l : lines) statuses.insert(l.status);
    if (statuses.size() == 1 && *statuses.begin() == QLatin1String("N")) return;
    if (statuses.size() == 1 && *statuses.begin() == QLatin1String("Y"))
        Refuse(QStringLiteral("Document %1 is already posted").arg(trxId));
    if (statuses.size() == 1 && *statuses.begin() == QLatin1String("C"))
        Refuse(QStringLiteral("Document %1 is cancelled").arg(trxId));
    Refuse(QStringLiteral("Document %1 is not an unposted document").arg(trxId));
}

void CheckLines(qint64 trxId, const std::vector<Line>& lines) {
    const Line& first = lines.front();
    for (const auto& l : lines) {
        if (l.year != first.year || l.srcCompany != first.srcCompany || l.period != first.period ||
            l.suplNo != first.suplNo || l.trxType != first.trxType || l.day != first.day)
            Refuse(QStringLiteral("The lines of document %1 do not agree on company, year, type, date, period or run")
                       .arg(trxId));
    }
    if (first.srcCompany.isNull() || first.srcCompany.toString().isEmpty())
        Refuse(QStringLiteral("Document %1 has no company").arg(trxId));
    if (!first.day.isValid()) Refuse(QStringLiteral("Document %1 has no date").arg(trxId));
    if (!first.period.isValid()) Refuse(QStringLiteral("Document %1 has no period").arg(trxId));

    qint64 dr = 0, cr = 0;
    for (const auto& l : lines) {
        if (l.chargeCompany.isNull() || l.chargeCompany.toString().isEmpty())
            Refuse(QStringLiteral("Line %1 of document %2 has no charge company").arg(l.srNo).arg(trxId));
        if (!l.glExists)
            Refuse(QStringLiteral("GL code %1 of line %2 of document %3 does not exist")
                       .arg(l.glCode.isEmpty() ? QStringLiteral("(none)") : l.glCode)
                       .arg(l.srNo)
                       .arg(trxId));
        if (l.amount != 0 && l.side != QLatin1String("D") && l.side != QLatin1String("C"))
            Refuse(QStringLiteral("Line %1 of document %2 is neither debit nor credit").arg(l.srNo).arg(trxId));
        const bool bill = l.partyGl && l.SelfLinked(trxId);
        if ((bill || l.Settles(trxId)) && l.amount < 0)
            Refuse(QStringLiteral("Line %1 of document %2 is a bill or settlement below zero").arg(l.srNo).arg(trxId));
        if (l.dummy) continue;  // information only: outside the document's totals
        if (l.side == QLatin1String("D")) dr += l.amount;
        else if (l.side == QLatin1String("C")) cr += l.amount;
    }
    if (dr != cr)
        Refuse(QStringLiteral("Debits %1 and credits %2 of document %3 do not agree")
                   .arg(PaiseText(dr), PaiseText(cr))
                   .arg(trxId));
}

// Every company the document touches must have its run open.
std::map<int, orv::ledger::Run> OpenRuns(const std::vector<Line>& lines) {
    const Line& first = lines.front();
    auto refuse = [&](int company) {
        Refuse(QStringLiteral("Period %1 run %2 is not open for company %3")
                   .arg(PeriodText(first.period), first.suplNo.isEmpty() ? QStringLiteral("(none)") : first.suplNo)
                   .arg(company));
    };
    if (first.srcRunStatus != QLatin1String("O")) refuse(first.srcCompany.toInt());
    std::map<int, orv::ledger::Run> runs;
    for (const auto& l : lines) {
        if (!l.runFound || l.runStatus != QLatin1String("O")) refuse(l.chargeCompany.toInt());
        runs.emplace(l.chargeCompany.toInt(), l.run);
    }
    return runs;
}

// Marks the rows posted. A line that is its own bill on a GL code that takes
// a party opens with its whole amount; every other line carries no balance
// of its own.
orv::ledger::Companion_Statement MarkPosted(Connection& c, qint64 trxId, const QString& user) {
    const QString now = c.isPostgres() ? QStringLiteral("LOCALTIMESTAMP(0)") : QStringLiteral("datetime('now','localtime')");
    const QString bill = QStringLiteral(
        "TM_LINK_TRXID = TM_TRXID AND TM_LINK_SRNO = TM_SRNO AND EXISTS (SELECT 1 FROM ZB_GLMST g "
        "WHERE g.GM_GLCODE = ZB_FIN_TRXMAIN.TM_GLCODE AND g.GM_PARTY_APPL <> 'N')");
    return {QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_FINALISED_FLG = 'Y', TM_FINALISED_BY = ?, "
                           "TM_FINALISED_DATE = %1, TM_GLBAL_POSTED = 'Y', "
                           "TM_BALAMT = CASE WHEN %2 THEN COALESCE(TM_AMOUNT_CONVERTED, 0) ELSE NULL END, "
                           "TM_BALDRCR_FLG = CASE WHEN %2 THEN TM_DRCR_FLG ELSE NULL END "
                           "WHERE TM_TRXID = CAST(? AS INTEGER)")
                .arg(now, bill),
            {user, trxId}};
}

void MoveBills(Connection& c, qint64 trxId, const std::vector<Line>& lines) {
    // Net change per bill: a line on the bill's opposite side settles it, a
    // line on its own side reopens it. Bills are locked in key order.
    struct Change {
        qint64 net = 0;  // signed: + reopens, - settles
        std::vector<const Line*> lines;
    };
    std::map<std::pair<qint64, qint64>, Change> bills;
    for (const auto& l : lines) {
        if (!l.Settles(trxId)) continue;
        if (l.linkSrNo.isNull() || l.linkSrNo.toString().isEmpty())
            Refuse(QStringLiteral("Line %1 of document %2 settles a bill that does not exist").arg(l.srNo).arg(trxId));
        bills[{l.linkTrxId.toLongLong(), l.linkSrNo.toLongLong()}].lines.push_back(&l);
    }
    for (auto& [key, change] : bills) {
        Recordset rs(c);
        rs.Open(QStringLiteral(
                    "SELECT t.TM_FINALISED_FLG, t.TM_LINK_TRXID, t.TM_LINK_SRNO, t.TM_GLCODE, t.TM_PARTYTYPE, "
                    "t.TM_PARTYCODE, t.TM_CHARGE_COMPANY, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_BALAMT, "
                    "g.GM_PARTY_APPL FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
                    "WHERE t.TM_TRXID = ? AND t.TM_SRNO = ?") +
                    (c.isPostgres() ? QStringLiteral(" FOR UPDATE OF t") : QString()),
                {key.first, key.second});
        const Line& first = *change.lines.front();
        const QString billName = QStringLiteral("%1/%2").arg(key.first).arg(key.second);
        if (rs.RecordCount() == 0)
            Refuse(QStringLiteral("Line %1 of document %2 settles bill %3, which does not exist")
                       .arg(first.srNo)
                       .arg(trxId)
                       .arg(billName));
        const QString appl = rs["GM_PARTY_APPL"].Str();
        const bool isBill = rs["TM_LINK_TRXID"].Lng() == key.first && rs["TM_LINK_SRNO"].Lng() == key.second &&
                            !rs["TM_LINK_TRXID"].IsNull() && !appl.isEmpty() && appl != QLatin1String("N");
        if (!isBill)
            Refuse(QStringLiteral("Line %1 of document %2 settles line %3, which is not an open bill")
                       .arg(first.srNo)
                       .arg(trxId)
                       .arg(billName));
        if (rs["TM_FINALISED_FLG"].Str() != QLatin1String("Y"))
            Refuse(QStringLiteral("Line %1 of document %2 settles bill %3, which is not posted")
                       .arg(first.srNo)
                       .arg(trxId)
                       .arg(billName));
        const QString billSide = rs["TM_DRCR_FLG"].Str();
        for (const Line* l : change.lines) {
            if (l->glCode != rs["TM_GLCODE"].Str() || l->partyType != rs["TM_PARTYTYPE"].Str() ||
                l->partyCode != rs["TM_PARTYCODE"].Str() || l->chargeCompany.toLongLong() != rs["TM_CHARGE_COMPANY"].Lng())
                Refuse(QStringLiteral("Line %1 of document %2 settles bill %3 of another GL code, party or company")
                           .arg(l->srNo)
                           .arg(trxId)
                           .arg(billName));
            change.net += l->side == billSide ? l->amount : -l->amount;
        }
        const qint64 amount = rs["TM_AMOUNT_CONVERTED"].Paise();
        const qint64 balance = rs["TM_BALAMT"].Paise();
        const qint64 after = balance + change.net;
        if (after < 0)
            Refuse(QStringLiteral("Document %1 settles %2 of bill %3, whose open balance is %4")
                       .arg(trxId)
                       .arg(PaiseText(-change.net), billName, PaiseText(balance)));
        if (after > amount)
            Refuse(QStringLiteral("Document %1 would raise the open balance of bill %2 to %3, above its amount %4")
                       .arg(trxId)
                       .arg(billName, PaiseText(after), PaiseText(amount)));
        c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_BALAMT = ?, TM_BALDRCR_FLG = ? "
                                 "WHERE TM_TRXID = ? AND TM_SRNO = ?"),
                  {orv::money::FromPaise(after), billSide, key.first, key.second});
    }
}

void AddToBalances(Connection& c, const std::vector<Line>& lines, const std::map<int, orv::ledger::Run>& runs,
                   orv::ledger::Companion_Statement* companion) {
    struct Sums {
        std::map<QString, orv::ledger::Gl_Movement> gls;
        std::map<std::pair<QString, QDate>, orv::ledger::Day_Movement> days;
    };
    std::map<int, Sums> byCompany;
    for (const auto& l : lines) {
        if (l.amount == 0) continue;
        const bool memo = l.docCode == kMemoJournalDocCode;
        const bool debit = l.side == QLatin1String("D");
        Sums& s = byCompany[l.chargeCompany.toInt()];
        auto& g = s.gls[l.glCode];
        g.glCode = l.glCode;
        auto& d = s.days[{l.glCode, l.day}];
        d.glCode = l.glCode;
        d.day = l.day;
        qint64& gl = memo ? (debit ? g.memoDr : g.memoCr) : (debit ? g.dr : g.cr);
        qint64& day = memo ? (debit ? d.memoDr : d.memoCr) : (debit ? d.dr : d.cr);
        gl += l.amount;
        day += l.amount;
    }
    for (const auto& [company, sums] : byCompany) {
        std::vector<orv::ledger::Gl_Movement> gls;
        for (const auto& [code, g] : sums.gls) gls.push_back(g);
        std::vector<orv::ledger::Day_Movement> days;
        for (const auto& [key, d] : sums.days) days.push_back(d);
        orv::ledger::Add_Run_Movements(c, runs.at(company), gls, days, companion);
    }
    if (companion && !companion->sql.isEmpty()) {  // a document that moves nothing
        c.Execute(companion->sql, companion->params);
        companion->sql.clear();
    }
}

qint64 TrxIdParam(const QString& routine, std::vector<orv::db::ProcParam>& params) {
    bool ok = false;
    const double v = params[0].Value.toDouble(&ok);
    if (!ok || params[0].Value.isNull())
        throw DbError(orv::db::ErrGeneric,
                      QStringLiteral("wrong number or types of arguments in call to '%1'").arg(routine), routine);
    return static_cast<qint64>(v);
}

void PostDocument(Connection& c, std::vector<orv::db::ProcParam>& params) {
    RequireParams(kPost, params, 2);
    const qint64 trxId = TrxIdParam(kPost, params);
    const QString user = params[1].Value.toString().left(10);
    // Opening, closing and carrying of the years written wait for this
    // posting, and it for them.
    const auto years = orv::ledger::Lock_Years_For_Posting(c, trxId);
    const std::vector<Line> lines = LockDocument(c, trxId, true);
    RequireUnposted(trxId, lines);
    CheckLines(trxId, lines);
    const auto runs = OpenRuns(lines);
    orv::ledger::Companion_Statement mark = MarkPosted(c, trxId, user);
    // A line settling a bill of this same document needs the bill's balance
    // first; otherwise the marking goes along with the balances.
    const bool ownBillSettled = std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
        return l.Settles(trxId) && l.linkTrxId.toLongLong() == trxId;
    });
    if (ownBillSettled) {
        c.Execute(mark.sql, mark.params);
        mark.sql.clear();
    }
    MoveBills(c, trxId, lines);
    AddToBalances(c, lines, runs, &mark);
    orv::ledger::Carry_Posting_Into_Later_Years(c, trxId, years);
}

void CancelDocument(Connection& c, std::vector<orv::db::ProcParam>& params) {
    RequireParams(kCancel, params, 1);
    const qint64 trxId = TrxIdParam(kCancel, params);
    RequireUnposted(trxId, LockDocument(c, trxId, false));
    c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_FINALISED_FLG = 'C' WHERE TM_TRXID = ?"), {trxId});
}

} // namespace

void Register_Posting_Routines() {
    RegisterRoutine(kPost, PostDocument);
    RegisterRoutine(kCancel, CancelDocument);
}

bool Is_Transient_Failure(const DbError& e) {
    return e.Source == QLatin1String("postgres:40P01") || e.Source == QLatin1String("postgres:40001");
}

} // namespace orv::server
