// Tables owned by the voucher line grid.
#include "schema/Schema.h"

namespace orv::schema {

void AddLineGridMigrations(std::vector<Migration>& out) {
    out.push_back({10001, "securities GL parameters", [](orv::db::Connection& c) {
        QStringList cols;
        for (const char* set : {"SECB", "SECA", "SECAC"})
            for (const char* gl : {"PURCHASE", "PAYABLE", "ACCINT", "SALE", "RECEIVABLE", "BROKERAGE", "ACCINT_SALE"})
                cols << QStringLiteral("SP_%1_%2_GL").arg(QLatin1String(set), QLatin1String(gl));
        cols << QStringLiteral("SP_SECA_SERVICETAX_GL") << QStringLiteral("SP_SECA_STAX_EXP_GL")
             << QStringLiteral("SP_SECA_TRXCOST_GL") << QStringLiteral("SP_SECA_TRXCOST_PAYABLE_GL")
             << QStringLiteral("SP_SECB_INTINCOME_GL") << QStringLiteral("SP_SECB_INTRECVEX_GL")
             << QStringLiteral("SP_SECB_INTINCOME_CLIENT_GL") << QStringLiteral("SP_SECB_INTRECVEX_CLIENT_GL")
             << QStringLiteral("SP_SECB_INTINCOME_CUM") << QStringLiteral("SP_SECB_INTRECV_CUM")
             << QStringLiteral("SP_SECB_INTINCOME_IP") << QStringLiteral("SP_INTRECV_ISSUER_IP")
             << QStringLiteral("SP_SECB_INTINCOME_PRD") << QStringLiteral("SP_INTRECV_ISSUER_PRD")
             << QStringLiteral("SP_SECB_INTINCOME_TRF") << QStringLiteral("SP_INTRECV_ISSUER_TRF")
             << QStringLiteral("SP_INTRECV_CLIENT_TRF") << QStringLiteral("SP_SECB_INTINCOME_INVEST")
             << QStringLiteral("SP_INTRECV_ISSUER_INVEST") << QStringLiteral("SP_TDS_DUMMY_GL");
        QStringList defs;
        for (const auto& col : cols) defs << col + QStringLiteral(" VARCHAR(10)");
        Ddl(c, QStringLiteral("CREATE TABLE ZB_SYSTEM_PARA (%1)").arg(defs.join(QStringLiteral(", "))));
    }});
}

} // namespace orv::schema
