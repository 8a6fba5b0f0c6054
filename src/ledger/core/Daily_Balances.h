#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Sql_Filter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Balances of a day: the daily trial balance of one run and the balance of a
// GL at the start or end of a day over every run of the day's period. All
// amounts in paise.
namespace orv::ledger {

struct Daily_TB_Criteria {
    int company = 0;
    QDate day;
    QString suplNo;            // the run, "00" to "99"
    QStringList accTypes;      // "A", "L", "I", "E"; empty lists nothing
    QString glFrom, glTo;      // both or neither
    orv::db::Sql_Filter glFilter;  // further conditions on GB_GLCODE (the salary GL codes)
};

struct Daily_TB_Row {
    QString glCode, desc;
    qint64 opDr = 0, opCr = 0;  // the balance row's opening, as stored
    qint64 dr = 0, cr = 0;      // its day movements up to the day, memo left out
    qint64 Closing() const { return opDr + dr - opCr - cr; }  // debit positive
};

// A typed run number: 0 to 99, zero-padded ("1" is "01"); nothing for any
// other text.
std::optional<QString> Run_Number(const QString& text);

// The company's period (its first day) that holds the day; null when none.
QDate Period_Holding(orv::db::Connection& c, int company, const QDate& day);

// The run's balance rows of the day's period for GL codes of the account
// types that are in use (dummy flag "N" or empty), each with its opening and
// its day movements up to and including the day; rows whose opening and
// movements are all zero are left out. In GL code order.
std::vector<Daily_TB_Row> Daily_Trial_Balance(orv::db::Connection& c, const Daily_TB_Criteria& k);

// A GL's balance (debit positive) by charge company at the start of the day
// (inclusive false) or at its end (true): the opening of the day's period
// from its first run, plus the day movements of every run of that period
// dated before (or up to) the day. 0 for a day outside every period.
qint64 GL_Balance_On(orv::db::Connection& c, int company, const QString& glCode, const QDate& day, bool inclusive);

// ---- Cash flow of a bank group

struct Cash_Flow_Account {
    int code = 0;        // BA_BANKCODE
    QString bankGl;      // BA_GLCODE_BNK
    QString bankName;    // BM_BANKNAME
};

struct Cash_Flow_Record {
    int bankCode = 0;
    int cfCode = 0;          // 0 for a GL without a known code
    QString cfDesc;          // "Not Defined" then
    bool net = false;        // GM_NET_CASHFLOW "Y"
    QString glCode, glDesc;
    qint64 inflow = 0, outflow = 0;  // credits and debits of the counter-lines
};

// The accounts of the group that get a column: those of the company that
// are active or have flows in the range, by bank name, then account code.
std::vector<Cash_Flow_Account> Cash_Flow_Accounts(orv::db::Connection& c, int company, int group, const QDate& from,
                                                  const QDate& to);

// The flows of the group's accounts over the range: posted counter-lines
// (charged to the company) of the accounts' documents on GLs that are no bank
// GL, outside reversal pairs, openings left out; by account, cash-flow code
// and GL; ordered by cash-flow code, GL code, account.
std::vector<Cash_Flow_Record> Cash_Flow_Records(orv::db::Connection& c, int company, int group, const QDate& from,
                                                const QDate& to);

} // namespace orv::ledger
