#include "equity/core/Equity_Lots.h"

#include "equity/core/Equity_Wtavg.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Shown_Text.h"
#include "platform/db/Typed_Kind.h"
#include "platform/db/Refusal.h"
#include "platform/ui/Message_Box.h"
#include "server/Closed_Equity_Years.h"
#include "server/Holding_Writer.h"
#include "server/Row_Standing.h"
#include "server/Row_Words.h"
#include "server/Wtavg_Standing.h"
#include "server/Wtavg_Walk.h"

#include <algorithm>

namespace orv::equity {

using orv::money::Share_Scale;
using orv::money::Share_Units;

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;

namespace {

QVariant Date_Value(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant Rate_Value(const std::optional<orv::money::Figure>& rate) {
    return rate ? QVariant(orv::typed::Figure_Text(*rate)) : QVariant();
}
QString Figure_Value(const orv::money::Figure& f) { return orv::typed::Figure_Text(f); }

[[noreturn]] void Refuse(const QString& why) { throw DbError(Lot_Refused, why); }


// Inserts a row of ZB_EQUITY_TRX whose id columns carry `id`; an id of 0 is
// drawn from the sequence first, on PostgreSQL by the insert itself (one
// round trip), and handed back.
void Insert_Lot_Row(Connection& c, orv::db::Row& row, qint64& id, std::initializer_list<const char*> idColumns) {
    if (id != 0 || !c.isPostgres()) {
        if (id == 0) id = Next_Lot_Id(c);
        for (const char* column : idColumns) row.Set(QLatin1String(column), id);
        row.Insert(c);
        return;
    }
    for (const char* column : idColumns) row.Set_Sql(QLatin1String(column), QStringLiteral("(SELECT ID FROM n)"));
    const orv::db::Row::Statement insert = orv::db::Row::Insert_Statement({row});
    Recordset rs(c);
    rs.Open(QStringLiteral("WITH n AS (SELECT nextval('seq_equity_trx_trxid') AS ID) %1 RETURNING ET_TRXID").arg(insert.sql),
            insert.values);
    id = rs["ET_TRXID"].Lng();
}

} // namespace

std::optional<orv::money::Figure> Per_Share_Rate(qint64 amountPaise, const orv::money::Figure& shares) {
    return orv::money::Reckoning(amountPaise).Over(shares).As_Figure(4);
}

qint64 Next_Lot_Id(Connection& c) { return c.NextVal(QStringLiteral("SEQ_Equity_Trx_Trxid")); }

std::vector<qint64> Next_Lot_Ids(Connection& c, size_t count) {
    return c.NextVals(QStringLiteral("SEQ_Equity_Trx_Trxid"), static_cast<int>(count));
}

QString Equity_Year(const QDate& date) {
    if (!date.isValid()) return QString();
    return QString::number(date.month() >= 4 ? date.year() + 1 : date.year());
}

std::map<qint64, Lot_Draws> Draws_On_Lots(Connection& c, const std::vector<qint64>& lotIds) {
    std::map<qint64, Lot_Draws> out;
    if (lotIds.empty()) return out;
    const orv::db::Sql_Filter which =
        orv::db::In(QStringLiteral("e.ET_LINK_TRXID"), QVariantList(lotIds.begin(), lotIds.end()));
    // Every row linked to the lots, with the document of a sale as the user
    // knows it and whether it was reversed: its reversal's copy, linked to
    // the same lot, gives its shares and cost back.
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT e.ET_TRXID, e.ET_LINK_TRXID, e.ET_EQUITY_TRX, e.ET_QTY, e.ET_AMOUNT, e.ET_COST,"
                           " e.ET_TRXID_MAIN, e.ET_EQCONTRACT_DATE, d.TM_TRXTYPE, d.TM_DOCNO,"
                           " CASE WHEN ") + orv::server::Sale_Stands_Sql(QStringLiteral("e")) +
                QStringLiteral(" THEN 1 ELSE 0 END AS STANDS"
                               " FROM ZB_EQUITY_TRX e LEFT JOIN ZB_FIN_TRXMAIN d ON d.TM_TRXID = e.ET_TRXID_MAIN"
                               " AND d.TM_SRNO = e.ET_SRNO_MAIN WHERE e.ET_TRXID <> e.ET_LINK_TRXID") +
                which.Sql() + QStringLiteral(" ORDER BY e.ET_LINK_TRXID, e.ET_TRXID"),
            which.Values());
    for (; !rs.Eof(); rs.MoveNext()) {
        Lot_Draws& d = out[rs["ET_LINK_TRXID"].Lng()];
        const bool sale = rs["ET_EQUITY_TRX"].Str() == QLatin1String("S");
        // A sale row takes its shares and cost; any other row linked to the
        // lot (a copy of the lot itself) gives back what it negates.
        const qint64 units = Share_Units(rs["ET_QTY"].Figure());
        d.drawn.qty = orv::money::Figure{Share_Units(d.drawn.qty) + (sale ? units : -units), Share_Scale};
        d.drawn.costPaise += sale ? rs["ET_COST"].Paise() : -rs["ET_AMOUNT"].Paise();
        if (rs["STANDS"].Int() != 1) continue;
        const QDate day = rs["ET_EQCONTRACT_DATE"].Date();
        // The first by contract date (an undated sale last), then as written.
        if (d.standing && (!day.isValid() || (d.standing->contractDate.isValid() && d.standing->contractDate <= day)))
            continue;
        Drawing_Sale s;
        s.rowId = rs["ET_TRXID"].Lng();
        s.contractDate = day;
        if (!rs["ET_TRXID_MAIN"].IsNull())
            s.document = orv::server::Document_Name(rs["TM_TRXTYPE"].Str(),
                                                    rs["TM_DOCNO"].IsNull() ? std::nullopt : std::optional<qint64>(rs["TM_DOCNO"].Lng()),
                                                    rs["ET_TRXID_MAIN"].Lng());
        d.standing = s;
    }
    return out;
}

