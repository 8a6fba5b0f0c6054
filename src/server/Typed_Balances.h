#pragma once
#include "platform/db/Connection.h"
#include "server/Ledger_Balances.h"

#include <QDate>
#include <QString>
#include <vector>

// Balances typed by hand rather than posted: the openings at the head of a
// company's chain, and the movements (with their split over teams,
// locations and activities) of years kept before the books. Their forms
// hand over what was typed, in paise; these write the rows, in the caller's
// transaction, judging every balance row they write as the posting does.
// A figure past the widest amount the books hold refuses the whole
// (orv::ledger::ErrOpenCloseRefused, naming the GL code and the period)
// with nothing of it written.
namespace orv::ledger {

// One GL's opening typed at the head of the chain, debit positive.
struct Typed_Opening {
    QString glCode;
    qint64 net = 0;
};
// Stores the openings in the run netted on one side, in the year's and the
// quarter's columns, marked typed (GB_OPENING_YN "Y"); a GL without a row
// there gets one. The later runs are the caller's to carry.
void Write_Typed_Openings(orv::db::Connection& c, const Run& run, const std::vector<Typed_Opening>& openings);

// A GL's movement of one period of a year kept before the books ("Last
// Year GL Bal"), in run "00". `stored`: the line came from stored rows.
struct Typed_Movement {
    QDate period;
    int periodNo = 0;
    QString glCode;
    qint64 dr = 0, cr = 0;
    bool stored = false;
};
// A stored line's movements replace those of its run "00" row, and a period
// it has no row for gets one; any other line's are inserted as new rows
// with no opening (a row already there is refused by the table's key).
void Write_Typed_Movements(orv::db::Connection& c, int company, const std::vector<Typed_Movement>& movements);

// A GL's amount of one period of a closed year for one team, location and
// activity (ZB_FIN_TRXMAIN_HISTORY, "Last Year Expenses"); empty ones match
// empty ones. `stored`: the combination came from stored rows.
struct Typed_Split {
    QDate period;
    QString team, location, activity;
    qint64 amount = 0;  // not negative
    QString side;       // "D" or "C"
    bool stored = false;
};
// A stored combination's amount replaces its row's, and a period it has no
// row for gets one; any other combination's are inserted.
void Write_Typed_Splits(orv::db::Connection& c, int company, const QString& year, const QString& glCode,
                        const std::vector<Typed_Split>& splits);

} // namespace orv::ledger
