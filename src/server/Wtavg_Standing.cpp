#include "server/Wtavg_Standing.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Sql_Filter.h"
#include "server/Closed_Equity_Years.h"
#include "server/Holding_Writer.h"
#include "server/Row_Standing.h"
#include "server/Row_Words.h"
#include "server/Wtavg_Order.h"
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

// A standing sale's reach: the latest place in the walk of what it stood on.
// A sale costed by date stood on the rows before it, so it reaches to
// itself; an older book's sale, costed in the order written, stood on every
// row placed before it too, so it reaches to the latest day among them.
Wtavg_Walk_Key Reach_Of(const Wtavg_Walk_Key& sale, const QDate& stoodOnTo) {
    if (sale.stage != Wtavg_Stage::Trade || !stoodOnTo.isValid() || !sale.day.isValid() || stoodOnTo <= sale.day)
        return sale;
    return {stoodOnTo, Wtavg_Stage::Trade, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
}

// A row of the save comes before what a standing sale stood on: by date (a
// row not placed yet stands after every placed row of its day).
bool Stands_After(const Wtavg_Walk_Key& reach, const Wtavg_Landing& row) {
    const Wtavg_Walk_Key at{row.day, row.stage, row.place ? row.place : std::numeric_limits<qint64>::max(),
                            std::numeric_limits<qint64>::max()};
    return at < reach;
}

// A standing sale as the refusals weigh it: where it is in the walk, how far
// its cost reached, and whether it was costed in the order written.
struct Weighed_Sale {
    Wtavg_Walk_Key key, reach;
    bool asWritten = false;
};

// The sale's cost took in the row, or the row would come before what it
// stood on. A placed row taken back is in the cost of a sale costed as
// written only when placed before it, and of one costed by date only when
// before it in the walk; any other row lands where its date puts it, before
// the sale's reach or after.
bool Stands_After(const Weighed_Sale& s, const Wtavg_Landing& row) {
    if (row.takenBack && row.place) return s.asWritten ? row.place < s.key.place : Stands_After(s.key, row);
    return Stands_After(s.reach, row) && (!row.until || s.key < *row.until);
}

// `a` is later than `b` among the sales that stand after a save's rows: of
// two costed as written, the one placed later (it stood on the other); else
// by the walk.
bool Later(const Weighed_Sale& a, const Weighed_Sale& b) {
    if (a.asWritten && b.asWritten) return b.key.place < a.key.place;
    return b.key < a.key;
}

// A save's rows by their holding, and the earliest day among them.
struct Landings {
    std::map<qint64, std::vector<const Wtavg_Landing*>> held;
    std::vector<qint64> equities;
    std::optional<QDate> first;  // the earliest dated row; an undated one comes before every dated sale
    bool undated = false;
};

Landings Landings_Of(const std::vector<Wtavg_Landing>& rows) {
    Landings l;
    for (const Wtavg_Landing& r : rows) {
        l.held[r.equity].push_back(&r);
        if (!r.day.isValid()) l.undated = true;
        else if (!l.first || r.day < *l.first) l.first = r.day;
    }
    for (const auto& [equity, of] : l.held) l.equities.push_back(equity);
    return l;
}


// The standing weighted sales of the holdings `which` names that may stand
// after the save's rows, with what they stood on and how they are named.
void Open_Standing_Sales(Recordset& rs, int company, const Valuation_Method& method, const orv::db::Sql_Filter& which,
                         const Landings& l, qint64 except) {
    const QString stoodOn = Stood_On_Sql();
    const QString asWritten = Costed_As_Written_Sql(QStringLiteral("s"));
    QString sql = QStringLiteral("SELECT s.ET_TRXID, s.ET_WRITE_ORDER, ") +
                  Row_Facts_Sql(QStringLiteral("s"), Reversal::Unread) +
                  QStringLiteral(", CASE WHEN %1 THEN (SELECT MAX(r.ET_EQCONTRACT_DATE)%2) END AS STOOD_ON_TO,"
                                 " CASE WHEN %1 THEN 1 ELSE 0 END AS AS_WRITTEN, ")
                      .arg(asWritten, stoodOn) +
                  Standing_Sale_Name_Sql() + QStringLiteral(" WHERE s.ET_COMPANY = ? AND ") +
                  Weighted_Holding_Sql(QStringLiteral("?"), QStringLiteral("s.ET_EQUITYGRP")) + QStringLiteral(" AND ") +
                  Sale_Stands_Sql(QStringLiteral("s")) + QStringLiteral(" AND s.ET_WRITE_ORDER IS NOT NULL");
    QVariantList values{company, method.Code()};
    sql += which.Sql();
    values << which.Values();
    if (except) {
        sql += QStringLiteral(" AND (s.ET_TRXID_MAIN IS NULL OR s.ET_TRXID_MAIN <> ?)");
        values << except;
    }
    // Only a sale dated on or after the earliest row can stand after it by
    // date; an older book's sale stands after it too when a row it stood on
    // is dated so.
    if (!l.undated) {
        sql += QStringLiteral(" AND (s.ET_EQCONTRACT_DATE >= ? OR (") + Costed_As_Written_Sql(QStringLiteral("s")) +
               QStringLiteral(" AND EXISTS (SELECT 1") + stoodOn + QStringLiteral(" AND r.ET_EQCONTRACT_DATE >= ?)))");
        values << *l.first << *l.first;
    }
    rs.Open(sql, values);
}

// The sale read, as the refusal names it, with the save's row it stands
// after.
Wtavg_Standing_Sale Standing_Sale_Of(const Recordset& rs, const Weighed_Sale& sale, const Wtavg_Landing& before) {
    Wtavg_Standing_Sale s = Standing_Sale_Named(rs);
    if (sale.key < sale.reach) s.stoodOnTo = sale.reach.day;
    s.landing = before.day;
    s.landingRow = before.row;
    return s;
}

// Standing_Sale_After of a company whose method `method` was read.
std::optional<Wtavg_Standing_Sale> Sale_After(Connection& c, int company, const Valuation_Method& method,
                                              const std::vector<Wtavg_Landing>& rows, qint64 except) {
    if (rows.empty() || !method.Weighted()) return std::nullopt;
    const Landings l = Landings_Of(rows);
    std::optional<Wtavg_Standing_Sale> latest;
    std::optional<Weighed_Sale> latestSale;
    for (size_t from = 0; from < l.equities.size(); from += Holdings_Per_Statement) {
        const size_t to = std::min(l.equities.size(), from + Holdings_Per_Statement);
        const orv::db::Sql_Filter which = orv::db::In(
            QStringLiteral("s.ET_EQUITY_ID"), QVariantList(l.equities.begin() + static_cast<long>(from), l.equities.begin() + static_cast<long>(to)));
        Recordset rs(c);
        Open_Standing_Sales(rs, company, method, which, l, except);
        for (; !rs.Eof(); rs.MoveNext()) {
            const Wtavg_Walk_Key key{rs["ET_EQCONTRACT_DATE"].Date(), Stage_Of(Read_Row_Facts(rs)),
                                     rs["ET_WRITE_ORDER"].Lng(), rs["ET_TRXID"].Lng()};
            const Weighed_Sale sale{key, Reach_Of(key, rs["STOOD_ON_TO"].Date()), rs["AS_WRITTEN"].Int() == 1};
            const Wtavg_Landing* before = nullptr;
            if (const auto of = l.held.find(rs["ET_EQUITY_ID"].Lng()); of != l.held.end())
                for (const Wtavg_Landing* r : of->second)
                    if (Stands_After(sale, *r) && (!before || r->day < before->day)) before = r;
            if (!before || (latestSale && !Later(sale, *latestSale))) continue;
            latestSale = sale;
            latest = Standing_Sale_Of(rs, sale, *before);
        }
    }
    return latest;
}

} // namespace

