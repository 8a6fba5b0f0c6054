#pragma once

namespace orv::server {

// "proc_update_incomeB" (no parameters): the database's refresh of the
// income figures of linked Form B deals (ZB_INCOME_DETAILS) that the team,
// location and employee profit and loss runs before every View. The rows
// are kept by the dealing side of the suite; this routine reads them as
// stored and changes nothing.
void Register_Income_Details_Routines();

} // namespace orv::server
