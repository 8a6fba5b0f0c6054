/*
 * Looks up the document code of a grid line's transaction type, falls back on the code the caller
 * already knew, and opens the document under that code when its id is a non-zero whole number.
 */
#include "parties/reports/Line_Document_Drill.h"

#include "app/App_Conn.h"
#include "ledger/forms/Document_Opener.h"
#include "platform/db/Recordset.h"
#include "platform/db/Shown_Text.h"
#include "platform/ui/Controls.h"

namespace orv::parties {

QString Open_Grid_Line_Document(const Grid_Line_Document& line) {
    const orv::ui::Wait_Cursor wait;
    const QString id = line.trxId.trimmed();
    if (id.isEmpty()) return line.knownCode;
    QString code = line.knownCode;
    orv::db::Recordset rs(App_Conn());
    rs.Open(QStringLiteral("SELECT TRX_DOCCODE FROM ZB_TRXTYPE WHERE TRX_COMPANY = ? AND TRX_TYPE = ?"),
            {line.company, line.trxType});
    // A row with a blank code still replaces the known one, and then nothing opens.
    if (rs.RecordCount()) code = rs["TRX_DOCCODE"].Str().trimmed();
    bool ok = false;
    const qint64 trxId = orv::typed::Shown_Whole(id, &ok);
    if (code.isEmpty() || !ok || trxId == 0) return code;
    Ledger_Line_Document doc;
    doc.docCode = static_cast<int>(orv::typed::Shown_Whole(code));
    doc.trxId = trxId;
    doc.partyType = line.partyType;
    doc.jvTrx = line.jvTrx;
    Open_Ledger_Document(doc);
    return code;
}

} // namespace orv::parties
