#include "app/System_Para.h"

#include "app/Session_State.h"
#include "platform/db/Recordset.h"

#include <QStringList>

void Load_System_Para() {
    g_ContraGL.clear();
    g_LeaseAssetPayableGL.clear();
    orv::db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM ZB_FIN_SYSTEM_PARA"));
    if (rs.RecordCount() > 0) {
        g_ContraGL = rs[QStringLiteral("SP_CONTRA_GL")].Str();
        g_LeaseAssetPayableGL = rs[QStringLiteral("SP_LeaseAsset_Payable")].Str();
    }
    rs.Close();
}

void Load_Security_GLs() {
    static const char* const columns[] = {
        "SP_SECB_PURCHASE_GL",    "SP_SECB_PAYABLE_GL",     "SP_SECB_ACCINT_GL",     "SP_SECB_SALE_GL",
        "SP_SECB_RECEIVABLE_GL",  "SP_SECB_BROKERAGE_GL",   "SP_SECA_PURCHASE_GL",   "SP_SECA_PAYABLE_GL",
        "SP_SECA_ACCINT_GL",      "SP_SECA_SALE_GL",        "SP_SECA_RECEIVABLE_GL", "SP_SECA_BROKERAGE_GL",
        "SP_SECAC_PURCHASE_GL",   "SP_SECAC_PAYABLE_GL",    "SP_SECAC_ACCINT_GL",    "SP_SECAC_SALE_GL",
        "SP_SECAC_RECEIVABLE_GL", "SP_SECAC_BROKERAGE_GL",  "SP_SECB_ACCINT_SALE_GL", "SP_SECA_ACCINT_SALE_GL",
        "SP_SECAC_ACCINT_SALE_GL", "SP_SECA_STAX_EXP_GL",
    };
    QStringList names;
    for (const char* c : columns) names << QString::fromLatin1(c);

    g_SecurityGLList.clear();
    orv::db::Recordset rs;
    rs.Open(QStringLiteral("SELECT %1 FROM ZB_SYSTEM_PARA").arg(names.join(QStringLiteral(", "))));
    if (rs.RecordCount() == 0) return;
    // The list is spliced into query text: a quote in a stored code is
    // doubled so that it stays inside its literal. The code is not trimmed,
    // so that it still equals the GL code it stands for.
    QStringList quoted;
    for (const auto& name : names) {
        QString gl = rs[name].Str();
        gl.replace(QLatin1Char('\''), QStringLiteral("''"));
        quoted << QLatin1Char('\'') + gl + QLatin1Char('\'');
    }
    rs.Close();
    g_SecurityGLList = quoted.join(QLatin1Char(','));
}