QString Stood_On_Sql() {
    return QStringLiteral(" FROM ZB_EQUITY_TRX r WHERE r.ET_COMPANY = s.ET_COMPANY AND r.ET_EQUITYGRP = s.ET_EQUITYGRP"
                          " AND r.ET_EQUITY_ID = s.ET_EQUITY_ID AND r.ET_WRITE_ORDER < s.ET_WRITE_ORDER AND NOT ") +
           Passed_Over_Sql(QStringLiteral("r"));
}

QString Standing_Sale_Name_Sql() {
    return QStringLiteral("CASE WHEN ") + Imported_Document_Sql(QStringLiteral("s")) +
           QStringLiteral(" THEN 1 ELSE 0 END AS IMPORTED, s.ET_EQUITY_ID, s.ET_TRXID_MAIN, s.ET_EQCONTRACT_DATE,"
                          " d.TM_TRXTYPE, d.TM_DOCNO, m.EM_SHORTNAME FROM ZB_EQUITY_TRX s"
                          " LEFT JOIN ZB_FIN_TRXMAIN d ON d.TM_TRXID = s.ET_TRXID_MAIN AND d.TM_SRNO = s.ET_SRNO_MAIN"
                          " LEFT JOIN ZB_EQUITYMST m ON m.EM_ID = s.ET_EQUITY_ID");
}

