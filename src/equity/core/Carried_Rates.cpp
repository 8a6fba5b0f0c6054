/*
 * Keeps the link between a year-end carry's lots and the rates and valuation behind them.
 * Record_Carried_Rates turns the lots into one row each and inserts them together;
 * Carried_From_Valuation reads the rows back by valuation number to find the carry's day. A
 * valuation number of 0 means none on both sides: it is stored as NULL and never looked up.
 */
#include "equity/core/Carried_Rates.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Typed_Kind.h"

#include <QStringList>

namespace orv::equity {

namespace {

QVariant Rate_Value(const std::optional<orv::money::Figure>& rate) {
    // A missing rate is stored as NULL, which keeps it apart from a rate of 0.
    return rate ? QVariant(orv::typed::Figure_Text(*rate)) : QVariant();
}

} // namespace

void Record_Carried_Rates(orv::db::Connection& c, int company, qint32 valuation, const std::vector<Carried_Rate>& lots) {
    // With no lots there is nothing to build a rows table from, so no statement is run.
    if (lots.empty()) return;
    std::vector<orv::db::Row> rows;
    rows.reserve(lots.size());
    for (const Carried_Rate& l : lots)
        rows.push_back(orv::db::Row(QStringLiteral("ZB_EQUITY_CARRIED_RATES"))
                           .Set({{"CR_TRXID", l.carried},
                                 {"CR_COMPANY", company},
                                 {"CR_LINK_TRXID", l.lot},
                                 {"CR_VALUATION_ID", valuation ? QVariant(valuation) : QVariant()},
                                 {"CR_ORGRATE", Rate_Value(l.orgRate)},
                                 {"CR_MKTRATE", Rate_Value(l.marketRate)},
                                 {"CR_LOWERRATE", Rate_Value(l.lowerRate)},
                                 {"CR_RATE", Rate_Value(l.rate)}}));
    // one statement, whatever the number of lots
    const orv::db::Row::Rows_Table t = orv::db::Row::As_Table(c, rows, QStringLiteral("r"));
    const QString columns = QStringLiteral("CR_TRXID, CR_COMPANY, CR_LINK_TRXID, CR_VALUATION_ID, CR_ORGRATE, CR_MKTRATE,"
                                           " CR_LOWERRATE, CR_RATE");
    QStringList from;
    // Builds the select list from the insert list, "r.CR_TRXID, r.CR_COMPANY, ...", so both stay
    // in the same order when a column is added. The trim drops the space left after each comma.
    for (const QString& column : columns.split(QLatin1Char(','))) from << QStringLiteral("r.") + column.trimmed();
    c.Execute(QStringLiteral("INSERT INTO ZB_EQUITY_CARRIED_RATES (%1) SELECT %2 FROM %3")
                  .arg(columns, from.join(QStringLiteral(", ")), t.sql),
              t.values);
}

std::optional<QDate> Carried_From_Valuation(orv::db::Connection& c, qint32 valuation) {
    if (!valuation) return std::nullopt;
    orv::db::Recordset rs(c);
    // a carry's lots share their day
    rs.Open(QStringLiteral("SELECT l.ET_EQCONTRACT_DATE FROM ZB_EQUITY_CARRIED_RATES r"
                           " JOIN ZB_EQUITY_TRX l ON l.ET_TRXID = r.CR_TRXID WHERE r.CR_VALUATION_ID = ?"
                           " ORDER BY r.CR_TRXID"),
            {valuation});
    // No row means that no recorded carry ran from this valuation.
    if (rs.Eof()) return std::nullopt;
    return rs["ET_EQCONTRACT_DATE"].Date();
}

} // namespace orv::equity
