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

#include "platform/db/Transaction.h"

#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql_Filter.h"
#include "server/Ledger_Balances.h"
#include "server/Routines.h"
#include "server/Year_Balances.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <QHash>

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
    bool wholePaise = true;  // false: stored with a fraction of a paisa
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
    // Only a line on a GL code that takes a party settles or reopens a
    // bill; a link on any other line is a reference (reversal journals link
    // their lines to themselves or to the journal they undo) and moves nothing.
    bool Settles(qint64 trxId) const {
        return partyGl && !linkTrxId.isNull() && !linkTrxId.toString().isEmpty() && !SelfLinked(trxId);
    }
};

// What a line's GL code, transaction type and run say, from the columns the
// two reading queries share.
void ReadMasterColumns(const Recordset& rs, bool withRuns, Line& l) {
    l.glExists = !rs["GM_GLCODE"].IsNull();
    l.dummy = rs["GM_DUMMY_FLG"].Str() == QLatin1String("Y");
    const QString partyAppl = rs["GM_PARTY_APPL"].Str();
    l.partyGl = !partyAppl.isEmpty() && partyAppl != QLatin1String("N");
    l.docCode = rs["TRX_DOCCODE"].Str().trimmed().toInt();
    if (withRuns) {
        l.runFound = !rs["RUN_STATUS"].IsNull() || !rs["RUN_YEAR"].IsNull();
        l.runStatus = rs["RUN_STATUS"].Str();
        l.srcRunStatus = rs["SRC_RUN_STATUS"].Str();
    }
}

// The statement of LockDocument on this database, with the runs or without.
QString Lock_Document_Sql(Connection& c, bool withRuns) {
    static const QString kColumns = QStringLiteral(
        "SELECT t.TM_SRNO, t.TM_FINALISED_FLG, t.TM_YEAR, t.TM_SRC_COMPANY, t.TM_CHARGE_COMPANY, "
        "t.TM_TRXTYPE, t.TM_DOCNO, t.TM_PERIOD, t.TM_SUPL_NO, t.TM_DOCDATE, t.TM_GLCODE, t.TM_PARTYTYPE, "
        "t.TM_PARTYCODE, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG, t.TM_LINK_TRXID, t.TM_LINK_SRNO, "
        "g.GM_GLCODE, g.GM_DUMMY_FLG, g.GM_PARTY_APPL, x.TRX_DOCCODE");
    static const QString kFrom = QStringLiteral(
        " FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE "
        "LEFT JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE");
    static const QString kWhere = QStringLiteral(" WHERE t.TM_TRXID = ? ORDER BY t.TM_SRNO");
    if (!withRuns) return kColumns + kFrom + kWhere + (c.isPostgres() ? QStringLiteral(" FOR UPDATE OF t") : QString());
    if (c.isPostgres())
        return kColumns + QStringLiteral(", r.*, q.SRC_RUN_STATUS") + kFrom +
               QStringLiteral(" LEFT JOIN LATERAL (SELECT %1 FROM ZB_FIN_PERIOD_STATUS s WHERE s.GS_COMPANY = t.TM_CHARGE_COMPANY "
                              "AND s.GS_PERIOD = t.TM_PERIOD AND s.GS_SUPPL_NO = t.TM_SUPL_NO FOR SHARE) r ON TRUE "
                              "LEFT JOIN LATERAL (SELECT s.GS_PERIOD_STATUS AS SRC_RUN_STATUS FROM ZB_FIN_PERIOD_STATUS s "
                              "WHERE s.GS_COMPANY = t.TM_SRC_COMPANY AND s.GS_PERIOD = t.TM_PERIOD "
                              "AND s.GS_SUPPL_NO = t.TM_SUPL_NO FOR SHARE) q ON TRUE")
                   .arg(orv::ledger::Run_Columns(QStringLiteral("s"))) +
               kWhere + QStringLiteral(" FOR UPDATE OF t");
    return kColumns + QStringLiteral(", ") + orv::ledger::Run_Columns(QStringLiteral("s")) +
           QStringLiteral(", q.GS_PERIOD_STATUS AS SRC_RUN_STATUS") + kFrom +
           QStringLiteral(" LEFT JOIN ZB_FIN_PERIOD_STATUS s ON s.GS_COMPANY = t.TM_CHARGE_COMPANY "
                          "AND s.GS_PERIOD = t.TM_PERIOD AND s.GS_SUPPL_NO = t.TM_SUPL_NO "
                          "LEFT JOIN ZB_FIN_PERIOD_STATUS q ON q.GS_COMPANY = t.TM_SRC_COMPANY "
                          "AND q.GS_PERIOD = t.TM_PERIOD AND q.GS_SUPPL_NO = t.TM_SUPL_NO") +
           kWhere;
}

