#pragma once
#include "platform/db/Typed_Figure.h"
// The bank side of the books: which bank lines are uncleared on a date, the
// balance as per book and as per bank statement of a bank GL code, and the
// clearance records (the line's reconciliation columns and its copy row in
// ZB_FIN_CLEARTRX) that clearing, correcting and undoing write. Amounts are
// whole paise, debit positive. The reconciliation forms and reports use these,
// and so do the bank and cash books.
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

namespace orv::banking {

// The balance as per book of a GL code for a company at the end of a day:
// the opening of the day's period in its first run (the chain's opening of
// the period), plus the day movements of that period's runs up to the day.
// Opening items and memo journals never move the stored balances, so they
// are left out. 0 when no period of the company holds the day.
qint64 Book_Balance(int company, const QString& glCode, const QDate& day);
// The balance at the start of the day (the opening the bank and cash books
// print): the same, with the period's days before the day only.
qint64 Book_Opening(int company, const QString& glCode, const QDate& day);
// The same for every GL code of the company that has a figure.
std::map<QString, qint64> Book_Balances(int company, const QDate& day);

// The balance as per bank statement of a bank GL code: its clearance rows
// (the opening row included) cleared on or before the day, or before it.
qint64 Cleared_Balance(const QString& glCode, const QDate& day);
qint64 Cleared_Balance_Before(const QString& glCode, const QDate& day);
struct Cleared_Figure {
    qint64 balance = 0;
    QDate lastClear;
};
// Per GL code, the clearance rows of one company up to the day.
std::map<QString, Cleared_Figure> Cleared_Balances(int company, const QDate& day);

// The balance typed from the bank's statement for the account and the month
// of `day`; nothing when none was entered (or it was entered blank).
std::optional<qint64> Statement_Balance(int bankCode, const QDate& day);

// A bank line as the reconciliation shows it.
struct Bank_Line {
    qint64 trxId = 0;
    int srNo = 0;
    QString year, trxType, docNo;
    QDate period, docDate;
    int chargeCompany = 0;
    QString partyName;    // the party's name; empty for a line without a party type
    QString particulars;
    QString chequeNo, chequeType, slipNo;
    QDate chequeDate;
    qint64 amount = 0;    // paise, its side in drCr
    QString drCr;
    QDate clearDate;      // set on a line cleared after the day
    QString enteredBy;
    QDate enteredDate;
};

// The SQL condition (on ZB_FIN_TRXMAIN, no alias) of a line uncleared on a
// day: posted, dated on or before it, and either not reconciled (status "N"
// or none) or cleared after it, each by the day whatever time the dates
// carry; " AND ..." with its values.
orv::db::Sql_Filter Uncleared_Filter(const QDate& day);

// The account's lines on its bank GL code that are uncleared on the day,
// by document date (credits first when creditsFirst).
std::vector<Bank_Line> Uncleared_Lines(const QString& glCode, int bankCode, const QDate& day,
                                       bool creditsFirst = false);
// The same lines in the same order, handed over one at a time and held by
// none: the line is reused for the next, so a caller keeps what it needs of
// it (its texts may be moved out).
void For_Each_Uncleared_Line(const QString& glCode, int bankCode, const QDate& day, bool creditsFirst,
                             const std::function<void(Bank_Line& line)>& onLine);
// Debits less credits of lines, in paise.
qint64 Net_Of(const std::vector<Bank_Line>& lines);

// The message a clearing refuses with when the line is no longer uncleared.
QString Already_Cleared_Message();

// Clears a posted, uncleared line of the account on a date, in the caller's
// transaction: the line becomes reconciled ("Y", the clear date, the update
// stamps) only if it still is uncleared, and its clearance row is copied
// from the line itself. Throws DbError (Already_Cleared_Message) when another
// user cleared it meanwhile or it is not a posted line of the account.
void Clear_Line(orv::db::Connection& c, qint64 trxId, int srNo, const QDate& clearDate, const QString& glCode,
                int bankCode, const QString& user, const QDateTime& now);

// Corrects a saved clearance: the clear date, cheque date and cheque number
// of the clearance row and of its line (an empty cheque number keeps the
// line's own). Both records must still be cleared; otherwise DbError.
void Correct_Clearance(orv::db::Connection& c, qint64 trxId, int srNo, const QDate& clearDate,
                       const QDate& chequeDate, const QString& chequeNo, const QString& user, const QDateTime& now);
// Undoes a clearance: deletes its row and makes the line uncleared again.
// Both records must still be cleared; otherwise DbError.
void Remove_Clearance(orv::db::Connection& c, qint64 trxId, int srNo, const QString& user, const QDateTime& now);

// Writes the account's opening clearance row (its cleared balance when the
// books began): inserted once, afterwards only its amount and side change.
// Refuses with "Calendar not defined for given date" when no period of the
// company holds the date.
void Write_Opening_Row(orv::db::Connection& c, int bankCode, const QDate& date, int company, qint64 amount,
                       const QString& side);

// The company's calendar year label and period holding a date; nothing when
// the calendar has no such period.
struct Calendar_Period {
    QString year;
    QDate period;
};
std::optional<Calendar_Period> Calendar_Period_Of(int company, const QDate& date);

} // namespace orv::banking

namespace orv::banking {

// The limits of a bank account in force on a day: the first of its dated
// limits (in from-date order) whose range holds the day; all 0 when none.
struct Bank_Limit {
    QDate from, to;     // to invalid: open-ended
    orv::money::Figure rate;   // percent a year, as kept
    qint64 limit = 0;          // paise
    orv::money::Figure rate1;  // percent a year, as kept
};
std::vector<Bank_Limit> Bank_Limits(int bankCode);
Bank_Limit Limit_On(const std::vector<Bank_Limit>& limits, const QDate& day);

// 366 in a leap year of the Gregorian calendar, else 365.
int Days_In_Year(const QDate& day);

// The interest one day's closing balance bears (rates a percentage a year):
// an overdrawn balance bears the rate, and on its part beyond the credit
// limit also the additional rate; both come out negative (charged). A
// balance in the account's favour bears neither. In paise, each reckoned on
// the exact balance and rates and rounded once, half away from zero; one
// wider than an amount column is refused.
struct Day_Interest {
    qint64 interest = 0;
    qint64 additional = 0;
};
Day_Interest Interest_For_Day(qint64 balance, const orv::money::Figure& rate, qint64 limit, const orv::money::Figure& rate1,
                              int daysInYear);

} // namespace orv::banking
