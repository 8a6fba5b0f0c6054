#include "server/Books_Ties.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Reckon.h"
#include "platform/db/Recordset.h"
#include "platform/db/Share_Out.h"
#include "platform/db/Sql_Filter.h"
#include "platform/db/Typed_Figure.h"
#include "platform/db/Typed_Kind.h"
#include "server/Closed_Equity_Years.h"
#include "server/Row_Standing.h"
#include "server/Row_Words.h"
#include "server/Weighted_Holdings.h"
#include "server/Wtavg_Walk.h"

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
using orv::money::Lot_Rate_Scale;
using orv::money::Share_Scale;
using orv::money::Share_Units;
using orv::money::Shares_Text;
using orv::server::Contract_Day_Words;
using orv::server::Row_Words;
using orv::server::Within_Sentence;

namespace {

QString By_Company(int company, const QString& column) {
    return company ? QStringLiteral(" AND %1 = ?").arg(column) : QString();
}
QVariantList Company_Param(int company) { return company ? QVariantList{company} : QVariantList{}; }

} // namespace

// ---- a carry's closing sales and the lots it carried

namespace {

struct Carry_Row {
    qint64 id = 0;
    bool sale = false;
    qint64 units = 0;
    qint64 amount = 0;                // a lot's ET_AMOUNT
    std::optional<qint64> cost;       // a closing sale's ET_COST
    std::optional<qint64> costWtavg;  // a closing sale's ET_COST_WTAVG
    qint64 lot = 0;                   // a closing sale's old lot (ET_LINK_TRXID)
    qint64 left = 0;                  // what a closing sale's old lot's rows leave of it, in shares
    bool recorded = false;            // a lot of which the carry recorded its rates
    bool upgraded = false;            // recorded by the upgrade, as an earlier carry left it (by its list)
    std::optional<Figure> rate;       // the rate the carry recorded it valued the lot at
    // the rest of a lot's record: its company, old lot, valuation and the
    // sheet's rates as they stood
    int recordCompany = 0;
    qint64 recordLot = 0;
    qint64 valuation = 0;
    std::optional<Figure> orgRate, marketRate, lowerRate;
    // the saved valuation's row of the record's old lot: whether it is
    // there, and its rates
    bool saved = false;
    QString valuationName;
    std::optional<Figure> savedOrg, savedMarket, savedLower;
    // the row's own rates: a lot's ET_RATE and ET_ORGPUR_RATE, a closing
    // sale's the old lot's (its ET_RATE, and ET_ORGPUR_RATE as the old lot
    // had it)
    std::optional<Figure> ownRate, ownOrgRate;
};

struct Carry_Key {
    int company = 0;
    QString group;
    qint64 equity = 0;
    QDate day;
    bool weighted = false;
    auto Tie() const { return std::tie(company, group, equity, day); }
    bool operator==(const Carry_Key& o) const { return Tie() == o.Tie(); }
};

// A financial year of a company as its calendar keeps it: closed for a group
// when every row of it says so.
struct Calendar_Year {
    QString year;
    std::map<QString, bool> closed;  // group -> every row "C"
};

QString Method_Words(bool weighted) {
    const orv::server::Valuation_Method m = weighted ? orv::server::Valuation_Method::Weighted_Average()
                                                     : orv::server::Valuation_Method::First_In_First_Out();
    return m.Weighted() ? QStringLiteral("at ") + m.Words() : m.Words();
}

// A carry's rows of one equity and day paired: each closing sale with the
// lot it carried, and those left over.
struct Carry_Pairs {
    std::vector<const Carry_Row*> sales, lots;  // paired with none
    std::vector<std::pair<const Carry_Row*, const Carry_Row*>> pairs;
};

Carry_Pairs Pair_Carry_Rows(const std::vector<Carry_Row>& rows) {
    Carry_Pairs p;
    // A closing sale and the lot drawn right after it are a pair.
    const Carry_Row* pending = nullptr;
    for (const Carry_Row& r : rows) {
        if (r.sale) {
            if (pending) p.sales.push_back(pending);
            pending = &r;
        } else if (pending) {
            p.pairs.push_back({pending, &r});
            pending = nullptr;
        } else {
            p.lots.push_back(&r);
        }
    }
    if (pending) p.sales.push_back(pending);
    // Rows drawn otherwise: a sale and a lot of its shares, then in turn.
    for (auto s = p.sales.begin(); s != p.sales.end();) {
        const auto l = std::find_if(p.lots.begin(), p.lots.end(), [&](const Carry_Row* x) { return x->units == (*s)->units; });
        if (l == p.lots.end()) {
            ++s;
            continue;
        }
        p.pairs.push_back({*s, *l});
        p.lots.erase(l);
        s = p.sales.erase(s);
    }
    while (!p.sales.empty() && !p.lots.empty()) {
        p.pairs.push_back({p.sales.front(), p.lots.front()});
        p.sales.erase(p.sales.begin());
        p.lots.erase(p.lots.begin());
    }
    return p;
}

class Carry_Check {
public:
    Carry_Check(Connection& c, int company, QStringList& out) : c_(c), company_(company), out_(out), words_(c) {}

    void Run() {
        Read_Years();
        Recordset rs(c_);
        Open_Carry_Rows(rs);
        Carry_Key key;
        std::vector<Carry_Row> rows;
        for (; !rs.Eof(); rs.MoveNext()) {
            Carry_Key k{rs["ET_COMPANY"].Int(), rs["ET_EQUITYGRP"].Str(), rs["ET_EQUITY_ID"].Lng(),
                        rs["ET_EQCONTRACT_DATE"].Date()};
            k.weighted = Carried_Weighted(k);
            if (!rows.empty() && !(k == key)) {
                Holding(key, rows);
                rows.clear();
            }
            key = k;
            rows.push_back(Carry_Row_Of(rs));
        }
        if (!rows.empty()) Holding(key, rows);
    }

private:
    Connection& c_;
    const int company_;
    QStringList& out_;
    Row_Words words_;
    std::map<std::pair<int, QDate>, Calendar_Year> years_;  // (company, its last day)
    std::set<std::tuple<int, QString, QDate>> told_;       // the carries whose year's status was named
    bool methodNamed_ = false;                              // a lot of the holding's carry named valued by the other method

    std::map<int, orv::server::Equity_Year_Methods> methods_;                         // by company, read once


    // A carry was valued by the method of the year it closes: its closing
    // sales' (the day asked as of a closing sale, not of the year its lots
    // open), whatever the company's method is now.
    bool Carried_Weighted(const Carry_Key& k) {
        auto it = methods_.find(k.company);
        if (it == methods_.end()) it = methods_.emplace(k.company, orv::server::Read_Equity_Year_Methods(c_, k.company)).first;
        return orv::server::Method_Of_Day(it->second, k.group, k.day).Weighted();
    }

