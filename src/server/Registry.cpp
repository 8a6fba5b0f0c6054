// Every server routine of the program is registered here, one line per
// source file of src/server/. (Static registration objects would be dropped
// by the linker from the static library, so the list is explicit.)
#include "server/Posting.h"
#include "server/Routines.h"

namespace orv::server {

void RegisterAllRoutines() {
    Register_Posting_Routines();
}

} // namespace orv::server
