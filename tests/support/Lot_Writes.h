#pragma once
// A lot row a test writes beside the program's saves goes through the
// program's writer of its holding (server/Holding_Writer.h), as every save's
// rows do: the equity locked first, what was written placed and costed
// after; in the test's open transaction, or in one of its own.
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "server/Holding_Writer.h"

#include <optional>

namespace orv::test {

template <class Write>
void Through_Writer(orv::db::Connection& c, int company, qint64 equityId, Write&& write) {
    std::optional<orv::db::Transaction> own;
    if (!c.InTransaction()) own.emplace(c);
    orv::server::Holding_Writer writer(c, company, {equityId});
    write(writer);
    writer.Finish();
    if (own) own->Commit();
}

} // namespace orv::test