    // A carry's rows on a year's last day: its closing sales and the lots
    // they carried, each equity's and day's together in the order their
    // ids were drawn.
    void Open_Carry_Rows(Recordset& rs) {
        // A closing sale's old lot is left with what its rows leave of it:
        // the carry sells it whole.
        rs.Open(QStringLiteral("SELECT r.ET_TRXID, r.ET_COMPANY, r.ET_EQUITYGRP, r.ET_EQUITY_ID, r.ET_EQCONTRACT_DATE,"
                               " r.ET_EQUITY_TRX, r.ET_QTY, r.ET_AMOUNT, r.ET_COST, r.ET_COST_WTAVG, r.ET_LINK_TRXID,"
                               " r.ET_RATE, r.ET_ORGPUR_RATE, k.CR_TRXID, k.CR_COMPANY, k.CR_LINK_TRXID, k.CR_VALUATION_ID,"
                               " k.CR_ORGRATE, k.CR_MKTRATE, k.CR_LOWERRATE, k.CR_RATE, u.CU_TRXID, d.ED_ID, d.ED_NAME, d.ED_ORGRATE,"
                               " d.ED_MKTRATE, d.ED_LOWERRATE, CASE WHEN r.ET_EQUITY_TRX = 'S' THEN (SELECT ") +
                    orv::money::Sum_Shares_Sql(QStringLiteral("CASE WHEN o.ET_EQUITY_TRX = 'P' THEN o.ET_QTY ELSE -o.ET_QTY END")) +
                    QStringLiteral(" FROM ZB_EQUITY_TRX o WHERE o.ET_LINK_TRXID = r.ET_LINK_TRXID) END AS OLD_LEFT"
                                   " FROM ZB_EQUITY_TRX r"
                                   " LEFT JOIN ZB_EQUITY_CARRIED_RATES k ON r.ET_EQUITY_TRX = 'P' AND k.CR_TRXID = r.ET_TRXID"
                                   " LEFT JOIN ZB_EQUITY_CARRIED_UPGRADED u ON u.CU_TRXID = k.CR_TRXID"
                                   " LEFT JOIN ZB_FIN_EQUITY_VALUATION_DET d ON d.ED_ID = k.CR_VALUATION_ID"
                                   " AND d.ED_LINKTRXID = k.CR_LINK_TRXID"
                                   " WHERE ") +
                    orv::server::Carried_Row_Sql(QStringLiteral("r")) +
                    QStringLiteral(" AND r.ET_QTY > 0 AND EXISTS (SELECT 1 FROM ZB_FIN_CALENDER y WHERE y.GC_COMPANY = r.ET_COMPANY"
                                   " AND y.GC_YEAR_END_DATE = r.ET_EQCONTRACT_DATE)"
                                   " AND (r.ET_EQUITY_TRX = 'S' OR (r.ET_EQUITY_TRX = 'P' AND r.ET_TRXID = r.ET_LINK_TRXID))") +
                    By_Company(company_, QStringLiteral("r.ET_COMPANY")) +
                    QStringLiteral(" ORDER BY r.ET_COMPANY, r.ET_EQUITYGRP, r.ET_EQUITY_ID, r.ET_EQCONTRACT_DATE, r.ET_TRXID"),
                Company_Param(company_));
    }

    static Carry_Row Carry_Row_Of(const Recordset& rs) {
        Carry_Row r;
        r.id = rs["ET_TRXID"].Lng();
        r.sale = rs["ET_EQUITY_TRX"].Str() == QLatin1String("S");
        r.units = Share_Units(rs["ET_QTY"].Figure());
        r.amount = rs["ET_AMOUNT"].Paise();
        if (!rs["ET_COST"].IsNull()) r.cost = rs["ET_COST"].Paise();
        if (!rs["ET_COST_WTAVG"].IsNull()) r.costWtavg = rs["ET_COST_WTAVG"].Paise();
        r.lot = rs["ET_LINK_TRXID"].Lng();
        if (r.sale && !rs["OLD_LEFT"].IsNull()) r.left = rs["OLD_LEFT"].Lng();
        r.recorded = !rs["CR_TRXID"].IsNull();
        r.upgraded = r.recorded && !rs["CU_TRXID"].IsNull();
        const auto rate = [&](const char* column) {
            return rs[column].IsNull() ? std::optional<Figure>() : std::optional<Figure>(rs[column].Figure());
        };
        r.rate = rate("CR_RATE");
        r.recordCompany = rs["CR_COMPANY"].IsNull() ? 0 : rs["CR_COMPANY"].Int();
        r.recordLot = rs["CR_LINK_TRXID"].IsNull() ? 0 : rs["CR_LINK_TRXID"].Lng();
        r.valuation = rs["CR_VALUATION_ID"].IsNull() ? 0 : rs["CR_VALUATION_ID"].Lng();
        r.orgRate = rate("CR_ORGRATE");
        r.marketRate = rate("CR_MKTRATE");
        r.lowerRate = rate("CR_LOWERRATE");
        r.saved = !rs["ED_ID"].IsNull();
        if (r.saved) r.valuationName = rs["ED_NAME"].Str();
        r.savedOrg = rate("ED_ORGRATE");
        r.savedMarket = rate("ED_MKTRATE");
        r.savedLower = rate("ED_LOWERRATE");
        r.ownRate = rate("ET_RATE");
        r.ownOrgRate = rate("ET_ORGPUR_RATE");
        return r;
    }

    void Read_Years() {
        Recordset rs(c_);
        rs.Open(QStringLiteral("SELECT GC_COMPANY, GC_YEAR, GC_YEAR_END_DATE, %1 FROM ZB_FIN_CALENDER WHERE GC_YEAR_END_DATE IS NOT NULL")
                        .arg(orv::server::Equity_Year_Status_Columns_Sql()) +
                    By_Company(company_, QStringLiteral("GC_COMPANY")),
                Company_Param(company_));
        for (; !rs.Eof(); rs.MoveNext()) {
            auto [y, fresh] = years_.try_emplace({rs["GC_COMPANY"].Int(), rs["GC_YEAR_END_DATE"].Date()});
            y->second.year = rs["GC_YEAR"].Str();
            for (const QString& g : orv::server::Equity_Year_Groups) {
                const bool closed = rs[orv::server::Equity_Year_Status_Column(g)].Str() == QLatin1String("C");
                // closed once any of its rows says so (server::Equity_Year_Closed)
                auto [c, first] = y->second.closed.try_emplace(g, closed);
                if (!first) c->second = c->second || closed;
            }
            (void)fresh;
        }
    }

    const Calendar_Year* Year_Of(const Carry_Key& k) const {
        const auto y = years_.find({k.company, k.day});
        return y == years_.end() ? nullptr : &y->second;
    }

    // A carry closes its group's year: a carried year open again takes
    // trades the carry never carried.
    void Year_Closed(const Carry_Key& k) {
        const Calendar_Year* y = Year_Of(k);
        if (!y || !told_.insert({k.company, k.group, k.day}).second) return;
        const auto closed = y->closed.find(k.group);
        if (closed == y->closed.end() || closed->second) return;
        out_ << QStringLiteral("Equity year %1 of company %2 is open for group %3, though the carry of %4 carried it")
                    .arg(y->year)
                    .arg(k.company)
                    .arg(k.group, Contract_Day_Words(k.day));
    }

    // The rows of one equity and day: a carry's when it has a closing sale
    // (the lots of no document of a day without one are none of a carry's).
    void Holding(const Carry_Key& k, const std::vector<Carry_Row>& rows) {
        const Carry_Pairs p = Pair_Carry_Rows(rows);
        if (p.pairs.empty() && p.sales.empty()) return;
        methodNamed_ = false;
        Year_Closed(k);
        const QString carry = QStringLiteral("The carry of %1").arg(Contract_Day_Words(k.day));
        Unpaired(k, carry, p);
        for (const auto& [s, l] : p.pairs) Paired(k, carry, *s, *l);
    }

