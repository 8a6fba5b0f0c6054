// The module's one row of system parameters.
#include "schema/Schema.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace orv::schema {

// Only queues the migrations; each is handed its connection when it runs. 3001 has to run before
// 3003, which reads and indexes its table.
void AddSystemParameterMigrations(std::vector<Migration>& out) {
    out.push_back({3001, "system parameters", [](orv::db::Connection& c) {
        // No column is a key or NOT NULL, so the table by itself accepts several rows and unset
        // parameters; 3003 adds the one-row rule.
        Ddl(c, QStringLiteral(
            "CREATE TABLE ZB_FIN_SYSTEM_PARA ("
            " SP_CONTRA_GL VARCHAR(10),"
            " SP_BUDGET_GL VARCHAR(10),"
            " SP_PROFITLOSS_GL VARCHAR(10),"
            " SP_WRITEOFF_GL_AR VARCHAR(10),"
            " SP_WRITEBACK_GL_AP VARCHAR(10),"
            " SP_PL_INVENTORY VARCHAR(10),"
            " SP_PL_INVESTMENT VARCHAR(10),"
            " SP_LeaseAsset_Payable VARCHAR(10),"
            " SP_PROFIT_ON_ASSETSALE VARCHAR(10),"
            " SP_LOSS_ON_ASSETSALE VARCHAR(10),"
            " SP_ASSET_SOLD_RECEIVABLE VARCHAR(10),"
            " SP_DEPRECOST_LIMIT NUMERIC(18,2),"
            " SP_TAX_REFDATE DATE,"
            " SP_CONV_GLCODE VARCHAR(10),"
            " SP_TICKET_PAYABLE VARCHAR(10),"
            " SP_TICKET_EXPENSE VARCHAR(10),"
            " SP_CRCARD_PAYABLE VARCHAR(10),"
            " SP_EMPLOYEE_PAYABLE VARCHAR(10),"
            " SP_CASHLINE_GLCODE VARCHAR(10),"
            " SP_ENTERED_BY VARCHAR(10),"
            " SP_ENTERED_DATE TIMESTAMP,"
            " SP_UPDATED_BY VARCHAR(10),"
            " SP_UPDATED_DATE TIMESTAMP)"));
    }});
    out.push_back({3003, "system parameters hold one row", [](orv::db::Connection& c) {
        // Copies of one row (two first saves at once) collapse into one;
        // rows that differ are left for someone to choose between.
        orv::db::Recordset rows(c);
        // DISTINCT compares whole rows and treats two NULLs in a column as equal, so copies with
        // the same unset parameters still come out as one row.
        rows.Open(QStringLiteral("SELECT DISTINCT * FROM ZB_FIN_SYSTEM_PARA"));
        // Thrown before anything is written, so the stored rows stay as they were. Rows A, A, B
        // give two different rows and stop here.
        if (rows.RecordCount() > 1)
            throw orv::db::DbError(orv::db::ErrGeneric,
                                   QStringLiteral("ZB_FIN_SYSTEM_PARA holds %1 different rows: keep the right one, "
                                                  "then upgrade again").arg(rows.RecordCount()));
        orv::db::Recordset count(c);
        count.Open(QStringLiteral("SELECT COUNT(*) AS COPIES FROM ZB_FIN_SYSTEM_PARA"));
        // At most one distinct row gets this far. Three copies of it give 1 above and 3 here; an
        // empty table or a single row needs no rewrite.
        if (count["COPIES"].Int() > 1) {
            QStringList marks;
            for (int i = 0; i < rows.FieldCount(); ++i) marks << QStringLiteral("?");
            // Copies have no key to tell them apart, so all go and the row read above is put back.
            c.Execute(QStringLiteral("DELETE FROM ZB_FIN_SYSTEM_PARA"));
            c.Execute(QStringLiteral("INSERT INTO ZB_FIN_SYSTEM_PARA (%1) VALUES (%2)")
                          .arg(rows.FieldNames().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                      rows.Row());
        }
        // Every row has the same value here, so a second row is a duplicate.
        Ddl(c, QStringLiteral("CREATE UNIQUE INDEX ZB_FIN_SYSTEM_PARA_ONE_ROW ON ZB_FIN_SYSTEM_PARA ((1))"));
    }});
}

} // namespace orv::schema