void Read_Line(Recordset& rs, bool withRuns, Line& l) {
    ReadMasterColumns(rs, withRuns, l);
    l.srNo = rs["TM_SRNO"].Int();
    l.status = rs["TM_FINALISED_FLG"].Str();
    if (l.status.isEmpty()) l.status = QStringLiteral("N");
    l.year = rs["TM_YEAR"].Str();
    l.srcCompany = rs["TM_SRC_COMPANY"].Value;
    l.chargeCompany = rs["TM_CHARGE_COMPANY"].Value;
    l.trxType = rs["TM_TRXTYPE"].Str();
    l.docNo = rs["TM_DOCNO"].Value;
    l.period = orv::ledger::Day_Of(rs["TM_PERIOD"]);
    l.suplNo = rs["TM_SUPL_NO"].Str();
    l.day = orv::ledger::Day_Of(rs["TM_DOCDATE"]);
    l.glCode = rs["TM_GLCODE"].Str();
    l.partyType = rs["TM_PARTYTYPE"].Str();
    l.partyCode = rs["TM_PARTYCODE"].Str();
    l.amount = rs["TM_AMOUNT_CONVERTED"].Paise();
    l.wholePaise = orv::db::Whole_Paise(rs["TM_AMOUNT_CONVERTED"]);
    l.side = rs["TM_DRCR_FLG"].Str();
    l.linkTrxId = rs["TM_LINK_TRXID"].Value;
    l.linkSrNo = rs["TM_LINK_SRNO"].Value;
    if (withRuns) l.run = orv::ledger::Run_From(rs, l.chargeCompany.toInt(), l.period, l.suplNo);
}

// The document's rows under a row lock, with the flags of their GL codes and
// the code of their type; when posting, also the run of each line's charge
// company and of the document's company, under a shared lock of the run's
// status row (so that the run is not closed meanwhile): one round trip.
std::vector<Line> LockDocument(Connection& c, qint64 trxId, bool withRuns) {
    Recordset rs(c);
    rs.Open(Lock_Document_Sql(c, withRuns), {trxId});
    std::vector<Line> lines;
    lines.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        lines.push_back(Line{});
        Read_Line(rs, withRuns, lines.back());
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

void CheckLines(const Connection& c, qint64 trxId, const std::vector<Line>& lines) {
    const qint64 widest = orv::money::Max_Book_Paise(c);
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
        if (!orv::money::FitsBooks(l.amount, widest))
            Refuse(QStringLiteral("Line %1 of document %2 on GL code %3 for period %4 is %5, beyond %6")
                       .arg(l.srNo)
                       .arg(trxId)
                       .arg(l.glCode, orv::ledger::Period_Text(l.period), PaiseText(l.amount), orv::ledger::Widest_Text(c)));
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
        if (!orv::money::FitsBooks(dr, widest) || !orv::money::FitsBooks(cr, widest))
            Refuse(QStringLiteral("The total of document %1 passes %2 at line %3 on GL code %4 for period %5")
                       .arg(trxId)
                       .arg(orv::ledger::Widest_Text(c))
                       .arg(l.srNo)
                       .arg(l.glCode, orv::ledger::Period_Text(l.period)));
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
                   .arg(orv::ledger::Period_Text(first.period), first.suplNo.isEmpty() ? QStringLiteral("(none)") : first.suplNo)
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

// SQLite keeps whatever a writer bound, fractions of a paisa too. The books
// hold what was posted: each line's amount in whole paise (half away from
// zero), so that a bill, the balances and any sum over the lines agree.
void RoundStoredAmounts(Connection& c, qint64 trxId, const std::vector<Line>& lines) {
    for (const auto& l : lines)
        if (!l.wholePaise)
            c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_AMOUNT_CONVERTED = ? WHERE TM_TRXID = ? AND TM_SRNO = ?"),
                      {orv::money::DbAmount(l.amount), trxId, l.srNo});
}

// Marks the rows posted. A line that is its own bill on a GL code that takes
// a party opens with its whole amount; every other line carries no balance
// of its own.
orv::ledger::Companion_Statement MarkPosted(Connection& c, qint64 trxId, const QString& user) {
    const QString bill = QStringLiteral(
        "TM_LINK_TRXID = TM_TRXID AND TM_LINK_SRNO = TM_SRNO AND EXISTS (SELECT 1 FROM ZB_GLMST g "
        "WHERE g.GM_GLCODE = ZB_FIN_TRXMAIN.TM_GLCODE AND g.GM_PARTY_APPL <> 'N')");
    // the posting stamp is the server's clock, read by the statement itself
    // (bound only while tests pin the clock)
    QVariantList params{user};
    if (c.ClockPinned()) params << c.ClockValue();
    params << trxId;
    return {QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_FINALISED_FLG = 'Y', TM_FINALISED_BY = ?, "
                           "TM_FINALISED_DATE = %2, TM_GLBAL_POSTED = 'Y', "
                           "TM_BALAMT = CASE WHEN %1 THEN COALESCE(TM_AMOUNT_CONVERTED, 0) ELSE NULL END, "
                           "TM_BALDRCR_FLG = CASE WHEN %1 THEN TM_DRCR_FLG ELSE NULL END "
                           "WHERE TM_TRXID = CAST(? AS INTEGER)")
                .arg(bill, c.ClockSql()),
            params};
}

