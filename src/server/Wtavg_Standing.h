#pragma once
// Nothing slips in before a weighted-average sale already costed: the
// latest sale that stands after a save's rows (Standing_Sale_After) or
// across Opening Equity Stock's lots (Standing_Sale_Across_Lots), the words
// that refuse a trade or a reversal before it, and the refusal of a save's
// unplaced rows (Refuse_Unplaced_Before_Standing_Sales), read once a save
// for all its holdings. The save's one writer asks it of every row it wrote
// before it places them (Holding_Writer::Finish), the reversal of a
// document of the rows it takes back, Define Company of the rows it places
// when it values a company at weighted average, Opening Equity Stock of the
// lots it enters, re-dates, changes or moves.
//
// Why so: a sale of a weighted holding is costed once, at its save, at the
// holding before it in the walk by date (server/Wtavg_Walk.h), and that cost
// and its journal never change; so a row written into the holding, or taken
// back from it, may not come before a sale that stands (a sale of a document
// not reversed, or a year-end carry's closing sales). A trade dated the day
// of a sale comes after it; a trade dated the last day of a year carried
// forward comes before the carry's closing sales. An older book's sale,
// costed in the order written (server/Row_Standing.h), stood on every row
// placed before it whatever their dates: a trade that would come, by date,
// before the latest of those rows comes before the sale. A reversed sale and
// its copies stand on nothing. One read of the standing sales of the save's
// holdings dated on or after the earliest of its rows (a statement for every
// 500 holdings) is weighed against the rows' places in the walk here.
#include "platform/db/Refusal.h"
#include "server/Wtavg_Walk.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::db {
class Connection;
class Recordset;
class Sql_Filter;
} // namespace orv::db

namespace orv::server {

// A row a save writes into a weighted holding (group "01"), or takes back
// from it: where it stands in the walk.
struct Wtavg_Landing {
    qint64 equity = 0;
    QDate day;
    Wtavg_Stage stage = Wtavg_Stage::Trade;
    // Its place; 0 for a row not placed yet, which the save places after
    // every row placed of its day.
    qint64 place = 0;
    // A row moved within its holding: only a sale standing before this
    // place counts (one between where the row stood and where it goes).
    std::optional<Wtavg_Walk_Key> until;
    qint64 row = 0;  // the row's id, when it has one
    // A placed row taken back where it stands (a reversal's row, a lot moved
    // out of its holding or its figures changed): only a sale whose cost took
    // it in stands after it. A sale costed by date took in the rows before it
    // in the walk; an older book's sale costed in the order written, the rows
    // placed before it, whatever their dates. So of two standing sales the
    // later reverses first, and a row no standing sale's cost took in is
    // taken back freely.
    bool takenBack = false;
};

// A sale that stands after a row of the save, and that row.
struct Wtavg_Standing_Sale {
    qint64 equity = 0;
    QString equityName;        // EM_SHORTNAME; "equity N" without one
    QDate day;                 // the sale's contract date
    QString document;          // its document as the user knows it ("EB 12"); empty for a carry's closing sales
    bool imported = false;     // of a bill the trade import wrote: entered again in Bill-Equity
    QDate stoodOnTo;           // an older book's sale costed as written: the latest day of the rows it stood on
    QDate landing;             // the contract date of the save's row it stands after
    qint64 landingRow = 0;     // that row's id (0: a row not written yet)
};

// The latest sale (in the walk) of a weighted holding of `company` that
// stands after one of `rows` (Sale_Stands_Sql of server/Row_Standing.h), placed,
// not of document `except` (the document a reversal takes back). Of two
// older sales costed in the order written the one placed later is the later;
// so the sale named can be taken back before the other. Nothing when none;
// nothing either for a company not valued at weighted average. In the
// caller's transaction, under the holdings' locks.
std::optional<Wtavg_Standing_Sale> Standing_Sale_After(orv::db::Connection& c, int company,
                                                      const std::vector<Wtavg_Landing>& rows, qint64 except = 0);

// The refusal of a trade that would come before the sale: the contract
// date's own refusal as the bill's lines word it ("Invalid contract date"),
// and below it, in its informative text (Trade_Before_Sale_Text), the sale
// and its contract date and what to do. `subject` names the trade (empty:
// "The trade of EQUITY contracted DAY"), `noun` what to date.
inline const QString Trade_Before_Sale_Refused = QStringLiteral("Invalid contract date");
QString Trade_Before_Sale_Text(const Wtavg_Standing_Sale& s, const QString& subject = {},
                               const QString& noun = QStringLiteral("trade"));
orv::db::Refusal Trade_Before_Sale_Refusal(const Wtavg_Standing_Sale& s, const QString& subject = {},
                                           const QString& noun = QStringLiteral("trade"));
// The refusal of a document's reversal that a later sale stood on: "Cannot
// reverse bill", the sale and what to do below it (Reversal_Before_Sale_Text).
QString Reversal_Before_Sale_Text(const Wtavg_Standing_Sale& s);
orv::db::Refusal Reversal_Before_Sale_Refusal(const Wtavg_Standing_Sale& s);

// An opening lot of a save (Opening Equity Stock), as it stands and as the
// save writes it.
struct Wtavg_Lot_Change {
    qint64 lot = 0;  // 0: a new lot
    qint64 wasEquity = 0;
    QString wasGroup;
    QDate wasDay;
    qint64 equity = 0;
    QString group;
    QDate day;
    bool figures = false;  // its shares or amount change
};
// The latest sale that stands of `company`'s weighted holdings that one of
// the lots would come before once saved: a new lot, or one moved into a
// holding, before it; a stored lot moved out of its holding, or its shares
// or amount changed, while the sale stood on it; a lot re-dated across it.
// One read of the stored lots' places and one of the sales, for all the
// lots.
std::optional<Wtavg_Standing_Sale> Standing_Sale_Across_Lots(orv::db::Connection& c, int company,
                                                             const std::vector<Wtavg_Lot_Change>& lots);

// How a read of standing sales (ZB_EQUITY_TRX as `s`) names each sale, for
// this refusal and the carry's of a sale costed past its year's end
// (server/Wtavg_Carry.h): what an older book's sale costed in the order
// written stood on (" FROM ... r WHERE ...": the rows of its holding placed
// before it, but a reversed sale and its copies); the columns and joins that
// name it, from its own columns to its FROM; the sale so named (its equity,
// day, document and whether the trade import wrote it).
QString Stood_On_Sql();
QString Standing_Sale_Name_Sql();
Wtavg_Standing_Sale Standing_Sale_Named(const orv::db::Recordset& rs);

// Refuses (the orv::db::Refusal `refusal` makes) the rows that `rows`, a
// filter on ZB_EQUITY_TRX's columns, picks out of
// `company`'s weighted holdings and that have no place yet, when one would
// come before a sale that stands. A reversal's copies are no such rows: they
// stand beside the rows they take back, which the reversal's own check
// weighed where they stand (a placed row taken back, above).
void Refuse_Unplaced_Before_Standing_Sales(orv::db::Connection& c, int company, const orv::db::Sql_Filter& rows,
                                           orv::db::Refusal (*refusal)(const Wtavg_Standing_Sale&, const QString&,
                                                                       const QString&) = Trade_Before_Sale_Refusal);

} // namespace orv::server
