// Document maintenance: the standard narrations and the supporting papers
// received for bank payments.
#include "schema/Schema.h"

namespace orv::schema {

void AddDocMaintenanceMigrations(std::vector<Migration>& out) {
    out.push_back({16001, "standard narrations", [](orv::db::Connection& c) {
        // Titles carry no unique constraint, so two narrations may share one and only SN_ID tells
        // them apart.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_STD_NARRATIONS ("
            " SN_ID INTEGER PRIMARY KEY,"
            " SN_TITLE VARCHAR(40) NOT NULL,"
            " SN_NARRATION VARCHAR(1000) NOT NULL,"
            " SN_ENTERED_BY VARCHAR(10),"
            " SN_ENTERED_DATE TIMESTAMP,"
            " SN_UPDATED_BY VARCHAR(10),"
            " SN_UPDATED_DATE TIMESTAMP)"));
    }});
    out.push_back({16002, "supporting papers received for bank payments", [](orv::db::Connection& c) {
        // The row itself is the record of a paper. The key admits a paper once per transaction and
        // TSP_SUPL_CODE, and since it starts with TSP_TRXID it also serves to find a transaction's
        // papers without another index.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_TRX_SUPPORTING ("
            " TSP_TRXID INTEGER NOT NULL,"
            " TSP_SUPPORTING_ID INTEGER NOT NULL,"
            " TSP_SUPL_CODE VARCHAR(6) NOT NULL,"
            " PRIMARY KEY (TSP_TRXID, TSP_SUPL_CODE, TSP_SUPPORTING_ID))"));
    }});
}

} // namespace orv::schema