Wtavg_Standing_Sale Standing_Sale_Named(const Recordset& rs) {
    Wtavg_Standing_Sale s;
    s.equity = rs["ET_EQUITY_ID"].Lng();
    s.equityName = Equity_Words(rs["EM_SHORTNAME"].Str(), s.equity);
    s.day = rs["ET_EQCONTRACT_DATE"].Date();
    if (!rs["ET_TRXID_MAIN"].IsNull())
        s.document = Document_Name(rs["TM_TRXTYPE"].Str(),
                                   rs["TM_DOCNO"].IsNull() ? std::nullopt : std::optional<qint64>(rs["TM_DOCNO"].Lng()),
                                   rs["ET_TRXID_MAIN"].Lng());
    s.imported = rs["IMPORTED"].Int() == 1;
    return s;
}

std::optional<Wtavg_Standing_Sale> Standing_Sale_After(Connection& c, int company, const std::vector<Wtavg_Landing>& rows,
                                                      qint64 except) {
    if (rows.empty()) return std::nullopt;
    // A row lands in an open year (a closed year's is refused by its
    // writer), valued by the company's method now: no row of an open year
    // comes before a sale of a closed one.
    return Sale_After(c, company, Open_Year_Method(c, company), rows, except);
}

std::optional<Wtavg_Standing_Sale> Standing_Sale_Across_Lots(Connection& c, int company,
                                                             const std::vector<Wtavg_Lot_Change>& lots) {
    const Valuation_Method method = Open_Year_Method(c, company);
    if (!method.Weighted()) return std::nullopt;
    const auto weighted = [&](const QString& group) { return Method_Of_Holding(method, group).Weighted(); };
    // The places of the stored lots that were of a weighted holding.
    QVariantList stored;
    for (const Wtavg_Lot_Change& l : lots)
        if (l.lot && weighted(l.wasGroup)) stored << l.lot;
    std::map<qint64, qint64> places;  // lot -> place
    if (!stored.isEmpty()) {
        const orv::db::Sql_Filter which = orv::db::In(QStringLiteral("e.ET_TRXID"), stored);
        Recordset rs(c);
        rs.Open(QStringLiteral("SELECT e.ET_TRXID, e.ET_WRITE_ORDER FROM ZB_EQUITY_TRX e WHERE 1 = 1") + which.Sql(),
                which.Values());
        for (; !rs.Eof(); rs.MoveNext())
            places[rs["ET_TRXID"].Lng()] = rs["ET_WRITE_ORDER"].IsNull() ? 0 : rs["ET_WRITE_ORDER"].Lng();
    }
    const auto key = [](const QDate& day, qint64 place) {
        return Wtavg_Walk_Key{day, Wtavg_Stage::Trade, place, std::numeric_limits<qint64>::max()};
    };
    std::vector<Wtavg_Landing> landing;
    for (const Wtavg_Lot_Change& l : lots) {
        const bool moved = l.lot && (l.wasEquity != l.equity || l.wasGroup != l.group);
        if (l.lot && weighted(l.wasGroup)) {
            const qint64 place = places.count(l.lot) ? places[l.lot] : 0;
            const Wtavg_Walk_Key was = key(l.wasDay, place);
            if (moved) {
                // Taken out of the holding: every sale after it stood on it.
                landing.push_back({l.wasEquity, l.wasDay, Wtavg_Stage::Trade, place, std::nullopt, l.lot});
            } else {
                const Wtavg_Walk_Key now = key(l.day, place);
                const bool earlier = now < was;
                const Wtavg_Walk_Key& from = earlier ? now : was;
                if (l.figures)  // every sale after the first of its two places
                    landing.push_back({l.equity, from.day, Wtavg_Stage::Trade, place, std::nullopt, l.lot});
                else if (l.day != l.wasDay)  // a sale between its two places
                    landing.push_back({l.equity, from.day, Wtavg_Stage::Trade, place, earlier ? was : now, l.lot});
            }
        }
        // Written into a weighted holding: after every row of its day.
        if ((!l.lot || moved) && weighted(l.group))
            landing.push_back({l.equity, l.day, Wtavg_Stage::Trade, 0, std::nullopt, l.lot});
    }
    return Sale_After(c, company, method, landing, 0);
}