Lot_Drawn Drawn_From_Lot(Connection& c, qint64 lotId) {
    const std::map<qint64, Lot_Draws> draws = Draws_On_Lots(c, {lotId});
    const auto d = draws.find(lotId);
    return d == draws.end() ? Lot_Drawn{} : d->second.drawn;
}

orv::db::Refusal Drawn_Lot_Refusal(const Lot_Kept& kept, const Drawing_Sale& sale) {
    const QString lot = QStringLiteral("The opening lot of %1 shares %2")
                            .arg(orv::money::Plain_Text(kept.qty),
                                 kept.contractDate.isValid() ? QStringLiteral("contracted ") + orv::server::Day_Words(kept.contractDate)
                                                             : QStringLiteral("without a contract date"));
    const QString stays = QStringLiteral("its equity, group, shares, amount and contract date stay as they are");
    // The carry closed the year it carried the lot out of: refused as every
    // trade of a closed year is, the carry and what to do below.
    if (sale.document.isEmpty())
        return orv::db::Refusal(orv::server::Closed_Year_Trade_Text, orv::ui::vbExclamation)
            .Informative(
                QStringLiteral("%1 is drawn on by the year-end carry-forward of %2: %3. A carry-forward is not reversed: "
                               "enter the correction in the year it carried the lot into")
                    .arg(lot, sale.contractDate.isValid() ? orv::server::Day_Words(sale.contractDate) : QStringLiteral("an undated year"),
                         stays));
    return orv::db::Refusal(QStringLiteral("%1 is drawn on by the sale of %2 %3: %4 while the sale stands. To change "
                                           "them, reverse %2, save the lot and enter the sale again")
                                .arg(lot, sale.document,
                                     sale.contractDate.isValid() ? QStringLiteral("contracted ") + orv::server::Day_Words(sale.contractDate)
                                                                 : QStringLiteral("without a contract date"),
                                     stays),
                            orv::ui::vbExclamation);
}

namespace {
Lot_Kept Kept_Of(const Recordset& rs) {
    return {rs["ET_EQUITY_ID"].Lng(), rs["ET_EQUITYGRP"].Str(), rs["ET_EQCONTRACT_DATE"].Date(), rs["ET_QTY"].Figure(),
            rs["ET_AMOUNT"].Paise()};
}
const QString Kept_Columns = QStringLiteral("ET_TRXID, ET_EQUITY_ID, ET_EQUITYGRP, ET_EQCONTRACT_DATE, ET_QTY, ET_AMOUNT");
} // namespace

std::optional<Drawn_Lot> Drawn_On_Lot(Connection& c, qint64 lotId) {
    const std::map<qint64, Lot_Draws> draws = Draws_On_Lots(c, {lotId});
    const auto d = draws.find(lotId);
    if (d == draws.end() || !d->second.standing) return std::nullopt;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT %1 FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?").arg(Kept_Columns), {lotId});
    if (rs.Eof()) return std::nullopt;
    return Drawn_Lot{Kept_Of(rs), *d->second.standing};
}

void Write_Purchase_Lot(Connection& c, orv::server::Holding_Writer& writer, Purchase_Lot& lot) {
    // Held from its contract date: every save refuses a lot without one in
    // its own words first.
    if (!lot.contractDate.isValid()) throw orv::db::Refusal(QStringLiteral("Enter Contract Date"), orv::ui::vbInformation);
    writer.Writes(lot.equityId);
    const QVariant amount = orv::money::DbAmount(lot.amountPaise);
    const QString year = Equity_Year(lot.orgPurDate.isValid() ? lot.orgPurDate : lot.contractDate);
    orv::db::Row row(QStringLiteral("ZB_EQUITY_TRX"));
    row.Set({{"ET_TRXID", lot.trxId},
              {"ET_LINK_TRXID", lot.trxId},
              {"ET_TRXID_MAIN", lot.trxIdMain ? QVariant(lot.trxIdMain) : QVariant()},
              {"ET_SRNO_MAIN", lot.srNoMain >= 0 ? QVariant(lot.srNoMain) : QVariant()},
              {"ET_COMPANY", lot.company},
              {"ET_EQUITY_ID", lot.equityId},
              {"ET_EQUITYGRP", lot.group},
              {"ET_EQUITYTYPE", lot.type},
              {"ET_BROKER", lot.broker},
              {"ET_STKEXCH", lot.stkExch},
              {"ET_VALLANNO", lot.vallanNo},
              {"ET_BILLNO", lot.billNo},
              {"ET_DEMAT_ACC_ID", lot.dematAccId},
              {"ET_OFFMARKET_YN", lot.offMarket},
              {"ET_DOCDATE", Date_Value(lot.docDate)},
              {"ET_EQCONTRACT_DATE", Date_Value(lot.contractDate)},
              {"ET_BILLDATE", Date_Value(lot.billDate)},
              {"ET_ORGPUR_DATE", Date_Value(lot.orgPurDate)},
              {"ET_QTY", Figure_Value(lot.qty)},
              {"ET_RATE", Figure_Value(lot.rate)},
              {"ET_AMOUNT", amount},
              {"ET_BALQTY", Figure_Value(lot.qty)},
              {"ET_BALAMT", amount},
              {"ET_ORGPUR_RATE", Rate_Value(lot.orgPurRate)},
              {"ET_EQYEAR", year},
              {"ET_EQUITY_TRX", QStringLiteral("P")}});
    Insert_Lot_Row(c, row, lot.trxId, {"ET_TRXID", "ET_LINK_TRXID"});
    if (lot.trxIdMain) writer.Wrote_Document(lot.trxIdMain);
    else writer.Wrote_Row(lot.trxId);
}

