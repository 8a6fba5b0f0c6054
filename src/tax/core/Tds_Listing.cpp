/*
 * Produces the balances and lines of a TDS GL code for a range of periods, and stores deposit
 * details and typed payees against those lines. Tds_Listing_Rows runs two queries over the same
 * bound values, first the lines with tax rows and then those without, and returns them one after
 * the other. Transaction id and line number together are the key by which the deposit and payee
 * functions find a line. Payees saved by Save_Tds_Payee come back in the listing for lines that
 * have no party type. Both writers open and commit their own transaction.
 */
#include "tax/core/Tds_Listing.h"

#include "app/Name_Lookups.h"
#include "app/Ledger_Read.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"

#include <QHash>

#include <map>

namespace orv::tax {

using orv::db::Connection;
using orv::db::Recordset;

// Amounts are signed paise, debit positive. An opening of 50000 with debits of 20000 and credits
// of 90000 moves by -70000 and closes at -20000, which Side_Letter shows as "C".
Tds_Balances Tds_Listing_Balances(Connection& c, int company, const QString& gl, const QDate& fromPeriod,
                                  const QDate& toPeriod) {
    Tds_Balances b;
    // A range that runs backwards returns the balances untouched, without reading the ledger.
    if (fromPeriod > toPeriod) return b;
    orv::ledger::Gl_Selection one;
    one.from = one.to = gl;
    one.dummies = one.unlisted = true;  // the balance rows as they stand
    // The opening is the first period's first run's; the movements those of
    // every run of the periods.
    for (const auto& o : orv::ledger::Period_Openings(c, company, {{fromPeriod, QStringLiteral("00")}, {fromPeriod, QStringLiteral("99")}}, one))
        if (o.glCode == gl) {
            // The first match is taken and the loop left, so the result depends on the openings
            // arriving with the earliest run first.
            b.opening = o.Opening();
            break;
        }
    // Stays 0 when the code has no balance row in the periods, so the closing then equals the
    // opening. The loop assigns instead of adding and so counts on one row per code.
    qint64 movements = 0;
    for (const auto& g : orv::ledger::Gl_Balances(c, company, {{fromPeriod, QStringLiteral("00")}, {toPeriod, QStringLiteral("99")}}, one))
        if (g.glCode == gl) movements = g.dr - g.cr;
    b.closing = b.opening + movements;
    return b;
}

namespace {

// One selection for every listed kind: the master joined by the line's
// party type, the payee row for a line without one. A line whose party is
// missing from its master, or of another kind, is left out.
const char* kTaxRowsSql =
    "SELECT DISTINCT TM_TRXID, TM_SRNO, TM_TRXTYPE, TM_DOCNO, TM_STATUS, TM_DOCDATE, TM_PARTICULARS,"
    " TM_PARTYTYPE, TM_PARTYCODE, TX_TAXCODE, TX_TAXABLE_AMT, TX_TAX_AMOUNT, TX_TAXABLE_AMT_CONV,"
    " TX_TAX_AMOUNT_CONV, TX_PERCENTAGE, TX_TDS_CHALLAN_NO, TX_TDS_CHALLAN_DATE, TX_TOKEN_NO, TX_TOKEN_DATE,"
    " TX_TDS_CHALLAN_BANK, TX_TDS_CHALLAN_BRANCH, TX_TAX_DRCR_FLG, TX_TDS_VOUCHER_TRXID, TX_TDS_VOUCHER_DESC,"
    " CASE TM_PARTYTYPE WHEN 'S' THEN SM_NAME WHEN 'D' THEN DE_SHORTNAME WHEN 'O' THEN OP_NAME"
    "  WHEN 'C' THEN CM_NAME ELSE TA_PARTYNAME END AS PNAME,"
    " CASE TM_PARTYTYPE WHEN 'S' THEN SM_ADDL_1 WHEN 'D' THEN DE_ADD1 WHEN 'O' THEN OP_ADDR1"
    "  WHEN 'C' THEN CM_ADDR1 ELSE TA_ADD1 END AS A1,"
    " CASE TM_PARTYTYPE WHEN 'S' THEN SM_ADDL_2 WHEN 'D' THEN DE_ADD2 WHEN 'O' THEN OP_ADDR2"
    "  WHEN 'C' THEN CM_ADDR2 ELSE TA_ADD2 END AS A2,"
    " CASE TM_PARTYTYPE WHEN 'S' THEN SM_ADDL_3 WHEN 'D' THEN DE_ADD3 WHEN 'O' THEN OP_ADDR3"
    "  WHEN 'C' THEN CM_ADDR3 ELSE TA_ADD3 END AS A3,"
    " CASE TM_PARTYTYPE WHEN 'S' THEN SM_ADDL_4 WHEN 'D' THEN DE_ADD4 WHEN 'O' THEN OP_ADDR4"
    "  WHEN 'C' THEN NULL ELSE TA_ADD4 END AS A4,"
    " CASE TM_PARTYTYPE WHEN 'S' THEN SM_ADDL_5 WHEN 'D' THEN DE_ADD5 WHEN 'O' THEN OP_ADDR5"
    "  WHEN 'C' THEN NULL ELSE TA_ADD5 END AS A5,"
    " CASE TM_PARTYTYPE WHEN 'S' THEN SM_PIN WHEN 'D' THEN DE_PIN WHEN 'O' THEN OP_PIN"
    "  WHEN 'C' THEN CM_PIN ELSE TA_PIN END AS PIN,"
    " CASE TM_PARTYTYPE WHEN 'S' THEN SM_IT_PAN WHEN 'D' THEN DE_IT_PAN WHEN 'O' THEN OP_IT_PAN"
    "  WHEN 'C' THEN CM_PAN_NO ELSE TA_IT_PAN END AS PAN,"
    " CASE TM_PARTYTYPE WHEN 'S' THEN SM_STATE WHEN 'D' THEN DE_STATE WHEN 'O' THEN OP_STATE"
    "  WHEN 'C' THEN CM_STATE ELSE TA_STATE END AS STATE"
    " FROM ZB_FIN_TRXMAIN JOIN ZB_FIN_TRXTAX ON TX_TRXID = TM_TRXID AND TX_SRNO = TM_SRNO"
    " LEFT JOIN ZB_SUPLMST ON TM_PARTYTYPE = 'S' AND SM_SUPPLIER_CODE = TM_PARTYCODE"
    " LEFT JOIN ZB_DEPOSITORS ON TM_PARTYTYPE = 'D' AND DE_CODE = TM_PARTYCODE"
    " LEFT JOIN ZB_OTHER_PARTIES ON TM_PARTYTYPE = 'O' AND CAST(OP_PARTY_CODE AS VARCHAR(20)) = TM_PARTYCODE"
    " LEFT JOIN ZB_CLIENTMST ON TM_PARTYTYPE = 'C' AND CM_CLIENT_NO = TM_PARTYCODE"
    " LEFT JOIN ZB_FIN_TDS_ADDRESS ON TM_PARTYTYPE IS NULL AND TA_TRXID = TM_TRXID AND TA_SRNO = TM_SRNO"
    " WHERE TM_GLCODE = ? AND TM_SRC_COMPANY = ? AND TM_FINALISED_FLG = 'Y' AND TM_BUDG_ACTUAL_FLG = 'A'"
    " AND TM_PERIOD BETWEEN ? AND ?"
    " AND ((TM_PARTYTYPE = 'S' AND SM_SUPPLIER_CODE IS NOT NULL) OR (TM_PARTYTYPE = 'D' AND DE_CODE IS NOT NULL)"
    "  OR (TM_PARTYTYPE = 'O' AND OP_PARTY_CODE IS NOT NULL) OR (TM_PARTYTYPE = 'C' AND CM_CLIENT_NO IS NOT NULL)"
    "  OR TM_PARTYTYPE IS NULL)"
    " ORDER BY TX_TAXCODE, TM_TRXTYPE, TM_DOCDATE, TM_TRXID, TM_SRNO";

} // namespace

// A line with two differing tax rows gives two entries with the same transaction id and line
// number, so that pair does not identify a single entry. Tax entries are sorted by tax code first,
// the entries without tax by document date, and the two groups are not merged.
std::vector<Tds_Listing_Row> Tds_Listing_Rows(Connection& c, int company, const QString& gl, const QDate& fromPeriod,
                                              const QDate& toPeriod) {
    std::vector<Tds_Listing_Row> out;
    // Both queries bind this list, so their marks must stay in the order GL code, company, first
    // period, last period.
    const QVariantList values{gl, company, fromPeriod, toPeriod};
    Recordset rs(c);
    rs.Open(QString::fromLatin1(kTaxRowsSql), values);
    out.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Tds_Listing_Row r;
        r.trxId = rs["TM_TRXID"].Lng();
        r.srNo = rs["TM_SRNO"].Int();
        r.trxType = rs["TM_TRXTYPE"].Str();
        r.docNo = rs["TM_DOCNO"].Str();
        // Trimmed so that a status padded with blanks still compares equal to "R".
        r.status = rs["TM_STATUS"].Str().trimmed() == QLatin1String("R") ? QStringLiteral("Reversed") : QString();
        r.docDate = rs["TM_DOCDATE"].Date();
        r.particulars = rs["TM_PARTICULARS"].Str();
        r.partyType = rs["TM_PARTYTYPE"].Str();
        r.partyCode = rs["TM_PARTYCODE"].Str();
        r.taxCode = rs["TX_TAXCODE"].Str();
        // The _CONV amount wins whenever it is not null, even when it is zero; the plain amount is
        // the fallback. The tax amount below is chosen separately by the same rule. Both are kept
        // as text, not as paise.
        r.taxable = rs["TX_TAXABLE_AMT_CONV"].IsNull() ? rs["TX_TAXABLE_AMT"].Str() : rs["TX_TAXABLE_AMT_CONV"].Str();
        r.taxAmount = rs["TX_TAX_AMOUNT_CONV"].IsNull() ? rs["TX_TAX_AMOUNT"].Str() : rs["TX_TAX_AMOUNT_CONV"].Str();
        r.percent = rs["TX_PERCENTAGE"].Str();
        r.drCr = rs["TX_TAX_DRCR_FLG"].Str();
        r.challanNo = rs["TX_TDS_CHALLAN_NO"].Str();
        r.challanDate = rs["TX_TDS_CHALLAN_DATE"].Date();
        r.tokenNo = rs["TX_TOKEN_NO"].Str();
        r.tokenDate = rs["TX_TOKEN_DATE"].Date();
        r.bank = rs["TX_TDS_CHALLAN_BANK"].Str();
        r.branch = rs["TX_TDS_CHALLAN_BRANCH"].Str();
        r.voucherTrxId = rs["TX_TDS_VOUCHER_TRXID"].Str();
        r.voucherDesc = rs["TX_TDS_VOUCHER_DESC"].Str();
        r.party.name = rs["PNAME"].Str();
        // A1 to A5 are the aliases given in the query. Clients have three address lines there, so
        // their fourth and fifth come from NULL.
        for (int i = 0; i < 5; ++i) r.party.add[i] = rs[QStringLiteral("A%1").arg(i + 1)].Str();
        r.party.pin = rs["PIN"].Str();
        r.party.pan = rs["PAN"].Str();
        r.party.state = rs["STATE"].Str();
        out.push_back(std::move(r));
    }
    // Takes the lines with no tax row at all. A line that has one but was left out above because
    // its party is missing from the master does not turn up here either.
    rs.Open(QStringLiteral(
                "SELECT TM_TRXID, TM_SRNO, TM_TRXTYPE, TM_DOCNO, TM_DOCDATE, TM_PARTYTYPE, TM_PARTYCODE, TM_PARTICULARS"
                " FROM ZB_FIN_TRXMAIN WHERE TM_GLCODE = ? AND TM_SRC_COMPANY = ? AND TM_FINALISED_FLG = 'Y'"
                " AND TM_BUDG_ACTUAL_FLG = 'A' AND TM_PERIOD BETWEEN ? AND ?"
                " AND NOT EXISTS (SELECT 1 FROM ZB_FIN_TRXTAX WHERE TX_TRXID = TM_TRXID AND TX_SRNO = TM_SRNO)"
                " ORDER BY TM_DOCDATE, TM_TRXID, TM_SRNO"),
            values);
    QHash<QString, QString> names;  // one look-up per party, not per line
    for (; !rs.Eof(); rs.MoveNext()) {
        Tds_Listing_Row r;
        // Tax rows leave this flag at its default. The transaction id and line number are not
        // filled in for these entries, so they cannot serve as a key for a deposit or a payee.
        r.hasTax = false;
        r.trxType = rs["TM_TRXTYPE"].Str();
        r.docNo = rs["TM_DOCNO"].Str();
        r.docDate = rs["TM_DOCDATE"].Date();
        r.partyType = rs["TM_PARTYTYPE"].Str();
        r.partyCode = rs["TM_PARTYCODE"].Str();
        r.particulars = rs["TM_PARTICULARS"].Str();
        // The separator keeps type and code from running together: without it "A" with "BC" and
        // "AB" with "C" would share one key.
        const QString key = r.partyType + QLatin1Char('\x1f') + r.partyCode;
        auto it = names.find(key);
        // Whatever the look-up returns is kept, an empty name included, so a party is not looked
        // up twice in one call.
        if (it == names.end()) it = names.insert(key, Get_Party_Name(r.partyType, r.partyCode));
        r.party.name = *it;
        out.push_back(std::move(r));
    }
    return out;
}

