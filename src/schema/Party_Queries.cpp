// Party queries and reports: the related parties of every party master as
// one view, and the ledger lines of a party read by party and day.
#include "schema/Schema.h"

namespace orv::schema {

void AddPartyQueryMigrations(std::vector<Migration>& out) {
    out.push_back({44001, "view_related_party; ledger lines by party and date", [](orv::db::Connection& c) {
        // Codes as text, as the ledger keeps every party code ('' || n turns
        // a numeric key into its digits on both databases).
        CreateOrReplaceView(c, QStringLiteral("view_related_party"),
                            QStringLiteral(
                                "SELECT 'S' AS PARTYTYPE, SM_SUPPLIER_CODE AS PARTYCODE, RP_CODE, RP_NAME "
                                "FROM ZB_SUPLMST JOIN ZB_RELATED_PARTY ON RP_CODE = SM_RELATED_PARTY "
                                "UNION ALL SELECT 'E', EM_EMP_CODE, RP_CODE, RP_NAME "
                                "FROM ZB_EMPMST JOIN ZB_RELATED_PARTY ON RP_CODE = EM_RELATED_PARTY "
                                "UNION ALL SELECT 'O', '' || OP_PARTY_CODE, RP_CODE, RP_NAME "
                                "FROM ZB_OTHER_PARTIES JOIN ZB_RELATED_PARTY ON RP_CODE = OP_RELATED_PARTY "
                                "UNION ALL SELECT 'D', DE_CODE, RP_CODE, RP_NAME "
                                "FROM ZB_DEPOSITORS JOIN ZB_RELATED_PARTY ON RP_CODE = DE_RELATED_PARTY"));
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_PARTY_DATE ON ZB_FIN_TRXMAIN (TM_PARTYTYPE, TM_PARTYCODE, TM_DOCDATE)"));
    }});
    // Every read by party names its type; a line without a party (most
    // journal lines) writes no page of the index.
    out.push_back({44002, "party index of the lines with a party only", [](orv::db::Connection& c) {
        Index_Lines_Having(c, QStringLiteral("ZB_FIN_TRXMAIN_PARTY_DATE"), QStringLiteral("TM_PARTYTYPE, TM_PARTYCODE, TM_DOCDATE"));
        Refresh_Sqlite_Statistics(c, QStringLiteral("ZB_FIN_TRXMAIN_PARTY_DATE"));
    }});
}

} // namespace orv::schema