namespace {
const QString Open_Lot_Condition = QStringLiteral(
    " FROM ZB_EQUITY_TRX WHERE ET_TRXID = ET_LINK_TRXID AND ET_EQUITY_TRX = 'P' AND ET_COMPANY = ?"
    " AND ET_EQUITYGRP = ? AND ET_EQUITY_ID = ? AND COALESCE(ET_BALQTY, 0) > 0 AND ET_EQCONTRACT_DATE < ?");  // bound: the day after the last
}

std::vector<Open_Lot> Open_Lots(Connection& c, int company, const QString& group, qint64 equityId,
                                const QDate& upTo) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ET_TRXID, ET_EQCONTRACT_DATE, ET_BILLDATE, ET_BROKER, ET_BILLNO, ET_EQUITYTYPE,"
                           " ET_BALQTY, ET_BALAMT, ET_RATE") +
                Open_Lot_Condition + QStringLiteral(" ORDER BY ET_EQCONTRACT_DATE, ET_BILLDATE, ET_TRXID"),
            {company, group, equityId, upTo.addDays(1)});
    std::vector<Open_Lot> out;
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({rs["ET_TRXID"].Lng(), rs["ET_EQCONTRACT_DATE"].Date(), rs["ET_BILLDATE"].Date(), rs["ET_BROKER"].Str(),
                       rs["ET_BILLNO"].Str(), rs["ET_EQUITYTYPE"].Str(), rs["ET_BALQTY"].Figure(), rs["ET_BALAMT"].Paise(),
                       rs["ET_RATE"].Figure()});
    return out;
}

orv::money::Figure Open_Quantity(Connection& c, int company, const QString& group, qint64 equityId, const QDate& upTo) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT COALESCE(%1, 0) AS QTY").arg(orv::money::Sum_Shares_Sql(QStringLiteral("ET_BALQTY"))) +
                Open_Lot_Condition,
            {company, group, equityId, upTo.addDays(1)});
    return orv::money::Figure{rs["QTY"].Lng(), Share_Scale};
}

void Write_Sale_Row(Connection& c, orv::server::Holding_Writer& writer, Sale_Row& sale) {
    writer.Writes(sale.equityId);
    // A sale counts in the holding from its contract date: one without is
    // counted on no day (each save refuses it in its own words first).
    if (!sale.contractDate.isValid()) Refuse(QStringLiteral("A sale from lot %1 has no contract date").arg(sale.lotId));
    Recordset lot(c);
    lot.Open(QStringLiteral("SELECT ET_COMPANY, ET_EQUITYGRP, ET_EQUITYTYPE, ET_BALQTY, ET_EQCONTRACT_DATE, ET_BALAMT"
                            " FROM ZB_EQUITY_TRX WHERE ET_TRXID = ? AND ET_LINK_TRXID = ET_TRXID AND ET_EQUITY_TRX = 'P'"
                            " AND ET_EQUITY_ID = ?") +
                 c.ForUpdate(),
             {sale.lotId, sale.equityId});
    if (lot.RecordCount() == 0)
        Refuse(QStringLiteral("Lot %1 is no lot of equity %2 to sell from").arg(sale.lotId).arg(sale.equityId));
    const qint64 openUnits = Share_Units(orv::typed::Shown_Figure(lot["ET_BALQTY"].Str()));
    if (Share_Units(sale.qty) <= 0 || Share_Units(sale.qty) > openUnits)
        Refuse(QStringLiteral("Lot %1 has %2 shares open, a sale of %3 cannot be taken from it")
                   .arg(sale.lotId)
                   .arg(lot["ET_BALQTY"].Str())
                   .arg(Figure_Value(sale.qty)));
    // A sale draws only on lots bought by its own contract date.
    if (sale.contractDate.isValid() && lot["ET_EQCONTRACT_DATE"].Date().isValid() && lot["ET_EQCONTRACT_DATE"].Date() > sale.contractDate)
        Refuse(QStringLiteral("Lot %1 was bought after the sale's contract date").arg(sale.lotId));
    orv::db::Row row(QStringLiteral("ZB_EQUITY_TRX"));
    row.Set({{"ET_TRXID", sale.trxId},
              {"ET_LINK_TRXID", sale.lotId},
              {"ET_TRXID_MAIN", sale.trxIdMain ? QVariant(sale.trxIdMain) : QVariant()},
              {"ET_SRNO_MAIN", sale.srNoMain >= 0 ? QVariant(sale.srNoMain) : QVariant()},
              {"ET_COMPANY", lot["ET_COMPANY"].Int()},
              {"ET_EQUITYGRP", lot["ET_EQUITYGRP"].Str()},
              {"ET_EQUITYTYPE", lot["ET_EQUITYTYPE"].Str()},
              {"ET_EQUITY_ID", sale.equityId},
              {"ET_BROKER", sale.broker},
              {"ET_STKEXCH", sale.stkExch},
              {"ET_VALLANNO", sale.vallanNo},
              {"ET_BILLNO", sale.billNo},
              {"ET_DOCDATE", Date_Value(sale.docDate)},
              {"ET_EQCONTRACT_DATE", Date_Value(sale.contractDate)},
              {"ET_BILLDATE", Date_Value(sale.billDate)},
              {"ET_QTY", Figure_Value(sale.qty)},
              {"ET_RATE", Figure_Value(sale.rate)},
              {"ET_AMOUNT", orv::money::DbAmount(sale.amountPaise)},
              {"ET_COST", orv::money::DbAmount(sale.costPaise)},
              {"ET_EQYEAR", Equity_Year(sale.contractDate)},
              {"ET_EQUITY_TRX", QStringLiteral("S")}});
    Insert_Lot_Row(c, row, sale.trxId, {"ET_TRXID"});
    if (sale.trxIdMain) writer.Wrote_Document(sale.trxIdMain);
    else writer.Wrote_Row(sale.trxId);
    // The open quantity and cost are worked out in exact units from the
    // locked row and written as their decimals: a figure subtracted in the
    // statement is a double on SQLite and would store 166.6699999999999.
    orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
        .Set({{"ET_BALQTY", Figure_Value(orv::money::Figure{openUnits - Share_Units(sale.qty), Share_Scale})}})
        .Set_Paise(QStringLiteral("ET_BALAMT"), lot["ET_BALAMT"].Paise() - sale.costPaise)
        .Update_Any(c, QStringLiteral("ET_TRXID = ?"), {sale.lotId});
}

