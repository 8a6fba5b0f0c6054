#pragma once
#include <QString>

namespace orv::db { class Recordset; }

namespace orv::jv {

// Who entered, posted, updated and reversed a loaded journal, as the who
// panel shows it, from the document's first row.
QString Who_Text(orv::db::Recordset& rs);

} // namespace orv::jv
