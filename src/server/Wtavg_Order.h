#pragma once
// Where a row of an equity holding stands in the weighted-average walk
// (Wtavg_Walk_Key: by contract date, an undated row first; on a day, a
// year-end carry's closing sales after the trades and the lots it carries
// after them; then by place and id), and the order one save places its own
// rows in (Placed_Before). The walk, its readers, the writer's placing and
// refusals and the books checker order rows by them.
//
// A carry's closing sales end their year after every trade of its last day,
// and the lots it carries are the first rows of the next: a trade dated the
// year's last day is walked before the carry, whenever it was written. A
// save's rows go by line so that the walk meets them as the document reads;
// a reversal's copies go the other way round, so that the walk retraces the
// document they take back.
#include "server/Row_Standing.h"

#include <QDate>
#include <QtGlobal>

namespace orv::server {

// Where a row stands among the rows of its day: a trade, a carry's closing
// sale, or a lot the carry opened.
enum class Wtavg_Stage { Trade = 0, Closing_Sale = 1, Carried_Lot = 2 };
Wtavg_Stage Stage_Of(const Row_Facts& r);

// A row's position in the walk: its contract date (an undated row first),
// its stage on that day, its place (none first), its id.
struct Wtavg_Walk_Key {
    QDate day;
    Wtavg_Stage stage = Wtavg_Stage::Trade;
    qint64 place = 0;
    qint64 id = 0;
    bool operator<(const Wtavg_Walk_Key& o) const;
};

// A row of one save as it is placed among the save's rows of its holding.
struct Wtavg_Placing {
    qint64 line = -1;   // its document's line (ET_SRNO_MAIN); -1 for none
    bool sale = false;
    bool copy = false;  // a reversal's copy (Is_Reversal_Copy)
    qint64 id = 0;
};
// True when `a` is placed before `b`: the rows before the copies; the rows
// by line (rows of no line first), a line's sales before its purchases,
// then by id; the copies by line from the last, a line's purchases before
// its sales, by id from the highest.
bool Placed_Before(const Wtavg_Placing& a, const Wtavg_Placing& b);

} // namespace orv::server