std::vector<qint64> Equities_Of_Lots(Connection& c, const std::vector<qint64>& lotIds) {
    std::vector<qint64> out;
    if (lotIds.empty()) return out;
    const orv::db::Sql_Filter which = orv::db::In(QStringLiteral("ET_TRXID"), QVariantList(lotIds.begin(), lotIds.end()));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT ET_EQUITY_ID FROM ZB_EQUITY_TRX WHERE 1 = 1") + which.Sql(), which.Values());
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(rs["ET_EQUITY_ID"].Lng());
    return out;
}

void Lock_Lot_Holdings(Connection& c, const std::vector<qint64>& lotIds) {
    if (c.isPostgres()) orv::server::Lock_Equity_Holdings(c, Equities_Of_Lots(c, lotIds));
}

namespace {

// The equities the stored lots are of now (read without a lock: a lot moved
// meanwhile is refused once it is read under its own).
std::vector<qint64> Stored_Lot_Equities(Connection& c, const std::vector<Opening_Lot>& lots) {
    std::vector<qint64> ids;
    for (const Opening_Lot& lot : lots)
        if (lot.trxId != 0) ids.push_back(lot.trxId);
    return Equities_Of_Lots(c, ids);
}

// The equities' names as a refusal shows them (Equity_Words), in one read.
std::map<qint64, QString> Equity_Names(Connection& c, const std::vector<qint64>& ids) {
    std::map<qint64, QString> out;
    for (const qint64 id : ids) out[id] = orv::server::Equity_Words({}, id);
    const orv::db::Sql_Filter which = orv::db::In(QStringLiteral("EM_ID"), QVariantList(ids.begin(), ids.end()));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT EM_ID, EM_SHORTNAME FROM ZB_EQUITYMST WHERE 1 = 1") + which.Sql(), which.Values());
    for (; !rs.Eof(); rs.MoveNext()) out[rs["EM_ID"].Lng()] = orv::server::Equity_Words(rs["EM_SHORTNAME"].Str(), rs["EM_ID"].Lng());
    return out;
}

// A stored lot of the save: as it stands, read under its lock, beside what
// the save makes of it. Every check of the save reads these.
struct Lot_Change {
    Opening_Lot* lot = nullptr;  // what the save writes
    Lot_Kept was;                // what stands
    Lot_Draws draws;             // what sales took from it, and the first sale that stands

    // Of another holding once written (another equity or group).
    bool Moved(qint64 toEquity) const { return was.group != lot->group || was.equityId != toEquity; }
    bool Figures_Changed() const {
        return Share_Units(was.qty) != Share_Units(lot->qty) || was.amountPaise != lot->amountPaise;
    }
    bool Redated() const { return was.contractDate != lot->contractDate; }
};

// The stored lots of the save, each as it stands (one read, under the
// rows' locks) and what was drawn on it (one read), in the grid's order;
// refused when one is no longer an opening lot of the company, or was moved
// meanwhile to a holding the writer does not hold.
std::vector<Lot_Change> Read_Stored_Lots(Connection& c, int company, const orv::server::Holding_Writer& writer,
                                         std::vector<Opening_Lot>& lots) {
    std::vector<qint64> ids;
    for (const Opening_Lot& lot : lots)
        if (lot.trxId != 0) ids.push_back(lot.trxId);
    std::vector<Lot_Change> out;
    if (ids.empty()) return out;
    const orv::db::Sql_Filter which = orv::db::In(QStringLiteral("ET_TRXID"), QVariantList(ids.begin(), ids.end()));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT %1 FROM ZB_EQUITY_TRX WHERE ET_LINK_TRXID = ET_TRXID AND ET_COMPANY = ?"
                           " AND ET_OPENING_YN = 'Y' AND ET_TRXID_MAIN IS NULL")
                    .arg(Kept_Columns) +
                which.Sql() + c.ForUpdate(),
            QVariantList{company} + which.Values());
    std::map<qint64, Lot_Kept> stored;
    for (; !rs.Eof(); rs.MoveNext()) stored[rs["ET_TRXID"].Lng()] = Kept_Of(rs);
    std::map<qint64, Lot_Draws> draws = Draws_On_Lots(c, ids);
    for (Opening_Lot& lot : lots) {
        if (lot.trxId == 0) continue;
        const auto s = stored.find(lot.trxId);
        if (s == stored.end()) Refuse(QStringLiteral("Opening lot %1 is no longer on file").arg(lot.trxId));
        if (!writer.Holds(s->second.equityId))
            Refuse(QStringLiteral("Opening lot %1 was moved to another equity meanwhile: show the lots again").arg(lot.trxId));
        Lot_Change change;
        change.lot = &lot;
        change.was = s->second;
        if (const auto d = draws.find(lot.trxId); d != draws.end()) change.draws = d->second;
        out.push_back(change);
    }
    return out;
}

