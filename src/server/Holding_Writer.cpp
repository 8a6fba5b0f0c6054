#include "server/Holding_Writer.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Refusal.h"
#include "platform/db/Row.h"
#include "platform/db/Sql_Filter.h"
#include "server/Closed_Equity_Years.h"
#include "server/Row_Standing.h"
#include "server/Wtavg_Order.h"
#include "server/Weighted_Holdings.h"
#include "server/Wtavg_Standing.h"
#include "server/Wtavg_Walk.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

namespace orv::server {

using orv::db::Connection;
using orv::db::DbError;
using orv::db::Recordset;

namespace {

const QString Writer_Source = QStringLiteral("Holding_Writer");
const QString Unplaced_Text =
    QStringLiteral("Nothing was saved: the rows of an equity holding were written and not placed");

[[noreturn]] void Out_Of_Order(const QString& what) { throw DbError(orv::db::ErrTransaction, what, Writer_Source); }

QVariantList Values_Of(const std::vector<qint64>& ids) { return QVariantList(ids.begin(), ids.end()); }

// What a placing did: the rows placed, and the holdings (company, equity)
// where it placed a sale without a weighted cost.
struct Placed {
    int rows = 0;
    std::vector<std::pair<int, qint64>> uncosted;
};

// A row without a place, and the last place of its holding.
struct Unplaced {
    int company = 0;
    qint64 equity = 0, id = 0, line = -1, last = 0;
    bool sale = false, back = false, uncosted = false;
};

// The unplaced rows `rows` picks out, each holding's together in the order
// they are placed. Each holding's last place is looked up once, on one of
// its rows, however many of them the save wrote.
std::vector<Unplaced> Read_Unplaced(Connection& c, const orv::db::Sql_Filter& rows) {
    Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT t.ET_COMPANY, t.ET_EQUITY_ID, t.ET_TRXID, t.ET_SRNO_MAIN,"
                " CASE WHEN t.ET_EQUITY_TRX = 'S' THEN 1 ELSE 0 END AS SALE,"
                " CASE WHEN ") + Reversal_Copy_Sql(QStringLiteral("t")) + QStringLiteral(" THEN 1 ELSE 0 END AS BACK,"
                " CASE WHEN t.ET_EQUITY_TRX = 'S' AND t.ET_COST_WTAVG IS NULL THEN 1 ELSE 0 END AS UNCOSTED,"
                " CASE WHEN ROW_NUMBER() OVER (PARTITION BY t.ET_COMPANY, t.ET_EQUITY_ID ORDER BY t.ET_TRXID) = 1"
                " THEN COALESCE((SELECT MAX(o.ET_WRITE_ORDER) FROM ZB_EQUITY_TRX o WHERE o.ET_COMPANY = t.ET_COMPANY"
                " AND o.ET_EQUITYGRP = t.ET_EQUITYGRP AND o.ET_EQUITY_ID = t.ET_EQUITY_ID), 0) END AS LAST") +
                Unplaced_Wtavg_Rows_Sql(rows),
            rows.Values());
    std::vector<Unplaced> found;
    std::map<std::pair<int, qint64>, qint64> lasts;
    for (; !rs.Eof(); rs.MoveNext()) {
        found.push_back({rs["ET_COMPANY"].Int(), rs["ET_EQUITY_ID"].Lng(), rs["ET_TRXID"].Lng(),
                         rs["ET_SRNO_MAIN"].IsNull() ? -1 : rs["ET_SRNO_MAIN"].Lng(), 0, rs["SALE"].Int() == 1,
                         rs["BACK"].Int() == 1, rs["UNCOSTED"].Int() == 1});
        if (!rs["LAST"].IsNull()) lasts[{found.back().company, found.back().equity}] = rs["LAST"].Lng();
    }
    for (Unplaced& u : found) u.last = lasts[{u.company, u.equity}];
    std::sort(found.begin(), found.end(), [](const Unplaced& a, const Unplaced& b) {
        if (std::tie(a.company, a.equity) != std::tie(b.company, b.equity))
            return std::tie(a.company, a.equity) < std::tie(b.company, b.equity);
        return Placed_Before({a.line, a.sale, a.back, a.id}, {b.line, b.sale, b.back, b.id});
    });
    return found;
}

// Writes each row's place (row id, place), in one statement for all.
void Set_Wtavg_Places(Connection& c, const std::vector<std::pair<qint64, qint64>>& places) {
    if (places.empty()) return;
    std::vector<orv::db::Row> rows;
    rows.reserve(places.size());
    for (const auto& [row, place] : places)
        rows.push_back(
            orv::db::Row(QStringLiteral("ZB_EQUITY_TRX")).Set(QStringLiteral("ET_TRXID"), row).Set(QStringLiteral("ET_WRITE_ORDER"), place));
    orv::db::Row::Update_Bulk(c, rows, QStringLiteral("ET_TRXID"));
}

