/*
 * Builds the who text from the voucher row the recordset stands on: four parts in a fixed order,
 * joined by blank lines. The recordset is read but not moved, so the caller must have it on row 0.
 */
#include "expenses/core/Epv_Who.h"

#include "documents/core/Jv_Who.h"
#include "platform/db/Recordset.h"

namespace orv::expenses {

QString Epv_Who_Text(orv::db::Recordset& rs) {
    using orv::jv::Who_Entry;
    const QString sep = QStringLiteral("\r\n\r\n");
    // An empty user leaves the bare label, so the part keeps its place.
    const QString upd = rs["TM_UPDATED_BY"].Str(), rev = rs["TM_REVERSED_BY"].Str();
    return Who_Entry(QStringLiteral("Entry        :"), rs["TM_ENTERED_BY"].Str(), rs["TM_ENTRYDATE"].DateTime()) + sep +
           Who_Entry(QStringLiteral("Posted     :"), rs["TM_FINALISED_BY"].Str(), rs["TM_FINALISED_DATE"].DateTime()) +
           sep +
           (upd.isEmpty() ? QStringLiteral("Updated  :")
                          : Who_Entry(QStringLiteral("Updated  :"), upd, rs["TM_UPDATED_DATE"].DateTime())) +
           sep +
           (rev.isEmpty() ? QStringLiteral("Reverse   :")
                          : Who_Entry(QStringLiteral("Reverse   :"), rev, rs["TM_REVERSED_DATE"].DateTime()));
}

} // namespace orv::expenses