// A lot a sale that still stands draws on keeps what the sale stood on: its
// holding (the equity and group the sale sells), its shares and amount
// (what the sale's cost came out of) and its contract date (the holding as
// on the sale's day holds it), by either method.
void Keep_Drawn_Lots_Whole(const std::vector<Lot_Change>& changes, qint64 equityId) {
    for (const Lot_Change& s : changes)
        if (s.draws.standing && (s.Moved(equityId) || s.Figures_Changed() || s.Redated()))
            throw Drawn_Lot_Refusal(s.was, *s.draws.standing);
}

// Of a weighted-average holding, a lot's shares and amount are in the cost
// of every sale written after it that stands: once there is one they stay,
// and so does the holding the lot is of (a stored cost and its journal
// never change afterwards). A reversed sale stands on nothing: a lot every
// sale of which was reversed may change. Nor may it be dated after such a
// sale, or undated: the holding as on that day would have sold shares it
// did not hold. One walk of each holding.
void Keep_Weighted_Costs(Connection& c, int company, const orv::server::Holding_Writer& writer,
                         const std::vector<Lot_Change>& changes, qint64 equityId) {
    std::map<qint64, std::vector<qint64>> asked;  // equity -> its lots that change what a walk reads
    for (const Lot_Change& s : changes)
        if (writer.Weighted(s.was.group) && (s.Moved(equityId) || s.Figures_Changed() || s.Redated()))
            asked[s.was.equityId].push_back(s.lot->trxId);
    std::map<qint64, Lot_In_Sales> in;
    for (const auto& [equity, lots] : asked) in.merge(Lots_Averaged_Into_Sales(c, company, equity, lots));
    for (const Lot_Change& s : changes) {
        const auto i = in.find(s.lot->trxId);
        if (i == in.end()) continue;
        if (i->second.averaged && s.was.equityId != equityId) {
            // Moved to another equity: the refusal names both.
            const std::map<qint64, QString> names = Equity_Names(c, {s.was.equityId, equityId});
            throw orv::db::Refusal(
                QStringLiteral("The opening lot of %1 shares of %2 contracted %3 is in the weighted-average cost of a "
                               "sale of %2 entered after it: it cannot be moved to %4")
                    .arg(orv::money::Plain_Text(s.was.qty), names.at(s.was.equityId), orv::server::Day_Words(s.was.contractDate),
                         names.at(equityId)),
                orv::ui::vbExclamation);
        }
        if (i->second.averaged && (s.Moved(equityId) || s.Figures_Changed()))
            throw orv::db::Refusal(
                QStringLiteral("The opening lot of %1 shares contracted %2 is in the weighted-average cost of a sale "
                               "entered after it: its shares, amount and group cannot be changed")
                    .arg(orv::money::Plain_Text(s.was.qty), orv::server::Day_Words(s.was.contractDate)),
                orv::ui::vbExclamation);
        const std::optional<QDate>& latest = i->second.firstStanding;
        if (s.Redated() && latest && (!s.lot->contractDate.isValid() || s.lot->contractDate > *latest))
            throw orv::db::Refusal(
                QStringLiteral("The opening lot of %1 shares %2 is drawn on by a sale contracted %3: its contract date "
                               "must be on or before %3")
                    .arg(orv::money::Plain_Text(s.was.qty),
                         s.was.contractDate.isValid() ? QStringLiteral("contracted ") + orv::server::Day_Words(s.was.contractDate)
                                                      : QStringLiteral("without a contract date"),
                         orv::server::Day_Words(*latest)),
                orv::ui::vbExclamation);
    }
}

