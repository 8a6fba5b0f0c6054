#pragma once
#include "app/Action_Rights.h"
#include "platform/db/Acting_For.h"

namespace orv::test {

// The harness's own writes (set-up rows, what another tool or the dispatcher
// would write) for as long as it lives: they act for no program and are
// asked nothing. A form's actions inside it still name their own.
struct Harness_Write {
    orv::db::Acting_Scope scope{Acting_Without_Program(Unnamed_Write::Test_Harness)};
};

} // namespace orv::test
