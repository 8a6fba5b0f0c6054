#pragma once
// The realised profit and loss of equity sales, by first-in first-out (each
// sale at the cost recorded against its lot) or by weighted average (the
// sale's weighted-average cost): per sale the cost inflation index between
// the purchase's and the sale's financial years, the indexed cost, the
// short- and long-term split and the tax estimates. One query, one read of
// the index, then pure arithmetic in paise.
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

// Conversions and splits are booked under these brokers; the report can
// leave them out.
inline const QString Conversion_Broker = QStringLiteral("S0348");
inline const QString Split_Broker = QStringLiteral("S0349");

// Tax rates in hundredths of a per cent.
inline constexpr int Stcg_Listed_On_Market = 1000;   // 10 %
inline constexpr int Stcg_Other = 3000;              // 30 %
inline constexpr int Ltcg_Listed_Off_Market = 1000;  // 10 %
inline constexpr int Ltcg_Other = 2000;              // 20 %
inline constexpr int Stcg_Weighted_Average = 1122;   // 11.22 %

// A sale is short-term when it falls at most this many days after the
// purchase (days + 1 <= 365).
inline constexpr int Short_Term_Days = 364;

struct Pnl_Criteria {
    QVariantList companies;  // company ids, each bound
    QString group;
    std::optional<qint64> equityId;  // none: every equity
    QDate from, to;                  // sale contract dates, inclusive
    bool excludeConversion = false;
    bool weighted = false;
};

struct Pnl_Sale {
    qint64 equityId = 0;
    QString shortName;
    QString company;  // short name, or the id when it has none
    QDate saleDate;
    QString billNo;
    qint64 qty4 = 0;  // ten-thousandths
    orv::money::Figure rate;  // as stored
    qint64 amountPaise = 0;
    std::optional<orv::money::Figure> purRate;  // the lot's rate, or the sale's weighted-average rate
    QDate purDate;                  // original purchase date, else the lot's contract date
    qint64 costPaise = 0;
    bool listed = false;     // EM_LISTED_UNLISTED "L"
    bool offMarket = false;  // the sale's ET_OFFMARKET_YN "Y"
    QString listedYn, offMarketYn;  // as shown in the hidden columns
};

std::vector<Pnl_Sale> Query_Equity_PnL(orv::db::Connection& c, const Pnl_Criteria& m);

// The cost inflation index by financial-year label, in ten-thousandths
// (the sum of the year's rows); read once per run.
QHash<int, qint64> Read_Cost_Index(orv::db::Connection& c);

enum class Pnl_Term { None, Short, Long };

struct Pnl_Line {
    Pnl_Sale sale;
    QString saleYear, purYear;  // financial-year labels ("" for no date)
    qint64 plPaise = 0;
    Pnl_Term term = Pnl_Term::None;  // None: the purchase has no date
    qint64 ratio4 = 0;               // the index ratio in ten-thousandths
    qint64 revisedCostPaise = 0;
    std::optional<qint64> revisedPl;  // shown only on long-term losses
    std::optional<qint64> itaxPl, stGain, stLoss, stcg, ltcg, ltGain, ltLoss;
};

struct Pnl_Result {
    std::vector<Pnl_Line> lines;
    int missingYear = 0;  // not 0: no index for that year, the run stops
};

Pnl_Result Compute_Equity_PnL(const std::vector<Pnl_Sale>& sales, const QHash<int, qint64>& index, bool weighted);

// PL times the rate (hundredths of a per cent), rounded to whole rupees
// with halves to the even rupee; in paise; nothing past the widest amount.
std::optional<qint64> Tax_Estimate(qint64 plPaise, int rate);

} // namespace orv::equity
