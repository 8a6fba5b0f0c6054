// TDS listings and party details: the payee table of lines without a party
// takes the names its readers use and the payee's tax status.
#include "schema/Schema.h"

#include "platform/db/Recordset.h"

namespace orv::schema {

namespace {

bool Has_Column(orv::db::Connection& c, const char* table, const char* column) {
    orv::db::Recordset rs(c);
    if (c.isPostgres())
        rs.Open(QStringLiteral("SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema() AND LOWER(table_name) = LOWER(?)"
                               " AND LOWER(column_name) = LOWER(?)"),
                {QString::fromLatin1(table), QString::fromLatin1(column)});
    else
        rs.Open(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE LOWER(name) = LOWER(?)"),
                {QString::fromLatin1(table), QString::fromLatin1(column)});
    return !rs.Eof();
}

} // namespace

void AddTdsMigrations(std::vector<Migration>& out) {
    out.push_back({56001, "TDS payees: party name, PAN and tax status", [](orv::db::Connection& c) {
        // Another subsystem may have renamed or added them first; the key stays.
        if (Has_Column(c, "ZB_FIN_TDS_ADDRESS", "TA_NAME") && !Has_Column(c, "ZB_FIN_TDS_ADDRESS", "TA_PARTYNAME"))
            Ddl(c, QStringLiteral("ALTER TABLE ZB_FIN_TDS_ADDRESS RENAME COLUMN TA_NAME TO TA_PARTYNAME"));
        if (Has_Column(c, "ZB_FIN_TDS_ADDRESS", "TA_PAN") && !Has_Column(c, "ZB_FIN_TDS_ADDRESS", "TA_IT_PAN"))
            Ddl(c, QStringLiteral("ALTER TABLE ZB_FIN_TDS_ADDRESS RENAME COLUMN TA_PAN TO TA_IT_PAN"));
        if (!Has_Column(c, "ZB_FIN_TDS_ADDRESS", "TA_TAX_STATUS"))
            Ddl(c, QStringLiteral("ALTER TABLE ZB_FIN_TDS_ADDRESS ADD COLUMN TA_TAX_STATUS VARCHAR(1)"));
        // The listing and the reports join tax rows to their lines by GL.
        Ddl(c, QStringLiteral("CREATE INDEX ZB_FIN_TRXMAIN_SRC_GL ON ZB_FIN_TRXMAIN (TM_GLCODE, TM_SRC_COMPANY, TM_PERIOD)"));
    }});
}

} // namespace orv::schema
