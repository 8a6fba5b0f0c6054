/*
 * Registers a routine that takes its call and does nothing, so callers by name still succeed.
 */
#include "server/Income_Details.h"

#include "platform/db/Routine_Registry.h"

namespace orv::server {

void Register_Income_Details_Routines() {
    orv::db::RegisterRoutine(QStringLiteral("proc_update_incomeB"),
                             [](orv::db::Connection&, std::vector<orv::db::ProcParam>&) {});
}

} // namespace orv::server
