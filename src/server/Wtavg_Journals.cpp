/*
 * One query ties each sale row to its document line and that line's transaction type, and the loop
 * folds the result into a set of document ids. The joins are inner, so a sale row that matches no
 * document line, such as a carry's closing sale, contributes nothing.
 */
#include "server/Wtavg_Journals.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "server/Document_Codes.h"
#include "server/Row_Standing.h"
#include "server/Weighted_Holdings.h"

namespace orv::server {

using orv::db::Connection;
using orv::db::Recordset;

std::set<qint64> Wtavg_Journal_Documents(Connection& c, int company) {
    // Must stay in step with the condition that appends the one placeholder below: company 0 binds
    // nothing and adds no filter.
    const QVariantList params = company ? QVariantList{company} : QVariantList{};
    Recordset rs(c);
    // The bills and equity journals, with the reversal of a reversed one;
    // none the trade import wrote.
    rs.Open(QStringLiteral("SELECT DISTINCT b.TM_TRXID, b.TM_REV_TRXID, ") + Row_Facts_Sql(QStringLiteral("e")) +
                QStringLiteral(" FROM ZB_EQUITY_TRX e JOIN ZB_COMPANYMST ON CP_COMPANYID = e.ET_COMPANY"
                               " JOIN ZB_FIN_TRXMAIN b ON b.TM_TRXID = e.ET_TRXID_MAIN AND b.TM_SRNO = e.ET_SRNO_MAIN"
                               " JOIN ZB_TRXTYPE x ON x.TRX_COMPANY = b.TM_SRC_COMPANY AND x.TRX_TYPE = b.TM_TRXTYPE"
                               " WHERE e.ET_EQUITY_TRX = 'S' AND NOT ") +
                Imported_Document_Sql(QStringLiteral("e")) + QStringLiteral(" AND ") +
                Weighted_Years_Sql(QStringLiteral("CP_EQUITY_PL_METHOD"), QStringLiteral("e.ET_EQUITYGRP"),
                                   QStringLiteral("e.ET_COMPANY")) +
                QStringLiteral(" AND TRIM(x.TRX_DOCCODE) IN ('%1', '%2')").arg(Bill_Doc_Code).arg(Equity_Journal_Doc_Code) +
                (company ? QStringLiteral(" AND e.ET_COMPANY = ?") : QString()),
            params);
    // DISTINCT also covers the row facts, so one document can come back in several rows; the set
    // keeps its id once.
    std::set<qint64> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        out.insert(rs["TM_TRXID"].Lng());
        // Document 40 with TM_REV_TRXID 55 adds both ids once it counts as reversed; a null is not
        // taken for an id.
        if (Document_Reversed(Read_Row_Facts(rs)) && !rs["TM_REV_TRXID"].IsNull()) out.insert(rs["TM_REV_TRXID"].Lng());
    }
    return out;
}

} // namespace orv::server
