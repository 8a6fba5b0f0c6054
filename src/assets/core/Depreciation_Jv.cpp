/*
 * Builds and posts one depreciation journal for a company and period, and lists the periods that
 * still wait for one. Create_Depreciation_Jv works in a single transaction: it brings the year's
 * depreciation up to date, picks the open run, draws the numbers, stamps the pending rows with the
 * new transaction id and reads them back by that stamp. Each summed amount becomes a debit and a
 * credit line, held both as a database row and as a posting line under one serial number. The rows
 * are inserted from within the posting call.
 */
#include "assets/core/Depreciation_Jv.h"
#include "app/Doc_Numbering.h"

#include "app/Mod_Common_Db.h"
#include "app/Segments.h"
#include "app/Session_State.h"
#include "ledger/core/Trx_Barrels.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "server/Depreciation_Engine.h"
#include "server/Posting.h"

#include <map>
#include <set>

namespace orv::assets {

using orv::db::Recordset;
using orv::db::Row;

namespace {

constexpr int kJvDepreciation = 14;

// The adjustment type changes only the opening words; description and id follow, as in
// "Depreciation for Printer(57)".
QString Narration(const QString& adjType, const QString& desc, qint64 id) {
    QString head = QStringLiteral("Depreciation for ");
    if (adjType == QLatin1String("M")) head = QStringLiteral("Adjustment in Depreciation (Change in Medthod) for ");
    else if (adjType == QLatin1String("L")) head = QStringLiteral("Adjustment in Depreciation (Life of Asset is Expired) for ");
    return head + desc + QStringLiteral("(%1)").arg(id);
}

} // namespace

QString Period_Highest_Run(orv::db::Connection& c, int company, const QDate& period) {
    Recordset rs(c);
    // An aggregate without GROUP BY returns one row even when no run exists, so the value is read
    // without testing for the end.
    rs.Open(QStringLiteral("SELECT MAX(GS_SUPPL_NO) AS MAX_SUPPL_NO FROM ZB_FIN_PERIOD_STATUS WHERE GS_COMPANY = ? AND GS_PERIOD = ?"),
            {company, period});
    return rs["MAX_SUPPL_NO"].Str();
}

Depre_Jv_Result Create_Depreciation_Jv(orv::db::Connection& c, const Depre_Jv_Request& r) {
    // The requested run is only tested for being blank; the run posted to is chosen further down,
    // under the lock.
    if (r.suplNo.trimmed().isEmpty()) throw Jv_Refusal(QStringLiteral("Invalid period"));
    // Takes the period as the first day of its month. For 1-Feb-2024 the last date accepted is
    // 1-Mar-2024 less one day, 29-Feb-2024, and both ends are allowed.
    if (!r.docDate.isValid() || r.docDate < r.period || r.docDate > r.period.addMonths(1).addDays(-1))
        throw Jv_Refusal(QStringLiteral("Doc Date must fall within the period"));
    Depre_Jv_Result out;
    orv::db::Transaction trx(c);

    Recordset rs(c);
    // The year's rows, for assets that have none yet.
    const QString assetYear = orv::server::Asset_Year_Of(c, r.company, r.period);
    // Depreciation is computed only for an asset year that is known and has status "O". It runs in
    // this transaction, so a later refusal undoes it together with the journal.
    if (!assetYear.isEmpty()) {
        rs.Open(QStringLiteral("SELECT COUNT(*) AS OPEN_YEARS FROM ZB_FIN_CALENDER WHERE GC_COMPANY = ? AND GC_YEAR = ? "
                               "AND GC_ASSETYEAR_STATUS = 'O'"),
                {r.company, assetYear});
        if (rs["OPEN_YEARS"].Lng() > 0) orv::server::Compute_Year_Depreciation(c, r.company, assetYear);
    }
    rs.Open(QStringLiteral("SELECT COUNT(*) AS PENDING FROM ZB_FA_DEPRE d JOIN ZB_FA_ASSETS_HEADER a ON a.AH_ID = d.DP_ID "
                           "WHERE d.DP_TRXID_MAIN IS NULL AND a.AH_COMPANY = ? AND d.DP_PERIOD = ?"),
            {r.company, r.period});
    // Ends the call before a transaction id or document number is drawn; the claim below tests
    // again with the actual rows.
    if (rs["PENDING"].Lng() == 0) throw Jv_Refusal(QStringLiteral("Assets not found for JV"));

    g_JvTrx = kJvDepreciation;
    out.trxId = Get_Next_Trx_Id();
    // The journal goes into the period's highest open run, read under a lock.
    rs.Open(QStringLiteral("SELECT GS_PERIOD_STATUS, GS_PERIOD, GS_YEAR, GS_SUPPL_NO FROM ZB_FIN_PERIOD_STATUS "
                           "WHERE GS_COMPANY = ? AND GS_PERIOD = ? ORDER BY GS_SUPPL_NO DESC") + c.ForUpdate(),
            {r.company, r.period});
    if (rs.RecordCount() == 0) throw Jv_Refusal(QStringLiteral("Period not Defined, cannot Create JV"));
    while (!rs.Eof() && rs["GS_PERIOD_STATUS"].Str() != QLatin1String("O")) rs.MoveNext();
    // Runs arrive highest first: with run 3 closed and runs 2 and 1 open, the loop stops at 2.
    // Reaching the end means the period is defined but has no open run, hence a different message
    // from the one above.
    if (rs.Eof()) throw Jv_Refusal(QStringLiteral("Period not Open, cannot Create JV"));
    // Copied out now because rs is opened again for the amounts, after which these columns are
    // gone.
    const QDate period = rs["GS_PERIOD"].Date();
    const QString year = rs["GS_YEAR"].Str();
    const QString suplNo = rs["GS_SUPPL_NO"].Str();

    out.trxType = Generated_Jv_Type(c, r.company);
    if (out.trxType.isEmpty()) throw Jv_Refusal(QStringLiteral("Transaction type of Computer generated JV not defined"));
    const std::optional<orv::doc::Doc_No> drawn = Draw_Doc_Nos(c, year, orv::doc::Company_Id(r.company), out.trxType, 1);
    if (!drawn) throw Jv_Refusal(QStringLiteral("Document barrel for Computer generated JV for year %1 not defined").arg(year));
    out.docNo = *drawn;

    // The rows still pending are claimed for this journal: a second run
    // finds none of them.
    const long claimed =
        orv::db::Row(QStringLiteral("ZB_FA_DEPRE"))
            .Set({{"DP_TRXID_MAIN", out.trxId}, {"DP_TRXTYPE", out.trxType}, {"DP_DOCNO", out.docNo}})
            .Update_Any(c, QStringLiteral("DP_TRXID_MAIN IS NULL AND DP_PERIOD = ? AND DP_ID IN "
                                          "(SELECT AH_ID FROM ZB_FA_ASSETS_HEADER WHERE AH_COMPANY = ?)"),
                        {r.period, r.company});
    // Another run may have claimed the rows since they were counted, and a journal without lines
    // must not be created.
    if (claimed == 0) throw Jv_Refusal(QStringLiteral("Assets not found for JV"));

    // Filtering on the new transaction id picks up just the rows claimed above. Rows of one asset
    // with the same adjustment type and GL code are summed into one amount, so they give a single
    // pair of lines.
    rs.Open(QStringLiteral("SELECT d.DP_ID, d.DP_ADJ_TYPE, d.DP_GLCODE, a.AH_ACCDEPRE_ACC, a.AH_SHORT_DESC, a.AH_CHG_LOCATION, "
                           "a.AH_CHG_TEAM, a.AH_EMPLOYEE, %1 AS DP_AMOUNT FROM ZB_FA_DEPRE d "
                           "JOIN ZB_FA_ASSETS_HEADER a ON a.AH_ID = d.DP_ID WHERE d.DP_TRXID_MAIN = ? "
                           "GROUP BY d.DP_ID, d.DP_ADJ_TYPE, d.DP_GLCODE, a.AH_ACCDEPRE_ACC, a.AH_SHORT_DESC, "
                           "a.AH_CHG_LOCATION, a.AH_CHG_TEAM, a.AH_EMPLOYEE "
                           "ORDER BY d.DP_ID, d.DP_ADJ_TYPE, d.DP_GLCODE")
                .arg(orv::money::Sum_Paise_Sql(c, QStringLiteral("d.DP_AMOUNT"))),
            {out.trxId});
    const QDateTime docDate(r.docDate, QTime(0, 0));
    const QDateTime now = c.ServerNow();
    // Posted from the lines in hand: the rows are written already posted and
    // nothing is read back.
    orv::server::New_Document doc;
    doc.trxId = out.trxId;
    doc.year = year;
    doc.srcCompany = r.company;
    doc.trxType = out.trxType;
    doc.period = period;
    doc.suplNo = suplNo;
    doc.day = r.docDate;
    std::vector<Row> lines;
    int srNo = 0;
    // A business segment per GL code and team, looked up once.
    std::map<std::pair<QString, QString>, QString> segments;
    // Many assets share a GL code and team, so the cache spares a lookup for nearly identical
    // lines.
    auto segment = [&](const QString& gl, const QString& team) {
        const auto key = std::make_pair(gl, team);
        auto it = segments.find(key);
        if (it == segments.end()) it = segments.emplace(key, Get_GL_Activity(gl, team)).first;
        return it->second;
    };
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 id = rs["DP_ID"].Lng();
        const qint64 amount = rs["DP_AMOUNT"].Lng();
        const QString narration = Narration(rs["DP_ADJ_TYPE"].Str(), rs["AH_SHORT_DESC"].Str(), id);
        const QString team = rs["AH_CHG_TEAM"].Str();
        // Lines carry the amount without its sign; the sign survives only in the choice of debit
        // or credit.
        const QVariant abs = orv::money::DbAmount(amount < 0 ? -amount : amount);
        const bool charge = amount >= 0;
        for (int side = 0; side < 2; ++side) {
            ++srNo;
            // Every amount takes two numbers, so 16383 amounts use 32766 of them, and one more
            // amount fails on its second line.
            if (srNo > 32767) throw orv::db::DbError(6, QStringLiteral("Overflow"));
            const QString gl = side == 0 ? rs["DP_GLCODE"].Str() : rs["AH_ACCDEPRE_ACC"].Str();
            // For 5000 the depreciation GL is debited and the accumulated depreciation account
            // credited; for -5000 the sides swap, still with 5000 on each line. Either way the
            // pair balances.
            const bool debit = (side == 0) == charge;
            Row l(QStringLiteral("ZB_FIN_TRXMAIN"));
            l.Set({{"TM_TRXID", out.trxId}, {"TM_SRNO", srNo}, {"TM_YEAR", year}, {"TM_SRC_COMPANY", r.company},
                   {"TM_TRXTYPE", out.trxType}, {"TM_DOCNO", out.docNo}, {"TM_PERIOD", period}, {"TM_SUPL_NO", suplNo},
                   {"TM_DOCDATE", docDate}, {"TM_CHARGE_COMPANY", r.company}, {"TM_CHARGE_LOC", rs["AH_CHG_LOCATION"].Str()},
                   {"TM_CHARGE_TEAM", team}, {"TM_GLCODE", gl}, {"TM_AMOUNT_ENTERED", abs}, {"TM_AMOUNT_CONVERTED", abs},
                   {"TM_DRCR_FLG", debit ? QStringLiteral("D") : QStringLiteral("C")}, {"TM_PARTICULARS", narration},
                   {"TM_LINK_TRXID", out.trxId}, {"TM_LINK_SRNO", srNo}, {"TM_ENTERED_BY", r.user},
                   {"TM_ENTRYDATE", now}, {"TM_ASSET_ID", id}, {"TM_JVTRX", kJvDepreciation},
                   {"TM_DEAL_TYPE", segment(gl, team)}, {"TM_EMP_NO", rs["AH_EMPLOYEE"].Str()}});
            lines.push_back(std::move(l));
            // The posting line must mirror the row just stored in number, account, amount and
            // side, since the ledger is posted from this copy and not from the table.
            orv::server::New_Line n;
            n.srNo = srNo;
            n.chargeCompany = r.company;
            n.glCode = gl;
            n.amount = amount < 0 ? -amount : amount;
            n.side = debit ? orv::doc::Side::Dr : orv::doc::Side::Cr;
            n.ownBill = true;  // each line is linked to itself
            doc.lines.push_back(std::move(n));
        }
    }
    out.lines = srNo;
    const QString postedBy = g_UserShortName.left(10);
    // The callback receives the serial numbers of the lines to be kept as open bills. Those start
    // with their full amount and side as the balance, and the others get NULL in both columns. The
    // flags have to be set before the bulk insert, as no later update follows.
    orv::server::Post_New_Document(c, doc, [&](const std::set<int>& bills) {
        for (auto& l : lines) {
            const bool bill = bills.count(l.Value(QStringLiteral("TM_SRNO")).toInt()) > 0;
            l.Set({{"TM_FINALISED_FLG", QStringLiteral("Y")}, {"TM_FINALISED_BY", postedBy}, {"TM_FINALISED_DATE", now},
                   {"TM_GLBAL_POSTED", QStringLiteral("Y")},
                   {"TM_BALAMT", bill ? l.Value(QStringLiteral("TM_AMOUNT_CONVERTED")) : QVariant()},
                   {"TM_BALDRCR_FLG", bill ? l.Value(QStringLiteral("TM_DRCR_FLG")) : QVariant()}});
        }
        Row::Insert_Bulk(c, lines);
    });
    // Until this point a refusal also gives back the claimed rows, which stay pending for another
    // attempt.
    trx.Commit();
    return out;
}

std::vector<Pending_Jv> Pending_Depreciation_Jvs(orv::db::Connection& c) {
    std::vector<Pending_Jv> out;
    Recordset rs(c);
    // DISTINCT yields one entry per company and period, however many assets are waiting in it.
    rs.Open(QStringLiteral("SELECT DISTINCT DP_COMPANY, DP_PERIOD FROM ZB_FA_DEPRE WHERE DP_TRXID_MAIN IS NULL "
                           "ORDER BY DP_COMPANY, DP_PERIOD"));
    for (; !rs.Eof(); rs.MoveNext()) out.push_back({rs["DP_COMPANY"].Int(), rs["DP_PERIOD"].Date()});
    return out;
}

} // namespace orv::assets