// No opening lot of a weighted holding comes before a sale already costed
// (server/Wtavg_Standing.h): entered or moved into the holding before it,
// moved out of it or changed while the sale stood on it, or re-dated across
// it. One read of the lots' places and one of the sales, for the grid.
void Keep_Standing_Sales(Connection& c, int company, const std::vector<Lot_Change>& changes,
                         const std::vector<Opening_Lot>& lots, qint64 equityId) {
    std::vector<orv::server::Wtavg_Lot_Change> asked;
    for (const Opening_Lot& lot : lots)
        if (lot.trxId == 0) asked.push_back({0, 0, {}, {}, equityId, lot.group, lot.contractDate, false});
    for (const Lot_Change& s : changes)
        asked.push_back({s.lot->trxId, s.was.equityId, s.was.group, s.was.contractDate, equityId, s.lot->group,
                         s.lot->contractDate, s.Figures_Changed()});
    const std::optional<orv::server::Wtavg_Standing_Sale> sale = orv::server::Standing_Sale_Across_Lots(c, company, asked);
    if (!sale) return;
    const auto lot = std::find_if(lots.begin(), lots.end(), [&](const Opening_Lot& l) {
        return sale->landingRow ? l.trxId == sale->landingRow : l.trxId == 0 && l.contractDate == sale->landing;
    });
    QString what = QStringLiteral("The opening lot of %1 shares %2")
                       .arg(lot == lots.end() ? QString() : orv::money::Plain_Text(lot->qty),
                            sale->landing.isValid() ? QStringLiteral("contracted ") + orv::server::Day_Words(sale->landing)
                                                    : QStringLiteral("without a contract date"));
    // A lot moved to another equity: the equity it would come into, or go
    // out of, is the thing that changed.
    const auto moved = std::find_if(changes.begin(), changes.end(), [&](const Lot_Change& s) {
        return sale->landingRow && s.lot->trxId == sale->landingRow && s.was.equityId != equityId;
    });
    if (moved != changes.end())
        what += (sale->equity == equityId ? QStringLiteral(", moved to %1,") : QStringLiteral(", moved out of %1,"))
                    .arg(sale->equityName);
    orv::db::Refusal refused = orv::server::Trade_Before_Sale_Refusal(*sale, what, QStringLiteral("lot"));
    refused.style = orv::ui::vbExclamation;
    throw refused;
}

// The columns of an opening lot that the grid gives, for a new lot and a
// stored one alike.
orv::db::Row Lot_Fields(const Opening_Lot& lot, qint64 equityId, const QDate& docDate) {
    orv::db::Row fields(QStringLiteral("ZB_EQUITY_TRX"));
    fields.Set({{"ET_EQUITY_ID", equityId},
                {"ET_DOCDATE", Date_Value(docDate)},
                {"ET_EQCONTRACT_DATE", Date_Value(lot.contractDate)},
                {"ET_BROKER", lot.broker},
                {"ET_STKEXCH", lot.stkExch},
                {"ET_VALLANNO", lot.vallanNo},
                {"ET_EQUITYGRP", lot.group},
                {"ET_EQUITYTYPE", lot.type},
                {"ET_BILLNO", lot.billNo},
                {"ET_BILLDATE", Date_Value(lot.billDate)},
                {"ET_QTY", Figure_Value(lot.qty)},
                {"ET_RATE", Figure_Value(lot.rate)},
                {"ET_AMOUNT", orv::money::DbAmount(lot.amountPaise)},
                {"ET_ORGPUR_RATE", Rate_Value(lot.orgPurRate)},
                {"ET_EQYEAR", Equity_Year(lot.contractDate)}});
    return fields;
}

// A stored lot changed where a holding reads it (its shares, amount, day or
// holding) is a trade of its equity year as it stands and as the save makes
// it: neither may be a closed year (the writer weighs the second). Returns
// those lots.
std::vector<qint64> Refuse_Changes_In_Closed_Years(Connection& c, int company, const std::vector<Lot_Change>& changes,
                                                   qint64 equityId) {
    std::vector<qint64> changed;
    for (const Lot_Change& s : changes)
        if (s.Moved(equityId) || s.Figures_Changed() || s.Redated()) changed.push_back(s.lot->trxId);
    if (!changed.empty()) {
        orv::server::Refuse_Rows_In_Closed_Equity_Years(
            c, company, orv::db::In(QStringLiteral("ET_TRXID"), QVariantList(changed.begin(), changed.end())), {QString(), true});
    }
    return changed;
}

// A stored lot's row as the save makes it, with what stays open of it once
// the sales drawn on it are taken out; more drawn than it holds is refused.
orv::db::Row Stored_Lot_Update(const Lot_Change& s, qint64 equityId, const QDate& docDate) {
    const Opening_Lot& lot = *s.lot;
    const qint64 openUnits = Share_Units(lot.qty) - Share_Units(s.draws.drawn.qty);
    const qint64 openPaise = lot.amountPaise - s.draws.drawn.costPaise;
    if (openUnits < 0 || openPaise < 0)
        Refuse(QStringLiteral("Opening lot %1: sales have taken %2 shares costing %3 from it, more than %4 shares "
                              "of %5")
                   .arg(lot.trxId)
                   .arg(Figure_Value(s.draws.drawn.qty))
                   .arg(orv::money::PlainPaiseText(s.draws.drawn.costPaise))
                   .arg(Figure_Value(lot.qty))
                   .arg(orv::money::PlainPaiseText(lot.amountPaise)));
    orv::db::Row update = Lot_Fields(lot, equityId, docDate);
    update.Set({{"ET_TRXID", lot.trxId},
                {"ET_BALQTY", Figure_Value(orv::money::Figure{openUnits, Share_Scale})},
                {"ET_BALAMT", orv::money::DbAmount(openPaise)}});
    return update;
}

