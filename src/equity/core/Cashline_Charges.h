#pragma once
#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// The charge rates a bank puts on cash-line receipts, one per destination of
// a bank account. Readers look them up by the receipt's bank account code.
namespace orv::equity {

struct Cashline_Rate {
    QString destination;  // as typed
    QString rate;         // as typed; empty counts as 0
};

// The bank accounts of every company (Code, BankName, account name, account
// number, bank GL code); bound: the account kind ("B").
QString Cashline_Bank_List_Sql();

std::vector<Cashline_Rate> Load_Cashline_Rates(orv::db::Connection& c, int bankCode);

// A rate as typed: 0 to 100 with at most three decimals (empty is 0); nothing
// when it is no such number.
std::optional<double> Cashline_Rate_Value(const QString& typed);

// The refusal of the lines as they would be saved, or nothing. The lines end
// at the first one without a destination; anything typed below it is refused.
std::optional<QString> Check_Cashline_Rates(const std::vector<Cashline_Rate>& lines);

// Replaces the account's rates by the lines (checked first), in the caller's
// transaction.
void Write_Cashline_Rates(orv::db::Connection& c, int bankCode, const std::vector<Cashline_Rate>& lines);

} // namespace orv::equity