    // A closing sale that carried no lot, and a lot that follows no closing
    // sale.
    void Unpaired(const Carry_Key& k, const QString& carry, const Carry_Pairs& p) {
        for (const Carry_Row* s : p.sales) {
            out_ << QStringLiteral("%1 sold %2 shares of %3 from %4 and carried none (closing sale %5 of company %6)")
                        .arg(carry, Shares_Text(s->units), words_.Equity(k.equity), words_.Lot(s->lot))
                        .arg(s->id)
                        .arg(k.company);
            Sold_Whole(k, carry, *s);
        }
        for (const Carry_Row* l : p.lots)
            out_ << QStringLiteral("Lot %1 carried forward of %2 on %3 (%4 shares, company %5) follows no closing sale of the "
                                   "carry")
                        .arg(l->id)
                        .arg(words_.Equity(k.equity), Contract_Day_Words(k.day), Shares_Text(l->units))
                        .arg(k.company);
    }

    // A closing sale and the lot it carried: of its shares, at its value.
    void Paired(const Carry_Key& k, const QString& carry, const Carry_Row& s, const Carry_Row& l) {
        Sold_Whole(k, carry, s);
        if (s.units != l.units) {
            out_ << QStringLiteral("%1 sold %2 shares of %3 from %4 and carried %5 of the %2 shares it sold (lot %6 of "
                                   "company %7)")
                        .arg(carry, Shares_Text(s.units), words_.Equity(k.equity), words_.Lot(s.lot), Shares_Text(l.units))
                        .arg(l.id)
                        .arg(k.company);
            return;
        }
        Value(k, s, l);
        Record(k, s, l);
    }

    // A carried lot's record: every lot a carry opened since carries
    // recorded their rates has one, the upgrade recorded the older ones by
    // name. It names the lot's company and the old lot its closing sale
    // took, the rate it valued the lot at as the sheet works it out from the
    // rates it recorded, the saved valuation it ran from as it stands, and
    // the lot stands at its rates.
    void Record(const Carry_Key& k, const Carry_Row& s, const Carry_Row& l) {
        const QString lot = QStringLiteral("Lot %1 carried forward of %2 on %3 from %4")
                                .arg(l.id)
                                .arg(words_.Equity(k.equity), Contract_Day_Words(k.day), words_.Lot(s.lot));
        if (!l.recorded) {
            out_ << lot + QStringLiteral(" has no record of the rates the carry valued it at");
            return;
        }
        if (l.recordCompany != k.company)
            out_ << lot + QStringLiteral(" is of company %1; its record is of company %2").arg(k.company).arg(l.recordCompany);
        if (l.upgraded) return;  // the upgrade recorded an older carry's lot as it stood
        if (l.recordLot != s.lot) {
            out_ << lot + QStringLiteral(" is recorded as carried from %1")
                              .arg(l.recordLot ? words_.Lot(l.recordLot) : QStringLiteral("no lot"));
            return;
        }
        Recorded_Rates(k, lot, l);
        Saved_Valuation(lot, l);
        Own_Rates(k, lot, s, l);
    }

    // Two rates alike to the four decimals a lot's rate keeps, or both none.
    static bool Same_Rate(const std::optional<Figure>& a, const std::optional<Figure>& b) {
        return a.has_value() == b.has_value() && (!a || a->Units(Lot_Rate_Scale) == b->Units(Lot_Rate_Scale));
    }

    // The rates a carry of the method records: first in, first out the
    // lower of the sheet's Org Rate and Market Rate, valued at it; at
    // weighted average the sheet's lower rate as recorded, valued at the
    // market rate.
    static std::pair<std::optional<Figure>, std::optional<Figure>> Rates_Of_Method(bool weighted, const Carry_Row& l) {
        if (weighted) return {l.lowerRate, l.marketRate};
        if (!l.orgRate) return {l.lowerRate, l.rate};
        const std::optional<Figure> lower =
            !l.marketRate || l.marketRate->Units(Lot_Rate_Scale) > l.orgRate->Units(Lot_Rate_Scale) ? l.orgRate : l.marketRate;
        return {lower, lower};
    }

    // The rate a carry valued a lot at is the sheet's, by the method its year
    // is recorded closed under: rates recorded by the other method's rule
    // say the year's record and its carry disagree.
    void Recorded_Rates(const Carry_Key& k, const QString& lot, const Carry_Row& l) {
        const auto text = [](const std::optional<Figure>& r) {
            return r ? orv::typed::Figure_Text(Figure{r->Units(Lot_Rate_Scale), Lot_Rate_Scale}) : QStringLiteral("none");
        };
        const auto same = Same_Rate;
        const auto [lower, rate] = Rates_Of_Method(k.weighted, l);
        if (same(lower, l.lowerRate) && same(rate, l.rate)) return;
        const auto [otherLower, otherRate] = Rates_Of_Method(!k.weighted, l);
        if (same(otherLower, l.lowerRate) && same(otherRate, l.rate)) {
            if (!methodNamed_)
                Method_Named(k, QStringLiteral("recorded the rates of lot %1 of %2 as a carry %3 records them")
                                    .arg(l.id)
                                    .arg(words_.Equity(k.equity), Method_Words(!k.weighted)));
            return;
        }
        if (!same(lower, l.lowerRate))
            out_ << lot + QStringLiteral(" is recorded at a lower rate of %1; the Org Rate of %2 and the Market Rate of %3 "
                                         "it recorded make it %4")
                              .arg(text(l.lowerRate), text(l.orgRate), text(l.marketRate), text(lower));
        else if (!same(rate, l.rate))
            out_ << lot + QStringLiteral(" is recorded as valued at %1; the rates it recorded (Org Rate %2, Market Rate %3) "
                                         "make it %4")
                              .arg(text(l.rate), text(l.orgRate), text(l.marketRate), text(rate));
    }

    // A saved valuation a carry ran from keeps the rates the carry recorded.
    void Saved_Valuation(const QString& lot, const Carry_Row& l) {
        if (!l.valuation) return;
        const auto same = Same_Rate;
        if (!l.saved)
            out_ << lot + QStringLiteral(" was carried from saved valuation %1, which no longer holds a row of its old lot")
                              .arg(l.valuation);
        else if (!same(l.savedOrg, l.orgRate) || !same(l.savedMarket, l.marketRate) || !same(l.savedLower, l.lowerRate))
            out_ << lot + QStringLiteral(" was carried from saved valuation %1 (id %2), whose rates of its old lot no longer "
                                         "agree with the rates the carry recorded from it")
                              .arg(l.valuationName)
                              .arg(l.valuation);
    }