// A bill's net change from the document: a line on the bill's opposite
// side settles it, a line on its own side reopens it.
struct Bill_Change {
    qint64 net = 0;  // signed: + reopens, - settles
    std::vector<const Line*> lines;
};

// Moves one bill's open balance by the document's lines, once the bill is
// an open bill, posted, of their GL code, party and company, and its balance
// stays between nothing and its amount; the bill is read under its lock.
void Move_Bill(Connection& c, qint64 trxId, const std::pair<qint64, qint64>& key, Bill_Change& change) {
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
    const auto refuse = [&](const char* what) {
        Refuse(QStringLiteral("Line %1 of document %2 settles %3").arg(first.srNo).arg(trxId).arg(QLatin1String(what).arg(billName)));
    };
    if (rs.RecordCount() == 0) refuse("bill %1, which does not exist");
    const QString appl = rs["GM_PARTY_APPL"].Str();
    const bool isBill = rs["TM_LINK_TRXID"].Lng() == key.first && rs["TM_LINK_SRNO"].Lng() == key.second &&
                        !rs["TM_LINK_TRXID"].IsNull() && !appl.isEmpty() && appl != QLatin1String("N");
    if (!isBill) refuse("line %1, which is not an open bill");
    if (rs["TM_FINALISED_FLG"].Str() != QLatin1String("Y")) refuse("bill %1, which is not posted");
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
    c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_BALAMT = ?, TM_BALDRCR_FLG = ? WHERE TM_TRXID = ? AND TM_SRNO = ?"),
              {orv::money::DbAmount(after), billSide, key.first, key.second});
}

// The bills the document settles or reopens, locked in key order.
void MoveBills(Connection& c, qint64 trxId, const std::vector<Line>& lines) {
    std::map<std::pair<qint64, qint64>, Bill_Change> bills;
    for (const auto& l : lines) {
        if (!l.Settles(trxId)) continue;
        if (l.linkSrNo.isNull() || l.linkSrNo.toString().isEmpty())
            Refuse(QStringLiteral("Line %1 of document %2 settles a bill that does not exist").arg(l.srNo).arg(trxId));
        bills[{l.linkTrxId.toLongLong(), l.linkSrNo.toLongLong()}].lines.push_back(&l);
    }
    for (auto& [key, change] : bills) Move_Bill(c, trxId, key, change);
}

// A run's movements by GL and by GL and day.
struct Run_Sums {
    orv::ledger::Run run;
    std::map<QString, orv::ledger::Gl_Movement> gls;
    std::map<std::pair<QString, QDate>, orv::ledger::Day_Movement> days;
};

// Adds the lines to their charge company's run, keyed by company, period
// and run number.
using Run_Key = std::tuple<int, QDate, int>;
void SumLines(const std::vector<Line>& lines, const std::map<int, orv::ledger::Run>& runs, std::map<Run_Key, Run_Sums>& out) {
    for (const auto& l : lines) {
        if (l.amount == 0) continue;
        const bool memo = l.docCode == kMemoJournalDocCode;
        const bool debit = l.side == QLatin1String("D");
        const orv::ledger::Run& run = runs.at(l.chargeCompany.toInt());
        Run_Sums& s = out[{run.company, run.period, run.suplNo.toInt()}];
        s.run = run;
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
}

} // namespace

