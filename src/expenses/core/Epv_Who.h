#pragma once
#include <QString>

namespace orv::db { class Recordset; }

namespace orv::expenses {

// Who entered, posted, updated and reversed a loaded expense purchase
// voucher, as its who panel shows it, from the voucher's row 0.
QString Epv_Who_Text(orv::db::Recordset& rs);

} // namespace orv::expenses
