#pragma once
// The year-end carry as a test runs it: what Equity Stock Valuation's
// Update saves (orv::equity::Write_Carry_Forward), in a transaction of its
// own, committed. The window's save flow runs it again after a deadlock
// between clients; a test's carry is run once, so that one would show.
#include "equity/core/Equity_Carry_Forward.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <vector>

inline int Carry_Forward(orv::db::Connection& c, const orv::equity::Carry_Request& r,
                         std::vector<orv::equity::Carry_Write_Down>* writtenDown = nullptr) {
    orv::db::Transaction trx(c);
    const int carried = orv::equity::Write_Carry_Forward(c, r, writtenDown);
    trx.Commit();
    return carried;
}
