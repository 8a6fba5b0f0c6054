#include "server/Wtavg_Check.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Share_Out.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Typed_Kind.h"
#include "server/Closed_Equity_Years.h"
#include "server/Row_Standing.h"
#include "server/Row_Words.h"
#include "server/Wtavg_Order.h"
#include "server/Weighted_Holdings.h"
#include "server/Wtavg_Walk.h"

#include <QDate>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace orv::ledger {

using orv::db::Connection;
using orv::db::Recordset;
using orv::money::Figure;
using orv::money::PaiseText;
using orv::money::Reckoning;
using orv::money::Rounding;
using orv::money::Lot_Rate_Scale;
using orv::money::Share_Scale;
using orv::money::Share_Units;
using orv::money::Shares_Text;

namespace {

// A row of a holding: its facts (server/Row_Standing.h) and what the check
// weighs of it.
struct Row : orv::server::Row_Facts {
    qint64 id = 0;
    qint64 amount = 0;              // a purchase's ET_AMOUNT
    std::optional<qint64> lotsCost; // a sale's ET_COST
    std::optional<qint64> cost;     // a sale's ET_COST_WTAVG (orv::server::Closed_Year_Sale_Cost)
    std::optional<Figure> rate;     // a sale's ET_RATE_WTAVG
    Figure lotRate;                 // a purchase's ET_RATE
    qint64 line = 0;                // ET_SRNO_MAIN; 0 for none
    qint64 lot = 0;                 // ET_LINK_TRXID
    QDate day;
    bool placed = false;
    qint64 place = 0;               // ET_WRITE_ORDER
    bool asWritten = false;         // costed in the order written, before the walk went by date
    bool otherMethod = false;       // of an equity year closed under another method, which it keeps
    bool keptClosed = false;        // dated in a year closed under another method: never written by a change of method
    // Its document's id, 0 for a row of none: the id a finding names.
    qint64 Document_Id() const { return document.value_or(0); }
};

struct Holding {
    int company = 0;
    qint64 equity = 0;
    std::vector<Row> rows;  // in the order written
};

// The walk's order of a row (server/Wtavg_Walk.h): by date, a carry's
// closing sales and then its lots after the day's trades, by place.
orv::server::Wtavg_Walk_Key Walk_Key(const Row& r) {
    return {r.day, orv::server::Stage_Of(r), r.place, r.id};
}

// The rule a holding's rows are checked by: the order they were written in
// (an older book's rows, costed so), or the walk by date (every other).
enum class Rule { As_Written, By_Date };

// The holdings checked, over a ZB_EQUITY_TRX (`row`: its alias and a dot,
// or nothing) and the ZB_COMPANYMST of its company: those valued at
// weighted average now, and those of a company valued first in, first out
// since, which keeps the years it closed at weighted average.
QString Checked_Holding_Sql(const QString& row) {
    return orv::server::Weighted_Years_Sql(QStringLiteral("CP_EQUITY_PL_METHOD"), row + QStringLiteral("ET_EQUITYGRP"),
                                           row + QStringLiteral("ET_COMPANY"));
}

// The reversed documents among those of the holdings' sales, each with
// the document that reversed it (TM_REV_TRXID).
using Reversals = std::map<qint64, qint64>;

Reversals Read_Reversals(Connection& c, int company) {
    Reversals out;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT d.TM_TRXID, d.TM_REV_TRXID FROM ZB_FIN_TRXMAIN d WHERE"
                           " d.TM_REV_TRXID IS NOT NULL AND d.TM_TRXID IN (SELECT e.ET_TRXID_MAIN FROM ZB_EQUITY_TRX e"
                           " JOIN ZB_COMPANYMST ON CP_COMPANYID = e.ET_COMPANY WHERE e.ET_EQUITY_TRX = 'S' AND ") +
                Checked_Holding_Sql(QStringLiteral("e.")) + QStringLiteral(" AND ") +
                orv::server::Reversed_Document_Sql(QStringLiteral("e")) +
                (company ? QStringLiteral(" AND e.ET_COMPANY = ?") : QString()) + QLatin1Char(')'),
            company ? QVariantList{company} : QVariantList{});
    for (; !rs.Eof(); rs.MoveNext()) out[rs["TM_TRXID"].Lng()] = rs["TM_REV_TRXID"].Lng();
    return out;
}