namespace {
// What to do about the later sales: reverse them (in Bill-Equity-Reverse,
// the window that reverses a bill) and enter them again; an imported bill's
// sale in Bill-Equity, since the trade import takes no line it imported
// before.
QString Enter_Again_Words(const Wtavg_Standing_Sale& s) {
    const QString words = QStringLiteral("reverse the later sales first (a bill in Bill-Equity-Reverse) and enter them "
                                         "again after it");
    return s.imported ? words + QStringLiteral(" in Bill-Equity (the trade import takes no line it imported before)")
                      : words;
}
} // namespace

QString Trade_Before_Sale_Text(const Wtavg_Standing_Sale& s, const QString& subject, const QString& noun) {
    const QString trade = !subject.isEmpty() ? subject
                          : s.landing.isValid()
                              ? QStringLiteral("The trade of %1 contracted %2").arg(s.equityName, Day_Words(s.landing))
                              : QStringLiteral("The trade of %1 without a contract date").arg(s.equityName);
    if (s.document.isEmpty())
        return QStringLiteral("%1 would come before the year-end carry-forward of %2, which carried the holding as it "
                              "stood at the weighted average: date the %3 after %2")
            .arg(trade, Day_Words(s.day), noun);
    if (s.stoodOnTo.isValid())
        return QStringLiteral("%1 would come before sale %2 contracted %3, costed in the order written at the shares "
                              "entered before it, dated up to %4: date the %5 on or after %4, or %6")
            .arg(trade, s.document, Day_Words(s.day), Day_Words(s.stoodOnTo), noun, Enter_Again_Words(s));
    return QStringLiteral("%1 would come before sale %2 contracted %3, already costed at the weighted average of the "
                          "shares held before it: date the %4 on or after %3, or %5")
        .arg(trade, s.document, Day_Words(s.day), noun, Enter_Again_Words(s));
}

orv::db::Refusal Trade_Before_Sale_Refusal(const Wtavg_Standing_Sale& s, const QString& subject, const QString& noun) {
    return orv::db::Refusal(Trade_Before_Sale_Refused).Informative(Trade_Before_Sale_Text(s, subject, noun));
}

QString Reversal_Before_Sale_Text(const Wtavg_Standing_Sale& s) {
    if (s.document.isEmpty())
        return QStringLiteral("The year-end carry-forward of %1 carried its shares of %2 at the weighted average")
            .arg(Day_Words(s.day), s.equityName);
    return QStringLiteral("%1 was costed at the weighted average with its shares: %2")
        .arg(Capitalised(Sale_Words(s.document, s.equityName, s.day)), Enter_Again_Words(s));
}

orv::db::Refusal Reversal_Before_Sale_Refusal(const Wtavg_Standing_Sale& s) {
    return orv::db::Refusal(Cannot_Reverse_Text).Informative(Reversal_Before_Sale_Text(s));
}

void Refuse_Unplaced_Before_Standing_Sales(Connection& c, int company, const orv::db::Sql_Filter& rows,
                                           orv::db::Refusal (*refusal)(const Wtavg_Standing_Sale&, const QString&,
                                                                       const QString&)) {
    const orv::db::Sql_Filter unplaced =
        orv::db::Sql_Filter()
            .And(orv::db::Sql_Filter::Literal("t.ET_COMPANY = ?", {company}))
            .And(Not_Reversal_Copy(QStringLiteral("t")))
            .And(rows);
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT t.ET_TRXID, t.ET_EQUITY_ID, t.ET_EQCONTRACT_DATE, ") + Row_Facts_Sql(QStringLiteral("t"), Reversal::Unread) +
                Unplaced_Wtavg_Rows_Sql(unplaced),
            unplaced.Values());
    // A reversal's copies stand beside the rows they take back, which its
    // check weighed where they stand (Check_Bill_Lots): they are not landed
    // again at their dates, where an older sale's reach would refuse the
    // taking back of a row its cost never took in.
    std::vector<Wtavg_Landing> landing;
    for (; !rs.Eof(); rs.MoveNext())
        landing.push_back({rs["ET_EQUITY_ID"].Lng(), rs["ET_EQCONTRACT_DATE"].Date(), Stage_Of(Read_Row_Facts(rs)), 0,
                           std::nullopt, rs["ET_TRXID"].Lng()});
    if (const std::optional<Wtavg_Standing_Sale> s = Standing_Sale_After(c, company, landing))
        throw refusal(*s, {}, QStringLiteral("trade"));
}

} // namespace orv::server
