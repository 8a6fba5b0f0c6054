#pragma once
// The routines of this layer register into the data layer's registry.
#include "platform/db/Routine_Registry.h"

namespace orv::server {
using orv::db::FindRoutine;
using orv::db::RegisterRoutine;
using orv::db::RequireParams;
using orv::db::Routine;
} // namespace orv::server