// All rows get the same deposit in one transaction, and the commit is reached once every update
// has gone through, so a failure midway does not leave some rows deposited and others not.
void Write_Tds_Deposit(Connection& c, const std::vector<Tax_Key>& rows, const Tds_Deposit& d) {
    orv::db::Transaction trx(c);
    for (const Tax_Key& k : rows) {
        const QDate cd = d.Challan_Date(), td = d.Token_Date();
        // The condition names the line and no tax code, so all tax rows of a line receive the
        // deposit together. Blank dates are stored as null and overwrite earlier ones. The voucher
        // description is kept only along with a voucher id, so that clearing the voucher does not
        // leave its old text behind. A key that matches no row is passed over.
        orv::db::Row(QStringLiteral("ZB_FIN_TRXTAX"))
            .Set({{"TX_TDS_CHALLAN_NO", d.Challan()},
                  {"TX_TDS_CHALLAN_DATE", cd.isValid() ? QVariant(cd) : QVariant(QMetaType(QMetaType::QDate))},
                  {"TX_TOKEN_NO", d.Token()},
                  {"TX_TOKEN_DATE", td.isValid() ? QVariant(td) : QVariant(QMetaType(QMetaType::QDate))},
                  {"TX_TDS_CHALLAN_BANK", d.bank.trimmed()},
                  {"TX_TDS_CHALLAN_BRANCH", d.branch.trimmed()},
                  {"TX_TDS_VOUCHER_TRXID",
                   d.voucherTrxId ? QVariant(*d.voucherTrxId) : QVariant(QMetaType(QMetaType::LongLong))},
                  {"TX_TDS_VOUCHER_DESC", d.voucherTrxId ? d.voucherDesc : QString()}})
            .Update_Any(c, QStringLiteral("TX_TRXID = ? AND TX_SRNO = ?"), {k.trxId, k.srNo});
    }
    trx.Commit();
}