// What a batch knows for the rest of its transaction: GL flags, document
// codes and the runs (their status rows locked shared until the commit),
// and ids drawn ahead.
struct Known_Gl {
    bool exists = false, dummy = false, partyGl = false;
};
struct Known_Run {
    bool found = false;
    QString status;
    orv::ledger::Run run;
};

struct Posting_Batch::Sums {
    std::map<Run_Key, Run_Sums> runs;
    QHash<QString, Known_Gl> gls;
    std::map<std::pair<int, QString>, int> docCodes;
    std::map<Run_Key, Known_Run> knownRuns;
    std::vector<qint64> ids;  // drawn ahead, used from the back
    // the years the batch's documents write, locked shared until the commit
    std::vector<orv::ledger::Posting_Year> years;
    bool prepared = false;
};

namespace {

// The net movements of summed runs (memo lines left out), by company and
// year, for the carry into later years.
orv::ledger::Year_Net NetByYear(const std::map<Run_Key, Run_Sums>& runs) {
    orv::ledger::Year_Net net;
    for (const auto& [key, sums] : runs)
        for (const auto& [gl, g] : sums.gls)
            if (g.dr != g.cr) net[{sums.run.company, sums.run.year}][gl] += g.dr - g.cr;
    return net;
}

// The charge companies and periods that new documents write.
std::set<std::pair<int, QDate>> CompanyPeriods(const std::vector<New_Document>& docs) {
    std::set<std::pair<int, QDate>> out;
    for (const auto& d : docs)
        for (const auto& l : d.lines) out.insert({l.chargeCompany ? l.chargeCompany : d.srcCompany, d.period});
    return out;
}

// Once a posting's movements are in, no balance they reached may pass what
// the books hold to the paisa: the first that does refuses the posting
// (taking back all it wrote). The statements that wrote the balance and day
// rows, in the posting's runs, their later runs and later years, judged each
// row as they wrote it, so nothing is read again.
void RefuseWideBalances(const Connection& c, const orv::ledger::Written_Check& seen) {
    if (const auto& wide = seen.wide) Refuse(orv::ledger::Wide_Balance_Text(c, *wide));
}

std::map<Run_Key, Run_Sums> AddToBalances(Connection& c, const std::vector<Line>& lines,
                                          const std::map<int, orv::ledger::Run>& runs,
                                          orv::ledger::Companion_Statement* companion, orv::ledger::Written_Check* check) {
    std::map<Run_Key, Run_Sums> byRun;
    SumLines(lines, runs, byRun);
    for (const auto& [key, sums] : byRun) {
        std::vector<orv::ledger::Gl_Movement> gls;
        for (const auto& [code, g] : sums.gls) gls.push_back(g);
        std::vector<orv::ledger::Day_Movement> days;
        for (const auto& [day, d] : sums.days) days.push_back(d);
        orv::ledger::Add_Run_Movements(c, sums.run, gls, days, companion, check);
    }
    if (companion && !companion->sql.isEmpty()) {  // a document that moves nothing
        c.Execute(companion->sql, companion->params);
        companion->sql.clear();
    }
    return byRun;
}

qint64 TrxIdParam(const QString& routine, std::vector<orv::db::ProcParam>& params) {
    return orv::db::Param_Whole(routine, params, 0);
}

bool SettlesOwnBill(qint64 trxId, const std::vector<Line>& lines) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& l) { return l.Settles(trxId) && l.linkTrxId.toLongLong() == trxId; });
}

void PostSaved(Connection& c, qint64 trxId, const QString& user, Posting_Batch* batch);

void PostDocument(Connection& c, std::vector<orv::db::ProcParam>& params) {
    RequireParams(kPost, params, 2);
    PostSaved(c, TrxIdParam(kPost, params), params[1].Value.toString().left(10), nullptr);
}

void PostSaved(Connection& c, qint64 trxId, const QString& user, Posting_Batch* batch) {
    // Opening, closing and carrying of the years written wait for this
    // posting, and it for them.
    const auto years = orv::ledger::Lock_Years_For_Posting(c, trxId);
    const std::vector<Line> lines = LockDocument(c, trxId, true);
    RequireUnposted(trxId, lines);
    CheckLines(c, trxId, lines);
    const auto runs = OpenRuns(lines);
    RoundStoredAmounts(c, trxId, lines);
    orv::ledger::Companion_Statement mark = MarkPosted(c, trxId, user);
    // A line settling a bill of this same document needs the bill's balance
    // first; otherwise the marking goes along with the balances.
    if (batch || SettlesOwnBill(trxId, lines)) {
        c.Execute(mark.sql, mark.params);
        mark.sql.clear();
    }
    MoveBills(c, trxId, lines);
    if (batch) {
        SumLines(lines, runs, batch->sums->runs);
        batch->sums->years.insert(batch->sums->years.end(), years.begin(), years.end());
        return;
    }
    orv::ledger::Written_Check check;
    AddToBalances(c, lines, runs, &mark, &check);
    orv::ledger::Carry_Posting_Into_Later_Years(c, trxId, years, &check);
    RefuseWideBalances(c, check);
}

