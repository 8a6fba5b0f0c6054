#include "server/Wtavg_Standing.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "server/Weighted_Holdings.h"

#include <algorithm>
#include <limits>
#include <map>

namespace orv::server {

using orv::db::Connection;
using orv::db::Recordset;

namespace {

// Holdings read in one statement.
constexpr size_t Holdings_Per_Statement = 500;

QString Day_Text(const QDate& d) { return d.toString(QStringLiteral("dd-MMM-yyyy")); }

// A standing sale's place in the walk against a row of the save: after it
// by date (a row not placed yet stands after every placed row of its day),
// or, of an older book costed in the order written, placed after it.
bool Stands_After(const Wtavg_Walk_Key& sale, bool saleAsWritten, const Wtavg_Landing& row) {
    if (row.asWritten && saleAsWritten && sale.place > row.place &&
        (sale.stage == Wtavg_Stage::Trade || !row.day.isValid() || !sale.day.isValid() || row.day <= sale.day))
        return true;
    const Wtavg_Walk_Key at{row.day, row.stage, row.place ? row.place : std::numeric_limits<qint64>::max(),
                            std::numeric_limits<qint64>::max()};
    return at < sale;
}

// Standing_Sale_After of a company whose method `method` was read.
std::optional<Wtavg_Standing_Sale> Sale_After(Connection& c, int company, const QString& method,
                                              const std::vector<Wtavg_Landing>& rows, qint64 except) {
    if (rows.empty() || !Is_Weighted_Holding(method, Wtavg_Group)) return std::nullopt;
    std::map<qint64, std::vector<const Wtavg_Landing*>> held;
    std::optional<QDate> first;  // the earliest dated row; an undated one comes before every dated sale
    bool undated = false, asWritten = false;
    for (const Wtavg_Landing& r : rows) {
        held[r.equity].push_back(&r);
        if (!r.day.isValid()) undated = true;
        else if (!first || r.day < *first) first = r.day;
        asWritten = asWritten || r.asWritten;
    }
    std::vector<qint64> equities;
    for (const auto& [equity, of] : held) equities.push_back(equity);

    std::optional<Wtavg_Standing_Sale> latest;
    std::optional<Wtavg_Walk_Key> latestKey;
    for (size_t from = 0; from < equities.size(); from += Holdings_Per_Statement) {
        const size_t to = std::min(equities.size(), from + Holdings_Per_Statement);
        const orv::db::Sql_Filter which = orv::db::In(
            QStringLiteral("s.ET_EQUITY_ID"), QVariantList(equities.begin() + static_cast<long>(from), equities.begin() + static_cast<long>(to)));
        QString sql = QStringLiteral(
            "SELECT s.ET_TRXID, s.ET_EQUITY_ID, s.ET_TRXID_MAIN, s.ET_EQCONTRACT_DATE, s.ET_WRITE_ORDER,"
            " CASE WHEN s.ET_WRITE_ORDER <= w.WW_LAST_PLACE THEN 1 ELSE 0 END AS AS_WRITTEN,"
            " d.TM_TRXTYPE, d.TM_DOCNO, m.EM_SHORTNAME FROM ZB_EQUITY_TRX s"
            " LEFT JOIN ZB_FIN_TRXMAIN d ON d.TM_TRXID = s.ET_TRXID_MAIN AND d.TM_SRNO = s.ET_SRNO_MAIN"
            " LEFT JOIN ZB_EQUITY_WTAVG_AS_WRITTEN w ON w.WW_COMPANY = s.ET_COMPANY AND w.WW_EQUITY_ID = s.ET_EQUITY_ID"
            " LEFT JOIN ZB_EQUITYMST m ON m.EM_ID = s.ET_EQUITY_ID"
            " WHERE s.ET_COMPANY = ? AND ") +
            Weighted_Holding_Sql(QStringLiteral("?"), QStringLiteral("s.ET_EQUITYGRP")) +
            QStringLiteral(" AND s.ET_EQUITY_TRX = 'S' AND s.ET_QTY > 0 AND s.ET_WRITE_ORDER IS NOT NULL"
                           " AND (s.ET_TRXID_MAIN IS NULL OR COALESCE(d.TM_STATUS, ' ') <> 'R')");
        QVariantList values{company, method};
        sql += which.text;
        values << which.values;
        if (except) {
            sql += QStringLiteral(" AND (s.ET_TRXID_MAIN IS NULL OR s.ET_TRXID_MAIN <> ?)");
            values << except;
        }
        // Only a sale dated on or after the earliest row can stand after it
        // by date; an older book's sale placed after it may stand before.
        if (!undated) {
            sql += QStringLiteral(" AND (s.ET_EQCONTRACT_DATE >= ?") +
                   (asWritten ? QStringLiteral(" OR s.ET_WRITE_ORDER <= w.WW_LAST_PLACE)") : QStringLiteral(")"));
            values << *first;
        }
        Recordset rs(c);
        rs.Open(sql, values);
        for (; !rs.Eof(); rs.MoveNext()) {
            const qint64 equity = rs["ET_EQUITY_ID"].Lng();
            const bool ofDocument = !rs["ET_TRXID_MAIN"].IsNull();
            const Wtavg_Walk_Key key{rs["ET_EQCONTRACT_DATE"].Date(), Stage_Of(true, ofDocument, false),
                                     rs["ET_WRITE_ORDER"].Lng(), rs["ET_TRXID"].Lng()};
            const bool saleAsWritten = rs["AS_WRITTEN"].Int() == 1;
            const Wtavg_Landing* before = nullptr;
            for (const Wtavg_Landing* r : held[equity])
                if (Stands_After(key, saleAsWritten, *r) && (!r->until || key < *r->until) &&
                    (!before || r->day < before->day))
                    before = r;
            if (!before || (latestKey && key < *latestKey)) continue;
            latestKey = key;
            Wtavg_Standing_Sale s;
            s.equity = equity;
            s.equityName = rs["EM_SHORTNAME"].Str().trimmed();
            if (s.equityName.isEmpty()) s.equityName = QStringLiteral("equity %1").arg(equity);
            s.day = key.day;
            if (ofDocument)
                s.document = rs["TM_DOCNO"].IsNull()
                                 ? QStringLiteral("document %1").arg(rs["ET_TRXID_MAIN"].Lng())
                                 : rs["TM_TRXTYPE"].Str().trimmed() + QLatin1Char(' ') + QString::number(rs["TM_DOCNO"].Lng());
            s.landing = before->day;
            s.landingRow = before->row;
            latest = s;
        }
    }
    return latest;
}

} // namespace

std::optional<Wtavg_Standing_Sale> Standing_Sale_After(Connection& c, int company, const std::vector<Wtavg_Landing>& rows,
                                                      qint64 except) {
    if (rows.empty()) return std::nullopt;
    return Sale_After(c, company, Company_Method(c, company), rows, except);
}

std::optional<Wtavg_Standing_Sale> Standing_Sale_Across_Lots(Connection& c, int company,
                                                             const std::vector<Wtavg_Lot_Change>& lots) {
    const QString method = Company_Method(c, company);
    if (!Is_Weighted_Holding(method, Wtavg_Group)) return std::nullopt;
    const auto weighted = [&](const QString& group) { return Is_Weighted_Holding(method, group); };
    // The places of the stored lots that were of a weighted holding.
    QVariantList stored;
    for (const Wtavg_Lot_Change& l : lots)
        if (l.lot && weighted(l.wasGroup)) stored << l.lot;
    std::map<qint64, std::pair<qint64, bool>> places;  // lot -> place, costed as written
    if (!stored.isEmpty()) {
        const orv::db::Sql_Filter which = orv::db::In(QStringLiteral("e.ET_TRXID"), stored);
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT e.ET_TRXID, e.ET_WRITE_ORDER, CASE WHEN e.ET_WRITE_ORDER <= w.WW_LAST_PLACE THEN 1"
                               " ELSE 0 END AS AS_WRITTEN FROM ZB_EQUITY_TRX e LEFT JOIN ZB_EQUITY_WTAVG_AS_WRITTEN w"
                               " ON w.WW_COMPANY = e.ET_COMPANY AND w.WW_EQUITY_ID = e.ET_EQUITY_ID WHERE 1 = 1") +
                    which.text,
                which.values);
        for (; !rs.Eof(); rs.MoveNext())
            places[rs["ET_TRXID"].Lng()] = {rs["ET_WRITE_ORDER"].IsNull() ? 0 : rs["ET_WRITE_ORDER"].Lng(),
                                            rs["AS_WRITTEN"].Int() == 1};
    }
    const auto key = [](const QDate& day, qint64 place) {
        return Wtavg_Walk_Key{day, Wtavg_Stage::Trade, place, std::numeric_limits<qint64>::max()};
    };
    std::vector<Wtavg_Landing> landing;
    for (const Wtavg_Lot_Change& l : lots) {
        const bool moved = l.lot && (l.wasEquity != l.equity || l.wasGroup != l.group);
        if (l.lot && weighted(l.wasGroup)) {
            const auto [place, asWritten] = places.count(l.lot) ? places[l.lot] : std::pair<qint64, bool>{0, false};
            const Wtavg_Walk_Key was = key(l.wasDay, place);
            if (moved) {
                // Taken out of the holding: every sale after it stood on it.
                landing.push_back({l.wasEquity, l.wasDay, Wtavg_Stage::Trade, place, asWritten, std::nullopt, l.lot});
            } else {
                const Wtavg_Walk_Key now = key(l.day, place);
                const bool earlier = now < was;
                const Wtavg_Walk_Key& from = earlier ? now : was;
                if (l.figures)  // every sale after the first of its two places
                    landing.push_back({l.equity, from.day, Wtavg_Stage::Trade, place, asWritten, std::nullopt, l.lot});
                else if (l.day != l.wasDay)  // a sale between its two places
                    landing.push_back({l.equity, from.day, Wtavg_Stage::Trade, place, false, earlier ? was : now, l.lot});
            }
        }
        // Written into a weighted holding: after every row of its day.
        if ((!l.lot || moved) && weighted(l.group))
            landing.push_back({l.equity, l.day, Wtavg_Stage::Trade, 0, false, std::nullopt, l.lot});
    }
    return Sale_After(c, company, method, landing, 0);
}