// What the faults found across holdings need afterwards.
struct Found {
    explicit Found(Connection& c) : words(c) {}
    Wtavg_Line_Costs lineCosts;
    orv::server::Row_Words words;  // what the user knows a row by, as a finding names it
    struct Averaged {
        qint64 lot, document;  // the purchase taken back and its document
        qint64 sale, saleDoc;  // the first row of a sale line placed between, its document (0: none)
        qint64 equity;
        int company;
    };
    std::vector<Averaged> averaged;
};

QString Rate_Text(const Figure& rate) { return orv::typed::Figure_Text(Figure{rate.Units(Lot_Rate_Scale), Lot_Rate_Scale}); }
QString Day_Text(const QDate& d) { return orv::server::Contract_Day_Words(d); }

// The opening stock of each holding checked (of a company valued at
// weighted average now or in a year it closed): the year "2007"'s rows,
// shares x rate summed exactly and rounded once.
struct Opening {
    qint64 units = 0;
    Reckoning cost{Figure{}};
};

std::map<std::pair<int, qint64>, Opening> Read_Openings(Connection& c, int company) {
    std::map<std::pair<int, qint64>, Opening> out;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT OR_COMPANY, OR_EQUITY_ID, OR_OP_STOCK, OR_OP_RATE FROM ZB_EQUITY_OPENING_RATES"
                           " JOIN ZB_COMPANYMST ON CP_COMPANYID = OR_COMPANY WHERE ") +
                orv::server::Weighted_Years_Sql(QStringLiteral("CP_EQUITY_PL_METHOD"), QStringLiteral("OR_EQUITYGRP"),
                                                QStringLiteral("OR_COMPANY")) +
                QStringLiteral(" AND OR_YEAR = ?") +
                (company ? QStringLiteral(" AND OR_COMPANY = ?") : QString()),
            company ? QVariantList{orv::server::Wtavg_Opening_Year, company}
                    : QVariantList{orv::server::Wtavg_Opening_Year});
    for (; !rs.Eof(); rs.MoveNext()) {
        Opening& o = out[{rs["OR_COMPANY"].Int(), rs["OR_EQUITY_ID"].Lng()}];
        const Figure shares{Share_Units(rs["OR_OP_STOCK"].Figure()), Share_Scale};
        o.units += shares.digits;
        o.cost.Plus(Reckoning(shares).Times(rs["OR_OP_RATE"].Figure()));
    }
    return out;
}

std::vector<Holding> Read_Holdings(Connection& c, int company) {
    std::vector<Holding> out;
    Recordset rs(c);
    rs.Open(QStringLiteral(
                "SELECT ET_COMPANY, ET_EQUITY_ID, ET_TRXID, ET_AMOUNT, ET_RATE, ET_COST, ET_COST_WTAVG, ET_RATE_WTAVG, ET_SRNO_MAIN,"
                " ET_LINK_TRXID, ET_EQCONTRACT_DATE, ET_WRITE_ORDER, %4, CASE WHEN %3 THEN 1 ELSE 0 END AS AS_WRITTEN"
                " FROM ZB_EQUITY_TRX JOIN ZB_COMPANYMST ON CP_COMPANYID = ET_COMPANY"
                " WHERE %1%2"
                " ORDER BY ET_COMPANY, ET_EQUITY_ID, CASE WHEN ET_WRITE_ORDER IS NULL THEN 0 ELSE 1 END,"
                " ET_WRITE_ORDER, CASE WHEN ET_EQCONTRACT_DATE IS NULL THEN 0 ELSE 1 END, ET_EQCONTRACT_DATE, ET_TRXID")
                .arg(Checked_Holding_Sql(QString()), company ? QStringLiteral(" AND ET_COMPANY = ?") : QString(),
                     orv::server::Costed_As_Written_Sql(QStringLiteral("ZB_EQUITY_TRX")),
                     orv::server::Row_Facts_Sql(QStringLiteral("ZB_EQUITY_TRX"), orv::server::Reversal::Unread)),
            company ? QVariantList{company} : QVariantList{});
    for (; !rs.Eof(); rs.MoveNext()) {
        const int co = rs["ET_COMPANY"].Int();
        const qint64 equity = rs["ET_EQUITY_ID"].Lng();
        if (out.empty() || out.back().company != co || out.back().equity != equity) out.push_back({co, equity, {}});
        Row r;
        static_cast<orv::server::Row_Facts&>(r) = orv::server::Read_Row_Facts(rs);
        r.id = rs["ET_TRXID"].Lng();
        if (r.sale) {
            if (!rs["ET_COST"].IsNull()) r.lotsCost = rs["ET_COST"].Paise();
            if (!rs["ET_COST_WTAVG"].IsNull()) r.cost = rs["ET_COST_WTAVG"].Paise();
            if (!rs["ET_RATE_WTAVG"].IsNull()) r.rate = rs["ET_RATE_WTAVG"].Figure();
        } else {
            r.amount = rs["ET_AMOUNT"].Paise();
            r.lotRate = rs["ET_RATE"].Figure();
        }
        r.line = rs["ET_SRNO_MAIN"].Lng();
        r.lot = rs["ET_LINK_TRXID"].Lng();
        r.day = rs["ET_EQCONTRACT_DATE"].Date();
        r.placed = !rs["ET_WRITE_ORDER"].IsNull();
        r.place = r.placed ? rs["ET_WRITE_ORDER"].Lng() : 0;
        r.asWritten = r.placed && rs["AS_WRITTEN"].Int() == 1;
        out.back().rows.push_back(std::move(r));
    }
    return out;
}

