#pragma once
// The places (ET_WRITE_ORDER) of weighted-average rows that were written
// before their holding was weighted: the rows of a company that Define
// Company now values at weighted average (a book kept before the rows had
// places was placed by its upgrade, by a copy of this rule of that day kept
// in the migration's own source). Every writer places its own rows as it writes them
// (Place_Wtavg_Rows, server/Holding_Writer.h); these rows are placed here
// afterwards, in the order the rows tell they were written, each write in
// turn through that same function, so that afterwards no weighted row is
// without a place.
//
// What the rows tell: a document's rows were written by its save, and
// documents' ids (TM_TRXID) are drawn inside their saves, so documents
// stand in the order of their ids. Every row's own id (ET_TRXID) comes from
// one sequence: a document's purchase rows draw theirs at the save, its
// sale rows when their lots were picked, shortly before. A write of no
// document draws its ids inside its own save: an opening lot, and a
// year-end carry-forward's rows of one equity and day (its closing sales,
// then the lots they carry, as the carry places them). Such a write is
// placed before the first document holding a row whose id was drawn after
// its first, and after every document before that: an opening lot entered
// after a sale stands after it whatever its contract date, and a lot
// entered before a bill is costed in its sales.
#include "server/Closed_Equity_Years.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace orv::db {
class Connection;
class Sql_Filter;
} // namespace orv::db

namespace orv::server {

// Places the rows of the weighted-average holdings (group "01" of the
// companies valued at weighted average) that `rows`, a filter on the
// columns of ZB_EQUITY_TRX, selects and that have no
// place yet, after every row placed of their holdings, in the order above,
// in the caller's transaction, under the holdings' lock (taken here, in id
// order, before the first place is drawn). Returns the rows placed.
int Place_Rows_As_Written(orv::db::Connection& c, const orv::db::Sql_Filter& rows);

// A sale line of a document the valuing below costed: its stored weighted
// cost now.
struct Wtavg_Costed_Line {
    qint64 document = 0, line = 0;  // ET_TRXID_MAIN, ET_SRNO_MAIN
    qint64 costPaise = 0;
};

// What the valuing did: the rows it placed and the document lines it costed,
// by document and line.
struct Wtavg_Valued {
    int placed = 0;
    std::vector<Wtavg_Costed_Line> costed;
};

// A company has just been valued at weighted average (its
// CP_EQUITY_PL_METHOD written "W" where it was not): places its group
// "01" rows written before, as Place_Rows_As_Written does, and costs every
// sale of its open years that stands afresh at the holding before it by
// date as the holding stands now (Cost_Wtavg_Holdings), so that its holdings
// check whole and the weighted-average reports find a cost on every sale: a
// weighted cost stored before the company left the weighted average is not
// kept, since rows may have been reversed or entered before it meanwhile. A
// reversed sale and its reversal's copies keep theirs (they net to
// nothing), as do an older book's sales costed in the order written.
// In the caller's transaction. The profit-and-loss
// journals of the sales it costs are its caller's (Define Company's save,
// ledger/core/Company_Row.h).
//
// A year closed for the investments (server/Closed_Equity_Years.h) keeps
// what it booked and none of its rows is written: the walk takes its sales,
// closed under first in, first out, at their lots' costs as that method
// gives them (Closed_Year_Sale_Cost, server/Wtavg_Walk.h), so that the lots
// its carry opened are the open years' opening holding at their carried
// values; only the open years' rows are weighed against the sales that
// stand. `closed`: the
// company's closed years as they were before its method changed (read now
// when not given).
Wtavg_Valued Value_Company_At_Wtavg(orv::db::Connection& c, int company,
                                    const std::vector<Closed_Equity_Year>* closed = nullptr);

} // namespace orv::server