QString Trade_Before_Sale_Text(const Wtavg_Standing_Sale& s, const QString& subject, const QString& noun) {
    const QString trade = !subject.isEmpty() ? subject
                          : s.landing.isValid()
                              ? QStringLiteral("The trade of %1 contracted %2").arg(s.equityName, Day_Text(s.landing))
                              : QStringLiteral("The trade of %1 without a contract date").arg(s.equityName);
    if (s.document.isEmpty())
        return QStringLiteral("%1 would come before the year-end carry-forward of %2, which carried the holding as it "
                              "stood at the weighted average: date the %3 after %2")
            .arg(trade, Day_Text(s.day), noun);
    return QStringLiteral("%1 would come before sale %2 contracted %3, already costed at the weighted average of the "
                          "shares held before it: date the %4 on or after %3, or reverse the later sales first and "
                          "enter them again after it")
        .arg(trade, s.document, Day_Text(s.day), noun);
}

QString Reversal_Before_Sale_Text(const Wtavg_Standing_Sale& s) {
    if (s.document.isEmpty())
        return QStringLiteral("Cannot reverse bill: the year-end carry-forward of %1 carried its shares of %2 at the "
                              "weighted average")
            .arg(Day_Text(s.day), s.equityName);
    return QStringLiteral("Cannot reverse bill: sale %1 of %2 contracted %3 was costed at the weighted average with "
                          "its shares: reverse the later sales first and enter them again after it")
        .arg(s.document, s.equityName, Day_Text(s.day));
}