// A sale line: its document and line, or for the closing sales of no
// document their day.
using Line_Key = std::tuple<qint64, qint64, qint64>;
Line_Key Key_Of(const Row& r) {
    if (Of_Document(r)) return {*r.document, r.line, 0};
    return {0, 0, r.day.isValid() ? r.day.toJulianDay() : 0};
}

class Holding_Check {
public:
    // `h`'s rows in the order of `rule`; the rows costed by the other rule
    // are walked with them and not judged.
    Holding_Check(const Holding& h, Rule rule, const Opening* opening, const Reversals& reversals, QStringList& out,
                  Found& found)
        : h_(h), rule_(rule), reversals_(reversals), out_(out), found_(found),
          who_(QStringLiteral("equity %1 of weighted-average company %2").arg(h.equity).arg(h.company)) {
        if (opening) {
            units_ = opening->units;
            if (const std::optional<qint64> paise = opening->cost.Paise()) paise_ = *paise;
        }
    }

    // What every writer keeps, whichever rule costed the rows: `h` in the
    // order written.
    void Run_Places() {
        Unplaced_Rows();
        Places_Rise();
    }

    void Run() {
        const std::vector<Row>& rows = h_.rows;
        std::map<Line_Key, std::vector<size_t>> lines;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].sale) lines[Key_Of(rows[i])].push_back(i);
        Taken_Back();
        Reversed_Exactly(lines);
        moved_.resize(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            if (!r.sale) {
                units_ += r.qtyUnits;
                paise_ += r.amount;
                moved_[i] = {r.qtyUnits, r.amount};
                if (Judged(r)) No_Shares_No_Cost(QStringLiteral("row %1").arg(r.id) + Known(r));
                continue;
            }
            // A line is met, and taken off whole, at its first row.
            const auto it = lines.find(Key_Of(r));
            if (it == lines.end()) continue;
            const std::vector<size_t> line = std::move(it->second);
            lines.erase(it);
            // The reversal of a sale left out of the holding with it.
            if (leftOut_.count(Key_Of(r))) continue;
            Sale_Line(i, line);
        }
    }

