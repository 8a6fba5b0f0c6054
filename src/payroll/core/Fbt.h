#pragma once
#include "platform/db/Typed_Figure.h"
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// Fringe benefit tax: the quarters of a company's financial year (each
// reaching up to a month, open or frozen) and the valuation of an FBT GL
// code's posted lines from the year's first month to a quarter's month.
namespace orv::payroll {

struct Fbt_Quarter {
    int quarter = 0;
    QDate upto;  // first day of the month; invalid when not set
    bool frozen = false;
    bool stored = false;
};

// The pick lists of the FBT forms: every company (Code, Description), and
// the financial years of a company (bound: the company) with their first and
// last day, status and first day again (columns 1 to 5).
QString Company_List_Sql();
QString Fin_Year_List_Sql();

// The four quarters of the company's year, stored or not.
std::vector<Fbt_Quarter> Load_Fbt_Quarters(orv::db::Connection& c, int company, const QString& year);

// The check of a typed Upto month of a quarter (1..4) against the quarters
// around it and the year: throws orv::db::Refusal when the month does not fit.
void Check_Upto_Month(const QString& typed, const QDate& above, const QDate& below, const QDate& yearStart,
                      const QDate& yearEnd);
// "Jun-2007" as its month's first day; invalid when it is no month.
QDate Parse_Fbt_Month(const QString& text);
QString Fbt_Month_Text(const QDate& month);

// Writes the quarters with a month, inside the caller's transaction: new ones
// open, stored ones with their month only (the freeze is the summary's); a
// quarter frozen meanwhile keeps its month.
void Save_Fbt_Calendar(orv::db::Connection& c, int company, const QString& year, const std::vector<Fbt_Quarter>& quarters);

// Freezes an open quarter; refuses one already frozen or not defined.
void Freeze_Fbt_Quarter(orv::db::Connection& c, int company, const QString& year, int quarter, const QString& user);

// The fixed tax rate, in hundredths of a percent (33.66 %).
constexpr qint64 kFbtTaxRateBp = 3366;

struct Fbt_Figures {
    qint64 net = 0, valuation = 0, tax = 0;  // paise
};
// Net = debits less credits; valuation = net × percent / 100; tax =
// valuation × 33.66 / 100; each reckoned on the exact figures and rounded
// to the paisa half away from zero; one wider than an amount column is
// refused.
Fbt_Figures Fbt_Value(qint64 debits, qint64 credits, const orv::money::Figure& percent);

struct Fbt_Line {
    qint64 trxId = 0;
    int srNo = 0;
    QString trxType, docNo, partyCode, partyName, particulars, enteredBy;
    QDate docDate, entryDate;
    qint64 debit = 0, credit = 0;  // paise; one of them 0
    bool ticked = false;
    bool reversed = false;
};

// The posted lines of the GL code that a valuation lists, by document date.
std::vector<Fbt_Line> Query_Fbt_Lines(orv::db::Connection& c, int company, const QString& year, const QDate& from,
                                      const QDate& to, const QString& glCode);

// The saved valuation of a quarter, if any (columns may be empty).
struct Fbt_Saved {
    std::optional<qint64> net, valuation, tax;
};
std::optional<Fbt_Saved> Load_Fbt_Valuation(orv::db::Connection& c, int company, const QString& year, int quarter,
                                            const QString& glCode);

struct Fbt_Valuation_Save {
    int company = 0;
    QString year;
    int quarter = 0;
    QDate from, to;
    QString glCode;
    orv::money::Figure percent;
    std::vector<std::pair<Fbt_Line, bool>> lines;  // each listed line and whether it is ticked
    QString user;
};
// Replaces the quarter's valuation of the GL code (figures from the ticked
// lines) and marks every listed line, in one transaction; refuses a quarter
// that is frozen ("Quarter already frozen").
Fbt_Figures Save_Fbt_Valuation(orv::db::Connection& c, const Fbt_Valuation_Save& s);
// The same inside the caller's transaction on `c` (a form's save flow).
Fbt_Figures Write_Fbt_Valuation(orv::db::Connection& c, const Fbt_Valuation_Save& s);

} // namespace orv::payroll