QString Valuing_Before_Sale_Text(const Wtavg_Standing_Sale& s, const QString&, const QString&) {
    const QString sale = s.document.isEmpty() ? QStringLiteral("the year-end carry-forward of %1").arg(Day_Text(s.day))
                                              : QStringLiteral("sale %1 contracted %2").arg(s.document, Day_Text(s.day));
    return QStringLiteral("The company cannot be valued at weighted average again: the trade of %1 contracted %2, "
                          "entered while it was valued first in, first out, would come before %3, costed at the "
                          "weighted average earlier. Reverse the later sales first, or keep the company first in, "
                          "first out")
        .arg(s.equityName, s.landing.isValid() ? Day_Text(s.landing) : QStringLiteral("(no date)"), sale);
}

void Refuse_Unplaced_Before_Standing_Sales(Connection& c, int company, const QString& rows, const QVariantList& values,
                                           QString (*text)(const Wtavg_Standing_Sale&, const QString&, const QString&)) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT t.ET_TRXID, t.ET_EQUITY_ID, t.ET_EQUITY_TRX, t.ET_TRXID_MAIN, t.ET_OPENING_YN,"
                           " t.ET_EQCONTRACT_DATE") +
                Unplaced_Wtavg_Rows_Sql(QStringLiteral("t.ET_COMPANY = ? AND (") + rows + QLatin1Char(')')),
            QVariantList{company} + values);
    std::vector<Wtavg_Landing> landing;
    for (; !rs.Eof(); rs.MoveNext())
        landing.push_back({rs["ET_EQUITY_ID"].Lng(), rs["ET_EQCONTRACT_DATE"].Date(),
                           Stage_Of(rs["ET_EQUITY_TRX"].Str() == QLatin1String("S"), !rs["ET_TRXID_MAIN"].IsNull(),
                                    rs["ET_OPENING_YN"].Str() == QLatin1String("Y")),
                           0, false, std::nullopt, rs["ET_TRXID"].Lng()});
    if (const std::optional<Wtavg_Standing_Sale> s = Standing_Sale_After(c, company, landing))
        throw orv::db::Refusal(text(*s, {}, QStringLiteral("trade")));
}

} // namespace orv::server