private:
    const Holding& h_;
    const Rule rule_;
    const Reversals& reversals_;
    QStringList& out_;
    Found& found_;
    const QString who_;
    qint64 units_ = 0, paise_ = 0;                     // the running holding
    std::vector<std::pair<qint64, qint64>> moved_;     // what each row met added to it
    std::vector<std::pair<size_t, size_t>> takenBack_;  // a purchase and the reversal copy taking it back
    std::set<Line_Key> reversedExactly_;               // sale lines a reversal copy of theirs gives back whole
    std::map<Line_Key, Line_Key> reversalOf_;          // such a line -> its reversal's line
    std::set<Line_Key> leftOut_;                       // reversal lines left out of the holding with their sale

    // A row is judged by the rule it was costed under; one of a year closed
    // under first in, first out is walked at the cost it booked and judged
    // by that method's checks.
    bool Judged(const Row& r) const { return !r.otherMethod && r.asWritten == (rule_ == Rule::As_Written); }

    QString Row_Name(const Row& r) const {
        const bool known = !found_.words.Document(r.Document_Id()).isEmpty();
        return QStringLiteral("%1 %2 (%3)")
            .arg(r.sale ? QStringLiteral("Sale") : QStringLiteral("Purchase"))
            .arg(r.id)
            .arg(!Of_Document(r)   ? QStringLiteral("no document")
                 : !known ? QStringLiteral("document %1").arg(*r.document)
                          : QStringLiteral("document %1, %2")
                                .arg(*r.document)
                                .arg(found_.words.Of(r.Document_Id(), r.line, h_.equity, r.day)));
    }
    // The row's document, line, equity and contract date as the user knows
    // them, after its ids: " (bill EB 12 line 1, Tarn Steel, 05-Jun-2024)".
    QString Known(const Row& r) const { return found_.words.After(r.Document_Id(), r.line, h_.equity, r.day); }

    // Every writer places the rows it writes, under the holding's lock, and
    // a company valued at weighted average has its rows written before
    // placed then (server/Wtavg_Written.h): a weighted row without a place
    // was left so by its writer. A year closed under another method keeps
    // its rows as they were written, unplaced (their costs are their own,
    // so their order within a day moves nothing).
    void Unplaced_Rows() {
        for (const Row& r : h_.rows)
            if (!r.placed && !r.keptClosed)
                out_ << QStringLiteral("%1 of %2 has no place in the order its holding was written: its writer did not "
                                       "place it")
                            .arg(Row_Name(r), who_);
    }

    // A document's rows are placed by its save, at its end, under the
    // holding's lock, and documents draw their ids (TM_TRXID) inside their
    // saves under that lock: a holding's documents stand in the order of
    // their ids, each document's rows together. Named once a document: a
    // row of it placed after a document saved after it, or apart from its
    // document's other rows.
    void Places_Rise() {
        qint64 highest = 0;
        const Row* last = nullptr;  // the row placed before
        std::set<qint64> named;
        for (const Row& r : h_.rows) {
            if (!r.placed) continue;
            const Row* before = last;
            last = &r;
            if (!Of_Document(r) || (before && before->document == r.document)) {
                highest = std::max(highest, r.Document_Id());
                continue;
            }
            if (*r.document < highest && named.insert(*r.document).second)
                out_ << QStringLiteral("%1 of %2 is placed after the rows of document %3, saved after it: its place does "
                                       "not rise with its document")
                            .arg(Row_Name(r), who_)
                            .arg(highest);
            else if (*r.document == highest && before && named.insert(*r.document).second)
                out_ << QStringLiteral("%1 of %2 is placed apart from its document's other rows, after %3 %4: its place "
                                       "does not rise with its document")
                            .arg(Row_Name(r), who_, before->sale ? QStringLiteral("sale") : QStringLiteral("purchase"))
                            .arg(before->id);
            highest = std::max(highest, *r.document);
        }
    }

    // The sale lines of reversed documents whose reversal copies (the
    // reversal's line of the same number, placed after the line) give back
    // exactly what their rows took: each lot's shares and weighted cost.
    void Reversed_Exactly(const std::map<Line_Key, std::vector<size_t>>& lines) {
        const std::vector<Row>& rows = h_.rows;
        using Take = std::tuple<qint64, qint64, qint64>;  // lot, shares, cost
        auto takes = [&](const std::vector<size_t>& line, int sign) {
            std::vector<Take> out;
            for (size_t k : line) {
                if (!rows[k].cost) return std::vector<Take>{};
                out.push_back({rows[k].lot, sign * rows[k].qtyUnits, sign * *rows[k].cost});
            }
            std::sort(out.begin(), out.end());
            return out;
        };
        for (const auto& [key, line] : lines) {
            const auto& [document, number, day] = key;
            const auto by = document ? reversals_.find(document) : reversals_.end();
            if (by == reversals_.end()) continue;
            const Line_Key back{by->second, number, 0};
            const auto copy = lines.find(back);
            if (copy == lines.end() || copy->second.front() < line.back()) continue;
            const std::vector<Take> sold = takes(line, 1);
            if (!sold.empty() && sold == takes(copy->second, -1)) {
                reversedExactly_.insert(key);
                reversalOf_[key] = back;
            }
        }
    }

    // Each purchase a reversal copy (a purchase row of negative shares)
    // takes back, with the copy.
    void Taken_Back() {
        const std::vector<Row>& rows = h_.rows;
        std::map<qint64, size_t> purchases;
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].sale && rows[i].qtyUnits > 0) purchases[rows[i].id] = i;
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].sale && orv::server::Is_Reversal_Copy(rows[i]))
                if (const auto p = purchases.find(rows[i].lot); p != purchases.end() && p->second < i)
                    takenBack_.push_back({p->second, i});
    }

    void No_Shares_No_Cost(const QString& after) {
        if (units_ == 0 && paise_ != 0)
            out_ << QStringLiteral("Equity %1%5 of weighted-average company %2 holds no shares at a cost of %3 after %4")
                        .arg(h_.equity)
                        .arg(h_.company)
                        .arg(PaiseText(paise_), after, Named());
    }
    // The equity's name after its id, " (Tarn Steel)", where it has one.
    QString Named() const {
        const QString name = found_.words.Equity(h_.equity);
        return name == orv::server::Equity_Words(QString(), h_.equity) ? QString() : QStringLiteral(" (%1)").arg(name);
    }

    // What a sale line sells from, what its shares of it cost, and what its
    // rows were costed at.
    struct Line_Weighed {
        qint64 heldUnits = 0, heldPaise = 0;  // the holding it sells from
        qint64 sold = 0;                      // its shares, a reversal copy's negative
        std::optional<qint64> reckoned;       // its shares' cost at the holding's; none beyond the widest amount
        Figure rate;                          // the holding's rate before it
        std::vector<qint64> split;            // each row's share of the reckoned cost
        qint64 taken = 0;                     // its rows' costs as stored, a row without one at its share
        bool uncosted = false;                // a row of it has no cost
    };

    void Sale_Line(size_t first, const std::vector<size_t>& line) {
        const Row& r = h_.rows[first];
        const bool judged = Judged(r);
        Line_Weighed w = Weigh_Line(first, line);
        Take_Costs(line, judged, w);
        if (Of_Document(r) && judged) found_.lineCosts[{*r.document, r.line}] = w.taken;
        const QString name = Of_Document(r) ? QStringLiteral("sale line %1/%2").arg(*r.document).arg(r.line) + Known(r)
                                            : QStringLiteral("the closing sales of %1").arg(Day_Text(r.day));
        // A sale its reversal gives back whole is no fault of the holding,
        // however it was costed: a cost the holding before it does not make
        // is left out of the holding together with its reversal, as if
        // neither had been written (a sale costed between the two is then
        // weighed at the holding without it); one it makes stays, as the
        // costing took it.
        if (reversedExactly_.count(Key_Of(r))) {
            if (!w.reckoned || w.taken != *w.reckoned) {
                leftOut_.insert(reversalOf_.at(Key_Of(r)));
                for (size_t k : line) moved_[k] = {0, 0};
                return;
            }
            units_ -= w.sold;
            paise_ -= w.taken;
            if (judged) No_Shares_No_Cost(name);
            return;
        }
        // A reversal copy of a sale gives back the cost of the sale it
        // cancels, as stored; it is only asked to have one.
        if (w.sold >= 0 && judged) {
            Line_Cost(r, w);
            Row_Costs(line, w);
            // By date a purchase's reversal stands beside it: a line costed
            // as the holding before it makes it (as a change to weighted
            // average costs every sale afresh) holds no purchase taken back.
            if (rule_ != Rule::By_Date || !w.reckoned || w.taken != *w.reckoned) Averaged_Purchases(first, line);
        }
        units_ -= w.sold;
        paise_ -= w.taken;
        if (!judged) return;
        No_Shares_No_Cost(name);
        if (orv::server::Is_Carried(r) && w.sold > 0) Carried_Lots(line, w.reckoned.value_or(w.taken));
    }

    // What the line sells from: the holding, and for the closing sales of a
    // year the year's holding (in the order written, rows dated after their
    // day written before them stay beside the lots the carry opens; by date
    // they come after it); and its shares' weighted cost, split over its
    // rows by their shares.
    Line_Weighed Weigh_Line(size_t first, const std::vector<size_t>& line) const {
        const std::vector<Row>& rows = h_.rows;
        const Row& r = rows[first];
        Line_Weighed w;
        w.heldUnits = units_;
        w.heldPaise = paise_;
        if (rule_ == Rule::As_Written && orv::server::Is_Carried(r) && r.day.isValid())
            for (size_t k = 0; k < first; ++k)
                if (rows[k].day.isValid() && rows[k].day > r.day) {
                    w.heldUnits -= moved_[k].first;
                    w.heldPaise -= moved_[k].second;
                }
        std::vector<qint64> weights;
        for (size_t k : line) {
            w.sold += rows[k].qtyUnits;
            weights.push_back(rows[k].qtyUnits < 0 ? -rows[k].qtyUnits : rows[k].qtyUnits);
        }
        w.reckoned = w.heldUnits > 0 ? orv::money::Mul_Div_Paise(w.heldPaise, w.sold, w.heldUnits) : std::optional<qint64>(0);
        w.rate = w.heldUnits > 0
                     ? Reckoning(w.heldPaise).Over(Figure{w.heldUnits, Share_Scale}).As_Figure(Lot_Rate_Scale).value_or(Figure{})
                     : Figure{};
        w.split = orv::money::Split_By_Shares(w.reckoned.value_or(0), weights);
        return w;
    }

    // The line's rows take their stored costs off the holding, a row without
    // one its share (and named, when judged).
    void Take_Costs(const std::vector<size_t>& line, bool judged, Line_Weighed& w) {
        for (size_t k = 0; k < line.size(); ++k) {
            const Row& row = h_.rows[line[k]];
            if (!row.cost) {
                w.uncosted = true;
                if (judged) out_ << QStringLiteral("Sale %1%3 of %2 has no weighted-average cost").arg(row.id).arg(who_, Known(row));
            }
            const qint64 cost = row.cost ? *row.cost : w.split[k];
            w.taken += cost;
            moved_[line[k]] = {-row.qtyUnits, -cost};
        }
    }

    // Each costed row of a line costed whole at its weighted cost takes its
    // share of it, and every costed row is rated at the holding before it.
    void Row_Costs(const std::vector<size_t>& line, const Line_Weighed& w) {
        for (size_t k = 0; k < line.size(); ++k) {
            const Row& row = h_.rows[line[k]];
            if (!row.cost) continue;  // named as it was taken
            if (w.reckoned && (w.uncosted || w.taken == *w.reckoned) && *row.cost != w.split[k])
                out_ << QStringLiteral("Sale %1%5 of %2 is costed at %3; its share of its line's weighted cost is %4")
                            .arg(row.id)
                            .arg(who_, PaiseText(*row.cost), PaiseText(w.split[k]), Known(row));
            if (!row.rate)
                out_ << QStringLiteral("Sale %1%3 of %2 has no weighted-average rate").arg(row.id).arg(who_, Known(row));
            else if (row.rate->Units(Lot_Rate_Scale) != w.rate.Units(Lot_Rate_Scale))
                out_ << QStringLiteral("Sale %1%5 of %2 is rated at %3; the holding before it stands at %4")
                            .arg(row.id)
                            .arg(who_, Rate_Text(*row.rate), Rate_Text(w.rate), Known(row));
        }
    }

    // The line's cost against what the holding before it makes it, and
    // never below nothing from a holding of shares.
    void Line_Cost(const Row& r, const Line_Weighed& w) {
        const QString should = w.reckoned ? PaiseText(*w.reckoned) : QStringLiteral("beyond the widest amount");
        const bool off = !w.uncosted && (!w.reckoned || w.taken != *w.reckoned);
        const bool belowNothing = w.taken < 0 && w.heldUnits > 0;
        if (Of_Document(r)) {
            if (off)
                out_ << QStringLiteral("Sale line %1/%2%6 of %3 is costed at %4; the holding before it makes it %5")
                            .arg(*r.document)
                            .arg(r.line)
                            .arg(who_, PaiseText(w.taken), should, Known(r));
            if (belowNothing)
                out_ << QStringLiteral("Sale line %1/%2%6 of %3 is costed at %4, below nothing, from a holding of %5 shares")
                            .arg(*r.document)
                            .arg(r.line)
                            .arg(who_, PaiseText(w.taken), Shares_Text(w.heldUnits), Known(r));
            return;
        }
        if (off)
            out_ << QStringLiteral("The closing sales of equity %1%6 of company %2 on %3 cost %4; the holding they carried "
                                   "cost %5")
                        .arg(h_.equity)
                        .arg(h_.company)
                        .arg(Day_Text(r.day), PaiseText(w.taken), should, Named());
        if (belowNothing)
            out_ << QStringLiteral("The closing sales of equity %1%6 of company %2 on %3 cost %4, below nothing, from a "
                                   "holding of %5 shares")
                        .arg(h_.equity)
                        .arg(h_.company)
                        .arg(Day_Text(r.day), PaiseText(w.taken), Shares_Text(w.heldUnits), Named());
    }

    // A purchase walked before the line and taken back by a reversal placed
    // after it is in the line's cost (in the order written, for the closing
    // sales of a year, one dated on or before their day).
    void Averaged_Purchases(size_t first, const std::vector<size_t>& line) {
        const std::vector<Row>& rows = h_.rows;
        const Row& r = rows[first];
        for (const auto& [bought, copy] : takenBack_) {
            const Row& p = rows[bought];
            // Taken back after the line was written (by date its copy stands
            // beside the purchase, before the line).
            if (bought >= first || rows[copy].place <= r.place || p.document == r.document) continue;
            if (rule_ == Rule::As_Written && orv::server::Is_Carried(r) && p.day.isValid() &&
                r.day.isValid() && p.day > r.day)
                continue;
            found_.averaged.push_back({p.id, p.Document_Id(), rows[line.front()].id, r.Document_Id(), h_.equity, h_.company});
        }
    }

    // The lots a year-end carry opens after its closing sales (purchases of
    // no document of their day) together cost what the holding they carried
    // cost, `cost`, each its share of it by its shares; or less where the
    // valuation wrote a lot down to its shares at the sheet's rate, never
    // more. A lot's share is taken as its exact share rounded up, which
    // every split by running totals keeps within, in whatever order the
    // lots were split.
    void Carried_Lots(const std::vector<size_t>& sales, qint64 cost) {
        const std::vector<Row>& rows = h_.rows;
        const size_t first = sales.front();
        const QDate day = rows[first].day;
        std::vector<size_t> lots;
        for (size_t j = first + 1; j < rows.size() && !Of_Document(rows[j]) && rows[j].day == day; ++j)
            if (!rows[j].sale && orv::server::Is_Carried(rows[j])) lots.push_back(j);
        if (lots.empty()) return;
        qint64 shares = 0, total = 0;
        for (size_t j : lots) {
            shares += rows[j].qtyUnits > 0 ? rows[j].qtyUnits : 0;
            total += rows[j].amount;
        }
        const QString where = QStringLiteral("equity %1 of company %2").arg(h_.equity).arg(h_.company);
        bool writtenDown = false;
        for (size_t j : lots) {
            const Row& lot = rows[j];
            if (shares <= 0 || lot.qtyUnits <= 0) continue;
            const std::optional<qint64> up = Reckoning(cost).Times(lot.qtyUnits).Over(shares).Paise(Rounding::Ceiling);
            const std::optional<qint64> down = Reckoning(-cost).Times(lot.qtyUnits).Over(shares).Paise(Rounding::Ceiling);
            const std::optional<qint64> share = orv::money::Mul_Div_Paise(cost, lot.qtyUnits, shares);
            if (!up || !down || !share) continue;
            const std::optional<qint64> atRate = orv::money::ProductPaise(Figure{lot.qtyUnits, Share_Scale}, lot.lotRate);
            const bool byRate = atRate && *atRate == lot.amount;
            if (byRate && lot.amount < *up) writtenDown = true;
            if (lot.amount > *up)
                out_ << QStringLiteral("%1 stands at %2; its share of the holding carried is %3 (%4)")
                            .arg(Carried_Lot_Words(lot, sales, day), PaiseText(lot.amount), PaiseText(*share), where);
            else if (lot.amount < -*down && !byRate)
                out_ << QStringLiteral("%1 stands at %2, below its share of the holding carried (%3), and not at its %4 shares "
                                       "at its rate of %5 (%6)")
                            .arg(Carried_Lot_Words(lot, sales, day), PaiseText(lot.amount), PaiseText(*share),
                                 Shares_Text(lot.qtyUnits), Rate_Text(lot.lotRate), where);
        }
        if (total > cost || (total < cost && !writtenDown))
            out_ << QStringLiteral("The lots carried forward of %1%5 on %2 cost %3; the holding they carried cost %4")
                        .arg(where, Day_Text(day), PaiseText(total), PaiseText(cost), Named());
    }

    // "Lot 20 carried forward of Tarn Steel on 31-Mar-2025 from lot 2 (bill
    // EB 11 line 1, 01-Jun-2024)": the lot it came from is the one of the
    // closing sale drawn last before it, as the carry draws a lot's closing
    // sale and then the lot it carries.
    QString Carried_Lot_Words(const Row& lot, const std::vector<size_t>& sales, const QDate& day) const {
        qint64 old = 0, drawn = 0;
        for (size_t k : sales)
            if (h_.rows[k].id < lot.id && h_.rows[k].id > drawn) {
                drawn = h_.rows[k].id;
                old = h_.rows[k].lot;
            }
        return QStringLiteral("Lot %1 carried forward of %2 on %3%4")
            .arg(lot.id)
            .arg(found_.words.Equity(h_.equity), Day_Text(day),
                 old ? QStringLiteral(" from ") + found_.words.Lot(old) : QString());
    }
};

} // namespace

