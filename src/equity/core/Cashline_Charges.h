#pragma once
#include "platform/db/Typed_Figure.h"
#include "platform/db/Typed_Kind.h"

#include <QString>
#include <optional>
#include <vector>

namespace orv::db { class Connection; }

// The charge rates a bank puts on cash-line receipts, one per destination of
// a bank account. Readers look them up by the receipt's bank account code.
namespace orv::equity {

struct Cashline_Rate {
    QString destination;  // as typed
    // As typed (its column's kind has read it) or stored; none for an empty
    // cell, which counts as 0.
    std::optional<orv::money::Figure> rate;
};

// The bank accounts of every company (Code, BankName, account name, account
// number, bank GL code); bound: the account kind ("B").
QString Cashline_Bank_List_Sql();

std::vector<Cashline_Rate> Load_Cashline_Rates(orv::db::Connection& c, int bankCode);

// What a rate is: CL_CHARGES's figure, from 0 to 100.
orv::typed::Kind Cashline_Rate_Kind();
// A rate's text to store, read by that kind (none is 0); nothing when it is
// no such figure.
std::optional<QString> Cashline_Rate_Text(const std::optional<orv::money::Figure>& rate);

// The refusal of the lines as they would be saved, or nothing. The lines end
// at the first one without a destination; anything typed below it is refused.
std::optional<QString> Check_Cashline_Rates(const std::vector<Cashline_Rate>& lines);

// Replaces the account's rates by the lines (checked first), in the caller's
// transaction.
void Write_Cashline_Rates(orv::db::Connection& c, int bankCode, const std::vector<Cashline_Rate>& lines);

} // namespace orv::equity