void CancelDocument(Connection& c, std::vector<orv::db::ProcParam>& params) {
    RequireParams(kCancel, params, 1);
    const qint64 trxId = TrxIdParam(kCancel, params);
    RequireUnposted(trxId, LockDocument(c, trxId, false));
    c.Execute(QStringLiteral("UPDATE ZB_FIN_TRXMAIN SET TM_FINALISED_FLG = 'C' WHERE TM_TRXID = ?"), {trxId});
}

// A new document's lines with what their GL codes, transaction type and
// runs say (the status rows under a shared lock); on PostgreSQL the
// document's id is drawn by the first statement. The lines' charge company
// and GL code pairs go in groups of kLinesPerCheck (the last group what is
// left): each statement stays within
// SQLite's 500 terms of a compound SELECT and both databases' bound values
// whatever the document's length, and its text is one of few.
std::vector<Line> LinesOf(const New_Document& doc);

constexpr size_t kLinesPerCheck = 200;

const QString& CheckLinesSql(bool pg, bool drawId, size_t n) {
    static QHash<QString, QString> texts;
    const QString key = QStringLiteral("%1|%2|%3").arg(pg).arg(drawId).arg(n);
    auto it = texts.find(key);
    if (it != texts.end()) return *it;
    QStringList values;
    for (size_t i = 0; i < n; ++i)
        values << QStringLiteral("SELECT CAST(? AS INTEGER) AS SR, CAST(? AS INTEGER) AS CHG, CAST(? AS VARCHAR(10)) AS GL");
    const QString date = pg ? QStringLiteral("CAST(? AS DATE)") : QStringLiteral("?");
    QString sql = QStringLiteral("SELECT v.SR, g.GM_GLCODE, g.GM_DUMMY_FLG, g.GM_PARTY_APPL, x.TRX_DOCCODE, ");
    if (pg) {
        sql += QStringLiteral("r.*, q.SRC_RUN_STATUS%1 FROM (%2) v LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = v.GL "
                              "LEFT JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = ? AND x.TRX_TYPE = ? "
                              "LEFT JOIN LATERAL (SELECT %3 FROM ZB_FIN_PERIOD_STATUS s WHERE s.GS_COMPANY = v.CHG "
                              "AND s.GS_PERIOD = %4 AND s.GS_SUPPL_NO = ? FOR SHARE) r ON TRUE "
                              "LEFT JOIN LATERAL (SELECT s.GS_PERIOD_STATUS AS SRC_RUN_STATUS FROM ZB_FIN_PERIOD_STATUS s "
                              "WHERE s.GS_COMPANY = ? AND s.GS_PERIOD = %4 AND s.GS_SUPPL_NO = ? FOR SHARE) q ON TRUE%5 "
                              "ORDER BY v.SR")
                   .arg(drawId ? QStringLiteral(", i.NEW_ID") : QString(), values.join(QStringLiteral(" UNION ALL ")),
                        orv::ledger::Run_Columns(QStringLiteral("s")), date,
                        drawId ? QStringLiteral(" CROSS JOIN (SELECT nextval('seq_trxmain_trxid') AS NEW_ID) i") : QString());
    } else {
        sql += orv::ledger::Run_Columns(QStringLiteral("s")) +
               QStringLiteral(", q.GS_PERIOD_STATUS AS SRC_RUN_STATUS FROM (%1) v "
                              "LEFT JOIN ZB_GLMST g ON g.GM_GLCODE = v.GL "
                              "LEFT JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = ? AND x.TRX_TYPE = ? "
                              "LEFT JOIN ZB_FIN_PERIOD_STATUS s ON s.GS_COMPANY = v.CHG AND s.GS_PERIOD = ? "
                              "AND s.GS_SUPPL_NO = ? "
                              "LEFT JOIN ZB_FIN_PERIOD_STATUS q ON q.GS_COMPANY = ? AND q.GS_PERIOD = ? AND q.GS_SUPPL_NO = ? "
                              "ORDER BY v.SR")
                   .arg(values.join(QStringLiteral(" UNION ALL ")));
    }
    return *texts.insert(key, sql);
}

