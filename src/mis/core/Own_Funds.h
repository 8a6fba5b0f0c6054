#pragma once
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The own-funds statement's figures: borrowings on the company's loan-type
// bank accounts and from directors, and the money lodged with exchanges.
// Every amount is debits less credits, in paise.
namespace orv::mis {

// The sections' GL codes and expense types: settings of the report.
struct Exchange_Section {
    QString rowNo, label, glCode, expenseType, logic;
};
struct Own_Fund_Sections {
    QStringList loanGlCodes{QStringLiteral("2051"), QStringLiteral("2053")};
    QString loanLabel = QStringLiteral("Loan Directors/Family members(Exclusive of Int Free Loan)");
    QString loanGlText = QStringLiteral("2051, 2053");
    QString loanLogic = QStringLiteral(" To get the Amount of Loan Directors/Family members (Exclusive of Int Free Loan)Glcodes "
                                       "[2051,2053]Refered ");
    std::vector<Exchange_Section> exchange{
        {QStringLiteral("IV"), QStringLiteral("BSE Base Capital"), QStringLiteral("9006"), QStringLiteral("1189"),
         QStringLiteral("Inquiry -  GL code:- 9006 and expense Type:- [1189]BSE Base capital from Income & O/d a/c. ")},
        {QStringLiteral("V"), QStringLiteral("NSE SHCIL F & O Margin"), QStringLiteral("1658"), QStringLiteral("1187"),
         QStringLiteral("Inquiry -  GL code 1658 and expense Type:- [1187]F & O Margin from Income & O/d a/c.")},
        {QStringLiteral("VI"), QStringLiteral("NSE Margin"), QStringLiteral("1961"), QStringLiteral("1191"),
         QStringLiteral("Inquiry -  GL code 1961 and expense Type:-[1191] NSE Base Capital from Income & O/d a/c.")},
    };
};
const Own_Fund_Sections& Default_Own_Fund_Sections();

// The period of the company that holds the date; nothing when its calendar
// has none.
std::optional<QDate> Own_Fund_Period(orv::db::Connection& c, int company, const QDate& asOn);
// The start of the company's financial year that holds the date; the date
// itself when none does.
QDate Company_Year_Start(orv::db::Connection& c, int company, const QDate& asOn);

struct Bank_Outstanding {
    QString bankName, glCode;
    qint64 amount = 0;
};
// Overdraft, cash-credit and short-term-loan accounts: each GL's balance
// through the date (the opening of the date's period and its movements up to
// the date, memo journals included), by bank name and GL code.
std::vector<Bank_Outstanding> Query_Bank_Outstanding(orv::db::Connection& c, int company, const QDate& asOn);
// Posted lines on the loan GL codes up to the date, of every year.
qint64 Get_Director_Loans(orv::db::Connection& c, int company, const QDate& asOn, const QStringList& glCodes);
// Posted lines of one GL code and expense type from the year start to the
// as-on date's period.
qint64 Get_ExpType_Net(orv::db::Connection& c, int company, const QString& glCode, const QString& expenseType,
                       const QDate& fromDate, const QDate& asOn);

} // namespace orv::mis