namespace {
// Expects the recordset to stand on a row selected with kPayeeColumns; it neither checks for the
// end nor moves on.
Tds_Payee Payee_Of(Recordset& rs) {
    Tds_Payee p;
    p.address.name = rs["TA_PARTYNAME"].Str();
    for (int i = 0; i < 5; ++i) p.address.add[i] = rs[QStringLiteral("TA_ADD%1").arg(i + 1)].Str();
    p.address.state = rs["TA_STATE"].Str();
    p.address.pin = rs["TA_PIN"].Str();
    p.address.pan = rs["TA_IT_PAN"].Str();
    p.taxStatus = rs["TA_TAX_STATUS"].Str();
    return p;
}
// Shared by both payee queries. A further column has to be added here, in Payee_Of and in
// Save_Tds_Payee alike, or it is lost on the way in or out.
const char* kPayeeColumns =
    "TA_PARTYNAME, TA_ADD1, TA_ADD2, TA_ADD3, TA_ADD4, TA_ADD5, TA_STATE, TA_PIN, TA_IT_PAN, TA_TAX_STATUS";
} // namespace

// Nothing is returned when no payee was typed for the line, which differs from a stored payee
// whose fields are blank.
std::optional<Tds_Payee> Read_Tds_Payee(Connection& c, const Tax_Key& key) {
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT %1 FROM ZB_FIN_TDS_ADDRESS WHERE TA_TRXID = ? AND TA_SRNO = ?")
                .arg(QLatin1String(kPayeeColumns)),
            {key.trxId, key.srNo});
    if (rs.Eof()) return std::nullopt;
    return Payee_Of(rs);
}

