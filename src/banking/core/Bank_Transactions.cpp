/*
 * Finds bank lines by running one SELECT per party master, all built from the same head and the
 * same conditions, joined by UNION ALL and sorted once outside. The master table drives both the
 * joins and the words for the type codes. Placeholders are positional, so every piece of SQL that
 * adds a question mark has to add its value at the same point of the list.
 */
#include "banking/core/Bank_Transactions.h"

#include "app/App_Conn.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

namespace orv::banking {

namespace {


// One party type and where its names live. The table, key and name are spliced into the SQL as
// they stand, so they must use the alias m that the join gives the master.
struct Party_Master {
    const char* code;
    const char* word;
    const char* table;
    const char* key;   // as text, to meet TM_PARTYCODE
    const char* name;
};
const Party_Master kMasters[] = {
    {"C", "Client", "ZB_CLIENTMST", "m.CM_CLIENT_NO", "m.CM_NAME"},
    {"I", "Issuer", "ZB_SECURITYMST", "CAST(m.SC_SECURITY_ID AS VARCHAR(20))", "m.SC_SHORTNAME"},
    {"S", "Supplier", "ZB_SUPLMST", "m.SM_SUPPLIER_CODE", "m.SM_NAME"},
    {"E", "Employee", "ZB_EMPMST", "m.EM_EMP_CODE", "m.EM_NAME"},
    {"D", "Depositor", "ZB_DEPOSITORS", "m.DE_CODE", "m.DE_NAME"},
    {"O", "Other Parties", "ZB_OTHER_PARTIES", "CAST(m.OP_PARTY_CODE AS VARCHAR(20))", "m.OP_NAME"},
};

} // namespace

QString Party_Type_Word(const QString& code) {
    for (const auto& m : kMasters)
        if (code == QLatin1String(m.code)) return QLatin1String(m.word);
    return QString();
}

std::vector<Bank_Trx_Row> Bank_Transactions(const Bank_Trx_Criteria& c) {
    // The conditions every selection shares, with their values.
    QString common = QStringLiteral(" t.TM_CHARGE_COMPANY = ?");
    QVariantList commonValues{c.company};
    if (c.bankCode) {
        common += QStringLiteral(" AND t.TM_BANK_CODE = ?");
        commonValues << *c.bankCode;
    } else {
        common += QStringLiteral(" AND t.TM_BANK_CODE IS NOT NULL");
    }
    if (c.amount) {
        common += QStringLiteral(" AND t.TM_AMOUNT_CONVERTED = ?");
        commonValues << orv::money::DbAmount(*c.amount);
    }
    if (!c.chequePattern.isEmpty()) {
        common += QStringLiteral(" AND t.TM_CHEQUE_NO LIKE ?");
        commonValues << c.chequePattern;
    }
    // The upper bound is the day after the last one, exclusive, so a cheque date stored with a
    // time of day still counts. 1 to 31 March becomes >= 1 March and < 1 April.
    if (c.chequeFrom.isValid() && c.chequeTo.isValid()) {
        common += QStringLiteral(" AND t.TM_CHEQUE_DATE >= ? AND t.TM_CHEQUE_DATE < ?");
        commonValues << c.chequeFrom << c.chequeTo.addDays(1);
    }
    // A reversed document and its journal each carry the other's id here, so both drop out
    // together. Null and 0 alike mean no reversal.
    if (!c.includeReversal) common += QStringLiteral(" AND (t.TM_REV_TRXID IS NULL OR t.TM_REV_TRXID = 0)");
    // %1 is the party name, %2 the join to its master. The outer ORDER BY counts these columns by
    // position (1 bank, 5 document date, 12 id, 13 line), so a column inserted among them shifts
    // the sort.
    const QString head = QStringLiteral(
        "SELECT t.TM_BANK_CODE, b.BM_BANKNAME, t.TM_TRXTYPE, t.TM_DOCNO, t.TM_DOCDATE, t.TM_CHEQUE_NO, t.TM_CHEQUE_DATE, "
        "t.TM_DRCR_FLG, t.TM_AMOUNT_CONVERTED, t.TM_PARTYTYPE, %1 AS Party, t.TM_TRXID, t.TM_SRNO "
        "FROM ZB_FIN_TRXMAIN t JOIN ZB_FIN_BANK_ACCOUNTS a ON t.TM_GLCODE = a.BA_GLCODE_BNK AND t.TM_BANK_CODE = a.BA_BANKCODE "
        "JOIN ZB_FIN_BANKMST b ON a.BA_BANKID = b.BM_BANKID %2 WHERE");
    QStringList selects;
    QVariantList values;
    const bool all = c.partyType.isEmpty();
    for (const auto& m : kMasters) {
        if (!all && c.partyType != QLatin1String(m.code)) continue;
        QString sql = head.arg(QLatin1String(m.name),
                               QStringLiteral("LEFT JOIN %1 m ON %2 = t.TM_PARTYCODE").arg(QLatin1String(m.table), QLatin1String(m.key))) +
                      common + QStringLiteral(" AND t.TM_PARTYTYPE = ?");
        values << commonValues << QLatin1String(m.code);
        // A code is matched within one chosen type; with all types selected it is ignored.
        if (!all && !c.partyCode.isEmpty()) {
            sql += QStringLiteral(" AND t.TM_PARTYCODE = ?");
            values << c.partyCode;
        }
        selects << sql;
    }
    // Lines without a party have no master to join, so a blank literal fills the Party column and
    // keeps the UNION's columns aligned.
    if (all || c.partyType == QLatin1String("M")) {
        selects << head.arg(QStringLiteral("' '"), QString()) + common +
                       QStringLiteral(" AND COALESCE(t.TM_PARTYTYPE, '') = '' AND COALESCE(t.TM_PARTYCODE, '') = ''");
        values << commonValues;
    }
    // Identical lines are each listed: every line is money in the bank.
    const QString sql = QStringLiteral("SELECT * FROM (") + selects.join(QStringLiteral(" UNION ALL ")) +
                        QStringLiteral(") q ORDER BY 1, 5, 12, 13");
    std::vector<Bank_Trx_Row> out;
    // A year's bank lines run to a hundred thousand: walked, not held twice.
    App_Conn().Walk(sql, values, [&out](const orv::db::Row_Values& rs) {
        Bank_Trx_Row r;
        r.bankCode = rs["TM_BANK_CODE"].Int();
        r.bankName = rs["BM_BANKNAME"].Str();
        r.trxType = rs["TM_TRXTYPE"].Str();
        r.docNo = rs["TM_DOCNO"].IsNull() ? QString() : QString::number(rs["TM_DOCNO"].Lng());
        r.docDate = rs["TM_DOCDATE"].Date();
        r.chequeNo = rs["TM_CHEQUE_NO"].Str();
        r.chequeDate = rs["TM_CHEQUE_DATE"].Date();
        r.drCr = rs["TM_DRCR_FLG"].Str();
        r.amount = rs["TM_AMOUNT_CONVERTED"].Paise();
        r.partyType = rs["TM_PARTYTYPE"].Str();
        r.party = rs["PARTY"].Str();
        out.push_back(std::move(r));
    });
    return out;
}

} // namespace orv::banking