std::vector<Line> CheckNewDocument(Connection& c, New_Document& doc) {
    const bool pg = c.isPostgres();
    // What a line reads depends only on its charge company and GL code: each
    // pair is read once, the statement's SR naming the pair (a generated
    // journal of thousands of lines has a few dozen).
    std::map<std::pair<int, QString>, std::vector<size_t>> linesOfPair;
    std::vector<const std::pair<const std::pair<int, QString>, std::vector<size_t>>*> pairs;
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        const auto& l = doc.lines[i];
        auto [it, added] = linesOfPair.try_emplace({l.chargeCompany ? l.chargeCompany : doc.srcCompany, l.glCode});
        it->second.push_back(i);
        if (added) pairs.push_back(&*it);
    }
    std::vector<Line> lines;
    std::vector<bool> read(pairs.size());
    for (size_t start = 0; start < pairs.size(); start += kLinesPerCheck) {
        const size_t n = std::min(kLinesPerCheck, pairs.size() - start);
        const bool drawId = doc.trxId.IsNull() && pg;
        QVariantList params;
        for (size_t i = start; i < start + n; ++i) params << static_cast<int>(i) << pairs[i]->first.first << pairs[i]->first.second;
        params << doc.srcCompany << doc.trxType << doc.period << doc.suplNo << doc.srcCompany << doc.period << doc.suplNo;
        Recordset rs(c);
        rs.Open(CheckLinesSql(pg, drawId, n), params);
        if (drawId && rs.RecordCount() > 0) doc.trxId = rs["NEW_ID"].TrxId();
        if (doc.trxId.IsNull()) Refuse(QStringLiteral("A new document needs its id"));
        if (lines.empty()) lines = LinesOf(doc);
        for (; !rs.Eof(); rs.MoveNext()) {
            const int pair = rs["SR"].Int();
            if (pair < 0 || static_cast<size_t>(pair) >= pairs.size() || read[static_cast<size_t>(pair)]) continue;
            read[static_cast<size_t>(pair)] = true;
            for (size_t i : pairs[static_cast<size_t>(pair)]->second) {
                Line& l = lines[i];
                ReadMasterColumns(rs, true, l);
                l.run = orv::ledger::Run_From(rs, l.chargeCompany.toInt(), l.period, l.suplNo);
            }
        }
    }
    return lines;
}

std::vector<Line> LinesOf(const New_Document& doc) {
    std::vector<Line> lines;
    lines.reserve(doc.lines.size());
    for (const auto& nl : doc.lines) {
        lines.push_back(Line{});
        Line& l = lines.back();
        l.srNo = nl.srNo;
        l.status = QStringLiteral("N");
        l.year = doc.year;
        l.srcCompany = doc.srcCompany;
        l.chargeCompany = nl.chargeCompany ? nl.chargeCompany : doc.srcCompany;
        l.trxType = doc.trxType;
        l.period = doc.period;
        l.suplNo = doc.suplNo;
        l.day = doc.day;
        l.glCode = nl.glCode;
        l.partyType = nl.partyType;
        l.partyCode = nl.partyCode;
        l.amount = nl.amount;
        l.side = orv::doc::Side_Letter(nl.side);
        if (nl.ownBill) {
            l.linkTrxId = doc.trxId;
            l.linkSrNo = nl.srNo;
        } else if (!nl.linkTrxId.IsNull()) {
            l.linkTrxId = nl.linkTrxId;
            l.linkSrNo = nl.linkSrNo;
        }
    }
    return lines;
}

// The lines with what the batch already knows; false when it does not know
// everything the document needs.
bool LinesFromBatch(const Posting_Batch::Sums& known, const New_Document& doc, std::vector<Line>& lines) {
    if (!known.prepared) return false;
    const auto code = known.docCodes.find({doc.srcCompany, doc.trxType});
    const auto src = known.knownRuns.find({doc.srcCompany, doc.period, doc.suplNo.toInt()});
    if (code == known.docCodes.end() || src == known.knownRuns.end()) return false;
    lines = LinesOf(doc);
    for (auto& l : lines) {
        const auto gl = known.gls.constFind(l.glCode);
        const auto run = known.knownRuns.find({l.chargeCompany.toInt(), doc.period, doc.suplNo.toInt()});
        if (gl == known.gls.constEnd() || run == known.knownRuns.end()) return false;
        l.glExists = gl->exists;
        l.dummy = gl->dummy;
        l.partyGl = gl->partyGl;
        l.docCode = code->second;
        l.runFound = run->second.found;
        l.runStatus = run->second.status;
        l.run = run->second.run;
        l.srcRunStatus = src->second.found ? src->second.status : QString();
    }
    return true;
}

} // namespace

