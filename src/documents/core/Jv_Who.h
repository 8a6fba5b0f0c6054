#pragma once
#include <QDateTime>
#include <QString>

namespace orv::db { class Recordset; }

namespace orv::jv {

// Who entered, posted, updated and reversed a loaded journal, as the who
// panel shows it, from the document's first row.
QString Who_Text(orv::db::Recordset& rs);

// One entry of a who panel: the label, two blanks, the user's name with
// each word capitalised and padded to 8, then "  [ " the moment as
// "dd-MMM-yyyy ddd HH:mm:ss" (empty for none) " ]".
QString Who_Entry(const QString& label, const QString& name, const QDateTime& when);

} // namespace orv::jv