namespace {

// Each row of a year closed under the other method is marked, to be walked
// at the cost it booked; a company valued first in, first out now places no
// row of its open years: only its weighted years' rows are held to their
// places.
void Mark_Other_Method(Connection& c, Holding& h, std::map<int, orv::server::Equity_Year_Methods>& methods) {
    auto m = methods.find(h.company);
    if (m == methods.end()) m = methods.emplace(h.company, orv::server::Read_Equity_Year_Methods(c, h.company)).first;
    for (Row& r : h.rows) {
        // The lots a carry opens on its year's last day open the next.
        r.otherMethod = !orv::server::Method_Of_Day(m->second, orv::server::Wtavg_Group, r.day, r).Weighted();
        // A closed year's sale is walked at the cost its year's method
        // gives it, as the walk takes it.
        const orv::server::Closed_Equity_Year* year = orv::server::Closed_Year_Of(m->second.closed, r.day);
        if (!year) continue;
        r.keptClosed = !year->method.Weighted();
        if (const auto kept = orv::server::Closed_Year_Sale_Cost(
                orv::server::Method_Of_Day(m->second, orv::server::Wtavg_Group, r.day, r), r, r.lotsCost, r.cost)) {
            r.cost = kept->costPaise;
            r.rate = kept->rate;
        }
    }
    if (!m->second.now.Weighted())
        std::erase_if(h.rows, [](const Row& r) { return r.otherMethod && !r.placed; });
}

// A holding's places, then its rows by the rule that costed them: an older
// book's rows by the order they were written, which costed them; every
// other row by the walk by date, the older rows among them at their stored
// costs.
void Check_Holding(const Holding& h, const Opening* opening, const Reversals& reversals, QStringList& out, Found& found) {
    Holding_Check(h, Rule::As_Written, opening, reversals, out, found).Run_Places();
    const bool written = std::any_of(h.rows.begin(), h.rows.end(), [](const Row& r) { return r.asWritten; });
    const bool dated = std::any_of(h.rows.begin(), h.rows.end(), [](const Row& r) { return !r.asWritten; });
    if (written) Holding_Check(h, Rule::As_Written, opening, reversals, out, found).Run();
    if (dated) {
        Holding byDate = h;
        std::stable_sort(byDate.rows.begin(), byDate.rows.end(),
                         [](const Row& a, const Row& b) { return Walk_Key(a) < Walk_Key(b); });
        Holding_Check(byDate, Rule::By_Date, opening, reversals, out, found).Run();
    }
}

// A purchase of a reversed document averaged into a sale's cost is named
// while the sale stands.
void Name_Averaged(Connection& c, int company, Found& found, QStringList& out) {
    if (found.averaged.empty()) return;
    const std::set<qint64> reversed = orv::server::Reversed_Wtavg_Sales(c, company);
    for (const Found::Averaged& a : found.averaged)
        if (!a.saleDoc || !reversed.count(a.saleDoc))
            out << QStringLiteral("Lot %1%6 of reversed document %2 is in the weighted-average cost of sale %3%7 of "
                                  "equity %4 of company %5, which still stands")
                       .arg(a.lot)
                       .arg(a.document)
                       .arg(a.sale)
                       .arg(a.equity)
                       .arg(a.company)
                       .arg(found.words.Row_After(a.lot), found.words.Row_After(a.sale));
}

} // namespace

Wtavg_Line_Costs Check_Wtavg_Holdings(Connection& c, int company, QStringList& out) {
    const std::map<std::pair<int, qint64>, Opening> openings = Read_Openings(c, company);
    Found found(c);
    const Reversals reversals = Read_Reversals(c, company);
    std::map<int, orv::server::Equity_Year_Methods> methods;  // each company's methods by year, read once
    for (Holding& h : Read_Holdings(c, company)) {
        Mark_Other_Method(c, h, methods);
        const auto o = openings.find({h.company, h.equity});
        const Opening* opening = o == openings.end() ? nullptr : &o->second;
        if (opening && !opening->cost.Paise())
            out << QStringLiteral("The opening stock of equity %1 of weighted-average company %2 is beyond the widest amount")
                       .arg(h.equity)
                       .arg(h.company);
        Check_Holding(h, opening, reversals, out, found);
    }
    Name_Averaged(c, company, found, out);
    return found.lineCosts;
}

} // namespace orv::ledger