// The new lots (those of `lots` without an id), given their ids and written
// in one statement.
void Insert_New_Lots(Connection& c, orv::server::Holding_Writer& writer, int company, qint64 equityId, const QDate& docDate,
                     std::vector<Opening_Lot>& lots) {
    std::vector<Opening_Lot*> fresh;
    for (Opening_Lot& lot : lots)
        if (lot.trxId == 0) fresh.push_back(&lot);
    if (fresh.empty()) return;
    writer.Writes(equityId);
    const std::vector<qint64> ids = Next_Lot_Ids(c, fresh.size());
    std::vector<orv::db::Row> rows;
    for (size_t i = 0; i < fresh.size(); ++i) {
        Opening_Lot& lot = *fresh[i];
        lot.trxId = ids[i];
        rows.push_back(Lot_Fields(lot, equityId, docDate)
                           .Set({{"ET_TRXID", lot.trxId},
                                 {"ET_LINK_TRXID", lot.trxId},
                                 {"ET_COMPANY", company},
                                 {"ET_BALQTY", Figure_Value(lot.qty)},
                                 {"ET_BALAMT", orv::money::DbAmount(lot.amountPaise)},
                                 {"ET_EQUITY_TRX", QStringLiteral("P")},
                                 {"ET_OPENING_YN", QStringLiteral("Y")}}));
        writer.Wrote_Row(lot.trxId);
    }
    orv::db::Row::Insert_Bulk(c, rows);
}

void Write_Opening_Lots(Connection& c, int company, qint64 equityId, const QDate& docDate,
                        std::vector<Opening_Lot>& lots) {
    // Every holding of the grid is locked at once, before a lot is read for
    // update or written: the equity, and the one each stored lot is of now
    // (a lot moved to the equity leaves that one).
    std::vector<qint64> held = Stored_Lot_Equities(c, lots);
    held.push_back(equityId);
    orv::server::Holding_Writer writer(c, company, held);

    // The stored lots as they stand (`was`) and what the save makes of them
    // (`lot`), read once under the locks, beside the new lots: every check
    // of the save stands on these, each set-based, all before the first
    // write.
    const std::vector<Lot_Change> changes = Read_Stored_Lots(c, company, writer, lots);
    Keep_Drawn_Lots_Whole(changes, equityId);
    Keep_Weighted_Costs(c, company, writer, changes, equityId);
    Keep_Standing_Sales(c, company, changes, lots, equityId);
    const std::vector<qint64> changed = Refuse_Changes_In_Closed_Years(c, company, changes, equityId);
    // A lot moved to another holding is written to it now: it takes its
    // place there after every row written before (none, in a holding that
    // is not weighted).
    std::vector<orv::db::Row> kept, moved;
    for (const Lot_Change& s : changes) {
        orv::db::Row update = Stored_Lot_Update(s, equityId, docDate);
        if (s.Moved(equityId)) moved.push_back(update.Set(QStringLiteral("ET_WRITE_ORDER"), QVariant()));
        else kept.push_back(update);
    }

    // The writes, a few statements for all the lots: the new lots, then the
    // stored ones.
    Insert_New_Lots(c, writer, company, equityId, docDate, lots);
    for (const std::vector<orv::db::Row>* rows : {&kept, &moved})
        if (orv::db::Row::Update_Bulk(c, *rows, QStringLiteral("ET_TRXID")) != static_cast<long>(rows->size()))
            Refuse(QStringLiteral("An opening lot of the grid is no longer on file: show the lots again"));
    for (const orv::db::Row& row : moved) writer.Wrote_Row(row.Value(QStringLiteral("ET_TRXID")).toLongLong());
    for (const qint64 id : changed) writer.Wrote_Row(id);
    writer.Finish();
}

} // namespace

void Save_Opening_Lots(Connection& c, int company, qint64 equityId, const QDate& docDate,
                       std::vector<Opening_Lot>& lots) {
    // A lot counts in its holding from its contract date: one without is
    // held on no day and walked before every dated row, so the form's
    // refusal holds for every caller.
    for (const Opening_Lot& lot : lots)
        if (!lot.contractDate.isValid()) throw orv::db::Refusal(QStringLiteral("Enter Contract Date"), orv::ui::vbInformation);
    std::vector<size_t> fresh;
    for (size_t i = 0; i < lots.size(); ++i)
        if (lots[i].trxId == 0) fresh.push_back(i);
    try {
        Write_Opening_Lots(c, company, equityId, docDate, lots);
    } catch (...) {
        // Nothing was written: the new lots are new again.
        for (size_t i : fresh) lots[i].trxId = 0;
        throw;
    }
}

void Set_Original_Rates(Connection& c, const std::vector<Original_Rate>& rates) {
    std::vector<qint64> lots;
    for (const Original_Rate& r : rates) lots.push_back(r.trxId);
    Lock_Lot_Holdings(c, lots);
    for (const Original_Rate& r : rates) {
        const long touched = orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
                                 .Set(QStringLiteral("ET_ORGPUR_RATE"), Rate_Value(r.rate))
                                 .Update_Any(c, QStringLiteral("ET_TRXID = ? AND ET_OPENING_YN = 'Y'"), {r.trxId});
        if (touched != 1) Refuse(QStringLiteral("Opening lot %1 is no longer on file").arg(r.trxId));
    }
}

bool Change_Lot_Type(Connection& c, qint64 trxId, const QString& readType, const QString& newType) {
    // The row and its type as Show read them; an empty type is NULL.
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT ET_EQUITYTYPE, ET_TRXID_MAIN, ET_SRNO_MAIN FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?") +
                c.ForUpdate(),
            {trxId});
    if (rs.RecordCount() == 0 || rs["ET_EQUITYTYPE"].Str() != readType) return false;
    orv::db::Row(QStringLiteral("ZB_EQUITY_TRX"))
        .Set(QStringLiteral("ET_EQUITYTYPE"), newType)
        .Update_Any(c, QStringLiteral("ET_TRXID = ?"), {trxId});
    if (!rs["ET_TRXID_MAIN"].IsNull())
        orv::db::Row(QStringLiteral("ZB_FIN_TRXMAIN"))
            .Set(QStringLiteral("TM_EQUITYTYPE"), newType)
            .Update_Any(c, QStringLiteral("TM_TRXID = ? AND TM_SRNO = ?"), {rs["ET_TRXID_MAIN"].Lng(), rs["ET_SRNO_MAIN"].Lng()});
    return true;
}

