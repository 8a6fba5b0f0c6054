#include "tax/reports/Shadow_Listings.h"
#include "platform/db/Reckon.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

#include <QHash>

namespace orv::tax {

namespace {
QString Amount_Text(const orv::db::Field& f) {
    return f.IsNull() ? QString() : orv::money::PaiseText(f.Paise());
}
QString Percent_Text(const orv::db::Field& f) {
    if (f.IsNull()) return QString();
    return orv::money::Plain_Text(f.Figure());
}
} // namespace

std::vector<QStringList> Read_Shadow_Tds(orv::db::Connection& conn, int company, const QDate& from, const QDate& to) {
    orv::db::Recordset rs(conn);
    rs.Open(QStringLiteral(
                "SELECT TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, CM_NAME, TX_TAXABLE_AMT, TX_TAXCODE, TX_PERCENTAGE, TX_TAX_AMOUNT "
                "FROM ZB_FIN_TRXMAIN JOIN ZB_FIN_TRXTAX ON TM_TRXID = TX_TRXID AND TM_SRNO = TX_SRNO "
                "LEFT JOIN ZB_CLIENTMST ON CM_CLIENT_NO = TM_PARTYCODE "
                "WHERE TM_PARTYTYPE = 'C' AND TM_CHARGE_COMPANY = ? AND TM_GLCODE = ? AND TM_FINALISED_FLG = 'Y' "
                "AND TM_REV_TRXID IS NULL AND TM_DOCDATE >= ? AND TM_DOCDATE < ? "
                "ORDER BY TM_TRXID, TM_SRNO"),
            {company, QString::fromLatin1(kShadowTdsGl), from, to.addDays(1)});
    std::vector<QStringList> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate date = rs[QStringLiteral("TM_DOCDATE")].Date();
        out.push_back({rs[QStringLiteral("TM_TRXTYPE")].Str(), rs[QStringLiteral("TM_DOCNO")].Str(),
                       date.isValid() ? date.toString(QStringLiteral("dd/MMM/yyyy")) : QString(),
                       rs[QStringLiteral("CM_NAME")].Str(), Amount_Text(rs[QStringLiteral("TX_TAXABLE_AMT")]),
                       rs[QStringLiteral("TX_TAXCODE")].Str(), Percent_Text(rs[QStringLiteral("TX_PERCENTAGE")]),
                       Amount_Text(rs[QStringLiteral("TX_TAX_AMOUNT")])});
    }
    return out;
}

bool Read_Accrual_Codes(orv::db::Connection& conn, Accrual_Codes& codes) {
    orv::db::Recordset rs(conn);
    rs.Open(QStringLiteral("SELECT SP_TDS_DUMMY_GL, SP_SECB_INTINCOME_IP, SP_SECB_INTINCOME_PRD, SP_SECB_INTINCOME_GL, "
                           "SP_SECB_INTINCOME_TRF FROM ZB_SYSTEM_PARA"));
    if (rs.Eof()) return false;
    codes = {rs["SP_TDS_DUMMY_GL"].Str().trimmed(), rs["SP_SECB_INTINCOME_IP"].Str().trimmed(), rs["SP_SECB_INTINCOME_PRD"].Str().trimmed(), rs["SP_SECB_INTINCOME_GL"].Str().trimmed(),
             rs["SP_SECB_INTINCOME_TRF"].Str().trimmed()};
    return true;
}

QString Net_Text(qint64 paise) {
    return orv::money::PaiseText(paise < 0 ? -paise : paise) + (paise < 0 ? QStringLiteral(" C") : QStringLiteral(" D"));
}

QString Deal_No_Type(const QString& slip, const QString& type) {
    const QString text = slip + QStringLiteral("   ") + type;
    return text.size() > 15 ? text.left(15) : text.rightJustified(15, QLatin1Char(' '));
}

