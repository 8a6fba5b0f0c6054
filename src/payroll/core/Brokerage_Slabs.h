#pragma once
#include "platform/db/Typed_Figure.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// A party's brokerage slabs without their window: the three lists (by set
// number), their checks, the worked-out brokerage and the save.
namespace orv::slabs {

// A slab row as the slab grid holds it: "Buy"/"Sale", "SLR"/"Non-SLR", the
// numbers' texts as the grid shows them (what the checks for a missing value
// and a duplicate compare) and their figures as the columns' kinds read them
// (0 for an empty cell): the amounts in paise, the brokerage % exactly.
struct Slab_Row {
    QString buySale;
    QString slr;
    QString from;
    QString to;
    QString percent;
    QString maxBrokerage;
    qint64 fromPaise = 0;
    qint64 toPaise = 0;
    orv::money::Figure percentFigure;
    qint64 maxPaise = 0;
};

// The table of a set: 1 refund slabs A, 2 refund slabs B, 3 brokerage
// slabs; empty for any other number.
QString Slab_Table(int set);

// The checks of the rows to be saved (the caller passes the rows down to
// the first one without Buy/Sale), in the order their messages are shown:
// the first row's missing value, then the first duplicate pair. Empty when
// the rows pass.
QStringList Validate_Slabs(const std::vector<Slab_Row>& rows, int set, bool percentBasis);

// To x Brokerage % / 100 to two decimals, halves to the even digit, as the
// cell's text (no trailing zeros); nothing when it is wider than the amounts.
std::optional<QString> Max_Brokerage_Text(qint64 toPaise, const orv::money::Figure& percent);

struct Stored_Slabs {
    QString basis;  // of the first row read; empty when none
    std::vector<Slab_Row> rows;
};
// The party's rows of the set's table, as the grid shows them.
Stored_Slabs Load_Slabs(orv::db::Connection& c, int set, const QString& party);

// Replaces the party's rows of the set's table with these, in the caller's
// transaction; an empty number is written as 0, and every row takes the
// basis ("A" amount, "P" percentage).
void Save_Slabs(orv::db::Connection& c, int set, const QString& party, const std::vector<Slab_Row>& rows,
                const QString& basis);

} // namespace orv::slabs