    // A lot stands at its rates: first in, first out the rate the carry
    // valued it at (its old lot's without one); at weighted average its
    // market rate where it stands at its value at that rate, the rate of
    // what it stands at otherwise; and the original rate its old lot had.
    void Own_Rates(const Carry_Key& k, const QString& lot, const Carry_Row& s, const Carry_Row& l) {
        std::optional<Figure> rate;
        if (!k.weighted) rate = l.rate ? l.rate : s.ownRate;
        else if (l.rate && orv::money::ProductPaise(Figure{l.units, Share_Scale}, *l.rate) == l.amount) rate = l.rate;
        else rate = orv::server::Wtavg_Holding{l.units, l.amount}.Rate();
        const auto units = [](const std::optional<Figure>& r) { return r ? std::optional<qint64>(r->Units(Lot_Rate_Scale)) : std::nullopt; };
        const auto text = [&](const std::optional<Figure>& r) {
            return r ? orv::typed::Figure_Text(Figure{*units(r), Lot_Rate_Scale}) : QStringLiteral("none");
        };
        if (rate && units(rate) != units(l.ownRate))
            out_ << lot + QStringLiteral(" stands at a rate of %1; its record makes it %2").arg(text(l.ownRate), text(rate));
        const std::optional<Figure> original = s.ownOrgRate ? s.ownOrgRate : s.ownRate;
        if (original && units(original) != units(l.ownOrgRate))
            out_ << lot + QStringLiteral(" has an original rate of %1; its old lot's is %2").arg(text(l.ownOrgRate), text(original));
    }

    // The carry sells each open lot whole: its closing sale takes every
    // share the old lot's rows leave, so that nothing of the carried year
    // is left behind the lot it carried.
    void Sold_Whole(const Carry_Key& k, const QString& carry, const Carry_Row& sale) {
        if (sale.left == 0) return;
        out_ << QStringLiteral("%1 sold %2 shares of %3 from %4, which it left holding %5 shares (closing sale %6 of company %7)")
                    .arg(carry, Shares_Text(sale.units), words_.Equity(k.equity), words_.Lot(sale.lot), Shares_Text(sale.left))
                    .arg(sale.id)
                    .arg(k.company);
    }

    // A carried lot stands at exactly its value: the lower of its cost share
    // and its shares at the rate the carry recorded it valued the lot at;
    // without a recorded rate, at its cost share.
    void Value(const Carry_Key& k, const Carry_Row& sale, const Carry_Row& lot) {
        const std::optional<qint64> share = k.weighted ? sale.costWtavg : sale.cost;
        const std::optional<qint64> value = Valued(Method_Of(k.weighted), sale, lot);
        if (value && lot.amount == *value) return;
        // Valued by the other method than the year's recorded one: the
        // year's record and its carry disagree.
        const std::optional<qint64> other = Valued(Method_Of(!k.weighted), sale, lot);
        if (other && lot.amount == *other) {
            Method_Named(k, QStringLiteral("valued lot %1 of %2 %3, at %4")
                                .arg(lot.id)
                                .arg(words_.Equity(k.equity), Method_Words(!k.weighted), PaiseText(lot.amount)));
            return;
        }
        if (!share) return;  // a closing sale without its cost is named by the holding's own check
        QString text = QStringLiteral("Lot %1 carried forward of %2 on %3 from %4 stands at %5")
                           .arg(lot.id)
                           .arg(words_.Equity(k.equity), Contract_Day_Words(k.day), words_.Lot(sale.lot), PaiseText(lot.amount));
        if (lot.amount > *share) {
            // a weighted lot dearer than its share is its holding's own check's
            if (!k.weighted) out_ << text + QStringLiteral(", above its cost share of %1").arg(PaiseText(*share));
            return;
        }
        if (lot.amount < *share) text += QStringLiteral(", below its cost share of %1").arg(PaiseText(*share));
        if (!lot.rate)
            out_ << text + QStringLiteral(", and no market rate is recorded for it");
        else if (k.weighted)
            out_ << text + QStringLiteral(", and not at its market value of %1").arg(PaiseText(*value));
        else
            out_ << text + QStringLiteral(", and not at its value of %1 at the rate of %2 the carry recorded")
                               .arg(PaiseText(*value), orv::typed::Figure_Text(Figure{lot.rate->Units(Lot_Rate_Scale), Lot_Rate_Scale}));
    }

    // What a lot is worth by a cost share: the lower of the share and its
    // shares at its recorded rate. A carry before carries recorded their
    // rates valued a lot at its shares at the sheet's rate: the upgrade
    // recorded such a lot, by name, at that rate, and it stands at it up to
    // its cost share and the paisa that rate's four decimals may pass it by.
    static std::optional<qint64> Valued(const orv::server::Valuation_Method& method, const Carry_Row& sale, const Carry_Row& lot) {
        // a closing sale the method has not costed carried nothing by it
        const std::optional<qint64> share = method.Weighted() ? sale.costWtavg : sale.cost;
        if (!share) return std::nullopt;
        if (lot.upgraded && lot.rate) {
            const std::optional<qint64> atRate = orv::money::ProductPaise(Figure{lot.units, Share_Scale}, *lot.rate);
            if (atRate && *atRate <= *share + 1) return atRate;
        }
        return method.Carried_Lot_Value(lot.units, lot.rate, sale.cost, sale.costWtavg);
    }
    static orv::server::Valuation_Method Method_Of(bool weighted) {
        return weighted ? orv::server::Valuation_Method::Weighted_Average() : orv::server::Valuation_Method::First_In_First_Out();
    }

    // The carry did `what` by the other method than its year's recorded one.
    void Method_Named(const Carry_Key& k, const QString& what) {
        methodNamed_ = true;
        const Calendar_Year* y = Year_Of(k);
        out_ << QStringLiteral("The carry of %1 %2; equity year %3 of company %4 is recorded closed %5 for group %6")
                    .arg(Contract_Day_Words(k.day), what, y ? y->year : QString())
                    .arg(k.company)
                    .arg(Method_Words(k.weighted), k.group);
    }
};

} // namespace

void Check_Carry_Ties(Connection& c, int company, QStringList& out) { Carry_Check(c, company, out).Run(); }

// ---- a document's lines and their lot rows

