// Every server routine of the program is registered here, one line per
// source file of src/server/. The data layer calls this list at its first
// look-up of a routine; the server library is linked whole, so this file's
// initialiser that hands the list over is never dropped.
#include "server/Asset_Depreciation.h"
#include "server/Asset_Retirement.h"
#include "server/Depreciation_Engine.h"
#include "server/Income_Details.h"
#include "server/Lease_Conversion.h"
#include "server/Tax_Depreciation.h"
#include "server/Open_Close.h"
#include "server/Posting.h"
#include "server/Routines.h"
#include "server/Salary.h"
#include "server/To_Words.h"

namespace orv::server {

void RegisterAllRoutines() {
    RegisterToWords();
    Register_Posting_Routines();
    Register_Open_Close_Routines();
    Register_Asset_Depreciation_Routines();
    Register_Salary_Routines();
    Register_Depreciation_Engine_Routines();
    Register_Tax_Depreciation_Routines();
    Register_Asset_Retirement_Routines();
    Register_Income_Details_Routines();
    Register_Lease_Conversion_Routines();
}

namespace {
const bool Installed = (orv::db::Set_Routine_Installer(&RegisterAllRoutines), true);
} // namespace

} // namespace orv::server