Posting_Batch::Posting_Batch() : sums(std::make_unique<Sums>()) {}
Posting_Batch::~Posting_Batch() = default;
bool Posting_Batch::Empty() const { return sums->runs.empty(); }
void Posting_Batch::Clear() {
    sums->runs.clear();
    sums->gls.clear();
    sums->docCodes.clear();
    sums->knownRuns.clear();
    sums->ids.clear();
    sums->years.clear();
    sums->prepared = false;
}

void Posting_Batch::Apply(Connection& c) {
    std::vector<orv::ledger::Run_Movements> runs;
    for (const auto& [key, s] : sums->runs) {
        orv::ledger::Run_Movements rm;
        rm.run = s.run;
        for (const auto& [gl, g] : s.gls) rm.gls.push_back(g);
        for (const auto& [k, d] : s.days) rm.days.push_back(d);
        runs.push_back(std::move(rm));
    }
    orv::ledger::Written_Check check;
    orv::ledger::Add_Batch_Movements(c, runs, &check);
    if (orv::ledger::Has_Later_Year(sums->years))
        orv::ledger::Carry_Net_Into_Later_Years(c, sums->years, NetByYear(sums->runs), &check);
    RefuseWideBalances(c, check);
    sums->runs.clear();
    sums->years.clear();
}

// The batch's GL codes with their flags, read in groups of a fixed size
// (the last padded), so one text serves every group; a code the master
// lacks stays known as missing.
static void Read_Known_Gls(Connection& c, const std::set<QString>& gls, QHash<QString, Known_Gl>& known) {
    constexpr int kGroup = 64;
    const std::vector<QString> codes(gls.begin(), gls.end());
    for (size_t start = 0; start < codes.size(); start += kGroup) {
        QVariantList params;
        for (size_t i = start; i < start + kGroup; ++i) params << codes[std::min(i, codes.size() - 1)];
        for (size_t i = start; i < std::min(codes.size(), start + kGroup); ++i) known.insert(codes[i], Known_Gl{});
        const orv::db::Sql_Filter in = orv::db::In(QStringLiteral("GM_GLCODE"), params);
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT GM_GLCODE, GM_DUMMY_FLG, GM_PARTY_APPL FROM ZB_GLMST WHERE 1 = 1") + in.Sql(), in.Values());
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString appl = rs["GM_PARTY_APPL"].Str();
            known.insert(rs["GM_GLCODE"].Str(), Known_Gl{true, rs["GM_DUMMY_FLG"].Str() == QLatin1String("Y"),
                                                 !appl.isEmpty() && appl != QLatin1String("N")});
        }
    }
}

void Posting_Batch::Prepare(Connection& c, const std::vector<New_Document>& docs) {
    Sums& k = *sums;
    k.gls.clear();
    k.docCodes.clear();
    k.knownRuns.clear();
    k.ids.clear();
    std::set<QString> gls;
    std::set<std::pair<int, QString>> types;
    std::set<Run_Key> runs;
    size_t idsNeeded = 0;
    for (const auto& d : docs) {
        if (d.trxId.IsNull()) ++idsNeeded;
        types.insert({d.srcCompany, d.trxType});
        runs.insert({d.srcCompany, d.period, d.suplNo.toInt()});
        for (const auto& l : d.lines) {
            gls.insert(l.glCode);
            runs.insert({l.chargeCompany ? l.chargeCompany : d.srcCompany, d.period, d.suplNo.toInt()});
        }
    }
    // the years first, before any run is read
    const auto years = orv::ledger::Lock_Years_Of(c, CompanyPeriods(docs));
    k.years.insert(k.years.end(), years.begin(), years.end());
    Read_Known_Gls(c, gls, k.gls);
    for (const auto& t : types) {
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT TRX_DOCCODE FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? AND TRX_TYPE = ?"), {t.first, t.second});
        k.docCodes[t] = rs.RecordCount() ? rs["TRX_DOCCODE"].Str().trimmed().toInt() : 0;
    }
    for (const auto& r : runs) {
        Known_Run known;
        const QString supl = std::find_if(docs.begin(), docs.end(), [&](const New_Document& d) {
                                 return d.period == std::get<1>(r) && d.suplNo.toInt() == std::get<2>(r);
                             })->suplNo;
        known.found = orv::ledger::Read_Run(c, std::get<0>(r), std::get<1>(r), supl, &known.run, &known.status);
        k.knownRuns[r] = known;
    }
    // Every new document of the batch takes its id from these, even one
    // alone, drawn in one statement on either database: its lines are then
    // read from the batch, and the statement that would have drawn its id
    // is not sent.
    if (idsNeeded > 0) {
        k.ids = c.NextVals(QStringLiteral("SEQ_Trxmain_Trxid"), static_cast<int>(idsNeeded));
        std::reverse(k.ids.begin(), k.ids.end());  // taken from the back: in rising order
    }
    k.prepared = true;
}

