#pragma once
// The equity stock valuation: a company's open lots of one equity group
// valued at the lower of cost or market on a date, saved under a name with
// a per-equity movement summary of its period (ZB_FIN_EQUITY_VALUATION_DET
// and ZB_FIN_EQUITY_VALUATION).
#include "platform/db/Typed_Figure.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::equity {

// The remark that names a lot valued at cost for want of a market rate.
inline const QString No_Rate_Remark = QStringLiteral("No market rate: valued at cost");

// One open lot of the sheet.
struct Valuation_Row {
    qint64 linkId = 0;
    qint64 equityId = 0;
    QString shortName;
    QDate contractDate, orgPurDate, billDate;
    QString billNo;
    // The shares open (to the four decimals ET_QTY keeps) and the lot's own
    // rate, exactly as stored.
    orv::money::Figure qty;
    orv::money::Figure bookRate;
    // The lot's balance value; of a weighted holding (`weighted`), its share
    // of the holding's weighted cost as the year-end carry splits it
    // (server/Wtavg_Carry.h), which is what the carry stores for it.
    qint64 stockPaise = 0;
    bool weighted = false;
    // The rates a user may type, as typed or kept, bound as decimal text.
    orv::money::Figure orgRate;
    std::optional<orv::money::Figure> marketRate;  // none: no rate on the as-on date
    orv::money::Figure lowerRate;
    qint64 finalPaise = 0;
    QString remarks;
    QString fromTable;  // "Y" keeps the row's rates and remarks read-only
    // Filled by a fresh valuation only (a saved one does not keep them).
    std::optional<qint64> diminutionPaise, portfolioPaise;
    QString term;
};

// The lower of the cost rate and the market rate; a lot without a market
// rate is valued at its cost rate.
orv::money::Figure Lower_Rate(const orv::money::Figure& orgRate, const std::optional<orv::money::Figure>& marketRate);
// Shares times rate in paise, on their exact values rounded once, half away
// from zero; refused (orv::db::Refusal) when wider than the amount columns.
qint64 Value_Paise(const orv::money::Figure& qty, const orv::money::Figure& rate);
// A quantity as ET_QTY keeps it: four decimals, a finer one rounded half
// away from zero.
orv::money::Figure Kept_Qty(const orv::money::Figure& qty);
// The open lots of one company and group from contracts before a day (its
// values: the company, the group and the day), each lot's ET_LINK_TRXID with
// its open shares in ten-thousandths (BAL_QTY) and their value, purchases
// less sales at their cost, in paise (BAL_PAISE), both read with Lng().
QString Open_Lot_Balances_Sql(const orv::db::Connection& c);
// A weighted lot as the year-end carry writes it: at its share of the
// holding's cost (at that share over its shares, to four decimals), or at
// its shares x the market rate where that comes lower (at that rate).
struct Carried_Value {
    orv::money::Figure rate;
    qint64 paise = 0;
};
Carried_Value Weighted_Carried_Value(const orv::money::Figure& qty, qint64 sharePaise,
                                     const std::optional<orv::money::Figure>& marketRate);
// Sets the row's lower rate and final value from its rates and quantity; a
// weighted row's from its stock value and market rate, as the carry will
// store it (its Org Rate, the share's rate, plays no part).
void Revalue(Valuation_Row& row);
// "ST" while the holding, counting its first and last day, is at most 365
// days; "LT" after.
QString Holding_Term(const QDate& purchase, const QDate& asOn);

struct Sheet_Selection {
    int company = 0;
    QString group;
    QDate from, to;
    QDate asOn;              // invalid: no market rates
    QStringList categories;  // EM_TYPE codes; empty: every equity
};
// The lots open on `to` (balances from the movements up to it), by equity
// short name, valued as above. The day's rates are read once. A weighted
// holding's lots are valued at their shares of its cost (`weighted`), their
// Org Rate that share's rate.
std::vector<Valuation_Row> Query_Valuation_Sheet(orv::db::Connection& c, const Sheet_Selection& s);

struct Valuation_Header {
    qint32 id = 0;  // 0: a new valuation
    QString name;
    int company = 0;
    QString companyName;
    QString group;
    QDate from, to;
};

// Saves the valuation in one transaction. A new one (id 0) takes the next id
// of the shared run series under the table's write lock, is refused when its
// name is used already (ignoring case), and inserts its rows; a saved one
// updates the rates and remarks of its stored rows. Either way the movement
// summary is rebuilt. Throws orv::db::DbError; returns the id.
qint32 Save_Valuation(orv::db::Connection& c, Valuation_Header& h, const std::vector<Valuation_Row>& rows);
// The same inside the caller's transaction (a form's save flow).
qint32 Write_Valuation(orv::db::Connection& c, Valuation_Header& h, const std::vector<Valuation_Row>& rows);

struct Loaded_Valuation {
    Valuation_Header header;
    std::vector<Valuation_Row> rows;
};
// The valuation of that name (ignoring case and surrounding blanks); its
// rows are weighted when its company values its group so.
std::optional<Loaded_Valuation> Load_Valuation(orv::db::Connection& c, const QString& name);

// The per-equity movement of the period written as the run of `h.id`,
// with its market figures from the saved rows. In the caller's transaction.
void Build_Movement_Summary(orv::db::Connection& c, const Valuation_Header& h);

// True when the period is exactly one financial year of the company and
// that year's equity year of the group is still open.
bool Equity_Year_Open(orv::db::Connection& c, int company, const QString& group, const QDate& from, const QDate& to);

} // namespace orv::equity