namespace {

// A line's lot rows are contracted on its day, of its group and of its
// document's company: a row moved to another day, group or company leaves
// its line's holding short of it.
template <typename Name>
void Same_Place(const QDate& day, const QString& group, int company, const std::set<QDate>& days,
                const std::set<QString>& groups, const std::set<int>& companies, const Name& name, QStringList& out) {
    if (day.isValid() && days != std::set<QDate>{day}) {
        QStringList on;
        for (const QDate& d : days) on << Contract_Day_Words(d);
        out << QStringLiteral("%1 is contracted %2; its lot rows are contracted %3")
                   .arg(name(), Contract_Day_Words(day), on.join(QStringLiteral(", ")));
    }
    if (!group.isEmpty() && groups != std::set<QString>{group}) {
        QStringList of;
        for (const QString& g : groups) of << QStringLiteral("\"%1\"").arg(g);
        out << QStringLiteral("%1 is of equity group \"%2\"; its lot rows are of group %3")
                   .arg(name(), group, of.join(QStringLiteral(", ")));
    }
    if (company && companies != std::set<int>{company}) {
        QStringList of;
        for (const int co : companies) of << QString::number(co);
        out << QStringLiteral("%1 is of company %2; its lot rows are of company %3")
                   .arg(name())
                   .arg(company)
                   .arg(of.join(QStringLiteral(", ")));
    }
}

using Line_Key = std::pair<qint64, qint64>;  // a document and its line

struct Trade_Line {
    QString side;
    qint64 equity = 0;
    qint64 units = 0;
    qint64 signedAmount = 0;  // debits positive
    bool debit = false;
    QDate day;
    QString group;
    int company = 0;
    bool inventory = false;
    bool bill = false;    // of a broker bill (the trade import's too)
    qint64 reverses = 0;  // a reversal's line: the document it reverses (TM_REV_TRXID)
};

// A sale row as its line's proceeds and its reversal's copies weigh it.
struct Sale_Row {
    qint64 id = 0, lot = 0, units = 0, amount = 0, cost = 0;
};

// What the lot rows naming one line hold together.
struct Line_Rows {
    std::set<qint64> equities;
    std::set<QString> sides;
    std::set<QDate> days;
    std::set<QString> groups;
    std::set<int> companies;
    qint64 units = 0;
    qint64 amount = 0;  // the purchase rows' amounts
    qint64 first = 0;   // the first row's id
    QDate day;
    bool copies = true;  // every row a reversal's copy
    std::vector<Sale_Row> sales;  // its sale rows, in the order drawn
};

using Trade_Lines = std::map<Line_Key, Trade_Line>;
using Lot_Rows = std::map<Line_Key, Line_Rows>;

// The trade lines on an inventory GL code, and those of the documents that
// have lot rows: two reads by the ledger's indexes, not a pass over every
// line.
Trade_Lines Read_Trade_Lines(Connection& c, int company) {
    Trade_Lines lines;
    const QString read = QStringLiteral(
        "SELECT t.TM_TRXID, t.TM_SRNO, t.TM_EQUITY_TRX, t.TM_EQUITY_ID, t.TM_QTY, t.TM_AMOUNT_CONVERTED, t.TM_DRCR_FLG,"
        " t.TM_EQCONTRACT_DATE, t.TM_EQUITYGRP, t.TM_SRC_COMPANY, t.TM_REV_TRXID, g.GM_MAINTAIN_INV, x.TRX_DOCCODE"
        " FROM ZB_FIN_TRXMAIN t %1 ZB_GLMST g ON g.GM_GLCODE = t.TM_GLCODE%2 LEFT JOIN ZB_TRXTYPE x"
        " ON x.TRX_COMPANY = t.TM_SRC_COMPANY AND x.TRX_TYPE = t.TM_TRXTYPE"
        " WHERE t.TM_EQUITY_TRX IN ('P', 'S')%3%4");
    const QString byCompany = By_Company(company, QStringLiteral("t.TM_SRC_COMPANY"));
    Recordset rs(c);
    for (const QString& sql :
         {read.arg(QStringLiteral("JOIN"), QStringLiteral(" AND g.GM_MAINTAIN_INV = 'Y'"), QString(), byCompany),
          read.arg(QStringLiteral("LEFT JOIN"), QString(),
                   QStringLiteral(" AND t.TM_TRXID IN (SELECT e.ET_TRXID_MAIN FROM ZB_EQUITY_TRX e WHERE e.ET_TRXID_MAIN IS NOT NULL%1)")
                       .arg(By_Company(company, QStringLiteral("e.ET_COMPANY"))),
                   byCompany)}) {
        QVariantList params = Company_Param(company);
        if (sql.count(QLatin1Char('?')) > params.size()) params << Company_Param(company);
        rs.Open(sql, params);
        for (; !rs.Eof(); rs.MoveNext()) {
            Trade_Line& l = lines[{rs["TM_TRXID"].Lng(), rs["TM_SRNO"].Lng()}];
            l.side = rs["TM_EQUITY_TRX"].Str();
            l.equity = rs["TM_EQUITY_ID"].Lng();
            l.units = rs["TM_QTY"].IsNull() ? 0 : Share_Units(rs["TM_QTY"].Figure());
            l.debit = rs["TM_DRCR_FLG"].Str() == QLatin1String("D");
            l.signedAmount = rs["TM_AMOUNT_CONVERTED"].Paise() * (l.debit ? 1 : -1);
            l.day = rs["TM_EQCONTRACT_DATE"].Date();
            l.group = rs["TM_EQUITYGRP"].Str().trimmed();
            l.company = rs["TM_SRC_COMPANY"].Int();
            l.inventory = rs["GM_MAINTAIN_INV"].Str() == QLatin1String("Y");
            l.bill = rs["TRX_DOCCODE"].Str().trimmed() == QString::number(orv::server::Bill_Doc_Code);
            l.reverses = rs["TM_REV_TRXID"].IsNull() ? 0 : rs["TM_REV_TRXID"].Lng();
        }
    }
    return lines;
}

// The lot rows of a document, by the line they name.
Lot_Rows Read_Lot_Rows(Connection& c, int company) {
    Lot_Rows rows;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT e.ET_TRXID, e.ET_TRXID_MAIN, e.ET_SRNO_MAIN, e.ET_EQUITY_TRX, e.ET_EQUITY_ID, e.ET_AMOUNT,"
                           " e.ET_COST, e.ET_LINK_TRXID, e.ET_EQCONTRACT_DATE, e.ET_EQUITYGRP, e.ET_COMPANY, ") +
                orv::server::Row_Facts_Sql(QStringLiteral("e"), orv::server::Reversal::Unread) +
                QStringLiteral(" FROM ZB_EQUITY_TRX e WHERE e.ET_TRXID_MAIN IS NOT NULL") +
                By_Company(company, QStringLiteral("e.ET_COMPANY")) + QStringLiteral(" ORDER BY e.ET_TRXID"),
            Company_Param(company));
    for (; !rs.Eof(); rs.MoveNext()) {
        Line_Rows& r = rows[{rs["ET_TRXID_MAIN"].Lng(), rs["ET_SRNO_MAIN"].Lng()}];
        const QString side = rs["ET_EQUITY_TRX"].Str();
        r.equities.insert(rs["ET_EQUITY_ID"].Lng());
        r.sides.insert(side);
        r.days.insert(rs["ET_EQCONTRACT_DATE"].Date());
        r.groups.insert(rs["ET_EQUITYGRP"].Str().trimmed());
        r.companies.insert(rs["ET_COMPANY"].Int());
        const orv::server::Row_Facts facts = orv::server::Read_Row_Facts(rs);
        r.units += facts.qtyUnits;
        r.copies = r.copies && orv::server::Is_Reversal_Copy(facts);
        if (side == QLatin1String("P")) r.amount += rs["ET_AMOUNT"].Paise();
        else
            r.sales.push_back({rs["ET_TRXID"].Lng(), rs["ET_LINK_TRXID"].Lng(), facts.qtyUnits, rs["ET_AMOUNT"].Paise(),
                               rs["ET_COST"].Paise()});
        if (!r.first) {
            r.first = rs["ET_TRXID"].Lng();
            r.day = rs["ET_EQCONTRACT_DATE"].Date();
        }
    }
    return rows;
}

QString Sold_Words(const QString& side, bool line) {
    return side == QLatin1String("S") ? (line ? QStringLiteral("sold") : QStringLiteral("sell"))
                                      : (line ? QStringLiteral("bought") : QStringLiteral("buy"));
}

// A trade line as the user knows it, named only when there is a finding:
// the words cost a read a document.
struct Trade_Line_Name {
    Row_Words& words;
    const Line_Key& key;
    const Trade_Line& line;
    QString operator()() const {
        return QStringLiteral("%1 line %2/%3 (%4)")
            .arg(line.side == QLatin1String("S") ? QStringLiteral("Sale") : QStringLiteral("Purchase"))
            .arg(key.first)
            .arg(key.second)
            .arg(words.Of(key.first, key.second, line.equity, line.day));
    }
};