void Post_Saved_Document(Connection& c, orv::doc::Trx_Id trxId, const QString& user, Posting_Batch* batch) {
    PostSaved(c, trxId.value(), user.left(10), batch);
}

void Post_New_Document(Connection& c, New_Document& doc,
                       const std::function<void(const std::set<int>& bills)>& writeRows, Posting_Batch* batch) {
    if (doc.lines.empty()) Refuse(QStringLiteral("A new document has no lines"));
    std::vector<Line> lines;
    if (batch && doc.trxId.IsNull() && !batch->sums->ids.empty()) {
        doc.trxId = orv::doc::Trx_Id(batch->sums->ids.back());
        batch->sums->ids.pop_back();
    }
    // SQLite draws no id with the checks: a document its batch has no id
    // left for draws its own
    if (doc.trxId.IsNull() && !c.isPostgres()) doc.trxId = orv::doc::Trx_Id(c.NextVal(QStringLiteral("SEQ_Trxmain_Trxid")));
    std::vector<orv::ledger::Posting_Year> years;
    if (!batch || !batch->sums->prepared) {
        // the years first, before any run is read
        years = orv::ledger::Lock_Years_Of(c, CompanyPeriods({doc}));
        if (batch) batch->sums->years.insert(batch->sums->years.end(), years.begin(), years.end());
    }
    if (!batch || !LinesFromBatch(*batch->sums, doc, lines)) lines = CheckNewDocument(c, doc);
    const qint64 trxId = doc.trxId.value();
    CheckLines(c, trxId, lines);
    const auto runs = OpenRuns(lines);
    std::set<int> bills;
    for (const auto& l : lines)
        if (l.partyGl && l.SelfLinked(trxId)) bills.insert(l.srNo);
    // Nothing of the posting reads the new rows back, except the settling of
    // a bill of the document's own, which needs that bill's row first. So
    // alone the rows go last, once the bills and balances are moved and
    // checked: the writer draws the number from its barrel (or claims a typed
    // one) as it writes them, so that the barrel row is locked only for that
    // statement and the commit, and every row is written once, numbered. A
    // batch writes its rows at its end.
    const bool rowsFirst = SettlesOwnBill(trxId, lines);
    if (rowsFirst) writeRows(bills);
    MoveBills(c, trxId, lines);
    if (batch) {
        // the batch gets the movements only once nothing can refuse the
        // document any more
        if (!rowsFirst) writeRows(bills);
        SumLines(lines, runs, batch->sums->runs);
        return;
    }
    orv::ledger::Written_Check check;
    const auto moved = AddToBalances(c, lines, runs, nullptr, &check);
    if (orv::ledger::Has_Later_Year(years)) orv::ledger::Carry_Net_Into_Later_Years(c, years, NetByYear(moved), &check);
    RefuseWideBalances(c, check);
    if (!rowsFirst) writeRows(bills);
}

void Register_Posting_Routines() {
    RegisterRoutine(kPost, PostDocument);
    RegisterRoutine(kCancel, CancelDocument);
}

bool Is_Transient_Failure(const DbError& e) {
    return e.Source == QLatin1String("postgres:40P01") || e.Source == QLatin1String("postgres:40001");
}

bool Is_Transient_Failure(const std::exception& e) {
    const auto* db = dynamic_cast<const DbError*>(&e);
    return db && Is_Transient_Failure(*db);
}

void Run_Again_On_Transient_Failure(orv::db::Connection& c, const std::function<void()>& work) {
    for (int attempt = 1;; ++attempt) {
        try {
            orv::db::Transaction trx(c);
            work();
            trx.Commit();
            return;
        } catch (const DbError& e) {
            if (Is_Transient_Failure(e) && attempt < 8) continue;
            throw;
        }
    }
}

QString Transient_Failure_Text() {
    return QStringLiteral("Nothing was saved: another user was saving the same records at the same moment. Save again.");
}

} // namespace orv::server
