#pragma once
#include <QDate>
#include <QString>

// Date arithmetic and the financial calendar as every form and report asks
// for it: the financial year runs April to March and is named by the
// calendar year it ends in; balances are debit minus credit.

class Calc {
public:
    // Last day of the date's month.
    QDate Calc_RefDate(const QDate& date) const;
};

// Days between two dates counting every month as 30 days; 0 when the to
// date lies in an earlier month.
int Count_Days_30(const QDate& fromDate, const QDate& toDate);

// "2019" for any date from 1 April 2018 to 31 March 2019.
QString Get_Fin_Year(const QDate& date);
// The first day of the date's month; an invalid date stays invalid.
QDate First_Of_Month(const QDate& date);

// First day of the calendar year (any company's) that holds the date; the
// date itself when none does.
QDate Get_Year_Start(const QDate& date);

// First period of the calendar year (any company's) that holds the date; the
// first of the date's month when none does.
QDate Get_Year_Start_Period(const QDate& date);

// The company's period (first of its month) that holds the date; an invalid
// (null) date when no period of the company holds it.
QDate Get_Period_Of_Date(int company, const QDate& date);

// Balance of the GL at the start of the period in the given run, in paise:
// the year's opening plus the movements of the year's earlier periods of
// that run.
qint64 Get_GL_Opening_Balance(int company, const QString& glCode, const QDate& period,
                              const QString& suplNo = QStringLiteral("00"));

// Balance of the GL at the end of the date (Upto) or at its start (Before),
// from the opening of the date's period and the day movements, in paise.
qint64 Get_GL_Balance_Upto(int company, const QString& glCode, const QDate& date, const QString& suplNo);
qint64 Get_GL_Balance_Before(int company, const QString& glCode, const QDate& date, const QString& suplNo);
