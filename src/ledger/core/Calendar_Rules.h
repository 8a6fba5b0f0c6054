#pragma once
#include "server/Year_Balances.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The rules of a company's calendar year that need no window: the default
// periods of a year and the checks on its period rows before they are saved.
namespace orv::periods {

// The seven cells of one period row, as the period grid holds them: number,
// period ("Apr-2004"), period start and end, quarter number, quarter start
// and end.
struct Period_Cells {
    QString no, period, start, end, quarterNo, quarterStart, quarterEnd;
};

// "Apr-2004" (any case) as the first day of that month; invalid otherwise.
QDate Period_From_Text(const QString& text);
// The first of the month as "Apr-2004".
using orv::ledger::Period_Text;
// A period column of a query as the same "Apr-2004" text, alike on both
// databases (what a pick list of periods shows).
QString Period_Text_Sql(const QString& column);

// The periods View Defaults offers for a year: one a month from the start's
// month to the end's, each to the last day of its month, three to a quarter.
// Dates as "1-Apr-2004".
std::vector<Period_Cells> Default_Periods(const QDate& start, const QDate& end);

// The first thing wrong with the period rows, as the message to show.
struct Period_Problem {
    QString message;
    bool critical = true;  // else a plain OK box
};
std::optional<Period_Problem> Check_Period_Rows(const std::vector<Period_Cells>& rows);

} // namespace orv::periods