// A line's rows are of its equity, place and side, and together of its
// shares; a purchase's lot stands at the line's amount.
void Judge_Line_Rows(Row_Words& words, const Trade_Line_Name& name, const Trade_Line& l, const Line_Rows& got,
                     QStringList& out) {
    if (got.equities != std::set<qint64>{l.equity}) {
        QStringList of;
        for (const qint64 e : got.equities) of << words.Equity(e);
        out << QStringLiteral("%1 is of %2; its lot rows are of %3").arg(name(), words.Equity(l.equity), of.join(QStringLiteral(", ")));
    }
    Same_Place(l.day, l.group, l.company, got.days, got.groups, got.companies, name, out);
    if (got.sides != std::set<QString>{l.side})
        out << QStringLiteral("%1 %2 shares; its lot rows %3")
                   .arg(name(), Sold_Words(l.side, true),
                        got.sides.count(l.side) ? QStringLiteral("both buy and sell") : Sold_Words(*got.sides.begin(), false));
    // A reversal's copies take back the shares its document's line
    // bought or sold: some reversals repeat the line's shares as they
    // were, the bill's negates them.
    else if (got.units != l.units && !(got.copies && got.units == -l.units))
        out << QStringLiteral("%1 %2 %3 shares; its lot rows %4 %5")
                   .arg(name(), Sold_Words(l.side, true), Shares_Text(l.units), Sold_Words(l.side, false), Shares_Text(got.units));
    // A purchase lot stands at the line's amount: a debit buying (a
    // journal's credit buys at nothing), or a reversal's copies taking
    // the amount back, whichever side the reversal's line is on.
    const qint64 amount = l.signedAmount < 0 ? -l.signedAmount : l.signedAmount;
    const bool priced = (got.units > 0 && l.debit) || (got.copies && got.amount != 0);
    if (l.side == QLatin1String("P") && got.sides == std::set<QString>{l.side} && priced &&
        (got.units > 0 ? got.amount : -got.amount) != amount)
        out << QStringLiteral("%1 %2 %3 shares for %4; its lot stands at %5")
                   .arg(name(), Sold_Words(l.side, true), Shares_Text(l.units), PaiseText(amount),
                        PaiseText(got.amount < 0 ? -got.amount : got.amount));
}

// A sale's rows share its proceeds by their shares, split by running totals
// (orv::money::Split_By_Shares, in the order they were drawn), as its lot
// panel staged them: a bill's line books the proceeds where it is not at its
// rows' cost (a first-in first-out bill books the cost and keeps its
// proceeds on its rows alone).
void Judge_Proceeds(const Trade_Line_Name& name, const Trade_Line& l, const Line_Rows& got, QStringList& out) {
    if (l.side != QLatin1String("S") || got.sales.empty() || got.copies) return;
    std::vector<qint64> units;
    qint64 proceeds = 0, cost = 0;
    for (const Sale_Row& r : got.sales) {
        if (r.units <= 0) return;  // a copy among them is the copies' tie
        units.push_back(r.units);
        proceeds += r.amount;
        cost += r.cost;
    }
    const bool atProceeds = l.bill && -l.signedAmount != cost;
    const qint64 whole = atProceeds ? -l.signedAmount : proceeds;
    const std::vector<qint64> split = orv::money::Split_By_Shares(whole, units);
    QStringList off;
    for (size_t i = 0; i < split.size(); ++i)
        if (split[i] != got.sales[i].amount)
            off << QStringLiteral("row %1 at %2 where its share is %3")
                       .arg(got.sales[i].id)
                       .arg(PaiseText(got.sales[i].amount), PaiseText(split[i]));
    if (!off.isEmpty())
        out << QStringLiteral("%1 sold %2 shares for %3; its lot rows' proceeds split it otherwise: %4")
                   .arg(name(), Shares_Text(l.units < 0 ? -l.units : l.units), PaiseText(whole), off.join(QStringLiteral(", ")));
}

// A reversal's copies mirror the rows of the sale they take back, row for
// row: each of the same lot, its shares, proceeds and cost negated.
void Judge_Copies(Row_Words& words, const Trade_Line_Name& name, const Line_Key& key, const Trade_Line& l, const Line_Rows& got,
                  const Trade_Lines& lines, const Lot_Rows& rows, QStringList& out) {
    if (l.side != QLatin1String("S") || !got.copies || got.sales.empty() || !l.reverses) return;
    const auto original = rows.find({l.reverses, key.second});
    if (original == rows.end() || original->second.copies) return;
    std::multiset<std::tuple<qint64, qint64, qint64, qint64>> taken;
    for (const Sale_Row& r : original->second.sales) taken.insert({r.lot, r.units, r.amount, r.cost});
    // named only on a finding: the words cost a read of the document
    const auto sale = [&] {
        const auto of = lines.find({l.reverses, key.second});
        const QString named = of == lines.end() ? QStringLiteral("sale line %1/%2").arg(l.reverses).arg(key.second)
                                                : Trade_Line_Name{words, of->first, of->second}();
        return Within_Sentence(named);
    };
    for (const Sale_Row& r : got.sales) {
        const auto m = taken.find({r.lot, -r.units, -r.amount, -r.cost});
        if (m != taken.end()) {
            taken.erase(m);
            continue;
        }
        out << QStringLiteral("%1 takes back %2 shares of %3 at %4 (cost %5) by row %6, which no row of %7 took")
                   .arg(name(), Shares_Text(-r.units), words.Lot(r.lot), PaiseText(-r.amount), PaiseText(-r.cost))
                   .arg(r.id)
                   .arg(sale());
    }
}

// Rows whose line is gone from a document the ledger holds; a document
// gone whole leaves the ledger's balances short of it, which its own
// checks name.
void Name_Rows_Without_Line(Connection& c, Row_Words& words, const Trade_Lines& lines, const Lot_Rows& rows,
                            QStringList& out) {
    std::map<qint64, bool> held;
    const auto in_ledger = [&](qint64 document) {
        const auto known = held.find(document);
        if (known != held.end()) return known->second;
        Recordset d(c);
        d.Open(QStringLiteral("SELECT COUNT(*) AS N FROM ZB_FIN_TRXMAIN WHERE TM_TRXID = ?"), {document});
        return held[document] = d["N"].Lng() > 0;
    };
    for (const auto& [key, r] : rows) {
        if (lines.count(key) || !in_ledger(key.first)) continue;
        const auto& [document, number] = key;
        const QString doc = words.Document(document);
        const qint64 equity = *r.equities.begin();
        out << QStringLiteral("Lot row %1 of %2 contracted %3 (%4 %5 shares) names line %6 of %7, which the ledger does not "
                              "hold as a trade")
                   .arg(r.first)
                   .arg(words.Equity(equity), Contract_Day_Words(r.day),
                        r.sides.count(QStringLiteral("S")) ? QStringLiteral("selling") : QStringLiteral("buying"),
                        Shares_Text(r.units))
                   .arg(number)
                   .arg(doc.isEmpty() ? QStringLiteral("document %1").arg(document) : doc);
    }
}

} // namespace

void Check_Document_Lots(Connection& c, int company, QStringList& out) {
    const Trade_Lines lines = Read_Trade_Lines(c, company);
    const Lot_Rows rows = Read_Lot_Rows(c, company);
    Row_Words words(c);
    for (const auto& [key, l] : lines) {
        const Trade_Line_Name name{words, key, l};
        const auto r = rows.find(key);
        if (r != rows.end()) {
            Judge_Line_Rows(words, name, l, r->second, out);
            Judge_Proceeds(name, l, r->second, out);
            Judge_Copies(words, name, key, l, r->second, lines, rows, out);
        }
        else if (l.inventory && l.units != 0)
            out << QStringLiteral("%1 %2 %3 shares and has no lot rows").arg(name(), Sold_Words(l.side, true), Shares_Text(l.units));
    }
    Name_Rows_Without_Line(c, words, lines, rows, out);
}