// Places the rows `rows` picks out that have no place yet, of the weighted
// holdings, after every row placed in their holding, in the order of
// Placed_Before (server/Wtavg_Order.h). `held` sees each holding before
// anything of it is written and refuses one by throwing. The caller holds
// the holdings' locks.
Placed Place_Unplaced(Connection& c, const orv::db::Sql_Filter& rows, const std::function<void(int, qint64)>& held) {
    Placed out;
    std::vector<std::pair<qint64, qint64>> places;  // row, place
    std::pair<int, qint64> holding{0, -1};
    qint64 place = 0;
    for (const Unplaced& u : Read_Unplaced(c, rows)) {
        const std::pair<int, qint64> of{u.company, u.equity};
        if (of != holding) {
            if (held) held(of.first, of.second);
            holding = of;
            place = u.last;
        }
        if (u.uncosted && (out.uncosted.empty() || out.uncosted.back() != of)) out.uncosted.push_back(of);
        places.push_back({u.id, ++place});
    }
    Set_Wtavg_Places(c, places);
    out.rows = static_cast<int>(places.size());
    return out;
}

} // namespace

void Lock_Equity_Holdings(Connection& c, std::vector<qint64> equityIds) {
    std::sort(equityIds.begin(), equityIds.end());
    equityIds.erase(std::unique(equityIds.begin(), equityIds.end()), equityIds.end());
    if (equityIds.empty()) return;
    const orv::db::Sql_Filter which = orv::db::In(QStringLiteral("EM_ID"), Values_Of(equityIds));
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT EM_ID FROM ZB_EQUITYMST WHERE 1 = 1") + which.Sql() + QStringLiteral(" ORDER BY EM_ID") +
                c.ForUpdate(),
            which.Values());
}

int Place_Wtavg_Rows(Connection& c, const orv::db::Sql_Filter& rows) {
    Recordset held(c);
    held.Open(QStringLiteral("SELECT DISTINCT t.ET_EQUITY_ID") + Unplaced_Wtavg_Rows_Sql(rows), rows.Values());
    std::vector<qint64> equities;
    for (; !held.Eof(); held.MoveNext()) equities.push_back(held["ET_EQUITY_ID"].Lng());
    if (equities.empty()) return 0;
    Lock_Equity_Holdings(c, equities);
    return Place_Unplaced(c, rows, {}).rows;
}

QString Unplaced_Wtavg_Rows_Sql(const orv::db::Sql_Filter& rows) {
    return QStringLiteral(" FROM ZB_EQUITY_TRX t JOIN ZB_COMPANYMST ON CP_COMPANYID = t.ET_COMPANY WHERE ") +
           Weighted_Holding_Sql(QStringLiteral("CP_EQUITY_PL_METHOD"), QStringLiteral("t.ET_EQUITYGRP")) +
           QStringLiteral(" AND t.ET_WRITE_ORDER IS NULL") + rows.Sql();
}

namespace {

// The equities of a writer, in id order, once each; made in a transaction.
std::vector<qint64> Holdings_Of(Connection& c, std::vector<qint64> equities) {
    if (!c.InTransaction()) Out_Of_Order(QStringLiteral("An equity holding's rows are written only inside a transaction"));
    std::sort(equities.begin(), equities.end());
    equities.erase(std::unique(equities.begin(), equities.end()), equities.end());
    return equities;
}

} // namespace

Holding_Writer::Holding_Writer(Connection& c, int company, std::vector<qint64> equities)
    : c_(c), company_(company), held_(Holdings_Of(c, std::move(equities))) {
    // A writer of no holding writes nothing: it reads nothing either.
    if (!held_.empty()) {
        // The company's method, which values the open years the writer's
        // rows go into (a row of a closed year is refused at Finish), is
        // read under a share of its row, before the holdings: a save that values the company at weighted average
        // (Define Company) holds the row for update while it places the
        // rows written before, so a writer reads the method that stands
        // when its rows are written, never one changed under it. Both take
        // the company before the equities: the one order.
        method_ = Open_Year_Method(c, company, c.isPostgres() ? QStringLiteral(" FOR KEY SHARE") : QString());
        if (c.isPostgres()) Lock_Equity_Holdings(c, held_);
    }
    hold_ = c.Hold_Commit(orv::db::Refusal(Unplaced_Text));
}

Holding_Writer::~Holding_Writer() {
    if (!finished_ && c_.Release_Commit(hold_)) c_.Void_Transaction(orv::db::Refusal(Unplaced_Text));
}

Valuation_Method Holding_Writer::Method(const QString& group) const { return Method_Of_Holding(method_, group); }

