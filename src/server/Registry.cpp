// Every server routine of the program is registered here, one line per
// source file of src/server/. (Static registration objects would be dropped
// by the linker from the static library, so the list is explicit.)
#include "server/Open_Close.h"
#include "server/Posting.h"
#include "server/Routines.h"
#include "server/To_Words.h"

namespace orv::server {

void RegisterAllRoutines() {
    RegisterToWords();
    Register_Posting_Routines();
    Register_Open_Close_Routines();
}

} // namespace orv::server