// ---- a weighted-average sale and its profit-and-loss journal

namespace {

using Sale_Key = std::pair<qint64, qint64>;  // a sale's document and line

struct Journal_Line {
    qint64 number = 0;
    Sale_Key sale;
    QString gl;
    qint64 net = 0;  // debits less credits
};

struct Journal {
    std::vector<Journal_Line> lines;
    std::vector<qint64> unrecorded;  // its lines that record no sale line
    bool standing = true;
    qint64 reversal = 0;  // the journal that reversed it (TM_REV_TRXID)
};

struct Sale {
    QString gl, plGl, type;
    qint64 equity = 0;
    QDate day;
    bool reversed = false;   // the line's document (TM_STATUS "R")
    std::set<qint64> named;  // the journals its rows name
};

using Journals = std::map<qint64, Journal>;  // the journals recorded
using Sales = std::map<Sale_Key, Sale>;

// The journals recorded as made for sale lines, line by line.
Journals Read_Journals(Connection& c, int company) {
    Journals journals;
    Recordset rs(c);
    // Every line of a journal that records any, with its record.
    rs.Open(QStringLiteral("SELECT j.TM_TRXID, j.TM_SRNO, p.PJ_TRXID, p.PJ_TRXID_MAIN, p.PJ_SRNO_MAIN, j.TM_GLCODE, j.TM_STATUS,"
                           " j.TM_REV_TRXID, j.TM_AMOUNT_CONVERTED, j.TM_DRCR_FLG FROM ZB_FIN_TRXMAIN j LEFT JOIN"
                           " ZB_EQUITY_PLJV_LINES p ON p.PJ_TRXID = j.TM_TRXID AND p.PJ_SRNO = j.TM_SRNO WHERE j.TM_TRXID IN"
                           " (SELECT r.PJ_TRXID FROM ZB_EQUITY_PLJV_LINES r)") +
                By_Company(company, QStringLiteral("j.TM_SRC_COMPANY")) + QStringLiteral(" ORDER BY j.TM_TRXID, j.TM_SRNO"),
            Company_Param(company));
    for (; !rs.Eof(); rs.MoveNext()) {
        Journal& j = journals[rs["TM_TRXID"].Lng()];
        if (rs["TM_STATUS"].Str() == QLatin1String("R")) {
            j.standing = false;
            if (!rs["TM_REV_TRXID"].IsNull()) j.reversal = rs["TM_REV_TRXID"].Lng();
        }
        if (rs["PJ_TRXID"].IsNull()) {
            j.unrecorded.push_back(rs["TM_SRNO"].Lng());
            continue;
        }
        const qint64 amount = rs["TM_AMOUNT_CONVERTED"].Paise();
        j.lines.push_back({rs["TM_SRNO"].Lng(), {rs["PJ_TRXID_MAIN"].Lng(), rs["PJ_SRNO_MAIN"].Lng()}, rs["TM_GLCODE"].Str(),
                           rs["TM_DRCR_FLG"].Str() == QLatin1String("D") ? amount : -amount});
    }
    return journals;
}

// The sale lines: those whose rows name a journal, and those a journal was
// recorded for.
Sales Read_Sales(Connection& c, int company, const Journals& journals) {
    Sales sales;
    const QString line = QStringLiteral(
        "SELECT t.TM_TRXID, t.TM_SRNO, t.TM_GLCODE, t.TM_EQUITYTYPE, t.TM_EQUITY_ID, t.TM_EQCONTRACT_DATE, q.EQ_GL_PL%1"
        " FROM ZB_FIN_TRXMAIN t LEFT JOIN ZB_EQUITY_TYPES q ON q.EQ_TYPE = t.TM_EQUITYTYPE%2");
    auto read = [&](Recordset& r, bool named) {
        for (; !r.Eof(); r.MoveNext()) {
            Sale& s = sales[{r["TM_TRXID"].Lng(), r["TM_SRNO"].Lng()}];
            s.gl = r["TM_GLCODE"].Str();
            s.plGl = r["EQ_GL_PL"].Str().trimmed();
            s.type = r["TM_EQUITYTYPE"].Str();
            s.equity = r["TM_EQUITY_ID"].Lng();
            s.day = r["TM_EQCONTRACT_DATE"].Date();
            if (named) s.named.insert(r["ET_TRXID_PLJV"].Lng());
        }
    };
    Recordset rs(c);
    rs.Open(line.arg(QStringLiteral(", e.ET_TRXID_PLJV"),
                     QStringLiteral(" JOIN (SELECT DISTINCT ET_TRXID_MAIN, ET_SRNO_MAIN, ET_TRXID_PLJV FROM ZB_EQUITY_TRX"
                                    " WHERE ET_EQUITY_TRX = 'S' AND ET_TRXID_PLJV IS NOT NULL%1) e ON e.ET_TRXID_MAIN = t.TM_TRXID"
                                    " AND e.ET_SRNO_MAIN = t.TM_SRNO")
                         .arg(By_Company(company, QStringLiteral("ET_COMPANY")))),
            Company_Param(company));
    read(rs, true);
    // the sales' documents a line of which is reversed, in one read
    rs.Open(QStringLiteral("SELECT DISTINCT TM_TRXID FROM ZB_FIN_TRXMAIN WHERE TM_STATUS = 'R' AND TM_TRXID IN (SELECT"
                           " e.ET_TRXID_MAIN FROM ZB_EQUITY_TRX e WHERE e.ET_EQUITY_TRX = 'S'%1)")
                .arg(By_Company(company, QStringLiteral("e.ET_COMPANY"))),
            Company_Param(company));
    std::set<qint64> reversed;
    for (; !rs.Eof(); rs.MoveNext()) reversed.insert(rs["TM_TRXID"].Lng());
    if (!journals.empty()) {
        rs.Open(line.arg(QString(), QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ZB_EQUITY_PLJV_LINES p WHERE p.PJ_TRXID_MAIN ="
                                                   " t.TM_TRXID AND p.PJ_SRNO_MAIN = t.TM_SRNO)%1")
                                        .arg(By_Company(company, QStringLiteral("t.TM_SRC_COMPANY")))),
                Company_Param(company));
        read(rs, false);
    }
    for (auto& [key, sale] : sales) sale.reversed = reversed.count(key.first) > 0;
    return sales;
}

// A journal of a document written since journals recorded their sales has
// its records: only the journals the upgrade could not record stand without
// (schema: ZB_EQUITY_PLJV_UNRECORDED).
std::set<qint64> Read_Unrecorded(Connection& c) {
    std::set<qint64> unrecorded;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT PU_TRXID FROM ZB_EQUITY_PLJV_UNRECORDED"));
    for (; !rs.Eof(); rs.MoveNext()) unrecorded.insert(rs["PU_TRXID"].Lng());
    return unrecorded;
}