void Save_Tds_Payee(Connection& c, const Tax_Key& key, const Tds_Payee& p) {
    orv::db::Transaction trx(c);
    // Two users saving one line's payee: the second waits, then updates.
    c.LockTableForWrite(QStringLiteral("ZB_FIN_TDS_ADDRESS"));
    const Tds_Address& a = p.address;
    // Any status other than "C", an empty one included, is stored as "O".
    const QString status = p.taxStatus == QLatin1String("C") ? QStringLiteral("C") : QStringLiteral("O");
    orv::db::Row payee(QStringLiteral("ZB_FIN_TDS_ADDRESS"));
    payee.Set(QStringLiteral("TA_PARTYNAME"), a.name);
    for (int i = 0; i < 5; ++i) payee.Set(QStringLiteral("TA_ADD%1").arg(i + 1), a.add[i]);
    payee.Set({{"TA_STATE", a.state}, {"TA_PIN", a.pin}, {"TA_IT_PAN", a.pan}, {"TA_TAX_STATUS", status}});
    // The update comes first and its count decides: 0 means the line has no payee yet, so the key
    // columns are added to the same values and the row is inserted. The table lock must be taken
    // before this, or two users could both count 0 and both insert.
    if (payee.Update_Any(c, QStringLiteral("TA_TRXID = ? AND TA_SRNO = ?"), {key.trxId, key.srNo}) == 0)
        payee.Set({{"TA_TRXID", key.trxId}, {"TA_SRNO", key.srNo}}).Insert(c);
    trx.Commit();
}