Accrual_Listing Read_Shadow_Accruals(orv::db::Connection& conn, const Accrual_Codes& codes, int company,
                                     const QDate& from, const QDate& to) {
    Accrual_Listing out;
    // The kind of every deal, from its first interest-income line: one read
    // of the ledger per run, never a query per listed line.
    QHash<QString, int> kindOfDeal;
    {
        const std::pair<QString, int> order[] = {{codes.exInt, kExInt}, {codes.transfer, kOther},
                                                 {codes.ip, kIpInt}, {codes.stock, kStockInt}};
        orv::db::Recordset rs(conn);
        rs.Open(QStringLiteral("SELECT TM_DEAL_TRXID, TM_GLCODE FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE IN (?, ?, ?, ?) "
                               "AND TM_DEAL_TRXID IS NOT NULL ORDER BY TM_TRXID, TM_SRNO"),
                {codes.ip, codes.stock, codes.transfer, codes.exInt});
        const int dealAt = rs.FieldIndex(QStringLiteral("TM_DEAL_TRXID")), glAt = rs.FieldIndex(QStringLiteral("TM_GLCODE"));
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString deal = rs[dealAt].Str();
            if (kindOfDeal.contains(deal)) continue;
            const QString gl = rs[glAt].Str().trimmed();
            int kind = 0;
            for (const auto& [code, column] : order)
                if (!code.isEmpty() && code == gl) { kind = column; break; }
            kindOfDeal[deal] = kind;
        }
    }
    const QString common = QStringLiteral(
        " TM_DEAL_TRXID, TM_DOCNO, TM_DOCDATE, TM_AMOUNT_CONVERTED, TM_IP_FROM, TM_IP_TO, TM_TRXTYPE, TM_DRCR_FLG "
        "FROM ZB_FIN_TRXMAIN ");
    const QString where = QStringLiteral(" TM_GLCODE = ? AND TM_CHARGE_COMPANY = ? AND TM_DOCDATE >= ? AND TM_DOCDATE < ?");
    const QString sql =
        QStringLiteral("SELECT * FROM (") +
        QStringLiteral("SELECT DL_DEAL_SLIP_NO AS DEALSLIPNO, 'B' AS DEALTYPE, SC_SHORTNAME AS DESCRIPTION,") + common +
        QStringLiteral("JOIN ZB_DEALSLIP_B ON DL_TRXID = TM_DEAL_TRXID JOIN ZB_SECURITYMST ON SC_SECURITY_ID = TM_SECURITY_ID "
                       "WHERE TM_DEAL_TYPE = 'B' AND") + where +
        QStringLiteral(" UNION ALL SELECT DL_DEAL_SLIP_NO, 'A', SC_SHORTNAME,") + common +
        QStringLiteral("JOIN ZB_DEALSLIP_A ON DL_TRXID = TM_DEAL_TRXID JOIN ZB_SECURITYMST ON SC_SECURITY_ID = TM_SECURITY_ID "
                       "WHERE TM_DEAL_TYPE = 'A' AND") + where +
        QStringLiteral(" UNION ALL SELECT ' ', 'O', CAST(NULL AS VARCHAR(60)),") + common +
        QStringLiteral("WHERE (TM_DEAL_TYPE IS NULL OR TM_DEAL_TYPE = '') AND") + where +
        QStringLiteral(" UNION ALL SELECT CAST(NULL AS VARCHAR(60)), 'P', IS_SERIES,") + common +
        QStringLiteral("JOIN QV_ISSUE_SERIES ON IS_ISSUE_SERIES_ID = TM_ISSUE_SERIES_ID WHERE TM_DEAL_TYPE = 'P' AND") + where +
        QStringLiteral(") L ORDER BY DEALTYPE NULLS LAST, DEALSLIPNO NULLS LAST, DESCRIPTION NULLS LAST, TM_DOCDATE NULLS LAST");
    QVariantList values;
    for (int i = 0; i < 4; ++i) values << codes.dummy << company << from << to.addDays(1);
    if (codes.dummy.isEmpty()) return out;
    orv::db::Recordset rs(conn);
    rs.Open(sql, values);
    for (; !rs.Eof(); rs.MoveNext()) {
        Accrual_Line l;
        l.dealSlipNo = rs[QStringLiteral("DEALSLIPNO")].Str();
        l.dealType = rs[QStringLiteral("DEALTYPE")].Str();
        l.dealTrxId = rs[QStringLiteral("TM_DEAL_TRXID")].Str();
        l.description = rs[QStringLiteral("DESCRIPTION")].Str();
        l.docNo = rs[QStringLiteral("TM_DOCNO")].Str();
        l.docDate = rs[QStringLiteral("TM_DOCDATE")].Date();
        l.paise = rs[QStringLiteral("TM_AMOUNT_CONVERTED")].Paise();
        l.ipFrom = rs[QStringLiteral("TM_IP_FROM")].Date();
        l.ipTo = rs[QStringLiteral("TM_IP_TO")].Date();
        l.trxType = rs[QStringLiteral("TM_TRXTYPE")].Str();
        l.drcr = rs[QStringLiteral("TM_DRCR_FLG")].Str();
        if (!l.dealTrxId.isEmpty()) {
            const int kind = kindOfDeal.value(l.dealTrxId, 0);
            if (kind != 0) l.column = kind;
        }
        const qint64 signedPaise = l.drcr == QLatin1String("D") ? l.paise : -l.paise;
        out.nets[l.column - kIpInt] += signedPaise;
        out.lines.push_back(std::move(l));
    }
    return out;
}

} // namespace orv::tax
