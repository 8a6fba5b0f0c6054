// The module's one row of system parameters.
#include "schema/Schema.h"

namespace orv::schema {

void AddSystemParameterMigrations(std::vector<Migration>& out) {
    out.push_back({3001, "system parameters", [](orv::db::Connection& c) {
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
}

} // namespace orv::schema