// The line keys are left out of the select so that DISTINCT can fold repeats: a payee typed alike
// on forty lines comes once, but a differing PIN alone makes a second entry.
std::vector<Tds_Payee> Stored_Tds_Payees(Connection& c) {
    std::vector<Tds_Payee> out;
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT DISTINCT %1 FROM ZB_FIN_TDS_ADDRESS ORDER BY TA_PARTYNAME")
                .arg(QLatin1String(kPayeeColumns)));
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(Payee_Of(rs));
    return out;
}

// An empty code is answered without a query. An unknown code also gives an empty name, so the
// caller cannot tell the two apart by the result.
QString Tds_State_Name(Connection& c, const QString& code) {
    if (code.isEmpty()) return {};
    Recordset rs(c);
    rs.Open(QStringLiteral("SELECT SM_DESC FROM ZB_SYSTEM_SUNDRYMST WHERE SM_RECTYPE = 1 AND SM_CODE = ?"), {code});
    return rs.Eof() ? QString() : rs["SM_DESC"].Str();
}

// The sign is dropped because Side_Letter carries it: -20000 paise becomes the text for 20000,
// shown with "C".
QString Side_Amount_Text(qint64 paise) { return orv::money::PaiseText(paise < 0 ? -paise : paise); }
// Zero counts as a debit.
QString Side_Letter(qint64 paise) { return paise >= 0 ? QStringLiteral("D") : QStringLiteral("C"); }

} // namespace orv::tax