void Holding_Writer::Costed_At(const QString& group, const Valuation_Method& typed, qint64 line) const {
    const Valuation_Method now = Method(group);
    if (now == Method_Of_Holding(typed, group)) return;
    const QString document = document_.isEmpty() ? QStringLiteral("document") : document_;
    throw orv::db::Refusal(QStringLiteral("The company's valuation method changed while this %1 was typed: open the lots of "
                                          "its sales again")
                               .arg(document))
        .Informative(QStringLiteral("Company %1 values its investments at %2 now; line %3 of the %4 was costed at %5. "
                                    "Nothing was saved: choose the lots of each sale line again and save.")
                         .arg(company_)
                         .arg(now.Words())
                         .arg(line)
                         .arg(document, Method_Of_Holding(typed, group).Words()));
}

bool Holding_Writer::Holds(qint64 equityId) const {
    return table_ || std::binary_search(held_.begin(), held_.end(), equityId);
}

void Holding_Writer::Lock_Lot_Table() {
    if (finished_ || !documents_.empty() || !rows_.empty() || !written_.empty())
        Out_Of_Order(QStringLiteral("The lot table is taken after the holdings, before any row of them is written"));
    c_.LockTableForWrite(QStringLiteral("ZB_EQUITY_TRX"));
    table_ = true;
    // Every holding of the company is the writer's now: one that had no row
    // when the holdings were listed is written too.
    if (held_.empty()) method_ = Open_Year_Method(c_, company_);
}

void Holding_Writer::Writes(qint64 equityId) const {
    if (finished_) Out_Of_Order(QStringLiteral("A row of equity %1 is written after its holding's rows were placed").arg(equityId));
    if (!Holds(equityId))
        Out_Of_Order(QStringLiteral("A row of equity %1 is written without its holding's lock, which the save takes first "
                                    "with its other holdings")
                         .arg(equityId));
}

void Holding_Writer::Wrote_Row(qint64 trxId) {
    if (finished_) Out_Of_Order(QStringLiteral("Lot row %1 is written after the save's rows were placed").arg(trxId));
    rows_.push_back(trxId);
}

void Holding_Writer::Wrote_Document(qint64 trxIdMain) {
    if (finished_)
        Out_Of_Order(QStringLiteral("The lot rows of document %1 are written after the save's rows were placed").arg(trxIdMain));
    documents_.insert(trxIdMain);
}

void Holding_Writer::Wrote_Rows(const orv::db::Sql_Filter& rows) {
    if (finished_) Out_Of_Order(QStringLiteral("Lot rows are written after the save's rows were placed"));
    written_.push_back(rows);
}

int Holding_Writer::Finish() {
    if (finished_) Out_Of_Order(QStringLiteral("The rows of a save are placed once"));
    int placed = 0;
    std::vector<orv::db::Sql_Filter> each;
    if (!documents_.empty())
        each.push_back(orv::db::In(QStringLiteral("ET_TRXID_MAIN"), QVariantList(documents_.begin(), documents_.end())));
    if (!rows_.empty()) each.push_back(orv::db::In(QStringLiteral("ET_TRXID"), Values_Of(rows_)));
    each.insert(each.end(), written_.begin(), written_.end());
    const orv::db::Sql_Filter written = orv::db::Any_Of(each);
    // No trade, and no reversal of one, is written into an equity year
    // closed for its group, whatever the method and whether or not the
    // year's carry left a row of the equity. The year is read after the
    // rows are written: a carry or Close Equity Year takes the lot table,
    // which they hold until the commit, before it closes a year.
    if (!each.empty()) Refuse_Rows_In_Closed_Equity_Years(c_, company_, written, {document_});
    if (Weighted(Wtavg_Group) && !each.empty()) {
        // Nothing the save wrote may come before a sale already costed (the
        // year-end carry refuses a later sale of the group, and a second
        // carry, before it writes).
        if (!table_) Refuse_Unplaced_Before_Standing_Sales(c_, company_, written);
        const Placed p = Place_Unplaced(c_, written, [this](int company, qint64 equity) {
            if (company != company_ || !Holds(equity))
                Out_Of_Order(QStringLiteral("Rows of equity %1 of company %2 were written without its holding's lock, "
                                            "which the save takes first with its other holdings")
                                 .arg(equity)
                                 .arg(company));
        });
        // Every holding that took a sale, costed at once for each company
        // (a year-end carry's are all of its holdings).
        std::map<int, std::vector<qint64>> uncosted;
        for (const auto& [company, equity] : p.uncosted) uncosted[company].push_back(equity);
        for (const auto& [company, equities] : uncosted) Cost_Wtavg_Holdings(c_, company, Wtavg_Group, equities);
        placed = p.rows;
    }
    finished_ = true;
    c_.Release_Commit(hold_);
    return placed;
}

} // namespace orv::server