// ---------------------------------------------------------------- demat

namespace {

Demat_Holding Holding_Of(const Recordset& rs) {
    return {rs[QStringLiteral("ED_TRXID")].Lng(), rs[QStringLiteral("ED_DMAT_ACC_ID")].Str(),
            rs[QStringLiteral("ED_FROM_DATE")].Date(), rs[QStringLiteral("ED_TO_DATE")].Date()};
}

void Insert_Holding(Connection& c, qint64 lotId, const QString& account, const QDate& from, const QString& user) {
    orv::db::Row(QStringLiteral("ZB_EQUITY_DMAT_TRF"))
        .Set({{"ED_TRXID", lotId},
              {"ED_DMAT_ACC_ID", account},
              {"ED_FROM_DATE", from},
              {"ED_TO_DATE", QVariant()},
              {"ED_TRF_BY", user},
              {"ED_TRF_DATE", c.ServerNow()}})
        .Insert(c);
}

} // namespace

QString Get_Demat_Acc_No(Connection& c, const QString& accountId, int company) {
    if (accountId.isEmpty() && company == 0) return QString();
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DA_ACC_NO FROM ZB_FIN_COMPANY_DEMAT_ACC WHERE DA_ACC_ID = ? AND DA_COMPANY = ?"),
            {accountId, company});
    return rs.RecordCount() ? rs["DA_ACC_NO"].Str() : QString();
}

std::optional<Demat_Holding> Current_Demat_Holding(Connection& c, qint64 lotId) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT * FROM ZB_EQUITY_DMAT_TRF WHERE ED_TRXID = ? AND ED_TO_DATE IS NULL") +
                c.ForUpdate(),
            {lotId});
    if (rs.RecordCount() == 0) return std::nullopt;
    return Holding_Of(rs);
}

std::vector<Demat_Holding> Demat_History(Connection& c, qint64 lotId) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT * FROM ZB_EQUITY_DMAT_TRF WHERE ED_TRXID = ? ORDER BY ED_FROM_DATE"), {lotId});
    std::vector<Demat_Holding> out;
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(Holding_Of(rs));
    return out;
}

bool Give_First_Demat_Account(Connection& c, qint64 lotId, const QString& account, const QDate& from,
                              const QString& user) {
    if (account.isEmpty()) Refuse(QStringLiteral("No demat account for lot %1").arg(lotId));
    if (!from.isValid()) Refuse(QStringLiteral("Lot %1 has no contract date to hold it from").arg(lotId));
    // The lot row under lock keeps two users from both giving it a first row.
    Recordset lot(c);
    lot.Open(QStringLiteral("SELECT ET_TRXID FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?") + c.ForUpdate(), {lotId});
    if (lot.RecordCount() == 0) Refuse(QStringLiteral("Lot %1 is no longer on file").arg(lotId));
    Recordset any(c);
    any.Open(QStringLiteral("SELECT 1 FROM ZB_EQUITY_DMAT_TRF WHERE ED_TRXID = ?"), {lotId});
    if (any.RecordCount() > 0) return false;
    Insert_Holding(c, lotId, account, from, user);
    return true;
}

void Transfer_Demat_Account(Connection& c, qint64 lotId, const QString& account, const QDate& date,
                            const QString& user) {
    if (account.isEmpty()) Refuse(QStringLiteral("No demat account to transfer lot %1 to").arg(lotId));
    const auto current = Current_Demat_Holding(c, lotId);
    if (!current) {
        // Gone meanwhile with its bill's reversal, or never given one.
        Recordset lot(c);
        lot.Open(QStringLiteral("SELECT ET_QTY, ET_EQCONTRACT_DATE FROM ZB_EQUITY_TRX WHERE ET_TRXID = ?"), {lotId});
        if (lot.Eof()) Refuse(QStringLiteral("Lot %1 has no current demat account").arg(lotId));
        Refuse(QStringLiteral("The lot of %1 shares contracted %2 has no current demat account: Show Stock lists the "
                              "lots as they stand now")
                   .arg(orv::money::Plain_Text(lot["ET_QTY"].Figure()),
                        orv::server::Day_Words(lot["ET_EQCONTRACT_DATE"].Date())));
    }
    if (!date.isValid() || date <= current->from)
        Refuse(QStringLiteral("Lot %1 is held from %2: the transfer date must be later")
                   .arg(lotId)
                   .arg(orv::server::Day_Words(current->from)));
    orv::db::Row(QStringLiteral("ZB_EQUITY_DMAT_TRF"))
        .Set(QStringLiteral("ED_TO_DATE"), date.addDays(-1))
        .Update_Any(c, QStringLiteral("ED_TRXID = ? AND ED_TO_DATE IS NULL"), {lotId});
    Insert_Holding(c, lotId, account, date, user);
}

void Transfer_Demat_Accounts(Connection& c, const std::vector<qint64>& lotIds, const QString& account, const QDate& date,
                             const QString& user) {
    Lock_Lot_Holdings(c, lotIds);
    for (qint64 lot : lotIds) Transfer_Demat_Account(c, lot, account, date, user);
}

} // namespace orv::equity