// The journals sale rows name that record no sale line and that the upgrade
// did not keep as written before journals were recorded, among those the
// ledger holds: one read, of those journals only.
std::set<qint64> Held_Unrecorded(Connection& c, const Sales& sales, const Journals& journals, const std::set<qint64>& unrecorded) {
    QVariantList ids;
    for (const auto& [key, s] : sales)
        for (const qint64 id : s.named)
            if (!journals.count(id) && !unrecorded.count(id) && !ids.contains(id)) ids << id;
    std::set<qint64> held;
    if (ids.isEmpty()) return held;
    const orv::db::Sql_Filter which = orv::db::In(QStringLiteral("TM_TRXID"), ids);
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT TM_TRXID FROM ZB_FIN_TRXMAIN WHERE 1 = 1") + which.Sql(), which.Values());
    for (; !rs.Eof(); rs.MoveNext()) held.insert(rs["TM_TRXID"].Lng());
    return held;
}


// The ties of the sales and the journals read, judged both ways.
class Journal_Tie_Check {
public:
    Journal_Tie_Check(Connection& c, const Sales& sales, const Journals& journals, QStringList& out)
        : c_(c), sales_(sales), journals_(journals), out_(out), words_(c) {}

    // A sale names a journal made for it.
    void Sales_Name_Their_Journals() {
        const std::set<qint64> held = Held_Unrecorded(c_, sales_, journals_, Read_Unrecorded(c_));
        std::set<qint64> told;  // journals without records, each named once
        for (const auto& [key, s] : sales_)
            for (const qint64 id : s.named) {
                const auto j = journals_.find(id);
                if (j == journals_.end()) {
                    // (one the ledger does not hold is the weighted check's)
                    if (held.count(id) && told.insert(id).second)
                        out_ << QStringLiteral("%1 names %2, which records no sale line it was made for")
                                    .arg(orv::server::Capitalised(Sale_Name(key)), Journal_Name(id));
                    continue;
                }
                Made_For(key, id, j->second);
            }
    }

    // A journal made for a sale is named by it, while it stands, and its
    // other side is on the equity type's profit-and-loss GL code.
    void Journals_Tie_To_Their_Sales() {
        std::vector<qint64> reversals;
        for (const auto& [id, j] : journals_) {
            std::set<Sale_Key> madeFor;
            for (const Journal_Line& l : j.lines) {
                madeFor.insert(l.sale);
                Other_Side(id, l);
            }
            for (const qint64 line : j.unrecorded)
                out_ << QStringLiteral("%1 line %2 records no sale line it was made for, beside its lines that do")
                            .arg(orv::server::Capitalised(Journal_Name(id)))
                            .arg(line);
            if (!j.standing) {
                if (j.reversal) reversals.push_back(j.reversal);
                continue;
            }
            for (const Sale_Key& k : madeFor) {
                const auto s = sales_.find(k);
                if (s != sales_.end() && s->second.reversed)
                    out_ << QStringLiteral("%1, made for %2, stands while its document is reversed")
                                .arg(orv::server::Capitalised(Journal_Name(id)), Sale_Name(k));
                else if (s == sales_.end() || !s->second.named.count(id))
                    out_ << QStringLiteral("%1, made for %2, is named by none of its sale rows")
                                .arg(orv::server::Capitalised(Journal_Name(id)), Sale_Name(k));
            }
        }
        Reversals_Held(reversals);
    }

    // A journal marked reversed is reversed by a journal the ledger holds.
    void Reversals_Held(const std::vector<qint64>& reversals) {
        if (reversals.empty()) return;
        std::set<qint64> held;
        for (size_t from = 0; from < reversals.size(); from += 500) {
            const QVariantList part(reversals.begin() + static_cast<long>(from),
                                    reversals.begin() + static_cast<long>(std::min(reversals.size(), from + 500)));
            const orv::db::Sql_Filter which = orv::db::In(QStringLiteral("TM_TRXID"), part);
            Recordset rs(c_);
            rs.Open(QStringLiteral("SELECT DISTINCT TM_TRXID FROM ZB_FIN_TRXMAIN WHERE 1 = 1") + which.Sql(), which.Values());
            for (; !rs.Eof(); rs.MoveNext()) held.insert(rs["TM_TRXID"].Lng());
        }
        for (const auto& [id, j] : journals_) {
            if (j.standing || !j.reversal || held.count(j.reversal)) continue;
            QStringList madeFor;
            std::set<Sale_Key> seen;
            for (const Journal_Line& l : j.lines)
                if (seen.insert(l.sale).second) madeFor << Sale_Name(l.sale);
            out_ << QStringLiteral("%1, made for %2, is marked reversed by journal %3, which the ledger does not hold")
                        .arg(orv::server::Capitalised(Journal_Name(id)), madeFor.join(QStringLiteral(" and ")))
                        .arg(j.reversal);
        }
    }

private:
    Connection& c_;
    const Sales& sales_;
    const Journals& journals_;
    QStringList& out_;
    Row_Words words_;

    // A line of a document whose journal moved nothing for it (sold at its
    // weighted cost) names the document's journal all the same.
    void Made_For(const Sale_Key& key, qint64 id, const Journal& j) {
        std::set<Sale_Key> madeFor;
        bool ofDocument = false;
        for (const Journal_Line& l : j.lines) {
            madeFor.insert(l.sale);
            ofDocument = ofDocument || l.sale.first == key.first;
        }
        if (ofDocument) return;
        QStringList others;
        for (const Sale_Key& k : madeFor) others << Sale_Name(k);
        out_ << QStringLiteral("%1 names %2, which was made for %3")
                    .arg(orv::server::Capitalised(Sale_Name(key)), Journal_Name(id), others.join(QStringLiteral(" and ")));
    }

    void Other_Side(qint64 id, const Journal_Line& l) {
        const auto s = sales_.find(l.sale);
        if (s == sales_.end() || s->second.plGl.isEmpty() || l.gl == s->second.gl || l.gl == s->second.plGl) return;
        out_ << QStringLiteral("%1 line %2, made for %3, moves %4 %5 on GL %6: its other side belongs on GL %7, the "
                               "profit-and-loss GL code of equity type %8")
                    .arg(orv::server::Capitalised(Journal_Name(id)))
                    .arg(l.number)
                    .arg(Sale_Name(l.sale), PaiseText(l.net < 0 ? -l.net : l.net),
                         l.net < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"), l.gl, s->second.plGl,
                         s->second.type.trimmed());
    }

    QString Sale_Name(const Sale_Key& k) {
        const auto s = sales_.find(k);
        if (s != sales_.end())
            return QStringLiteral("sale line %1/%2 (%3)")
                .arg(k.first)
                .arg(k.second)
                .arg(words_.Of(k.first, k.second, s->second.equity, s->second.day));
        const QString doc = words_.Document(k.first);
        return QStringLiteral("sale line %1/%2%3")
            .arg(k.first)
            .arg(k.second)
            .arg(doc.isEmpty() ? QString() : QStringLiteral(" (%1 line %2)").arg(doc).arg(k.second));
    }

    QString Journal_Name(qint64 id) { return QStringLiteral("profit-and-loss journal ") + words_.Journal(id); }
};

} // namespace

void Check_Journal_Ties(Connection& c, int company, QStringList& out) {
    const Journals journals = Read_Journals(c, company);
    const Sales sales = Read_Sales(c, company, journals);
    if (sales.empty()) return;
    Journal_Tie_Check check(c, sales, journals, out);
    check.Sales_Name_Their_Journals();
    check.Journals_Tie_To_Their_Sales();
}

} // namespace orv::ledger
